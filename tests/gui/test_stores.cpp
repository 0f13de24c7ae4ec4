// The window's stores: one it may not change says so at once and opens no cell; another store
// is opened or a new one made from the window (Ctrl+O, Ctrl+N, the stores opened last); a file
// that is no store leaves the window without one, saying why, with the way out at hand.

#include "gui_support.h"

#include <QStatusBar>
#include "modal_script.h"
#include "program.h"
#include "widget_texts.h"

#include "findings_panel.h"
#include "grid_columns.h"

#include <QCryptographicHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>

#include <sys/stat.h>

using namespace orvane;
using namespace orvane::gui;

class TestStores : public GuiTestCase {
    Q_OBJECT

private slots:
    void init() { ClearSettings(); }
    void readOnlyStoreIsMarked_data();
    void readOnlyStoreIsMarked();
    void storeThatCannotBeOpened_data();
    void storeThatCannotBeOpened();
    void openAndNewByKeys();
    void newStoreNeverReplacesAFile();
    void pendingEditsBeforeAnotherStore_data();
    void pendingEditsBeforeAnotherStore();
    void storesOpenedLast();
};

namespace {

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QStringList headers(DataGrid *grid)
{
    QStringList titles;
    const QHeaderView *h = grid->horizontalHeader();
    for (int v = 0; v < h->count(); ++v)
        if (!h->isSectionHidden(h->logicalIndex(v)))
            titles << grid->model()->headerData(h->logicalIndex(v), Qt::Horizontal).toString();
    return titles;
}

const QStringList kTableCaptions = {"表名", "类名", "包名", "文件头信息", "说明"};
const QStringList kFieldCaptions = {"序号", "字段名", "中文名", "Java类型", "Desca", "类型",
                                    "是否主键", "长度", "小数位", "第二主键", "是否可空", "是否外键", "Default"};

QStringList tableNames(MainWindow &form)
{
    QStringList names;
    for (int r = 0; r < form.tables()->rowCount(); ++r)
        names << form.tables()->value(r, QStringLiteral("TableName")).toString();
    return names;
}

// The keys as the user presses them in the window (active again after a dialog).
void press(MainWindow &form, QKeyCombination keys)
{
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, keys.key(), keys.keyboardModifiers());
    Settle();
}

} // namespace

void TestStores::readOnlyStoreIsMarked_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file read-only") << "file" << "zh_CN.UTF-8" << "元数据文件是只读的";
    QTest::newRow("folder read-only") << "folder" << "zh_CN.UTF-8" << "它所在的文件夹不可写：SQLite 需要在那里写日志文件";
    QTest::newRow("file read-only, English") << "file" << "en_US.UTF-8" << "the metadata file is read-only";
    QTest::newRow("folder read-only, English")
        << "folder" << "en_US.UTF-8" << "its folder may not be written: SQLite writes its journal there";
    QTest::newRow("row-changing trigger") << "trigger" << "zh_CN.UTF-8" << "元数据文件里有会在背后改动行的触发器";
    QTest::newRow("row-changing trigger, English")
        << "trigger" << "en_US.UTF-8" << "it holds a trigger that changes rows behind the store's writes";
}

