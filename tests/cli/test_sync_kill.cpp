// sync killed with SIGKILL at random moments while it writes updated, merged and conflicting
// files: every project file and every base is the old or the new one, and the next sync ends
// where an uninterrupted one ends, with nothing of the killed one left under .orvane.
#include "disk.h"
#include "fixture_store.h"
#include "program.h"
#include "store/store.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace orvane;

namespace {

constexpr int kTables = 12;
constexpr int kKills = 30;
constexpr qint64 kTimeLimitMs = 240000;

using Tree = QMap<QString, QByteArray>; // relative path -> hash ("folder" for folders)

test::ProgramResult syncAll(const QString &store, const QString &project)
{
    return test::RunProgram(QStringLiteral(ORVANE_GEN), {"--store", store, "sync", "--all", "--project", project},
                            {.timeoutMs = 120000});
}

Tree filesOf(const QString &dir)
{
    Tree t = test::RelativeSnapshot(dir);
    t.remove(".orvane/lock");
    return t;
}

bool copyTree(const QString &from, const QString &to)
{
    QDir(to).removeRecursively();
    return test::RunProgram("cp", {"-a", from, to}).code == 0;
}

} // namespace

class TestSyncKill : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void killedSyncsLeaveOldOrNewFiles()
    {
        // The project as the user has it: synced once, then edited: a line in every list page
        // (merged next time) and, in the first table, the line the change renames (a conflict).
        const QString before = dir.filePath("before.mdb"), after = dir.filePath("after.mdb");
        {
            auto store = Store::create(before);
            store->transaction([&] {
                for (int i = 1; i <= kTables; ++i)
                    test::AddNumberedTable(*store, QStringLiteral("T_S%1").arg(i), QStringLiteral("S%1").arg(i), 10);
            });
        }
        const QString start = dir.filePath("start");
        QVERIFY(QDir().mkpath(start + "/src/main/java")); // a Maven project
        QCOMPARE(syncAll(before, start).code, 0);
        for (int i = 1; i <= kTables; ++i) {
            const QString list = start + QStringLiteral("/src/main/webapp/main/x/S%1List.jsp").arg(i);
            QByteArray text = test::ReadBytes(list);
            text.replace("<form METHOD=POST", "<%-- ours --%>\n<form METHOD=POST");
            if (i == 1)
                text.replace("Order=F9'", "Order=F9' title='mine'");
            QVERIFY(test::WriteBytes(list, text));
        }
        // The change: every table gets a field, so every file but the script's changes.
        QVERIFY(QFile::copy(before, after));
        {
            auto store = Store::open(after);
            store->transaction([&] {
                for (int i = 1; i <= kTables; ++i) {
                    FieldRow f;
                    f.TableID = i;
                    f.Seq = 11;
                    f.FieldName = QStringLiteral("F10");
                    f.JavaType = QStringLiteral("String");
                    store->insertField(f);
                }
            });
        }

        // What one uninterrupted sync makes of it.
        const QString reference = dir.filePath("reference");
        QVERIFY(copyTree(start, reference));
        QElapsedTimer clock;
        clock.start();
        const test::ProgramResult whole = syncAll(after, reference);
        const qint64 syncMs = std::max<qint64>(clock.elapsed(), 20);
        QCOMPARE(whole.code, 1); // the conflict
        QVERIFY2(whole.out.contains("merged\t") && whole.out.contains("updated\t") && whole.out.contains("conflict\t"),
                 qPrintable(whole.out));
        const Tree old = filesOf(start), fresh = filesOf(reference);

        const QString project = dir.filePath("project");
        int kills = 0;
        QElapsedTimer limit;
        limit.start();
        for (int round = 0; kills < kKills && limit.elapsed() < kTimeLimitMs; ++round) {
            QVERIFY(copyTree(start, project));
            QProcess p;
            test::StartProgram(p, QStringLiteral(ORVANE_GEN), {"--store", after, "sync", "--all", "--project", project});
            QVERIFY(p.waitForStarted());
            QThread::usleep(QRandomGenerator::global()->bounded(quint32(syncMs * 1000 * 11 / 10) + 1));
            if (p.state() != QProcess::Running) {
                p.waitForFinished();
                continue;
            }
            p.kill();
            p.waitForFinished();
            ++kills;

            // Each file as it was or as it becomes; under .orvane at most what a sync makes.
            const Tree killed = filesOf(project);
            for (auto it = killed.cbegin(); it != killed.cend(); ++it) {
                const QString &path = it.key();
                if (path.contains("/.orvane-new-") || path.startsWith(".orvane-new-") || path.startsWith(".orvane/pending")
                    || path == ".orvane/writing")
                    continue; // what the next sync clears
                QVERIFY2(it.value() == old.value(path, "none") || it.value() == fresh.value(path, "none"),
                         qPrintable(QString("kill %1: %2 is neither old nor new").arg(kills).arg(path)));
            }
            for (auto it = old.cbegin(); it != old.cend(); ++it)
                QVERIFY2(killed.contains(it.key()), qPrintable(QString("kill %1: %2 is gone").arg(kills).arg(it.key())));

            // The next sync ends where the uninterrupted one ended.
            const test::ProgramResult next = syncAll(after, project);
            QVERIFY2(next.code == 1 && next.out.contains("conflict\t"), qPrintable(next.out + next.err));
            const Tree done = filesOf(project);
            if (done != fresh) {
                QStringList diff;
                for (const QString &k : done.keys() + fresh.keys())
                    if (done.value(k) != fresh.value(k) && !diff.contains(k))
                        diff << k;
                QFAIL(qPrintable(QString("kill %1: after the next sync these differ: %2").arg(kills).arg(diff.join(", "))));
            }
        }
        QVERIFY2(kills >= kKills, qPrintable(QString("only %1 kills in the time given").arg(kills)));
    }
};

QTEST_GUILESS_MAIN(TestSyncKill)
#include "test_sync_kill.moc"
