/*
 * Compares the JSP edit page from GenerateEditPage and the select fragment from
 * GenerateSelectionList with expected text. Dept supplies the context, Row makes a field and Lines
 * builds the expected lines with their indents. wholePage fixes a complete page once; the other
 * page tests cut out or search for the part they are about, using Between, LineStarting and the
 * marker constants, so a change to a marker line in the generator has to be made in the constants
 * too. nullColumnsFromStore is the one test that takes its fields from a database, written through
 * Store and then altered by SQL.
 */
#include "fixtures.h"
#include "generators/pages/pages.h"
#include "store/store.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using orvane::test::Between;
using orvane::test::ContextOf;
using orvane::test::Field;
using orvane::test::MakeTable;
using orvane::test::Lines;

namespace {

// With the defaults a field is required, so it appears in the validation call, and has Length 10,
// so its input gets MaxLength=10. A BigDecimal gets 11 from the same Length, as its sign is
// counted too. Tests whose width depends on the database type set FieldType themselves afterwards.
FieldRow Row(const QString &name, const QString &javaType, const QString &cname, bool ynNull = false,
             std::optional<qint64> length = 10, const QString &desca = QString())
{
    FieldRow f = Field(name, javaType);
    f.CName = cname;
    f.YNNull = ynNull;
    f.Length = length;
    f.Desca = desca;
    return f;
}

// The key's JavaType stays empty: the pages name the key, whatever its type.
GenerationContext Dept()
{
    // With this context a page declares the variable dept of type Dept, imports com.dao.dept.* and
    // posts to dept.do; the marker constants below rely on these names.
    return ContextOf(MakeTable(QStringLiteral("Dept"), {}, QStringLiteral("com.dao.dept")), {Field(QStringLiteral("DeptID"), {}, true)});
}

// The line that starts with `prefix` (blanks included), without its line feed.
QString LineStarting(const QString &text, const QString &prefix)
{
    // Returns the first match, so the prefix has to be specific enough to tell the wanted line
    // from earlier ones.
    for (const QString &line : text.split('\n'))
        if (line.startsWith(prefix))
            return line;
    // A visible text instead of an empty string makes a failed comparison show that the line was
    // missing, not empty.
    return QStringLiteral("<no such line>");
}

// Expected input cell of one field. The name goes in unescaped, both as the attribute and as the
// Java variable of the value expression. That expression replaces & first: done last, it would
// turn the &quot; made from a double quote into &amp;quot;. An empty length means no MaxLength
// attribute, while "0" still writes one.
QString InputLine(const QString &length, const QString &name)
{
    // Without a width the attribute goes with its blank.
    const QString width = length.isEmpty() ? QString() : "MaxLength=" + length + " ";
    return Lines()(4, "<td ><INPUT  " + width + "name=" + name + "  value=\"<%=" + name
                     + ".replace(\"&\",\"&amp;\").replace(\"\\\"\",\"&quot;\").replace(\"<\",\"&lt;\")%>\">\u3000</td>").text();
}

// The markers are whole lines with their line feeds, so what Between returns is made of whole
// lines as well. kDeclEnd has two uses: it ends the declarations and starts the copies.
const QString kDeclStart = Lines()(2, "Dept dept=(Dept)request.getAttribute(\"Dept\");").text();
const QString kDeclEnd = Lines()(2, "if(dept!=null){").text();
// A closing brace at this indent also ends each script function further down the page; only with
// the %> line after it does it mark the end of the copies.
const QString kCopyEnd = Lines()(2, "}")(0, "%>").text();
const QString kTableStart = Lines()(2, "<table width='100%' border='1' cellpadding='2' cellspacing='0' ID='Table2'>").text();
// The outer table closes with a deeper indent and is followed by the form's end, so these two
// lines together fit the inner table only.
const QString kTableEnd = Lines()(2, "</table>")(2, "</td>").text();
// 24 blanks are level 3 of Lines, at eight blanks a level. The validation line is found by this
// prefix, so a changed indent makes LineStarting miss it.
const QString kValidate = QString(24, ' ') + "if(MM_validateForm(";

} // namespace

