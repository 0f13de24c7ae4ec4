// The main window offscreen: its components, Generate against the core's output, the panes,
// the templates, the cell editing rules and start-up with good, missing and broken stores.

#include "gui_support.h"

#include "run/run.h"
#include "model/templates.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace orvane;
using namespace orvane::gui;

// Drives a MainWindow by clicks, keys, typed cells and navigator buttons, then judges it by the
// text in its panes, the dialogs it raised and the rows read back from its store file. Where
// generated text matters, the same table of the same file goes through RunGeneration and the pane
// has to equal that result. Edits are left pending on purpose in several cases, since Post,
// generate() and closing are each expected to write them or to stop when the store refuses.
// DialogWatcher collects message texts and supplies the answer, so an empty list of texts doubles
// as proof that nothing went wrong on the way.
class TestWindow : public GuiTestCase {
    Q_OBJECT

private slots:
    void componentsAndInitialTexts();
    // Qt Test runs a slot ending in _data first and calls the slot of the same name once for each
    // row it adds, so the two names must be kept in step.
    void generateMatchesCore_data();
    void generateMatchesCore();
    void secondRunAppendsToOther();
    void emptyStoreOnlyClearsSevenPanes();
    void editedTemplateServesNextRunOnly();
    void cellValues_data();
    void cellValues();
    void textStopsAtTheStoreLimit_data();
    void textStopsAtTheStoreLimit();
    void refusedValueStaysInEditing_data();
    void refusedValueStaysInEditing();
    void pendingEditIsStoredBeforeGenerate();
    void closingStoresPendingEdits();
    void closingWithRefusedEditAsksFirst();
    void missingStoreIsCreatedWithExample();
    void brokenStoreStillOpensWindow();
};

namespace {

// Opens the file itself instead of asking the window, so an edit that exists only in a grid does
// not show up here. A failed query and an empty result both give "<no row>", and NULL gives
// "<NULL>", which keeps an emptied number apart from a text stored as "".
QString storedText(const QString &path, const QString &sql)
{
    auto store = Store::open(path);
    QSqlQuery q(store->database());
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<no row>");
    return q.value(0).isNull() ? QStringLiteral("<NULL>") : q.value(0).toString();
}

} // namespace

