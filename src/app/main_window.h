#pragma once

#include "code_tabs.h"
#include "model/records.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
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

    Store *store() const { return m_store.get(); }
    GridDataSet *tables() const { return m_tables; }
    GridDataSet *fields() const { return m_fields; }
    // The TableID whose field rows the field grid shows, or -1.
    qint64 fieldTableId() const { return m_fieldTableId; }
    CodePane *pane(Pane which) const;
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

    void openStore(const QString &storePath);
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

    std::unique_ptr<Store> m_store;
    QString m_storeError;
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
    qint64 m_copyId = -1; // the copy whose class name the status bar asks for
    CodePanes m_panes;
};

} // namespace orvane
