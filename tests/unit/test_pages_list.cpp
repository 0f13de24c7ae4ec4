#include "fixtures.h"
#include "generators/pages/pages.h"

#include <QTest>

using namespace orvane;
using orvane::test::Between;
using orvane::test::Field;
using orvane::test::Lv;

namespace {

FieldRow Named(const QString &name, const QString &cname, bool prim = false)
{
    FieldRow f = Field(name, QStringLiteral("String"), prim);
    f.CName = cname;
    return f;
}

GenerationContext UserInfo()
{
    GenerationContext ctx;
    ctx.ClassName = QStringLiteral("UserInfo");
    ctx.PackName = QStringLiteral("com.dao.user");
    ctx.KeyField = QStringLiteral("UserID");
    return ctx;
}

const QString kQueryStart = Lv(2, "function Query()") + Lv(2, "{") + Lv(3, "form1.Condition.value='';");
const QString kQueryEnd = Lv(3, "form1.submit();");
const QString kSearchStart = Lv(3, "<table width='100%' ID='Table3'>") + Lv(3, "<tr>");
const QString kSearchEnd = Lv(3, "<td><input type='button' value='查询' name='btQuery' ID='btQuery' onclick=\"Query()\"></td>");
const QString kHeadStart = Lv(3, "<INPUT name=UserIDAll type=hidden onclick=\"SelectAll('UserID')\">");
const QString kHeadEnd = Lv(2, "</tr>");
const QString kRecordStart = Lv(2, "<tr align=left bgcolor='#F6EF8A'>");
const QString kRecordEnd = Lv(2, "</tr>");

} // namespace