void TestWindow::componentsAndInitialTexts()
{
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());

    // Looked up as plain QWidget because only the presence of the object names matters here; the
    // name is also the failure message.
    for (const char *name : {"Button1", "Button2", "Label1", "Label2", "DBNavigator1", "DBNavigator2", "DBGrid1",
                             "DBGrid2", "PageControl1", "CppWebBrowser1"})
        QVERIFY2(form.findChild<QWidget *>(QString::fromLatin1(name)), name);
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Button1"))->text(), QStringLiteral("产生代码"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Button2"))->text(), QStringLiteral("copy"));

    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    const QStringList captions = {"Main",   "VO",      "DO",           "List",     "Struts",   "import",
                                  "EditJsp", "struts-config", "otherJsp", "oracle", "ListHead", "ListBottom"};
    // Parallel to captions: entry i names the pane expected on tab i, and the empty entry skips
    // Main. A new tab needs an entry in both lists at the same position.
    const QStringList panes = {"",         "reVO",  "reDO",    "reListJsp", "reServlet", "reImport",
                               "reEditJsp", "reXML", "reOther", "reOracle",  "ListHead",  "reBottom"};
    QCOMPARE(tabs->count(), captions.size());
    QCOMPARE(tabs->currentIndex(), 0);
    // The pane is searched below tabs->widget(i), not below the form, so a pane that sits on the
    // wrong tab fails too.
    for (int i = 0; i < captions.size(); ++i) {
        QCOMPARE(tabs->tabText(i), captions[i]);
        if (!panes[i].isEmpty())
            QVERIFY2(tabs->widget(i)->findChild<CodePane *>(panes[i]), qPrintable(panes[i]));
    }

    // Ends with its own line break; the text of reDO has one more after it than that of reVO, and
    // the comparison is exact.
    const QString hint = QStringLiteral("请设置好数据库，然后按\"生成代码\"\n");
    QCOMPARE(form.pane("reVO")->toPlainText(), QStringLiteral("在这里生成java VO\n") + hint);
    QCOMPARE(form.pane("reDO")->toPlainText(), QStringLiteral("在这里生成java DO\n") + hint + QStringLiteral("\n"));
    QCOMPARE(form.pane("reXML")->toPlainText(), QStringLiteral("在这里生成 struts-config.xml\n") + hint);
    QCOMPARE(form.pane("reOracle")->toPlainText(), QStringLiteral("在这里生成oracle 建表语句 查询语句\n") + hint);
    // This starting text stays in the pane when Generate appends to it, so the later cases put the
    // same "RichEdit1\n" in front of what they expect.
    QCOMPARE(form.pane("reOther")->toPlainText(), QStringLiteral("RichEdit1\n"));
    QCOMPARE(form.pane("reImport")->toPlainText(), DefaultImportTemplate());
    QCOMPARE(form.pane("ListHead")->toPlainText(), DefaultListHeadTemplate());
    QCOMPARE(form.pane("reBottom")->toPlainText(), DefaultBottomTemplate());
    // Laid out only once its tab is shown.
    tabs->setCurrentIndex(captions.indexOf("ListHead"));
    // Gives the tab change time to be laid out before the geometry is read. QRect::bottom() is top
    // + height - 1, so in a parent 500 pixels high a pane that reaches the foot has its bottom at
    // 499.
    Settle();
    // The pane takes the tab's height below its strip.
    QCOMPARE(form.pane("ListHead")->geometry().bottom(), form.pane("ListHead")->parentWidget()->height() - 1);
    QVERIFY(form.pane("ListHead")->height() >= 425);
    tabs->setCurrentIndex(0);

    // One status bar: passing messages on the left, the panes' word kept at the right.
    QCOMPARE(form.findChildren<QStatusBar *>().size(), 1);
    // The bars are counted before this call because QMainWindow::statusBar() makes one when there
    // is none, which would hide a missing bar.
    QCOMPARE(form.statusBar()->objectName(), QStringLiteral("StatusBar1"));
    auto *word = form.findChild<QLabel *>(QStringLiteral("paneState"));
    QVERIFY(word && form.statusBar()->isAncestorOf(word));
    form.generate();
    // A temporary message covers widgets put in with addWidget() but not those put in with
    // addPermanentWidget(), so the label being visible after this shows it is of the permanent
    // kind.
    form.statusBar()->showMessage(QStringLiteral("passing"));
    Settle();
    QVERIFY(word->isVisible());
    QCOMPARE(word->text(), QStringLiteral("USERS：已生成"));
    QVERIFY(word->geometry().left() > form.statusBar()->width() / 2);

    auto *banner = form.findChild<QTextBrowser *>(QStringLiteral("CppWebBrowser1"));
    QCOMPARE(banner->height(), 80);
    QCOMPARE(banner->source().scheme(), QStringLiteral("qrc"));
    QVERIFY(banner->toPlainText().contains(QStringLiteral("Orvane")));
    // Its links go to the user's browser; the banner stays on its own page.
    UrlCatcher browser;
    // Sends https links to the catcher, so the test starts no real browser. The registration holds
    // for the whole process, hence the unset call right after the one signal under test.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    emit banner->anchorClicked(QUrl(QStringLiteral("https://struts.apache.org/")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(browser.urls, QList<QUrl>({QUrl(QStringLiteral("https://struts.apache.org/"))}));
    // Would read https had the text browser followed the link itself.
    QCOMPARE(banner->source().scheme(), QStringLiteral("qrc"));

    // Column order and captions of both grids, by visual position.
    auto shown = [](DataGrid *grid) {
        // Walks the visual positions and maps each to its logical column, so the titles come out
        // in the order seen on screen even if sections were moved; hidden sections are left out.
        QStringList titles;
        const QHeaderView *h = grid->horizontalHeader();
        for (int v = 0; v < h->count(); ++v)
            if (!h->isSectionHidden(h->logicalIndex(v)))
                titles << grid->model()->headerData(h->logicalIndex(v), Qt::Horizontal).toString();
        return titles;
    };
    QCOMPARE(shown(Grid(form, "DBGrid1")), QStringList({"表名", "类名", "包名", "文件头信息", "说明"}));
    QCOMPARE(shown(Grid(form, "DBGrid2")),
             QStringList({"序号", "字段名", "中文名", "Java类型", "Desca", "类型", "是否主键", "长度", "小数位", "第二主键",
                          "是否可空", "是否外键", "Default"}));
    // The column is found by field name through Cell(), so the width check does not depend on
    // where the column stands.
    QCOMPARE(Grid(form, "DBGrid2")->columnWidth(Cell(Grid(form, "DBGrid2"), 0, "Seq").column()), 32);
    QCOMPARE(Grid(form, "DBGrid1")->columnWidth(Cell(Grid(form, "DBGrid1"), 0, "ClassName").column()), 63);
    // Booleans read "True"/"False".
    const QModelIndex prim = Cell(Grid(form, "DBGrid2"), 0, "Prim");
    // The model hands out the raw value and the delegate turns it into the painted text, so the
    // delegate has to be asked for the wording.
    QCOMPARE(qobject_cast<QStyledItemDelegate *>(Grid(form, "DBGrid2")->itemDelegateForIndex(prim))->displayText(prim.data(), QLocale()),
             QStringLiteral("True"));
}

