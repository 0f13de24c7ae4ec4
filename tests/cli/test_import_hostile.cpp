// orvane-gen import against scripts built to hurt it: each is imported or refused with a
// message, within 2 GiB of address space, never aborted; and two imports at once both succeed.
#include "program.h"
#include "store/store.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

using Result = test::ProgramResult;

// The import under `ulimit -v`: an allocation beyond it fails as it would on a full machine.
constexpr const char *kAddressSpaceKiB = "2097152";

// Runs the generator through bash, because the limit must be set in the process that then becomes
// the program. `exec` keeps that process, so the exit code and streams the tests compare are the
// program's own.
Result genLimited(const QStringList &args, const QString &workDir)
{
    // After `-c` and its command text, bash takes the next argument as `$0` and the rest as `$@`.
    // Here `$0` is the program to exec, and the quotes keep paths or options with spaces whole.
    return test::RunProgram(QStringLiteral("bash"),
                            QStringList{QStringLiteral("-c"),
                                        QStringLiteral("ulimit -v %1 && exec \"$0\" \"$@\"").arg(QLatin1String(kAddressSpaceKiB)),
                                        QStringLiteral(ORVANE_GEN)}
                                + args,
                            {.workDir = workDir, .timeoutMs = 120000});
}

// Writes `head`, then `piece` until the file holds `size` bytes, then `tail`; in pieces, so that
// the test itself stays small.
void WriteRepeated(const QString &path, const QByteArray &head, const QByteArray &piece, qint64 size,
                   const QByteArray &tail = {})
{
    // `size` counts the head and the pieces but not the tail. Only whole pieces are written, so
    // the body can end up to one piece short of it.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(head);
    qint64 written = head.size();
    // An empty piece must skip this block: the chunk below would never grow and its loop would not
    // end. Callers pass one to write just head and tail.
    if (!piece.isEmpty()) {
        QByteArray chunk;
        while (chunk.size() < 1024 * 1024)
            chunk += piece;
        while (written + chunk.size() <= size)
            written += f.write(chunk);
        // Fills what is left, less than one chunk, piece by piece.
        while (written + piece.size() <= size)
            written += f.write(piece);
    }
    f.write(tail);
}

// Joins `count` copies of the format, each `%d` replaced by the copy's number from 0: "c%d," with
// 3 gives "c0,c1,c2,".
QByteArray Numbered(const char *format, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += QByteArray(format).replace("%d", QByteArray::number(i));
    return out;
}

// Writes each UTF-16 unit high byte first and adds no BOM. ASCII text therefore starts with a NUL:
// 'C' becomes 00 43.
QByteArray Utf16BigEndian(const QString &text)
{
    QByteArray out;
    for (const QChar c : text)
        out += char(c.unicode() >> 8), out += char(c.unicode() & 0xFF);
    return out;
}

} // namespace