// Run as a user who may not write (root without its power over file modes), as the window
// meets such a store anywhere; a store whose trigger would change rows behind its writes is
// one the window may not change either.
void TestStores::readOnlyStoreIsMarked()
{
    QFETCH(QString, what);
    QFETCH(QString, lang);
    QFETCH(QString, reason);
    const QString dir = newDir();
    const QString path = dir + QStringLiteral("/Orvane.mdb");
    MakeTwoTables(path);
    if (what == QLatin1String("trigger")) {
        auto store = Store::open(path);
        QSqlQuery q(store->database());
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER t AFTER INSERT ON TTableName BEGIN DELETE FROM TFieldName; END")));
    }
    const QByteArray before = fileHash(path);
    if (what != QLatin1String("trigger"))
        QVERIFY(::chmod(QFile::encodeName(what == QLatin1String("file") ? path : dir).constData(),
                        what == QLatin1String("file") ? 0444 : 0555)
                == 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const test::ProgramResult peer = test::RunProgram(QStringLiteral(ORVANE_GUI_PEER), {QStringLiteral("readonly"), path},
                                                      {.env = env, .asUser = true, .timeoutMs = 60000});
    ::chmod(QFile::encodeName(dir).constData(), 0755);
    ::chmod(QFile::encodeName(path).constData(), 0644);
    QVERIFY2(peer.code == 0, qPrintable(peer.err));
    QMultiMap<QString, QString> shown;
    for (const QString &line : peer.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        shown.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1));
    const bool english = lang.startsWith(QLatin1String("en"));

    // Said at once: in the title, and in the status bar with the reason.
    QCOMPARE(shown.value("title"), english ? QStringLiteral("Orvane — Orvane.mdb (read-only)")
                                           : QStringLiteral("Orvane — Orvane.mdb（只读）"));
    QCOMPARE(shown.value("state"), (english ? QStringLiteral("Read-only: ") : QStringLiteral("只读：")) + reason);
    // Copy, import and insert are off and say why; Generate and export are not.
    QCOMPARE(shown.value("Button2"), QStringLiteral("disabled"));
    QCOMPARE(shown.value("importButton"), QStringLiteral("disabled"));
    QCOMPARE(shown.value("insert"), QStringLiteral("disabled"));
    QCOMPARE(shown.value("Button1"), QStringLiteral("enabled"));
    QCOMPARE(shown.value("exportButton"), QStringLiteral("enabled"));
    for (const char *tip : {"copyTip", "importTip", "insertTip", "deleteTip"})
        QVERIFY2(shown.value(tip).endsWith(reason), qPrintable(shown.value(tip)));
    // No cell opens, by mouse or key; Insert adds no row and says why once per grid.
    QCOMPARE(shown.value("editors"), QString());
    const QStringList boxes = shown.value("boxes").split(QStringLiteral("\\n---\\n"), Qt::SkipEmptyParts);
    QCOMPARE(boxes.size(), 2);
    for (const QString &box : boxes)
        QVERIFY2(box.contains(reason), qPrintable(box));
    // Generate and the check work as on any store, and say nothing more.
    QCOMPARE(shown.value("generated"), english ? QStringLiteral("USERS: generated") : QStringLiteral("USERS：已生成"));
    QVERIFY2(shown.value("vo").startsWith(QStringLiteral("package")), qPrintable(shown.value("vo")));
    QVERIFY2(shown.value("findings").contains(QStringLiteral("USERS")), qPrintable(shown.value("findings")));
    QCOMPARE(shown.value("boxesAfter"), QStringLiteral("2"));
    // The English window shows no Chinese, read-only marks included.
    if (english)
        for (const QString &text : shown.values("text"))
            QVERIFY2(!HasCjk(text), qPrintable(text));
    // Nothing was written: the file is as it was, and no journal was left beside it.
    QCOMPARE(fileHash(path), before);
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"Orvane.mdb"});
}

void TestStores::storeThatCannotBeOpened_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("storeWords");
    QTest::newRow("text file") << QByteArray("this is not a database, just text\n") << "它不是 Orvane 的元数据文件"
                               << "not an Orvane store";
    QTest::newRow("another program's SQLite file") << QByteArray("sqlite:other") << "它不是 Orvane 的元数据文件"
                                                   << "not an Orvane store";
    QTest::newRow("store of a newer Orvane") << QByteArray("sqlite:newer") << "它是更新版本的 Orvane 做的"
                                             << "made by a newer Orvane";
}

