// The static finders and getBean.
#include "test_dao.h"

#include "run/run.h"
#include "generators/java/dao.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The finally part of find, from the result set on, and the method's end.
Lines &FindTail(Lines &e)
{
    // Appends to the caller's Lines and hands the same object back. Blanks at line ends and uneven
    // levels, such as "ps=null ;" one level deeper than its neighbours, belong to the expected
    // text and must not be tidied. The catch here follows the "ps = null;" with which both find
    // tests end their own part.
    return e(2, "} ")(2, "catch (SQLException sqlException) {")(3, ERRLOG)(3, MSG)(2, "} ")(2, "finally { ")(
        3, "if (rs != null) {")(4, "try {")(5, "rs.close();")(4, "} ")(4, "catch (SQLException sqlException) { ")(
        5, MSG)(4, "} ")(4, "rs = null; ")(3, "} ")(3, "if (ps != null) { ")(4, "try { ")(5, "ps.close(); ")(
        4, "} ")(4, "catch (SQLException sqlException) { ")(5, MSG)(4, "} ")(5, "ps=null ;")(3, "} ")(
        3, "dbConn.freeConnection(con); ")(2, "} ")(2, "return result; ")(1, "} ");
}

// Appends the opening that findAll and both findByCond methods share, from the method head to the
// check for a null connection. It returns e, so the caller goes on in the same chain with its SQL.
// The two texts may hold «Name» marks, as the heads passed in do.
Lines &ListStart(Lines &e, const char *head, const char *trace)
{
    return e(1, head)(2, trace)(2, "ResultSet rs = null;")(2, "«ClassName» result = null;")(
               2, "Collection results = new ArrayList();")
        (StaticPrologue());
}

} // namespace

// Checks the Java text of the static finders and getBean against texts written out in full. A test
// takes a context from OneKey() or TwoKeys(), builds the expected lines in a Lines object that
// fills in the «Name» marks from that same context, and passes context and fields to one
// generator. The later tests change single values of the context and look for single lines
// instead, and the last one runs the whole generation to see the members together in one class.
class TestDaoFind : public QObject {
    Q_OBJECT

private slots:
    void findOneKey()
    {
        const GenerationContext ctx = OneKey();
        Lines e(ctx);
        // With OneKey() the head becomes find(int DeptID){. The three blanks after "=?" are part
        // of the text: with one key nothing follows the first condition, but the blanks around it
        // stay.
        e(1, "public  static «ClassName» find(«KeyJavaType» «KeyField»){")(2, "log.trace(\"运行到find():\"+«KeyField»);")(
            2, "ResultSet rs = null;")(2, "«ClassName» result = null;")
            (StaticPrologue())(3, "sql=\"select A,B,C from «TableName» where «KeyField»=?   \";")(
                3, "ps = con.prepareStatement(sql);")(3, "ps.setInt(1,«KeyField»);")(3, "rs = ps.executeQuery();")(
                3, "if (rs.next()) {")(4, "result = getBean(rs);")(3, "}")(3, "ps.close();")(3, "ps = null;");
        FindTail(e);
        COMPARE_TEXT(GenerateDaoFind(ctx, ABC()), e.text());
    }

    void findTwoKeys()
    {
        const GenerationContext ctx = TwoKeys();
        Lines e(ctx);
        // The binds follow the order of the conditions: the String key is parameter 1 through
        // setString, the int second key parameter 2 through setInt. The trace joins both values
        // with a semicolon.
        e(1, "public  static «ClassName» find(«KeyJavaType» «KeyField»,«SecondKeyJavaType» «SecondKeyField»){")(
            2, "log.trace(\"运行到find():\"+«KeyField»+\";\"+«SecondKeyField»);")(2, "ResultSet rs = null;")(
            2, "«ClassName» result = null;")
            (StaticPrologue())(
                3, "sql=\"select A,B,C from «TableName» where «KeyField»=?  and «SecondKeyField»=? \";")(
                3, "ps = con.prepareStatement(sql);")(3, "ps.setString(1,«KeyField»);")(
                3, "ps.setInt(2,«SecondKeyField»);")(3, "rs = ps.executeQuery();")(3, "if (rs.next()) {")(
                4, "result = getBean(rs);")(3, "}")(3, "ps.close();")(3, "ps = null;");
        FindTail(e);
        COMPARE_TEXT(GenerateDaoFind(ctx, ABC()), e.text());
    }

