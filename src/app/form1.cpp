/*
 * Builds the main window and links its two grids, so that the field grid follows the current row
 * of the table grid. The constructor lays out the widgets first, then opens the store and attaches
 * a model to each grid's data set. After that, row changes run through followCurrentTable, which
 * stores the field row in editing before it filters the field model for another table. Both
 * buttons and the closing of the window go through postEdits, so generation and copying work on
 * stored rows rather than on open editors. A store that fails to open leaves m_store null and the
 * models unset, which is why the entry points test the store before they touch a row.
 */
#include "form1.h"

#include <QCloseEvent>

#include "dataset.h"
#include "delegates.h"
#include "grid.h"
#include "navigator.h"

#include "run/run.h"
#include "model/templates.h"
#include "model/editing.h"
#include "store/store.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QSqlQuery>
#include <QSqlError>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace orvane {

namespace {

// The banner: a page shipped inside the program. It loads nothing from the network and
// hands its links to the user's browser.
class BannerBrowser : public QTextBrowser {
public:
    explicit BannerBrowser(QWidget *parent) : QTextBrowser(parent)
    {
        // With link opening off, a click only emits anchorClicked; the page in the pane stays, and
        // the handler below passes the address to the desktop.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl &url) { QDesktopServices::openUrl(url); });
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        // Relative names resolve against the qrc page, so the page's own images and styles load.
        // Any other scheme gets an empty variant, which the browser treats as a resource without
        // content.
        if (name.scheme() == QLatin1String("qrc") || name.isRelative())
            return QTextBrowser::loadResource(type, name);
        return QVariant();
    }
};

// Initial lines of the output panes; each line is one item followed by a line break.
struct PaneSetup {
    const char *objectName;
    const char *caption;
    // An empty string as the last item gives the pane a blank last line.
    QStringList lines;
};

QString hint() { return QStringLiteral("请设置好数据库，然后按\"生成代码\""); }

// Every item gets a line break, the last one too: {"a", "b"} becomes "a\nb\n", and an empty list
// gives an empty text.
QString items(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

// The object name is more than a label: pane() finds the widget by it later. The parent owns the
// pane.
QPlainTextEdit *makePane(const QString &objectName, QWidget *parent)
{
    auto *pane = new QPlainTextEdit(parent);
    pane->setObjectName(objectName);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    pane->setFont(font);
    // The tab stop is measured with the pane's own font, so a tab is as wide as eight spaces and
    // indented code lines up.
    pane->setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) * 8);
    return pane;
}

// Appends a run's text as the pane's new last lines.
void appendToPane(QPlainTextEdit *pane, const QString &text)
{
    if (text.isEmpty())
        return;
    // A cursor of its own on the document inserts the text, so a selection the user has made in
    // the pane is not replaced.
    QTextCursor cursor(pane->document());
    cursor.movePosition(QTextCursor::End);
    const QString current = pane->toPlainText();
    // The break is added only when the last line is still open: "a" plus "b" gives "a\nb", and
    // "a\n" plus "b" gives the same. An empty pane gets no leading blank line.
    if (!current.isEmpty() && !current.endsWith(QLatin1Char('\n')))
        cursor.insertText(QStringLiteral("\n"));
    cursor.insertText(text);
}

// One visible grid column. A positive pixel width wins over the character count, so Seq with 2
// characters and 32 pixels is 32 pixels wide.
struct ColumnSetup {
    const char *name;
    QString caption;
    int chars;  // display width in characters; 0: the column's default
    int pixels; // a fixed width in pixels, when given
};

} // namespace

// The layout must come first: FormCreate attaches models to the grids and data sets made there,
// and on a store error it returns early with a window that must already be complete.
TForm1::TForm1(const QString &storePath, QWidget *parent) : QWidget(parent)
{
    buildLayout();
    FormCreate(storePath);
}

// m_store is destroyed right after this body, but child objects only later, in the base class
// destructor. Models left to their parent would therefore outlive the store, so they are deleted
// here by hand, after the grids have let go of them. Without a store both pointers are null and
// the deletes do nothing.
TForm1::~TForm1()
{
    // The models use the store's connection: they go before the store closes it.
    DBGrid1->setModel(nullptr);
    DBGrid2->setModel(nullptr);
    delete m_tableModel;
    delete m_fieldModel;
}

