/*
 * Checks the Java text that GenerateStrutsAction builds for a Struts action class, character for
 * character. One test pins a whole class; the others vary one input at a time and look at single
 * lines by position, or at the tail that starts with getBean. The context carries the table and
 * its keys, the second argument feeds the locals and setters of getBean, and the third feeds the
 * column names allowed in conditions and orders. Because positions are absolute, a line added to
 * or dropped from the generated class shifts those after it, so the full text and the positions
 * have to change together.
 */
#include "fixtures.h"
#include "run/run.h"
#include "generators/struts/struts.h"

#include <QTest>

using namespace orvane;
using orvane::test::ContextOf;
using orvane::test::Field;
using orvane::test::MakeTable;
using orvane::test::Lines;

namespace {

// A table with an int key and a String second key, so its lookups take two arguments. Callers get
// a fresh value and may overwrite single members before generating.
GenerationContext UserContext()
{
    // The third argument of Field marks the key and the fourth the second key; LoginName therefore
    // passes false before its true.
    return ContextOf(MakeTable("UserInfo", "T_USER", "com.dao.user"),
                     {Field("UserID", "int", true), Field("LoginName", "String", false, true)});
}

// The table Item with the key K and, when named, a second key.
GenerationContext ItemContext(const QString &keyType, const QString &secondKey = {}, const QString &secondType = {})
{
    // The key comes first in the list. Its type is passed on as spelled, which matters because
    // "int" and "Int" lead to different Java.
    FieldRows keys{Field("K", keyType, true)};
    // An empty name leaves the second key out whatever its type says, so data rows without a
    // second key may carry "int", "String" or nothing as secondType.
    if (!secondKey.isEmpty())
        keys << Field(secondKey, secondType, false, true);
    return ContextOf(MakeTable("Item"), keys);
}

// Builds an ordinary, non-key row. The two texts end up in the comment behind the row's line in
// getBean: "年龄" and "周岁" on an int row give "//年龄  周岁".
FieldRow Row(const QString &name, const QString &javaType, const QString &cname, const QString &desca)
{
    FieldRow f = Field(name, javaType);
    f.CName = cname;
    f.Desca = desca;
    return f;
}

// Line n (counted from 1) of a text, without its line feed.
QString LineAt(const QString &text, int n)
{
    // Empty lines count, since split keeps them. A number past the end yields an empty string
    // instead of an assertion, so a text that is too short shows up as an ordinary failed
    // comparison.
    return text.split(QLatin1Char('\n')).value(n - 1);
}

// The text from the line that is exactly `first` up to the end.
QString From(const QString &text, const QString &first)
{
    // The line feeds on both sides make this a match of a whole line, indent included. A line that
    // opens the text, or ends it without a feed, is not found. The + 1 below skips the leading
    // feed so that the result begins with the line itself.
    const qsizetype at = text.indexOf(QLatin1Char('\n') + first + QLatin1Char('\n'));
    return at < 0 ? QString() : text.mid(at + 1);
}

// Eight blanks are one indent level, the same as level 1 in Lines. From needs the exact line, so
// the blank after the bracket and the two before the brace belong to it.
const QString kGetBeanHead = "        private Object getBean( HttpServletRequest request)  {";

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the slot of the same name without that ending. Column names and types there must agree with the
// QFETCH lines. The tests share no members; each builds its own context, so their order does not
// matter.
class TestStrutsAction : public QObject {
    Q_OBJECT

private slots:
    // The whole class for a table with an int key, a String second key and one row of each
    // kind of JavaType.
    void wholeText()
    {
        // The three rows also cover the comment texts: CName alone, both texts, and Desca alone.
        // With CName empty, the CreateTime line still has its five separating blanks before "创建于".
        const FieldRows rows{Row("LoginName", "String", "登录名", ""), Row("Age", "int", "年龄", "周岁"),
                             Row("CreateTime", "Timestamp", "", "创建于")};
        // The key row stands only in the full list, because getBean reads the key from the context
        // and would read it twice if it were among the rows. The full list has four names, which
        // gives UserID|LoginName|Age|CreateTime and the limit {0,4} in the condition pattern.
        FieldRows allRows{Field("UserID", "int", true)};
        allRows += rows;
        // Each pair is an indent level and the line without its indent. The levels are pinned as
        // generated, even where neighbouring statements differ, as in the else branch of add. The
        // strings are escaped once for C++ on top of Java's own escapes: \\\" here is \" in the
        // Java source, while the \t in the getPages call is a real tab.
        const QString expected = Lines()
            (1, "package com.struts.user;")
            (1, "import com.struts.allbase.*;")
            (1, "import org.apache.struts.action.*;")
            (1, "import javax.servlet.http.*;")
            (1, "import com.domain.*;")
            (1, "import com.dao.user.*;")
            (1, "import org.apache.commons.logging.Log;")
            (1, "import org.apache.commons.logging.LogFactory;")
            (1, "import java.sql.Timestamp;")
            (1, "import org.tarnel.util.*;")
            (1, "import java.util.*;")
            (1, "public class UserInfoAction extends AllBaseAction {")
            (2, "private static Log log = LogFactory.getLog(\"UserInfoAction\");")
            (1, "public ActionForward execute(ActionMapping actionMapping, ActionForm actionForm, HttpServletRequest httpServletRequest, HttpServletResponse httpServletResponse) {")
            (2, "super.execute(actionMapping,actionForm,httpServletRequest,httpServletResponse);")
            (2, "HttpServletRequest request=httpServletRequest;")
            (2, "String Act=request.getParameter(\"Act\");")
            (2, "String OrderStr=nullToS(request.getParameter(\"Order\"));")
            (2, "String CurPageStr=nullToS(request.getParameter(\"CurPage\"));")
            (2, "if(Act!=null&&(Act.equals(\"Add\")||Act.equals(\"Edit\")||Act.equals(\"Del\"))&&!\"POST\".equals(request.getMethod()))")
            (3, "Act=null;")
            (2, "UserInfoDAO.Msg=\"\";")
            (2, "String RequestOrigin=request.getHeader(\"Origin\")!=null?request.getHeader(\"Origin\"):request.getHeader(\"Referer\");")
            (2, "String RequestHost=request.getHeader(\"X-Forwarded-Host\")!=null?request.getHeader(\"X-Forwarded-Host\").split(\",\")[0].trim():request.getHeader(\"Host\");")
            (2, "if(Act!=null&&(Act.equals(\"Add\")||Act.equals(\"Edit\")||Act.equals(\"Del\"))&&RequestOrigin!=null&&!RequestOrigin.replaceFirst(\"^[A-Za-z][A-Za-z0-9+.-]*://([^/?#]*).*$\",\"$1\").equalsIgnoreCase(RequestHost))")
            (3, "Act=null;")
            (2, "request.setAttribute(\"OrderInput\", \"<input type=hidden name='Order' value=\"+(OrderStr.matches(\"(?:UserID|LoginName|Age|CreateTime)\")?OrderStr:\"\")+\">\");")
            (2, "request.setAttribute(\"CurPageInput\", \"<input type=hidden name='CurPage' value=\"+(CurPageStr.matches(\"[0-9]+\")?CurPageStr:\"\")+\">\");")
            (2, "request.setAttribute(\"ConditionInput\",\"<Input type='hidden' name='Condition' value=\\\"\"+nullToS(request.getParameter(\"Condition\")).replace(\"&\",\"&amp;\").replace(\"\\\"\",\"&quot;\").replace(\"<\",\"&lt;\")+\"\\\">\");")
            (2, "if(Act!=null&&Act.equals(\"FindAdd\"))//进入增加画面")
            (3, "return actionMapping.findForward(\"FindAdd\");")
            (2, "if(Act!=null&&Act.equals(\"Add\")){//进入增加存盘")
            (3, "if(add(request))")
            (4, "return actionMapping.findForward(\"FindEdit\");")
            (3, "else")
            (4, "return actionMapping.findForward(\"FindAdd\");")
            (2, "}")
            (2, "if(Act!=null&&Act.equals(\"FindEdit\")){//进入修改画面")
            (3, "findEdit(request);")
            (3, "return actionMapping.findForward(\"FindEdit\");")
            (2, "}")
            (2, "if(Act!=null&&Act.equals(\"Edit\"))//进入修改存盘")
            (3, "if(!edit(request))")
            (4, "return actionMapping.findForward(\"FindEdit\");")
            (2, "if(Act!=null&&Act.equals(\"Detail\"))//明细")
            (3, "detail(request);")
            (2, "if(Act!=null&&Act.equals(\"Del\"))//删除")
            (3, "del(request);")
            (2, "//request.setAttribute(\"aUserInfo\",UserInfoDAO.findAll());")
            (2, "findCond(request);")
            (2, "return actionMapping.findForward(\"List\");")
            (1, "}")
            (1, " private boolean add( HttpServletRequest request) {")
            (2, "UserInfoDAO UserInfoDAO= new UserInfoDAO();")
            (2, "UserInfo userinfo= (UserInfo)getBean(request);")
            (2, "if(UserInfoDAO.find(userinfo.getUserID(),userinfo.getLoginName())==null){//不存在则加入")
            (3, "if (UserInfoDAO.insertMax(userinfo) == 1) {")
            (4, " log.trace(\"add ok\");")
            (4, "request.setAttribute(\"UserInfo\",userinfo);")
            (4, "return true;")
            (3, "}")
            (3, "else{")
            (4, "log.trace(\"add false\");")
            (4, "request.setAttribute(\"Status\",\"Add\");")
            (4, "request.setAttribute(\"UserInfo\",userinfo);")
            (4, "request.setAttribute(\"Msg\", \"新增失败!\"+UserInfoDAO.Msg);")
            (4, "return false;")
            (3, "}")
            (2, "}")
            (2, "else{")
            (4, "request.setAttribute(\"UserInfo\",userinfo);")
            (4, "request.setAttribute(\"Status\",\"Add\");")
            (3, "request.setAttribute(\"Msg\", \"新增失败!记录已存在\");")
            (3, "return false;")
            (2, "}")
            (1, "}")
            (1, "private void findEdit(HttpServletRequest request){")
            (2, "String[] aUserID = request.getParameterValues(\"UserID\");")
            (2, "if (aUserID==null||aUserID.length<1){")
            (3, "return;")
            (2, "}")
            (2, "UserInfo userinfo = UserInfoDAO.find(Integer.parseInt(aUserID[0]),(String)request.getParameter(\"LoginName\"));")
            (2, "log.trace(\"userinfo:\"+userinfo);")
            (2, "request.setAttribute(\"UserInfo\", userinfo);")
            (1, "}")
            (1, "private void detail(HttpServletRequest request){")
            (2, "String[] aUserID = request.getParameterValues(\"UserID\");")
            (2, "if (aUserID==null||aUserID.length<1){")
            (3, "return;")
            (2, "}")
            (2, "UserInfo userinfo = UserInfoDAO.find(Integer.parseInt(aUserID[0]),(String)request.getParameter(\"LoginName\"));")
            (2, "log.trace(\"userinfo:\"+userinfo);")
            (2, "request.setAttribute(\"UserInfo\", userinfo);")
            (1, "}")
            (1, "private  boolean edit(HttpServletRequest request) {")
            (2, "UserInfoDAO UserInfoDAO= new UserInfoDAO();")
            (2, "UserInfo userinfo= (UserInfo)getBean(request);")
            (2, "if (UserInfoDAO.update(userinfo)) {")
            (3, " log.trace(\"update ok\");")
            (3, "return true;")
            (2, "}")
            (2, "else{")
            (3, "request.setAttribute(\"Msg\", \"修改失败!\"+UserInfoDAO.Msg);")
            (3, "request.setAttribute(\"UserInfo\", userinfo);")
            (3, "return false;")
            (2, "}")
            (1, "}")
            (1, "private  boolean del(HttpServletRequest request) {")
            (2, "UserInfoDAO UserInfoDAO= new UserInfoDAO();")
            (2, "String[] aUserID= request.getParameterValues(\"UserID\");")
            (2, "if (UserInfoDAO.delete(aUserID,(String)request.getParameter(\"LoginName\"))) {")
            (3, " log.trace(\"delete ok\");")
            (3, "return true;")
            (2, "}")
            (2, "else{")
            (3, "request.setAttribute(\"Msg\", \"删除失败!\"+UserInfoDAO.Msg);")
            (3, "return false;")
            (2, "}")
            (1, "}")
            (1, "private  void findCond(HttpServletRequest request) {")
            (2, "int CurPage =(request.getParameter(\"CurPage\") == null|| request.getParameter(\"CurPage\").equals(\"\"))? 1: Integer.parseInt(request.getParameter(\"CurPage\"));")
            (2, "int AllCount=0;")
            (2, "log.trace(\"目前跳转到\" + CurPage + \"页\");")
            (2, "String condition = \"\";//and UserID=\" + request.getParameter(\"UserID\");")
            (2, "DoFunction doFunction = new DoFunction();")
            (2, "doFunction.setRowOfPage(getPageCount()); //不设置默认为20 ")
            (2, "doFunction.setCurPage(CurPage);")
            (2, "String  getCondition=nullToS(request.getParameter(\"Condition\"));")
            (2, "if(!getCondition.matches(\"( and (?:UserID|LoginName|Age|CreateTime) like '%(?:[^'\\\\\\\\%_]|''|\\\\\\\\[\\\\\\\\%_])*+%' escape '\\\\\\\\'){0,4}+\"))")
            (3, "getCondition=\"\";")
            (2, "if(!getCondition.equals(\"\"))")
            (3, "condition +=getCondition;")
            (2, "int Pages =doFunction.getPages(\tdoFunction.getRowOfPage(),\"T_USER\",condition); ")
            (2, "AllCount=doFunction.getRow();")
            (2, "log.trace(\"总页数:\" + Pages + \"页\");")
            (2, "String Order=\"UserID\";")
            (2, "if(request.getParameter(\"Order\")!=null&&request.getParameter(\"Order\").matches(\"(?:UserID|LoginName|Age|CreateTime)\"))")
            (3, "Order=request.getParameter(\"Order\");")
            (2, "condition+=\"order by \"+Order+\" ASC\";")
            (2, "UserInfo[] aUserInfo = UserInfoDAO.findByCond(doFunction, condition); ")
            (2, "String PageInput=\"<Input type='hidden' name='CurPage' value=\"+CurPage+\">\";")
            (2, "PageInput+=\"<Input type='hidden' name='Pages' value=\"+Pages+\">\";")
            (2, "PageInput+=\"<Input type='hidden' name='Condition' value=\\\"\"+getCondition.replace(\"&\",\"&amp;\").replace(\"\\\"\",\"&quot;\").replace(\"<\",\"&lt;\")+\"\\\">\";")
            (2, "request.setAttribute(\"PageInput\",PageInput);")
            (2, "request.setAttribute(\"aUserInfo\",aUserInfo);")
            (2, "request.setAttribute(\"PagesControl\", PagesControl(CurPage,Pages,AllCount));")
            (1, "}")
            (1, "private Object getBean( HttpServletRequest request)  {")
            (2, "int UserID = (request.getParameter(\"UserID\")==null||request.getParameter(\"UserID\").equals(\"\"))?-1:Integer.parseInt(request.getParameter(\"UserID\"));")
            (2, "UserInfo userinfo=new UserInfo();")
            (2, "String LoginName = request.getParameter(\"LoginName\");         //登录名     ")
            (2, "int Age = (request.getParameter(\"Age\")==null||request.getParameter(\"Age\").equals(\"\"))?0:Integer.parseInt(request.getParameter(\"Age\"));        //年龄  周岁")
            (2, "Timestamp CreateTime = str2DBTimestamp(request.getParameter(\"CreateTime\"));         //     创建于")
            (2, "userinfo.setUserID(UserID);")
            (2, "userinfo.setLoginName(LoginName);")
            (2, "userinfo.setAge(Age);")
            (2, "userinfo.setCreateTime(CreateTime);")
            (2, "return userinfo;")
            (1, "}")
            (1, "}").text();
        // The arguments are not interchangeable: rows decides the locals and setters of getBean,
        // allRows the names in OrderInput and findCond. The find and delete calls come from the
        // keys in the context.
        COMPARE_TEXT(GenerateStrutsAction(UserContext(), rows, allRows), expected);
    }