// Different ways to arrive at a row, with the table that must then be current. "last-prior" goes
// to row 1 and back to row 0, so it expects table 0 again.
void TestWindow::generateMatchesCore_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("table"); // index into the two tables
    QTest::newRow("start-up row") << "none" << 0;
    QTest::newRow("click") << "click" << 1;
    QTest::newRow("keyboard") << "keyboard" << 1;
    QTest::newRow("navigator last") << "last" << 1;
    QTest::newRow("navigator last then prior") << "last-prior" << 0;
}

void TestWindow::generateMatchesCore()
{
    QFETCH(QString, how);
    QFETCH(int, table);
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    DataGrid *grid = Grid(form, "DBGrid1");
    // "none" matches no branch and keeps the row the window opened on. The test for "last" is by
    // prefix, so "last-prior" also takes the Last step here before its Prior step below.
    if (how == QLatin1String("click"))
        Click(grid, 1, "ClassName");
    else if (how == QLatin1String("keyboard"))
        QTest::keyClick(grid, Qt::Key_Down);
    else if (how.startsWith(QLatin1String("last")))
        Press(form, "DBNavigator1", RecordNavigator::Last);
    if (how == QLatin1String("last-prior"))
        Press(form, "DBNavigator1", RecordNavigator::Prior);
    Settle();
    // Checked before generating, so that a field grid that did not follow the table grid is
    // reported as such and not as a difference in generated text.
    QCOMPARE(form.fieldTableId(), ids[table]);

    form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    Settle();
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));

    auto reference = Store::open(path);
    // The default templates fit here because the template panes of a new window hold just those
    // texts, so window and reference start from equal input.
    const RunResult expected = RunGeneration(*reference, ids[table], Templates::defaults());
    QVERIFY(expected.ok());
    for (const OutputKindInfo &p : OutputKinds()) {
        // The Select pane is appended to where the others are replaced, so its start-up line comes
        // before the first run's text.
        const QString want = p.kind == OutputKind::Select ? QStringLiteral("RichEdit1\n") + expected.text(p.kind)
                                                    : expected.text(p.kind);
        QCOMPARE(form.pane(p.kind)->toPlainText(), want);
    }
}

void TestWindow::secondRunAppendsToOther()
{
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    MainWindow form(path);
    form.show();
    form.generate();
    Click(Grid(form, "DBGrid1"), 1, "TableName");
    form.generate();
    auto reference = Store::open(path);
    const QString first = RunGeneration(*reference, ids[0], Templates::defaults()).text(OutputKind::Select);
    const RunResult second = RunGeneration(*reference, ids[1], Templates::defaults());
    // With an empty first text the next comparison would pass even if the second run had wiped the
    // first one's output.
    QVERIFY(!first.isEmpty());
    QCOMPARE(form.pane("reOther")->toPlainText(), QStringLiteral("RichEdit1\n") + first + second.text(OutputKind::Select));
    // The other panes hold the second run only.
    QCOMPARE(form.pane("reVO")->toPlainText(), second.text(OutputKind::VO));
}

void TestWindow::emptyStoreOnlyClearsSevenPanes()
{
    const QString path = storePath();
    // Makes a store without any table, so the window opens with no current row to generate from.
    Store::create(path);
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    // A mark of the test's own; its survival shows that the Select pane is left alone even though
    // the run empties the others.
    form.pane("reOther")->setPlainText(QStringLiteral("mine"));
    form.generate();
    Settle();
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    for (const OutputKindInfo &p : OutputKinds())
        if (p.kind != OutputKind::Select)
            QCOMPARE(form.pane(p.kind)->toPlainText(), QString());
    QCOMPARE(form.pane("reOther")->toPlainText(), QStringLiteral("mine"));
    // The import pane is input to a run, not output, so clearing must not reach it.
    QCOMPARE(form.pane("reImport")->toPlainText(), DefaultImportTemplate());
}

