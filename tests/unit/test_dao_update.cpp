// update, delete by key, delete over a key array and executeUpdate.
#include "test_dao.h"

#include "generators/java/dao.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The lines after the key parameters, shared by update and delete by key; only the level of
// the message line in the first catch differs.
Lines &ChangeTail(Lines &e, int catchMsgLevel)
{
    // blnReturn becomes true only when exactly one row was changed: a key that matches nothing
    // gives 0 and so false. The level 3 brace before the freeConnection line closes if (ps !=
    // null), not finally, so a connection the method fetched itself is given back even when ps is
    // null. catchMsgLevel is 5 for update and 4 for delete.
    return e(4, "blnReturn = (ps.executeUpdate() == 1);")(4, "ps.close();")(4, "ps = null;")(3, "} ")(
        3, "catch (SQLException sqlException) {")(4, ERRLOG)(catchMsgLevel, MSG)(3, "} ")(3, "finally {")(
        4, "if (ps != null) {")(4, "try { ")(5, "ps.close(); ")(4, "} ")(4, "catch (SQLException sqlException) { ")(
        5, MSG)(4, "} ")(4, "ps = null; ")(3, "} ")(4, "if (updateCon == null)  dbConn.freeConnection(con); ")(
        3, "} ")(3, "return blnReturn; ")(1, "} ");
}

// Two fields that are not keys, so they take parameters 1 and 2 and the keys start at 3 in the
// update tests.
const FieldRows kPlain{Field("A", "int"), Field("B", "String")};

} // namespace

// Checks the generated Java that changes and removes rows. Whole methods are compared, except in
// updateWithoutFields, which looks for single lines. The generated update reads its keys from the
// object it is given, delete takes them as arguments, and the array form calls that delete once
// per element.
class TestDaoUpdate : public QObject {
    Q_OBJECT

private slots:
    void updateOneKey()
    {
        const GenerationContext ctx = OneKey();
        Lines e(ctx);
        // Each field adds its name and an equals sign with a question mark and a trailing blank;
        // commas join the fields, and the where part brings a blank of its own. That makes the
        // blank before the comma and the two blanks before where.
        e(1, "public  boolean update(«ClassName» «ClassName»){")(3, "log.trace(\"运行到Update:\"+«ClassName»);")(
            3, "boolean blnReturn = false;")
            (InstancePrologue())(4, "sql=\"update «TableName» set A= ? ,B= ?  where «KeyField»= ? \";")(
                4, "ps = con.prepareStatement(sql);")(4, "ps.setInt(1,«ClassName».getA());")(
                4, "ps.setString(2,«ClassName».getB());")(4, "ps.setInt(3,«ClassName».get«KeyField»());");
        ChangeTail(e, 5);
        COMPARE_TEXT(GenerateDaoUpdate(ctx, kPlain), e.text());
    }

    // The key takes the number after the last field, the second key the one after that.
    void updateTwoKeys()
    {
        const GenerationContext ctx = TwoKeys();
        Lines e(ctx);
        // Each key is bound by its own type: Code is a String and gets setString(3), Version is an
        // int and gets setInt(4).
        e(1, "public  boolean update(«ClassName» «ClassName»){")(3, "log.trace(\"运行到Update:\"+«ClassName»);")(
            3, "boolean blnReturn = false;")
            (InstancePrologue())(
                4, "sql=\"update «TableName» set A= ? ,B= ?  where «KeyField»= ? and «SecondKeyField»= ? \";")(
                4, "ps = con.prepareStatement(sql);")(4, "ps.setInt(1,«ClassName».getA());")(
                4, "ps.setString(2,«ClassName».getB());")(4, "ps.setString(3,«ClassName».get«KeyField»());")(
                4, "ps.setInt(4,«ClassName».get«SecondKeyField»());");
        ChangeTail(e, 5);
        COMPARE_TEXT(GenerateDaoUpdate(ctx, kPlain), e.text());
    }