    // Lines 82 and 91: the same lookup in findEdit and detail, by key type and second key.
    void lookupLine_data()
    {
        QTest::addColumn<QString>("keyType");
        QTest::addColumn<QString>("secondKey");
        QTest::addColumn<QString>("secondType");
        QTest::addColumn<QString>("call");
        // The first key is taken from the array that getParameterValues returns, named "a" plus
        // the key name, while the second key is a single request parameter. That is why the two
        // arguments look different even when both are int.
        const QString intKey = "Integer.parseInt(aK[0])";
        // The empty secondKey drops the second argument altogether; the "int" beside it has no
        // effect.
        QTest::newRow("int, none") << "int" << "" << "int" << "find(" + intKey + ")";
        QTest::newRow("int, int") << "int" << "S" << "int"
                                  << "find(" + intKey + ",Integer.parseInt(request.getParameter(\"S\")))";
        QTest::newRow("int, String") << "int" << "S" << "String"
                                     << "find(" + intKey + ",(String)request.getParameter(\"S\"))";
        QTest::newRow("String, none") << "String" << "" << "String" << "find(aK[0])";
        QTest::newRow("String, int") << "String" << "S" << "int"
                                     << "find(aK[0],Integer.parseInt(request.getParameter(\"S\")))";
        QTest::newRow("String, String") << "String" << "S" << "String" << "find(aK[0],(String)request.getParameter(\"S\"))";
        // A type other than int or long goes through unconverted, so the first key is plain aK[0]
        // and the second keeps the (String) form.
        QTest::newRow("Timestamp key is passed as text") << "Timestamp" << "" << "" << "find(aK[0])";
        // The type name is compared with its case: "Int" gets the text form for both keys, where
        // "int" would give Integer.parseInt.
        QTest::newRow("Int key is not int") << "Int" << "S" << "Int" << "find(aK[0],(String)request.getParameter(\"S\"))";
        QTest::newRow("Timestamp second key as text") << "int" << "S" << "Timestamp"
                                                      << "find(" + intKey + ",(String)request.getParameter(\"S\"))";
        // Each key is converted by its own type, independent of the other. A long key with a
        // String second key gives find(Long.parseLong(aK[0]),(String)request.getParameter("S")).
        const QString longKey = "Long.parseLong(aK[0])";
        QTest::newRow("long, none") << "long" << "" << "" << "find(" + longKey + ")";
        QTest::newRow("long, String") << "long" << "S" << "String"
                                      << "find(" + longKey + ",(String)request.getParameter(\"S\"))";
        QTest::newRow("long, long") << "long" << "S" << "long"
                                    << "find(" + longKey + ",Long.parseLong(request.getParameter(\"S\")))";
        QTest::newRow("String, long") << "String" << "S" << "long"
                                      << "find(aK[0],Long.parseLong(request.getParameter(\"S\")))";
        QTest::newRow("int, long") << "int" << "S" << "long"
                                   << "find(" + intKey + ",Long.parseLong(request.getParameter(\"S\")))";
        QTest::newRow("Long key is not long") << "Long" << "S" << "Long" << "find(aK[0],(String)request.getParameter(\"S\"))";
    }
    void lookupLine()
    {
        QFETCH(QString, keyType);
        QFETCH(QString, secondKey);
        QFETCH(QString, secondType);
        QFETCH(QString, call);
        const GenerationContext ctx = ItemContext(keyType, secondKey, secondType);
        // Both lists can stay empty, since the lookup depends on the context alone. Rows would not
        // move these lines either, because their code comes later, in getBean.
        const QString text = GenerateStrutsAction(ctx, {}, {});
        const QString expected = "                Item item = ItemDAO." + call + ";";
        // findEdit and detail have bodies of the same length and form, so one expected string
        // serves both, nine lines apart. Checking both catches a change made to just one of them.
        QCOMPARE(LineAt(text, 82), expected);
        QCOMPARE(LineAt(text, 91), expected);
    }