void TestWindow::editedTemplateServesNextRunOnly()
{
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    Templates edited = Templates::defaults();
    edited.import = QStringLiteral("import my.own.Thing;\nimport java.util.*;");
    edited.listHead = QStringLiteral("<div class=\"head\">\n\t<h1>标题</h1>");
    edited.bottom = QStringLiteral("</body>");
    auto reference = Store::open(path);
    // Worked out in the core alone, before any window is open, from the same three texts that are
    // put into the panes below.
    const RunResult expected = RunGeneration(*reference, ids[0], edited);
    {
        // The block ends this window's life before the next one opens on the same path, so a
        // template written to the store at any point up to destruction would turn up in the second
        // window.
        MainWindow form(path);
        form.show();
        form.pane("reImport")->setPlainText(edited.import);
        form.pane("ListHead")->setPlainText(edited.listHead);
        form.pane("reBottom")->setPlainText(edited.bottom);
        form.generate();
        for (OutputKind p : {OutputKind::DAO, OutputKind::List, OutputKind::Edit})
            QCOMPARE(form.pane(p)->toPlainText(), expected.text(p));
        // The loop above would also pass if window and core both ignored the templates; this line
        // shows that the edited import really reached the output.
        QVERIFY(form.pane("reDO")->toPlainText().contains(QStringLiteral("import my.own.Thing;\n")));
    }
    MainWindow again(path);
    QCOMPARE(again.pane("reImport")->toPlainText(), DefaultImportTemplate());
    QCOMPARE(again.pane("ListHead")->toPlainText(), DefaultListHeadTemplate());
    QCOMPARE(again.pane("reBottom")->toPlainText(), DefaultBottomTemplate());
}

// Expected values are in the wording of storedText(): flags read back as 1 or 0, an emptied flag
// or number as "<NULL>", and an emptied text as "" because it is stored as a string and not as
// NULL.
void TestWindow::cellValues_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // as the store reads it back
    // Any leading part of a word stands for the whole, so "TR" is taken as true and stored as 1.
    QTest::newRow("flag leading part of true") << "Prim" << "TR" << "1";
    QTest::newRow("flag FALSE") << "NextPrim" << "FALSE" << "0";
    QTest::newRow("flag f") << "YNNull" << "f" << "0";
    QTest::newRow("flag emptied") << "FKey" << "" << "<NULL>";
    QTest::newRow("integer") << "Length" << "12" << "12";
    QTest::newRow("integer emptied") << "Length" << "" << "<NULL>";
    // The letter is dropped, and so is the minus because it is not in front: the keys 1, a, -, 2
    // leave "12".
    QTest::newRow("integer editor takes digits and a leading sign") << "Length" << "1a-2" << "12";
    QTest::newRow("integer editor takes a sign") << "Length" << "-7" << "-7";
    QTest::newRow("scale, an integer as Length") << "Scale" << "1a-2" << "12";
    QTest::newRow("scale, Oracle's lowest") << "Scale" << "-84" << "-84";
    QTest::newRow("scale emptied") << "Scale" << "" << "<NULL>";
    // "fx" begins neither true nor false, so the x is dropped and the other keys still spell
    // "false", stored as 0.
    QTest::newRow("flag editor takes a leading part only") << "Prim" << "fxalse" << "0";
    // The list only offers values: an incomplete word is neither refused nor completed to a listed
    // one.
    QTest::newRow("pick list keeps typed text") << "JavaType" << "strin" << "strin";
    QTest::newRow("pick list value") << "FieldType" << "NVARCHAR2" << "NVARCHAR2";
    QTest::newRow("text emptied") << "CName" << "" << "";
}

void TestWindow::cellValues()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    DataGrid *grid = Grid(form, "DBGrid2");
    // Taken before the edit, so the row is later found in the file by its ID and not by its place
    // in the grid.
    const qint64 id = form.fields()->key(2);
    Type(grid, 2, column.toLatin1().constData(), typed);
    Press(form, "DBNavigator2", RecordNavigator::Post);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    // A successful Post has to leave editing; without this check a value could be stored while the
    // row still counts as pending.
    QVERIFY(!form.fields()->isEditing());
    QCOMPARE(storedText(path, QStringLiteral("SELECT \"%1\" FROM TFieldName WHERE ID = %2").arg(column).arg(id)),
             stored);
}

