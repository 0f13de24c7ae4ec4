// Editing the metadata in the window: Seq and TableID of a stored field row, the field grid
// following the current table row, cascade delete, table copy, and two windows on one store.

#include "gui_support.h"
#include "program.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using namespace orvane;
using namespace orvane::gui;

// Drives a real MainWindow with key presses, clicks and navigator buttons on a small store file,
// then compares what the grids show with what SQL finds in that file. The store starts with USERS
// (four field rows, ids[0]) and DEPT (three, ids[1]), except in the copy test on an empty store.
// TwoTableWindow supplies the path, ids, dialog watcher and window; tests that need a trigger or
// an altered row build these by hand, because the store must be prepared before the window opens
// it. The dialog watcher collects message texts, so a test can demand none or an exact one. The
// last tests run a second process on the same file.
class TestEditing : public GuiTestCase {
    Q_OBJECT

private slots:
    void seqOfStoredFieldRow_data();
    void seqOfStoredFieldRow();
    void fieldGridFollowsTableRow_data();
    void fieldGridFollowsTableRow();
    void pendingFieldEditStaysWithItsTable();
    void newTableRowGetsItsFields();
    void cascadeDelete();
    void failedDeleteRemovesNothing();
    void skippedEditIsRefused_data();
    void skippedEditIsRefused();
    void copyTable_data();
    void copyTable();
    void copyWithoutTableRow();
    void failedCopyLeavesNothing();
    void twoWindowsOnOneStore();
    void busyStoreWaitsBriefly();
    void storeBusyTooLongKeepsTheEdit();
};

namespace {

// Takes the first row of the result as one string. An empty result gives an empty string, so a
// missing row fails the caller's comparison instead of reading past the end of the list.
QString one(const QString &path, const QString &sql) { return StoredRows(path, sql).value(0); }

// TableIDs of the rows the field grid shows.
QSet<qint64> shownTableIds(MainWindow &form)
{
    // Being a set, it collapses the rows of one table to a single entry. Comparing it with
    // {ids[1]} therefore proves that at least one row is shown and that no other table's row is;
    // how many rows there are needs a separate rowCount() check.
    QSet<qint64> ids;
    for (int r = 0; r < form.fields()->rowCount(); ++r)
        ids << form.fields()->value(r, "TableID").toLongLong();
    return ids;
}

// The columns a copied field row must share with its source. ID and TableID are left out because
// they differ in the copy, and "Default" is quoted because it is an SQL keyword.
const char *kFieldColumns = R"(Seq, FieldName, FieldType, JavaType, Prim, Length, NextPrim, YNNull, CName, FKey,
    Desca, "Default")";

} // namespace

void TestEditing::seqOfStoredFieldRow_data()
{
    QTest::addColumn<QString>("typed");
    // True when the expected Seq is the row's place in the grid counted from 1. `stored` is then
    // not used, which is why it is empty in those rows.
    QTest::addColumn<bool>("fromRecNo");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("zero") << "0" << true << "";
    // A negative number is kept as typed and sorts ahead of the positive ones, so the stored row
    // moves away from the end of the grid and the cursor check has something to find.
    QTest::newRow("negative kept") << "-3" << false << "-3";
    QTest::newRow("positive kept") << "7" << false << "7";
}