    void findAll()
    {
        const GenerationContext ctx = OneKey();
        Lines e(ctx);
        // Unlike the two findByCond methods, findAll sorts, by the key and downwards. Its tail is
        // spelled out here because it differs from FindTail in details, such as the SQL added to
        // Msg in the first catch.
        ListStart(e, "public  static «ClassName»[] findAll(){", "log.trace(\"运行到findAll():\");")(
            3, "sql=\"select A,B,C from «TableName»\";")(3, "sql += \" order by «KeyField» desc\";")(
            3, "ps = con.prepareStatement(sql);")(3, "rs = ps.executeQuery();")(3, "while (rs.next()) {")(
            4, "result = getBean(rs);")(4, "results.add(result);")(3, "}")(3, "ps.close();")(3, "ps = null;")(2, "} ")(
            2, "catch (SQLException sqlException) {")(3, ERRLOG)(5, MSG_SQL)(2, "} ")(2, "finally { ")(
            3, "if (rs != null) {")(4, "try {")(5, "rs.close();")(5, "rs.close();")(4, "} ")(
            4, "catch (SQLException sqlException) { ")(5, MSG)(4, "} ")(4, "rs = null; ")(3, "} ")(
            3, "if (ps != null) { ")(4, "try { ")(5, "ps.close(); ")(4, "} ")(4, "catch (SQLException sqlException) { ")(
            5, MSG)(4, "} ")(5, "ps=null ;")(3, "} ")(3, "dbConn.freeConnection(con);")(2, "} ")(
            2, "return («ClassName»[])results.toArray(new «ClassName»[0]);")(1, "} ");
        COMPARE_TEXT(GenerateDaoFindAll(ctx, ABC()), e.text());
        // The second key plays no part.
        GenerationContext two = ctx;
        // Only the second key's name is added to the context. The text must stay the same, so the
        // sort order uses the first key alone.
        two.SecondKeyField = "S";
        COMPARE_TEXT(GenerateDaoFindAll(two, ABC()), e.text());
    }

    void findByCondPaged()
    {
        const GenerationContext ctx = TwoKeys();
        Lines e(ctx);
        // The condition is appended behind "where 1=1 ", so an empty one still leaves valid SQL
        // and any other has to begin with "and" or the like. Rows count from 1: with a start row
        // of 11 and 10 rows per page the loop runs while i is below 20, skips rows 1 to 10 and
        // keeps rows 11 to 20. TwoKeys() is used, yet neither key appears in the text.
        ListStart(e, "public  static «ClassName»[] findByCond(DoFunction doFunction, String condition){",
                  "log.trace(\"运行到findAll(DoFunction doFunction, String condition):\"+condition);")(
            3, "sql=\"select A,B,C from «TableName»\";")(3, "sql += \" where 1=1 \" + condition;")(
            3, "ps = con.prepareStatement(sql);")(3, "rs = ps.executeQuery();")(3, "int i = 0;")(
            3, "while (rs.next() && i < (doFunction.getStartRow() + doFunction.getRowOfPage() - 1)) {")(4, "i++;")(
            4, "if (i < doFunction.getStartRow()) continue;")(4, "result = getBean(rs);")(4, "results.add(result);")(
            3, "}")(3, "ps.close();")(3, "ps = null;")(2, "} ")(2, "catch (SQLException sqlException) {")(3, ERRLOG)(
            4, MSG)(3, "} ")(2, "finally { ")(3, "if (rs != null) {")(4, "try {")(5, "rs.close();")(4, "} ")(
            4, "catch (SQLException sqlException) { ")(4, "} ")(4, "rs = null; ")(3, "} ")(3, "if (ps != null) { ")(
            4, "try { ")(5, "ps.close(); ")(4, "} ")(4, "catch (SQLException sqlException) { ")(5, MSG)(4, "} ")(
            5, "ps=null ;")(3, "} ")(3, "dbConn.freeConnection(con);")(2, "} ")(
            2, "return («ClassName»[])results.toArray(new «ClassName»[0]);")(1, "} ");
        COMPARE_TEXT(GenerateDaoFindByCondPaged(ctx, ABC()), e.text());
    }

