// A script is read a megabyte at a time and split as its text comes: whatever the place where a
// piece ends (inside a statement, a string, a comment, a character of several bytes, a line
// longer than a piece), the statements, tables, warnings and errors are those of the whole.
#include "import/ddl_lexer.h"
#include "import_cases.h"

#include <QStringEncoder>
#include <QTest>

using namespace orvane;
using namespace orvane::ddl;
using namespace importcases;

namespace {

// Each statement as its line, its tokens (kind, line, the text they point to in the script they
// came with) and its EXECUTE IMMEDIATE lines; an error as its line and message.
class Statements {
public:
    void take(const Statement &st, QStringView script)
    {
        QStringList tokens;
        for (const Token &t : st.tokens)
            tokens << QStringLiteral("%1:%2:%3")
                          .arg(int(t.kind))
                          .arg(t.line)
                          .arg(script.sliced(t.begin(script), t.end(script) - t.begin(script)));
        QStringList dynamic;
        for (const int line : st.dynamicTables)
            dynamic << QString::number(line);
        lines << QStringLiteral("%1 [%2] {%3}").arg(st.line).arg(tokens.join(QLatin1Char(' ')), dynamic.join(QLatin1Char(',')));
    }
    void fail(const LexError &e) { lines << QStringLiteral("error %1: %2").arg(e.line).arg(e.message); }

    QStringList lines;
};

QStringList Whole(const QString &script)
{
    Statements out;
    try {
        SplitStatements(script, [&](const Statement &st) { out.take(st, script); });
    } catch (const LexError &e) {
        out.fail(e);
    }
    return out.lines;
}

// The script fed in the pieces that end at `cuts`.
QStringList InPieces(const QString &script, const QList<qsizetype> &cuts)
{
    Statements out;
    StatementStream stream;
    try {
        qsizetype from = 0;
        for (const qsizetype cut : cuts) {
            stream.feed(QStringView(script).sliced(from, cut - from), false,
                        [&](const Statement &st, QStringView text) { out.take(st, text); });
            from = cut;
        }
        stream.feed(QStringView(script).sliced(from), true, [&](const Statement &st, QStringView text) { out.take(st, text); });
    } catch (const LexError &e) {
        out.fail(e);
    }
    return out.lines;
}

// Tables with their rows, then the warnings, as text.
QStringList Described(const ImportPreview &p)
{
    QStringList out;
    for (const ImportedTable &t : p.tables) {
        out << QStringLiteral("%1:%2 %3 %4 Desca=%5").arg(t.file).arg(t.line).arg(t.table.TableName, t.table.ClassName, t.table.Desca);
        for (const FieldRow &f : t.fields)
            out << QStringList{QStringLiteral("  %1").arg(f.Seq.value_or(0)), f.FieldName, f.FieldType, f.lengthText(),
                               f.JavaType,
                               QStringLiteral("%1%2%3%4")
                                   .arg(f.Prim ? 'P' : '-')
                                   .arg(f.NextPrim ? 'N' : '-')
                                   .arg(f.YNNull ? 'Y' : '-')
                                   .arg(f.FKey ? 'F' : '-'),
                               "Default=" + f.Default, "CName=" + f.CName, "Desca=" + f.Desca}
                       .join(QLatin1Char(' '));
    }
    return out + WarningTexts(p);
}

QStringList Previewed(const QByteArray &bytes, const QString &encoding)
{
    ImportOptions o;
    o.encoding = encoding;
    try {
        return Described(PreviewImport({ImportFile{QStringLiteral("p.sql"), bytes}}, o, {}));
    } catch (const ImportError &e) {
        return {e.message()};
    }
}

QByteArray Encoded(const QString &text, const char *encoding)
{
    QStringEncoder e(encoding);
    return e(text);
}

// Tables whose comments are mostly characters of three and four bytes in UTF-8 (two and four in
// GB18030), so that a piece ends inside one of them wherever it ends; enough of them to fill
// more than one piece.
QString ManyTables(qsizetype atLeast)
{
    QString s;
    for (int t = 1; s.size() < atLeast; ++t) {
        const QString name = QStringLiteral("T_%1").arg(t);
        s += QStringLiteral("CREATE TABLE %1 (\n  ID NUMBER(9) PRIMARY KEY,\n  NOTE VARCHAR2(100 CHAR) DEFAULT '备注',\n"
                            "  AMOUNT NUMBER(12,2));\n")
                 .arg(name);
        s += QStringLiteral("COMMENT ON TABLE %1 IS '用户表😀%2';\n").arg(name).arg(t);
        s += QStringLiteral("COMMENT ON COLUMN %1.NOTE IS '%2';\n").arg(name, QString(40, QChar(0x7528)) + QStringLiteral("😀😀"));
    }
    return s;
}

} // namespace

