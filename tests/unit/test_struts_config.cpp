/*
 * Checks the text that GenerateStrutsConfig builds from a table's context: once in full, then the
 * lines that change with class and package, and last that the remaining lines agree for two unlike
 * tables. Each slot makes its own context, so the slots share no state and can run alone. List
 * indexes in the code count from 0, while line numbers in the comments count from 1.
 */
#include "fixtures.h"
#include "generators/naming.h"
#include "generators/struts/struts.h"

#include <QTest>

using namespace orvane;
using orvane::test::ContextOf;
using orvane::test::Field;
using orvane::test::MakeTable;

class TestStrutsConfig : public QObject {
    Q_OBJECT

private slots:
    // The whole file: the declaration first with no blank before it, every other line at its level.
    void wholeText()
    {
        // The class becomes the path in lower case, UserInfo to /userinfo, and com.dao.user gives
        // both com.struts.user and /main/user. The form-bean line does not follow the table:
        // restIsFixed compares it between two other tables.
        const GenerationContext ctx = ContextOf(MakeTable("UserInfo", {}, "com.dao.user"), {});
        const QString expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "        <!DOCTYPE struts-config PUBLIC \"-//Apache Software Foundation//DTD Struts Configuration 1.1//EN\" "
            "\"http://jakarta.apache.org/struts/dtds/struts-config_1_1.dtd\">\n"
            "        <struts-config>\n"
            "                <form-beans>\n"
            "                        <form-bean name=\"userActionForm\" type=\"com.struts.user.UserActionForm\" />\n"
            "                </form-beans>\n"
            "                <action-mappings>\n"
            "                        \n"
            "                <action name=\"userActionForm\" path=\"/userinfo\" type=\"com.struts.user.UserInfoAction\">\n"
            "                        <forward name=\"FindAdd\" path=\"/main/user/UserInfoForm.jsp\" />\n"
            "                        <forward name=\"FindEdit\" path=\"/main/user/UserInfoForm.jsp\" />\n"
            "                        <forward name=\"Del\" path=\"/main/user/UserInfoList.jsp\" />\n"
            "                        <forward name=\"Detail\" path=\"/main/user/UserInfoForm.jsp\" />\n"
            "                        <forward name=\"List\" path=\"/main/user/UserInfoList.jsp\" />\n"
            "                        </action>\n"
            "                        \n"
            "                        <action path=\"/allBaseAction\" type=\"com.struts.allbase.AllBaseAction\" />\n"
            "                </action-mappings>\n"
            "        </struts-config>\n";
        COMPARE_TEXT(GenerateStrutsConfig(ctx), expected);
    }

    // Lines 9 and 10 for the package variants: page folder, action package, lower-case path.
    void packageVariants_data()
    {
        QTest::addColumn<QString>("packName");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("folder");
        // com.dao turns into /main, then the first two dots become slashes: /main.a.b.c ends as
        // /main/a/b.c. The action package keeps its dots.
        QTest::newRow("two dots only") << "com.dao.a.b.c" << "Item" << "/item" << "com.struts.a.b.c.ItemAction"
                                       << "/main/a/b.c";
        // Without com.dao the folder gets no /main and no leading slash, yet dao alone is still
        // replaced in the action package.
        QTest::newRow("dao at the end") << "org.app.dao" << "Item" << "/item" << "org.app.struts.ItemAction"
                                        << "org/app/dao";
        QTest::newRow("first match inside a word")
            << "com.daox.dao.user" << "Item" << "/item" << "com.strutsx.dao.user.ItemAction" << "/mainx/dao/user";
        QTest::newRow("upper-case DAO untouched") << "com.DAO.user" << "Item" << "/item" << "com.DAO.user.ItemAction"
                                                  << "com/DAO/user";
        // The separators stay when the package is empty: the type starts with a dot and the
        // forwards start with a slash, as in /ItemForm.jsp.
        QTest::newRow("empty package") << "" << "Item" << "/item" << ".ItemAction" << "";
        QTest::newRow("mixed-case class") << "com.dao.x" << "MyBIGItem" << "/mybigitem" << "com.struts.x.MyBIGItemAction"
                                          << "/main/x";
    }
    void packageVariants()
    {
        QFETCH(QString, packName);
        QFETCH(QString, className);
        QFETCH(QString, path);
        QFETCH(QString, type);
        QFETCH(QString, folder);
        const GenerationContext ctx = ContextOf(MakeTable(className, {}, packName), {});
        QCOMPARE(PageFolder(ctx.PackName), folder);
        const QStringList lines = GenerateStrutsConfig(ctx).split('\n');
        // Must come before the at() calls: QCOMPARE leaves the test on a mismatch, so a short text
        // fails here and not by an index out of range.
        QCOMPARE(lines.size(), 20); // nineteen lines and the empty rest after the last line feed
        QCOMPARE(lines.at(8), "                <action name=\"userActionForm\" path=\"" + path + "\" type=\"" + type + "\">");
        QCOMPARE(lines.at(9), "                        <forward name=\"FindAdd\" path=\"" + folder + "/" + className + "Form.jsp\" />");
        QCOMPARE(lines.at(11), "                        <forward name=\"Del\" path=\"" + folder + "/" + className + "List.jsp\" />");
    }

    // Only lines 9 to 14 depend on the table.
    void restIsFixed()
    {
        const GenerationContext a = ContextOf(MakeTable("A", {}, "com.dao.a"), {});
        const GenerationContext b = ContextOf(MakeTable("Other", "T", "x.y"), {Field("K", "int", true)});
        QStringList la = GenerateStrutsConfig(a).split('\n');
        QStringList lb = GenerateStrutsConfig(b).split('\n');
        // Drops indexes 8 to 13, the opening action tag and its five forwards, which leaves 14
        // entries of 20 to compare.
        la.remove(8, 6);
        lb.remove(8, 6);
        QCOMPARE(la, lb);
    }
};

QTEST_GUILESS_MAIN(TestStrutsConfig)
#include "test_struts_config.moc"