    void findByCond()
    {
        const GenerationContext ctx = OneKey();
        Lines e(ctx);
        // Differs from the paged method in small ways that the comparison holds fast: a blank
        // after the table name inside the SQL, "ps=null; " instead of "ps=null ;", and a loop that
        // keeps every row.
        ListStart(e, "public  static «ClassName»[] findByCond(String condition){",
                  "log.trace(\"运行到findAll(String condition):\"+condition);")(
            3, "sql=\"select A,B,C from «TableName» \";")(3, "sql += \" where 1=1 \" + condition;")(
            3, "ps = con.prepareStatement(sql);")(3, "rs = ps.executeQuery();")(3, "while (rs.next()) {")(
            4, "result = getBean(rs);")(4, "results.add(result);")(3, "}")(3, "ps.close();")(3, "ps = null;")(2, "} ")(
            2, "catch (SQLException sqlException) {")(3, ERRLOG)(4, MSG)(2, "} ")(2, "finally { ")(
            3, "if (rs != null) {")(4, "try {")(5, "rs.close();")(4, "} ")(4, "catch (SQLException sqlException) { ")(
            5, MSG)(4, "} ")(4, "rs = null; ")(3, "} ")(3, "if (ps != null) { ")(4, "try { ")(5, "ps.close(); ")(
            4, "} ")(4, "catch (SQLException sqlException) { ")(5, MSG)(4, "} ")(5, "ps=null; ")(3, "} ")(
            3, "dbConn.freeConnection(con);")(2, "} ")(2, "return («ClassName»[])results.toArray(new «ClassName»[0]);")(
            1, "} ");
        COMPARE_TEXT(GenerateDaoFindByCond(ctx, ABC()), e.text());
    }

    void getBean()
    {
        const GenerationContext ctx = OneKey();
        Lines e(ctx);
        // The local variable bears the class's own name, so the line reads Dept Dept = new
        // Dept();. The field's JavaType picks the accessor, and the field's name serves both the
        // setter and the column read.
        e(1, "public static «ClassName» getBean(ResultSet rs) throws SQLException{")(
            2, "«ClassName» «ClassName» = new «ClassName»();")(2, "«ClassName».setA(rs.getInt(\"A\"));")(
            2, "«ClassName».setB(rs.getString(\"B\"));")(2, "«ClassName».setC(rs.getTimestamp(\"C\"));")(
            2, "return «ClassName»;")(1, "}");
        COMPARE_TEXT(GenerateDaoGetBean(ctx, ABC()), e.text());

        // Without fields the method must still be complete Java: it creates the object and returns
        // it with nothing set.
        Lines empty(ctx);
        empty(1, "public static «ClassName» getBean(ResultSet rs) throws SQLException{")(
            2, "«ClassName» «ClassName» = new «ClassName»();")(2, "return «ClassName»;")(1, "}");
        COMPARE_TEXT(GenerateDaoGetBean(ctx, {}), empty.text());
    }

