// export --all killed with SIGKILL at random moments: every table folder holds the complete old
// or the complete new set of files, and the next export leaves nothing of the killed one behind.
#include "fixture_store.h"
#include "program.h"
#include "store/store.h"
#include "store_faults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace orvane;

namespace {

// Also the exact number of folders eachFolderWhole demands; at 8 files a table a reference export
// holds 8000 hashes.
constexpr int kTables = 1000;
// The least that counts as a pass. The loop aims for 25, so a slow machine may run out of time
// after 20 and still pass.
constexpr int kKills = 20;
// Looked at only between rounds, so a round already started can run past it.
constexpr qint64 kTimeLimitMs = 120000;

using Hashes = QHash<QString, QByteArray>; // "Folder/file" -> hash

// The package name also goes in as a // line. Two stores made with different names hold the same
// tables and folder names but export different text, which is what lets a folder be assigned to
// one store or the other.
void makeStore(const QString &path, const QString &packName)
{
    auto store = Store::create(path);
    store->transaction([&] {
        for (int i = 1; i <= kTables; ++i) {
            test::AddNumberedTable(*store, QStringLiteral("T_K%1").arg(i), QStringLiteral("K%1").arg(i), 10, packName,
                                   QStringLiteral("// ") + packName);
        }
    });
}

int exportAll(const QString &store, const QString &out)
{
    return test::RunProgram(QStringLiteral(ORVANE_GEN), {"--store", store, "export", "--all", "--out", out, "--force"},
                            {.timeoutMs = 120000})
        .code;
}

// Goes one level down and lists no hidden entries, so a staging folder never gets into a
// reference.
Hashes hashesOf(const QString &out)
{
    Hashes hashes;
    for (const QString &folder : QDir(out).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString &file : QDir(out + "/" + folder).entryList(QDir::Files))
            hashes.insert(folder + "/" + file, test::FileHash(out + "/" + folder + "/" + file));
    return hashes;
}

// Whether every table folder below out is, file for file, the one of `a` or the one of `b`; the
// first folder that is neither is named in `why`. Hidden entries are allowed only as the staging
// folders of a killed export.
bool eachFolderWhole(const QString &out, const Hashes &a, const Hashes &b, bool stagingAllowed, QString &why)
{
    const QDir dir(out);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int folders = 0;
    for (const QString &entry : entries) {
        // With stagingAllowed false a leftover staging folder falls through to the name check and
        // is reported as unexpected.
        if (entry.startsWith(".orvane-export-") && stagingAllowed)
            continue;
        if (!QRegularExpression("^K[0-9]+$").match(entry).hasMatch() || !QFileInfo(out + "/" + entry).isDir()) {
            why = "unexpected entry " + entry;
            return false;
        }
        ++folders;
        const QStringList files =
            QDir(out + "/" + entry).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // Both flags run over the whole folder. If one file matches only a and the next only b,
        // both end false, although each file taken alone is a known one.
        bool isA = true, isB = true;
        // The loop below compares only files that are present, so a missing one has to be caught
        // by the count.
        if (files.size() != 8) {
            why = QString("%1 holds %2 entries: %3").arg(entry).arg(files.size()).arg(files.join(' '));
            return false;
        }
        for (const QString &file : files) {
            const QString key = entry + "/" + file;
            const QByteArray h = test::FileHash(out + "/" + key);
            isA = isA && a.value(key) == h;
            isB = isB && b.value(key) == h;
        }
        if (!isA && !isB) {
            why = entry + " mixes the old and the new files";
            return false;
        }
    }
    // Catches a table folder that is gone altogether, as after a kill between moving the old one
    // away and putting the new one in place.
    if (folders != kTables) {
        why = QString("%1 table folders").arg(folders);
        return false;
    }
    return true;
}

} // namespace

// Two stores with the same tables are exported once each as references, then exported in turn over
// one OUT folder, with a kill after a random delay. OUT may hold old and new folders side by side,
// but each single folder must match one reference completely.
class TestExportKill : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void killedExportsLeaveWholeFolders()
    {
        const QString storeA = dir.filePath("a.mdb"), storeB = dir.filePath("b.mdb");
        makeStore(storeA, "com.first");
        makeStore(storeB, "com.second");
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(exportAll(storeA, dir.filePath("refA")), 0);
        // The floor keeps a spread of delays on a fast machine: 50 gives 0 to 60 ms, 1000 gives 0
        // to 1200 ms.
        const qint64 exportMs = std::max<qint64>(clock.elapsed(), 50);
        QCOMPARE(exportAll(storeB, dir.filePath("refB")), 0);
        const Hashes a = hashesOf(dir.filePath("refA")), b = hashesOf(dir.filePath("refB"));
        QCOMPARE(a.size(), kTables * 8);
        // With equal references a mixed folder could not be told from a whole one.
        QVERIFY(a != b);

        const QString out = dir.filePath("out");
        QCOMPARE(exportAll(storeA, out), 0);
        QString why;
        int kills = 0;
        QElapsedTimer limit;
        limit.start();
        for (int round = 0; kills < kKills + 5 && limit.elapsed() < kTimeLimitMs; ++round) {
            QProcess p;
            // OUT starts as an export of storeA, so round 0 writes storeB over it and the stores
            // alternate from there.
            test::StartProgram(p, QStringLiteral(ORVANE_GEN),
                               {"--store", round % 2 ? storeA : storeB, "export", "--all", "--out", out, "--force"});
            QVERIFY(p.waitForStarted());
            QThread::msleep(QRandomGenerator::global()->bounded(int(exportMs * 6 / 5) + 1));
            if (p.state() == QProcess::Running) {
                p.kill();
                ++kills;
            }
            // The process must be gone before OUT is read, or folders could still change during
            // the check.
            p.waitForFinished(120000);
            QVERIFY2(eachFolderWhole(out, a, b, true, why), qPrintable(QString("after kill %1: %2").arg(kills).arg(why)));
        }
        QVERIFY2(kills >= kKills, qPrintable(QString("only %1 kills in the time given").arg(kills)));

        // The next export completes and removes what the killed ones left.
        QCOMPARE(exportAll(storeB, out), 0);
        // Passing b twice accepts new files only: a folder still holding the files of storeA fails
        // here.
        QVERIFY2(eachFolderWhole(out, b, b, false, why), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(TestExportKill)
#include "test_export_kill.moc"
