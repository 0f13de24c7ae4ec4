// orvane-gen import through its executable.
#include "program.h"
#include "store/store.h"
#include "store_faults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace orvane;

namespace {

using Result = test::ProgramResult;

// Script names without a folder are resolved in workDir. Messages repeat a name as it was given,
// so a test that passes b.sql expects b.sql:2 and one that passes a full path expects the full
// path.
Result gen(const QStringList &args, const QString &workDir)
{
    return test::RunProgram(QStringLiteral(ORVANE_GEN), args, {.workDir = workDir});
}

QString fixture(const char *name) { return QDir(QStringLiteral(ORVANE_IMPORT_FIXTURES)).filePath(QString::fromLatin1(name)); }

// Every table row and field row of a store, as text: "unchanged" means this stays the same.
QStringList contentsOf(const QString &path)
{
    // One line for each table row, then one for each field row. The row IDs are part of the text,
    // so a row deleted and inserted again under another ID counts as a change even when its other
    // values are equal. The kill test also relies on the layout to count the example table's
    // fields.
    const auto store = Store::open(path);
    QStringList lines;
    for (const TableRow &t : store->tables())
        lines << QStringList{QString::number(t.TableID), t.TableName, t.PackName, t.HeadInfo, t.ClassName, t.Desca}.join('|');
    for (const TableRow &t : store->tables())
        for (const FieldRow &f : store->fields(t.TableID, FieldSet::AllFields))
            lines << QStringList{QString::number(f.ID), QString::number(f.TableID.value_or(-1)), f.FieldName, f.FieldType,
                                 f.lengthText(), f.JavaType, QString::number(f.Prim), QString::number(f.YNNull),
                                 f.CName, f.Desca, f.Default}
                         .join('|');
    return lines;
}

} // namespace