class TestEditPage : public QObject {
    Q_OBJECT
private slots:
    // MaxLength is the widest text of a value of the column: what the page shows and a user types.
    void inputWidths_data()
    {
        QTest::addColumn<QString>("javaType");
        QTest::addColumn<QString>("fieldType");
        QTest::addColumn<int>("length"); // -1: NULL
        // NULL needs a value far from the real scales, since the negative scale -2 is one of the
        // cases.
        QTest::addColumn<int>("scale");  // -1000: NULL
        QTest::addColumn<QString>("width"); // empty: no attribute
        const QString D = QStringLiteral("BigDecimal"), T = QStringLiteral("Timestamp");
        // Counted as the longest value, such as -1234567890.12: 1 for the sign, 12 - 2 = 10
        // digits, 1 for the point and 2 decimals make 14.
        QTest::newRow("NUMBER(12,2): sign, 10 digits, point, 2") << D << "NUMBER" << 12 << 2 << "14";
        // No digit is left before the point, but the 0 is still shown, as in -0.12: 1 + 1 + 1 + 2
        // = 5.
        QTest::newRow("NUMBER(2,2): 0 before the point") << D << "NUMBER" << 2 << 2 << "5";
        QTest::newRow("NUMBER(10)") << D << "NUMBER" << 10 << -1000 << "11";
        QTest::newRow("NUMBER(10,0)") << D << "NUMBER" << 10 << 0 << "11";
        // The scale exceeds the length, so the decimals alone set the width: sign, 0, point and 5
        // decimals make 8, as in -0.00012.
        QTest::newRow("NUMBER(2,5)") << D << "NUMBER" << 2 << 5 << "8";
        // A negative scale adds zeros before the point instead of decimals: sign, 5 digits and 2
        // zeros make 8, as in -1234500.
        QTest::newRow("NUMBER(5,-2)") << D << "NUMBER" << 5 << -2 << "8";
        QTest::newRow("DECIMAL(8,3)") << D << "DECIMAL" << 8 << 3 << "10";
        // Without a Length the number of digits is unknown, and the scale alone gives no width.
        QTest::newRow("BigDecimal without Length, with Scale") << D << "NUMBER" << -1 << 2 << "";
        QTest::newRow("BigDecimal without Length") << D << "NUMBER" << -1 << -1000 << "";
        // Java type names are compared with their case; an unknown spelling falls back to the
        // plain Length.
        QTest::newRow("bigdecimal as another type keeps Length") << "bigdecimal" << "NUMBER" << 12 << 2 << "12";
        // A Timestamp prints as 2000-01-01 00:00:00.0, which is 19 characters plus a point and at
        // least one decimal, so 21. The Length 7 of the DATE plays no part.
        QTest::newRow("DATE(7)") << T << "DATE" << 7 << -1000 << "21";
        QTest::newRow("DATE without Length") << T << "DATE" << -1 << -1000 << "21";
        QTest::newRow("TIMESTAMP(0)") << T << "TIMESTAMP" << 0 << -1000 << "21";
        // The Length of a TIMESTAMP counts decimals of the second: 19 + 1 + 3 = 23. Length 0 above
        // still gives 21, because one decimal is shown even then, and a missing Length counts as
        // 6, giving 26.
        QTest::newRow("TIMESTAMP(3)") << T << "TIMESTAMP" << 3 << -1000 << "23";
        QTest::newRow("TIMESTAMP(6)") << T << "TIMESTAMP" << 6 << -1000 << "26";
        QTest::newRow("TIMESTAMP without Length") << T << "TIMESTAMP" << -1 << -1000 << "26";
        QTest::newRow("date in lower case keeps Length") << T << "date" << 7 << -1000 << "7";
        // The calculated width needs both the Java type Timestamp and the column type DATE or
        // TIMESTAMP; on another column type the Length is used as it is.
        QTest::newRow("Timestamp on VARCHAR2") << T << "VARCHAR2" << 30 << -1000 << "30";
        QTest::newRow("Timestamp on VARCHAR2 without Length") << T << "VARCHAR2" << -1 << -1000 << "";
        // The integer types get no extra place for a sign, unlike BigDecimal, and a Scale set on
        // them is ignored, as the long with Scale 2 shows.
        QTest::newRow("int keeps Length") << "int" << "NUMBER" << 9 << -1000 << "9";
        QTest::newRow("long keeps Length") << "long" << "NUMBER" << 18 << 2 << "18";
        QTest::newRow("String") << "String" << "VARCHAR2" << 40 << -1000 << "40";
        // Length 0 is a value and gives MaxLength=0; only a NULL Length removes the attribute.
        QTest::newRow("String of Length 0") << "String" << "VARCHAR2" << 0 << -1000 << "0";
        QTest::newRow("String without Length") << "String" << "CLOB" << -1 << -1000 << "";
    }
    void inputWidths()
    {
        QFETCH(QString, javaType);
        QFETCH(QString, fieldType);
        QFETCH(int, length);
        QFETCH(int, scale);
        QFETCH(QString, width);
        FieldRow f = Row("F", javaType, "字段", true, length < 0 ? std::nullopt : std::optional<qint64>(length));
        f.FieldType = fieldType;
        f.Scale = scale == -1000 ? std::nullopt : std::optional<qint64>(scale);
        const QString page = GenerateEditPage(Dept(), {f}, QString(), QString());
        // The table body is compared as a whole, so an extra row or a stray blank where MaxLength
        // is left out fails as well.
        QCOMPARE(Between(page, kTableStart, kTableEnd),
                 Lines()(3, "<tr align=left>")(4, "<td >字段</td>")(InputLine(width, "F"))(3, "</tr>").text());
    }