void TestWindow::textStopsAtTheStoreLimit_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("limit"); // the store's CHECK
    // These limits repeat the ones the store enforces, so a change to a limit there has to be made
    // here as well.
    for (const char *column : {"TableName", "ClassName", "PackName", "Desca"})
        QTest::addRow("table %s", column) << "DBGrid1" << column << 50;
    QTest::newRow("table HeadInfo") << "DBGrid1" << "HeadInfo" << 255;
    for (const char *column : {"FieldName", "CName", "JavaType", "FieldType", "Default"})
        QTest::addRow("field %s", column) << "DBGrid2" << column << 50;
    QTest::newRow("field Desca") << "DBGrid2" << "Desca" << 255;
}

// Typing past the limit keeps the first `limit` characters, and the store takes them.
void TestWindow::textStopsAtTheStoreLimit()
{
    QFETCH(QString, grid);
    QFETCH(QString, column);
    QFETCH(int, limit);
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    const bool tables = grid == QLatin1String("DBGrid1");
    GridDataSet *ds = tables ? form.tables() : form.fields();
    // One character more than fits, and the last one differs: for limit 50 this is 50 times 字 plus
    // 末, and left(50) cuts just the 末. Each of these takes three bytes in UTF-8, so a limit
    // counted in bytes would stop far too early and fail.
    const QString typed = QString(limit, QChar(0x5b57)) + QStringLiteral("末");
    Type(Grid(form, grid.toLatin1().constData()), 0, column.toLatin1().constData(), typed);
    Press(form, tables ? "DBNavigator1" : "DBNavigator2", RecordNavigator::Post);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    // The column name is quoted because Default is a keyword in SQL. Tables and fields also have
    // different key columns, TableID and ID.
    QCOMPARE(storedText(path, QStringLiteral("SELECT \"%1\" FROM %2 WHERE %3 = %4")
                                  .arg(column, tables ? QStringLiteral("TTableName") : QStringLiteral("TFieldName"),
                                       tables ? QStringLiteral("TableID") : QStringLiteral("ID"))
                                  .arg(ds->key(0))),
             typed.left(limit));
}

// Each message is the column's caption followed by the rule it broke. Rows with pastEditor set
// hold values that typing cannot produce, because the editor cuts or drops the keys first.
void TestWindow::refusedValueStaysInEditing_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pastEditor"); // a value the editor would not take, put in the cell directly
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details"); // part of the store's own text
    // A sign alone passes the editor, since a number may begin with it, and arrives at the store
    // as text.
    QTest::newRow("length: a sign only") << "DBGrid2" << "Length" << "-" << false << "长度：请输入整数"
                                         << "cannot store TEXT value in INTEGER column TFieldName.Length";
    // Has the form of an integer, so it is not refused for its type; it fails on the range check,
    // as 99999999999 is above 2147483647.
    QTest::newRow("seq beyond 32 bits") << "DBGrid2" << "Seq" << "99999999999" << false
                                        << "序号：请输入 -2147483648 到 2147483647 之间的整数"
                                        << "CHECK constraint failed: Seq: a 32-bit integer";
    // One above the highest scale allowed, 127; the lowest, -84, is accepted in cellValues.
    QTest::newRow("scale beyond Oracle's") << "DBGrid2" << "Scale" << "128" << false
                                           << "小数位：请输入 -84 到 127 之间的整数"
                                           << "CHECK constraint failed: Scale: an integer from -84 to 127";
    // 51 characters is the shortest name that breaks the limit of 50; the Desca row below does the
    // same with 256 against 255.
    QTest::newRow("table name too long") << "DBGrid1" << "TableName" << QString(51, QLatin1Char('N')) << true
                                         << "表名：最多 50 个字符" << "TableName: at most 50 characters";
    QTest::newRow("field Desca too long") << "DBGrid2" << "Desca" << QString(256, QChar(0x4e2d)) << true
                                          << "Desca：最多 255 个字符" << "Desca: at most 255 characters";
    QTest::newRow("flag as text") << "DBGrid2" << "Prim" << "yes" << true << "是否主键：请输入 true 或 false"
                                  << "cannot store TEXT value in INTEGER column TFieldName.Prim";
}