    void updateWithoutFields_data()
    {
        QTest::addColumn<GenerationContext>("ctx");
        // The first entry is the SQL line and the rest are the binds; the count at the end of
        // updateWithoutFields relies on this split.
        QTest::addColumn<QStringList>("lines");
        // Without fields the key moves up to parameter 1, and the blanks on both sides of the
        // empty set list remain.
        QTest::newRow("one key") << OneKey()
                                 << QStringList{"sql=\"update T_DEPT set  where DeptID= ? \";",
                                                "ps.setInt(1,Dept.getDeptID());"};
        QTest::newRow("two keys") << TwoKeys()
                                  << QStringList{"sql=\"update PRODUCT set  where Code= ? and Version= ? \";",
                                                 "ps.setString(1,Product.getCode());",
                                                 "ps.setInt(2,Product.getVersion());"};
        // Name and type are both emptied. The where part and its question mark stay, so one bind
        // is still expected, with nothing after ps.set and get.
        GenerationContext noKey = OneKey();
        noKey.KeyField.clear();
        noKey.KeyJavaType.clear();
        QTest::newRow("no key") << noKey
                                << QStringList{"sql=\"update T_DEPT set  where = ? \";", "ps.set(1,Dept.get());"};
    }
    void updateWithoutFields()
    {
        QFETCH(GenerationContext, ctx);
        QFETCH(QStringList, lines);
        const QString text = GenerateDaoUpdate(ctx, {});
        for (const QString &line : lines)
            QVERIFY2(HasLine(text, QString(32, ' ') + line), qPrintable(line));
        // Rules out binds beyond the listed ones: the row with two keys has 3 entries, one of them
        // the SQL, so 2 are expected.
        QCOMPARE(text.count("ps.set"), lines.size() - 1);
    }

    void deleteOneKey()
    {
        const GenerationContext ctx = OneKey();
        Lines e(ctx);
        // The key is an argument of the method, so the bind uses the variable itself, where update
        // calls a getter on the object.
        e(1, "public boolean delete(«KeyJavaType» «KeyField»){")(3, "log.trace(\"运行到delete:\"+«KeyField»);")(
            3, "boolean blnReturn = false;")
            (InstancePrologue())(4, "sql = \" delete from «TableName» where «KeyField»=?\";")(
                4, "ps = con.prepareStatement(sql);")(4, "ps.setInt(1,«KeyField»);");
        ChangeTail(e, 4);
        COMPARE_TEXT(GenerateDaoDelete(ctx), e.text());
    }

    void deleteTwoKeys()
    {
        const GenerationContext ctx = TwoKeys();
        Lines e(ctx);
        // The arguments follow the key order, Code then Version, and so do parameters 1 and 2. The
        // log line shows just the first key, and the where part ends with a blank that the form
        // with one key does not have.
        e(1, "public boolean delete(«KeyJavaType» «KeyField»,«SecondKeyJavaType» «SecondKeyField»){")(
            3, "log.trace(\"运行到delete:\"+«KeyField»);")(3, "boolean blnReturn = false;")
            (InstancePrologue())(4, "sql = \" delete from «TableName» where «KeyField»=? and «SecondKeyField»=? \";")(
                4, "ps = con.prepareStatement(sql);")(4, "ps.setString(1,«KeyField»);")(4, "ps.setInt(2,«SecondKeyField»);");
        ChangeTail(e, 4);
        COMPARE_TEXT(GenerateDaoDelete(ctx), e.text());
    }

