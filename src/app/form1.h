#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;

namespace orvane {

class DBGrid;
class DBNavigator;
class GridDataSet;
class Store;
class StoreTableModel;
struct Templates;

// The main window: the two metadata grids with their navigators, the Generate and copy
// buttons, the output panes, the template panes and the banner.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Opens (or, when the file is missing, creates) the store at `storePath`.
    explicit TForm1(const QString &storePath, QWidget *parent = nullptr);
    ~TForm1() override;

    Store *store() const { return m_store.get(); }
    QString storeError() const { return m_storeError; }
    GridDataSet *tables() const { return m_tables; }
    GridDataSet *fields() const { return m_fields; }
    // The TableID whose field rows the field grid shows, or -1.
    qint64 fieldTableId() const { return m_fieldTableId; }
    QPlainTextEdit *pane(const QString &objectName) const;
    // The template texts as the template panes hold them now.
    Templates templates() const;

public slots:
    // Generate: stores pending edits, then runs the generation for the current table row.
    void Button1Click();
    // Copy: duplicates the current table row with its field rows.
    void Button2Click();

protected:
    void showEvent(QShowEvent *event) override;
    // Stores what is still in editing; a row the store refuses is discarded only when the user says so.
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate(const QString &storePath);
    void FormShow();
    void buildLayout();
    void setupTableGrid();
    void setupFieldGrid();
    // Makes the field grid show the field rows of the current table row.
    void followCurrentTable();
    bool postEdits();
    bool requireStore();
    void showError(const QString &message);
    void showInfo(const QString &message);
    bool confirm(const QString &question);
    QString noStoreMessage() const;

    std::unique_ptr<Store> m_store;
    QString m_storeError;
    StoreTableModel *m_tableModel = nullptr;
    StoreTableModel *m_fieldModel = nullptr;
    qint64 m_fieldTableId = -1;
    bool m_fieldFilterSet = false;
    bool m_shown = false;

    QTabWidget *PageControl1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    DBNavigator *DBNavigator1 = nullptr;
    DBNavigator *DBNavigator2 = nullptr;
    DBGrid *DBGrid1 = nullptr;
    DBGrid *DBGrid2 = nullptr;
    QSplitter *Splitter1 = nullptr;
    QTextBrowser *CppWebBrowser1 = nullptr;
    GridDataSet *m_tables = nullptr;
    GridDataSet *m_fields = nullptr;
};

} // namespace orvane