class TestImportPieces : public QObject {
    Q_OBJECT

private slots:
    // The splitter fed two pieces cut at every place, and one character at a time.
    void splitAnywhere_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("statements, strings, comments, PL/SQL and SQL*Plus lines")
            << QStringLiteral("REM don't stop here\nSET DEFINE OFF\n-- a comment; with a semicolon\n"
                              "CREATE TABLE \"Mixed\".\"T\" (\n  a VARCHAR2(10) DEFAULT 'it''s' NOT NULL, -- x;\n"
                              "  b NUMBER(12,2) DEFAULT 1.5e+3,\n  c CLOB /* block ; comment */\n);\n"
                              "COMMENT ON TABLE t IS q'[a ; b]';\nCOMMENT ON COLUMN t.a IS N'用户；名';\n/\n"
                              "CREATE OR REPLACE PROCEDURE p IS\nBEGIN\n  EXECUTE IMMEDIATE 'CREATE TABLE x (a NUMBER)';\n"
                              "  NULL;\nEND;\n/\nCREATE TABLE u (x NUMBER); /\n  /  \nALTER TABLE u ADD CONSTRAINT pk PRIMARY "
                              "KEY (x);\n@other.sql\nCREATE INDEX i ON u (x);\nCREATE TABLE v (\"😀\" NUMBER)");
        QTest::newRow("a '/' after text on its line, and one alone")
            << QStringLiteral("CREATE TABLE a (x NUMBER) /\n/\nCREATE TABLE b (y NUMBER)\n   /\n"
                              "CREATE TABLE c (z NUMBER); /\nCREATE TABLE d (w NUMBER);\n");
        QTest::newRow("an unterminated string at the end") << QStringLiteral("CREATE TABLE a (x NUMBER);\nCOMMENT ON TABLE a IS 'open;\n");
        QTest::newRow("an unterminated comment at the end") << QStringLiteral("CREATE TABLE a (x NUMBER);\n/* open\n;\n");
        QTest::newRow("an unterminated quoted name at the end") << QStringLiteral("CREATE TABLE \"a (x NUMBER);\n");
        QTest::newRow("an unterminated q-string at the end") << QStringLiteral("COMMENT ON TABLE a IS q'{x;\n");
    }
    void splitAnywhere()
    {
        QFETCH(QString, script);
        const QStringList whole = Whole(script);
        QVERIFY(!whole.isEmpty());
        for (qsizetype cut = 0; cut <= script.size(); ++cut)
            QCOMPARE(InPieces(script, {cut}), whole);
        QList<qsizetype> every;
        for (qsizetype cut = 1; cut < script.size(); ++cut)
            every << cut;
        QCOMPARE(InPieces(script, every), whole);
    }

    // Scripts larger than a piece, in UTF-8, GB18030 and UTF-16 of either byte order, against the
    // same text in UTF-32, which is decoded at once; a few bytes more in front move the end of
    // the first piece over the bytes of the characters there.
    void decodeInPieces_data()
    {
        QTest::addColumn<QString>("text");
        const QString tables = ManyTables(1'300'000);
        for (int shift = 0; shift < 6; ++shift)
            QTest::addRow("tables, shifted by %d", shift) << QString(shift, QLatin1Char('-')) + QStringLiteral("--\n") + tables;
        // One line longer than a piece, a statement ending inside it and one after it.
        QString pairs; // a surrogate pair in every other character
        for (int i = 0; i < 200'000; ++i)
            pairs += QStringLiteral("😀用");
        const QString longComment = QStringLiteral("CREATE TABLE L (ID NUMBER(9) PRIMARY KEY); COMMENT ON TABLE L IS '")
                                    + pairs + QStringLiteral("'; /* ")
                                    + QString(100'000, QChar(0x6237)) + QStringLiteral(" */ CREATE TABLE M (A NUMBER(2)); ");
        for (int shift = 0; shift < 4; ++shift)
            QTest::addRow("a line of 1.5 MB, shifted by %d", shift) << QString(shift, QLatin1Char(' ')) + longComment;
        // Most lines begin with U+FEFF, which is a character there, not a BOM, in a piece after
        // the first as well.
        QString marks;
        for (int t = 1; marks.size() < 1'200'000; ++t) {
            marks += QStringLiteral("CREATE TABLE B%1 (C NUMBER(1));\nCOMMENT ON COLUMN B%1.C IS 'a").arg(t);
            for (int k = 1; k <= 10; ++k)
                marks += QStringLiteral("\n") + QChar(0xFEFF) + QString(k, QLatin1Char('b'));
            marks += QStringLiteral("';\n");
        }
        for (int shift = 0; shift < 4; ++shift)
            QTest::addRow("lines that begin with U+FEFF, shifted by %d", shift) << QString(shift, QLatin1Char('-')) + QStringLiteral("--\n") + marks;
    }
    void decodeInPieces()
    {
        QFETCH(QString, text);
        const QStringList whole = Previewed(Encoded(text, "UTF-32LE"), QStringLiteral("UTF-32LE"));
        QVERIFY2(whole.size() > 2, qPrintable(whole.join(QLatin1Char('\n')))); // tables, not an error
        const QByteArray utf8 = text.toUtf8();
        QVERIFY(utf8.size() > 1024 * 1024);
        QCOMPARE(Previewed(utf8, QString()), whole);
        QCOMPARE(Previewed(Encoded(text, "GB18030"), QStringLiteral("GB18030")), whole);
        QCOMPARE(Previewed("\xFF\xFE" + Encoded(text, "UTF-16LE"), QStringLiteral("UTF-16")), whole);
        QCOMPARE(Previewed("\xFE\xFF" + Encoded(text, "UTF-16BE"), QStringLiteral("UTF-16")), whole);
    }

    // What is wrong with the bytes is said before a fault of the statements, and a NUL before
    // bytes the encoding cannot read, wherever in the script each stands.
    void faultsInLaterPieces_data()
    {
        QTest::addColumn<QByteArray>("early");
        QTest::addColumn<QByteArray>("late");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("message"); // LATE stands for the line of `late`
        const QByteArray twice = "CREATE TABLE a (x NUMBER(1));\n";
        const QByteArray nul("-- \0\n", 5);
        QTest::newRow("a table defined twice, then invalid bytes")
            << twice << QByteArray("-- \xC3\x28\n") << QString() << "p.sql:LATE: bytes invalid for the encoding UTF-8";
        QTest::newRow("a table defined twice, then a NUL")
            << twice << nul << QString()
            << "p.sql:LATE: a NUL byte: not a text script in the encoding UTF-8 (a UTF-16 file needs --encoding UTF-16)";
        QTest::newRow("invalid bytes, then a NUL")
            << QByteArray("-- \xFF\n") << nul << QString()
            << "p.sql:LATE: a NUL byte: not a text script in the encoding UTF-8 (a UTF-16 file needs --encoding UTF-16)";
        QTest::newRow("invalid bytes after the first piece")
            << QByteArray() << QByteArray("COMMENT ON TABLE a IS '\xE7\x94';\n") << QString()
            << "p.sql:LATE: bytes invalid for the encoding UTF-8";
        QTest::newRow("invalid GB18030 after the first piece")
            << QByteArray() << QByteArray("-- \x81\n") << QStringLiteral("GB18030")
            << "p.sql:LATE: bytes invalid for the encoding GB18030";
        QTest::newRow("a statement's fault after the first piece")
            << QByteArray() << QByteArray("CREATE TABLE b (\n") << QString()
            << "p.sql:LATE: b: unbalanced parentheses: '(' is never closed";
    }
    void faultsInLaterPieces()
    {
        QFETCH(QByteArray, early);
        QFETCH(QByteArray, late);
        QFETCH(QString, encoding);
        QFETCH(QString, message);
        QByteArray script = "CREATE TABLE a (x NUMBER(1));\n" + early;
        while (script.size() < 1'200'000)
            script += "-- padding of a script larger than one piece\n";
        const int line = int(script.count('\n')) + 1;
        script += late;
        QCOMPARE(Previewed(script, encoding), QStringList{QString(message).replace(QStringLiteral("LATE"), QString::number(line))});
    }
};

QTEST_GUILESS_MAIN(TestImportPieces)
#include "test_import_pieces.moc"
