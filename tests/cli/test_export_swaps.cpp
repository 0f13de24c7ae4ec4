// orvane-gen export failing between its folder swaps, through the fault_rename preload: the one
// line it says names what was replaced, and the disk agrees, folder for folder.
#include "disk.h"
#include "program.h"
#include "store/store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {

const QString kGen = QStringLiteral(ORVANE_GEN);
const QStringList kTables{"Alpha", "Beta", "Gamma"};

// Three tables; the new store's have another package, key and field, so that every file of the
// new export differs from the old one's.
void makeStore(const QString &path, bool isNew)
{
    auto store = Store::create(path);
    store->transaction([&] {
        for (const QString &name : kTables) {
            TableRow t;
            t.TableName = "T_" + name.toUpper();
            t.ClassName = name;
            t.PackName = isNew ? "com.dao.fresh" : "com.dao.old";
            const qint64 id = store->insertTable(t);
            // «Class»ID and «Class»Name, which the selection fragment calls, are always there.
            const QStringList fields = isNew ? QStringList{name + "ID", name + "Name", name + "Note"}
                                             : QStringList{name + "Code", name + "ID", name + "Name"};
            for (qsizetype i = 0; i < fields.size(); ++i) {
                FieldRow f;
                f.TableID = id;
                f.Seq = i + 1;
                f.FieldName = fields[i];
                f.CName = fields[i].toLower();
                f.JavaType = i == 0 ? "int" : "String";
                f.FieldType = i == 0 ? "NUMBER" : "VARCHAR2";
                f.Length = i == 0 ? 9 : 40;
                f.Prim = i == 0;
                store->insertField(f);
            }
        }
    });
}

ProgramResult exportAll(const QString &store, const QString &out, bool force, const QProcessEnvironment &env = {})
{
    QStringList args{"--store", store, "export", "--all", "--out", out};
    if (force)
        args << "--force";
    ProgramOptions o;
    if (!env.isEmpty())
        o.env = env;
    return RunProgram(kGen, args, o);
}

