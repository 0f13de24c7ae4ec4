/*
 * Runs the command line program as a child process and checks its exit code, its two output
 * streams and the files it leaves on disk. One example store, created before the other tests, is
 * shared by many of them, and tests that need extra rows work on a store of their own. Expected
 * texts come from calling RunGeneration in this process on the same store, so the program is
 * compared with the library and not with saved output. Exit code 0 stands for success, 2 for a
 * misused command line and 1 for a request that was understood but could not be carried out.
 */
#include "disk.h"
#include "program.h"
#include "store_faults.h"
#include "run/run.h"
#include "store/store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace orvane;

namespace {

using Result = test::ProgramResult;

// Starts the program and hands back its exit code, stdout and stderr. The defaults run the
// ORVANE_GEN binary in the inherited environment; the default-store tests pass their own copy of
// the program, because there its location is part of what is tested.
Result gen(const QStringList &args, const QString &program = QStringLiteral(ORVANE_GEN),
           const QString &workDir = QString(), const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    // The limit is 30000 ms, so each run of the program gets 30 seconds.
    return test::RunProgram(program, args, {.workDir = workDir, .env = env, .timeoutMs = 30000});
}

} // namespace

// Qt Test calls the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. The temporary folder lives as long as this
// object, so files that different tests put in it need different names.
class TestCli : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Path used by addTable and by most command lines. Tests that insert rows point it at a copy
    // first and then set it back, since tablesLists and exampleHasNoFindings depend on the shared
    // store holding the example table alone.
    QString store; // example store plus two more tables

    // Inserts one table with a single int field into the store that the member names at the time
    // of the call, and returns the new TableID. It writes straight through Store, so names that an
    // export must refuse, such as an empty one or "..", can be put in place.
    qint64 addTable(const QString &tableName, const QString &className)
    {
        auto s = Store::open(store);
        TableRow t;
        t.TableName = tableName;
        t.ClassName = className;
        t.PackName = "com.dao.x";
        // The table goes in first because the field row needs the id that this call returns.
        const qint64 id = s->insertTable(t);
        FieldRow f;
        f.TableID = id;
        f.Seq = 1;
        f.FieldName = "ID";
        f.JavaType = "int";
        f.Prim = true;
        s->insertField(f);
        return id;
    }