void TestWindow::refusedValueStaysInEditing()
{
    QFETCH(QString, grid);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(bool, pastEditor);
    QFETCH(QString, message);
    QFETCH(QString, details);
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    const bool tables = grid == QLatin1String("DBGrid1");
    GridDataSet *ds = tables ? form.tables() : form.fields();
    const char *navigator = tables ? "DBNavigator1" : "DBNavigator2";
    const QString table = tables ? QStringLiteral("TTableName") : QStringLiteral("TFieldName");
    const QString keyColumn = tables ? QStringLiteral("TableID") : QStringLiteral("ID");
    const qint64 key = ds->key(0);
    // The three-argument arg() fills %1 to %3 in one pass, then the key goes into %4. The query is
    // kept in a variable because it runs before and after the refused Post.
    const QString sql = QStringLiteral("SELECT \"%1\" FROM %2 WHERE %3 = %4").arg(column, table, keyColumn).arg(key);
    const QString before = storedText(path, sql);

    DataGrid *view = Grid(form, grid.toLatin1().constData());
    // Setting the value on the model goes round the cell editor and its limits, so the store is
    // the one to refuse it.
    if (pastEditor)
        QVERIFY(ds->model()->setData(Cell(view, 0, column.toLatin1().constData()), typed));
    else
        Type(view, 0, column.toLatin1().constData(), typed);
    Press(form, navigator, RecordNavigator::Post);
    // The caption and the rule; the file, the SQL and the database's words only in the details.
    QCOMPARE(dialogs.texts, QStringList({message}));
    QVERIFY2(dialogs.details[0].contains(details), qPrintable(dialogs.details[0]));
    QVERIFY2(dialogs.details[0].contains(path), qPrintable(dialogs.details[0]));
    // The typed text is still there, in editing, and the store is unchanged.
    QVERIFY(ds->isEditing());
    // The row must stay the one being edited, with the very text that was typed, so that the user
    // can correct it instead of starting over.
    QCOMPARE(ds->editingRow(), 0);
    QCOMPARE(ds->value(0, column).toString(), typed);
    QCOMPARE(storedText(path, sql), before);
    auto *nav = form.findChild<RecordNavigator *>(QString::fromLatin1(navigator));
    // Post has to remain available, or the corrected value could not be sent again.
    QVERIFY(nav->button(RecordNavigator::Post)->isEnabled());

    // Moving away tries again and stays on the row; Generate refuses to run with it.
    Press(form, navigator, RecordNavigator::Last);
    // Counts run on through the test: 1 after Post, 2 after this move, 3 after Generate. Each try
    // goes to the store again and raises one dialog.
    QCOMPARE(dialogs.texts.size(), 2);
    QCOMPARE(ds->currentRow(), 0);
    QCOMPARE(ds->value(0, column).toString(), typed);
    // A run empties this pane even when there is no table, so the mark surviving shows that
    // Generate stopped before it touched any output.
    form.pane("reVO")->setPlainText(QStringLiteral("kept"));
    form.generate();
    QCOMPARE(dialogs.texts.size(), 3);
    QCOMPARE(form.pane("reVO")->toPlainText(), QStringLiteral("kept"));

    Press(form, navigator, RecordNavigator::Cancel);
    QVERIFY(!ds->isEditing());
    // storedText() writes NULL as "<NULL>" while the grid's null value turns into an empty string,
    // so the two are matched up before comparing.
    QCOMPARE(ds->value(0, column).toString(), before == QLatin1String("<NULL>") ? QString() : before);
}

void TestWindow::pendingEditIsStoredBeforeGenerate()
{
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    // One edit in each grid and no Post for either, so generate() has to bring both the table row
    // and the field row into the store before it reads them.
    Type(Grid(form, "DBGrid1"), 0, "ClassName", QStringLiteral("Member"));
    Type(Grid(form, "DBGrid2"), 0, "FieldName", QStringLiteral("MemberID"));
    form.generate();
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    auto reference = Store::open(path);
    const RunResult expected = RunGeneration(*reference, ids[0], Templates::defaults());
    // Pane and reference would also agree if both still held the old names; finding the new ones
    // in the reference shows that the edits reached the file.
    QVERIFY(expected.text(OutputKind::VO).contains(QStringLiteral("public class Member ")));
    QVERIFY(expected.text(OutputKind::VO).contains(QStringLiteral("MemberID")));
    QCOMPARE(form.pane("reVO")->toPlainText(), expected.text(OutputKind::VO));
    QCOMPARE(form.pane("reDO")->toPlainText(), expected.text(OutputKind::DAO));
}