void TestEditing::seqOfStoredFieldRow()
{
    QFETCH(QString, typed);
    QFETCH(bool, fromRecNo);
    QFETCH(QString, stored);
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    // Makes DEPT the current table, so that the new field row must get ids[1] and not the table
    // current at start-up.
    Click(Grid(form, "DBGrid1"), 1, "TableName");
    // Going to the last row first puts the inserted one at the end, at index 3. The expected
    // number is computed from that place.
    Press(form, "DBNavigator2", RecordNavigator::Last);
    Press(form, "DBNavigator2", RecordNavigator::Insert);
    const int row = form.fields()->currentRow();
    QCOMPARE(row, 3); // after DEPT's three rows
    Type(Grid(form, "DBGrid2"), row, "FieldName", QStringLiteral("Added"));
    // With nothing typed the Seq cell is not touched at all, which is a different case from typing
    // 0, though both must end in the same number.
    if (!typed.isEmpty())
        Type(Grid(form, "DBGrid2"), row, "Seq", typed);
    Press(form, "DBNavigator2", RecordNavigator::Post);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));

    // `row` was read before the post, because the re-read afterwards can move the row. For the
    // empty and zero cases, row 3 gives "4"; for the others the typed text itself is expected.
    const QString want = fromRecNo ? QString::number(row + 1) : stored;
    QCOMPARE(one(path, "SELECT Seq || '|' || TableID FROM TFieldName WHERE FieldName = 'Added'"),
             want + QLatin1Char('|') + QString::number(ids[1]));
    // Re-read in Seq order, the cursor on the row stored, wherever its 序号 put it.
    QCOMPARE(form.fields()->rowCount(), 4);
    QCOMPARE(form.fields()->value(form.fields()->currentRow(), "FieldName").toString(), QStringLiteral("Added"));
    QCOMPARE(shownTableIds(form), QSet<qint64>({ids[1]}));
}

void TestEditing::fieldGridFollowsTableRow_data()
{
    // Each way of moving goes through a different widget path to the same end: the Down key in the
    // table grid, the Next button, and a click on a cell of the second row.
    QTest::addColumn<QString>("how");
    QTest::newRow("keyboard") << "keyboard";
    QTest::newRow("navigator") << "navigator";
    QTest::newRow("click") << "click";
}

void TestEditing::fieldGridFollowsTableRow()
{
    QFETCH(QString, how);
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    // From start-up on, only the current table's fields.
    QCOMPARE(shownTableIds(form), QSet<qint64>({ids[0]}));
    QCOMPARE(form.fields()->rowCount(), 4);

    if (how == QLatin1String("keyboard"))
        QTest::keyClick(Grid(form, "DBGrid1"), Qt::Key_Down);
    else if (how == QLatin1String("navigator"))
        Press(form, "DBNavigator1", RecordNavigator::Next);
    else
        Click(Grid(form, "DBGrid1"), 1, "PackName");
    // The grids are looked at only after Settle(), here and after the other moves made by key.
    Settle();
    QCOMPARE(form.tables()->currentRow(), 1);
    QCOMPARE(shownTableIds(form), QSet<qint64>({ids[1]}));
    QCOMPARE(form.fields()->rowCount(), 3);

    // A field row stored now belongs to the table shown.
    Press(form, "DBNavigator2", RecordNavigator::Insert);
    // The field grid decides where an inserted row goes, so its index is asked for and not
    // assumed.
    Type(Grid(form, "DBGrid2"), form.fields()->currentRow(), "FieldName", QStringLiteral("Added"));
    Press(form, "DBNavigator2", RecordNavigator::Post);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    QCOMPARE(one(path, "SELECT TableID FROM TFieldName WHERE FieldName = 'Added'"), QString::number(ids[1]));

    // Back up with the keyboard: the grid follows again.
    QTest::keyClick(Grid(form, "DBGrid1"), Qt::Key_Up);
    Settle();
    QCOMPARE(shownTableIds(form), QSet<qint64>({ids[0]}));
}

