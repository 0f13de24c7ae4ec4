// export on one thread and on many: the same trees, lines and exit codes, for exports that
// succeed, are refused and fail half-way through the tables; a table that cannot be written
// stops the tables after it, and nothing is swapped.
#include "disk.h"
#include "fixture_store.h"
#include "program.h"
#include "store_faults.h"
#include "store/store.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace orvane;

namespace {

constexpr int kTables = 300;

struct Outcome {
    int code = -1;
    QString out, err;
    QMap<QString, QByteArray> tree;
};

} // namespace

class TestExportJobs : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString store;

    // OUT as the case wants it before the export: missing, an old export, a file where one goes.
    void prepare(const QString &out, const QString &before)
    {
        QDir(out).removeRecursively();
        if (before == "old export")
            QCOMPARE(run({"export", "--all", "--out", out, "--jobs", "1"}).code, 0);
        if (before == "a file in place") {
            QVERIFY(QDir().mkpath(out + "/K30"));
            QVERIFY(test::WriteBytes(out + "/K30/K30DAO.java", "mine\n"));
        }
    }

    test::ProgramResult run(const QStringList &args, const QString &faultAt = QString(), const QString &created = QString(),
                            const QString &faultErrno = QString())
    {
        test::ProgramOptions o;
        o.workDir = dir.path();
        if (!faultAt.isEmpty()) {
            o.env.insert("LD_PRELOAD", ORVANE_FAULT_CREATE);
            o.env.insert("ORVANE_FAULT_CREATE", faultAt);
            if (!created.isEmpty())
                o.env.insert("ORVANE_FAULT_CREATED", created);
            if (!faultErrno.isEmpty())
                o.env.insert("ORVANE_FAULT_ERRNO", faultErrno);
        }
        return test::RunProgram(QStringLiteral(ORVANE_GEN), QStringList{"--store", store} + args, o);
    }