    // The key types name the finder's parameters and bind them; every field is read with its
    // own accessor, also in a table of long and BigDecimal columns.
    void keyTypes_data()
    {
        QTest::addColumn<QString>("keyType");
        QTest::addColumn<QString>("secondType");
        QTest::addColumn<QString>("head");
        // One bind line per key, in parameter order and without indentation, because find and
        // delete place them at different levels.
        QTest::addColumn<QStringList>("binds");
        // An empty second type stands for a table without a second key.
        QTest::newRow("long") << "long" << "" << "find(long K){" << QStringList{"ps.setLong(1,K);"};
        QTest::newRow("long and String") << "long" << "String" << "find(long K,String S){"
                                         << QStringList{"ps.setLong(1,K);", "ps.setString(2,S);"};
        QTest::newRow("String and long") << "String" << "long" << "find(String K,long S){"
                                         << QStringList{"ps.setString(1,K);", "ps.setLong(2,S);"};
        QTest::newRow("int and long") << "int" << "long" << "find(int K,long S){"
                                      << QStringList{"ps.setInt(1,K);", "ps.setLong(2,S);"};
    }
    void keyTypes()
    {
        QFETCH(QString, keyType);
        QFETCH(QString, secondType);
        QFETCH(QString, head);
        QFETCH(QStringList, binds);
        GenerationContext ctx = OneKey();
        ctx.KeyField = "K";
        // The generators take name and type of the keys from the context, so it is enough to
        // overwrite them here. The key row that OneKey() was built from plays no further part.
        ctx.KeyJavaType = keyType;
        // The empty name is what marks the missing second key, so name and type are emptied
        // together.
        ctx.SecondKeyField = secondType.isEmpty() ? QString() : QStringLiteral("S");
        ctx.SecondKeyJavaType = secondType;
        const QString find = GenerateDaoFind(ctx, ABC());
        // The eight blanks are level 1, and Dept is the class name that OneKey() sets.
        QVERIFY2(find.startsWith("        public  static Dept " + head + "\n"), qPrintable(find.left(80)));
        for (const QString &bind : binds)
            QVERIFY2(HasLine(find, QString(24, ' ') + bind), qPrintable(bind));
        // The lines found above could be joined by a surplus one. The count rules that out: with
        // one key there must be exactly one ps.set call.
        QCOMPARE(find.count("ps.set"), binds.size());

        const QString del = GenerateDaoDelete(ctx);
        // Delete takes the same parameters as find, so the expected head is reused: mid(5) cuts
        // off "find(", leaving "long K){" for the first row. Its binds stand at 32 blanks, one
        // level deeper than in find, whose try body is not indented further.
        QVERIFY(del.startsWith("        public boolean delete(" + head.mid(5) + "\n"));
        for (const QString &bind : binds)
            QVERIFY2(HasLine(del, QString(32, ' ') + bind), qPrintable(bind));
    }

    void getBeanLongAndBigDecimal()
    {
        const GenerationContext ctx = OneKey();
        Lines e(ctx);
        // long and BigDecimal have accessors of their own, getLong and getBigDecimal. The fields
        // come from the argument alone and need not match the context's key.
        e(1, "public static «ClassName» getBean(ResultSet rs) throws SQLException{")(
            2, "«ClassName» «ClassName» = new «ClassName»();")(2, "«ClassName».setId(rs.getLong(\"Id\"));")(
            2, "«ClassName».setAmount(rs.getBigDecimal(\"Amount\"));")(2, "return «ClassName»;")(1, "}");
        COMPARE_TEXT(GenerateDaoGetBean(ctx, {Field("Id", "long"), Field("Amount", "BigDecimal")}), e.text());
    }

    // Without fields every finder selects nothing between "select" and "from".
    void findersWithoutFields_data()
    {
        // An index into the finders array in findersWithoutFields(). The numbers here and the
        // order there must change together.
        QTest::addColumn<int>("finder");
        QTest::addColumn<QString>("line");
        QTest::newRow("find") << 0 << "sql=\"select  from T_DEPT where DeptID=?   \";";
        QTest::newRow("findAll") << 1 << "sql=\"select  from T_DEPT\";";
        QTest::newRow("findByCond paged") << 2 << "sql=\"select  from T_DEPT\";";
        // The blank before the closing quote is the one that sets this SQL apart from that of the
        // paged method.
        QTest::newRow("findByCond") << 3 << "sql=\"select  from T_DEPT \";";
    }
    void findersWithoutFields()
    {
        QFETCH(int, finder);
        QFETCH(QString, line);
        using Finder = QString (*)(const GenerationContext &, const FieldRows &);
        // All four generators share one signature, which lets a plain array of function pointers
        // choose between them.
        const Finder finders[] = {GenerateDaoFind, GenerateDaoFindAll, GenerateDaoFindByCondPaged, GenerateDaoFindByCond};
        QVERIFY(HasLine(finders[finder](OneKey(), {}), QString(24, ' ') + line));
    }