    // Line 56 (add's existence check) and line 111 (del's delete call).
    void addAndDelForms_data()
    {
        QTest::addColumn<QString>("secondKey");
        QTest::addColumn<QString>("secondType");
        QTest::addColumn<QString>("addCheck");
        QTest::addColumn<QString>("delCall");
        // The check in add reads its keys back through the bean's getters, so no conversion
        // appears in it. The delete call takes the whole array aK, not its first element, so
        // several selected rows go in one call.
        QTest::newRow("no second key") << "" << "int" << "ItemDAO.find(item.getK())"
                                       << "ItemDAO.delete(aK)";
        QTest::newRow("String second key") << "S" << "String" << "ItemDAO.find(item.getK(),item.getS())"
                                           << "ItemDAO.delete(aK,(String)request.getParameter(\"S\"))";
        // Unlike the lookup in findEdit, which would parse an int second key, delete takes it as
        // the (String) parameter for either type listed here.
        QTest::newRow("int second key still goes as text")
            << "S" << "int" << "ItemDAO.find(item.getK(),item.getS())"
            << "ItemDAO.delete(aK,(String)request.getParameter(\"S\"))";
    }
    void addAndDelForms()
    {
        QFETCH(QString, secondKey);
        QFETCH(QString, secondType);
        QFETCH(QString, addCheck);
        QFETCH(QString, delCall);
        // The first key stays int throughout; what varies is whether a second key exists and of
        // which type.
        const GenerationContext ctx = ItemContext("int", secondKey, secondType);
        const QString text = GenerateStrutsAction(ctx, {}, {});
        // The Java comment at the end belongs to the generated line and has to match as well.
        QCOMPARE(LineAt(text, 56), "                if(" + addCheck + "==null){//不存在则加入");
        QCOMPARE(LineAt(text, 111), "                if (" + delCall + ") {");
    }