// Opened by Ctrl+O: the window is left without a store, its grids keep their captions, the
// status bar and the list under the grids say why, and open and new are right there.
void TestStores::storeThatCannotBeOpened()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFETCH(QString, storeWords);
    const QString good = storePath();
    MakeTwoTables(good);
    const QString bad = storePath();
    if (content == "sqlite:other" || content == "sqlite:newer") {
        auto store = Store::create(bad);
        QSqlQuery q(store->database());
        QVERIFY(q.exec(content == "sqlite:other" ? QStringLiteral("PRAGMA application_id = 7")
                                                 : QStringLiteral("PRAGMA user_version = 99")));
    } else {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QByteArray before = fileHash(bad);

    MainWindow form(good);
    form.show();
    Settle();
    ModalScript steps;
    steps.choose(bad).click(QStringLiteral("OK"));
    press(form, Qt::CTRL | Qt::Key_O);
    QVERIFY2(steps.done(), "the file dialog or the box did not open");
    QVERIFY2(steps.unexpected.isEmpty(), qPrintable(steps.unexpected.join(QLatin1Char('\n'))));
    // One box, the store's words under 详细信息.
    QCOMPARE(steps.boxes.size(), 1);
    QCOMPARE(steps.boxes[0].text, QStringLiteral("无法打开元数据文件 %1。").arg(QDir::toNativeSeparators(bad)));
    QVERIFY2(steps.boxes[0].detailed.contains(storeWords), qPrintable(steps.boxes[0].detailed));

    QVERIFY(!form.store());
    QCOMPARE(headers(Grid(form, "DBGrid1")), kTableCaptions);
    QCOMPARE(headers(Grid(form, "DBGrid2")), kFieldCaptions);
    QCOMPARE(Grid(form, "DBGrid1")->model()->rowCount(), 0);
    auto *state = form.findChild<QLabel *>(QStringLiteral("storeState"));
    QVERIFY(state->isVisible());
    QCOMPARE(state->text(), QStringLiteral("没有打开元数据文件：") + reason);
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("findingsCaption"))->text(), QStringLiteral("没有打开元数据文件"));
    auto *list = form.findChild<QListWidget *>(QStringLiteral("findingsList"));
    QCOMPARE(list->count(), 2);
    QVERIFY2(list->item(0)->text().contains(reason), qPrintable(list->item(0)->text()));
    QVERIFY2(list->item(1)->text().startsWith(QStringLiteral("详细信息：")) && list->item(1)->text().contains(storeWords),
             qPrintable(list->item(1)->text()));
    for (const char *name : {"openStoreButton", "newStoreButton"})
        QVERIFY2(form.findChild<QPushButton *>(QLatin1String(name))->isVisible(), name);
    QVERIFY(!form.findChild<QPushButton *>(QStringLiteral("checkButton"))->isEnabled());
    // What needs a store is off and says why; the title names none.
    QCOMPARE(form.windowTitle(), QStringLiteral("Orvane"));
    const char *const commands[] = {"Button1", "Button2", "importButton", "exportButton"};
    for (const char *name : commands) {
        auto *button = form.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(!button->isEnabled(), name);
        QVERIFY2(button->toolTip().endsWith(QStringLiteral("\n没有打开元数据文件：请打开一个 (Ctrl+O)，或者新建一个 (Ctrl+N)。")),
                 qPrintable(button->toolTip()));
    }
    // Left as it was, and not among the stores opened last.
    QCOMPARE(fileHash(bad), before);
    QCOMPARE(MainWindow::recentStores(), QStringList{QFileInfo(good).absoluteFilePath()});

    // The way out: the open button under the grids takes a store again.
    ModalScript again;
    again.choose(good);
    form.findChild<QPushButton *>(QStringLiteral("openStoreButton"))->click();
    Settle();
    QVERIFY(again.done());
    QVERIFY(form.store());
    QCOMPARE(tableNames(form), QStringList({"USERS", "DEPT"}));
    QVERIFY(!state->isVisible());
    QVERIFY(!form.findChild<QPushButton *>(QStringLiteral("openStoreButton"))->isVisible());
    QVERIFY(form.findChild<QPushButton *>(QStringLiteral("checkButton"))->isEnabled());
    QCOMPARE(form.windowTitle(), QStringLiteral("Orvane — ") + QFileInfo(good).fileName());
    QCOMPARE(form.statusBar()->currentMessage(), QFileInfo(good).fileName() + QStringLiteral("：2 个表"));
    for (const char *name : commands) {
        auto *button = form.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button->isEnabled(), name);
        QVERIFY2(!button->toolTip().contains(QStringLiteral("没有打开")), qPrintable(button->toolTip()));
    }
}