void TestWindow::closingStoresPendingEdits()
{
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    DialogWatcher dialogs;
    {
        // The window is closed and destroyed before the file is read, so the value found there was
        // written by closing. No dialog is expected, as a valid edit is saved without asking.
        MainWindow form(path);
        form.show();
        Settle();
        Type(Grid(form, "DBGrid1"), 0, "ClassName", QStringLiteral("Closing"));
        QVERIFY(form.close());
    }
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    auto reference = Store::open(path);
    QCOMPARE(reference->table(ids[0])->ClassName, QStringLiteral("Closing"));
}

void TestWindow::closingWithRefusedEditAsksFirst()
{
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    // A lone sign again: the editor takes it, the store does not, so closing cannot simply save
    // the edit.
    Type(Grid(form, "DBGrid2"), 0, "Length", QStringLiteral("+"));
    dialogs.answer = QMessageBox::Cancel;
    QVERIFY(!form.close()); // refused by the store, kept open on Cancel
    QVERIFY(form.isVisible());
    // The answer is set before each close() because the question comes up inside that call. Ok
    // gives up the refused edit and lets the window go.
    dialogs.answer = QMessageBox::Ok;
    QVERIFY(form.close());
    // The first field still has the length it had before the "+" was typed.
    QCOMPARE(Store::open(path)->fields(ids[0], FieldSet::AllFields).value(0).Length, std::optional<qint64>(10));
}

void TestWindow::missingStoreIsCreatedWithExample()
{
    const QString path = m_dir.filePath(QStringLiteral("fresh.mdb"));
    // Guards the premise: if the file were already there, the window would open it and the
    // creation would go untested.
    QVERIFY(!QFileInfo::exists(path));
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    Settle();
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    QVERIFY(QFileInfo::exists(path));
    // The new store is not empty but holds one example table with five fields, enough for Generate
    // to work at once.
    QCOMPARE(form.tables()->rowCount(), 1);
    QCOMPARE(form.tables()->value(0, "ClassName").toString(), QStringLiteral("UserInfo"));
    QCOMPARE(form.fields()->rowCount(), 5);
    form.generate();
    // The two spaces after "package" belong to the generated text and must match exactly.
    QVERIFY(form.pane("reVO")->toPlainText().startsWith(QStringLiteral("package  com.dao.user;\n")));
}

void TestWindow::brokenStoreStillOpensWindow()
{
    const QString path = storePath();
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Content of the wrong kind, as opposed to a missing file, which the window would replace
        // with a new store.
        f.write("this is not a database, just text\n");
    }
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    Settle();
    QCOMPARE(dialogs.texts.size(), 1);
    QCOMPARE(dialogs.texts[0], QStringLiteral("无法打开元数据文件 %1。").arg(QDir::toNativeSeparators(path)));
    QVERIFY2(dialogs.details[0].contains(QStringLiteral("not an Orvane store")), qPrintable(dialogs.details[0]));
    QVERIFY(form.isVisible());
    // The window lives on with a null store, so whatever uses store() has to allow for that.
    QVERIFY(!form.store());
    QCOMPARE(form.tables()->rowCount(), 0);
    QCOMPARE(form.fields()->rowCount(), 0);
    auto *nav = form.findChild<RecordNavigator *>(QStringLiteral("DBNavigator1"));
    QVERIFY(!nav->button(RecordNavigator::Insert)->isEnabled());

    form.pane("reVO")->setPlainText(QStringLiteral("kept"));
    // Three actions that need a store, each called directly because the Insert button is disabled.
    // Together with the dialog from opening that makes 1 + 3 = 4 texts, which is why the loop
    // below starts at 1.
    form.generate();
    form.copyTable();
    form.tables()->insert();
    QCOMPARE(dialogs.texts.size(), 4);
    for (int i = 1; i < 4; ++i)
        QVERIFY2(dialogs.texts[i].startsWith(QStringLiteral("没有打开元数据文件")), qPrintable(dialogs.texts[i]));
    QCOMPARE(form.pane("reVO")->toPlainText(), QStringLiteral("kept"));
    // The file is left as it was.
    QFile f(path);
    // Opened without the Text flag, like the writing above, so the bytes are compared as they are
    // and line ends are not translated.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("this is not a database, just text\n"));
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