    // Fixes the complete page for an int key and a required String field. The key is treated like
    // the other field: it has a declaration, a copy, an entry in the validation call and an input.
    void wholePage()
    {
        FieldRow key = Row("DeptID", "int", "部门编号");
        key.Prim = true;
        const FieldRows rows{key, Row("DeptName", "String", "部门名称", false, 40, "全称")};
        Lines expected;
        expected(1, "<%@ page  import=\"com.dao.dept.*\"%>");
        expected(1, "<%@ page import=\"org.tarnel.util.*\"%>");
        expected(1, "<%@ page contentType=\"text/html; charset=UTF-8\" %>");
        // Helpers of the generated page. js replaces the backslash first; later, it would double
        // the backslashes just added before quotes. It writes < as \x3c, so a message that
        // contains </script> can't end the script block.
        expected(1, "<%!static String html(Object v){return String.valueOf(v).replace(\"&\",\"&amp;\").replace(\"\\\"\",\"&quot;\").replace(\"<\",\"&lt;\").replace(\"'\",\"&#39;\");}static String js(Object v){return String.valueOf(v).replace(\"\\\\\",\"\\\\\\\\\").replace(\"'\",\"\\\\'\").replace(\"\\\"\",\"\\\\\\\"\").replace(\"<\",\"\\\\x3c\").replace(\"\\r\",\"\\\\r\").replace(\"\\n\",\"\\\\n\");}%>");
        expected(1, "<script language=\"JavaScript\" src=\"include/js.js\"></script>");
        expected(1, "<HTML>");
        expected(2, "<head>");
        expected(3, "<title></title>");
        expected(3, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
        expected(2, "</head>");
        expected(0, "<%");
        expected(2, "ExtendCalendar Exc=new ExtendCalendar();");
        expected(2, "String Status=\"Edit\";");
        expected(2, "if(request.getAttribute(\"Status\")!=null)");
        expected(3, "Status=(String)request.getAttribute(\"Status\");");
        expected(2, "Dept dept=(Dept)request.getAttribute(\"Dept\");");
        // The page variables are Strings whatever the field's Java type, and start empty so that
        // the inputs are blank when the request carries no dept. The comment is the display name,
        // four blanks and the description; an empty description, as here, leaves the four blanks
        // at the line's end.
        expected(2, "String  DeptID=\"\";   //部门编号    ");
        expected(2, "String  DeptName=\"\";   //部门名称    全称");
        expected(2, "if(dept!=null){");
        // An int can't be compared with null in Java, so it is copied directly. The String below
        // is tested first, because String.valueOf would turn null into the text "null" and show it
        // in the input.
        expected(3, "DeptID=String.valueOf(dept.getDeptID());");
        expected(3, "if(dept.getDeptName()!=null)");
        expected(4, "DeptName=String.valueOf(dept.getDeptName());");
        expected(2, "}");
        expected(0, "%>");
        expected(1, "<script >");
        expected(2, "function Save()");
        expected(2, "{");
        // Each required field adds a group of three: name, display name and 'R'. The fixed group
        // 'FileName','CName','R' closes the list, so the groups before it can end in a comma and
        // the call stays valid without any fields.
        expected(3, "if(MM_validateForm('DeptID','部门编号','R','DeptName','部门名称','R','FileName','CName','R')==false)");
        expected(4, "return false;");
        expected(3, "form1.Act.value=\"Add\";");
        expected(3, "if(form1.Status.value!='Add'&&form1.Status.value!='ReAdd'){");
        // This test runs on the server while the page is built. Without a dept the line that sets
        // Act to "Edit" is not sent at all, so Save keeps "Add" whatever Status says.
        expected(4, "<%if(dept!=null){%>");
        expected(5, "form1.Act.value=\"Edit\";");
        expected(4, "<%");
        expected(4, "}");
        expected(4, "%>");
        expected(3, "}");
        expected(3, "form1.submit();");
        expected(3, "return false;");
        expected(2, "}");
        expected(2, "function reback()");
        expected(2, "{");
        expected(3, "form1.Act.value=\"List\";");
        expected(3, "form1.submit();");
        expected(3, "return false;");
        expected(2, "}");
        expected(2, "function Del()");
        expected(2, "{");
        expected(3, "if(!confirm(\"是否确定要删除此笔使用者记录？\"))");
        expected(4, "return false;");
        expected(3, "form1.Act.value=\"Del\";");
        expected(3, "form1.submit();");
        expected(3, "return false;");
        expected(2, "}");
        expected(2, "function  ShowMsg()");
        expected(2, "{");
        expected(3, "var Msg=\"<%=js(request.getAttribute(\"Msg\"))%>\";");
        // js turns a missing Msg attribute into the text "null", which is why the script compares
        // with that string besides the real null.
        expected(3, "if(Msg!=null&&Msg!=''&&Msg!=\"null\")");
        expected(3, "alert(Msg);");
        expected(2, "}");
        expected(1, "</script>");
        expected(2, "<body onload=\"ShowMsg()\">");
        // The head pane is inserted as it is, with 16 blanks before its first line only. Its last
        // line gets a line feed if it has none, and one more follows: <h3> comes without one and
        // </html> below with one, yet both end in two.
        expected("                <h1>\n<h2>\n<h3>\n\n");
        expected(2, "<form METHOD=POST name=form1 id=form1 action=\"dept.do\">");
        expected(2, "<table cellSpacing='0' cellPadding='0' width='85%' border='1' ID='Table1'>");
        expected(3, "<tr bgcolor='#3B5994'>");
        expected(3, "<td><b><font face='标楷体' color='#FFFFFF' size='4'>档维护</font></b></td>");
        expected(3, "</tr>");
        expected(3, "<tr>");
        expected(3, "<td>");
        expected(2, "<table width='100%' border='1' cellpadding='2' cellspacing='0' ID='Table2'>");
        expected(3, "<tr align=left>");
        expected(4, "<td >部门编号</td>");
        expected(4, "<td ><INPUT  MaxLength=10 name=DeptID  value=\"<%=DeptID.replace(\"&\",\"&amp;\")"
                          ".replace(\"\\\"\",\"&quot;\").replace(\"<\",\"&lt;\")%>\">　</td>");
        expected(3, "</tr>");
        expected(3, "<tr align=left>");
        expected(4, "<td >部门名称</td>");
        expected(4, "<td ><INPUT  MaxLength=40 name=DeptName  value=\"<%=DeptName.replace(\"&\",\"&amp;\")"
                          ".replace(\"\\\"\",\"&quot;\").replace(\"<\",\"&lt;\")%>\">　</td>");
        expected(3, "</tr>");
        expected(2, "</table>");
        expected(2, "</td>");
        expected(2, "</tr>");
        expected(3, "<tr>");
        expected(4, "<%=request.getAttribute(\"OrderInput\")%>");
        expected(4, "<%=request.getAttribute(\"CurPageInput\")%>");
        expected(4, "<%=request.getAttribute(\"ConditionInput\")%>");
        // Save reads this input as form1.Status, and the script functions write to the hidden Act
        // input below, so both names have to agree with the script.
        expected(4, "<input type=\"hidden\" value=\"<%=Status%>\" name=\"Status\">");
        expected(4, "<td colspan=\"4\" align=\"center\">");
        expected(4, "<input type=\"button\" value=\"    存档    \" name=\"OK\" onclick=\"Save()\">");
        // The delete button needs a loaded dept and a Status other than "Add", both tested on the
        // server, so otherwise the button is not in the page at all.
        expected(4, "<%if (dept != null&&!Status.equals(\"Add\")){%>");
        expected(4, "<input type=\"button\" value=\"    删除   \" name=\"Kill\" onclick=\"Del()\">");
        expected(4, "<%");
        expected(4, "}");
        expected(4, "%>");
        expected(4, "<input type=\"button\" value=\"   回上页   \" name=\"back\" onclick=\"reback()\">");
        expected(4, "<input type=\"hidden\" name=\"Act\" id=\"Act\">");
        expected(4, "</td>");
        expected(4, "</tr>");
        expected(4, "</table>");
        expected(2, "</form>");
        expected("                </div>\n\n</html>\n\n");

        const QString page = GenerateEditPage(Dept(), rows, "<h1>\n<h2>\n<h3>", "</div>\n\n</html>\n");
        COMPARE_TEXT(page, expected.text());
    }

    // The four field loops: declarations, copies, the validation call and the input table.
    void fieldLoops_data()
    {
        QTest::addColumn<FieldRows>("rows");
        QTest::addColumn<QString>("declarations");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QString>("validate");
        QTest::addColumn<QString>("inputs");

        // Only the validation call has text of its own when there are no fields; the other three
        // loops leave nothing between their markers.
        QTest::newRow("no fields") << FieldRows{} << QString() << QString()
                                   << kValidate + "'FileName','CName','R')==false)" << QString();

        // "Int" and "int " with a trailing blank both count as other types and get the null test.
        // The Timestamp keeps the plain Length 10, as Row sets no DATE or TIMESTAMP column type.
        QTest::newRow("only an exact int skips the null test")
            << FieldRows{Row("A", "int", "甲"), Row("B", "Int", "乙"), Row("C", "int ", "丙"), Row("D", "Timestamp", "丁")}
            << Lines()(2, "String  A=\"\";   //甲    ")(2, "String  B=\"\";   //乙    ")
                     (2, "String  C=\"\";   //丙    ")(2, "String  D=\"\";   //丁    ").text()
            << Lines()(3, "A=String.valueOf(dept.getA());")(3, "if(dept.getB()!=null)")
                     (4, "B=String.valueOf(dept.getB());")(3, "if(dept.getC()!=null)")
                     (4, "C=String.valueOf(dept.getC());")(3, "if(dept.getD()!=null)")
                     (4, "D=String.valueOf(dept.getD());").text()
            << kValidate + "'A','甲','R','B','乙','R','C','丙','R','D','丁','R','FileName','CName','R')==false)"
            << Lines()(3, "<tr align=left>")(4, "<td >甲</td>")(InputLine("10", "A"))(3, "</tr>")
                     (3, "<tr align=left>")(4, "<td >乙</td>")(InputLine("10", "B"))(3, "</tr>")
                     (3, "<tr align=left>")(4, "<td >丙</td>")(InputLine("10", "C"))(3, "</tr>")
                     (3, "<tr align=left>")(4, "<td >丁</td>")(InputLine("10", "D"))(3, "</tr>").text();

        // A long is a primitive too: the null test would not compile; a BigDecimal may be null.
        QTest::newRow("long copies in one line, BigDecimal with the null test")
            << FieldRows{Row("A", "long", "甲"), Row("B", "BigDecimal", "乙"), Row("C", "Long", "丙")}
            << Lines()(2, "String  A=\"\";   //甲    ")(2, "String  B=\"\";   //乙    ")
                     (2, "String  C=\"\";   //丙    ").text()
            << Lines()(3, "A=String.valueOf(dept.getA());")(3, "if(dept.getB()!=null)")
                     (4, "B=String.valueOf(dept.getB());")(3, "if(dept.getC()!=null)")
                     (4, "C=String.valueOf(dept.getC());").text()
            << kValidate + "'A','甲','R','B','乙','R','C','丙','R','FileName','CName','R')==false)"
            << Lines()(3, "<tr align=left>")(4, "<td >甲</td>")(InputLine("10", "A"))(3, "</tr>")
                     (3, "<tr align=left>")(4, "<td >乙</td>")(InputLine("11", "B"))(3, "</tr>")
                     (3, "<tr align=left>")(4, "<td >丙</td>")(InputLine("10", "C"))(3, "</tr>").text();

        // YNNull affects the validation call alone: A and C are still declared, copied and shown.
        QTest::newRow("nullable rows stay out of the validation call")
            << FieldRows{Row("A", "String", "甲", true), Row("B", "String", "乙", false), Row("C", "String", "丙", true)}
            << Lines()(2, "String  A=\"\";   //甲    ")(2, "String  B=\"\";   //乙    ")
                     (2, "String  C=\"\";   //丙    ").text()
            << Lines()(3, "if(dept.getA()!=null)")(4, "A=String.valueOf(dept.getA());")
                     (3, "if(dept.getB()!=null)")(4, "B=String.valueOf(dept.getB());")
                     (3, "if(dept.getC()!=null)")(4, "C=String.valueOf(dept.getC());").text()
            << kValidate + "'B','乙','R','FileName','CName','R')==false)"
            << Lines()(3, "<tr align=left>")(4, "<td >甲</td>")(InputLine("10", "A"))(3, "</tr>")
                     (3, "<tr align=left>")(4, "<td >乙</td>")(InputLine("10", "B"))(3, "</tr>")
                     (3, "<tr align=left>")(4, "<td >丙</td>")(InputLine("10", "C"))(3, "</tr>").text();

        // Trimmed in the comment and the label, as stored in the validation call.
        QTest::newRow("empty, blank and padded display names")
            << FieldRows{Row("A", "String", ""), Row("B", "String", "  "), Row("C", "String", " 丙\t", false, 10, " 备注 ")}
            << Lines()(2, "String  A=\"\";")(2, "String  B=\"\";")(2, "String  C=\"\";   //丙    备注").text()
            << Lines()(3, "if(dept.getA()!=null)")(4, "A=String.valueOf(dept.getA());")
                     (3, "if(dept.getB()!=null)")(4, "B=String.valueOf(dept.getB());")
                     (3, "if(dept.getC()!=null)")(4, "C=String.valueOf(dept.getC());").text()
            << kValidate + "'A','','R','B','  ','R','C',' 丙\t','R','FileName','CName','R')==false)"
            << Lines()(3, "<tr align=left>")(4, "<td >A</td>")(InputLine("10", "A"))(3, "</tr>")
                     (3, "<tr align=left>")(4, "<td >B</td>")(InputLine("10", "B"))(3, "</tr>")
                     (3, "<tr align=left>")(4, "<td >丙</td>")(InputLine("10", "C"))(3, "</tr>").text();

        // The field name is used exactly as stored, so its trailing blank turns up in the
        // declaration, in the getter call getNick () and in the label. An empty display name
        // leaves out the declaration's comment and makes the field name the label.
        QTest::newRow("trailing blank of a field name and an empty Length")
            << FieldRows{Row("Nick ", "int", "", false, std::nullopt)}
            << Lines()(2, "String  Nick =\"\";").text()
            << Lines()(3, "Nick =String.valueOf(dept.getNick ());").text()
            << kValidate + "'Nick ','','R','FileName','CName','R')==false)"
            << Lines()(3, "<tr align=left>")(4, "<td >Nick </td>")(InputLine("", "Nick "))(3, "</tr>").text();
    }
    void fieldLoops()
    {
        QFETCH(FieldRows, rows);
        const QString page = GenerateEditPage(Dept(), rows, QString(), QString());
        // QTEST compares with the data column named in its second argument, so the four expected
        // texts need no QFETCH.
        QTEST(Between(page, kDeclStart, kDeclEnd), "declarations");
        QTEST(Between(page, kDeclEnd, kCopyEnd), "copies");
        QTEST(LineStarting(page, kValidate), "validate");
        QTEST(Between(page, kTableStart, kTableEnd), "inputs");
    }

    // A display text is written as text wherever it stands: the declaration's comment (trimmed),
    // the validation call's script string (as stored) and the label (trimmed), each character
    // replaced once; the field name that stands in for an empty CName the same way.
    void displayTextEscapes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cname");
        QTest::addColumn<QString>("desca");
        QTest::addColumn<QString>("comment"); // after "String  «name»=\"\";", empty: none
        QTest::addColumn<QString>("script");  // the CName argument of the validation call
        QTest::addColumn<QString>("label");
        QTest::newRow("plain text as it stands") << "F" << "名称 a-b_c.d:(1)" << "说明 x=1;"
                                                 << "   //名称 a-b_c.d:(1)    说明 x=1;" << "名称 a-b_c.d:(1)"
                                                 << "名称 a-b_c.d:(1)";
        // The three expected texts differ because each place has its own syntax: a Java comment
        // keeps the character, the script string takes \x26 and the label takes &amp;.
        QTest::newRow("&") << "F" << "a&b" << "&" << "   //a&b    &" << "a\\x26b" << "a&amp;b";
        QTest::newRow("<") << "F" << "a<b" << "<" << "   //a<b    <" << "a\\x3cb" << "a&lt;b";
        QTest::newRow(">") << "F" << "a>b" << ">" << "   //a>b    >" << "a\\x3eb" << "a&gt;b";
        QTest::newRow("double quote") << "F" << "a\"b" << "\"" << "   //a\"b    \"" << "a\\\"b" << "a&quot;b";
        QTest::newRow("quote") << "F" << "a'b" << "'" << "   //a'b    '" << "a\\'b" << "a&#39;b";
        // In page text ${ and #{ start a JSP expression, so the label writes both signs as
        // character references, and the script string writes them as \x24 and \x23.
        QTest::newRow("$") << "F" << "a$b" << "$" << "   //a$b    $" << "a\\x24b" << "a&#36;b";
        QTest::newRow("#") << "F" << "a#b" << "#" << "   //a#b    #" << "a\\x23b" << "a&#35;b";
        QTest::newRow("backslash") << "F" << "a\\b" << "\\" << "   //a\uFF3Cb    \uFF3C" << "a\\\\b" << "a&#92;b";
        // A line break would end the // comment and leave the rest as Java code, so it becomes a
        // blank, and a CR LF pair becomes a single one. The label keeps the break, which is only
        // white space in HTML.
        QTest::newRow("CR") << "F" << "a\rb" << "c\rd" << "   //a b    c d" << "a\\rb" << "a\rb";
        QTest::newRow("LF") << "F" << "a\nb" << "c\nd" << "   //a b    c d" << "a\\nb" << "a\nb";
        QTest::newRow("CR LF") << "F" << "a\r\nb" << "c\r\nd" << "   //a b    c d" << "a\\r\\nb" << "a\r\nb";
        // U+2028 and U+2029 can end a line inside a JavaScript string and are escaped there. Java
        // ends a comment only at CR or LF, so they stay in the comment.
        QTest::newRow("line separator") << "F" << "a\u2028b" << "" << "   //a\u2028b    " << "a\\u2028b" << "a\u2028b";
        QTest::newRow("paragraph separator") << "F" << "a\u2029b" << "" << "   //a\u2029b    " << "a\\u2029b"
                                             << "a\u2029b";
        // JSP ends a Java block at %> even inside a comment, so the > of that pair becomes U+FF1E.
        // A > on its own, as in the case further up, stays.
        QTest::newRow("end of the Java block") << "F" << "a%>b" << "%>" << "   //a%\uFF1Eb    %\uFF1E" << "a%\\x3eb"
                                               << "a%&gt;b";
        // The outer blanks and the final line break are trimmed for the comment and the label but
        // kept in the script string. The &amp; in the input becomes &amp;amp; in the label, since
        // the input is taken as text and not as HTML. In the description a backslash splits % from
        // >, so that > stays unchanged.
        QTest::newRow("mixed, each replaced once")
            << "F" << " <%=x%>${a}#{b}'\"\\u000a&amp;\r\n " << "<\\%\n%\\>"
            << "   //<%=x%\uFF1E${a}#{b}'\"\uFF3Cu000a&amp;    <\uFF3C% %\uFF3C>"
            << " \\x3c%=x%\\x3e\\x24{a}\\x23{b}\\'\\\"\\\\u000a\\x26amp;\\r\\n "
            << "&lt;%=x%&gt;&#36;{a}&#35;{b}&#39;&quot;&#92;u000a&amp;amp;";
        QTest::newRow("script end tag") << "F" << "</script><script>alert(1)</script>" << ""
                                        << "   //</script><script>alert(1)</script>    "
                                        << "\\x3c/script\\x3e\\x3cscript\\x3ealert(1)\\x3c/script\\x3e"
                                        << "&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;";
        // An empty CName drops the whole comment, even though a description is given. The name A$b
        // is escaped only where it serves as the label; as a variable and in the input it stands
        // as it is.
        QTest::newRow("field name for an empty CName") << "A$b" << "" << "x%>" << "" << "" << "A&#36;b";
    }
    void displayTextEscapes()
    {
        QFETCH(QString, name);
        QFETCH(QString, cname);
        QFETCH(QString, desca);
        QFETCH(QString, comment);
        QFETCH(QString, script);
        QFETCH(QString, label);
        const QString page = GenerateEditPage(Dept(), {Row(name, "String", cname, false, 10, desca)}, QString(), QString());
        QCOMPARE(Between(page, kDeclStart, kDeclEnd), Lines()(2, "String  " + name + "=\"\";" + comment).text());
        QCOMPARE(LineStarting(page, kValidate), kValidate + "'" + name + "','" + script + "','R','FileName','CName','R')==false)");
        QCOMPARE(Between(page, kTableStart, kTableEnd),
                 Lines()(3, "<tr align=left>")(4, "<td >" + label + "</td>")(InputLine("10", name))(3, "</tr>").text());
    }