void TestEditing::pendingFieldEditStaysWithItsTable()
{
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    // The row's ID is fetched while USERS' fields are still shown. After the move the same index
    // would mean a row of DEPT.
    const qint64 email = form.fields()->key(2);
    // Typed but not posted: leaving the table row is what has to store it, and under USERS, the
    // table it was typed for, not under DEPT, where the cursor ends up.
    Type(Grid(form, "DBGrid2"), 2, "CName", QStringLiteral("邮箱"));
    QTest::keyClick(Grid(form, "DBGrid1"), Qt::Key_Down);
    Settle();
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    QCOMPARE(one(path, QStringLiteral("SELECT CName || '|' || TableID FROM TFieldName WHERE ID = %1").arg(email)),
             QStringLiteral("邮箱|%1").arg(ids[0]));
    QCOMPARE(shownTableIds(form), QSet<qint64>({ids[1]}));

    // A field edit the store refuses keeps the table grid on the field's table.
    Type(Grid(form, "DBGrid2"), 0, "Length", QStringLiteral("-"));
    // The move up must first post the pending "-", which is no integer. The post fails, so the
    // table cursor stays on row 1 and the typed text stays in its cell, where the user can correct
    // it.
    QTest::keyClick(Grid(form, "DBGrid1"), Qt::Key_Up);
    Settle();
    QCOMPARE(dialogs.texts, QStringList({"长度：请输入整数"}));
    QCOMPARE(form.tables()->currentRow(), 1);
    QCOMPARE(form.fields()->value(0, "Length").toString(), QStringLiteral("-"));
}

void TestEditing::newTableRowGetsItsFields()
{
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    Press(form, "DBNavigator1", RecordNavigator::Insert);
    // Not stored yet: no field rows shown, and none can be added.
    QCOMPARE(form.fields()->rowCount(), 0);
    Press(form, "DBNavigator2", RecordNavigator::Insert);
    // The refused insert gives one message. The later checks for a size of 1 mean that no further
    // dialog came after it, so storing the table and its first field went through silently.
    QCOMPARE(dialogs.texts.size(), 1);
    QCOMPARE(form.fields()->rowCount(), 0);

    Type(Grid(form, "DBGrid1"), form.tables()->currentRow(), "TableName", QStringLiteral("ORDERS"));
    Press(form, "DBNavigator1", RecordNavigator::Post);
    QCOMPARE(dialogs.texts.size(), 1);
    // If the row was not stored, one() returns an empty string, which converts to 0 and fails the
    // check below.
    const qint64 id = one(path, "SELECT TableID FROM TTableName WHERE TableName = 'ORDERS'").toLongLong();
    QVERIFY(id > 0);
    // After the post both grids have to know the new TableID: the table grid as the key of its
    // current row, the field grid as the table it adds rows to. Without the second, OrderID could
    // not be stored under ORDERS.
    QCOMPARE(form.tables()->key(form.tables()->currentRow()), id);
    QCOMPARE(form.fieldTableId(), id);
    Press(form, "DBNavigator2", RecordNavigator::Insert);
    Type(Grid(form, "DBGrid2"), 0, "FieldName", QStringLiteral("OrderID"));
    Press(form, "DBNavigator2", RecordNavigator::Post);
    QCOMPARE(dialogs.texts.size(), 1);
    // Seq was left empty, so the first row of the grid gets 0 + 1 = 1, the same rule as in
    // seqOfStoredFieldRow.
    QCOMPARE(one(path, "SELECT TableID || '|' || Seq FROM TFieldName WHERE FieldName = 'OrderID'"),
             QStringLiteral("%1|1").arg(id));
}

