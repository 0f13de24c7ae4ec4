// The check's findings under the grids: after Generate and on demand, errors first and marked,
// each naming its field, the same findings as `orvane-gen check`; a click makes the field row
// current; a table without a finding gets one line saying so.

#include "gui_support.h"
#include "program.h"

#include "check/check.h"
#include "findings_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace orvane;
using namespace orvane::gui;

class TestFindings : public GuiTestCase {
    Q_OBJECT

private slots:
    void sameFindingsAsCommandLine_data();
    void sameFindingsAsCommandLine();
    void clickMakesFieldRowCurrent();
    void noFindingIsOneLine();
    void checkOnDemandStoresEditFirst();
    void deletedTableTakesItsFindings_data();
    void deletedTableTakesItsFindings();
};

namespace {

// USERS with faults the check finds: a Java keyword and a type the action cannot bind (errors),
// a name the pages send themselves (a warning), on top of the two tables' own findings.
QList<qint64> makeFaultyTables(const QString &path)
{
    const QList<qint64> ids = MakeTwoTables(path);
    auto store = Store::open(path);
    store->insertField(MakeField(ids[0], 5, QStringLiteral("CurPage"), QStringLiteral("int")));
    store->insertField(MakeField(ids[0], 6, QStringLiteral("class"), QStringLiteral("String")));
    FieldRow wide = MakeField(ids[0], 7, QStringLiteral("Wide"), QStringLiteral("String"));
    wide.JavaType = QStringLiteral("double");
    store->insertField(wide);
    return ids;
}

QStringList shown(MainWindow &form)
{
    QStringList lines;
    auto *list = form.findChild<QListWidget *>(QStringLiteral("findingsList"));
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// `orvane-gen check TABLE`: TableID, Table[.Field], error|warning, message per line.
QStringList commandLine(const QString &store, qint64 tableId)
{
    const test::ProgramResult r = test::RunProgram(
        QStringLiteral(ORVANE_GEN), {QStringLiteral("--store"), store, QStringLiteral("check"), QString::number(tableId)});
    if (r.code == -1)
        return {QStringLiteral("<no answer>")};
    return r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A command line's finding as the list shows it.
QString asShown(const QString &line)
{
    const QStringList cols = line.split(QLatin1Char('\t'));
    if (cols.size() != 4)
        return QStringLiteral("<bad line> ") + line;
    const qsizetype dot = cols[1].indexOf(QLatin1Char('.'));
    const QString where = dot < 0 ? QStringLiteral("表") : cols[1].mid(dot + 1);
    return (cols[2] == QLatin1String("error") ? QStringLiteral("错误") : QStringLiteral("警告")) + QStringLiteral("  ")
           + where + QStringLiteral("：") + cols[3];
}

// What the list must show for a table: the command line's findings, errors first, otherwise
// in the command line's order (by 序号).
QStringList expectedList(const QString &store, qint64 tableId)
{
    const QStringList cli = commandLine(store, tableId);
    QStringList expected;
    for (const char *severity : {"\terror\t", "\twarning\t"})
        for (const QString &line : cli)
            if (line.contains(QLatin1String(severity)))
                expected << asShown(line);
    return expected;
}

} // namespace

void TestFindings::sameFindingsAsCommandLine_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("after Generate") << "generate";
    QTest::newRow("check button") << "button";
    QTest::newRow("F7") << "F7";
}

void TestFindings::sameFindingsAsCommandLine()
{
    QFETCH(QString, how);
    const QString path = storePath();
    const QList<qint64> ids = makeFaultyTables(path);
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Settle();
    if (how == QLatin1String("generate"))
        form.generate();
    else if (how == QLatin1String("button"))
        form.findChild<FindingsPanel *>()->checkButton()->click();
    else
        QTest::keyClick(Grid(form, "DBGrid1"), Qt::Key_F7);
    Settle();
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));

    const QStringList expected = expectedList(path, ids[0]);
    QVERIFY(expected.size() >= 3);
    QCOMPARE(shown(form), expected);
    for (const char *field : {"class", "Wide", "CurPage"})
        QVERIFY2(expected.filter(QStringLiteral("  %1：").arg(QLatin1String(field))).size() > 0, field);
    QVERIFY(expected.first().startsWith(QStringLiteral("错误")));
    QVERIFY(expected.last().startsWith(QStringLiteral("警告")));
    const int errors = int(expected.filter(QRegularExpression(QStringLiteral("^错误"))).size());
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("findingsCaption"))->text(),
             QStringLiteral("USERS 的检查结果：%1 个错误，%2 个警告").arg(errors).arg(expected.size() - errors));
}