    // Line 149: only the exact "int" key is parsed; any other type keeps the parameter's text.
    void getBeanKeyLine_data()
    {
        QTest::addColumn<QString>("keyType");
        QTest::addColumn<QString>("line");
        // A missing or empty key parameter becomes -1, whereas an ordinary int row falls back to
        // 0. A request without K therefore yields K = -1 and an empty Age yields 0.
        QTest::newRow("int") << "int"
                             << "int K = (request.getParameter(\"K\")==null||request.getParameter(\"K\").equals(\"\"))?-1:"
                                "Integer.parseInt(request.getParameter(\"K\"));";
        QTest::newRow("String") << "String" << "String K = request.getParameter(\"K\");";
        QTest::newRow("Int") << "Int" << "Int K = request.getParameter(\"K\");";
        QTest::newRow("Timestamp") << "Timestamp" << "Timestamp K = request.getParameter(\"K\");";
        // long is parsed just as int is, with the same -1 for a missing or empty parameter; only
        // the parse call and the declared type differ.
        QTest::newRow("long") << "long"
                              << "long K = (request.getParameter(\"K\")==null||request.getParameter(\"K\").equals(\"\"))?-1:"
                                 "Long.parseLong(request.getParameter(\"K\"));";
        // The capital letter makes this another type, so the parameter is taken over as it is.
        QTest::newRow("Long") << "Long" << "Long K = request.getParameter(\"K\");";
    }
    void getBeanKeyLine()
    {
        QFETCH(QString, keyType);
        QFETCH(QString, line);
        // The key line directly follows the head of getBean. With no rows given it has no comment
        // at its end, so the line closes with the semicolon.
        QCOMPARE(LineAt(GenerateStrutsAction(ItemContext(keyType), {}, {}), 149), "                " + line);
    }