void TestEditing::cascadeDelete()
{
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    {
        // A field row of no table: no command touches it.
        auto store = Store::open(path);
        // 999 is the TableID of neither table. The row shows whether a delete goes by the chosen
        // TableID alone or also sweeps up field rows without a table.
        store->insertField(MakeField(999, 1, QStringLiteral("Orphan"), QStringLiteral("int")));
    }
    // Every column of DEPT's field rows, read before the window opens, so that the comparison
    // after deleting USERS catches a changed value as well as a lost row.
    const QStringList deptFields =
        StoredRows(path, QStringLiteral("SELECT * FROM TFieldName WHERE TableID = %1").arg(ids[1]));
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    Settle();

    // Refusing the confirmation removes nothing.
    dialogs.answer = QMessageBox::Cancel;
    Press(form, "DBNavigator1", RecordNavigator::Delete);
    QCOMPARE(dialogs.texts.size(), 1);
    // Four rows of USERS, three of DEPT and the orphan.
    QCOMPARE(one(path, "SELECT count(*) FROM TFieldName"), QStringLiteral("8"));

    dialogs.answer = QMessageBox::Ok;
    Press(form, "DBNavigator1", RecordNavigator::Delete);
    QCOMPARE(dialogs.texts.size(), 2);
    QCOMPARE(StoredRows(path, "SELECT TableID FROM TTableName"), QStringList({QString::number(ids[1])}));
    QCOMPARE(StoredRows(path, QStringLiteral("SELECT * FROM TFieldName WHERE TableID = %1").arg(ids[1])), deptFields);
    QCOMPARE(one(path, "SELECT count(*) FROM TFieldName WHERE TableID = 999"), QStringLiteral("1"));
    QCOMPARE(one(path, QStringLiteral("SELECT count(*) FROM TFieldName WHERE TableID = %1").arg(ids[0])),
             QStringLiteral("0"));
    // The grids show the new current table, never the removed rows.
    QCOMPARE(form.tables()->rowCount(), 1);
    QCOMPARE(shownTableIds(form), QSet<qint64>({ids[1]}));
    QCOMPARE(form.fields()->rowCount(), 3);

    // The last table goes too; the field grid is then empty.
    Press(form, "DBNavigator1", RecordNavigator::Delete);
    // The answer is still Ok from the delete before, so DEPT goes without another setting. Both
    // grids must cope with having no current table.
    QCOMPARE(form.tables()->rowCount(), 0);
    QCOMPARE(form.fields()->rowCount(), 0);
    QCOMPARE(StoredRows(path, "SELECT FieldName FROM TFieldName"), QStringList({"Orphan"}));
}

void TestEditing::failedDeleteRemovesNothing()
{
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    {
        auto store = Store::open(path);
        QSqlQuery q(store->database());
        // The trigger stops only the delete of the table row. Deleting the field rows would
        // succeed by itself, so they survive only if both deletes stand or fall together.
        QVERIFY(q.exec("CREATE TRIGGER keep BEFORE DELETE ON TTableName BEGIN SELECT RAISE(ABORT, 'kept by test'); END"));
    }
    const QStringList before = StoredRows(path, "SELECT * FROM TFieldName ORDER BY ID");
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    Settle();
    Press(form, "DBNavigator1", RecordNavigator::Delete);
    // The watcher was given no answer here; its default one confirms the delete, or the second
    // dialog would not come.
    QCOMPARE(dialogs.texts.size(), 2); // the confirmation, then the store's error
    QCOMPARE(dialogs.texts[1], QStringLiteral("表没有删除。"));
    QVERIFY2(dialogs.details[1].contains(QStringLiteral("kept by test")), qPrintable(dialogs.details[1]));
    QCOMPARE(StoredRows(path, "SELECT * FROM TFieldName ORDER BY ID"), before);
    QCOMPARE(one(path, "SELECT count(*) FROM TTableName"), QStringLiteral("2"));
    QCOMPARE(form.tables()->rowCount(), 2);
    // The failed delete leaves the cursor on USERS with its four field rows shown, so the window
    // still agrees with the file.
    QCOMPARE(form.tables()->key(form.tables()->currentRow()), ids[0]);
    QCOMPARE(form.fields()->rowCount(), 4);
}

// A trigger that skips the row of an edit (RAISE(IGNORE)) without an error: the post is refused
// as any failed post, with the store's reason, and nothing is stored.
void TestEditing::skippedEditIsRefused_data()
{
    QTest::addColumn<QString>("write"); // INSERT or UPDATE
    QTest::addColumn<QString>("table");
    QTest::newRow("update of a table row") << "UPDATE" << "TTableName";
    QTest::newRow("update of a field row") << "UPDATE" << "TFieldName";
    QTest::newRow("insert of a table row") << "INSERT" << "TTableName";
    QTest::newRow("insert of a field row") << "INSERT" << "TFieldName";
}