private slots:
    void initTestCase()
    {
        store = dir.filePath("s.mdb");
        auto s = Store::create(store);
        s->transaction([&] {
            for (int i = 1; i <= kTables; ++i)
                test::AddNumberedTable(*s, QString("T_K%1").arg(i), QString("K%1").arg(i), 10);
        });
    }

    void sameOnAnyNumberOfThreads_data()
    {
        QTest::addColumn<QStringList>("args"); // OUT is "out", relative to the work folder
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("faultAt"); // a file that cannot be created
        QTest::addColumn<int>("code");
        QTest::newRow("every table") << QStringList{"export", "--all", "--out", "out"} << "" << "" << 0;
        QTest::newRow("chosen tables out of order, one twice")
            << QStringList{"export", "40", "3", "170", "3", "299", "--out", "out"} << "" << "" << 0;
        QTest::newRow("--force over an old export")
            << QStringList{"export", "--all", "--out", "out", "--force"} << "old export" << "" << 0;
        QTest::newRow("refused: a file in place")
            << QStringList{"export", "--all", "--out", "out"} << "a file in place" << "" << 1;
        QTest::newRow("a table that cannot be written") << QStringList{"export", "--all", "--out", "out"} << ""
                                                         << "K25DAO.java" << 1;
        QTest::newRow("--force, a table that cannot be written")
            << QStringList{"export", "--all", "--out", "out", "--force"} << "old export" << "K200List.jsp" << 1;
        QTest::newRow("the last table cannot be written")
            << QStringList{"export", "--all", "--out", "out"} << "" << "T_K300.sql" << 1;
    }
    void sameOnAnyNumberOfThreads()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, before);
        QFETCH(QString, faultAt);
        QFETCH(int, code);
        const QString out = dir.filePath("out");
        QList<Outcome> outcomes;
        for (const char *jobs : {"1", "2", "8"}) {
            prepare(out, before);
            const QMap<QString, QByteArray> prepared = test::RelativeSnapshot(out);
            const test::ProgramResult r = run(args + QStringList{"--jobs", jobs}, faultAt);
            outcomes << Outcome{r.code, r.out, r.err, test::RelativeSnapshot(out)};
            QCOMPARE(r.code, code);
            // A refused or failed export leaves OUT as it was: nothing swapped, no staging left.
            if (code != 0)
                QCOMPARE(outcomes.last().tree, prepared);
        }
        for (const Outcome &o : std::as_const(outcomes)) {
            QCOMPARE(o.code, outcomes.first().code);
            QCOMPARE(o.out, outcomes.first().out);
            QCOMPARE(o.err, outcomes.first().err);
            QVERIFY(o.tree == outcomes.first().tree);
        }
        if (!faultAt.isEmpty())
            QVERIFY2(outcomes.first().err.contains(faultAt + ": cannot write: No space left on device; nothing written"),
                     qPrintable(outcomes.first().err));
        else if (code == 0)
            QVERIFY(!outcomes.first().err.isEmpty()); // the findings of the tables, in table order
    }

    // A table that cannot be written early on: the tables after it never start, on one thread
    // as on many (at most the few read ahead of the workers are made).
    void aFailedTableStopsTheOthers_data()
    {
        QTest::addColumn<QString>("jobs");
        QTest::newRow("one thread") << "1";
        QTest::newRow("eight threads") << "8";
    }
    void aFailedTableStopsTheOthers()
    {
        QFETCH(QString, jobs);
        const QString out = dir.filePath("stopped"), created = dir.filePath("created.txt");
        QFile::remove(created);
        // An I/O error: a full disk on many threads is staged again on one (fullDiskNamesOneFile).
        const test::ProgramResult r =
            run({"export", "--all", "--out", out, "--jobs", jobs}, "K3DAO.java", created, "EIO");
        QCOMPARE(r.code, 1);
        QVERIFY(!QFileInfo::exists(out));
        const int files = test::ReadBytes(created).trimmed().toInt();
        // The two tables before it, the staging marker and the first file of K3; then the eight
        // files of each table started after it, of which there are at most jobs + 3 (none on one
        // thread), however the threads were scheduled.
        const int before = 2 * 8 + 1 + 1, after = files - before;
        QVERIFY2(after >= 0 && after % 8 == 0, qPrintable(QString("%1 files made").arg(files)));
        QVERIFY2(after / 8 <= (jobs == "1" ? 0 : jobs.toInt() + 3),
                 qPrintable(QString("%1 tables started after the failing one").arg(after / 8)));
    }

    // A value the strict read refuses in a table past the first few: the findings of the tables
    // before it, in table order, then the read's error, alike on any number of threads.
    void aRefusedValueEndsTheFindingsAlike_data()
    {
        QTest::addColumn<QVariant>("length"); // the bad row's Length
        QTest::newRow("text in an Int32 column") << QVariant("long");
        QTest::newRow("2^33 in an Int32 column") << QVariant(qint64(1) << 33);
    }
    void aRefusedValueEndsTheFindingsAlike()
    {
        QFETCH(QVariant, length);
        constexpr int kBad = 25; // the 25th table
        const QString bad = dir.filePath(QString("bad-%1.mdb").arg(QTest::currentDataTag()).replace(' ', '_'));
        qint64 badRow = 0;
        QStringList expected; // the TableIDs before the bad one
        {
            auto s = Store::create(bad);
            QList<qint64> ids;
            s->transaction([&] {
                for (int i = 1; i <= 40; ++i)
                    ids << test::AddNumberedTable(*s, QString("T_B%1").arg(i), QString("B%1").arg(i), 4);
            });
            badRow = s->fields(ids[kBad - 1]).at(2).ID;
            for (int i = 0; i < kBad - 1; ++i)
                expected << QString::number(ids[i]);
        }
        QCOMPARE(test::PutForeignValue(bad, "TFieldName", "Length", badRow, length), QString());
        QStringList errs;
        for (const char *jobs : {"1", "2", "8"}) {
            const QString out = dir.filePath(QString("refused-%1").arg(jobs));
            const test::ProgramResult r = test::RunProgram(
                QStringLiteral(ORVANE_GEN), {"--store", bad, "export", "--all", "--out", out, "--jobs", jobs}, {});
            QCOMPARE(r.code, 1);
            QVERIFY(!QFileInfo::exists(out));
            errs << r.err;
        }
        QCOMPARE(errs[1], errs[0]);
        QCOMPARE(errs[2], errs[0]);
        QStringList lines = errs[0].split('\n');
        QCOMPARE(lines.takeLast(), QString());
        const QString error = lines.takeLast();
        QVERIFY2(error.startsWith("orvane-gen: " + bad + QString(": wrong value in TFieldName row ID %1, column Length: ").arg(badRow))
                     && error.endsWith("; nothing written"),
                 qPrintable(error));
        // Every table before the bad one has findings here, and no table from it on.
        QStringList tables;
        for (const QString &line : std::as_const(lines))
            if (const QString id = line.section('\t', 0, 0); tables.isEmpty() || tables.last() != id)
                tables << id;
        QCOMPARE(tables, expected);
    }

    // A disk that fills up half-way: export and sync refuse, write nothing, and name the same
    // file whatever --jobs is. Run on a small tmpfs in a mount namespace of its own (as any user,
    // through a user namespace).
    void fullDiskNamesOneFile()
    {
        const QString mountPoint = dir.filePath("small");
        QVERIFY(QDir().mkpath(mountPoint));
        // Each run: its exit code and its message (stderr goes outside the small file system),
        // and what it left there.
        const QString steps = "mount -t tmpfs -o size=2m tmpfs \"$1\" || exit 77; "
                              "for jobs in 1 4 15; do "
                              "  mkdir -p \"$1/project/src/main/java\"; "
                              "  for command in export sync; do "
                              "    if [ $command = export ]; then where=\"--out $1/out\"; else where=\"--project $1/project\"; fi; "
                              "    \"$0\" --store \"$2\" $command --all $where --jobs $jobs >/dev/null 2>\"$3\"; "
                              "    echo \"$command $? $(grep '^orvane-gen:' \"$3\")\"; "
                              "    echo \"left: $(cd \"$1\" && find . | sort | tr '\\n' ' ')\"; "
                              "  done; "
                              "  rm -r \"$1/project\" || exit 78; "
                              "done";
        QStringList unshare{"--mount"};
        if (::geteuid() != 0)
            unshare.prepend("--map-root-user"), unshare.prepend("--user");
        const test::ProgramResult r = test::RunProgram(
            "unshare", unshare + QStringList{"sh", "-c", steps, ORVANE_GEN, mountPoint, store, dir.filePath("err.txt")});
        if (r.code == 77 || r.code == -1)
            QSKIP(qPrintable("no tmpfs can be mounted here: " + r.err));
        QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
        const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3 * 4);
        const QStringList once = lines.mid(0, 4);
        QVERIFY2(once[0].startsWith("export 1 orvane-gen: " + mountPoint + "/out/K")
                     && once[0].endsWith(": cannot write: No space left on device; nothing written"),
                 qPrintable(once[0]));
        QCOMPARE(once[1], QString("left: . ./project ./project/src ./project/src/main ./project/src/main/java "));
        // Sync keeps what it planned on the same disk until it writes: where the room runs out
        // is the same for any --jobs too.
        QVERIFY2(once[2].startsWith("sync 1 orvane-gen: ")
                     && once[2].endsWith(": cannot write: No space left on device; no file was written"),
                 qPrintable(once[2]));
        QCOMPARE(lines.mid(4, 4), once);
        QCOMPARE(lines.mid(8, 4), once);
    }
};

QTEST_GUILESS_MAIN(TestExportJobs)
#include "test_export_jobs.moc"