    // Line 151, one row at a time: the form follows the exact JavaType, and the comment keeps its
    // blanks around empty texts.
    void getBeanRow_data()
    {
        QTest::addColumn<QString>("javaType");
        QTest::addColumn<QString>("cname");
        QTest::addColumn<QString>("desca");
        QTest::addColumn<QString>("line");
        // The blanks are part of the contract. int lines have eight before the slashes and two
        // between the texts; the String, Timestamp and BigDecimal lines below have nine and five.
        // The prefix stops at the slashes so that the cases can append their own texts.
        const QString intLine = "int F = (request.getParameter(\"F\")==null||request.getParameter(\"F\").equals(\"\"))?0:"
                                "Integer.parseInt(request.getParameter(\"F\"));        //";
        QTest::newRow("int") << "int" << "名" << "说明" << intLine + "名  说明";
        // With both texts empty, the two separating blanks remain at the end of the line, so
        // trailing blanks must not be stripped from either side of the comparison.
        QTest::newRow("int, empty texts") << "int" << "" << "" << intLine + "  ";
        QTest::newRow("Timestamp") << "Timestamp" << "时间" << "d"
                                   << "Timestamp F = str2DBTimestamp(request.getParameter(\"F\"));         //时间     d";
        QTest::newRow("String") << "String" << "c" << "" << "String F = request.getParameter(\"F\");         //c     ";
        QTest::newRow("Int is another type") << "Int" << "c" << "d" << "Int F = request.getParameter(\"F\");         //c     d";
        QTest::newRow("timestamp is another type")
            << "timestamp" << "c" << "d" << "timestamp F = request.getParameter(\"F\");         //c     d";
        // long shares the spacing of the int line and its fallback 0.
        QTest::newRow("long: the int line's blanks")
            << "long" << "名" << "说明"
            << "long F = (request.getParameter(\"F\")==null||request.getParameter(\"F\").equals(\"\"))?0:"
               "Long.parseLong(request.getParameter(\"F\"));        //名  说明";
        // BigDecimal is an object type, so a missing or empty parameter can become null, where the
        // primitive int and long need a number.
        QTest::newRow("BigDecimal: null when missing, the other types' blanks")
            << "BigDecimal" << "金额" << "d"
            << "BigDecimal F = (request.getParameter(\"F\")==null||request.getParameter(\"F\").equals(\"\"))?null:"
               "new BigDecimal(request.getParameter(\"F\"));         //金额     d";
        QTest::newRow("Long is another type") << "Long" << "c" << "d" << "Long F = request.getParameter(\"F\");         //c     d";
        QTest::newRow("bigdecimal is another type")
            << "bigdecimal" << "c" << "d" << "bigdecimal F = request.getParameter(\"F\");         //c     d";
        // Nothing is trimmed here: " c " and "d " with the five separating blanks give six blanks
        // between the letters, and the outer ones stay. Column names in the condition pattern, in
        // contrast, are trimmed.
        QTest::newRow("CName and Desca as stored, blanks kept")
            << "String" << " c " << "d " << "String F = request.getParameter(\"F\");         // c      d ";
        // Text that would end the comment or make javac read an escape stays comment text.
        const QString stringLine = "String F = request.getParameter(\"F\");         //";
        // U+FF3C looks like a backslash but has no meaning to javac. The replacement holds for a
        // backslash in either text and also for one that stands alone.
        QTest::newRow("backslash as fullwidth") << "String" << "a\\b" << "\\" << stringLine + "a\uFF3Cb     \uFF3C";
        QTest::newRow("unicode escape of a line break")
            << "String" << "x\\u000anew java.io.File(\"j1\").mkdir();//" << ""
            << stringLine + "x\uFF3Cu000anew java.io.File(\"j1\").mkdir();//     ";
        // A raw line feed would put the rest of the comment on a line of its own, where it would
        // be read as Java, and would shift the lines after it.
        QTest::newRow("LF as one blank") << "String" << "a\nb" << "c\n" << stringLine + "a b     c ";
        QTest::newRow("CR as one blank") << "String" << "a\rb" << "\rc" << stringLine + "a b      c";
        // A CR LF pair counts as one break. Two pairs in a row, as in the second text, therefore
        // give two blanks and not four.
        QTest::newRow("CR LF as one blank") << "String" << "a\r\nb" << "c\r\n\r\nd" << stringLine + "a b     c  d";
        // In this order the characters form no pair, so each becomes its own blank.
        QTest::newRow("LF CR as two blanks") << "String" << "a\n\rb" << "" << stringLine + "a  b     ";
        // In a JSP page %> closes a block of Java even inside a line comment. Just the > right
        // behind a % is replaced: "%%>>" becomes two percent signs, one fullwidth sign and one
        // plain >.
        QTest::newRow("end of a page's Java block") << "String" << "a%>b" << "%%>>" << stringLine + "a%\uFF1Eb     %%\uFF1E>";
        // The replacements do not disturb one another. In the first text the backslash, the %> and
        // the CR LF are each replaced once. In the second a backslash separates % from >, and its
        // fullwidth form still does, so that > stays.
        QTest::newRow("mixed, each once") << "String" << "\\%>\r\n\\u0022" << "%\\>\n"
                                          << stringLine + "\uFF3C%\uFF1E \uFF3Cu0022     %\uFF3C> ";
        // Java ends a line only at CR, LF or CR LF, so U+2028 can stay. Quotes, markup and an
        // opening <% have no effect within a line comment either.
        QTest::newRow("other characters as they stand")
            << "String" << "<%=x%\\> ${a} '\"&#" << "</script>\u2028"
            << stringLine + "<%=x%\uFF3C> ${a} '\"&#     </script>\u2028";
    }
    void getBeanRow()
    {
        QFETCH(QString, javaType);
        QFETCH(QString, cname);
        QFETCH(QString, desca);
        QFETCH(QString, line);
        GenerationContext ctx = UserContext();
        const QString text = GenerateStrutsAction(ctx, {Row("F", javaType, cname, desca)}, {});
        // The row's local follows the key line and the creation of the object. The setters come
        // right after, the key's first, so the next two checks also prove that the row took up
        // exactly one line whatever its texts contained.
        QCOMPARE(LineAt(text, 151), "                " + line);
        QCOMPARE(LineAt(text, 152), "                userinfo.setUserID(UserID);");
        QCOMPARE(LineAt(text, 153), "                userinfo.setF(F);");
    }

