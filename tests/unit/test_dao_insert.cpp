// The data-access class head, the derived values and the insert methods.
#include "test_dao.h"

#include "generators/java/dao.h"
#include "generators/naming.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The lines after the parameters; insertAll and insert differ in the inner catch only.
Lines &InsertTail(Lines &e, int innerLevel, const char *innerMsg)
{
    // Goes on to the same e the caller has filled, so it must run after the head and parameter
    // lines. The blanks before many closing quotes belong to the expected text. In the Java
    // spelled out here, freeConnection stands after the block that closes ps, so it is reached
    // even when ps is null, but only for updateCon == null: a connection handed to the constructor
    // stays with whoever passed it. innerLevel and innerMsg set the one line inside the catch
    // around the second ps.close().
    return e(4, "lngReturn =ps.executeUpdate();")(4, "ps.close(); ")(4, "ps = null; ")(3, "} ")(
        3, "catch (SQLException sqlException) {")(4, ERRLOG)(4, MSG)(3, "} ")(3, "finally { ")(4, "if (ps != null) { ")(
        5, "try { ")(6, "ps.close(); ")(5, "} ")(5, "catch (SQLException sqlException) { ")(innerLevel, innerMsg)(
        5, "} ")(6, "ps=null ;")(4, "} ")(4, "if (updateCon == null)  dbConn.freeConnection(con); ")(3, "} ")(
        3, "return lngReturn; ")(1, "} ");
}

} // namespace

// Checks the generated Java text down to its blanks and tabs. A test builds the expected method in
// Lines, which indents by level and fills the «...» names from the context, then compares it with
// the whole output; checks of a single detail use HasLine. Qt Test runs a slot once per row of the
// slot named the same plus _data, so the column names there must match the QFETCH names.
class TestDaoInsert : public QObject {
    Q_OBJECT

private slots:
    void head_data()
    {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("logger");
        QTest::newRow("package") << "com.dao.dept" << "\tprivate static Log log = LogFactory.getLog(\"com.dao.dept.DeptDAO\");";
        // No package still gives the point in front of the class name.
        QTest::newRow("no package") << "" << "\tprivate static Log log = LogFactory.getLog(\".DeptDAO\");";
    }
    void head()
    {
        QFETCH(QString, pack);
        QFETCH(QString, logger);
        // A local copy, so the PackName set here does not reach the other tests. The class name
        // Dept comes from OneKey().
        GenerationContext ctx = OneKey();
        ctx.PackName = pack;
        // Tabs in the head; line 6 has 24 blanks and no tab, line 10 a blank after two tabs.
        COMPARE_TEXT(GenerateDaoHead(ctx), "public class DeptDAO {\n" + logger
                                               + "\n"
                                                 "\tpublic static String Msg=\"\";\n"
                                                 "\tConnection updateCon = null;\n"
                                                 "\tpublic DeptDAO() {\n"
                                                 "                        Msg=\"\";\n"
                                                 "\t}\n"
                                                 "\tpublic DeptDAO(Connection con) {\n"
                                                 "\t\tthis.updateCon = con;\n"
                                                 "\t\t Msg=\"\";\n"
                                                 "\t}\n");
    }

    // Pins down which Java types change on the way to the JDBC accessor name: the exact texts int
    // and long become Int and Long, for setInt and setLong. Other spellings pass through as they
    // are, so INT stays INT and the empty type stays empty.
    void accessorType_data()
    {
        QTest::addColumn<QString>("javaType");
        QTest::addColumn<QString>("accessor");
        QTest::newRow("int") << "int" << "Int";
        QTest::newRow("Int") << "Int" << "Int";
        QTest::newRow("INT") << "INT" << "INT";
        QTest::newRow("integer") << "integer" << "integer";
        QTest::newRow("String") << "String" << "String";
        QTest::newRow("Timestamp") << "Timestamp" << "Timestamp";
        QTest::newRow("long") << "long" << "Long";
        QTest::newRow("Long stays") << "Long" << "Long";
        QTest::newRow("LONG stays") << "LONG" << "LONG";
        QTest::newRow("BigDecimal") << "BigDecimal" << "BigDecimal";
        QTest::newRow("empty") << "" << "";
    }
    void accessorType()
    {
        QFETCH(QString, javaType);
        QFETCH(QString, accessor);
        QCOMPARE(AccessorType(javaType), accessor);
        // The same rule names the setter of the generated parameter line.
        QVERIFY(HasLine(GenerateDaoInsertAll(OneKey(), {Field("X", javaType)}),
                        "                                ps.set" + accessor + "(1,Dept.getX());"));
    }