// The scripts and stores live in one temporary folder. Each hostile script is written just before
// its row runs and removed right after, so the large ones never lie on disk together.
class TestImportHostile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        Store::create(dir.filePath("s.mdb"));
    }

    // Each script with the exit and the line that tells what happened (the last one on stderr).
    void hostileScripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("lastError");
        QTest::addColumn<QString>("out"); // a line that stdout holds, or empty

        const QString noTable = QStringLiteral(": no CREATE TABLE in this script: nothing imported");
        QTest::newRow("40 MiB of '('") << "parens.sql" << QStringList{} << 0 << "parens.sql" + noTable << "";
        // The statement never closes, and its 268,435,456 parentheses are 32 times the limit named
        // in the message.
        QTest::newRow("one CREATE TABLE of 256 MiB of '('")
            << "statement.sql" << QStringList{} << 1
            << "statement.sql:1: a statement of more than 8388608 words and symbols: more than the import reads in "
               "one statement"
            << "";
        QTest::newRow("256 MiB of small tables, each defined again and again")
            << "tables.sql" << QStringList{"--replace"} << 1
            << "tables.sql:100001: t0: more than 100000 tables in one import: more than it reads at once (import "
               "the scripts in parts)"
            << "";
        QTest::newRow("1,000,001 columns")
            << "columns.sql" << QStringList{} << 1
            << "columns.sql:1000002: w.c1000000: more than 1000000 columns in one import: more than it reads at once "
               "(import the scripts in parts)"
            << "";
        // The head is 1,000,001 bytes and the size allows 40,000 more, which makes 20,000 pieces
        // of " /".
        QTest::newRow("a line of a million blanks and 20,000 slashes")
            << "slashes.sql" << QStringList{} << 0 << "slashes.sql" + noTable << "";
        QTest::newRow("100,000 columns") << "wide.sql" << QStringList{} << 0 << "" << "w\tW\tcom.dao\tnew\t100000 columns\t";
        QTest::newRow("UTF-16BE without a BOM read as UTF-16")
            << "be.sql" << QStringList{"--encoding", "UTF-16"} << 0 << "" << "  1\tid\tNUMBER\t2\tint\tPrim\t";
        QTest::newRow("UTF-16BE without a BOM read as UTF-8")
            << "be.sql" << QStringList{} << 1
            << "be.sql:1: a NUL byte: not a text script in the encoding UTF-8 (the bytes look like UTF-16BE without a "
               "BOM: --encoding UTF-16BE reads them)"
            << "";
        // This is a warning only, so the exit stays 0. The six UTF-8 bytes of the comment, E7 94
        // A8 E6 88 B7, pair up in GBK as three other characters, which stdout must show.
        QTest::newRow("UTF-8 read as GBK")
            << "utf8.sql" << QStringList{"--encoding", "GBK"} << 0
            << "utf8.sql: the script is valid UTF-8 with characters beyond ASCII, but --encoding GBK reads it otherwise: "
               "if its names or comments look garbled, import it without --encoding"
            << "\tDesca=鐢ㄦ埛";
        // U+E000 encodes as valid UTF-8, so decoding alone would not reveal the wrong encoding.
        QTest::newRow("private-use characters and no table")
            << "garbled.sql" << QStringList{} << 1
            << "garbled.sql: no CREATE TABLE, and most characters read in the encoding UTF-8 are unassigned or "
               "replacement characters: the script is in another encoding (--encoding)"
            << "";
    }
    void hostileScripts()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, options);
        QFETCH(int, code);
        QFETCH(QString, lastError);
        QFETCH(QString, out);
        const QString path = dir.filePath(script);
        const qint64 mib = 1024 * 1024;
        if (script == "parens.sql")
            WriteRepeated(path, {}, "(", 40 * mib);
        else if (script == "statement.sql")
            WriteRepeated(path, "CREATE TABLE t (", "(", 256 * mib);
        else if (script == "tables.sql")
            WriteRepeated(path, {}, Numbered("CREATE TABLE \"t%d\" (a CLOB);\n", 1000), 256 * mib);
        else if (script == "columns.sql")
            WriteRepeated(path, "CREATE TABLE w (\n", {}, 0, Numbered("c%d CLOB,\n", 1000001) + "z CLOB);\n");
        else if (script == "slashes.sql")
            WriteRepeated(path, QByteArray(1000000, ' ') + "x", " /", 1000001 + 40000, "\n");
        else if (script == "wide.sql")
            WriteRepeated(path, "CREATE TABLE w (\n", {}, 0, Numbered("c%d VARCHAR2(9),\n", 99999) + "z NUMBER(9) PRIMARY KEY);\n");
        else if (script == "be.sql")
            WriteRepeated(path, {}, {}, 0, Utf16BigEndian("CREATE TABLE t (id NUMBER(2) PRIMARY KEY);\n"));
        else if (script == "utf8.sql")
            WriteRepeated(path, {}, {}, 0, "CREATE TABLE t (id NUMBER(2) PRIMARY KEY);\nCOMMENT ON TABLE t IS '用户';\n");
        else if (script == "garbled.sql")
            WriteRepeated(path, {}, {}, 0, QString(60, QChar(0xE000)).toUtf8() + "\n");
        // The script is named relative to the working folder, so messages start with the bare file
        // name the rows expect.
        const Result r = genLimited(QStringList{"--store", "s.mdb", "import", script, "--dry-run"} + options, dir.path());
        // Removed before the checks, since a failing check returns from the function at once and
        // would leave up to 256 MiB behind.
        QFile::remove(path);
        QCOMPARE(r.code, code);
        // With no lines at all, `value(-1)` below gives an empty string, so the comparison fails
        // instead of reading out of range.
        const QStringList errors = r.err.split('\n', Qt::SkipEmptyParts);
        if (lastError.isEmpty())
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err.left(2000)));
        else
            QCOMPARE(errors.value(errors.size() - 1), lastError);
        // An empty `out` demands an empty stdout; it does not skip the check.
        QVERIFY2(out.isEmpty() ? r.out.isEmpty() : r.out.contains(out), qPrintable(r.out.left(2000)));
    }

    // Two imports with --replace of the same new tables at once: the second waits for the
    // first, then replaces what the first made.
    void concurrentReplace()
    {
        const QString script = dir.filePath("same.sql");
        WriteRepeated(script, {}, {}, 0,
                      Numbered("CREATE TABLE X_%d (id NUMBER(9) PRIMARY KEY, a VARCHAR2(20), b DATE);\n", 300));
        // Each round takes a fresh store, so the tables are new again and the two processes get
        // another chance to overlap differently.
        for (int round = 0; round < 5; ++round) {
            const QString store = dir.filePath(QStringLiteral("c%1.mdb").arg(round));
            Store::create(store);
            QProcess first;
            QProcess second;
            const QStringList args{"--store", store, "import", script, "--replace"};
            test::StartProgram(first, QStringLiteral(ORVANE_GEN), args);
            test::StartProgram(second, QStringLiteral(ORVANE_GEN), args);
            QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
            QVERIFY2(first.exitCode() == 0 && second.exitCode() == 0,
                     qPrintable(first.readAllStandardError() + second.readAllStandardError()));
            const auto s = Store::open(store);
            const QList<TableRow> tables = s->tables();
            // 300 tables, not 600, and three fields, not six: the second import replaced the first
            // one's rows rather than adding to them.
            QCOMPARE(tables.size(), 300);
            QCOMPARE(s->fields(tables.last().TableID).size(), 3);
        }
    }
};

// Runs without a GUI application, so no display is needed. The moc include must follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestImportHostile)
#include "test_import_hostile.moc"