    // Without rows, getBean is the key line, the object, the key setter and the return.
    void getBeanWithoutRows()
    {
        GenerationContext ctx = UserContext();
        // Overwriting the type alone switches the key line to the unparsed form; the name UserID
        // stays.
        ctx.KeyJavaType = "String";
        const QString text = GenerateStrutsAction(ctx, {}, {});
        // LoginName is missing here although it is the second key of the context: getBean reads it
        // just when it is among the rows. The last closing brace is that of the class.
        COMPARE_TEXT(From(text, kGetBeanHead), Lines()(1, "private Object getBean( HttpServletRequest request)  {")
                                                  (2, "String UserID = request.getParameter(\"UserID\");")
                                                  (2, "UserInfo userinfo=new UserInfo();")
                                                  (2, "userinfo.setUserID(UserID);")
                                                  (2, "return userinfo;")
                                                  (1, "}")
                                                  (1, "}").text());
    }

    // Both passes walk the rows in the order given.
    void getBeanKeepsRowOrder()
    {
        // The names are neither in rising nor in falling order, so a sort by name in either
        // direction would fail here.
        const FieldRows rows{Row("c", "String", "", ""), Row("a", "int", "", ""), Row("b", "Timestamp", "", "")};
        // After the split, index 0 is the head, 1 the key line and 2 the new object. The three
        // locals are at 3 to 5, the key setter at 6 and the row setters at 7 to 9.
        const QStringList lines = From(GenerateStrutsAction(UserContext(), rows, rows), kGetBeanHead).split('\n');
        QVERIFY(lines.value(3).startsWith("                String c = "));
        QVERIFY(lines.value(4).startsWith("                int a = "));
        QVERIFY(lines.value(5).startsWith("                Timestamp b = "));
        // The setter is "set" plus the stored name with no capital added, hence setc and not setC.
        QCOMPARE(lines.mid(6, 4), QStringList({"                userinfo.setUserID(UserID);",
                                               "                userinfo.setc(c);", "                userinfo.seta(a);",
                                               "                userinfo.setb(b);"}));
    }