void TForm1::buildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvane 代码生成器 - Struts/JSP/Oracle 的 Java 代码"));
    resize(763, 578);
    move(192, 109);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(PageControl1, 1);
    CppWebBrowser1 = new BannerBrowser(this);
    CppWebBrowser1->setObjectName(QStringLiteral("CppWebBrowser1"));
    CppWebBrowser1->setFixedHeight(80);
    outer->addWidget(CppWebBrowser1);

    // Page 1: buttons, labels, navigators, and the two grids side by side.
    auto *main = new QWidget(PageControl1);
    main->setObjectName(QStringLiteral("TabSheet1"));
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    auto *strip = new QWidget(main);
    strip->setObjectName(QStringLiteral("Panel1"));
    strip->setFixedHeight(73);
    Button1 = new QPushButton(QStringLiteral("产生代码"), strip);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(16, 8, 75, 25);
    Button2 = new QPushButton(QStringLiteral("copy"), strip);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(104, 8, 75, 25);
    Label1 = new QLabel(QStringLiteral("选中一个表，按“产生代码”，生成的代码在各页中"), strip);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(190, 8);
    Label2 = new QLabel(QStringLiteral("copy：复制当前表及它的全部字段"), strip);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(192, 24);
    DBNavigator1 = new DBNavigator(strip);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGeometry(8, 40, 240, 25);
    DBNavigator2 = new DBNavigator(strip);
    DBNavigator2->setObjectName(QStringLiteral("DBNavigator2"));
    DBNavigator2->setGeometry(304, 40, 240, 25);
    mainLayout->addWidget(strip);

    Splitter1 = new QSplitter(Qt::Horizontal, main);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);
    DBGrid1 = new DBGrid(Splitter1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid2 = new DBGrid(Splitter1);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    // Selection works on single cells, and typing on a cell starts editing it, as a double click
    // or the edit key does.
    for (DBGrid *grid : {DBGrid1, DBGrid2}) {
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setSelectionBehavior(QAbstractItemView::SelectItems);
        grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    }
    Splitter1->addWidget(DBGrid1);
    Splitter1->addWidget(DBGrid2);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    // The two widths and the 3 pixel handle add up to the window's initial width: 336 + 424 + 3 =
    // 763. With the stretch factors above, extra width goes to the field grid.
    Splitter1->setSizes({336, 763 - 336 - 3});
    mainLayout->addWidget(Splitter1, 1);
    PageControl1->addTab(main, QStringLiteral("Main"));

    // Pages 2 to 10: an empty strip on top, the pane below. Pages 11 and 12: the template
    // pane 425 pixels high at the bottom.
    const QList<PaneSetup> outputs = {
        {"reVO", "VO", {QStringLiteral("在这里生成java VO"), hint()}},
        {"reDO", "DO", {QStringLiteral("在这里生成java DO"), hint(), QString()}},
        {"reListJsp", "List", {QStringLiteral("在这里生成jsp list"), hint()}},
        {"reServlet", "Struts", {QStringLiteral("在这里生成struts servlet action"), hint()}},
        {"reImport", "import", {}},
        {"reEditJsp", "EditJsp", {QStringLiteral("在这里生成jsp edit"), hint()}},
        {"reXML", "struts-config", {QStringLiteral("在这里生成 struts-config.xml"), hint()}},
        {"reOther", "otherJsp", {QStringLiteral("RichEdit1")}},
        {"reOracle", "oracle", {QStringLiteral("在这里生成oracle 建表语句 查询语句"), hint()}},
    };
    for (const PaneSetup &p : outputs) {
        auto *page = new QWidget(PageControl1);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *panel = new QWidget(page);
        panel->setFixedHeight(41);
        layout->addWidget(panel);
        QPlainTextEdit *pane = makePane(QString::fromLatin1(p.objectName), page);
        layout->addWidget(pane, 1);
        // This pane starts with a working template instead of a hint, because templates() reads
        // its text back as input for the generation.
        if (QLatin1String(p.objectName) == QLatin1String("reImport"))
            pane->setPlainText(DefaultImportTemplate());
        else
            pane->setPlainText(items(p.lines));
        PageControl1->addTab(page, QString::fromLatin1(p.caption));
    }
    const struct {
        const char *objectName, *caption;
        QString text;
    } templatePanes[] = {
        {"ListHead", "ListHead", DefaultListHeadTemplate()},
        {"reBottom", "ListBottom", DefaultBottomTemplate()},
    };
    for (const auto &t : templatePanes) {
        auto *page = new QWidget(PageControl1);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // The stretch takes the space above, which keeps the fixed-height pane at the bottom of
        // the page.
        layout->addStretch(1);
        QPlainTextEdit *pane = makePane(QString::fromLatin1(t.objectName), page);
        pane->setFixedHeight(425);
        pane->setPlainText(t.text);
        layout->addWidget(pane);
        PageControl1->addTab(page, QString::fromLatin1(t.caption));
    }
    PageControl1->setCurrentIndex(0);

    m_tables = new GridDataSet(QStringLiteral("tTableName"), DBGrid1, this);
    m_fields = new GridDataSet(QStringLiteral("tField"), DBGrid2, this);
    // The data sets show messages and ask questions through these callbacks, so the dialogs stay
    // in the window. They are set before FormCreate runs, and so are also there when no store
    // opens.
    for (GridDataSet *ds : {m_tables, m_fields}) {
        ds->showError = [this](const QString &m) { showError(m); };
        ds->confirm = [this](const QString &q) { return confirm(q); };
        ds->noStoreMessage = [this] { return noStoreMessage(); };
    }
    DBNavigator1->setDataSet(m_tables);
    DBNavigator2->setDataSet(m_fields);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

// A StoreError ends the setup here: its message is kept for noStoreMessage, m_store stays null and
// neither grid gets a model. The window itself still opens.
void TForm1::FormCreate(const QString &storePath)
{
    try {
        // A first start has no store yet: it gets the schema and the example table.
        if (!QFileInfo::exists(storePath))
            m_store = Store::create(storePath, true);
        else
            m_store = Store::open(storePath);
    } catch (const StoreError &e) {
        m_storeError = e.message();
        showError(e.message());
        return;
    }
    // Both grids must be set up before the first reselect, since a change of the current table row
    // calls followCurrentTable, which uses the field model.
    setupTableGrid();
    setupFieldGrid();
    m_tables->reselect(0);
    // Called directly as well, so the field grid is also set when no row change was signalled, for
    // example with an empty table list. If the grid already follows the row, the call returns at
    // once.
    followCurrentTable();
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window can be shown more than once, for example after it was hidden; the banner is loaded
    // only the first time.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The order of the tests matters: without a store there is nothing to post, and the question
    // comes only after posting has failed. Cancel keeps the window open with the row still in
    // editing.
    if (m_store && !postEdits()
        && !confirm(QStringLiteral("The row in editing could not be stored. Close and discard it?"))) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm1::FormShow() { CppWebBrowser1->setSource(QUrl(QStringLiteral("qrc:/banner/banner.html"))); }

namespace {

// Hides every column and then brings back the listed ones in list order, so key columns such as
// TableID stay in the model without being seen. A name the model does not know is skipped.
void setupColumns(DBGrid *grid, StoreTableModel *model, const QList<ColumnSetup> &shown)
{
    QHeaderView *header = grid->horizontalHeader();
    for (int c = 0; c < model->columnCount(); ++c)
        grid->setColumnHidden(c, true);
    const QFontMetrics fm = grid->fontMetrics();
    const QFontMetrics headerFm = header->fontMetrics();
    for (int i = 0; i < shown.size(); ++i) {
        const ColumnSetup &s = shown[i];
        const int logical = model->fieldIndex(QString::fromLatin1(s.name));
        if (logical < 0)
            continue;
        model->setHeaderData(logical, Qt::Horizontal, s.caption);
        grid->setColumnHidden(logical, false);
        // Going from left to right, each move takes a column from position i or further right, so
        // the columns already placed at 0 to i - 1 keep their places.
        header->moveSection(header->visualIndex(logical), i);
        int width = s.pixels;
        if (width <= 0) {
            // A column without its own width is a boolean: wide enough for "False".
            const int chars = s.chars > 0 ? s.chars : 5;
            // The wider of content and caption wins. With an average character of 7 pixels, a
            // boolean column needs 5 * 7 + 8 = 43; a caption 48 pixels wide needs 48 + 12 = 60, so
            // the column gets 60.
            width = qMax(fm.averageCharWidth() * chars + 8, headerFm.horizontalAdvance(s.caption) + 12);
        }
        grid->setColumnWidth(logical, width);
    }
}

} // namespace

// Needs an open store. The hooks are given by position: the two null ones are those that the field
// grid uses to check and fill a row, which table rows do not need.
void TForm1::setupTableGrid()
{
    m_tableModel = new StoreTableModel(QStringLiteral("TTableName"), QStringLiteral("ORDER BY TableID"),
                                       m_store->database(), this);
    m_tables->attach(m_store.get(), m_tableModel, QStringLiteral("TableID"),
                     GridDataSet::Hooks{
                         nullptr,
                         nullptr,
                         [this](qint64 stored, qint64 target) {
                             // A target key of 0 or more decides where the cursor goes; otherwise
                             // it stays with the row just stored. Stored 7 and target -1 give the
                             // row of key 7, stored 7 and target 3 the row of key 3.
                             return m_tables->rowOfKey(target >= 0 ? target : stored);
                         },
                         [this](qint64 key) {
                             // The field rows in editing belong to this table: store them or stop.
                             if (!m_fields->post())
                                 return false;
                             // A store error is shown and turned into false here, so that no
                             // exception leaves the hook.
                             try {
                                 m_store->deleteTable(key);
                             } catch (const StoreError &e) {
                                 showError(e.message());
                                 return false;
                             }
                             return true;
                         },
                     });
    setupColumns(DBGrid1, m_tableModel,
                 {{"TableName", QStringLiteral("表名"), 10, 0},
                  {"ClassName", QStringLiteral("类名"), 0, 63},
                  {"PackName", QStringLiteral("包名"), 15, 0},
                  {"HeadInfo", QStringLiteral("文件头信息"), 20, 0},
                  {"Desca", QStringLiteral("说明"), 50, 0}});
    // The grid does not take ownership of a delegate that is set on it; the parent given here is
    // what deletes it.
    auto *text = new GridDelegate(DBGrid1);
    DBGrid1->setItemDelegate(text);
    // Queued, so that stateChanged runs from the event loop after the delegate's signal has
    // returned, and not in the middle of opening or closing an editor.
    connect(text, &GridDelegate::editorOpened, m_tables, &GridDataSet::stateChanged, Qt::QueuedConnection);
    connect(text, &GridDelegate::editorClosed, m_tables, &GridDataSet::stateChanged, Qt::QueuedConnection);
    connect(m_tables, &GridDataSet::currentRowChanged, this, &TForm1::followCurrentTable);
}

void TForm1::setupFieldGrid()
{
    // Rows without a Seq come first, and ID settles equal Seq values, so the order is the same at
    // each read.
    m_fieldModel = new StoreTableModel(QStringLiteral("TFieldName"),
                                       QStringLiteral("ORDER BY Seq ASC NULLS FIRST, ID ASC"),
                                       m_store->database(), this);
    // Nothing shown until the field grid follows the first table row.
    m_fieldModel->setFilter(QStringLiteral("0 = 1"));
    // Despite its name it returns true when there is a stored table to add field rows to; false
    // comes with the reason in `error`. It captures only the window, so the copies kept in the
    // hooks stay valid after this function returns.
    auto noTable = [this](QString *error) {
        if (m_fieldTableId >= 0)
            return true;
        *error = QStringLiteral("The current table row is not stored yet (or there is none): "
                                "store a table row before adding its field rows.");
        return false;
    };
    m_fields->attach(
        m_store.get(), m_fieldModel, QStringLiteral("ID"),
        GridDataSet::Hooks{
            [this, noTable](int row, QString *error) {
                if (!noTable(error))
                    return false;
                // tFieldBeforePost: an empty or 0 Seq takes the record number; the row belongs
                // to the table the field grid shows, which is the current table row.
                const int seq = m_fieldModel->fieldIndex(QStringLiteral("Seq"));
                const int tableId = m_fieldModel->fieldIndex(QStringLiteral("TableID"));
                const QVariant oldSeq = m_fieldModel->data(m_fieldModel->index(row, seq), Qt::EditRole);
                // Rows count from 0 and record numbers from 1: an empty Seq in row 4 becomes 5.
                const QVariant newSeq = SeqToStore(oldSeq, row + 1);
                // The cell is written only when the value changes. Null is tested separately, so
                // an empty cell gets its number whatever the comparison of the two variants says.
                if (newSeq != oldSeq || oldSeq.isNull())
                    m_fieldModel->setData(m_fieldModel->index(row, seq), newSeq, Qt::EditRole);
                // The table key is written on every post, whatever the row held before, because
                // the TableID column is hidden and the user cannot fill it in.
                m_fieldModel->setData(m_fieldModel->index(row, tableId), QVariant(qlonglong(m_fieldTableId)),
                                      Qt::EditRole);
                return true;
            },
            noTable,
            // tFieldAfterPost: re-read, cursor on the last row.
            [this](qint64, qint64) { return m_fields->rowCount() - 1; },
            [this](qint64 id) {
                try {
                    m_store->transaction([&] {
                        QSqlQuery q(m_store->database());
                        q.prepare(QStringLiteral("DELETE FROM TFieldName WHERE ID = ?"));
                        q.addBindValue(id);
                        // QSqlQuery reports a failure by its return value. Throwing instead makes
                        // it leave the transaction as an error and reach the same handler as the
                        // store's own errors.
                        if (!q.exec())
                            throw StoreError(QStringLiteral("%1: %2").arg(m_store->path(), q.lastError().text()));
                    });
                } catch (const StoreError &e) {
                    showError(e.message());
                    return false;
                }
                return true;
            },
        });
    setupColumns(DBGrid2, m_fieldModel,
                 {{"Seq", QStringLiteral("序号"), 2, 32},
                  {"FieldName", QStringLiteral("字段名"), 20, 0},
                  {"CName", QStringLiteral("中文名"), 10, 0},
                  {"JavaType", QStringLiteral("Java类型"), 10, 0},
                  {"Desca", QStringLiteral("Desca"), 15, 0},
                  {"FieldType", QStringLiteral("类型"), 10, 0},
                  {"Prim", QStringLiteral("是否主键"), 0, 0},
                  {"Length", QStringLiteral("长度"), 4, 0},
                  {"NextPrim", QStringLiteral("第二主键"), 0, 0},
                  {"YNNull", QStringLiteral("是否可空"), 0, 0},
                  {"FKey", QStringLiteral("是否外键"), 0, 0},
                  {"Default", QStringLiteral("Default"), 10, 0}});

    // Collects every delegate of this grid, so the loop at the end connects them all; a delegate
    // missing from the list would open and close editors without a state update.
    QList<GridDelegate *> delegates;
    auto *text = new GridDelegate(DBGrid2);
    DBGrid2->setItemDelegate(text);
    delegates << text;
    auto column = [this](const char *name) { return m_fieldModel->fieldIndex(QString::fromLatin1(name)); };
    // A delegate set for a column takes precedence over the grid-wide one, which still serves the
    // remaining text columns.
    for (const char *name : {"Seq", "Length"}) {
        auto *d = new IntegerDelegate(DBGrid2);
        DBGrid2->setItemDelegateForColumn(column(name), d);
        delegates << d;
    }
    auto *javaTypes = new PickListDelegate(
        {QStringLiteral("String"), QStringLiteral("int"), QStringLiteral("Timestamp")}, DBGrid2);
    DBGrid2->setItemDelegateForColumn(column("JavaType"), javaTypes);
    auto *fieldTypes = new PickListDelegate({QStringLiteral("CHAR"), QStringLiteral("VARCHAR2"),
                                             QStringLiteral("NVARCHAR2"), QStringLiteral("NCHAR"),
                                             QStringLiteral("NUMBER"), QStringLiteral("DATE"),
                                             QStringLiteral("LONG"), QStringLiteral("FLOAT")},
                                            DBGrid2);
    DBGrid2->setItemDelegateForColumn(column("FieldType"), fieldTypes);
    delegates << javaTypes << fieldTypes;
    for (const char *name : {"Prim", "NextPrim", "YNNull", "FKey"}) {
        auto *d = new FlagDelegate(DBGrid2);
        DBGrid2->setItemDelegateForColumn(column(name), d);
        delegates << d;
    }
    for (GridDelegate *d : delegates) {
        connect(d, &GridDelegate::editorOpened, m_fields, &GridDataSet::stateChanged, Qt::QueuedConnection);
        connect(d, &GridDelegate::editorClosed, m_fields, &GridDataSet::stateChanged, Qt::QueuedConnection);
    }
}

// Does nothing when the field grid already shows the current table, so it may be called at any
// time, also from a row change that it causes itself.
void TForm1::followCurrentTable()
{
    if (!m_store)
        return;
    const qint64 id = m_tables->key(m_tables->currentRow());
    // The key alone is not enough: m_fieldTableId starts at -1, which is also the key without a
    // stored row. The flag lets the first call through, so the empty filter is really applied
    // once.
    if (m_fieldFilterSet && id == m_fieldTableId)
        return;
    // Re-filtering drops cached edits: the field row in editing is stored for its own table first.
    if (m_fields->isEditing() && !m_fields->post()) {
        // The field row was refused, so the table cursor goes back to the table it belongs to and
        // the edit stays open. A row change signalled by this finds both keys equal and ends at
        // the test above. No move is made if that table row is gone.
        const int back = m_tables->rowOfKey(m_fieldTableId);
        if (back >= 0)
            m_tables->setCurrent(back);
        return;
    }
    // Set before the model is read again, because the field grid's hooks take the table key for
    // new rows from here.
    m_fieldTableId = id;
    m_fieldFilterSet = true;
    // Key 12 gives " TableID=12"; without a stored table row the condition is false for every row,
    // so the grid is empty.
    m_fieldModel->setFilter(id >= 0 ? QStringLiteral(" TableID=%1").arg(id) : QStringLiteral("0 = 1"));
    m_fields->reselect(0);
}

// The table row goes first, since a new one has no key for its field rows until it is stored.
// followCurrentTable then brings the field grid to that key before the field row is posted. False
// means that a row was refused and is not stored.
bool TForm1::postEdits()
{
    if (!m_tables->post())
        return false;
    followCurrentTable();
    return m_fields->post();
}

// Callers test this before postEdits, so that without a store the user gets the reason and no data
// set is asked to post.
bool TForm1::requireStore()
{
    if (m_store)
        return true;
    showError(noStoreMessage());
    return false;
}

QString TForm1::noStoreMessage() const
{
    return QStringLiteral("No store is open, so there is nothing to show, edit or generate.\n%1\n"
                          "Start Orvane with --store FILE to use another store.")
        .arg(m_storeError);
}

// Searches all pages by object name and returns null if none matches, so the names used in
// buildLayout, templates() and Panes() must agree.
QPlainTextEdit *TForm1::pane(const QString &objectName) const
{
    return findChild<QPlainTextEdit *>(objectName);
}

// Read from the panes at each call, so what the user changes there counts for the next run. The
// values are given by position: import, list head, list bottom.
Templates TForm1::templates() const
{
    return Templates{pane(QStringLiteral("reImport"))->toPlainText(), pane(QStringLiteral("ListHead"))->toPlainText(),
                     pane(QStringLiteral("reBottom"))->toPlainText()};
}

// Edits are posted first because the generation gets the store and a key, not the grids; a value
// still in an editor would be missing from the result.
void TForm1::Button1Click()
{
    if (!requireStore() || !postEdits())
        return;
    // The Select pane is left out, so its text builds up from run to run while the others start
    // empty. Clearing comes before the row check, so without a current table the old output is
    // gone as well.
    for (const PaneInfo &p : Panes())
        if (p.pane != Pane::Select)
            pane(QString::fromLatin1(p.objectName))->clear();
    const int row = m_tables->currentRow();
    const qint64 tableId = m_tables->key(row);
    if (tableId < 0)
        return;
    const RunResult result = RunGeneration(*m_store, tableId, templates());
    // Text is added before the error check, so whatever a failed run did produce can be read
    // behind the message.
    for (const PaneInfo &p : Panes())
        appendToPane(pane(QString::fromLatin1(p.objectName)), result.text(p.pane));
    if (!result.ok())
        showError(result.error);
}

void TForm1::Button2Click()
{
    if (!requireStore() || !postEdits())
        return;
    const qint64 tableId = m_tables->key(m_tables->currentRow());
    if (tableId < 0) {
        showInfo(QStringLiteral("There is no current table row to copy."));
        return;
    }
    // Stays -1 until the store returns the new key; a failed copy leaves the grid and its current
    // row as they were.
    qint64 copy = -1;
    try {
        copy = m_store->copyTable(tableId);
    } catch (const StoreError &e) {
        showError(e.message());
        return;
    }
    // The copy becomes the current row, so editing goes on with the copy.
    m_tables->reselect(0);
    // The key can be found only after the table list has been read again above. If the copy is not
    // in the list, the cursor stays where reselect put it.
    const int row = m_tables->rowOfKey(copy);
    if (row >= 0)
        m_tables->setCurrent(row);
}

void TForm1::showError(const QString &message)
{
    // Errors can come up in the constructor, before the window is visible; the box then has no
    // parent and stands by itself.
    QMessageBox box(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, isVisible() ? this : nullptr);
    box.exec();
}

void TForm1::showInfo(const QString &message)
{
    QMessageBox box(QMessageBox::Information, windowTitle(), message, QMessageBox::Ok, isVisible() ? this : nullptr);
    box.exec();
}

bool TForm1::confirm(const QString &question)
{
    QMessageBox box(QMessageBox::Question, windowTitle(), question, QMessageBox::Ok | QMessageBox::Cancel,
                    isVisible() ? this : nullptr);
    // Enter or Escape thus means Cancel, and only a deliberate OK lets an action such as
    // discarding a row go ahead.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace orvane
