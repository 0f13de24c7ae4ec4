#pragma once

#include "code_tabs.h"
#include "model/records.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTextBrowser;

namespace orvane {

class CodePane;
class DataGrid;
class FindingsPanel;
class PaneStatus;
class RecordNavigator;
class TemplateBar;
class GridDataSet;
class Store;
class StoreTableModel;
struct Templates;

// The main window: the two metadata grids with their navigators, the Generate and copy
// buttons, the output panes, the template panes and the banner.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Opens (or, when the file is missing, creates) the store at `storePath`.
    explicit MainWindow(const QString &storePath, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The store the program opens when none is given: the one opened last while it is there,
    // otherwise DefaultStorePath().
    static QString startStore();
    // The stores opened last, the latest first (at most five), as the store menu lists them.
    static QStringList recentStores();
    // Why the open store may not be changed, in the window's words; empty when it may be.
    QString readOnlyReason() const { return m_readOnly; }

    Store *store() const { return m_store.get(); }
    GridDataSet *tables() const { return m_tables; }
    GridDataSet *fields() const { return m_fields; }
    // The TableID whose field rows the field grid shows, or -1.
    qint64 fieldTableId() const { return m_fieldTableId; }
    CodePane *pane(OutputKind which) const;
    // A code pane by its object name ("reVO", "ListHead", …), or null.
    CodePane *pane(const QString &objectName) const;
    // The template texts as the template panes hold them now.
    Templates templates() const;
    QStatusBar *statusBar() const { return m_statusBar; }

public slots:
    // Stores pending edits, then runs the generation for the current table row.
    void generate();
    // Duplicates the current table row with its field rows and opens the copy's 类名 for editing.
    void copyTable();
    // Stores pending edits, then writes the files of the current table or of every table.
    void exportFiles();
    // Stores pending edits, then reads table definitions from Oracle DDL scripts the user
    // chooses, after a preview; the first imported table becomes current.
    void importScripts();
    // Stores pending edits, then shows the check's findings of the current table under the grids.
    void checkCurrentTable();
    // Ctrl+O: another store, chosen in a file dialog, in place of the current one.
    void openStoreFile();
    // Ctrl+N: a new empty store (as `orvane-gen init` makes it), chosen in a file dialog, in
    // place of the current one.
    void newStoreFile();
    // Opens the store at `path` in place of the current one, once the pending edits are stored
    // (or the user gave them up); false when the current store stays. A store that cannot be
    // opened leaves the window without a store, saying why.
    bool switchStore(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    // Stores what is still in editing; a row the store refuses is discarded only when the user says so.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    QWidget *buildMainTab();
    QWidget *buildCommandStrip(QWidget *parent);
    QSplitter *buildGrids(QWidget *parent);
    void buildDataSets();
    void addShortcuts();
    // Size, position, splitter, column widths and the active tab, kept between runs.
    void restoreState();
    void saveState() const;

    // The store's part of the window (main_window_store.cpp): opening, closing, the state
    // without a store, read-only stores, the store menu and the stores opened last.
    void openStore(const QString &storePath, bool createMissing);
    void closeStore();
    // Stores or (when the user says so) drops the pending edits before the store goes.
    bool leaveStore();
    void showStoreState();
    QWidget *buildStoreButton(QWidget *parent);
    void rememberStore(const QString &path);
    void fillStoreMenu();
    bool requireWritable();
    void saveColumnWidths() const;
    void restoreColumnWidths();
    // The 表名 column as wide as its longest name, up to a limit.
    void fitTableNames();
    void setupTableGrid();
    void setupFieldGrid();
    // The data sets' hooks: the delete hooks show their own errors, the others return them.
    bool deleteTableRow(qint64 tableId);
    bool fieldTableStored(QString *error) const;
    bool completeFieldRow(int row, QString *error);
    bool deleteFieldRow(qint64 id);
    // Makes the field grid show the field rows of the current table row.
    void followCurrentTable();
    bool postEdits();
    bool requireStore();
    QString deleteTablePrompt(int row) const;
    QString deleteFieldPrompt(int row) const;
    // Message boxes; `details` (the technical text) goes to the box's 详细信息 part.
    void showError(const QString &message, const QString &details = QString());
    void showInfo(const QString &message);
    bool confirm(const QString &question);
    // Every table row, for the rule across tables; none when they cannot be read.
    QList<TableRow> storeTablesOrNone() const;
    void showFindings(const TableRow &table, const FieldRows &fields, const QList<TableRow> &storeTables);
    // A finding chosen in the list: its table row, then its field row, becomes current.
    void forgetStaleNotes();
    void goToFinding(qint64 tableId, qint64 fieldRowId);
    // What the copy in `row` still needs before it can be generated, as the status bar says it.
    QString copyNeeds(int row) const;

    std::unique_ptr<Store> m_store;
    QString m_storePath;      // the store open, or the one that could not be opened
    QString m_storeError;     // the store's words for why it could not be opened
    QString m_readOnly;       // why the open store may not be changed (the window's words)
    QString m_readOnlyDetails; // ... and in the store's own words
    QLabel *m_storeState = nullptr;
    QToolButton *m_storeButton = nullptr;
    QMenu *m_storeMenu = nullptr;
    StoreTableModel *m_tableModel = nullptr;
    StoreTableModel *m_fieldModel = nullptr;
    qint64 m_fieldTableId = -1;
    bool m_fieldFilterSet = false;
    bool m_bannerLoaded = false;

    QTabWidget *m_tabs = nullptr;
    QPushButton *m_generateButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    RecordNavigator *m_tableNavigator = nullptr;
    RecordNavigator *m_fieldNavigator = nullptr;
    DataGrid *m_tableGrid = nullptr;
    DataGrid *m_fieldGrid = nullptr;
    QTextBrowser *m_banner = nullptr;
    QSplitter *m_splitter = nullptr;
    QSplitter *m_findingsSplitter = nullptr;
    FindingsPanel *m_findings = nullptr;
    QStatusBar *m_statusBar = nullptr;
    GridDataSet *m_tables = nullptr;
    GridDataSet *m_fields = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_importButton = nullptr;
    PaneStatus *m_paneStatus = nullptr;
    qint64 m_copyId = -1; // the copy whose class name (and package) the status bar asks for
    QString m_copySource;  // the name of the table it was copied from
    QString m_copyHint;    // what the status bar says the copy needs, while it says so
    CodePanes m_panes;
};

} // namespace orvane