void TestStores::openAndNewByKeys()
{
    auto &&[first, ids, dialogs, form] = TwoTableWindow(storePath());
    const QString second = storePath();
    {
        auto store = Store::create(second);
        TableRow t;
        t.TableName = QStringLiteral("ORDERS");
        t.ClassName = QStringLiteral("Order");
        store->insertTable(t);
    }
    form.generate();
    Settle();

    // Ctrl+O: the other store's rows, and nothing said of the first one's panes any more.
    ModalScript open;
    open.choose(second);
    press(form, Qt::CTRL | Qt::Key_O);
    QVERIFY(open.done());
    QCOMPARE(form.store()->path(), second);
    QCOMPARE(tableNames(form), QStringList{"ORDERS"});
    QCOMPARE(form.fields()->rowCount(), 0);
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("paneState"))->text(), QString());
    QCOMPARE(headers(Grid(form, "DBGrid1")), kTableCaptions);

    // Ctrl+N: a new store as `orvane-gen init` makes it, opened at once and editable.
    const QString made = newDir() + QStringLiteral("/made");
    ModalScript create;
    create.choose(made);
    press(form, Qt::CTRL | Qt::Key_N);
    QVERIFY(create.done());
    QVERIFY2(create.unexpected.isEmpty(), qPrintable(create.unexpected.join(QLatin1Char('\n'))));
    QVERIFY(QFileInfo::exists(made + QStringLiteral(".mdb")));
    QCOMPARE(form.store()->path(), made + QStringLiteral(".mdb"));
    QCOMPARE(form.tables()->rowCount(), 0);
    QCOMPARE(Store::open(made + QStringLiteral(".mdb"))->tables().size(), 0);
    QVERIFY(form.findChild<RecordNavigator *>(QStringLiteral("DBNavigator1"))->button(RecordNavigator::Insert)->isEnabled());
    form.tables()->insert();
    Type(Grid(form, "DBGrid1"), 0, "TableName", QStringLiteral("NEWONE"));
    QVERIFY(form.tables()->post());
    QCOMPARE(StoredRows(made + QStringLiteral(".mdb"), "SELECT TableName FROM TTableName"), QStringList{"NEWONE"});

    // A dialog cancelled changes nothing.
    ModalScript cancelled;
    cancelled.choose(QString()).choose(QString());
    press(form, Qt::CTRL | Qt::Key_O);
    press(form, Qt::CTRL | Qt::Key_N);
    QVERIFY(cancelled.done());
    QCOMPARE(form.store()->path(), made + QStringLiteral(".mdb"));
    QCOMPARE(MainWindow::recentStores(),
             QStringList({made + QStringLiteral(".mdb"), QFileInfo(second).absoluteFilePath(),
                          QFileInfo(first).absoluteFilePath()}));
    QCOMPARE(dialogs.texts, QStringList());
}