void TestFindings::clickMakesFieldRowCurrent()
{
    const QString path = storePath();
    const QList<qint64> ids = makeFaultyTables(path);
    MainWindow form(path);
    form.show();
    Settle();
    form.generate();
    auto *list = form.findChild<QListWidget *>(QStringLiteral("findingsList"));
    QListWidgetItem *wide = nullptr;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().contains(QStringLiteral("  Wide：")))
            wide = list->item(i);
    QVERIFY(wide);
    // Even with another table current: the finding takes the cursor back to its own.
    Click(Grid(form, "DBGrid1"), 1, "TableName");
    QCOMPARE(form.fieldTableId(), ids[1]);
    list->scrollToItem(wide);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(wide).center());
    Settle();
    QCOMPARE(form.fieldTableId(), ids[0]);
    const int row = form.fields()->currentRow();
    QCOMPARE(form.fields()->value(row, QStringLiteral("FieldName")).toString(), QStringLiteral("Wide"));
    QVERIFY(Grid(form, "DBGrid2")->hasFocus() || !form.isActiveWindow());
}

void TestFindings::noFindingIsOneLine()
{
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    {
        auto store = Store::open(path);
        // A key column that an int holds, so the table has no finding at all.
        FieldRow key = store->fields(ids[1], FieldSet::KeyFields).value(0);
        store->deleteField(key.ID);
        key.Length = 9;
        store->insertField(key);
        QVERIFY(
            CheckTable(*store->table(ids[1]), store->fields(ids[1], FieldSet::AllFields), store->tables()).isEmpty());
    }
    MainWindow form(path);
    form.show();
    Settle();
    Click(Grid(form, "DBGrid1"), 1, "TableName");
    form.generate();
    QCOMPARE(shown(form), QStringList({"没有发现问题：DEPT 的代码可以生成。"}));
    // The line is no finding: a click on it moves nothing.
    auto *list = form.findChild<QListWidget *>(QStringLiteral("findingsList"));
    Click(Grid(form, "DBGrid2"), 2, "FieldName");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    Settle();
    QCOMPARE(form.fields()->currentRow(), 2);
}

// The check reads what is stored: a field name in editing is stored first and checked.
void TestFindings::checkOnDemandStoresEditFirst()
{
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    Click(Grid(form, "DBGrid1"), 1, "TableName");
    Type(Grid(form, "DBGrid2"), 2, "FieldName", QStringLiteral("request"));
    form.findChild<FindingsPanel *>()->checkButton()->click();
    Settle();
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    QVERIFY(!form.fields()->isEditing());
    const QStringList lines = shown(form);
    QVERIFY2(!lines.isEmpty() && lines.first().startsWith(QStringLiteral("错误  request：")),
             qPrintable(lines.join('\n')));
    QCOMPARE(lines, expectedList(path, ids[1]));
}

void TestFindings::deletedTableTakesItsFindings_data()
{
    QTest::addColumn<int>("deletedRow"); // of the table grid; DEPT (row 1) was checked
    QTest::addColumn<bool>("kept");
    QTest::newRow("the checked table") << 1 << false;
    QTest::newRow("another table") << 0 << true;
}

// Findings of a table that is gone would name fields no grid shows; those of another table stay.
void TestFindings::deletedTableTakesItsFindings()
{
    QFETCH(int, deletedRow);
    QFETCH(bool, kept);
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    Click(Grid(form, "DBGrid1"), 1, "TableName");
    form.generate();
    Settle();
    const QStringList before = shown(form);
    Click(Grid(form, "DBGrid1"), deletedRow, "TableName");
    Press(form, "DBNavigator1", RecordNavigator::Delete);
    QCOMPARE(dialogs.texts.size(), 1); // the delete prompt
    QCOMPARE(StoredRows(path, "SELECT count(*) FROM TTableName"), QStringList({"1"}));
    if (kept)
        QCOMPARE(shown(form), before);
    else
        QCOMPARE(shown(form), QStringList({"检查过的表已经删除。"}));
    QCOMPARE(form.findChild<FindingsPanel *>()->tableId(), kept ? ids[1] : -1);
}

QTEST_MAIN(TestFindings)
#include "test_findings.moc"