void TestEditing::skippedEditIsRefused()
{
    QFETCH(QString, write);
    QFETCH(QString, table);
    const QString path = storePath();
    MakeTwoTables(path);
    {
        auto store = Store::open(path);
        QSqlQuery q(store->database());
        // RAISE(IGNORE) drops the write of the row but reports success to the caller. An edit can
        // be found missing only by checking that a row was really changed.
        QVERIFY(q.exec(QString("CREATE TRIGGER g BEFORE %1 ON %2 BEGIN SELECT RAISE(IGNORE); END").arg(write, table)));
    }
    // Reads both tables afresh at each call, so the comparison at the end covers the table that
    // was edited and the other one too.
    auto rows = [&] {
        return StoredRows(path, "SELECT * FROM TTableName ORDER BY TableID")
               + StoredRows(path, "SELECT * FROM TFieldName ORDER BY ID");
    };
    const QStringList before = rows();
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    Settle();
    // The data row names only the stored table; grid, navigator and edited column all follow from
    // it, so one body serves the four cases.
    const bool tables = table == "TTableName";
    const char *grid = tables ? "DBGrid1" : "DBGrid2";
    const char *navigator = tables ? "DBNavigator1" : "DBNavigator2";
    if (write == "INSERT") {
        Press(form, navigator, RecordNavigator::Insert);
        const int row = tables ? form.tables()->currentRow() : form.fields()->currentRow();
        Type(Grid(form, grid), row, tables ? "TableName" : "FieldName", QStringLiteral("ADDED"));
    } else {
        Type(Grid(form, grid), 0, tables ? "Desca" : "CName", QStringLiteral("changed"));
    }
    Press(form, navigator, RecordNavigator::Post);
    QCOMPARE(dialogs.texts, QStringList{QStringLiteral("这一行没有保存。")});
    // The reason names the table and the trigger, here g, so that the user can tell what stands in
    // the way.
    QCOMPARE(dialogs.details,
             QStringList{path + ": not changed: a trigger on " + table + " skipped rows of the write (g); drop it to write"});
    QCOMPARE(rows(), before);
}

void TestEditing::copyTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("with fields") << "USERS";
    // Holds both kinds of SQL quote. Pasted into a statement as text, it would end the literal
    // early; it has to travel as a bound value, as it also does in the UPDATE below.
    QTest::newRow("apostrophe") << "O'Brien's \"list\"";
}

void TestEditing::copyTable()
{
    QFETCH(QString, name);
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    {
        auto store = Store::open(path);
        QSqlQuery q(store->database());
        q.prepare("UPDATE TTableName SET TableName = ? WHERE TableID = ?");
        q.addBindValue(name);
        q.addBindValue(ids[0]);
        QVERIFY(q.exec());
    }
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    Settle();
    // Goes through the button, so its connection to the copy is tested too; the failure tests call
    // copyTable() directly.
    form.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    Settle();
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));

    const QStringList tables = StoredRows(path, "SELECT TableID, TableName, PackName, HeadInfo, ClassName, Desca "
                                          "FROM TTableName ORDER BY TableID");
    QCOMPARE(tables.size(), 3);
    // The copy got the highest TableID, so it is the third row in this order.
    const qint64 copy = tables[2].section(QLatin1Char('|'), 0, 0).toLongLong();
    // Only the name is taken over. The other four columns come out as ~, which is how StoredRows
    // writes a NULL.
    QCOMPARE(tables[2].section(QLatin1Char('|'), 1), name + QStringLiteral("|~|~|~|~"));
    // Filled in two steps: this arg() replaces %1 with the column list, and the later ones put a
    // TableID in place of %2, the lowest marker left.
    const QString fieldsOf = QStringLiteral("SELECT %1 FROM TFieldName WHERE TableID = %2 ORDER BY Seq, ID")
                                 .arg(QString::fromLatin1(kFieldColumns));
    QCOMPARE(StoredRows(path, fieldsOf.arg(copy)), StoredRows(path, fieldsOf.arg(ids[0])));
    // Keeps the comparison above from passing on two empty lists.
    QCOMPARE(StoredRows(path, fieldsOf.arg(copy)).size(), 4);

    // The copy is current, in both grids.
    QCOMPARE(form.tables()->key(form.tables()->currentRow()), copy);
    QCOMPARE(shownTableIds(form), QSet<qint64>({copy}));
    QCOMPARE(form.fields()->rowCount(), 4);
}