private slots:
    // Qt Test runs this before every other slot and skips the rest if it fails, so later tests may
    // take the store for granted.
    void initTestCase()
    {
        store = dir.filePath("Orvane.mdb");
        const Result r = gen({"--store", store, "init", "--example"});
        QCOMPARE(r.code, 0);
        QVERIFY(QFile::exists(store));
    }

    void helpAndVersion()
    {
        const Result help = gen({"--help"});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.contains("export (TABLE... | --all) --out DIR"));
        const Result version = gen({"--version"});
        QCOMPARE(version.code, 0);
        QVERIFY(version.out.startsWith("orvane-gen "));
    }

    // Each row is the part of the command line that follows --store and its path. The "no command"
    // row therefore still passes a valid store, and "option without value" ends in a second
    // --store with nothing after it.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
        QTest::newRow("unknown option") << QStringList{"tables", "--colour"};
        QTest::newRow("option without value") << QStringList{"tables", "--store"};
        QTest::newRow("show without table") << QStringList{"show"};
        QTest::newRow("show two tables") << QStringList{"show", "1", "2"};
        QTest::newRow("table is not a number") << QStringList{"show", "one"};
        QTest::newRow("unknown pane") << QStringList{"show", "1", "--pane", "html"};
        QTest::newRow("export without --out") << QStringList{"export", "1"};
        QTest::newRow("export without tables") << QStringList{"export", "--out", "x"};
        QTest::newRow("export tables and --all") << QStringList{"export", "1", "--all", "--out", "x"};
        QTest::newRow("option of another command") << QStringList{"tables", "--force"};
        QTest::newRow("init with an argument") << QStringList{"init", "extra"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        // The hash is taken before the run so that the last check can prove the store file kept
        // its exact bytes, even for commands such as init that would otherwise write.
        const QByteArray before = test::FileHash(store);
        const Result r = gen(QStringList{"--store", store} + args);
        QCOMPARE(r.code, 2);
        // The complaint belongs on stderr; stdout must stay empty so that a script reading it
        // never takes an error for data.
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.startsWith("orvane-gen: "));
        QCOMPARE(test::FileHash(store), before);
    }

    void errorsNameTheFileAndChangeNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // null: no such file
        QTest::addColumn<QStringList>("args");
        QTest::newRow("missing store") << "nowhere.mdb" << QByteArray() << QStringList{"tables"};
        QTest::newRow("missing store, show") << "nowhere.mdb" << QByteArray() << QStringList{"show", "1"};
        QTest::newRow("not a store") << "junk.mdb" << QByteArray("plain text, no database\n") << QStringList{"tables"};
        QTest::newRow("init over a file") << "taken.mdb" << QByteArray("mine") << QStringList{"init"};
    }
    // A null content means the file is not created, which is different from an empty one.
    // Afterwards the file must exist exactly when it did before: a failed read must not create
    // "nowhere.mdb", and init must leave the four bytes of "taken.mdb" alone.
    void errorsNameTheFileAndChangeNothing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, args);
        const QString path = dir.filePath(file);
        if (!content.isNull())
            QVERIFY(test::WriteBytes(path, content));
        const Result r = gen(QStringList{"--store", path} + args);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(path), qPrintable(r.err));
        // One newline means the whole error is a single line.
        QCOMPARE(r.err.count('\n'), 1);
        QCOMPARE(QFile::exists(path), !content.isNull());
        if (!content.isNull())
            QCOMPARE(test::ReadBytes(path), content);
    }

    void missingTable()
    {
        const Result r = gen({"--store", store, "show", "7"});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, QString("orvane-gen: no table with TableID 7 in %1\n").arg(store));
    }

    void missingTemplateFile()
    {
        const QString missing = dir.filePath("no-such-template.txt");
        const Result r = gen({"--store", store, "show", "1", "--import", missing});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(missing));
    }

    // The example table is clean: nothing to say on its first Generate.
    void exampleHasNoFindings()
    {
        const Result r = gen({"--store", store, "check", "--all"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QString());
    }

    void tablesLists()
    {
        const Result r = gen({"--store", store, "tables"});
        QCOMPARE(r.code, 0);
        // The comparison covers the whole output, so it also fails if another test leaves an extra
        // row in the shared store.
        QCOMPARE(r.out, QString("1\tUserInfo\tUserInfo\tcom.dao.user\n"));
    }

    // The CLI prints what the core's run produces, byte for byte, for every pane.
    void showMatchesTheRun()
    {
        // The expected text is generated here from the same store file and the default templates,
        // so a change to the generator moves both sides together and the test keeps checking only
        // what the program adds or loses.
        auto s = Store::open(store);
        const RunResult run = RunGeneration(*s, 1, Templates::defaults());
        QVERIFY(run.ok());
        QString all;
        for (const OutputKindInfo &p : OutputKinds()) {
            const Result r = gen({"--store", store, "show", "1", "--pane", p.name});
            QCOMPARE(r.code, 0);
            QCOMPARE(r.out, run.text(p.kind));
            // Without --pane the program prints the panes in OutputKinds() order, each after a
            // "==> name <==" line and with no separator after its text. This builds that same
            // string for the comparison below.
            all += QString("==> %1 <==\n").arg(p.name) + run.text(p.kind);
        }
        const Result r = gen({"--store", store, "show", "1"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, all);
        QVERIFY(r.out.contains(QString::fromUtf8("UserInfo")));
    }

    // Passes three templates as files and gives the same strings to RunGeneration. The contents
    // are chosen to catch reading errors: one has a CRLF line end, one has characters outside
    // ASCII, and one has no final newline.
    void templateFilesReplaceTheDefaults()
    {
        const QString imports = dir.filePath("imports.txt");
        const QString head = dir.filePath("head.txt");
        const QString bottom = dir.filePath("bottom.txt");
        QVERIFY(test::WriteBytes(imports, "import mine.*;\r\n"));
        QVERIFY(test::WriteBytes(head, QString::fromUtf8("<div>页头</div>\n").toUtf8()));
        QVERIFY(test::WriteBytes(bottom, "</the-end>"));
        auto s = Store::open(store);
        Templates t = Templates::defaults();
        t.import = "import mine.*;\r\n";
        t.listHead = QString::fromUtf8("<div>页头</div>\n");
        t.bottom = "</the-end>";
        const RunResult run = RunGeneration(*s, 1, t);
        const QStringList opts{"--import", imports, "--list-head", head, "--list-bottom", bottom};
        for (const char *pane : {"dao", "list", "edit"}) {
            const Result r = gen(QStringList{"--store", store, "show", "1", "--pane", pane} + opts);
            QCOMPARE(r.code, 0);
            QCOMPARE(r.out, run.text(FindOutputKind(pane)->kind));
        }
        // The import template ends in CRLF, yet the generated text must have a plain LF there. The
        // second check shows that the file replaces the default imports and is not added to them.
        QVERIFY(run.text(OutputKind::DAO).contains("import java.sql.Timestamp;\nimport mine.*;\n\n"));
        QVERIFY(!run.text(OutputKind::DAO).contains("import java.io.*;"));
    }

    void exportWritesEveryPane()
    {
        const QString out = dir.filePath("export");
        const Result r = gen({"--store", store, "export", "1", "--out", out});
        QCOMPARE(r.code, 0);
        auto s = Store::open(store);
        const RunResult run = RunGeneration(*s, 1, Templates::defaults());
        // Sorted by name, so the expected list must stay in that order. It is also complete: a
        // leftover temporary file in the folder would fail the comparison.
        QStringList written = QDir(out + "/UserInfo").entryList(QDir::Files, QDir::Name);
        QCOMPARE(written, (QStringList{"UserInfo.java", "UserInfo.sql", "UserInfoAction.java", "UserInfoDAO.java",
                                       "UserInfoForm.jsp", "UserInfoList.jsp", "UserInfoSelect.jsp",
                                       "struts-config.xml"}));
        for (const OutputKindInfo &p : OutputKinds())
            QCOMPARE(QString::fromUtf8(test::ReadBytes(out + "/UserInfo/" + ExportFileName(p.kind, run.context))), run.text(p.kind));

        // A second export needs --force; without it nothing changes.
        QVERIFY(test::WriteBytes(out + "/UserInfo/UserInfo.java", "edited by hand"));
        // Taken after the hand edit, so the refused export has to preserve the edited file as well
        // as the seven others.
        const auto before = test::Snapshot(out);
        const Result again = gen({"--store", store, "export", "1", "--out", out});
        QCOMPARE(again.code, 1);
        QVERIFY(again.err.contains("UserInfo.java"));
        QCOMPARE(test::Snapshot(out), before);
        QCOMPARE(gen({"--store", store, "export", "1", "--out", out, "--force"}).code, 0);
        // With --force the hand-edited text is gone and the file again holds the generated VO
        // text.
        QCOMPARE(QString::fromUtf8(test::ReadBytes(out + "/UserInfo/UserInfo.java")), run.text(OutputKind::VO));
    }

    // The summary line counts in English: "1 table", never "1 tables".
    void exportSummaryCounts_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QString>("summary");
        QTest::newRow("one table") << QStringList{"1"} << "wrote 8 files for 1 table to ";
        QTest::newRow("two tables") << QStringList{"--all"} << "wrote 16 files for 2 tables to ";
    }

    void exportSummaryCounts()
    {
        QFETCH(QStringList, tables);
        QFETCH(QString, summary);
        // Each data row gets its own store and output folder, named after its tag, so the rows
        // cannot affect each other.
        const QString own = dir.filePath(QString("counts-%1.mdb").arg(QTest::currentDataTag()));
        QCOMPARE(gen({"--store", own, "init", "--example"}).code, 0);
        {
            // Both rows add the second table. The row that exports only table 1 must still report
            // 8 files for 1 table, which shows that the count follows the chosen tables and not
            // the store; --all gives 2 times 8, hence 16. The block ends before the program opens
            // the same file.
            auto s = Store::open(own);
            TableRow t;
            t.TableName = "SECOND";
            t.ClassName = "Second";
            t.PackName = "com.dao.x";
            FieldRow f;
            f.TableID = s->insertTable(t);
            f.Seq = 1;
            f.FieldName = "ID";
            f.JavaType = "int";
            f.Prim = true;
            s->insertField(f);
        }
        const QString out = dir.filePath(QString("counts-%1").arg(QTest::currentDataTag()));
        const Result r = gen(QStringList{"--store", own, "export"} + tables + QStringList{"--out", out});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, summary + out + "\n");
    }

    // Every refused export writes nothing at all, also for the tables that were fine.
    void refusedExportsWriteNothing_data()
    {
        QTest::addColumn<QString>("tableName");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty ClassName") << "T" << "" << "empty ClassName";
        QTest::newRow("empty TableName") << "" << "Fine" << "empty TableName";
        QTest::newRow("separator in ClassName") << "T" << "a/b" << "would leave its folder";
        QTest::newRow("dot-dot ClassName") << "T" << ".." << "would leave its folder";
        QTest::newRow("dot-dot in TableName") << "../../etc/x" << "Fine" << "would leave its folder";
        QTest::newRow("backslash in TableName") << "a\\b" << "Fine" << "would leave its folder";
        // This name clashes with the example table's ClassName, so the two tables would share one
        // folder.
        QTest::newRow("same ClassName twice") << "T" << "UserInfo" << "chosen twice";
    }
    void refusedExportsWriteNothing()
    {
        QFETCH(QString, tableName);
        QFETCH(QString, className);
        QFETCH(QString, message);
        QTemporaryDir local;
        const QString copy = local.filePath("Orvane.mdb");
        QVERIFY(QFile::copy(store, copy));
        const QString saved = store;
        // addTable writes to whatever this member names, so it is switched to the copy for one
        // call and restored straight after. Without the restore, later tests would use a path that
        // vanishes with the local folder.
        store = copy;
        const qint64 id = addTable(tableName, className);
        store = saved;
        const QString out = local.filePath("out");
        QVERIFY(QDir().mkpath(out));
        // Both ways of choosing tables are tried, and both include the valid example table, so an
        // export that wrote good tables before checking the others would leave files in out.
        for (const QStringList &tables : {QStringList{"1", QString::number(id)}, QStringList{"--all"}}) {
            const Result r = gen(QStringList{"--store", copy, "export"} + tables + QStringList{"--out", out});
            QCOMPARE(r.code, 1);
            QVERIFY2(r.err.contains(message), qPrintable(r.err));
            QVERIFY(test::Snapshot(out).isEmpty());
            // Seen from out/Fine, the TableName "../../etc/x" climbs two levels and lands in etc
            // beside out. That is why this folder is checked too.
            QVERIFY(test::Snapshot(local.path() + "/etc").isEmpty());
        }
    }

    // A failure while writing (here a folder that cannot be made) removes what was staged.
    void failedWriteLeavesNothing()
    {
        QTemporaryDir local;
        const QString copy = local.filePath("Orvane.mdb");
        QVERIFY(QFile::copy(store, copy));
        const QString saved = store;
        store = copy;
        addTable("SECOND", "Second");
        store = saved;
        const QString out = local.filePath("out");
        QVERIFY(QDir().mkpath(out));
        // An ordinary file already holds the name of the folder that the second table needs, so
        // creating the folder fails even with --force.
        QVERIFY(test::WriteBytes(out + "/Second", "a file where the folder should go"));
        const auto before = test::Snapshot(out);
        const Result r = gen({"--store", copy, "export", "--all", "--out", out, "--force"});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("Second"), qPrintable(r.err));
        // The example table could have been exported without trouble, but it must leave no trace
        // either, and the blocking file must survive.
        QCOMPARE(test::Snapshot(out), before);
    }

    void exportOfMissingTableWritesNothing()
    {
        const QString out = dir.filePath("missing-out");
        // Table 1 exists and 99 does not. The ids must be checked before any output is made, since
        // not even the output folder may appear.
        const Result r = gen({"--store", store, "export", "1", "99", "--out", out});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains("TableID 99"));
        QVERIFY(!QFile::exists(out));
    }

    // The default store lies beside the executable, whatever the working directory.
    void defaultStoreBesideTheExecutable()
    {
        QTemporaryDir bin;
        const QString program = bin.filePath("orvane-gen");
        QVERIFY(QFile::copy(QStringLiteral(ORVANE_GEN), program));
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        // The working directory already holds an Orvane.mdb, and init refuses to write over an
        // existing file, so success here shows that the store was placed elsewhere. The next
        // command runs from the root folder and must find the same store.
        const Result init = gen({"init", "--example"}, program, dir.path());
        QCOMPARE(init.code, 0);
        QVERIFY(QFile::exists(bin.filePath("Orvane.mdb")));
        QVERIFY(!QFile::exists(dir.filePath("Orvane.mdb.tmp")));
        const Result tables = gen({"tables"}, program, QDir::rootPath());
        QCOMPARE(tables.code, 0);
        QVERIFY(tables.out.startsWith("1\tUserInfo"));
    }

    void defaultStoreInDataLocationWhenReadOnly()
    {
        // Root bypasses permission bits, so the folder would still be writable and the fallback
        // would never be reached.
        if (::geteuid() == 0)
            QSKIP("root may write to any directory; the read-only case cannot be shown");
        QTemporaryDir bin;
        QTemporaryDir home;
        const QString program = bin.filePath("orvane-gen");
        QVERIFY(QFile::copy(QStringLiteral(ORVANE_GEN), program));
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        // Without write permission on its folder, the program cannot create a store beside itself
        // and has to use the data folder. XDG_DATA_HOME points that at a temporary folder, which
        // keeps the test out of the user's real data.
        QFile::setPermissions(bin.path(), QFile::ReadOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.path());
        const Result init = gen({"init"}, program, QString(), env);
        // Write permission comes back before the first check, because a failing QCOMPARE returns
        // at once and the temporary folder could then not delete its contents.
        QFile::setPermissions(bin.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(init.code, 0);
        QVERIFY(QFile::exists(home.filePath("Orvane/Orvane.mdb")));
    }

    // The window kept its store in Orvane/Orvane under the data folder before both front ends
    // shared Orvane/: that store is found until one exists in the shared place.
    void defaultStoreFindsTheWindowsEarlierPlace()
    {
        QTemporaryDir prefix;
        QTemporaryDir home;
        // The tree has the shape of an install prefix, with share/orvane next to bin. The bin
        // folder stays writable here, unlike in the read-only test.
        QVERIFY(QDir(prefix.path()).mkpath("bin") && QDir(prefix.path()).mkpath("share/orvane"));
        const QString program = prefix.filePath("bin/orvane-gen");
        QVERIFY(QFile::copy(QStringLiteral(ORVANE_GEN), program));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.path());
        QVERIFY(QDir(home.path()).mkpath("Orvane/Orvane"));
        // Only this store gets the example table; the one created later in the shared place stays
        // without it. The output of "tables" therefore tells which of the two was opened.
        QCOMPARE(gen({"init", "--example", "--store", home.filePath("Orvane/Orvane/Orvane.mdb")}, program, QString(), env).code, 0);
        const Result earlier = gen({"tables"}, program, QDir::rootPath(), env);
        QCOMPARE(earlier.code, 0);
        QVERIFY(earlier.out.startsWith("1\tUserInfo"));
        // Reading from the earlier place must not create or copy a store into the shared one.
        QVERIFY(!QFile::exists(home.filePath("Orvane/Orvane.mdb")));

        QCOMPARE(gen({"init", "--store", home.filePath("Orvane/Orvane.mdb")}, program, QString(), env).code, 0);
        // Both stores exist now. The earlier one still lists UserInfo, so its absence from the
        // output proves that the shared place wins.
        const Result shared = gen({"tables"}, program, QDir::rootPath(), env);
        QCOMPARE(shared.code, 0);
        QVERIFY(!shared.out.contains("UserInfo"));
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
