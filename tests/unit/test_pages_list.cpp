#include "fixtures.h"
#include "generators/pages/pages.h"

#include <QTest>

using namespace orvane;
using orvane::test::Between;
using orvane::test::ContextOf;
using orvane::test::Field;
using orvane::test::MakeTable;
using orvane::test::Lines;

namespace {

// Builds a String field with a display name. The tests expect name in the script, the search box,
// the sort link and the getter, while cname supplies the visible caption.
FieldRow Named(const QString &name, const QString &cname, bool prim = false)
{
    FieldRow f = Field(name, QStringLiteral("String"), prim);
    f.CName = cname;
    return f;
}

// The key's JavaType stays empty: the pages name the key, whatever its type.
GenerationContext UserInfo()
{
    // The package comes back in the page's import line as com.dao.user.*. The columns do not come
    // from the field given here: the rows passed to GenerateListPage decide them, so a page made
    // with no rows has no cells although this context has a field.
    return ContextOf(MakeTable(QStringLiteral("UserInfo"), {}, QStringLiteral("com.dao.user")), {Field(QStringLiteral("UserID"), {}, true)});
}

// Between this marker and kQueryEnd lie just the conditions that Query adds per field. The submit
// line also closes FindAdd and FindEdit, which stand earlier in the page, so it marks the end only
// when looked for after this start.
const QString kQueryStart = Lines()(2, "function Query()")(2, "{")(3, "form1.Condition.value='';").text();
const QString kQueryEnd = Lines()(3, "form1.submit();").text();
// The search cells lie between the opening of the row and the button cell, which follows the last
// field.
const QString kSearchStart = Lines()(3, "<table width='100%' ID='Table3'>")(3, "<tr>").text();
const QString kSearchEnd = Lines()(3, "<td><input type='button' value='查询' name='btQuery' ID='btQuery' onclick=\"Query()\"></td>").text();
// The marker contains the key's name, so it fits only pages whose key is UserID. Tests that change
// KeyField must not cut out the heading row with it.
const QString kHeadStart = Lines()(3, "<INPUT name=UserIDAll type=hidden onclick=\"SelectAll('UserID')\">").text();
const QString kHeadEnd = Lines()(2, "</tr>").text();
// The background colour sets the record row apart from the heading row. The closing tag is the
// same text for both, so each end marker depends on its start marker.
const QString kRecordStart = Lines()(2, "<tr align=left bgcolor='#F6EF8A'>").text();
const QString kRecordEnd = Lines()(2, "</tr>").text();

} // namespace