    // NULL columns as the store hands them out: a NULL YNNull is a required field, a NULL CName
    // and a NULL Length read as empty texts.
    void nullColumnsFromStore()
    {
        // Declared before the store, so it is destroyed after it and the directory is removed
        // last.
        QTemporaryDir dir;
        auto store = Store::create(dir.filePath("pages.db"));
        TableRow t;
        t.TableName = "DEPT";
        t.ClassName = "Dept";
        t.PackName = "com.dao.dept";
        const qint64 id = store->insertTable(t);
        const FieldRow rows[] = {Row("Req", "String", "必填", false), Row("Opt", "String", "可空", true),
                                 Row("Nul", "String", "未定", true)};
        qint64 seq = 1;
        for (FieldRow f : rows) {
            // The table's id ties the field to the DEPT row inserted above. f is a copy, so the
            // const rows stay unchanged.
            f.TableID = id;
            f.Seq = seq++;
            store->insertField(f);
        }
        QSqlQuery q(store->database());
        // The row was stored as nullable with a display name and Length 10, so the results below
        // can only come from the NULLs: had the update changed nothing, Nul would be missing from
        // the validation call.
        QVERIFY(q.exec("UPDATE TFieldName SET YNNull = NULL, CName = NULL, Length = NULL WHERE FieldName = 'Nul'"));

        // Only the fields come from the store; the class and package names are still those of
        // Dept().
        const QString page = GenerateEditPage(Dept(), store->fields(id, FieldSet::AllFields), QString(), QString());
        QCOMPARE(LineStarting(page, kValidate),
                 kValidate + "'Req','必填','R','Nul','','R','FileName','CName','R')==false)");
        QVERIFY(page.contains(Lines()(4, "<td >Nul</td>")(InputLine("", "Nul")).text()));
        // Joined with kDeclEnd, this checks that Nul has no comment and is the last field
        // declared.
        QVERIFY(page.contains(Lines()(2, "String  Nul=\"\";")(kDeclEnd).text()));
    }