// A file at the chosen name stays as it is, and so does the store open.
void TestStores::newStoreNeverReplacesAFile()
{
    const QString open = storePath();
    MakeTwoTables(open);
    const QString taken = newDir() + QStringLiteral("/notes.mdb");
    {
        QFile f(taken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("mine\n");
    }
    MainWindow form(open);
    form.show();
    Settle();
    ModalScript steps;
    steps.choose(taken).click(QStringLiteral("OK"));
    press(form, Qt::CTRL | Qt::Key_N);
    QVERIFY(steps.done());
    QCOMPARE(steps.boxes.size(), 1);
    QCOMPARE(steps.boxes[0].text,
             QStringLiteral("没有新建元数据文件：%1 已经存在，它没有被覆盖。").arg(QDir::toNativeSeparators(taken)));
    QVERIFY2(steps.boxes[0].detailed.contains(QStringLiteral("file exists already")), qPrintable(steps.boxes[0].detailed));
    QFile f(taken);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("mine\n"));
    QCOMPARE(form.store()->path(), open);
    QCOMPARE(tableNames(form), QStringList({"USERS", "DEPT"}));
}

void TestStores::pendingEditsBeforeAnotherStore_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("switched");
    QTest::addColumn<QString>("stored");
    // A row the store takes is stored, without a question.
    QTest::newRow("stored") << "7" << QString() << true << "7";
    // A row it refuses: the user is asked, as at close.
    QTest::newRow("refused, given up") << "-" << "OK" << true << "10";
    QTest::newRow("refused, kept") << "-" << "Cancel" << false << "10";
}

void TestStores::pendingEditsBeforeAnotherStore()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, switched);
    QFETCH(QString, stored);
    const QString first = storePath();
    MakeTwoTables(first);
    const QString second = storePath();
    Store::create(second);
    MainWindow form(first);
    form.show();
    Settle();
    Type(Grid(form, "DBGrid2"), 0, "Length", typed);

    ModalScript steps;
    if (!answer.isEmpty())
        steps.click(QStringLiteral("OK")).click(answer); // the refusal, then the question
    QCOMPARE(form.switchStore(second), switched);
    Settle();
    QVERIFY(steps.done());
    QVERIFY2(steps.unexpected.isEmpty(), qPrintable(steps.unexpected.join(QLatin1Char('\n'))));
    if (!answer.isEmpty())
        QCOMPARE(steps.boxes.last().text, QStringLiteral("正在编辑的行无法保存。放弃它，换一个元数据文件吗？"));
    QCOMPARE(form.store()->path(), switched ? second : first);
    if (!switched)
        QVERIFY(form.fields()->isEditing());
    QCOMPARE(StoredRows(first, "SELECT Length FROM TFieldName WHERE FieldName = 'UserID'"), QStringList{stored});
}

// The last five stores in the store menu, the latest first; the next start opens the last one
// while it is there.
void TestStores::storesOpenedLast()
{
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        paths << storePath();
        Store::create(paths.last());
    }
    MainWindow form(paths[0]);
    form.show();
    Settle();
    for (int i = 1; i < 6; ++i)
        QVERIFY(form.switchStore(paths[i]));
    QStringList latest;
    for (int i = 5; i >= 1; --i)
        latest << QFileInfo(paths[i]).absoluteFilePath();
    QCOMPARE(MainWindow::recentStores(), latest);

    auto *menu = form.findChild<QMenu *>(QStringLiteral("storeMenu"));
    QStringList listed;
    QAction *third = nullptr;
    for (QAction *a : menu->actions())
        if (a->data().isValid()) {
            listed << a->data().toString();
            if (listed.size() == 3)
                third = a;
        }
    QCOMPARE(listed, latest);
    QVERIFY(third);
    third->trigger();
    Settle();
    QCOMPARE(QFileInfo(form.store()->path()).absoluteFilePath(), latest[2]);
    QCOMPARE(MainWindow::recentStores().first(), latest[2]);
    QCOMPARE(MainWindow::startStore(), latest[2]);
    // Gone since: the start falls back to the default store.
    QFile::remove(latest[2]);
    QCOMPARE(MainWindow::startStore(), DefaultStorePath());
}

QTEST_MAIN(TestStores)
#include "test_stores.moc"