void TestEditing::copyWithoutTableRow()
{
    const QString path = storePath();
    // A store without a table row, so the window has no current table to copy.
    Store::create(path);
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    Settle();
    form.copyTable();
    QCOMPARE(dialogs.texts.size(), 1);
    QCOMPARE(dialogs.texts[0], QStringLiteral("没有可以复制的当前表。"));
    QCOMPARE(one(path, "SELECT count(*) FROM TTableName"), QStringLiteral("0"));
}

void TestEditing::failedCopyLeavesNothing()
{
    const QString path = storePath();
    MakeTwoTables(path);
    {
        auto store = Store::open(path);
        QSqlQuery q(store->database());
        // Here the insert of the table row is allowed and the first field row is refused. A copy
        // that is not undone as a whole would leave a third table without fields.
        QVERIFY(q.exec("CREATE TRIGGER nocopy BEFORE INSERT ON TFieldName BEGIN SELECT RAISE(ABORT, 'no copies'); END"));
    }
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    Settle();
    form.copyTable();
    QCOMPARE(dialogs.texts.size(), 1);
    QCOMPARE(dialogs.texts[0], QStringLiteral("表没有复制。"));
    QVERIFY2(dialogs.details[0].contains(QStringLiteral("no copies")), qPrintable(dialogs.details[0]));
    QCOMPARE(one(path, "SELECT count(*) FROM TTableName"), QStringLiteral("2"));
    QCOMPARE(form.tables()->rowCount(), 2);
}

namespace {

// Runs the second program to its end and folds every outcome into one value. A single comparison
// with the expected output then also shows, when it fails, whether the peer timed out or what it
// wrote to stderr.
QByteArray runPeer(const QStringList &args, int timeoutMs = 30000)
{
    const test::ProgramResult r = test::RunProgram(QStringLiteral(ORVANE_GUI_PEER), args, {.timeoutMs = timeoutMs});
    if (r.code == -1)
        return "timeout";
    if (r.code != 0)
        return "failed: " + r.err.toUtf8();
    return r.out.toUtf8();
}

} // namespace

void TestEditing::twoWindowsOnOneStore()
{
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    // This window has an edit in progress while the other one works on the same file.
    Type(Grid(form, "DBGrid1"), 1, "Desca", QStringLiteral("edited here"));
    // runPeer returns only when the other process has ended, so its rows are in the file before
    // this window posts the edit it began earlier.
    QCOMPARE(runPeer({"edit", path, "PEER"}), QByteArray("done\n"));
    Press(form, "DBNavigator1", RecordNavigator::Post);
    Press(form, "DBNavigator2", RecordNavigator::Insert);
    Type(Grid(form, "DBGrid2"), form.fields()->currentRow(), "FieldName", QStringLiteral("Here"));
    Press(form, "DBNavigator2", RecordNavigator::Post);
    form.copyTable(); // copies DEPT while the other window's rows are in the file
    Settle();
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));

    QCOMPARE(one(path, "PRAGMA integrity_check"), QStringLiteral("ok"));
    // In TableID order: the two tables from the start, two named PEER from the other process, and
    // this window's copy of DEPT.
    QCOMPARE(StoredRows(path, "SELECT TableName, Desca FROM TTableName ORDER BY TableID"),
             QStringList({"USERS|~", "DEPT|edited here", "PEER|~", "PEER|~", "DEPT|~"}));
    // Every copy got its own table's field rows, not the other window's.
    const QStringList tableIds = StoredRows(path, "SELECT TableID FROM TTableName ORDER BY TableID");
    QCOMPARE(StoredRows(path, QStringLiteral("SELECT FieldName FROM TFieldName WHERE TableID = %1").arg(tableIds[2])),
             QStringList({"PEERID"}));
    QCOMPARE(StoredRows(path, QStringLiteral("SELECT FieldName FROM TFieldName WHERE TableID = %1").arg(tableIds[3])),
             QStringList({"PEERID"}));
    // Both sides are read now, after Here was added to DEPT, so the copy must contain that row as
    // well.
    QCOMPARE(StoredRows(path, QStringLiteral("SELECT FieldName FROM TFieldName WHERE TableID = %1 ORDER BY Seq, ID")
                            .arg(tableIds[4])),
             StoredRows(path, QStringLiteral("SELECT FieldName FROM TFieldName WHERE TableID = %1 ORDER BY Seq, ID")
                            .arg(ids[1])));
    QVERIFY(StoredRows(path, "SELECT FieldName FROM TFieldName").contains(QStringLiteral("Here")));
    // Refresh shows the other window's rows here.
    Press(form, "DBNavigator1", RecordNavigator::Refresh);
    QCOMPARE(form.tables()->rowCount(), 5);
}