class TestListPage : public QObject {
    Q_OBJECT
private slots:
    // A whole page, line by line, for a table with an int key, a display name on every row and
    // small templates.
    void wholePage()
    {
        FieldRow key = Named("UserID", "编号", true);
        key.JavaType = "int";
        const FieldRows rows{key, Named("Name", "姓名")};
        QString expected;
        expected += Lv(1, "<%@ page  import=\"com.dao.user.*\"%>");
        expected += Lv(1, "<%@ page contentType=\"text/html; charset=UTF-8\" %>");
        expected += Lv(1, "<%!static String html(Object v){return String.valueOf(v).replace(\"&\",\"&amp;\").replace(\"\\\"\",\"&quot;\").replace(\"<\",\"&lt;\").replace(\"'\",\"&#39;\");}static String js(Object v){return String.valueOf(v).replace(\"\\\\\",\"\\\\\\\\\").replace(\"'\",\"\\\\'\").replace(\"\\\"\",\"\\\\\\\"\").replace(\"<\",\"\\\\x3c\").replace(\"\\r\",\"\\\\r\").replace(\"\\n\",\"\\\\n\");}%>");
        expected += Lv(1, "<script language=\"JavaScript\" src=\"include/js.js\"></script>");
        expected += Lv(1, "<script >");
        expected += Lv(2, "function FindAdd()");
        expected += Lv(2, "{");
        expected += Lv(3, "form1.Act.value=\"FindAdd\";");
        expected += Lv(3, "form1.submit();");
        expected += Lv(3, "return false;");
        expected += Lv(2, "}");
        expected += Lv(2, "function FindEdit(UserID)");
        expected += Lv(2, "{");
        expected += Lv(3, "form1.Act.value=\"FindEdit\";");
        expected += Lv(3, "document.getElementById('UserID').value=UserID;");
        expected += Lv(3, "form1.submit();");
        expected += Lv(3, "return false;");
        expected += Lv(2, "}");
        expected += Lv(2, "function Query()");
        expected += Lv(2, "{");
        expected += Lv(3, "form1.Condition.value='';");
        expected += Lv(3, "if(form1.UserID[1].value!='')");
        expected += Lv(4, "form1.Condition.value+=\" and UserID like '%\"+form1.UserID[1].value.replace(/'/g,\"''\")+\"%'\";");
        expected += Lv(3, "if(form1.Name.value!='')");
        expected += Lv(4, "form1.Condition.value+=\" and Name like '%\"+form1.Name.value.replace(/'/g,\"''\")+\"%'\";");
        expected += Lv(3, "form1.submit();");
        expected += Lv(3, "return false;");
        expected += Lv(2, "}");
        expected += Lv(2, "function  ShowMsg()");
        expected += Lv(2, "{");
        expected += Lv(3, "var Msg=\"<%=js(request.getAttribute(\"Msg\"))%>\";");
        expected += Lv(3, "if(Msg!=null&&Msg!=''&&Msg!=\"null\")");
        expected += Lv(3, "alert(Msg);");
        expected += Lv(2, "}");
        expected += Lv(1, "</script>");
        expected += Lv(1, "<HTML>");
        expected += Lv(2, "<head>");
        expected += Lv(3, "<title></title>");
        expected += Lv(3, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
        expected += Lv(2, "</head>");
        expected += Lv(2, "<body onload=\"ShowMsg()\">");
        expected += "                <div>\r\n\t<p>\r\n\n";
        expected += Lv(1, "<form METHOD=POST name=form1 id=form1 action=\"userinfo.do\">");
        expected += Lv(3, "<INPUT name=UserID id=UserID type=hidden >");
        expected += Lv(1, "<input type=\"hidden\" name=\"Act\" id=\"Act\" value=\"\">");
        expected += Lv(1, "<table width='93%' height='100%' border='0' cellpadding='0' cellspacing='0' class='text12' "
                          "id='Table2' style='border-collapse: collapse; border-width: 0'>");
        expected += Lv(2, "<tr>");
        expected += Lv(3, "<td colspan='2'><b><font face='标楷体' color='#993300' size='4'><h2>维护</h2></font></b></td>");
        expected += Lv(2, "</tr>");
        expected += Lv(2, "<tr>");
        expected += Lv(3, "<td colSpan='2'>");
        expected += Lv(3, "<table width='100%' ID='Table3'>");
        expected += Lv(3, "<tr>");
        expected += Lv(3, "<td><font size='2'>编号：</font><input type='text' size='10' ID='UserID' NAME='UserID'></td>");
        expected += Lv(3, "<td><font size='2'>姓名：</font><input type='text' size='10' ID='Name' NAME='Name'></td>");
        expected += Lv(3, "<td><input type='button' value='查询' name='btQuery' ID='btQuery' onclick=\"Query()\"></td>");
        expected += Lv(3, "</tr>");
        expected += Lv(3, "</table>");
        expected += Lv(3, "</td>");
        expected += Lv(2, "</tr>");
        expected += Lv(2, "<tr>");
        expected += Lv(3, "<td width='30%' align='middle' height='40'>Message</td>");
        expected += Lv(3, "<td width='70%' align='middle'>");
        expected += Lv(3, "<font size=\"2\">");
        expected += Lv(3, "<%=request.getAttribute(\"PageInput\")%>");
        expected += Lv(3, "<%=request.getAttribute(\"PagesControl\")%>");
        expected += Lv(3, "</font>");
        expected += Lv(3, "</td>");
        expected += Lv(2, "</tr>");
        expected += Lv(2, "<tr>");
        expected += Lv(3, "<td colspan='2'>");
        expected += Lv(1, "<table width='100%' border='1' cellpadding='2' cellspacing='0' ID='Table4'>");
        expected += Lv(2, "<tr align=center  bgcolor='#7EA93C'>");
        expected += Lv(3, "<INPUT name=UserIDAll type=hidden onclick=\"SelectAll('UserID')\">");
        expected += Lv(3, "<th style='border-style: solid; border-width: 1'> <a href='userinfo.do?Order=UserID'><b>"
                          "<font color='#FFFFFF' face='新细明体'>编号</font></b></a></th>");
        expected += Lv(3, "<th style='border-style: solid; border-width: 1'> <a href='userinfo.do?Order=Name'><b>"
                          "<font color='#FFFFFF' face='新细明体'>姓名</font></b></a></th>");
        expected += Lv(2, "</tr>");
        expected += Lv(2, "<%");
        expected += Lv(2, "UserInfo[] aUserInfo=(UserInfo[])request.getAttribute(\"aUserInfo\");");
        expected += Lv(2, "if(aUserInfo!=null)");
        expected += Lv(2, "for (int i=0;i<aUserInfo.length;i++){");
        expected += Lv(2, "%>");
        expected += Lv(2, "<tr align=left bgcolor='#F6EF8A'>");
        expected += Lv(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                          "FindEdit('<%=html(js(aUserInfo[i].getUserID()))%>')\"> <%=html(aUserInfo[i].getUserID())%></a></td>");
        expected += Lv(3, "<td style='border-style: solid; border-width: 1'><%=html(aUserInfo[i].getName())%></td>");
        expected += Lv(2, "</tr>");
        expected += Lv(2, "<%");
        expected += Lv(2, "}");
        expected += Lv(2, "%>");
        expected += Lv(2, "</table>");
        expected += Lv(3, "</td>");
        expected += Lv(2, "</tr>");
        expected += Lv(2, "<tr>");
        expected += Lv(3, "<td>");
        expected += Lv(3, "<a href=\"\" onclick=\"return FindAdd()\">新增</a>");
        expected += Lv(3, "</td>");
        expected += Lv(3, "<td width='70%' align='middle'>");
        expected += Lv(3, "<font size=\"2\">");
        expected += Lv(3, "<%=request.getAttribute(\"PagesControl\")%>");
        expected += Lv(3, "</font>");
        expected += Lv(3, "</td>");
        expected += Lv(2, "</tr>");
        expected += Lv(2, "</table>");
        expected += Lv(2, "</center>");
        expected += Lv(2, "</form>");
        expected += "                </body>\r\n\n";

        const QString page = GenerateListPage(UserInfo(), rows, "<div>\n\t<p>", "</body>");
        ORVANE_COMPARE_TEXT(page, expected);
    }

    // The four field loops: which rows they write and which values they trim.
    void fieldLoops_data()
    {
        QTest::addColumn<FieldRows>("rows");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("record");

        QTest::newRow("no fields") << FieldRows{} << QString() << QString() << QString() << QString();

        QTest::newRow("empty and blank display names take the field name as caption")
            << FieldRows{Named("A", ""), Named("B", "  \t")}
            << Lv(3, "if(form1.A.value!='')") + Lv(4, "form1.Condition.value+=\" and A like '%\"+form1.A.value.replace(/'/g,\"''\")+\"%'\";")
                   + Lv(3, "if(form1.B.value!='')") + Lv(4, "form1.Condition.value+=\" and B like '%\"+form1.B.value.replace(/'/g,\"''\")+\"%'\";")
            << Lv(3, "<td><font size='2'>：</font><input type='text' size='10' ID='A' NAME='A'></td>")
                   + Lv(3, "<td><font size='2'>：</font><input type='text' size='10' ID='B' NAME='B'></td>")
            << Lv(3, "<th style='border-style: solid; border-width: 1'><a href='userinfo.do?Order=A'><b><font "
                     "color='#FFFFFF' face='新细明体'>A</font></b></a></th>")
                   + Lv(3, "<th style='border-style: solid; border-width: 1'><a href='userinfo.do?Order=B'><b><font "
                           "color='#FFFFFF' face='新细明体'>B</font></b></a></th>")
            << Lv(3, "<td style='border-style: solid; border-width: 1'><%=html(aUserInfo[i].getA())%></td>")
                   + Lv(3, "<td style='border-style: solid; border-width: 1'><%=html(aUserInfo[i].getB())%></td>");

        QTest::newRow("trailing blank of a field name kept only in the getter")
            << FieldRows{Named("Nick ", " 昵称\t")}
            << Lv(3, "if(form1.Nick.value!='')")
                   + Lv(4, "form1.Condition.value+=\" and Nick like '%\"+form1.Nick.value.replace(/'/g,\"''\")+\"%'\";")
            << Lv(3, "<td><font size='2'>昵称：</font><input type='text' size='10' ID='Nick' NAME='Nick'></td>")
            << Lv(3, "<th style='border-style: solid; border-width: 1'> <a href='userinfo.do?Order=Nick'><b><font "
                     "color='#FFFFFF' face='新细明体'>昵称</font></b></a></th>")
            << Lv(3, "<td style='border-style: solid; border-width: 1'><%=html(aUserInfo[i].getNick ())%></td>");

        // Every Prim row links to the edit page, not only the key's; the link passes the row's own
        // value. A blank below the blank's code (a control character) is trimmed as well.
        QTest::newRow("Prim rows other than the key link too")
            << FieldRows{Named("UserID", "编号", true), Named("Other\x01", "", true)}
            << Lv(3, "if(form1.UserID[1].value!='')")
                   + Lv(4, "form1.Condition.value+=\" and UserID like '%\"+form1.UserID[1].value.replace(/'/g,\"''\")+\"%'\";")
                   + Lv(3, "if(form1.Other.value!='')")
                   + Lv(4, "form1.Condition.value+=\" and Other like '%\"+form1.Other.value.replace(/'/g,\"''\")+\"%'\";")
            << Lv(3, "<td><font size='2'>编号：</font><input type='text' size='10' ID='UserID' NAME='UserID'></td>")
                   + Lv(3, "<td><font size='2'>：</font><input type='text' size='10' ID='Other' NAME='Other'></td>")
            << Lv(3, "<th style='border-style: solid; border-width: 1'> <a href='userinfo.do?Order=UserID'><b><font "
                     "color='#FFFFFF' face='新细明体'>编号</font></b></a></th>")
                   + Lv(3, "<th style='border-style: solid; border-width: 1'><a href='userinfo.do?Order=Other'><b><font "
                           "color='#FFFFFF' face='新细明体'>Other</font></b></a></th>")
            << Lv(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                     "FindEdit('<%=html(js(aUserInfo[i].getUserID()))%>')\"> <%=html(aUserInfo[i].getUserID())%></a></td>")
                   + Lv(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                           "FindEdit('<%=html(js(aUserInfo[i].getOther\x01()))%>')\"> <%=html(aUserInfo[i].getOther\x01())%></a></td>");
    }
    void fieldLoops()
    {
        QFETCH(FieldRows, rows);
        const QString page = GenerateListPage(UserInfo(), rows, QString(), QString());
        QTEST(Between(page, kQueryStart, kQueryEnd), "query");
        QTEST(Between(page, kSearchStart, kSearchEnd), "search");
        QTEST(Between(page, kHeadStart, kHeadEnd), "head");
        QTEST(Between(page, kRecordStart, kRecordEnd), "record");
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
            << Lv(2, "function FindEdit(UserID)") + Lv(2, "{") + Lv(3, "form1.Act.value=\"FindEdit\";")
                   + Lv(3, "document.getElementById('UserID').value=UserID;")
            << Lv(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                     "FindEdit('<%=html(js(aUserInfo[i].getUserID()))%>')\"> <%=html(aUserInfo[i].getUserID())%></a></td>")
            << Lv(3, "<INPUT name=UserID id=UserID type=hidden >");
        QTest::newRow("key and second key")
            << "UserID" << "LoginName"
            << Lv(2, "function FindEdit(UserID,LoginName)") + Lv(2, "{") + Lv(3, "form1.Act.value=\"FindEdit\";")
                   + Lv(3, "document.getElementById('UserID').value=UserID;")
                   + Lv(3, "form1.LoginName.value=LoginName;")
            << Lv(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                     "FindEdit('<%=html(js(aUserInfo[i].getUserID()))%>','<%=html(js(aUserInfo[i].getLoginName()))%>')\"> "
                     "<%=html(aUserInfo[i].getUserID())%></a></td>")
            << Lv(3, "<INPUT name=UserID id=UserID type=hidden >");
        QTest::newRow("no key at all")
            << "" << ""
            << Lv(2, "function FindEdit()") + Lv(2, "{") + Lv(3, "form1.Act.value=\"FindEdit\";")
                   + Lv(3, "document.getElementById('').value=;")
            << Lv(3, "<td style='border-style: solid; border-width: 1'><a href='' onclick=\"return "
                     "FindEdit('<%=html(js(aUserInfo[i].getUserID()))%>')\"> <%=html(aUserInfo[i].getUserID())%></a></td>")
            << Lv(3, "<INPUT name= id= type=hidden >");
    }
    void findEdit()
    {
        QFETCH(QString, keyField);
        QFETCH(QString, secondKey);
        GenerationContext ctx = UserInfo();
        ctx.KeyField = keyField;
        ctx.SecondKeyField = secondKey;
        const QString page = GenerateListPage(ctx, FieldRows{Named("UserID", "", true)}, QString(), QString());

        QFETCH(QString, function);
        QVERIFY2(page.contains(function + Lv(3, "form1.submit();")), qPrintable(page));
        QFETCH(QString, cell);
        QCOMPARE(Between(page, kRecordStart, kRecordEnd), cell);
        QFETCH(QString, hidden);
        QVERIFY2(page.contains(Lv(1, "<form METHOD=POST name=form1 id=form1 action=\"userinfo.do\">") + hidden),
                 qPrintable(page));
        QVERIFY(page.contains(Lv(3, "<INPUT name=" + keyField + "All type=hidden onclick=\"SelectAll('" + keyField
                                        + "')\">")));
    }

    // The templates are inserted whole after the body tag and after the form's end.
    void templates_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("three lines") << "<a>\n  <b>\n\t<c>" << "                <a>\r\n  <b>\r\n\t<c>\r\n\n";
        QTest::newRow("three lines and a final line break") << "<a>\n<b>\n<c>\n" << "                <a>\r\n<b>\r\n<c>\r\n\n";
        QTest::newRow("carriage returns already there") << "<a>\r\n<b>" << "                <a>\r\n<b>\r\n\n";
        QTest::newRow("empty line inside, trailing blank kept") << "</div>\n\n</table> " << "                </div>\r\n\r\n</table> \r\n\n";
        QTest::newRow("empty") << "" << "                \n";
    }
    void templates()
    {
        QFETCH(QString, pane);
        QFETCH(QString, inserted);
        const QString page = GenerateListPage(UserInfo(), FieldRows{}, pane, pane);
        QVERIFY(page.contains(Lv(2, "<body onload=\"ShowMsg()\">") + inserted
                              + Lv(1, "<form METHOD=POST name=form1 id=form1 action=\"userinfo.do\">")));
        QVERIFY(page.endsWith(Lv(2, "</center>") + Lv(2, "</form>") + inserted));
    }