    // Every combination of one or two keys and of int or other key types.
    void deleteArray_data()
    {
        // An empty second means a table with one key; secondType is then ignored, as the first row
        // shows, where its int adds nothing to the call. The array holds strings, so a key of type
        // int or long has to be parsed before it fits the generated delete. The second key is a
        // single value used for every element of K.
        QTest::addColumn<QString>("keyType");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondType");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("call");
        QTest::newRow("one key, int") << "int" << "" << "int" << "public boolean delete(String[] K){"
                                      << " delete(Integer.parseInt(K[i]));";
        QTest::newRow("one key, String") << "String" << "" << "int" << "public boolean delete(String[] K){"
                                         << " delete(K[i]);";
        QTest::newRow("both int") << "int" << "S" << "int" << "public boolean delete(String[] K,String S){"
                                  << " delete(Integer.parseInt(K[i]),Integer.parseInt(S));";
        QTest::newRow("key int") << "int" << "S" << "String" << "public boolean delete(String[] K,String S){"
                                 << " delete(Integer.parseInt(K[i]),S);";
        QTest::newRow("second int") << "String" << "S" << "int" << "public boolean delete(String[] K,String S){"
                                    << " delete(K[i],Integer.parseInt(S));";
        QTest::newRow("neither int") << "String" << "S" << "String" << "public boolean delete(String[] K,String S){"
                                     << " delete(K[i],S);";
        // Only the exact text "int" is parsed.
        QTest::newRow("Int and Timestamp") << "Int" << "S" << "Timestamp" << "public boolean delete(String[] K,String S){"
                                           << " delete(K[i],S);";
        QTest::newRow("one key, long") << "long" << "" << "int" << "public boolean delete(String[] K){"
                                       << " delete(Long.parseLong(K[i]));";
        QTest::newRow("both long") << "long" << "S" << "long" << "public boolean delete(String[] K,String S){"
                                   << " delete(Long.parseLong(K[i]),Long.parseLong(S));";
        QTest::newRow("long and String") << "long" << "S" << "String" << "public boolean delete(String[] K,String S){"
                                         << " delete(Long.parseLong(K[i]),S);";
        QTest::newRow("String and long") << "String" << "S" << "long" << "public boolean delete(String[] K,String S){"
                                         << " delete(K[i],Long.parseLong(S));";
        QTest::newRow("int and long") << "int" << "S" << "long" << "public boolean delete(String[] K,String S){"
                                      << " delete(Integer.parseInt(K[i]),Long.parseLong(S));";
        QTest::newRow("Long is not parsed") << "Long" << "" << "" << "public boolean delete(String[] K){"
                                            << " delete(K[i]);";
    }
    void deleteArray()
    {
        QFETCH(QString, keyType);
        QFETCH(QString, second);
        QFETCH(QString, secondType);
        QFETCH(QString, head);
        QFETCH(QString, call);
        GenerationContext ctx = OneKey();
        ctx.KeyField = "K";
        ctx.KeyJavaType = keyType;
        ctx.SecondKeyField = second;
        ctx.SecondKeyJavaType = secondType;
        Lines e(ctx);
        e(1, head);
        // The for has no braces, so its body is just the delete call on the next line. The
        // returned value depends on the array's length alone: two ids give true, while an empty
        // array skips the loop and gives false.
        e(2, "log.trace(\"运行到delete(String[])\"+«KeyField»);")(2, "boolean blnReturn = false;")(
            2, "for (int i=0;i<«KeyField».length;i++)");
        // The row's text starts with a blank, which comes on top of the indent for level 3.
        e(3, call);
        e(2, "return «KeyField».length>0;")(1, "}");
        COMPARE_TEXT(GenerateDaoDeleteArray(ctx), e.text());
    }

    void executeUpdate()
    {
        Lines e(OneKey());
        // sql runs as given, with no parameters to bind. The result is -1 until executeUpdate
        // replaces it, so 0 means that the statement ran and touched no row. A connection in
        // updateCon is used but not freed here; one fetched from dbConn is given back in finally.
        e(1, "public long executeUpdate(String sql) {")(2, "log.trace(\"运行到executeUpdate\");")(
            2, "long blnReturn = -1;")(2, "DbConn dbConn = new DbConn();")(2, "Connection con = null;")(
            2, "PreparedStatement ps = null;")(3, "try {")(4, "if (updateCon == null) con = dbConn.getConnection();")(
            4, "else con = updateCon;")(3, "if (con==null){")(4, NULLLOG)(4, NULLTHROW)(3, "}")(
            3, "ps = con.prepareStatement(sql);")(3, "blnReturn = ps.executeUpdate();")(3, "ps.close();")(
            3, "ps = null;")(2, "}")(3, "catch (SQLException sqlException) {")(4, ERRLOG)(5, MSG)(3, "} ")(
            3, "finally {")(4, "if (ps != null) {")(4, "try { ")(5, "ps.close(); ")(4, "} ")(
            4, "catch (SQLException sqlException) { ")(5, MSG)(4, "} ")(4, "ps = null; ")(3, "} ")(
            4, "if (updateCon == null)  dbConn.freeConnection(con); ")(3, "} ")(3, "return blnReturn; ")(1, "} ");
        COMPARE_TEXT(GenerateDaoExecuteUpdate(OneKey()), e.text());
        // The same expected text serves one key and two, which shows that this method does not
        // depend on the table.
        COMPARE_TEXT(GenerateDaoExecuteUpdate(TwoKeys()), e.text());
    }
};

QTEST_GUILESS_MAIN(TestDaoUpdate)
#include "test_dao_update.moc"