void TestEditing::busyStoreWaitsBriefly()
{
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    QProcess peer;
    peer.start(QStringLiteral(ORVANE_GUI_PEER), {"lock", path, "1500"});
    // The peer prints a line once it holds the lock. Without waiting for it, the post could reach
    // the file first and meet no lock.
    QVERIFY(peer.waitForReadyRead(10000));
    QCOMPARE(peer.readLine(), QByteArray("locked\n"));
    Type(Grid(form, "DBGrid1"), 0, "Desca", QStringLiteral("after the wait"));
    QElapsedTimer clock;
    clock.start();
    Press(form, "DBNavigator1", RecordNavigator::Post);
    // waitForFinished() returns false for a process that has already ended, so the state is
    // checked first.
    QVERIFY(peer.state() == QProcess::NotRunning || peer.waitForFinished(10000));
    QCOMPARE(peer.exitCode(), 0);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    QVERIFY(clock.elapsed() > 500);
    QCOMPARE(one(path, "SELECT Desca FROM TTableName WHERE TableName = 'USERS'"), QStringLiteral("after the wait"));
}

void TestEditing::storeBusyTooLongKeepsTheEdit()
{
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    QProcess peer;
    peer.start(QStringLiteral(ORVANE_GUI_PEER), {"lock", path, "7000"});
    QVERIFY(peer.waitForReadyRead(10000));
    Type(Grid(form, "DBGrid1"), 0, "Desca", QStringLiteral("not lost"));
    Press(form, "DBNavigator1", RecordNavigator::Post);
    QCOMPARE(dialogs.texts.size(), 1);
    // The peer is given 7000 here against 1500 in the test before, more than the store is willing
    // to wait, so the post fails with a message of its own for a busy file.
    QCOMPARE(dialogs.texts[0], QStringLiteral("元数据文件正被另一个程序使用，这一行没有保存。请稍后再试。"));
    QVERIFY2(dialogs.details[0].contains(QStringLiteral("locked")), qPrintable(dialogs.details[0]));
    // The row stays in edit mode with its text, which is what lets the second Post below store it
    // without typing it again.
    QVERIFY(form.tables()->isEditing());
    QCOMPARE(form.tables()->value(0, "Desca").toString(), QStringLiteral("not lost"));
    QVERIFY(peer.state() == QProcess::NotRunning || peer.waitForFinished(15000));
    Press(form, "DBNavigator1", RecordNavigator::Post);
    // Still the one message from the first attempt: the repeated post succeeded silently.
    QCOMPARE(dialogs.texts.size(), 1);
    QCOMPARE(one(path, "SELECT Desca FROM TTableName WHERE TableName = 'USERS'"), QStringLiteral("not lost"));
}

// Supplies main() with an application object. The class is declared in a .cpp file, so its moc
// code has to be included after it.
QTEST_MAIN(TestEditing)
#include "test_editing.moc"