    // Head after the body tag, bottom after the form's end, both whole.
    void templates_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("three lines") << "<a>\n  <b>\n\t<c>" << "                <a>\n  <b>\n\t<c>\n\n";
        // An empty pane still leaves a line of 16 blanks, with one line feed instead of two.
        QTest::newRow("empty") << "" << "                \n";
    }
    void templates()
    {
        QFETCH(QString, pane);
        QFETCH(QString, inserted);
        // The same text serves as head and bottom, so one expected value covers both places.
        const QString page = GenerateEditPage(Dept(), FieldRows{}, pane, pane);
        QVERIFY(page.contains(Lines()(1, "</script>")(2, "<body onload=\"ShowMsg()\">")(inserted)
                                (2, "<form METHOD=POST name=form1 id=form1 action=\"dept.do\">").text()));
        // endsWith also makes sure that nothing follows the bottom pane.
        QVERIFY(page.endsWith(Lines()(4, "</table>")(2, "</form>")(inserted).text()));
    }

    // Only «ClassName» and «KeyField» enter the fragment.
    void selectionList_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("first");
        QTest::newRow("key field") << "Dept" << "DeptID" << Lines()(1, "<select name=\"DeptID\">").text();
        // Without a key the select has an empty name, but the option still calls getDeptID and
        // getDeptName: those getters are built from the class name, not from the key field.
        QTest::newRow("no key field") << "Dept" << "" << Lines()(1, "<select name=\"\">").text();
    }
    void selectionList()
    {
        QFETCH(QString, className);
        QFETCH(QString, keyField);
        QFETCH(QString, first);
        // The package and the second-key field carry telltale names, and neither may turn up in
        // the fragment.
        const GenerationContext ctx =
            ContextOf(MakeTable(className, {}, "ignored"), {Field(keyField, {}, true), Field("Ignored", {}, false, true)});
        // The option's value escapes the double quote as well, since it stands inside an
        // attribute; the visible text replaces only & and <.
        QCOMPARE(GenerateSelectionList(ctx),
                 first + Lines()(2, "<option value=\"\" selected>未指定</option>")(1, "<%")
                       (1, "Dept[] aDept=(Dept[])request.getAttribute(\"aDept\");")(1, "if(aDept!=null)")
                       (1, "for (int i=0;i<aDept.length;i++){")(2, "%>")
                       (2, "<option value=\"<%=String.valueOf(aDept[i].getDeptID()).replace(\"&\",\"&amp;\").replace(\"\\\"\",\"&quot;\").replace(\"<\",\"&lt;\")%>\"><%=String.valueOf(aDept[i].getDeptName()).replace(\"&\",\"&amp;\").replace(\"<\",\"&lt;\")%></option>")
                       (1, "<%}%>")(2, "</select>").text());
    }
};

QTEST_GUILESS_MAIN(TestEditPage)
#include "test_pages_edit.moc"
