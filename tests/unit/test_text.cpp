#include "text/text.h"
#include "model/templates.h"
#include "generators/naming.h"

#include <QStringBuilder>
#include <QTest>

using namespace orvane;

class TestText : public QObject {
    Q_OBJECT
private slots:
    void indentLine_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("level 0") << 0 << "x" << "x\n";
        QTest::newRow("negative level gives no blanks") << -3 << "x" << "x\n";
        QTest::newRow("level 1") << 1 << "x" << "        x\n";
        QTest::newRow("level 3, empty text") << 3 << "" << QString(24, QLatin1Char(' ')) + "\n";
        QTest::newRow("trailing blank kept") << 2 << "a; " << QString(16, QLatin1Char(' ')) + "a; \n";
    }
    void indentLine()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(IndentLine(level, text), expected);
    }

    // AppendLine writes what IndentLine returns, for a plain text and for a joined expression.
    void appendLine_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -1;
        QTest::newRow("1") << 1;
        QTest::newRow("16") << 16;
        QTest::newRow("past the shared blanks") << 21;
    }
    void appendLine()
    {
        QFETCH(int, level);
        const QString a = QString::fromUtf8("名 ");
        const QString b = QStringLiteral("x;");
        QString plain = QStringLiteral("before\n");
        AppendLine(plain, level, a + b);
        QString joined = QStringLiteral("before\n");
        AppendLine(joined, level, a % b % QLatin1Char(' '));
        QCOMPARE(plain, "before\n" + IndentLine(level, a + b));
        QCOMPARE(joined, "before\n" + IndentLine(level, a + b + ' '));
    }

    void trimmed_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks") << "  ab c  " << "ab c";
        QTest::newRow("tabs and line breaks") << "\t\r\nab\n\t" << "ab";
        QTest::newRow("only blanks") << "   " << "";
        // U+3000 (ideographic space) and U+00A0 are above the blank's code: kept.
        QTest::newRow("ideographic space kept") << QString::fromUtf8("　名　") << QString::fromUtf8("　名　");
        QTest::newRow("no-break space kept") << QString::fromUtf8("\u00a0x") << QString::fromUtf8("\u00a0x");
    }
    void trimmed()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(Trimmed(value), expected);
    }

    void templateLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("last empty line does not count") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("no final break") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("inner empty line counts") << "a\n\nb" << QStringList{"a", "", "b"};
        QTest::newRow("only a line break") << "\n" << QStringList{""};
    }
    void templateLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TemplateLines(text), lines);
    }

    void paneText_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("expected");
        QTest::newRow("each item ends its line") << QStringList{"a", "b"} << "a\nb\n";
        QTest::newRow("item ending in a break leaves an empty line") << QStringList{"a\n", "b"} << "a\n\nb\n";
        QTest::newRow("empty item") << QStringList{""} << "\n";
        QTest::newRow("crlf inside an item is one break") << QStringList{"a\r\nb\r\n"} << "a\nb\n\n";
        QTest::newRow("only crlf") << QStringList{"\r\n\r\n"} << "\n\n\n";
        QTest::newRow("lone carriage returns kept") << QStringList{"a\r", "\rb", "x\r\r\ny"}
                                                    << "a\r\n\rb\nx\r\ny\n";
    }
    void paneText()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, expected);
        PaneText p;
        for (const QString &item : items)
            p.append(item);
        QCOMPARE(p.text(), expected);
    }

    void defaultTemplates()
    {
        const QStringList head = TemplateLines(DefaultListHeadTemplate());
        QCOMPARE(head.size(), 15);
        QVERIFY(head[2].startsWith('\t'));
        QCOMPARE(head[6].right(1), QString(" "));
        QCOMPARE(head[7], QString("width=\"232\" height=\"105\"><img "));
        QCOMPARE(head[11], QString("    \t<td width=\"130\" valign=\"top\" height=\"70%\" bgcolor=\"#C3dF97\">"));
        QCOMPARE(TemplateLines(DefaultBottomTemplate()),
                 (QStringList{"</div>", "", "</table>", "</body>", "</html>"}));
        const QStringList imports = TemplateLines(DefaultImportTemplate());
        QCOMPARE(imports.size(), 9);
        QCOMPARE(imports.first(), QString("import java.io.*;"));
        QCOMPARE(imports.last(), QString("import org.apache.commons.logging.LogFactory;"));
    }

    void derivedNames_data()
    {
        QTest::addColumn<QString>("packName");
        QTest::addColumn<QString>("actionPack");
        QTest::addColumn<QString>("pageFolder");
        QTest::newRow("usual") << "com.dao.user" << "com.struts.user" << "/main/user";
        QTest::newRow("only two dots become slashes") << "com.dao.a.b.c" << "com.struts.a.b.c" << "/main/a/b.c";
        QTest::newRow("no com.dao") << "org.app.dao" << "org.app.struts" << "org/app/dao";
        QTest::newRow("first match inside a word") << "com.daox.dao.user" << "com.strutsx.dao.user"
                                                   << "/mainx/dao/user";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("case-sensitive") << "com.DAO.user" << "com.DAO.user" << "com/DAO/user";
    }
    void derivedNames()
    {
        QFETCH(QString, packName);
        QFETCH(QString, actionPack);
        QFETCH(QString, pageFolder);
        GenerationContext ctx;
        ctx.PackName = packName;
        QCOMPARE(ActionPackName(ctx), actionPack);
        QCOMPARE(PageFolder(ctx), pageFolder);
    }

    void accessorAndLowerCase()
    {
        QCOMPARE(AccessorType("int"), QString("Int"));
        QCOMPARE(AccessorType("Int"), QString("Int"));
        QCOMPARE(AccessorType("INT"), QString("INT"));
        QCOMPARE(AccessorType("integer"), QString("integer"));
        QCOMPARE(AccessorType(""), QString(""));
        GenerationContext ctx;
        ctx.ClassName = QString::fromUtf8("ÄrgerInfo用户");
        QCOMPARE(LowerClassName(ctx), QString::fromUtf8("ärgerinfo用户"));
    }
};

QTEST_APPLESS_MAIN(TestText)
#include "test_text.moc"