    // Only the URL takes the lower-case class name; letters beyond A to Z follow Unicode rules.
    void lowerClassName_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("lower");
        QTest::newRow("ASCII") << "UserInfo" << "userinfo";
        QTest::newRow("accented and Chinese") << "ÄrgerÉ用户" << "ärgeré用户";
    }
    void lowerClassName()
    {
        QFETCH(QString, className);
        QFETCH(QString, lower);
        GenerationContext ctx = UserInfo();
        ctx.ClassName = className;
        const QString page = GenerateListPage(ctx, FieldRows{Named("X", "")}, QString(), QString());
        QVERIFY(page.contains("action=\"" + lower + ".do\">\n"));
        QVERIFY(page.contains("<a href='" + lower + ".do?Order=X'>"));
        QVERIFY(page.contains(Lv(2, className + "[] a" + className + "=(" + className + "[])request.getAttribute(\"a"
                                        + className + "\");")));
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
        QTest::newRow("case differs") << "UserID" << "userid" << "userid";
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
        const QString name = fieldName.trimmed();
        QCOMPARE(Between(page, kQueryStart, kQueryEnd),
                 Lv(3, "if(form1." + box + ".value!='')")
                     + Lv(4, "form1.Condition.value+=\" and " + name + " like '%\"+form1." + box
                                 + ".value.replace(/'/g,\"''\")+\"%'\";"));
    }
};

QTEST_APPLESS_MAIN(TestListPage)
#include "test_pages_list.moc"