class TestImportCli : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Replaces an earlier file of the same name, so data rows can reuse a.sql and b.sql. It ends
    // the run with qFatal because QVERIFY returns without a value and cannot be used in a function
    // that returns a string.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        // The file is closed when f goes out of scope, so the bytes are on hand before the caller
        // starts the program.
        f.write(bytes);
        return path;
    }

    // A new store with the example table (TableID 1, UserInfo).
    QString newStore(const QString &name)
    {
        const QString path = dir.filePath(name);
        // The rows of a data-driven test ask for the same name again; without this the tables of
        // the row before could still be there and shift the TableIDs.
        QFile::remove(path);
        Store::create(path, true);
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // One line per table on stdout, warnings on stderr, the rows in the store, and export
    // works on them at once.
    void importsThenExports()
    {
        const QString store = newStore("ok.mdb");
        const Result r = gen({"--store", store, "import", fixture("shop_utf8.sql"), "--package", "com.dao.shop"}, dir.path());
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, "2\tCUSTOMER\t6\n3\tGOODS\t6\n4\tSHOP_ORDER\t5\n5\torder_line\t5\n");
        const QStringList warnings = r.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(warnings.size(), 6);
        QCOMPARE(warnings.first(), fixture("shop_utf8.sql") + ":61: GOODS.TITLE: CHAR length semantics: written back as 100 bytes");
        QCOMPARE(warnings[3], fixture("shop_utf8.sql") + ":116: V_ORDER: comment on a view or a table this import does not define: skipped");
        // After the warnings, the count of each kind that came more than once.
        QCOMPARE(warnings[4], "2 warnings about types the store or the generated code cannot keep as written");
        // Then the count of the whole numbers that keep their NULL as BigDecimal.
        QCOMPARE(warnings.last(), "3 nullable whole-number columns as BigDecimal so that NULL stays NULL");

        const auto s = Store::open(store);
        const std::optional<TableRow> customer = s->table(2);
        QVERIFY(customer);
        QCOMPARE(customer->ClassName, "Customer");
        QCOMPARE(customer->PackName, "com.dao.shop");
        QCOMPARE(customer->Desca, "客户信息");
        const FieldRows fields = s->fields(2, FieldSet::AllFields);
        QCOMPARE(fields[0].FieldName, "CUSTOMER_ID");
        QCOMPARE(fields[0].CName, "客户编号");
        QCOMPARE(fields[0].Desca, "客户编号。由序列 SEQ_CUSTOMER 生成");
        QCOMPARE(fields[2].Desca, "真实姓名 （可为空）");
        // A quote of the comment in CName would end the edit page's script string.
        const FieldRows goods = s->fields(3, FieldSet::AllFields);
        QCOMPARE(goods[5].CName, "备注：可写’多行’");
        QCOMPARE(goods[5].Desca, "备注：可写'多行' 说明 （制表符也行）");
        QVERIFY(warnings.contains(fixture("shop_utf8.sql") + ":77: GOODS.REMARK: CName: a quote or backslash of the comment "
                                                          "written as ’ or ＼ (CName stands in a quoted script string and // "
                                                          "comments of the generated code)"));

        const Result e = gen({"--store", store, "export", "--all", "--out", dir.filePath("out")}, dir.path());
        QCOMPARE(e.code, 0);
        QVERIFY(QFile::exists(dir.filePath("out/Customer/CustomerDAO.java")));
    }

    // The GB18030 copy of the script gives the same rows as the UTF-8 one; read as UTF-8 it is
    // refused at its first Chinese line.
    void encodings()
    {
        // One store serves all the runs: three are dry runs and the fourth is refused, so none of
        // them leaves a table that a later run would find already there.
        const QString store = newStore("enc.mdb");
        const Result utf8 = gen({"--store", store, "import", fixture("shop_utf8.sql"), "--dry-run"}, dir.path());
        const Result gb = gen({"--store", store, "import", fixture("shop_gb18030.sql"), "--encoding", "GB18030", "--dry-run"},
                              dir.path());
        QCOMPARE(utf8.code, 0);
        QCOMPARE(gb.code, 0);
        QVERIFY(utf8.out.contains("CName=客户编号\tDesca=客户编号。由序列 SEQ_CUSTOMER 生成"));
        // The listing and the warnings name the script they came from, so the file name is the one
        // difference to be levelled out before comparing.
        QCOMPARE(QString(gb.out).replace("shop_gb18030.sql", "shop_utf8.sql"), utf8.out);
        QCOMPARE(QString(gb.err).replace(fixture("shop_gb18030.sql"), fixture("shop_utf8.sql")), utf8.err);
        // Without --encoding the script is read as UTF-8. The line in the message is that of the
        // first bad bytes, not the start of the file.
        const Result wrong = gen({"--store", store, "import", fixture("shop_gb18030.sql")}, dir.path());
        QCOMPARE(wrong.code, 1);
        QCOMPARE(wrong.err, fixture("shop_gb18030.sql") + ":2: bytes invalid for the encoding UTF-8\n");
        // The encoding name is accepted in lower case, and GBK reads this script just as GB18030
        // does. Both runs name the same file, so the output is compared as it is.
        const Result gbk = gen({"--store", store, "import", fixture("shop_gb18030.sql"), "--encoding", "gbk", "--dry-run"}, dir.path());
        QCOMPARE(gbk.code, 0);
        QCOMPARE(gbk.out, gb.out);
    }

    // A script is read to its end, so an endless device or a huge file is refused before it fills
    // the memory; a script from another program through a pipe is read as a file. Of several
    // scripts, the first that cannot be read is named, before any fault of their statements.
    void scriptSources_data()
    {
        // Several scripts are given in one string with spaces between them; the word pipe is no
        // file name but picks the branch that runs bash.
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        // A device reports no useful size, so this row passes only if the limit is applied to the
        // bytes as they are read.
        QTest::newRow("endless device") << "/dev/zero" << 1 << "/dev/zero: cannot read: larger than 256 MiB\n";
        QTest::newRow("huge file") << "huge.sql" << 1 << "huge.sql: cannot read: larger than 256 MiB\n";
        QTest::newRow("pipe") << "pipe" << 0 << "";
        // twice.sql can be read but would fail for its second definition of a. The expected
        // message is the device's, so all scripts must be read before a fault in any statement is
        // reported.
        QTest::newRow("a table defined twice, then an endless device")
            << "twice.sql /dev/zero" << 1 << "/dev/zero: cannot read: larger than 256 MiB\n";
        // This row and the last one hold the same two sources in opposite order: the one named
        // must follow the order of the arguments, not which source is quicker to refuse.
        QTest::newRow("an endless device, then a huge file") << "/dev/zero huge.sql" << 1
                                                             << "/dev/zero: cannot read: larger than 256 MiB\n";
        // /dev/full is endless as well when read: it gives zero bytes like /dev/zero and refuses
        // only writes.
        QTest::newRow("two endless devices") << "/dev/zero /dev/full" << 1
                                             << "/dev/zero: cannot read: larger than 256 MiB\n";
        QTest::newRow("a huge file, then an endless device") << "huge.sql /dev/zero" << 1
                                                             << "huge.sql: cannot read: larger than 256 MiB\n";
    }
    void scriptSources()
    {
        QFETCH(QString, source);
        QFETCH(int, code);
        QFETCH(QString, err);
        const QString store = newStore("sources.mdb");
        const QStringList before = contentsOf(store);
        QProcess writer;
        write("twice.sql", "CREATE TABLE a (x NUMBER(1));\nCREATE TABLE a (x NUMBER(1));\n");
        // The name is searched for anywhere in source, because in some rows huge.sql is the second
        // script.
        if (source.contains(QLatin1String("huge.sql"))) {
            QFile f(dir.filePath("huge.sql"));
            // One MiB over the limit. Growing an empty file with resize writes no data, so it
            // takes next to no room on disk.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(257LL * 1024 * 1024)); // sparse
        } else if (source == QLatin1String("pipe")) {
            // bash's process substitution hands the program a /dev/fd path to a pipe.
            writer.setWorkingDirectory(dir.path());
            // The first argument after the command string becomes $0 in bash, which is how the
            // program's path gets in without being quoted into the script. It has to be bash, as a
            // plain sh need not know process substitution.
            writer.start("bash", {"-c", QStringLiteral("\"$0\" --store '%1' import <(printf 'CREATE TABLE p (id NUMBER(2) PRIMARY KEY);')")
                                            .arg(store), QStringLiteral(ORVANE_GEN)});
            QVERIFY(writer.waitForFinished(30000));
            QCOMPARE(writer.exitCode(), code);
            // This is the one row whose import succeeds: table p gets TableID 2 and has one
            // column. It returns here because the check below, that the store is unchanged, would
            // not hold for it.
            QCOMPARE(QString::fromUtf8(writer.readAllStandardOutput()), "2\tp\t1\n");
            QCOMPARE(QString::fromUtf8(writer.readAllStandardError()), err);
            return;
        }
        // Splitting at spaces works only while no source has a space in its name; the file names
        // are relative and are found in the work folder.
        const Result r = gen(QStringList{"--store", store, "import"} + source.split(' '), dir.path());
        QCOMPARE(r.code, code);
        QCOMPARE(r.err, err);
        QCOMPARE(contentsOf(store), before);
    }

    void dryRunChangesNothing()
    {
        const QString store = newStore("dry.mdb");
        const QStringList before = contentsOf(store);
        const QString script = write("dry.sql", "CREATE TABLE t (id NUMBER(4) PRIMARY KEY, d DATE DEFAULT SYSDATE,\n"
                                                "  a NUMBER(10,4) NOT NULL, b NUMBER(*,2) NOT NULL);\n"
                                                "COMMENT ON COLUMN t.d IS '日期';");
        const Result r = gen({"--store", store, "import", script, "--dry-run"}, dir.path());
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QString("t\tT\tcom.dao\tnew\t4 columns\t" + script + ":1\tDesca=\n"
                                "  1\tid\tNUMBER\t4\tint\tPrim\tDefault=\tCName=\tDesca=\n"
                                "  2\td\tDATE\t7\tTimestamp\tYNNull\tDefault=SYSDATE\tCName=日期\tDesca=日期\n"
                                "  3\ta\tNUMBER\t10,4\tBigDecimal\t\tDefault=\tCName=\tDesca=\n"
                                "  4\tb\tNUMBER\t*,2\tBigDecimal\t\tDefault=\tCName=\tDesca=\n"));
        QCOMPARE(r.err, "");
        QCOMPARE(contentsOf(store), before);
    }

    // Names may hold what a quoted identifier allows: the listing escapes it as `tables` does,
    // so every table and every warning stays one line.
    void controlsStayOneLine()
    {
        const QString store = newStore("controls.mdb");
        // The names hold real tab characters inside the quoted identifiers. A tab also separates
        // the fields of the listing, so an unescaped one would look like an extra field.
        const QString script = write("controls.sql", "CREATE TABLE \"a\tb\" (\"x\ty\" NUMBER(2) PRIMARY KEY);\n");
        const Result dry = gen({"--store", store, "import", script, "--dry-run"}, dir.path());
        QCOMPARE(dry.code, 0);
        // The tab comes out as a backslash and a t in the table name, and is dropped from the
        // class name, which becomes AB.
        QVERIFY2(dry.out.startsWith("a\\tb\tAB\tcom.dao\tnew\t1 column\t"), qPrintable(dry.out));
        QVERIFY2(dry.out.contains("\n  1\tx\\ty\tNUMBER\t2\tint\tPrim\t"), qPrintable(dry.out));
        const Result r = gen({"--store", store, "import", script}, dir.path());
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, "2\ta\\tb\t1\n");
        const QStringList warnings = r.err.split('\n', Qt::SkipEmptyParts);
        // Without a warning the loop below would check nothing and still pass.
        QVERIFY(!warnings.isEmpty());
        for (const QString &w : warnings)
            QVERIFY2(w.startsWith(script + ":1: a\\tb") && !w.contains('\t'), qPrintable(w));
    }

    // Errors: FILE:LINE: message, exit 1, and the store stays as it was, even when the fault is
    // in the second file.
    void errorsImportNothing_data()
    {
        // Only b.sql varies; a.sql is a valid script that comes first. The message is the complete
        // text on stderr, less its line end.
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("message");
        // The line is the one where the quote opens, since the end of the file would say nothing
        // about where to look.
        QTest::newRow("unterminated string") << QByteArray("CREATE TABLE b (x NUMBER(1));\nCOMMENT ON TABLE b IS 'open;\n")
                                             << "b.sql:2: unterminated string: ' is never closed";
        QTest::newRow("unbalanced parentheses") << QByteArray("CREATE TABLE b (\nx NUMBER(1);\n")
                                                << "b.sql:1: b: unbalanced parentheses: '(' is never closed";
        QTest::newRow("name over 50 characters") << QByteArray("CREATE TABLE b (\n" + QByteArray(51, 'x') + " NUMBER(1));")
                                                 << "b.sql:2: b." + QString(51, 'x') + ": name longer than 50 characters, the store's limit";
        // A name is quoted escaped as `tables` escapes it and cut at 200 characters, so that a
        // hostile script makes no huge or ambiguous message.
        QTest::newRow("name of ten million characters")
            << QByteArray("CREATE TABLE b (\n" + QByteArray(10'000'000, 'x') + " NUMBER(1));")
            << "b.sql:2: b." + QString(200, 'x') + QChar(0x2026)
                   + " (10000000 characters): name longer than 50 characters, the store's limit";
        // The name is a, a backslash, b, a tab and c. In the message the backslash is doubled and
        // the tab is written as \t, so a real tab and a typed backslash with t stay distinct.
        QTest::newRow("quoted name with a backslash and a tab, defined twice")
            << QByteArray("CREATE TABLE \"a\\b\tc\" (x NUMBER(1));\nCREATE TABLE \"a\\b\tc\" (y NUMBER(1));")
            << "b.sql:2: a\\\\b\\tc: table defined twice (first at b.sql:1); --replace keeps the last definition";
        // C3 starts a two-byte UTF-8 sequence, but 28 cannot continue one. The bytes stand after
        // --, so comments are checked for valid encoding too.
        QTest::newRow("invalid bytes") << QByteArray("-- ok\nCREATE TABLE b (x NUMBER(1)); -- \xC3\x28\n")
                                       << "b.sql:2: bytes invalid for the encoding UTF-8";
        // The length is given because the literal alone would end at its first NUL, after the C.
        // The 26 bytes are 13 characters, CREATE TABLE with the space after it. Each NUL is valid
        // UTF-8, so the encoding check alone would not refuse them.
        QTest::newRow("UTF-16 without BOM") << QByteArray("C\0R\0E\0A\0T\0E\0 \0T\0A\0B\0L\0E\0 \0b\0", 26)
                                            << "b.sql:1: a NUL byte: not a text script in the encoding UTF-8 (the bytes "
                                               "look like UTF-16LE without a BOM: --encoding UTF-16LE reads them)";
        // a and A count as the same table, and the check spans all scripts of one run: the message
        // gives the place of the first definition in the other file.
        QTest::newRow("defined in both files") << QByteArray("CREATE TABLE A (x NUMBER(1));")
                                               << "b.sql:1: A: table defined twice (first at a.sql:1); --replace keeps the last definition";
        QTest::newRow("in the store already") << QByteArray("\n\nCREATE TABLE USERINFO (x NUMBER(1));")
                                              << "b.sql:3: USERINFO: table is in the store already (TableID 1); --replace replaces its columns";
    }
    void errorsImportNothing()
    {
        QFETCH(QByteArray, second);
        QFETCH(QString, message);
        const QString store = newStore("err.mdb");
        // A good table ahead of the faulty script: an import that wrote file by file would leave
        // it in the store and fail the last comparison.
        write("a.sql", "CREATE TABLE a (id NUMBER(2) PRIMARY KEY);");
        write("b.sql", second);
        const QStringList before = contentsOf(store);
        const Result r = gen({"--store", store, "import", "a.sql", "b.sql"}, dir.path());
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, message + "\n");
        QCOMPARE(r.out, "");
        QCOMPARE(contentsOf(store), before);
    }

    // Each table is written as it is mapped, in the one transaction: a write refused at the last
    // of 3,000 tables (by a guard trigger of the user's) leaves the store as it was, and sound.
    void refusedWriteImportsNothing()
    {
        const QString store = newStore("guard.mdb");
        // The trigger lets every insert through except that of a field named REFUSED, so the write
        // fails at a chosen row and not at the start. An empty string from RawExec means the
        // trigger was created.
        QCOMPARE(test::RawExec(store, {"CREATE TRIGGER guard BEFORE INSERT ON TFieldName WHEN NEW.FieldName = 'REFUSED' "
                                       "BEGIN SELECT RAISE(ABORT, 'refused by the guard'); END"}),
                 QString());
        QByteArray script;
        for (int t = 1; t <= 3000; ++t) {
            script += "CREATE TABLE T_GUARD_" + QByteArray::number(t) + " (ID NUMBER(9) PRIMARY KEY";
            for (int c = 2; c <= 30; ++c)
                script += ", C" + QByteArray::number(c) + " VARCHAR2(20)";
            // Each table has 30 columns and the last one gets REFUSED as its 31st, so 90,000
            // columns come before the one that is refused, and all of them have to be undone.
            script += t == 3000 ? ", REFUSED DATE);\n" : ");\n";
        }
        QVERIFY(script.size() > 1024 * 1024); // more than one piece of reading
        write("guard.sql", script);
        const QStringList before = contentsOf(store);
        const Result r = gen({"--store", store, "import", "guard.sql"}, dir.path());
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("refused by the guard"), qPrintable(r.err));
        // No table may be reported as imported when the transaction did not go through, so the
        // lines on stdout must wait for its end.
        QCOMPARE(r.out, "");
        QCOMPARE(test::IntegrityCheck(store), QString("ok"));
        QCOMPARE(contentsOf(store), before);
    }

    // --replace: the store's table row stays as the user left it, its field rows are the last
    // definition's.
    void replaceKeepsTheTableRow()
    {
        // Three spellings of one name meet here: UserInfo in the store, userinfo in r1.sql and
        // USERINFO in r2.sql. With --replace the two scripts are no error, and the later one wins.
        const QString store = newStore("replace.mdb");
        write("r1.sql", "CREATE TABLE userinfo (a NUMBER(1));");
        write("r2.sql", "CREATE TABLE USERINFO (id VARCHAR2(8) PRIMARY KEY, name VARCHAR2(20));");
        const Result r = gen({"--store", store, "import", "r1.sql", "r2.sql", "--replace", "--package", "x.y"}, dir.path());
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, "1\tUserInfo\t2\n"); // the name as the store has it
        const auto s = Store::open(store);
        // The stored row is reused under its TableID 1; a second row for another spelling would
        // show here.
        QCOMPARE(s->tables().size(), 1);
        const TableRow t = *s->table(1);
        QCOMPARE(t.TableName, "UserInfo");
        QCOMPARE(t.ClassName, "UserInfo");
        // The --package x.y of the command line is not applied to a table that exists already.
        QCOMPARE(t.PackName, "com.dao.user");
        QCOMPARE(t.HeadInfo, "// UserInfo: example table of Orvane");
        const FieldRows f = s->fields(1, FieldSet::AllFields);
        // id and name come from r2.sql. Neither column a of r1.sql nor any field of the example
        // table is left.
        QCOMPARE(f.size(), 2);
        QCOMPARE(f[0].FieldName, "id");
        QVERIFY(f[0].Prim);
        QCOMPARE(f[1].FieldName, "name");
    }

    // A wrong command line gives 2 and a message that starts with the program's name. The last two
    // rows are well-formed commands that fail on what they name, so they give 1.
    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        QTest::newRow("no file") << QStringList{"import"} << 2 << "orvane-gen: import needs at least one FILE";
        // --force is a valid option of export, so it gets another message than an option no
        // command knows.
        QTest::newRow("another command's option") << QStringList{"import", "a.sql", "--force"} << 2
                                                  << "orvane-gen: import takes no --force";
        QTest::newRow("unknown option") << QStringList{"import", "a.sql", "--quiet"} << 2
                                        << "orvane-gen: unknown option --quiet";
        QTest::newRow("empty package") << QStringList{"import", "a.sql", "--package", ""} << 2
                                       << "orvane-gen: option --package needs a value, not an empty one";
        QTest::newRow("empty encoding") << QStringList{"import", "a.sql", "--encoding", ""} << 2
                                        << "orvane-gen: option --encoding needs a value, not an empty one";
        QTest::newRow("package twice") << QStringList{"import", "a.sql", "--package", "a.b", "--package", "c.d"} << 2
                                       << "orvane-gen: option --package is given twice";
        QTest::newRow("--dry-run twice") << QStringList{"import", "a.sql", "--dry-run", "--dry-run"} << 2
                                         << "orvane-gen: option --dry-run is given twice";
        QTest::newRow("option without value") << QStringList{"import", "a.sql", "--package"} << 2
                                              << "orvane-gen: option --package needs a value";
        QTest::newRow("unknown encoding") << QStringList{"import", "a.sql", "--encoding", "KLINGON"} << 2
                                          << "orvane-gen: unknown encoding 'KLINGON'";
        // Text from the command line is cut like names from a script: 200 characters, an ellipsis
        // and the full length.
        QTest::newRow("huge unknown encoding is cut")
            << QStringList{"import", "a.sql", "--encoding", QString(100'000, 'E')} << 2
            << "orvane-gen: unknown encoding '" + QString(200, 'E') + QChar(0x2026) + " (100000 characters)'";
        // The argument holds one backslash and the message shows two, the same escaping as for
        // table names.
        QTest::newRow("unknown option with a backslash") << QStringList{"import", "a.sql", "--x\\y"} << 2
                                                         << "orvane-gen: unknown option --x\\\\y";
        QTest::newRow("missing file") << QStringList{"import", "missing.sql"} << 1 << "missing.sql: cannot read: No such file or directory";
        QTest::newRow("package too long") << QStringList{"import", "a.sql", "--package", QString(51, 'p')} << 1
                                          << "orvane-gen: package name longer than 50 characters, the store's limit";
    }
    void usage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, err);
        const QString store = newStore("usage.mdb");
        // The script is there and valid, so a row that names a.sql can fail only for the fault it
        // is about.
        write("a.sql", "CREATE TABLE a (id NUMBER(2));");
        const Result r = gen(QStringList{"--store", store} + args, dir.path());
        QCOMPARE(r.code, code);
        // Only the first line is compared; what may follow it on stderr is left open.
        QCOMPARE(r.err.split('\n').first(), err);
    }

    // kill -9 at random moments of a large import, half of them while its write is under way
    // (the store's journal is there): the store is sound and holds either what it held before
    // or every imported table, never a part.
    void killedImportLeavesTheStoreWhole()
    {
        constexpr int kTables = 3000;
        constexpr int kColumns = 30;
        QByteArray script = "REM killed import\nSET DEFINE OFF\n";
        for (int t = 1; t <= kTables; ++t) {
            script += "CREATE TABLE T_KILL_" + QByteArray::number(t) + " (\n  ID NUMBER(9) NOT NULL,\n";
            // Even columns are DATE with a default and odd ones VARCHAR2, so each table mixes
            // types, and every column but ID gets a comment further down. That makes 30 columns
            // and 29 comments a table.
            for (int c = 2; c <= kColumns; ++c)
                script += "  C" + QByteArray::number(c) + (c % 2 ? " VARCHAR2(40 BYTE),\n" : " DATE DEFAULT SYSDATE,\n");
            script += "  CONSTRAINT PK_T_KILL_" + QByteArray::number(t) + " PRIMARY KEY (ID)) TABLESPACE USERS;\n";
            for (int c = 2; c <= kColumns; ++c)
                script += "COMMENT ON COLUMN T_KILL_" + QByteArray::number(t) + ".C" + QByteArray::number(c) + " IS '字段 "
                          + QByteArray::number(c) + "';\n";
        }
        const QString scriptPath = write("kill.sql", script);
        const QString base = newStore("kill_base.mdb");
        const QStringList before = contentsOf(base);
        // contentsOf gives one line for the single table, and the rest are its fields.
        const qsizetype beforeFields = before.size() - 1; // the example table and its field rows

        // How long a whole import takes here, to spread the kills over it.
        const QString whole = dir.filePath("kill_whole.mdb");
        QVERIFY(QFile::copy(base, whole));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(gen({"--store", whole, "import", scriptPath}, dir.path()).code, 0);
        // At least 20 ms, so that the delays still spread when the import is very quick: 0 to 20
        // ms in even rounds and 0 to 10 in odd ones.
        const int importMs = int(std::max<qint64>(clock.elapsed(), 20));

        const QString store = dir.filePath("kill.mdb");
        // The fixed seed gives the same delays, relative to importMs, in each run; where a kill
        // lands still depends on the machine.
        QRandomGenerator random(13);
        int duringWrite = 0, untouched = 0, complete = 0;
        for (int round = 0; round < 12; ++round) {
            QFile::remove(store);
            // The journal must go along with the store. SQLite would take one left by the round
            // before as belonging to the fresh copy and roll its pages back into it.
            QFile::remove(store + "-journal");
            QVERIFY(QFile::copy(base, store));
            QProcess p;
            test::StartProgram(p, QStringLiteral(ORVANE_GEN), {"--store", store, "import", scriptPath}, {.workDir = dir.path()});
            QVERIFY(p.waitForStarted());
            if (round % 2) {
                // Into the write: once the journal is there, somewhere in the time it may take.
                QElapsedTimer wait;
                wait.start();
                // Looks once a millisecond and for no more than a minute, so a journal that never
                // shows up cannot hang the test.
                while (!QFile::exists(store + "-journal") && p.state() == QProcess::Running && wait.elapsed() < 60000)
                    QThread::msleep(1);
                // Half the measured time, as the journal appears only after part of the import has
                // passed: with 1000 ms the kill comes 0 to 500 ms after it was seen.
                QThread::msleep(random.bounded(importMs / 2 + 1));
            } else {
                QThread::msleep(random.bounded(importMs + 1));
            }
            const bool running = p.state() == QProcess::Running;
            p.kill();
            QVERIFY(p.waitForFinished(30000));
            if (running && round % 2)
                ++duringWrite;

            // SQLite rolls back a journal left by a killed writer when the store is next read, so
            // these checks see the store as the user's next command would.
            QCOMPARE(test::IntegrityCheck(store), QString("ok"));
            auto s = Store::open(store);
            const QList<TableRow> tables = s->tables();
            // With the example table alone nothing was committed, and every row must be as before.
            // Any other number has to be all 3001 tables, so a store with some of them fails.
            if (tables.size() == 1) {
                // Lets go of this handle first, as contentsOf opens the store again by its path.
                s.reset();
                QCOMPARE(contentsOf(store), before);
                ++untouched;
            } else {
                QCOMPARE(tables.size(), kTables + 1);
                qsizetype fields = 0;
                for (const TableRow &t : tables)
                    fields += s->fields(t.TableID, FieldSet::AllFields).size();
                // 3000 tables of 30 columns make 90,000 fields, and those of the example table are
                // added. This finds a table whose row was written but whose fields are incomplete.
                QCOMPARE(fields, qsizetype(kTables) * kColumns + beforeFields);
                ++complete;
            }
        }
        // Whether a kill comes before or after the commit is a matter of timing, so the numbers of
        // untouched and complete stores are printed and not checked.
        qInfo("import of %d tables: %d ms; %d kills during the write, %d stores untouched, %d complete", kTables,
              importMs, duringWrite, untouched, complete);
        QVERIFY(duringWrite > 0);
    }

    // The script is valid, so the store is the only thing to complain about. SQLite by default
    // creates a file it is asked to open, hence the check that a mistyped path leaves no empty
    // store behind.
    void missingStore()
    {
        write("a.sql", "CREATE TABLE a (id NUMBER(2));");
        const Result r = gen({"--store", dir.filePath("none.mdb"), "import", "a.sql"}, dir.path());
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, "orvane-gen: " + dir.filePath("none.mdb") + ": no such store file\n");
        QVERIFY(!QFile::exists(dir.filePath("none.mdb")));
    }
};

QTEST_GUILESS_MAIN(TestImportCli)
#include "test_import_cli.moc"