class TestListPage : public QObject {
    Q_OBJECT
private slots:
    // A whole page, line by line, for a table with an int key, a display name on every row and
    // small templates.
    void wholePage()
    {
        // The int key is expected to give the same script and cells as a String key: its value is
        // still quoted in the FindEdit call and still searched with like.
        FieldRow key = Named("UserID", "编号", true);
        key.JavaType = "int";
        const FieldRows rows{key, Named("Name", "姓名")};
        Lines expected;
        expected(1, "<%@ page  import=\"com.dao.user.*\"%>");
        expected(1, "<%@ page contentType=\"text/html; charset=UTF-8\" %>");
        // The order of the replacements matters. html handles the ampersand first; done last, it
        // would turn the &lt; made from < into &amp;lt;. js doubles backslashes first, so those it
        // adds before quotes are not doubled again. Writing < as \x3c keeps a closing script tag
        // inside a value from ending the script element.
        expected(1, "<%!static String html(Object v){return String.valueOf(v).replace(\"&\",\"&amp;\").replace(\"\\\"\",\"&quot;\").replace(\"<\",\"&lt;\").replace(\"'\",\"&#39;\");}static String js(Object v){return String.valueOf(v).replace(\"\\\\\",\"\\\\\\\\\").replace(\"'\",\"\\\\'\").replace(\"\\\"\",\"\\\\\\\"\").replace(\"<\",\"\\\\x3c\").replace(\"\\r\",\"\\\\r\").replace(\"\\n\",\"\\\\n\");}%>");
        expected(1, "<script language=\"JavaScript\" src=\"include/js.js\"></script>");
        expected(1, "<script >");
        expected(2, "function FindAdd()");
        expected(2, "{");
        // Act must be set before submit, because the form sends its values as they stand at that
        // moment. Query sets no Act, so the input keeps the empty value it was written with.
        expected(3, "form1.Act.value=\"FindAdd\";");
        expected(3, "form1.submit();");
        // The links have an empty href and return this result from onclick. False cancels the
        // link's own navigation, which would otherwise load the page again beside the submit.
        expected(3, "return false;");
        expected(2, "}");
        expected(2, "function FindEdit(UserID)");
        expected(2, "{");
        expected(3, "form1.Act.value=\"FindEdit\";");
        // The hidden input and the search box both have this id. getElementById returns the first
        // in document order, so the hidden input has to come before the search table.
        expected(3, "document.getElementById('UserID').value=UserID;");
        expected(3, "form1.submit();");
        expected(3, "return false;");
        expected(2, "}");
        expected(2, "function Query()");
        expected(2, "{");
        expected(3, "form1.Condition.value='';");
        expected(3, "if(form1.UserID[1].value!='')");
        // Backslashes shrink twice here: four in this literal are two in the page and one in the
        // running script. The script puts a backslash before each backslash, % and _ and doubles
        // single quotes, so these characters are matched literally. Typing 5%O'N gives: and UserID
        // like '%5\%O''N%' escape '\'.
        expected(4, "form1.Condition.value+=\" and UserID like '%\"+form1.UserID[1].value.replace(/[\\\\%_]/g,function(c){return \"\\\\\"+c;}).replace(/'/g,\"''\")+\"%' escape '\\\\'\";");
        expected(3, "if(form1.Name.value!='')");
        expected(4, "form1.Condition.value+=\" and Name like '%\"+form1.Name.value.replace(/[\\\\%_]/g,function(c){return \"\\\\\"+c;}).replace(/'/g,\"''\")+\"%' escape '\\\\'\";");
        expected(3, "form1.submit();");
        expected(3, "return false;");
        expected(2, "}");
        expected(2, "function  ShowMsg()");
        expected(2, "{");
        expected(3, "var Msg=\"<%=js(request.getAttribute(\"Msg\"))%>\";");
        // String.valueOf turns a missing attribute into the text null, so the script gets
        // Msg="null" and not an empty value. Without the last comparison, a page without a message
        // would show an alert saying null.
        expected(3, "if(Msg!=null&&Msg!=''&&Msg!=\"null\")");
        expected(3, "alert(Msg);");
        expected(2, "}");
        expected(1, "</script>");
        expected(1, "<HTML>");
        expected(2, "<head>");
        expected(3, "<title></title>");
        expected(3, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
        expected(2, "</head>");
        expected(2, "<body onload=\"ShowMsg()\">");
        // The template text carries its own indent and line breaks. Sixteen blanks go before its
        // first line only; the tab of the second line is the template's own.
        expected("                <div>\n\t<p>\n\n");
        expected(1, "<form METHOD=POST name=form1 id=form1 action=\"userinfo.do\">");
        expected(3, "<INPUT name=UserID id=UserID type=hidden >");
        expected(1, "<input type=\"hidden\" name=\"Act\" id=\"Act\" value=\"\">");
        expected(1, "<table width='93%' height='100%' border='0' cellpadding='0' cellspacing='0' class='text12' "
                          "id='Table2' style='border-collapse: collapse; border-width: 0'>");
        expected(2, "<tr>");
        expected(3, "<td colspan='2'><b><font face='标楷体' color='#993300' size='4'><h2>维护</h2></font></b></td>");
        expected(2, "</tr>");
        expected(2, "<tr>");
        expected(3, "<td colSpan='2'>");
        expected(3, "<table width='100%' ID='Table3'>");
        expected(3, "<tr>");
        expected(3, "<td><font size='2'>编号：</font><input type='text' size='10' ID='UserID' NAME='UserID'></td>");
        expected(3, "<td><font size='2'>姓名：</font><input type='text' size='10' ID='Name' NAME='Name'></td>");
        expected(3, "<td><input type='button' value='查询' name='btQuery' ID='btQuery' onclick=\"Query()\"></td>");
        expected(3, "</tr>");
        expected(3, "</table>");
        expected(3, "</td>");
        expected(2, "</tr>");
        expected(2, "<tr>");
        expected(3, "<td width='30%' align='middle' height='40'>Message</td>");
        expected(3, "<td width='70%' align='middle'>");
        expected(3, "<font size=\"2\">");
        expected(3, "<%=request.getAttribute(\"PageInput\")%>");
        expected(3, "<%=request.getAttribute(\"PagesControl\")%>");
        expected(3, "</font>");
        expected(3, "</td>");
        expected(2, "</tr>");
        expected(2, "<tr>");
        expected(3, "<td colspan='2'>");
        expected(1, "<table width='100%' border='1' cellpadding='2' cellspacing='0' ID='Table4'>");
        expected(2, "<tr align=center  bgcolor='#7EA93C'>");
        expected(3, "<INPUT name=UserIDAll type=hidden onclick=\"SelectAll('UserID')\">");
        // The blank before the link belongs to a heading with a display name. A heading that falls
        // back to the field name has none, as the field loop rows show.
        expected(3, "<th style='border-style: solid; border-width: 1'> <a href='userinfo.do?Order=UserID'><b>"
                          "<font color='#FFFFFF' face='新细明体'>编号</font></b></a></th>");
        expected(3, "<th style='border-style: solid; border-width: 1'> <a href='userinfo.do?Order=Name'><b>"
                          "<font color='#FFFFFF' face='新细明体'>姓名</font></b></a></th>");
        expected(2, "</tr>");
        expected(2, "<%");
        expected(2, "UserInfo[] aUserInfo=(UserInfo[])request.getAttribute(\"aUserInfo\");");
        // The if has no braces and governs the whole for statement, whose body runs on through the
        // HTML to the brace in the next scriptlet. Without the attribute the table shows its
        // heading row and no records.
        expected(2, "if(aUserInfo!=null)");
        expected(2, "for (int i=0;i<aUserInfo.length;i++){");
        expected(2, "%>");
        expected(2, "<tr align=left bgcolor='#F6EF8A'>");
        // js has to run inside html, because the browser undoes them in reverse: it decodes the
        // attribute first and then reads the script. O'Neil becomes O\'Neil and then O\&#39;Neil;
        // the browser restores O\'Neil, which the script reads as O'Neil. The visible text is not
        // script, so html alone is enough there.
        expected(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                          "FindEdit('<%=html(js(aUserInfo[i].getUserID()))%>')\"> <%=html(aUserInfo[i].getUserID())%></a></td>");
        expected(3, "<td style='border-style: solid; border-width: 1'><%=html(aUserInfo[i].getName())%></td>");
        expected(2, "</tr>");
        expected(2, "<%");
        expected(2, "}");
        expected(2, "%>");
        expected(2, "</table>");
        expected(3, "</td>");
        expected(2, "</tr>");
        expected(2, "<tr>");
        expected(3, "<td>");
        expected(3, "<a href=\"\" onclick=\"return FindAdd()\">新增</a>");
        expected(3, "</td>");
        expected(3, "<td width='70%' align='middle'>");
        expected(3, "<font size=\"2\">");
        expected(3, "<%=request.getAttribute(\"PagesControl\")%>");
        expected(3, "</font>");
        expected(3, "</td>");
        expected(2, "</tr>");
        expected(2, "</table>");
        expected(2, "</center>");
        expected(2, "</form>");
        // The closing body tag comes from the second template. The page adds none of its own.
        expected("                </body>\n\n");

        const QString page = GenerateListPage(UserInfo(), rows, "<div>\n\t<p>", "</body>");
        COMPARE_TEXT(page, expected.text());
    }

    // The four field loops: which rows they write and which values they trim.
    void fieldLoops_data()
    {
        // The rows below must give their values in the order and with the types of these columns.
        // Plain literals count as QString.
        QTest::addColumn<FieldRows>("rows");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("record");

        // With no rows, start and end markers touch, so all four stretches are empty although the
        // context still has its key.
        QTest::newRow("no fields") << FieldRows{} << QString() << QString() << QString() << QString();

        // The fallback applies to the heading alone: A and B appear there as captions, while the
        // search label stays empty before its colon. A display name of blanks and a tab counts as
        // empty.
        QTest::newRow("empty and blank display names take the field name as caption")
            << FieldRows{Named("A", ""), Named("B", "  \t")}
            << Lines()(3, "if(form1.A.value!='')")(4, "form1.Condition.value+=\" and A like '%\"+form1.A.value.replace(/[\\\\%_]/g,function(c){return \"\\\\\"+c;}).replace(/'/g,\"''\")+\"%' escape '\\\\'\";")
                     (3, "if(form1.B.value!='')")(4, "form1.Condition.value+=\" and B like '%\"+form1.B.value.replace(/[\\\\%_]/g,function(c){return \"\\\\\"+c;}).replace(/'/g,\"''\")+\"%' escape '\\\\'\";").text()
            << Lines()(3, "<td><font size='2'>：</font><input type='text' size='10' ID='A' NAME='A'></td>")
                     (3, "<td><font size='2'>：</font><input type='text' size='10' ID='B' NAME='B'></td>").text()
            << Lines()(3, "<th style='border-style: solid; border-width: 1'><a href='userinfo.do?Order=A'><b><font "
                     "color='#FFFFFF' face='新细明体'>A</font></b></a></th>")
                     (3, "<th style='border-style: solid; border-width: 1'><a href='userinfo.do?Order=B'><b><font "
                           "color='#FFFFFF' face='新细明体'>B</font></b></a></th>").text()
            << Lines()(3, "<td style='border-style: solid; border-width: 1'><%=html(aUserInfo[i].getA())%></td>")
                     (3, "<td style='border-style: solid; border-width: 1'><%=html(aUserInfo[i].getB())%></td>").text();

        // The display name is trimmed on both sides, and the field name in the script, the search
        // box and the sort link. The getter takes the name as given, which leaves a blank before
        // its parentheses.
        QTest::newRow("trailing blank of a field name kept only in the getter")
            << FieldRows{Named("Nick ", " 昵称\t")}
            << Lines()(3, "if(form1.Nick.value!='')")
                     (4, "form1.Condition.value+=\" and Nick like '%\"+form1.Nick.value.replace(/[\\\\%_]/g,function(c){return \"\\\\\"+c;}).replace(/'/g,\"''\")+\"%' escape '\\\\'\";").text()
            << Lines()(3, "<td><font size='2'>昵称：</font><input type='text' size='10' ID='Nick' NAME='Nick'></td>").text()
            << Lines()(3, "<th style='border-style: solid; border-width: 1'> <a href='userinfo.do?Order=Nick'><b><font "
                     "color='#FFFFFF' face='新细明体'>昵称</font></b></a></th>").text()
            << Lines()(3, "<td style='border-style: solid; border-width: 1'><%=html(aUserInfo[i].getNick ())%></td>").text();

        // Every Prim row links to the edit page, not only the key's; the link passes the row's own
        // value. A blank below the blank's code (a control character) is trimmed as well.
        QTest::newRow("Prim rows other than the key link too")
            << FieldRows{Named("UserID", "编号", true), Named("Other\x01", "", true)}
            << Lines()(3, "if(form1.UserID[1].value!='')")
                     (4, "form1.Condition.value+=\" and UserID like '%\"+form1.UserID[1].value.replace(/[\\\\%_]/g,function(c){return \"\\\\\"+c;}).replace(/'/g,\"''\")+\"%' escape '\\\\'\";")
                     (3, "if(form1.Other.value!='')")
                     (4, "form1.Condition.value+=\" and Other like '%\"+form1.Other.value.replace(/[\\\\%_]/g,function(c){return \"\\\\\"+c;}).replace(/'/g,\"''\")+\"%' escape '\\\\'\";").text()
            << Lines()(3, "<td><font size='2'>编号：</font><input type='text' size='10' ID='UserID' NAME='UserID'></td>")
                     (3, "<td><font size='2'>：</font><input type='text' size='10' ID='Other' NAME='Other'></td>").text()
            << Lines()(3, "<th style='border-style: solid; border-width: 1'> <a href='userinfo.do?Order=UserID'><b><font "
                     "color='#FFFFFF' face='新细明体'>编号</font></b></a></th>")
                     (3, "<th style='border-style: solid; border-width: 1'><a href='userinfo.do?Order=Other'><b><font "
                           "color='#FFFFFF' face='新细明体'>Other</font></b></a></th>").text()
            << Lines()(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                     "FindEdit('<%=html(js(aUserInfo[i].getUserID()))%>')\"> <%=html(aUserInfo[i].getUserID())%></a></td>")
                     (3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                           "FindEdit('<%=html(js(aUserInfo[i].getOther\x01()))%>')\"> <%=html(aUserInfo[i].getOther\x01())%></a></td>").text();
    }
    // Makes one page per row and compares four stretches of it. QTEST fetches the expected value
    // by column name and leaves the function on a mismatch, so the later stretches of that row are
    // then not compared.
    void fieldLoops()
    {
        QFETCH(FieldRows, rows);
        const QString page = GenerateListPage(UserInfo(), rows, QString(), QString());
        QTEST(Between(page, kQueryStart, kQueryEnd), "query");
        QTEST(Between(page, kSearchStart, kSearchEnd), "search");
        QTEST(Between(page, kHeadStart, kHeadEnd), "head");
        QTEST(Between(page, kRecordStart, kRecordEnd), "record");
    }

    // The search label and the column header show a display text as text: each character HTML
    // or the JSP compiler reads is replaced once, a plain text stands as it is; the field name
    // that stands in for an empty CName the same way, while the sort link keeps the name.
    void displayTextEscapes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cname");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain text as it stands") << "F" << " 名称 a-b_c.d:(1);%\t" << "名称 a-b_c.d:(1);%";
        QTest::newRow("&") << "F" << "a&b" << "a&amp;b";
        QTest::newRow("<") << "F" << "a<b" << "a&lt;b";
        QTest::newRow(">") << "F" << "a>b" << "a&gt;b";
        QTest::newRow("double quote") << "F" << "a\"b" << "a&quot;b";
        QTest::newRow("quote") << "F" << "a'b" << "a&#39;b";
        QTest::newRow("$") << "F" << "a$b" << "a&#36;b";
        QTest::newRow("#") << "F" << "a#b" << "a&#35;b";
        QTest::newRow("backslash") << "F" << "a\\b" << "a&#92;b";
        QTest::newRow("expression language") << "F" << "${Runtime.getRuntime().exec(\"touch x\")}"
                                             << "&#36;{Runtime.getRuntime().exec(&quot;touch x&quot;)}";
        QTest::newRow("JSP elements and their escapes") << "F" << "<%=1%>%><%//<\\%<jsp:x"
                                                        << "&lt;%=1%&gt;%&gt;&lt;%//&lt;&#92;%&lt;jsp:x";
        QTest::newRow("mixed, each replaced once") << "F" << "&amp;&#36;'\"<img src=x onerror=alert(1)>#{b}"
                                                   << "&amp;amp;&amp;&#35;36;&#39;&quot;&lt;img src=x onerror=alert(1)&gt;&#35;{b}";
        QTest::newRow("field name for an empty CName") << "A$b" << "" << "A&#36;b";
    }
    void displayTextEscapes()
    {
        QFETCH(QString, name);
        QFETCH(QString, cname);
        QFETCH(QString, shown);
        const QString page = GenerateListPage(UserInfo(), {Named(name, cname)}, QString(), QString());
        QCOMPARE(Between(page, kSearchStart, kSearchEnd),
                 Lines()(3, "<td><font size='2'>" + QString(cname.isEmpty() ? "" : shown) + "：</font><input type='text' "
                            "size='10' ID='" + name + "' NAME='" + name + "'></td>").text());
        QCOMPARE(Between(page, kHeadStart, kHeadEnd),
                 Lines()(3, "<th style='border-style: solid; border-width: 1'>" + QString(cname.isEmpty() ? "" : " ")
                                + "<a href='userinfo.do?Order=" + name + "'><b><font color='#FFFFFF' face='新细明体'>"
                                + shown + "</font></b></a></th>").text());
    }

    // FindEdit and the linked cells: the second key travels with the key only when there is one.
    void findEdit_data()
    {
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("secondKey");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("hidden");

        QTest::newRow("key only")
            << "UserID" << ""
            << Lines()(2, "function FindEdit(UserID)")(2, "{")(3, "form1.Act.value=\"FindEdit\";")
                     (3, "document.getElementById('UserID').value=UserID;").text()
            << Lines()(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                     "FindEdit('<%=html(js(aUserInfo[i].getUserID()))%>')\"> <%=html(aUserInfo[i].getUserID())%></a></td>").text()
            << Lines()(3, "<INPUT name=UserID id=UserID type=hidden >").text();
        // The second key needs no field row of its own. It is the second parameter and the second
        // argument, read from the record with its own getter, while the visible text stays the
        // first key.
        QTest::newRow("key and second key")
            << "UserID" << "LoginName"
            << Lines()(2, "function FindEdit(UserID,LoginName)")(2, "{")(3, "form1.Act.value=\"FindEdit\";")
                     (3, "document.getElementById('UserID').value=UserID;")
                     (3, "form1.LoginName.value=LoginName;").text()
            << Lines()(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                     "FindEdit('<%=html(js(aUserInfo[i].getUserID()))%>','<%=html(js(aUserInfo[i].getLoginName()))%>')\"> "
                     "<%=html(aUserInfo[i].getUserID())%></a></td>").text()
            << Lines()(3, "<INPUT name=UserID id=UserID type=hidden >").text();
        // The link depends on the row's Prim flag and not on KeyField, so the cell is the same as
        // with a key.
        QTest::newRow("no key at all")
            << "" << ""
            << Lines()(2, "function FindEdit()")(2, "{")(3, "form1.Act.value=\"FindEdit\";")
                     (3, "document.getElementById('').value=;").text()
            << Lines()(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                     "FindEdit('<%=html(js(aUserInfo[i].getUserID()))%>')\"> <%=html(aUserInfo[i].getUserID())%></a></td>").text()
            << Lines()(3, "<INPUT name= id= type=hidden >").text();
    }
    // Overrides both key names in the context but always passes the same single Prim row.
    // Differences between the pages therefore come from the context and not from the fields.
    void findEdit()
    {
        QFETCH(QString, keyField);
        QFETCH(QString, secondKey);
        GenerationContext ctx = UserInfo();
        ctx.KeyField = keyField;
        ctx.SecondKeyField = secondKey;
        const QString page = GenerateListPage(ctx, FieldRows{Named("UserID", "", true)}, QString(), QString());

        QFETCH(QString, function);
        // The expected text stops before the submit line, which is added here. The match must be
        // unbroken, so an assignment for a second key that was not asked for would make the test
        // fail.
        QVERIFY2(page.contains(function + Lines()(3, "form1.submit();").text()), qPrintable(page));
        QFETCH(QString, cell);
        QCOMPARE(Between(page, kRecordStart, kRecordEnd), cell);
        QFETCH(QString, hidden);
        // The hidden input must follow the form tag directly. That makes it the form's first
        // control, on which the index 1 for the search box in Query relies.
        QVERIFY2(page.contains(Lines()(1, "<form METHOD=POST name=form1 id=form1 action=\"userinfo.do\">")(hidden).text()),
                 qPrintable(page));
        QVERIFY(page.contains(Lines()(3, "<INPUT name=" + keyField + "All type=hidden onclick=\"SelectAll('" + keyField
                                        + "')\">").text()));
    }

    // The templates are inserted whole after the body tag and after the form's end.
    void templates_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("inserted");
        // Each template line ends in one line feed and one more follows the last, which leaves an
        // empty line behind the template.
        QTest::newRow("three lines") << "<a>\n  <b>\n\t<c>" << "                <a>\n  <b>\n\t<c>\n\n";
        // A final line break ends the last line and does not begin another, so the result has the
        // same shape as without it.
        QTest::newRow("three lines and a final line break") << "<a>\n<b>\n<c>\n" << "                <a>\n<b>\n<c>\n\n";
        QTest::newRow("carriage returns already there") << "<a>\r\n<b>" << "                <a>\n<b>\n\n";
        QTest::newRow("empty line inside, trailing blank kept") << "</div>\n\n</table> " << "                </div>\n\n</table> \n\n";
        // The first carriage return ends <a>, the pair after it ends an empty line, the next one
        // splits <b from > and the last one ends the >. The usual extra line feed follows.
        QTest::newRow("a lone carriage return ends a line")
            << "<a>\r\r\n<b\r>\r" << "                <a>\n\n<b\n>\n\n";
        // An empty template has no line to end, so only the indent and the extra line feed remain.
        QTest::newRow("empty") << "" << "                \n";
    }
    void templates()
    {
        QFETCH(QString, pane);
        QFETCH(QString, inserted);
        // The same text serves as both templates, so one expected value covers both places.
        const QString page = GenerateListPage(UserInfo(), FieldRows{}, pane, pane);
        QVERIFY(page.contains(Lines()(2, "<body onload=\"ShowMsg()\">")(inserted)
                                (1, "<form METHOD=POST name=form1 id=form1 action=\"userinfo.do\">").text()));
        // Checking the end of the page also shows that nothing is written after the second
        // template.
        QVERIFY(page.endsWith(Lines()(2, "</center>")(2, "</form>")(inserted).text()));
    }

    // Only the URL takes the lower-case class name; letters beyond A to Z follow Unicode rules.
    void lowerClassName_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("lower");
        QTest::newRow("ASCII") << "UserInfo" << "userinfo";
        // Ä and É change to ä and é, while the Chinese characters have no case and stay as they
        // are.
        QTest::newRow("accented and Chinese") << "ÄrgerÉ用户" << "ärgeré用户";
    }
    // Looks for the lower-case name in the form action and the sort link, and for the unchanged
    // name in the array type, the variable, the cast and the attribute, where Java is
    // case-sensitive.
    void lowerClassName()
    {
        QFETCH(QString, className);
        QFETCH(QString, lower);
        GenerationContext ctx = UserInfo();
        ctx.ClassName = className;
        const QString page = GenerateListPage(ctx, FieldRows{Named("X", "")}, QString(), QString());
        QVERIFY(page.contains("action=\"" + lower + ".do\">\n"));
        QVERIFY(page.contains("<a href='" + lower + ".do?Order=X'>"));
        QVERIFY(page.contains(Lines()(2, className + "[] a" + className + "=(" + className + "[])request.getAttribute(\"a"
                                        + className + "\");").text()));
    }

    // Query reads the key's search box as the second input of that name (the hidden key input
    // is the first): only for the row whose trimmed name is the trimmed, non-empty key.
    void keySearchBox_data()
    {
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("box");

        QTest::newRow("the key") << "UserID" << "UserID" << "UserID[1]";
        QTest::newRow("blanks around both") << " UserID\t" << "UserID " << "UserID[1]";
        QTest::newRow("another field") << "UserID" << "UserName" << "UserName";
        // Names of form controls are case-sensitive. The hidden input is called UserID, so a box
        // called userid is the only one of its name and takes no index.
        QTest::newRow("case differs") << "UserID" << "userid" << "userid";
        // Both names trim to an empty string and would compare equal, so the comparison alone
        // would add the index. An empty key must match no row.
        QTest::newRow("no key, blank field name") << "  " << " " << "";
    }
    void keySearchBox()
    {
        QFETCH(QString, keyField);
        QFETCH(QString, fieldName);
        QFETCH(QString, box);
        GenerationContext ctx = UserInfo();
        ctx.KeyField = keyField;
        const QString page = GenerateListPage(ctx, FieldRows{Named(fieldName, "")}, QString(), QString());
        // The condition names the column without an index, even for the key: [1] belongs to the
        // form access alone.
        const QString name = fieldName.trimmed();
        QCOMPARE(Between(page, kQueryStart, kQueryEnd),
                 Lines()(3, "if(form1." + box + ".value!='')")
                     (4, "form1.Condition.value+=\" and " + name + " like '%\"+form1." + box
                             + ".value.replace(/[\\\\%_]/g,function(c){return \"\\\\\"+c;}).replace(/'/g,\"''\")+\"%' escape '\\\\'\";")
                     .text());
    }
};

// This main creates no application object, so a test that needs one or an event loop calls for
// another macro. The moc include below must stay because the Q_OBJECT class is defined in a source
// file.
QTEST_APPLESS_MAIN(TestListPage)
#include "test_pages_list.moc"
