/*
 * Pins down, character for character, how indented output lines are built, how placeholders are
 * filled in, and how template and pane text is split, joined and made fit to show. Many tests work
 * on a table: a data slot lists inputs with the exact text expected, and the slot of the same name
 * runs one helper on each row. The emitter tests bind values with set, write with line and then
 * read the text, in that order, because a line uses the values bound when it is written. Emitter
 * faults are run in a child process, since they end the process they happen in.
 */
#include "text/emitter.h"
#include "text/text.h"
#include "model/templates.h"
#include "generators/naming.h"

#include <QProcess>
#include <QTest>

using namespace orvane;

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data runs once
// for each row added there. QFETCH finds a column by its name and type, so both must agree with
// addColumn, and a row must give its values in column order. A plain string literal in a row is
// stored as a QString. A failed QCOMPARE or QVERIFY returns from the slot at once, so later checks
// may rely on earlier ones.
class TestText : public QObject {
    Q_OBJECT
private slots:
    // One line at a level: level times eight blanks, none for 0 or less, no cap above.
    void emitterLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<QString>("expected");
        QTest::newRow("level 0") << 0 << QByteArray("x") << "x\n";
        QTest::newRow("negative level gives no blanks") << -3 << QByteArray("x") << "x\n";
        // Eight times this level is -800000. It must count as no blanks at all and not turn into a
        // huge length through an unsigned conversion.
        QTest::newRow("far below zero") << -100000 << QByteArray("x") << "x\n";
        QTest::newRow("level 1") << 1 << QByteArray("x") << "        x\n";
        // The blanks are written even when the text is empty: 3 times 8 gives 24 blanks and then
        // the break, so such a line is not bare.
        QTest::newRow("level 3, empty text") << 3 << QByteArray() << QString(24, QLatin1Char(' ')) + "\n";
        QTest::newRow("trailing blank kept") << 2 << QByteArray("a; ") << QString(16, QLatin1Char(' ')) + "a; \n";
        // This row and the next stand on both sides of 128 blanks: 16 times 8 is 128, 17 times 8
        // is 136. The indent has to keep growing by eight with each level.
        QTest::newRow("level 16") << 16 << QByteArray("x") << QString(128, QLatin1Char(' ')) + "x\n";
        QTest::newRow("level 17") << 17 << QByteArray("x") << QString(136, QLatin1Char(' ')) + "x\n";
        QTest::newRow("level 600, past the first buffer") << 600 << QByteArray("x") << QString(4800, QLatin1Char(' ')) + "x\n";
    }
    void emitterLevels()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, literal);
        QFETCH(QString, expected);
        Emitter e;
        // The view only points at the bytes of literal, which stay alive here until the text has
        // been compared.
        e.line(level, QUtf8StringView(literal));
        QCOMPARE(e.text(), expected);
    }

    // A literal's characters and the bound value «V» (with «x» bound as well, so that a value
    // scanned again would show it): every UTF-8 length, runs of ASCII around the eight-byte
    // steps, and values inserted as they stand.
    void emitterCharacters_data()
    {
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // UTF-16 needs a surrogate pair for this character: 0x1D11E less 0x10000 is 0xD11E, whose
        // upper bits 0x34 give 0xD834 and whose lower ten bits 0x11E give 0xDD1E.
        const QString clef = QString(QChar(0xD834)) + QChar(0xDD1E); // U+1D11E, four bytes in UTF-8
        QTest::newRow("Chinese in the literal") << QByteArray("//部门名称：«V»") << "x" << QString::fromUtf8("//部门名称：x");
        // The literal is split before the b because a hex escape takes in as many hex digits as
        // follow: \x9Eb would be read as one escape. The splits before the digits in the rows
        // below have the same reason.
        QTest::newRow("four-byte character in the literal")
            << QByteArray("a\xF0\x9D\x84\x9E" "b") << "" << "a" + clef + "b";
        QTest::newRow("two-, three- and four-byte characters side by side")
            << QByteArray("\xC3\xA9\xE5\x90\x8D\xF0\x9F\x98\x80") << "" << QString::fromUtf8("é名😀");
        // Each two-byte character starts one byte before, right at, or one byte after the end of
        // an eight-byte step counted from its run's start, so a fast path for ASCII must neither
        // skip it nor split it.
        QTest::newRow("non-ASCII after seven, eight and nine ASCII bytes")
            << QByteArray("1234567\xC3\xA9" "12345678\xC3\xA9" "123456789\xC3\xA9")
            << "" << QString::fromUtf8("1234567é12345678é123456789é");
        QTest::newRow("long ASCII run with a placeholder in it")
            << QByteArray("abcdefghijklmnop«V»qrstuvwxyz0123456") << "-" << "abcdefghijklmnop-qrstuvwxyz0123456";
        QTest::newRow("placeholder alone") << QByteArray("«V»") << "v" << "v";
        // With V bound to v and x to BOUND, the three placeholders give v, BOUND and v. Nothing
        // may be lost or added where one closes and the next opens at once.
        QTest::newRow("adjacent placeholders") << QByteArray("«V»«x»«V»") << "v" << "vBOUNDv";
        QTest::newRow("Chinese and four-byte value")
            << QByteArray("«V»;") << QString::fromUtf8("用户😀") << QString::fromUtf8("用户😀;");
        // Scanning the inserted value again would give getBOUND() here, because x is bound as
        // well.
        QTest::newRow("a value holding «x» is not scanned again")
            << QByteArray("get«V»()") << QString::fromUtf8("«x»") << QString::fromUtf8("get«x»()");
        // Nobody is not bound, so scanning the value again would end in the unbound placeholder
        // fault that emitterFaults expects.
        QTest::newRow("a value holding an unbound «Name» does not stop the program")
            << QByteArray("«V»") << QString::fromUtf8("«Nobody»") << QString::fromUtf8("«Nobody»");
        QTest::newRow("empty value") << QByteArray("[«V»]") << "" << "[]";
        QTest::newRow("value longer than the first buffer")
            << QByteArray("<«V»>") << QString(10000, QLatin1Char('v')) << "<" + QString(10000, QLatin1Char('v')) + ">";
        // In UTF-8 the opening mark is C2 AB and the closing mark C2 BB. The shared first byte is
        // not enough to recognise a placeholder; the second one has to be checked too.
        QTest::newRow("a closing guillemet alone stays") << QByteArray("» a»") << "" << QString::fromUtf8("» a»");
    }
    void emitterCharacters()
    {
        QFETCH(QByteArray, literal);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        Emitter e;
        e.set("V", value).set("x", QStringLiteral("BOUND"));
        e.line(1, QUtf8StringView(literal));
        // Level 1 accounts for the eight blanks, so the rows need to hold only what follows them.
        QCOMPARE(e.text(), QString(8, QLatin1Char(' ')) + expected + "\n");
    }

    // Binding again replaces the value for the lines after it, whichever overload binds it;
    // lines already written keep theirs.
    void emitterRebinding()
    {
        Emitter e;
        e.set("N", QStringLiteral("first"));
        e.line(0, "«N»");
        QString moved = QStringLiteral("second");
        // The value goes in as a temporary here, as a number in the next binding and as a const
        // string in the last. All of them must replace the value under the same name N.
        e.set("N", std::move(moved));
        e.line(0, "«N»");
        e.set("N", qsizetype(-42));
        e.line(0, "«N»");
        const QString kept = QStringLiteral("fourth");
        e.set("N", kept);
        e.line(0, "«N»");
        QCOMPARE(e.text(), QString("first\nsecond\n-42\nfourth\n"));
        // More lines after text() are appended to what it gave.
        e.line(1, "«N»!");
        // Reading the text neither empties the emitter nor clears its bindings: N still gives
        // fourth, and the new line follows the four earlier ones.
        QCOMPARE(e.text(), QString("first\nsecond\n-42\nfourth\n        fourth!\n"));
    }

    // Names of one size with the same first and last byte share their quick key: the full name
    // decides. Enough names to fill half the index.
    void emitterSimilarNames()
    {
        // The first four names are three bytes long and run from A to B, so they collide on the
        // quick key. The others differ from them in length or last byte, and A is also the start
        // of each of them.
        static const char *const names[] = {"AxB", "AyB", "AzB", "A_B", "AB", "A", "ABC", "AxxB"};
        Emitter e;
        for (const char *name : names)
            e.set(name, QString::fromLatin1(name).toLower());
        // The list owns the name bytes until the test ends, so the views handed to set stay valid
        // even if they are kept. A temporary made inside the binding loop would not give that.
        QList<QByteArray> more;
        for (int i = 0; i < 24; ++i)
            more << "Name" + QByteArray::number(i);
        for (const QByteArray &name : more)
            e.set(QUtf8StringView(name), QString::fromLatin1(name));
        e.line(0, "«AxB» «AyB» «AzB» «A_B» «AB» «A» «ABC» «AxxB»");
        // There are 32 names bound by now. Name10 and Name20 are again alike in size, first byte
        // and last byte, so a lookup that trusts the quick key could return the wrong value.
        e.line(0, "«Name0» «Name9» «Name10» «Name23»");
        QCOMPARE(e.text(), QString("axb ayb azb a_b ab a abc axxb\nName0 Name9 Name10 Name23\n"));
    }

    // The text without its final line break, for a section whose last break is the pane's.
    void emitterTextWithoutLastBreak_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing written") << QStringList{} << "";
        QTest::newRow("one line") << QStringList{"a"} << "a";
        QTest::newRow("two lines") << QStringList{"a", "b"} << "a\nb";
        // The two calls write "a\n" and "\n", together "a\n\n". Just one break is taken off, which
        // leaves "a\n".
        QTest::newRow("a last empty line leaves the break before it") << QStringList{"a", ""} << "a\n";
        QTest::newRow("only an empty line") << QStringList{""} << "";
    }
    void emitterTextWithoutLastBreak()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        Emitter e;
        // The UTF-8 copies are kept in a list so that the views passed to line point at bytes that
        // outlive the emitter's use of them.
        QList<QByteArray> literals;
        for (const QString &l : lines)
            literals << l.toUtf8();
        for (const QByteArray &l : literals)
            e.line(0, QUtf8StringView(l));
        QCOMPARE(e.textWithoutLastBreak(), expected);
    }

    // A fault of the generator stops the program with a message naming it; the control writes
    // the same kind of line without the fault and ends normally.
    void emitterFaults_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("crashes");
        QTest::addColumn<QString>("message");
        QTest::newRow("unbound placeholder") << "unbound" << true
                                             << QString::fromUtf8("no value bound for «Missing» in the line \"a «Missing» b\"");
        QTest::newRow("unclosed placeholder") << "unclosed" << true
                                              << QString::fromUtf8("unclosed placeholder in the line \"a «Bound\"");
        QTest::newRow("cut UTF-8 sequence") << "cut" << true << "cut UTF-8 sequence";
        QTest::newRow("control: every placeholder bound") << "none" << false << "";
    }
    void emitterFaults()
    {
        QFETCH(QString, which);
        QFETCH(bool, crashes);
        QFETCH(QString, message);
        // A fault would take the whole test run down with it, so a helper program provokes it. Its
        // path comes from the ORVANE_EMITTER_FAULT macro, and the row's word is its one argument,
        // which picks the case.
        QProcess p;
        p.start(QStringLiteral(ORVANE_EMITTER_FAULT), {which});
        // This waits at most 30 seconds. It also fails when the helper could not be started, and
        // the error string then tells the two apart.
        QVERIFY2(p.waitForFinished(30000), qPrintable(p.errorString()));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        if (crashes) {
            QCOMPARE(p.exitStatus(), QProcess::CrashExit);
            // The message is searched for instead of compared in full, because other text may
            // stand around it on the error stream.
            QVERIFY2(err.contains(message), qPrintable(err));
        } else {
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 0);
            // The control shows that the helper works when nothing is wrong: one line at level 1
            // with its placeholder replaced by v, exit code 0 and nothing on the error stream.
            QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QString("        a v b\n"));
            QVERIFY2(err.isEmpty(), qPrintable(err));
        }
    }

    void trimmed_data()
    {
        // Only the ends are cut; the blank inside "ab c" stays. QString::trimmed would not do in
        // place of Trimmed, since it also removes the two wide or fixed spaces that the last rows
        // keep.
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
        // A break ends a line instead of separating two. That is why the empty text has no lines,
        // a single break gives one empty line, and a final break adds none.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("last empty line does not count") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("no final break") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lone carriage returns") << "a\rb\r" << QStringList{"a", "b"};
        // The first carriage return is a break by itself and the second belongs to the line feed
        // after it. That makes two breaks, with an empty line between a and b.
        QTest::newRow("cr before crlf") << "a\r\r\nb" << QStringList{"a", "", "b"};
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
        // Each appended item gets one break after it, even if it already ends in one. Pairs of
        // carriage return and line feed inside an item shrink to a line feed.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("expected");
        QTest::newRow("each item ends its line") << QStringList{"a", "b"} << "a\nb\n";
        QTest::newRow("item ending in a break leaves an empty line") << QStringList{"a\n", "b"} << "a\n\nb\n";
        QTest::newRow("empty item") << QStringList{""} << "\n";
        QTest::newRow("crlf inside an item is one break") << QStringList{"a\r\nb\r\n"} << "a\nb\n\n";
        QTest::newRow("only crlf") << QStringList{"\r\n\r\n"} << "\n\n\n";
        // The pairs are replaced once, within each item. The pair formed by "a\r" and the break
        // added after it stays, and "x\r\r\ny" loses one carriage return but keeps the other. A
        // second pass over the joined text would change both.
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

    void shownName_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        const QString e = QString(QChar(0x2026));
        const QString emoji = QString::fromUtf8("\U0001F600");
        QTest::newRow("plain") << "UserInfo" << "UserInfo";
        QTest::newRow("backslash doubled") << "a\\b" << "a\\\\b";
        // The zero character is appended as a QChar because a C string would end at it. The
        // expected text uses two hex digits for codes such as 1B and four for 202E.
        QTest::newRow("controls in the listing's style")
            << QString("a\tb\nc\x1B") + QChar(0x202E) + QChar(0) + QChar(0x7F) << "a\\tb\\nc\\x1B\\u202E\\x00\\x7F";
        // Doubling the backslash keeps this value apart from one with a real line break, which is
        // shown with a single backslash before the n.
        QTest::newRow("a backslash before n is not a line break") << "a\\n" << "a\\\\n";
        QTest::newRow("a lone surrogate escaped, a pair kept")
            << QString(QChar(0xDC00)) + "a" + QString::fromUtf8("\U0001F600") + QChar(0xD800)
            << "\\uD800a" + QString::fromUtf8("\U0001F600") + "\\uD800";
        QTest::newRow("exactly 200 characters") << QString(200, 'x') << QString(200, 'x');
        QTest::newRow("201 characters") << QString(201, 'x') << QString(200, 'x') + e + " (201 characters)";
        QTest::newRow("ten million characters")
            << QString(10'000'000, 'x') << QString(200, 'x') + e + " (10000000 characters)";
        QTest::newRow("200 characters of two UTF-16 units each") << emoji.repeated(200) << emoji.repeated(200);
        // Length is counted in whole characters: 201 emoji are 402 UTF-16 units, yet the cut comes
        // after 200 emoji and the note says 201.
        QTest::newRow("a pair is never cut")
            << emoji.repeated(201) << emoji.repeated(200) + e + " (201 characters)";
        // The limit applies to the value and not to the shown text: 200 of the 300 tabs remain,
        // and escaping turns them into 400 characters. Escaping first would leave only 100 tabs.
        QTest::newRow("cut first, escaped after")
            << QString(300, '\t') << QString("\\t").repeated(200) + e + " (300 characters)";
    }
    void shownName()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(ShownName(value), shown);
        QVERIFY(!HasControls(ShownName(value)));
    }

    void defaultTemplates()
    {
        const QStringList head = TemplateLines(DefaultListHeadTemplate());
        // The size is checked before any index is used, so a shorter template fails here and does
        // not read past the end. Indexes count from zero; the picked lines hold tabs, a trailing
        // blank and mixed-case text that must survive unchanged.
        QCOMPARE(head.size(), 15);
        QVERIFY(head[2].startsWith('\t'));
        QCOMPARE(head[6].right(1), QString(" "));
        QCOMPARE(head[7], QString("width=\"232\" height=\"105\"><img "));
        QCOMPARE(head[11], QString("    \t<td width=\"130\" valign=\"top\" height=\"70%\" bgcolor=\"#C3dF97\">"));
        // The list stands in extra parentheses because the preprocessor would otherwise take the
        // commas between its braces as separators of macro arguments.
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
        // The page folder first turns com.dao into /main, giving "/main.a.b.c", and then changes
        // the first two dots, giving "/main/a/b.c". The action package has just its first dao
        // replaced by struts.
        QTest::newRow("only two dots become slashes") << "com.dao.a.b.c" << "com.struts.a.b.c" << "/main/a/b.c";
        QTest::newRow("no com.dao") << "org.app.dao" << "org.app.struts" << "org/app/dao";
        // The search does not look for word ends, so dao is found inside daox. The later dao stays
        // as it is, and the folder goes from "/mainx.dao.user" to "/mainx/dao/user".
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
        QCOMPARE(ActionPackName(packName), actionPack);
        QCOMPARE(PageFolder(packName), pageFolder);
    }

    void accessorAndLowerCase()
    {
        // The exact word int is the one that changes here. Other spellings and longer words that
        // begin with it come back as they are.
        QCOMPARE(AccessorType("int"), QString("Int"));
        QCOMPARE(AccessorType("Int"), QString("Int"));
        QCOMPARE(AccessorType("INT"), QString("INT"));
        QCOMPARE(AccessorType("integer"), QString("integer"));
        QCOMPARE(AccessorType(""), QString(""));
        // Lower case has to work beyond ASCII, as the first letter shows; the Chinese characters
        // have no case and stay.
        QCOMPARE(LowerClassName(QString::fromUtf8("ÄrgerInfo用户")), QString::fromUtf8("ärgerinfo用户"));
    }
};

// This main creates a QCoreApplication but no GUI, so the child process test has an application
// object and no display is needed. The moc file is included below because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TestText)
#include "test_text.moc"
