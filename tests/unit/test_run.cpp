/*
 * Checks what a generation run makes of table and field rows. The rows go into a store file or
 * straight into a TableInput, and RunGeneration turns them into a RunResult that holds one text
 * per output kind, a context with the key names, and an error text; ReadRunInput is tested on its
 * own. Qt Test calls a slot that has a _data partner once per row of that partner. The tests share
 * one temporary directory and Store::create refuses a path that exists, so the file names differ
 * by test and, for data rows, by tag.
 */
#include "fixtures.h"
#include "run/run.h"
#include "store/store.h"
#include "store_faults.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using orvane::test::Field;

namespace {

// Takes the row by value, so the caller's row stays as it was and can be stored again under
// another table or Seq.
FieldRow stored(qint64 tableId, qint64 seq, FieldRow f)
{
    f.TableID = tableId;
    f.Seq = seq;
    return f;
}

} // namespace

class TestRun : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // What a run and its check read comes from one read; a table row another program made
    // unreadable stops only what needs it (the window goes on without the rule across tables).
    void readRunInput_data()
    {
        QTest::addColumn<QList<int>>("asked"); // 0: table A, 1: table B, 9: no such table
        QTest::addColumn<bool>("badB");        // a value of the wrong type in table B's ClassName
        QTest::addColumn<bool>("ifReadable");
        QTest::addColumn<QStringList>("read"); // the ClassNames of the tables read
        QTest::addColumn<int>("storeTables");
        QTest::addColumn<QString>("error");
        QTest::newRow("one table") << QList<int>{1} << false << false << QStringList{"B"} << 2 << "";
        QTest::newRow("every table") << QList<int>{} << false << false << QStringList{"A", "B"} << 2 << "";
        QTest::newRow("in the order asked") << QList<int>{1, 0} << false << false << QStringList{"B", "A"} << 2 << "";
        // Table A exists, yet one unknown TableID fails the whole read. IfReadable does not soften
        // this: it forgives an unreadable row, not a wrong request.
        QTest::newRow("no such table") << QList<int>{0, 9} << false << true << QStringList{} << 0
                                       << "no table with TableID";
        QTest::newRow("other row unreadable") << QList<int>{0} << true << false << QStringList{} << 0 << "ClassName";
        // With IfReadable, B's bad row costs only the list of all tables, which comes back empty
        // (0 instead of 2), while A is still read. The row above is the same store under Required,
        // where the read fails.
        QTest::newRow("other row unreadable, if readable")
            << QList<int>{0} << true << true << QStringList{"A"} << 0 << "";
        QTest::newRow("asked row unreadable, if readable")
            << QList<int>{1} << true << true << QStringList{} << 0 << "ClassName";
    }
    void readRunInput()
    {
        QFETCH(QList<int>, asked);
        QFETCH(bool, badB);
        QFETCH(bool, ifReadable);
        QFETCH(QStringList, read);
        QFETCH(int, storeTables);
        QFETCH(QString, error);
        const QString path = dir.filePath(QString("input-%1.mdb").arg(QTest::currentDataTag()).replace(' ', '_'));
        auto store = Store::create(path);
        TableRow a, b;
        a.ClassName = "A";
        b.ClassName = "B";
        // The elements of a braced list are evaluated from left to right, so ids[0] is table A and
        // ids[1] is table B, as the numbers in `asked` expect.
        const qint64 ids[] = {store->insertTable(a), store->insertTable(b)};
        store->insertField(stored(ids[0], 1, Field("ID", "int", true)));
        store->insertField(stored(ids[1], 1, Field("ID", "int", true)));
        if (badB)
            QCOMPARE(test::PutForeignValue(path, "TTableName", "ClassName", ids[1], 7), QString());
        QList<qint64> tableIds;
        for (const int i : asked)
            tableIds << (i == 9 ? 999 : ids[i]);
        try {
            const RunInput in = ReadRunInput(*store, tableIds,
                                             ifReadable ? StoreTablesRead::IfReadable : StoreTablesRead::Required);
            // Reached only when the read returned, which is right only for rows that expect no
            // error.
            QVERIFY2(error.isEmpty(), "no error");
            QStringList names;
            for (const TableInput &t : in.tables) {
                names << t.table.ClassName;
                QCOMPARE(t.allFields.size(), 1);
            }
            QCOMPARE(names, read);
            QCOMPARE(in.storeTables.size(), storeTables);
        } catch (const StoreError &e) {
            // The test for an empty `error` has to come first: contains() with an empty string is
            // true, so an unexpected StoreError in a row that expects success would pass without
            // it.
            QVERIFY2(!error.isEmpty() && e.message().contains(error), qPrintable(e.message()));
        }
    }

    // Key lookups take the first row in Seq order; values that no row sets keep the start-up
    // values, never what an earlier run left.
    void keyValues_data()
    {
        QTest::addColumn<FieldRows>("rows");
        QTest::addColumn<QStringList>("expected"); // KeyField, KeyLength, KeyJavaType, SecondKeyField, SecondKeyJavaType
        FieldRow key = Field("ID", "int", true);
        key.Length = 10;
        FieldRow key2 = Field("Code", "String", true);
        key2.Length = 6;
        const FieldRow second = Field("Ver", "Timestamp", false, true);
        const FieldRow second2 = Field("Other", "int", false, true);
        QTest::newRow("no key") << FieldRows{Field("a", "String")} << QStringList{"", "5", "", "", ""};
        QTest::newRow("key only") << FieldRows{key} << QStringList{"ID", "10", "int", "", ""};
        QTest::newRow("key and second key") << FieldRows{key, second} << QStringList{"ID", "10", "int", "Ver", "Timestamp"};
        // The rows get Seq 1 to 4 in list order. Code (1) comes before ID (2), and Other (3)
        // before Ver (4), so the first key and the first second key win.
        QTest::newRow("two keys: first by Seq") << FieldRows{key2, key, second2, second}
                                                << QStringList{"Code", "6", "String", "Other", "int"};
        FieldRow noLength = Field("K", "String", true);
        // A key row without a Length still replaces the start-up value: KeyLength becomes empty
        // and does not stay at the "5" of the row "no key".
        QTest::newRow("key without Length") << FieldRows{noLength} << QStringList{"K", "", "String", "", ""};
    }
    void keyValues()
    {
        QFETCH(FieldRows, rows);
        QFETCH(QStringList, expected);
        auto store = Store::create(dir.filePath(QString("keys-%1.mdb").arg(QTest::currentDataTag()).replace(' ', '_')));
        // A table generated before must not leak its key values into the next run.
        const qint64 before = store->insertTable(TableRow{});
        // The row is key and second key at once, so the earlier run sets all five values compared
        // below, and a leak of any one of them would show.
        FieldRow leak = Field("Leak", "Leaky", true, true);
        leak.Length = 99;
        store->insertField(stored(before, 1, leak));
        QVERIFY(RunGeneration(*store, before, Templates::defaults()).ok());

        const qint64 t = store->insertTable(TableRow{});
        qint64 seq = 1;
        for (const FieldRow &r : rows)
            store->insertField(stored(t, seq++, r));
        const RunResult r = RunGeneration(*store, t, Templates::defaults());
        QVERIFY(r.ok());
        const GenerationContext &c = r.context;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{c.KeyField, c.KeyLength, c.KeyJavaType, c.SecondKeyField, c.SecondKeyJavaType}), expected);
    }

    void valueObjectListsOnlyTheCurrentTable()
    {
        auto store = Store::create(dir.filePath("own-fields.mdb"));
        TableRow a;
        a.ClassName = "A";
        const qint64 ta = store->insertTable(a);
        TableRow b;
        b.ClassName = "B";
        const qint64 tb = store->insertTable(b);
        store->insertField(stored(ta, 1, Field("onlyA", "int")));
        store->insertField(stored(tb, 1, Field("onlyB", "int")));
        const QString vo = RunGeneration(*store, tb, Templates::defaults()).text(OutputKind::VO);
        QVERIFY(vo.contains("private int  onlyB;"));
        QVERIFY(!vo.contains("onlyA"));
    }

    void missingTableIsAClearError()
    {
        auto store = Store::create(dir.filePath("missing-table.mdb"));
        // RunGeneration reports an unknown table through the result's error text and does not
        // throw. The texts must then be empty, so that nobody takes half a run for output.
        const RunResult r = RunGeneration(*store, 7, Templates::defaults());
        QVERIFY(!r.ok());
        QCOMPARE(r.error, QString("no table with TableID 7 in %1").arg(store->path()));
        for (const QString &pane : r.texts)
            QVERIFY(pane.isEmpty());
    }

    void daoFramingAndImportTemplate()
    {
        TableInput in;
        in.table.PackName = "p";
        in.table.HeadInfo = "//h";
        in.table.ClassName = "C";
        Templates templates = Templates::defaults();
        // Split at its line ends, this gives "import a.*;", "import b.*;", "" and a last "" that
        // is dropped. So one blank line comes from the template and a second from the framing,
        // which makes the three line feeds after b.*; in the expected text.
        templates.import = "import a.*;\r\nimport b.*;\n\n"; // the last empty line does not count
        const QString dao = RunGeneration(in, templates).text(OutputKind::DAO);
        // The package, the head, the import block, then the class head (tabs and a line of 24 blanks).
        const QString expectedStart = "package  p;\n//h\nimport java.sql.Timestamp;\nimport a.*;\nimport b.*;\n\n\n"
                                      "public class CDAO {\n"
                                      "\tprivate static Log log = LogFactory.getLog(\"p.CDAO\");\n"
                                      "\tpublic static String Msg=\"\";\n"
                                      "\tConnection updateCon = null;\n"
                                      "\tpublic CDAO() {\n"
                                      "                        Msg=\"\";\n"
                                      "\t}\n"
                                      "\tpublic CDAO(Connection con) {\n"
                                      "\t\tthis.updateCon = con;\n"
                                      "\t\t Msg=\"\";\n"
                                      "\t}\n";
        // Only the beginning is compared, cut to the expected length, so that changes further down
        // in the DAO text do not touch this test.
        COMPARE_TEXT(dao.left(expectedStart.size()), expectedStart);
        QVERIFY(dao.endsWith("}\n"));
        QVERIFY(!dao.contains('\r'));
    }

    // The BigDecimal class is imported by the three Java files, directly after Timestamp, only
    // when one of the table's fields is exactly "BigDecimal"; the other texts stay as they were.
    void bigDecimalImport_data()
    {
        QTest::addColumn<FieldRows>("fields");
        QTest::addColumn<bool>("imported");
        const FieldRow key = Field("ID", "long", true);
        QTest::newRow("long, String, int, Timestamp") << FieldRows{key, Field("a", "String"), Field("b", "int"),
                                                                    Field("c", "Timestamp")} << false;
        QTest::newRow("a BigDecimal field") << FieldRows{key, Field("a", "String"), Field("m", "BigDecimal")} << true;
        QTest::newRow("a BigDecimal key") << FieldRows{Field("m", "BigDecimal", true)} << true;
        QTest::newRow("bigdecimal is another type") << FieldRows{key, Field("m", "bigdecimal")} << false;
    }
    void bigDecimalImport()
    {
        QFETCH(FieldRows, fields);
        QFETCH(bool, imported);
        TableInput in = TableInput::of(TableRow{1, "T", "com.dao.t", "//h", "C", ""}, fields);
        const RunResult r = RunGeneration(in, Templates::defaults());
        const QString line = "import java.math.BigDecimal;";
        for (OutputKind pane : {OutputKind::VO, OutputKind::DAO, OutputKind::Action}) {
            const QString text = r.text(pane);
            const QString indent = pane == OutputKind::Action ? QString(8, ' ') : QString();
            QCOMPARE(text.count(line), imported ? 1 : 0);
            // One search for both lines together proves that they are neighbours and have the same
            // indent. In the Action text the imports stand eight blanks in, in the other two at
            // the margin.
            QCOMPARE(text.contains(indent + "import java.sql.Timestamp;\n" + indent + line + "\n"), imported);
        }
        // The semicolon makes this a search for the import line; the bare type name in one of
        // these texts would not fail the test.
        for (OutputKind pane : {OutputKind::List, OutputKind::Edit, OutputKind::Config, OutputKind::Select, OutputKind::Oracle})
            QVERIFY(!r.text(pane).contains("BigDecimal;"));
    }

    void everyPaneUsesLineFeedsOnly()
    {
        auto store = Store::create(dir.filePath("example.mdb"), true);
        Templates templates = Templates::defaults();
        // Puts carriage returns into a template, so that the check below has something that must
        // have been removed on the way.
        templates.listHead.replace("\n", "\r\n");
        const RunResult r = RunGeneration(*store, store->tables().first().TableID, templates);
        QVERIFY(r.ok());
        QCOMPARE(r.context.DaoClassName, QString("UserInfoDAO"));
        for (const OutputKindInfo &p : OutputKinds()) {
            QVERIFY2(!r.text(p.kind).contains('\r'), p.name);
            QVERIFY2(r.text(p.kind).endsWith('\n'), p.name);
        }
    }

    // The pages' template blocks as the panes hold them: "\r\n", "\n" and a lone "\r" of the
    // template each end a line, and the pane holds line feeds only.
    void pageTemplatesInThePanes_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("block");
        // The 16 blanks stand before the first template line only. The block ends with one blank
        // line whether or not the template ends with a line break, so this row and the next give
        // the same text.
        QTest::newRow("line feeds") << "<a>\n<b>" << "                <a>\n<b>\n\n";
        QTest::newRow("crlf") << "<a>\r\n<b>\r\n" << "                <a>\n<b>\n\n";
        QTest::newRow("a lone carriage return at a line's end")
            << "<a>\r\r\n<b>\r" << "                <a>\n\n<b>\n\n";
        QTest::newRow("a lone carriage return inside a line") << "<a\r>\n\r<b>" << "                <a\n>\n\n<b>\n\n";
    }
    void pageTemplatesInThePanes()
    {
        QFETCH(QString, head);
        QFETCH(QString, block);
        TableInput in;
        in.table.ClassName = "C";
        Templates templates = Templates::defaults();
        templates.listHead = head;
        const RunResult r = RunGeneration(in, templates);
        QVERIFY2(r.text(OutputKind::List).contains("<body onload=\"ShowMsg()\">\n" + block), qPrintable(r.text(OutputKind::List)));
        QVERIFY2(r.text(OutputKind::Edit).contains("<body onload=\"ShowMsg()\">\n" + block), qPrintable(r.text(OutputKind::Edit)));
    }

    void exportFileNames()
    {
        const GenerationContext ctx = orvane::test::ContextOf(orvane::test::MakeTable("Shop", "T_SHOP"), {});
        QStringList names;
        for (const OutputKindInfo &p : OutputKinds())
            names << ExportFileName(p.kind, ctx);
        // Most names start with the class name. The Struts file has a fixed name, and the SQL file
        // is named after the database table, T_SHOP.
        QCOMPARE(names, (QStringList{"Shop.java", "ShopDAO.java", "ShopList.jsp", "ShopForm.jsp", "ShopAction.java",
                                     "struts-config.xml", "ShopSelect.jsp", "T_SHOP.sql"}));
    }

    // Every reader finds a kind's row by the kind itself, and orvane-gen's names back to it.
    void outputKindRowsStandAtTheirKind()
    {
        for (int i = 0; i < kOutputKindCount; ++i) {
            const OutputKindInfo &row = OutputKinds()[size_t(i)];
            QCOMPARE(int(row.kind), i);
            // Compares addresses: FindOutputKind has to return the row inside the OutputKinds()
            // table itself, not a copy. The first check keeps that table in the order of the enum,
            // since readers index it with the kind.
            QCOMPARE(FindOutputKind(QString::fromLatin1(row.name)), &row);
            QVERIFY2(!row.steps.empty(), row.name);
        }
        QCOMPARE(FindOutputKind("pane"), nullptr);
    }
};

QTEST_APPLESS_MAIN(TestRun)
#include "test_run.moc"
