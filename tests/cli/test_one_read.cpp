// Another program writing the store while orvane-gen export, show or check runs. The command
// reads the store once, so the writer waits for it, and every file and line the command gives
// is of the store before the write. fault_pause holds the command at its first field read,
// after it has read the table rows; the writer there renames the table Beta and one of its
// fields, and waits for no lock: it must be told the store is locked.
#include "disk.h"
#include "program.h"
#include "store/store.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace orvane;
using namespace orvane::test;

namespace {

const QString kGen = QStringLiteral(ORVANE_GEN);

// Alpha, Beta and Gamma, each with «Class»ID, «Class»Name (which the selection fragment calls)
// and «Class»Note.
void makeStore(const QString &path)
{
    auto store = Store::create(path);
    store->transaction([&] {
        for (const QString &name : {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}) {
            TableRow t;
            t.TableName = "T_" + name.toUpper();
            t.ClassName = name;
            t.PackName = "com.dao";
            const qint64 id = store->insertTable(t);
            const QStringList fields{name + "ID", name + "Name", name + "Note"};
            for (qsizetype i = 0; i < fields.size(); ++i) {
                FieldRow f;
                f.TableID = id;
                f.Seq = i + 1;
                f.FieldName = fields[i];
                f.CName = fields[i].toLower();
                f.JavaType = i == 0 ? "int" : "String";
                f.FieldType = i == 0 ? "NUMBER" : "VARCHAR2";
                f.Length = i == 0 ? 10 : 40;
                f.Prim = i == 0;
                store->insertField(f);
            }
        }
    });
}

// The other program: Beta becomes Bravo and BetaName BetaTitle, in one transaction, without
// waiting for a lock. Returns the error that stopped it, or an empty text when it was written.
QString renameBeta(const QString &path)
{
    const QString name = QStringLiteral("writer-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            for (const char *sql : {"BEGIN IMMEDIATE", "UPDATE TTableName SET ClassName = 'Bravo' WHERE ClassName = 'Beta'",
                                    "UPDATE TFieldName SET FieldName = 'BetaTitle' WHERE FieldName = 'BetaName'", "COMMIT"}) {
                if (!q.exec(QLatin1String(sql))) {
                    error = QLatin1String(sql) + QStringLiteral(": ") + q.lastError().text();
                    q.exec(QStringLiteral("ROLLBACK"));
                    break;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

// What one command gave: exit code, both streams, and the files it wrote.
struct Outcome {
    int code = -1;
    QString out, err;
    QMap<QString, QByteArray> files;

    bool operator==(const Outcome &o) const { return code == o.code && out == o.out && err == o.err && files == o.files; }
};

QString describe(const Outcome &o)
{
    return QStringLiteral("exit %1\n--- out\n%2--- err\n%3--- files: %4")
        .arg(o.code)
        .arg(o.out, o.err, QStringList(o.files.keys()).join(QLatin1Char(' ')));
}

Outcome outcomeOf(int code, const QString &out, const QString &err, const QString &outDir)
{
    Outcome o{code, out, err, {}};
    if (QFileInfo::exists(outDir)) {
        o.files = Snapshot(outDir);
        QDir(outDir).removeRecursively(); // the next run of the command writes into it anew
    }
    return o;
}

} // namespace

class TestOneRead : public QObject {
    Q_OBJECT

private slots:
    void writerWaitsForTheCommand_data()
    {
        QTest::addColumn<QStringList>("args"); // after --store; @OUT is the output folder
        QTest::newRow("export --all") << QStringList{"export", "--all", "--out", "@OUT"};
        QTest::newRow("export of chosen tables") << QStringList{"export", "2", "1", "--out", "@OUT"};
        QTest::newRow("show") << QStringList{"show", "2"};
        QTest::newRow("check --all") << QStringList{"check", "--all"};
        QTest::newRow("check of one table") << QStringList{"check", "2"};
    }

    void writerWaitsForTheCommand()
    {
        QFETCH(QStringList, args);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString store = work.filePath("s.mdb"), outDir = work.filePath("out");
        makeStore(store);
        args.replaceInStrings("@OUT", outDir);
        args.prepend(store);
        args.prepend("--store");
        auto run = [&] {
            const ProgramResult r = RunProgram(kGen, args);
            return outcomeOf(r.code, r.out, r.err, outDir);
        };
        const Outcome before = run();
        QVERIFY2(before.code == 0 || before.code == 1, qPrintable(describe(before)));

        ProgramOptions o;
        o.env.insert("LD_PRELOAD", QStringLiteral(ORVANE_FAULT_PAUSE));
        o.env.insert("ORVANE_PAUSE_SQL", "FROM TFieldName");
        o.env.insert("ORVANE_PAUSE_DIR", work.path());
        QProcess p;
        StartProgram(p, kGen, args, o);
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(work.filePath("paused")) || p.state() == QProcess::NotRunning,
                                  "the command did not reach its field read", 30000);
        QVERIFY2(QFileInfo::exists(work.filePath("paused")), "the command ended before its field read");
        const QString refused = renameBeta(store);
        QVERIFY(WriteBytes(work.filePath("resume"), {}));
        QVERIFY(p.waitForFinished(60000));
        const Outcome during = outcomeOf(p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                                         QString::fromUtf8(p.readAllStandardOutput()),
                                         QString::fromUtf8(p.readAllStandardError()), outDir);
        QVERIFY2(during == before, qPrintable("before:\n" + describe(before) + "\nduring:\n" + describe(during)));
        QVERIFY2(refused.contains("locked"), qPrintable("the write went through during the command: " + refused));

        // Once the command is done the write goes through, and the command shows it.
        QCOMPARE(renameBeta(store), QString());
        const Outcome after = run();
        QVERIFY2(!(after == before), qPrintable(describe(after)));
    }
};

QTEST_GUILESS_MAIN(TestOneRead)
#include "test_one_read.moc"