    // Line 1 takes the derived package, line 6 the unchanged one.
    void packages_data()
    {
        QTest::addColumn<QString>("packName");
        QTest::addColumn<QString>("actionPackage");
        // The first "dao" in the package name becomes "struts" and the remainder is kept.
        QTest::newRow("com.dao.user") << "com.dao.user" << "com.struts.user";
        // One replacement is made, so the "dao" that begins "daoitem" survives.
        QTest::newRow("first dao only") << "com.dao.daoitem" << "com.struts.daoitem";
        QTest::newRow("case-sensitive") << "com.DAO.user" << "com.DAO.user";
        QTest::newRow("no dao") << "com.web.user" << "com.web.user";
        // The search is for plain text and not for a whole package part: the first hit lies inside
        // "daox", which becomes "strutsx", and the real "dao" part after it is left alone.
        QTest::newRow("inside a word") << "com.daox.dao.user" << "com.strutsx.dao.user";
        QTest::newRow("empty") << "" << "";
    }
    void packages()
    {
        QFETCH(QString, packName);
        QFETCH(QString, actionPackage);
        GenerationContext ctx = UserContext();
        // Setting the name after the context was built is enough, since the action package is
        // derived from it during generation.
        ctx.PackName = packName;
        const QString text = GenerateStrutsAction(ctx, {}, {});
        QCOMPARE(LineAt(text, 1), "        package " + actionPackage + ";");
        QCOMPARE(LineAt(text, 6), "        import " + packName + ".*;");
    }

    // The value-object variable is the class name in lower case, beyond A to Z as well.
    void lowerClassName()
    {
        GenerationContext ctx = UserContext();
        // Mixes a letter outside A to Z, plain capitals and characters without case. Lowering
        // turns Ä into ä and LIST into list, and leaves 用户 as it is.
        ctx.ClassName = "ÄrgerLIST用户";
        const QString text = GenerateStrutsAction(ctx, {}, {});
        // The type name and the cast keep the spelling of the class; only the variable is lowered.
        QCOMPARE(LineAt(text, 55), "                ÄrgerLIST用户 ärgerlist用户= (ÄrgerLIST用户)getBean(request);");
        QCOMPARE(LineAt(text, 12), "        public class ÄrgerLIST用户Action extends AllBaseAction {");
    }

    // The sort column test of findCond is one line at level 2 guarding the assignment at level 3.
    void orderTestIsOneLine()
    {
        // With no brace, the Java if governs just the next statement, so the assignment has to
        // follow directly and the test must not be split over two lines. The prefix and the last
        // character are checked here because the names in the pattern belong to another test.
        const QString text = GenerateStrutsAction(UserContext(), {}, {});
        QVERIFY(LineAt(text, 137).startsWith("                if("));
        QVERIFY(!LineAt(text, 137).endsWith('{'));
        QCOMPARE(LineAt(text, 138), "                        Order=request.getParameter(\"Order\");");
    }