    void withoutKey()
    {
        GenerationContext ctx = OneKey();
        // Only the name is cleared, the type stays int. So the head reads find(int ) and the bind
        // is still a setInt, with nothing after the comma. The generators put in the empty name as
        // it is and do not stop.
        ctx.KeyField.clear();
        QVERIFY(HasLine(GenerateDaoFindAll(ctx, ABC()), QString(24, ' ') + "sql += \" order by  desc\";"));
        const QString find = GenerateDaoFind(ctx, ABC());
        QVERIFY(find.startsWith("        public  static Dept find(int ){\n"));
        QVERIFY(HasLine(find, QString(24, ' ') + "sql=\"select A,B,C from T_DEPT where =?   \";"));
        QVERIFY(HasLine(find, QString(24, ' ') + "ps.setInt(1,);"));
    }

    // A run writes the members in their order, each followed by an empty line, then "}".
    void wholeClassInRun()
    {
        TableInput in;
        in.table.TableName = "T_DEPT";
        in.table.ClassName = "Dept";
        in.table.PackName = "com.dao.dept";
        in.allFields = {Field("DeptID", "int", true), Field("Name", "String"), Field("Version", "int", false, true)};
        // Version is listed as a non-key field although it is the second key, but not as a plain
        // field. The two SQL lines checked at the end show the effect: insert writes Name and
        // Version, while update sets Name only and looks for Version in its where clause.
        in.nonKeyFields = {in.allFields[1], in.allFields[2]};
        in.plainFields = {in.allFields[1]};
        in.keyFields = {in.allFields[0]};
        in.secondKeyFields = {in.allFields[2]};
        const QString dao = RunGeneration(in, Templates::defaults()).text(OutputKind::DAO);
        // The order of this list is the order the class must have. From the second entry on, a
        // head begins with a line break and eight blanks, so it matches only at the start of a
        // line on level 1.
        const QStringList heads{
            "public class DeptDAO {\n",
            "\n        synchronized public long insertAll(Dept Dept){\n",
            "\n        synchronized public long insert(Dept Dept){\n",
            "\n        synchronized public long insertMax(Dept Dept){\n",
            "\n        public  String getMax(int Num,int Len){\n",
            "\n        public  boolean update(Dept Dept){\n",
            "\n        public boolean delete(int DeptID,int Version){\n",
            "\n        public boolean delete(String[] DeptID,String Version){\n",
            "\n        public long executeUpdate(String sql) {\n",
            "\n        public  static Dept find(int DeptID,int Version){\n",
            "\n        public  static Dept[] findAll(){\n",
            "\n        public  static Dept[] findByCond(DoFunction doFunction, String condition){\n",
            "\n        public  static Dept[] findByCond(String condition){\n",
            "\n        public static Dept getBean(ResultSet rs) throws SQLException{\n",
        };
        qsizetype at = 0;
        for (const QString &head : heads) {
            // The search starts at the previous hit. A head that is missing or stands too early
            // gives -1, which is below at and fails the check.
            const qsizetype next = dao.indexOf(head, at);
            QVERIFY2(next >= at, qPrintable(head));
            // The search alone would accept a member written twice, so the whole text is counted
            // as well.
            QCOMPARE(dao.count(head), 1);
            at = next;
        }
        QVERIFY(dao.contains("        sql=\"insert into T_DEPT (Name,Version)values ( ?,?)\";\n"));
        QVERIFY(dao.contains("        sql=\"update T_DEPT set Name= ?  where DeptID= ? and Version= ? \";\n"));
        // getBean closes the class: its brace, the empty line that follows each member, then the
        // brace of the class and nothing more.
        QVERIFY(dao.endsWith("                return Dept;\n        }\n\n}\n"));
    }
};

// Runs the tests with a QCoreApplication but without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestDaoFind)
#include "test_dao_find.moc"