// A file's content as Snapshot shows it.
QByteArray hashOf(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

QStringList entriesOf(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestExportSwaps : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString oldStore, newStore, oldRef, newRef;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        oldStore = dir.filePath("old.mdb");
        newStore = dir.filePath("new.mdb");
        makeStore(oldStore, false);
        makeStore(newStore, true);
        oldRef = dir.filePath("oldRef");
        newRef = dir.filePath("newRef");
        for (const auto &[store, ref] : {std::pair{oldStore, oldRef}, std::pair{newStore, newRef}}) {
            const ProgramResult r = exportAll(store, ref, false);
            QVERIFY2(r.code == 0 && r.err.isEmpty(), qPrintable(r.err));
        }
        // Otherwise a folder of old files could pass for a new one.
        const auto olds = RelativeSnapshot(oldRef), news = RelativeSnapshot(newRef);
        QCOMPARE(olds.keys(), news.keys());
        QCOMPARE(olds.size(), 3 * 9);
        for (const QString &key : olds.keys())
            QVERIFY2(olds[key] == "folder" || olds[key] != news[key], qPrintable(key));
    }

    void faultBetweenSwaps_data()
    {
        QTest::addColumn<QString>("before"); // what OUT holds: an old export, nothing, no OUT, a user's file in Beta
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("swap");       // the rename hit, counted from 1
        QTest::addColumn<QString>("fault");  // an errno name, plant:PATH below the rename's folder, or replace:FOLDER
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message"); // after "orvane-gen: "; @OUT and @KEPT stand for the paths
        // Alpha, Beta, Gamma: new, old, none, file, new+notes, or replaced (as the other program
        // left it: other.txt alone, its old folder beside it as «Table».old)
        QTest::addColumn<QStringList>("after");

        const QString oneReplaced = "1 of 3 table folders were replaced (Alpha), the others left as they were";
        const QString twoReplaced = "2 of 3 table folders were replaced (Alpha, Beta), the others left as they were";

        QTest::newRow("--force, first swap fails")
            << "old export" << true << 1 << "EIO" << 1
            << "@OUT/Alpha: cannot swap in the new folder: Input/output error; nothing written"
            << QStringList{"old", "old", "old"};
        QTest::newRow("--force, second swap fails")
            << "old export" << true << 2 << "EIO" << 1
            << "@OUT/Beta: cannot swap in the new folder: Input/output error; " + oneReplaced
            << QStringList{"new", "old", "old"};
        QTest::newRow("--force, last swap fails")
            << "old export" << true << 3 << "ENOSPC" << 1
            << "@OUT/Gamma: cannot swap in the new folder: No space left on device; " + twoReplaced
            << QStringList{"new", "new", "old"};

        QTest::newRow("new folders, first fails")
            << "nothing" << false << 1 << "EIO" << 1
            << "@OUT/Alpha: cannot put the folder in place: Input/output error; nothing written"
            << QStringList{"none", "none", "none"};
        QTest::newRow("new folders, second fails")
            << "nothing" << false << 2 << "EIO" << 1
            << "@OUT/Beta: cannot put the folder in place: Input/output error; " + oneReplaced
            << QStringList{"new", "none", "none"};
        QTest::newRow("new folders, last fails")
            << "nothing" << false << 3 << "ENOSPC" << 1
            << "@OUT/Gamma: cannot put the folder in place: No space left on device; " + twoReplaced
            << QStringList{"new", "new", "none"};
        // OUT made by the export goes again only when nothing was put in it.
        QTest::newRow("OUT made by the export, first fails")
            << "no OUT" << false << 1 << "EXDEV" << 1
            << "@OUT/Alpha: cannot put the folder in place: Invalid cross-device link; nothing written"
            << QStringList{"none", "none", "none"};
        QTest::newRow("OUT made by the export, last fails")
            << "no OUT" << false << 3 << "EIO" << 1
            << "@OUT/Gamma: cannot put the folder in place: Input/output error; " + twoReplaced
            << QStringList{"new", "new", "none"};

        // Another program at work just before a swap.
        QTest::newRow("a file appears where a new folder goes")
            << "nothing" << false << 2 << "plant:Beta" << 1
            << "@OUT/Beta appeared during the export and is left as it is; " + oneReplaced
            << QStringList{"new", "file", "none"};
        QTest::newRow("a file arrives in an old folder, --force")
            << "old export" << true << 2 << "plant:Beta/notes.txt" << 0 << ""
            << QStringList{"new", "new+notes", "new"};
        // Beta is replaced while Alpha is swapped, after the export last looked at Beta: the
        // export must not swap the other program's folder away.
        QTest::newRow("a table folder is replaced after the last look, --force")
            << "old export" << true << 1 << "replace:Beta" << 1
            << "@OUT/Beta changed during the export and is left as it is; " + oneReplaced
            << QStringList{"new", "replaced", "old"};
        QTest::newRow("a table folder is replaced after the last look, last table")
            << "old export" << true << 2 << "replace:Gamma" << 1
            << "@OUT/Gamma changed during the export and is left as it is; " + twoReplaced
            << QStringList{"new", "new", "replaced"};
        // Without --force a file under one of the export's names is someone else's: it goes to
        // the kept folder, and the folder it arrived in is replaced all the same.
        QTest::newRow("one of the export's files arrives, no --force")
            << "user's file in Beta" << false << 2 << "plant:Beta/Beta.java" << 1
            << "@OUT/Beta/Beta.java arrived during the export; it is kept in @KEPT; " + twoReplaced
            << QStringList{"new", "new+notes", "none"};
    }

    void faultBetweenSwaps()
    {
        QFETCH(QString, before);
        QFETCH(bool, force);
        QFETCH(int, swap);
        QFETCH(QString, fault);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QStringList, after);

        QTemporaryDir work;
        const QString out = work.filePath("out");
        QByteArray notes; // what Beta/notes.txt holds when the test put it there
        if (before == "old export") {
            const ProgramResult r = exportAll(oldStore, out, false);
            QVERIFY2(r.code == 0, qPrintable(r.err));
        } else if (before == "nothing") {
            QVERIFY(QDir().mkpath(out));
        } else if (before == "user's file in Beta") {
            QVERIFY(QDir().mkpath(out + "/Beta"));
            notes = "the user's notes\n";
            QVERIFY(WriteBytes(out + "/Beta/notes.txt", notes));
        } else {
            QCOMPARE(before, QString("no OUT"));
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", QStringLiteral(ORVANE_FAULT_RENAME));
        env.insert("ORVANE_FAULT_RENAME", QString::number(swap));
        if (fault.startsWith("plant:"))
            env.insert("ORVANE_FAULT_PLANT", fault.mid(6));
        else if (fault.startsWith("replace:"))
            env.insert("ORVANE_FAULT_REPLACE", fault.mid(8));
        else
            env.insert("ORVANE_FAULT_ERRNO", fault);
        const ProgramResult r = exportAll(newStore, out, force, env);

        // What OUT holds: the table folders and, when a file had to be kept, one kept folder.
        const QStringList entries = entriesOf(out);
        const QStringList kept = entries.filter(QRegularExpression("^\\.orvane-kept-"));
        QVERIFY2(entries.filter(QRegularExpression("^\\.orvane-export-")).isEmpty(), qPrintable(entries.join(' ')));
        QCOMPARE(kept.size(), message.contains("@KEPT") ? 1 : 0);
        message.replace("@OUT", out).replace("@KEPT", kept.isEmpty() ? QString() : out + "/" + kept.first());
        QVERIFY2(r.code == code, qPrintable(QString("exit %1: %2").arg(r.code).arg(r.err)));
        QCOMPARE(r.err, message.isEmpty() ? QString() : "orvane-gen: " + message + "\n");

        QStringList present = kept;
        for (qsizetype i = 0; i < kTables.size(); ++i) {
            const QString &table = kTables[i];
            const QString folder = out + "/" + table;
            if (after[i] == "none") {
                QVERIFY2(!QFileInfo::exists(folder), qPrintable(table));
                continue;
            }
            present << table;
            if (after[i] == "file") {
                QVERIFY2(QFileInfo(folder).isFile() && QFileInfo(folder).size() == 0, qPrintable(table));
                continue;
            }
            if (after[i] == "replaced") {
                QCOMPARE(RelativeSnapshot(folder), (QMap<QString, QByteArray>{{"other.txt", hashOf({})}}));
                QVERIFY2(RelativeSnapshot(folder + ".old") == RelativeSnapshot(oldRef + "/" + table),
                         qPrintable(table + ".old is not the old folder"));
                present << table + ".old";
                continue;
            }
            auto expected = RelativeSnapshot((after[i] == "old" ? oldRef : newRef) + "/" + table);
            if (after[i] == "new+notes")
                expected.insert("notes.txt", hashOf(notes));
            QVERIFY2(RelativeSnapshot(folder) == expected, qPrintable(table + " is not the " + after[i] + " folder"));
        }
        present.sort();
        if (before == "no OUT" && present.isEmpty())
            QVERIFY2(!QFileInfo::exists(out), "the export left the folder it made");
        else
            QCOMPARE(entries, present);
        if (!kept.isEmpty()) {
            // The arrived file as it came, beside the old folder it arrived in.
            QVERIFY(QFileInfo(out + "/" + kept.first() + "/Beta/Beta.java").isFile());
            QCOMPARE(ReadBytes(out + "/" + kept.first() + "/Beta/Beta.java"), QByteArray());
            QCOMPARE(ReadBytes(out + "/" + kept.first() + "/Beta/notes.txt"), notes);
        }

        // The next export completes; of the failed one nothing is left but a kept folder.
        if (after.contains("file"))
            QVERIFY(QFile::remove(out + "/Beta")); // the other program's file, moved away by the user
        const ProgramResult next = exportAll(newStore, out, true);
        QVERIFY2(next.code == 0 && next.err.isEmpty(), qPrintable(next.err));
        QStringList finally = kept + kTables;
        if (const qsizetype replaced = after.indexOf("replaced"); replaced >= 0)
            finally.insert(kept.size() + replaced + 1, kTables[replaced] + ".old");
        QCOMPARE(entriesOf(out), finally);
        for (qsizetype i = 0; i < kTables.size(); ++i) {
            auto expected = RelativeSnapshot(newRef + "/" + kTables[i]);
            if (after[i] == "new+notes")
                expected.insert("notes.txt", hashOf(notes));
            if (after[i] == "replaced")
                expected.insert("other.txt", hashOf({})); // the other program's file stays
            QVERIFY2(RelativeSnapshot(out + "/" + kTables[i]) == expected, qPrintable(kTables[i]));
        }
    }
};

QTEST_GUILESS_MAIN(TestExportSwaps)
#include "test_export_swaps.moc"