    // The posted condition passes only with the names the list page searches, at most one term
    // per name, and an order only with one of them: every row of the whole field set, key rows
    // too, trimmed, in order, a $ escaped for the regex.
    void conditionCheckNames_data()
    {
        QTest::addColumn<FieldRows>("allFields");
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("count");
        // names is the alternation as it stands in the Java source, and count is the upper limit
        // on terms in a condition.
        QTest::newRow("key row first, as stored") << FieldRows{Field("UserID", "int", true), Field("Name", "String")}
                                                  << "UserID|Name" << 2;
        // The key keeps its place between the other rows and is not moved to the front.
        QTest::newRow("key row in the middle")
            << FieldRows{Field("Title", "String"), Field("Code", "String", true), Field("Body", "String")}
            << "Title|Code|Body" << 3;
        // An unescaped $ means the end of the input in a regex. The four backslashes here are two
        // in the Java source and one in the regex, so NO$TE is matched literally.
        QTest::newRow("dollar in a name") << FieldRows{Field("NO$TE", "String"), Field("A$B$", "String")}
                                          << "NO\\\\$TE|A\\\\$B\\\\$" << 2;
        // Blanks and tabs around a stored name are dropped, so " Nick\t" enters the pattern as
        // Nick.
        QTest::newRow("blanks trimmed") << FieldRows{Field(" Nick\t", "String"), Field("Age ", "int")} << "Nick|Age" << 2;
        FieldRows twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << Field(QStringLiteral("F%1").arg(i), "String");
        // Shows that the limit is written as a number of two digits and follows the count of rows.
        QTest::newRow("twelve rows") << twelve << "F1|F2|F3|F4|F5|F6|F7|F8|F9|F10|F11|F12" << 12;
        // The limit becomes {0,0}, which matches nothing but an empty condition, so a posted one
        // is reset to "".
        QTest::newRow("no rows") << FieldRows{} << "" << 0;
    }
    void conditionCheckNames()
    {
        QFETCH(FieldRows, allFields);
        QFETCH(QString, names);
        QFETCH(int, count);
        const QString text = GenerateStrutsAction(UserContext(), {}, allFields);
        // Eight backslashes here are four in the Java source, two in the regex and one matched
        // character. A search value may hold a quote only doubled, and a backslash, % or _ only
        // behind a backslash. The inner repeat is possessive and gives nothing back, which loses
        // no match because it cannot take the closing % itself. With a limit of 2, a condition of
        // three terms fails as a whole.
        QCOMPARE(LineAt(text, 129), "                if(!getCondition.matches(\"( and (?:" + names
                                        + ") like '%(?:[^'\\\\\\\\%_]|''|\\\\\\\\[\\\\\\\\%_])*+%' escape '\\\\\\\\'){0,"
                                        + QString::number(count) + "}+\"))");
        QCOMPARE(LineAt(text, 130), "                        getCondition=\"\";");
        // The hidden Order input and the test in findCond must accept the same names. Otherwise an
        // order used for the list would be lost from the page, or one kept in the page would be
        // ignored by the list.
        QCOMPARE(LineAt(text, 27), "                request.setAttribute(\"OrderInput\", \"<input type=hidden name='Order' value=\"+(OrderStr.matches(\"(?:"
                                       + names + ")\")?OrderStr:\"\")+\">\");");
        QCOMPARE(LineAt(text, 137), "                if(request.getParameter(\"Order\")!=null&&request.getParameter(\"Order\").matches(\"(?:"
                                        + names + ")\"))");
    }

    // The run hands the action the non-key rows, and the pane holds the text plus one line break.
    void runUsesNonKeyFields()
    {
        // The row lists are filled by hand, so the key is in allFields and keyFields but not in
        // nonKeyFields, as the comparison below requires.
        TableInput in;
        in.table.ClassName = "Item";
        in.table.PackName = "com.dao.item";
        FieldRow key = Field("K", "int", true);
        FieldRow plain = Field("Title", "String");
        in.allFields = {key, plain};
        in.keyFields = {key};
        in.nonKeyFields = {plain};
        in.plainFields = {plain};
        const RunResult result = RunGeneration(in, Templates::defaults());
        QVERIFY(result.ok());
        // The expected text is generated from the context of the run itself, so this checks which
        // lists are handed over and the added line feed, not the Java text.
        QCOMPARE(result.text(OutputKind::Action), GenerateStrutsAction(result.context, in.nonKeyFields, in.allFields) + "\n");
        // The two contains checks state the outcome without the generator: Title arrives as a row,
        // and K does not. The fallback tells them apart, since the key line has "?-1:" and an int
        // row would have "?0:".
        QVERIFY(result.text(OutputKind::Action).contains("item.setTitle(Title);"));
        // The key is read once, as the key; it is not among the rows.
        QVERIFY(!result.text(OutputKind::Action).contains("?0:Integer.parseInt(request.getParameter(\"K\"))"));
        // The config text needs nothing but the context, and its pane also gets one line feed.
        QCOMPARE(result.text(OutputKind::Config), GenerateStrutsConfig(result.context) + "\n");
    }
};

// The tests compare strings, so a core application without a GUI is enough. The moc file is
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestStrutsAction)
#include "test_struts_action.moc"