    void fieldNameList_data()
    {
        QTest::addColumn<FieldRows>("rows");
        QTest::addColumn<QString>("list");
        QTest::newRow("three") << ABC() << "A,B,C";
        QTest::newRow("one") << FieldRows{Field("A", "int")} << "A";
        // No rows give an empty text, not a comma, in line with the empty parentheses expected in
        // plainInsertWithoutFields.
        QTest::newRow("none") << FieldRows{} << "";
    }
    void fieldNameList()
    {
        QFETCH(FieldRows, rows);
        QFETCH(QString, list);
        QCOMPARE(FieldNameList(rows), list);
    }

    // Column list, question marks and binds must keep one order, since JDBC matches parameters by
    // position from 1: A is int and gets setInt(1), B gets setString(2), C gets setTimestamp(3).
    // lngReturn starts at -1 and is replaced by the row count, so one inserted row returns 1.
    void insertAll()
    {
        const GenerationContext ctx = OneKey();
        Lines e(ctx);
        e(1, "synchronized public long insertAll(«ClassName» «ClassName»){")(
            3, "log.trace(\"运行到«ClassName»DAO.insert():\"+«ClassName»);")(3, "long lngReturn = -1;")
            (InstancePrologue())(4, "sql=\"insert into «TableName» (A,B,C)values ( ?,?,?)\";")(
                4, "ps = con.prepareStatement(sql);")(4, "ps.setInt(1,«ClassName».getA());")(
                4, "ps.setString(2,«ClassName».getB());")(4, "ps.setTimestamp(3,«ClassName».getC());");
        InsertTail(e, 5, MSG);
        COMPARE_TEXT(GenerateDaoInsertAll(ctx, ABC()), e.text());
    }

    // insert: the head and the inner catch's message (one level deeper, no final blank) differ.
    void insert()
    {
        // The columns come from the rows passed in, not from the context's keys: Code, the first
        // key of TwoKeys(), is not among the rows and so not in the SQL, while Version is a row
        // and is bound as parameter 1.
        const GenerationContext ctx = TwoKeys();
        Lines e(ctx);
        e(1, "synchronized public long insert(«ClassName» «ClassName»){")(
            3, "log.trace(\"运行到«ClassName»DAO.insert():\"+«ClassName»);")(3, "long lngReturn = -1;")
            (InstancePrologue())(4, "sql=\"insert into «TableName» (Version,B)values ( ?,?)\";")(
                4, "ps = con.prepareStatement(sql);")(4, "ps.setInt(1,«ClassName».getVersion());")(
                4, "ps.setString(2,«ClassName».getB());");
        InsertTail(e, 6, MSG_TIGHT);
        COMPARE_TEXT(GenerateDaoInsert(ctx, {Field("Version", "int", false, true), Field("B", "String")}), e.text());
    }

    void plainInsertWithoutFields_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("insertAll") << true;
        QTest::newRow("insert") << false;
    }
    void plainInsertWithoutFields()
    {
        QFETCH(bool, all);
        const QString text = all ? GenerateDaoInsertAll(OneKey(), {}) : GenerateDaoInsert(OneKey(), {});
        QVERIFY(HasLine(text, "                                sql=\"insert into T_DEPT ()values ( )\";"));
        // A bind here would have no question mark to go with it, which JDBC rejects at run time.
        QVERIFY(!text.contains("ps.set"));
    }

    // The generated method makes the key itself, in an order that matters: read the largest key,
    // store the next one in the object passed in, then insert from that object. A largest key of
    // 41 gives 42. On an empty table SQL's Max still returns a row, holding NULL, which getInt
    // reads as 0, so the key becomes 1. The key leads the column list, so A, B and C move to
    // parameters 2, 3 and 4.
    void insertMax()
    {
        const GenerationContext ctx = OneKey();
        Lines e(ctx);
        // Spelled out without InsertTail because a ResultSet has to be closed as well: rs goes
        // before ps, both after the update and in finally.
        e(1, "synchronized public long insertMax(«ClassName» «ClassName»){")(
            3, "log.trace(\"运行到«ClassName»DAO.insert():\"+«ClassName»);")(3, "ResultSet rs = null;")(
            3, "long lngReturn = -1;")
            (InstancePrologue())(4, "ps = con.prepareStatement(\"SELECT Max(«KeyField») from «TableName» \");")(
                4, "rs = ps.executeQuery(); ")(4, "if (rs!=null&&rs.next()){ ")(
                5, "«ClassName».set«KeyField»(rs.getInt(1)+1);")(4, "}")(4, "else")(5, "«ClassName».set«KeyField»(1);")(
                4, "sql=\"insert into «TableName» («KeyField»,A,B,C)values ( ?,?,?,?)\";")(
                4, "ps = con.prepareStatement(sql);")(4, "ps.setInt(1,«ClassName».get«KeyField»());")(
                4, "ps.setInt(2,«ClassName».getA());")(4, "ps.setString(3,«ClassName».getB());")(
                4, "ps.setTimestamp(4,«ClassName».getC());")(4, "lngReturn =ps.executeUpdate();")(4, "rs.close();")(
                4, "rs = null;")(4, "ps.close(); ")(4, "ps = null; ")(3, "} ")(3, "catch (SQLException sqlException) {")(
                4, ERRLOG)(4, MSG)(3, "} ")(3, "finally { ")(4, "if (rs != null) {")(5, "try {")(6, "rs.close();")(
                5, "} ")(5, "catch (SQLException sqlException) { ")(6, MSG)(5, "} ")(5, "rs = null; ")(4, "} ")(
                4, "if (ps != null) { ")(5, "try { ")(6, "ps.close(); ")(5, "} ")(
                5, "catch (SQLException sqlException) { ")(6, MSG)(5, "} ")(6, "ps=null ;")(4, "} ")(
                4, "if (updateCon == null)  dbConn.freeConnection(con); ")(3, "} ")(3, "return lngReturn; ")(1, "} ");
        COMPARE_TEXT(GenerateDaoInsertMax(ctx, ABC()), e.text());
    }

    // How the new key is made and bound, by key type and length.
    void insertMaxKey_data()
    {
        // found is the key line for when Max returned a row, none the line of the else branch,
        // bind the line passing the key to the insert. Keys of type int and long are raised with
        // +1; other types go through the generated getMax, with the key length as second argument.
        QTest::addColumn<QString>("keyType");
        QTest::addColumn<QString>("keyLength");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("none");
        QTest::addColumn<QString>("bind");
        QTest::newRow("int") << "int" << "10" << "K.setNo(rs.getInt(1)+1);" << "K.setNo(1);" << "ps.setInt(1,K.getNo());";
        // getMax adds 1 itself, hence the 0 in the else branch: getMax(0,6) gives 000001, and a
        // largest key of 41 gives 000042.
        QTest::newRow("String") << "String" << "6" << "K.setNo(getMax(rs.getInt(1),6));" << "K.setNo(getMax(0,6));"
                                << "ps.setString(1,K.getNo());";
        // Only the exact "int" counts as int; "Int" still binds with setInt.
        QTest::newRow("Int") << "Int" << "4" << "K.setNo(getMax(rs.getInt(1),4));" << "K.setNo(getMax(0,4));"
                             << "ps.setInt(1,K.getNo());";
        QTest::newRow("Timestamp") << "Timestamp" << "7" << "K.setNo(getMax(rs.getInt(1),7));"
                                   << "K.setNo(getMax(0,7));" << "ps.setTimestamp(1,K.getNo());";
        QTest::newRow("empty length") << "String" << "" << "K.setNo(getMax(rs.getInt(1),));" << "K.setNo(getMax(0,));"
                                      << "ps.setString(1,K.getNo());";
        // A long key counts on from a long read, so ids beyond int's range go on.
        QTest::newRow("long") << "long" << "19" << "K.setNo(rs.getLong(1)+1);" << "K.setNo(1);" << "ps.setLong(1,K.getNo());";
        QTest::newRow("Long is not long") << "Long" << "19" << "K.setNo(getMax(rs.getInt(1),19));"
                                          << "K.setNo(getMax(0,19));" << "ps.setLong(1,K.getNo());";
    }
    void insertMaxKey()
    {
        QFETCH(QString, keyType);
        QFETCH(QString, keyLength);
        QFETCH(QString, found);
        QFETCH(QString, none);
        QFETCH(QString, bind);
        GenerationContext ctx = OneKey();
        ctx.ClassName = "K";
        ctx.KeyField = "No";
        ctx.KeyJavaType = keyType;
        ctx.KeyLength = keyLength;
        const QString text = GenerateDaoInsertMax(ctx, ABC());
        const QString level4(32, ' '), level5(40, ' ');
        // The whole if and else is searched as one text, so the check also fails when the branches
        // are swapped or another line gets in between.
        QVERIFY(text.contains(level4 + "if (rs!=null&&rs.next()){ \n" + level5 + found + "\n" + level4 + "}\n" + level4
                              + "else\n" + level5 + none + "\n"));
        QVERIFY(HasLine(text, level4 + bind));
    }

    // Without non-key fields the comma after the key stays; without a key the list starts with one.
    void insertMaxEdges_data()
    {
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<FieldRows>("rows");
        QTest::addColumn<QString>("maxLine");
        QTest::addColumn<QString>("insertLine");
        QTest::newRow("no fields") << "DeptID" << FieldRows{}
                                   << "ps = con.prepareStatement(\"SELECT Max(DeptID) from T_DEPT \");"
                                   << "sql=\"insert into T_DEPT (DeptID,)values ( ?,)\";";
        QTest::newRow("no key") << "" << FieldRows{Field("A", "int")}
                                << "ps = con.prepareStatement(\"SELECT Max() from T_DEPT \");"
                                << "sql=\"insert into T_DEPT (,A)values ( ?,?)\";";
    }
    void insertMaxEdges()
    {
        QFETCH(QString, keyField);
        QFETCH(FieldRows, rows);
        QFETCH(QString, maxLine);
        QFETCH(QString, insertLine);
        GenerationContext ctx = OneKey();
        ctx.KeyField = keyField;
        const QString text = GenerateDaoInsertMax(ctx, rows);
        const QString level4(32, ' ');
        QVERIFY(HasLine(text, level4 + maxLine));
        QVERIFY(HasLine(text, level4 + insertLine));
        // One bind for the key plus one per field. The key's bind stays even when its name is
        // empty: the row without a key but with field A expects 2, the row without fields 1.
        QCOMPARE(text.count("ps.set"), 1 + rows.size());
    }

    void getMax()
    {
        Lines e(OneKey());
        // The generated method adds 1 and pads with zeros on the left: Num 41 and Len 4 give 42,
        // two rounds of the loop and 0042. temp keeps the unpadded number, so the loop's limit
        // stays fixed while str grows. A number longer than Len is not cut: 999 with Len 3 gives
        // 1000. The for has no braces, so return str runs after the loop although it is indented
        // like the loop's body.
        e(1, "public  String getMax(int Num,int Len){")(2, "Num++;")(2, "String temp=String.valueOf(Num);")(
            2, "String str=String.valueOf(Num);")(2, "for(int i=0;i<Len-temp.length();i++)")(3, "str=\"0\"+str;")(
            3, "return str;")(1, "}");
        COMPARE_TEXT(GenerateDaoGetMax(OneKey()), e.text());
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDaoInsert)
#include "test_dao_insert.moc"
