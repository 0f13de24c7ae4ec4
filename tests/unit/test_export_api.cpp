// The export as the window calls it: its plan, progress, cancel and the result, without the
// executable.
#include "disk.h"
#include "program.h"
#include "export/export.h"
#include "export/plan.h"
#include "run/run.h"
#include "store/store.h"
#include "text/text.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

// The tests share one store, filled once before them and afterwards only read. Each export goes to
// a folder of its own, a fresh temporary one or a distinct name below dir, so the tests do not
// depend on one another's order.
class TestExportApi : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Declared after dir, so it is destroyed first: the store is gone before the temporary folder
    // with its file is removed.
    std::unique_ptr<Store> store;

    QStringList entriesOf(const QString &path) const
    {
        // Hidden and system entries count too, so a leftover working folder in OUT would show up.
        // entryList sorts by name, which the comparison in progressCountsTables relies on.
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private slots:
    // QTest runs this before the first test. The rows below name tables by TableID, which follows
    // the order of the inserts: UserInfo from create is 1, SECOND 2, DUP 3, ESC 4, FIELDS 5, PACK
    // 6. A new table therefore belongs at the end, and it changes the "of 6" expected in
    // notesComeInTableOrder.
    void initTestCase()
    {
        // The true asks for the example table, UserInfo, which the tests use as table 1 although
        // no insert here makes it.
        store = Store::create(dir.filePath("Orvane.mdb"), true);
        TableRow t;
        t.TableName = "SECOND";
        t.ClassName = "Second";
        store->insertTable(t);
        t.TableName = "DUP";
        t.ClassName = "userinfo"; // one folder with UserInfo where case does not count
        store->insertTable(t);
        t.TableName = "ESC";
        t.ClassName = "../Escape";
        store->insertTable(t);
        // A field name and a package that would end their places in the code.
        t.TableName = "FIELDS";
        t.ClassName = "Fields";
        FieldRow f;
        // insertTable returns the new TableID, which ties both field rows below to FIELDS.
        f.TableID = store->insertTable(t);
        f.FieldName = "FieldsID";
        f.JavaType = "int";
        f.FieldType = "NUMBER";
        f.Prim = true;
        store->insertField(f);
        f.FieldName = "a\");new java.io.File(\"f\").mkdir();//";
        f.JavaType = "String";
        // f is reused from the key row, so the flag is cleared to keep FieldsID the table's one
        // key.
        f.Prim = false;
        store->insertField(f);
        t.TableName = "PACK";
        t.ClassName = "Pack";
        // t is reused for each insert and keeps its PackName from here on, so a table added below
        // would be refused for its package as well unless this is reset.
        t.PackName = "com.x\"%><%=1%><%=\"";
        store->insertTable(t);
    }

    // The plan names what an export would refuse and where it writes, without writing; the
    // export, asked the same, refuses with the same value or writes exactly the planned files.
    void planIsWhatTheExportDoes_data()
    {
        QTest::addColumn<QString>("tables"); // TableIDs
        QTest::addColumn<QString>("before"); // what OUT holds: "", file:PATH, link:PATH, folder:PATH, out is a file
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("kind"); // an PlanRefusal::Kind, -1 for none
        QTest::addColumn<qint64>("tableId");
        QTest::addColumn<qint64>("otherTableId");
        QTest::addColumn<QString>("path");       // of the refusal, below OUT; "@OUT" for OUT itself
        QTest::addColumn<QStringList>("existing"); // below OUT
        using K = PlanRefusal::Kind;

        // The request names table 2 before table 1, and OUT does not exist yet.
        QTest::newRow("new folders") << "2 1" << "" << false << -1 << qint64(-1) << qint64(-1) << "" << QStringList{};
        // The DAO file is created first but expected second: the list follows the plan's order of
        // files, not the order in which they came to the disk.
        QTest::newRow("existing files, replaced") << "1 2" << "file:Second/SecondDAO.java file:Second/Second.java"
                                                  << true << -1 << qint64(-1) << qint64(-1) << ""
                                                  << QStringList{"Second/Second.java", "Second/SecondDAO.java"};
        // Table 1 comes first in the request and is fine; the refusal names table 2, whose file is
        // in the way.
        QTest::newRow("an existing file, not replaced")
            << "1 2" << "file:Second/SecondDAO.java" << false << int(K::Exists) << qint64(2) << qint64(-1)
            << "Second/SecondDAO.java" << QStringList{};
        QTest::newRow("no such table") << "2 9" << "" << false << int(K::NoSuchTable) << qint64(9) << qint64(-1) << ""
                                       << QStringList{};
        QTest::newRow("a name leaving its folder") << "2 4" << "" << false << int(K::UnsafeName) << qint64(4)
                                                   << qint64(-1) << "" << QStringList{};
        QTest::newRow("a field's name the code cannot hold") << "2 5" << "" << false << int(K::UnsafeCode) << qint64(5)
                                                             << qint64(-1) << "" << QStringList{};
        QTest::newRow("a package the code cannot hold") << "6 2" << "" << false << int(K::UnsafeCode) << qint64(6)
                                                        << qint64(-1) << "" << QStringList{};
        // Both tables have a reason to be refused. Without force the existing file of table 2 is
        // the one reported; the next row sets force, which lifts that reason and lets the field
        // name of table 5 come out.
        QTest::newRow("an existing file before a field's name") << "2 5" << "file:Second/Second.java" << false
                                                                << int(K::Exists) << qint64(2) << qint64(-1)
                                                                << "Second/Second.java" << QStringList{};
        QTest::newRow("a field's name before replacing files")
            << "2 5" << "file:Second/Second.java" << true << int(K::UnsafeCode) << qint64(5) << qint64(-1) << ""
            << QStringList{};
        // The later table of the pair is tableId and the earlier one otherTableId, and the path
        // has the later one's spelling. Table 2 stands between them, so the clash is found between
        // tables that are not neighbours.
        QTest::newRow("two tables, one folder") << "1 2 3" << "" << false << int(K::SamePlace) << qint64(3) << qint64(1)
                                                << "userinfo" << QStringList{};
        // From here to the file in place of a table folder, force is set: it allows replacing
        // plain files, but not a link, a folder or a file where a folder belongs.
        QTest::newRow("a link where a file goes") << "2" << "link:Second/Second.java" << true << int(K::Link) << qint64(2)
                                                  << qint64(-1) << "Second/Second.java" << QStringList{};
        QTest::newRow("a folder where a file goes") << "2" << "folder:Second/SecondDAO.java" << true
                                                    << int(K::FolderAtFile) << qint64(2) << qint64(-1)
                                                    << "Second/SecondDAO.java" << QStringList{};
        QTest::newRow("a folder inside a table folder") << "2" << "folder:Second/old" << true << int(K::FolderInside)
                                                        << qint64(2) << qint64(-1) << "Second/old" << QStringList{};
        QTest::newRow("a file where a table folder goes") << "1 2" << "file:Second" << true << int(K::NotAFolder)
                                                          << qint64(2) << qint64(-1) << "Second" << QStringList{};
        // The refusal concerns OUT itself and no single table, hence the -1 for tableId.
        QTest::newRow("OUT is a file") << "2" << "out is a file" << false << int(K::NotAFolder) << qint64(-1)
                                       << qint64(-1) << "@OUT" << QStringList{};
    }
    void planIsWhatTheExportDoes()
    {
        QFETCH(QString, tables);
        QFETCH(QString, before);
        QFETCH(bool, force);
        QFETCH(int, kind);
        QFETCH(qint64, tableId);
        QFETCH(qint64, otherTableId);
        QFETCH(QString, path);
        QFETCH(QStringList, existing);

        QTemporaryDir work;
        // Only named here, not created: rows with an empty `before` start without OUT.
        const QString out = work.filePath("out");
        ExportRequest request;
        request.jobs = test::TestJobs();
        for (const QString &id : tables.split(' '))
            request.tableIds << id.toLongLong();
        request.outDir = out;
        request.force = force;
        if (before == "out is a file") {
            QVERIFY(test::WriteBytes(out, "x"));
        } else if (!before.isEmpty()) {
            // Items are split at blanks, then at the first colon: "file:Second/SecondDAO.java"
            // gives the kind "file" and the target OUT/Second/SecondDAO.java. A path in `before`
            // can therefore hold no blank.
            for (const QString &what : before.split(' ')) {
                const QString kindOf = what.section(':', 0, 0), target = out + "/" + what.section(':', 1);
                // Makes the parent folders only, so the last part of the path is still free to
                // become a file, a link or a folder.
                QVERIFY(QDir().mkpath(QFileInfo(target).path()));
                if (kindOf == "file")
                    QVERIFY(test::WriteBytes(target, "old\n"));
                else if (kindOf == "link")
                    QVERIFY(QFile::link(work.path(), target));
                else
                    QVERIFY(QDir().mkpath(target));
            }
        }
        // Taken of the whole work folder, not just OUT, so that anything left beside OUT would be
        // noticed as well.
        const auto disk = test::Snapshot(work.path());

        const ExportPlan plan = PlanExport(*store, request);
        // Has to be compared before ExportTables runs, since a successful export changes the disk.
        QCOMPARE(test::Snapshot(work.path()), disk);
        const ExportResult result = ExportTables(*store, request);
        // Cuts OUT and the slash after it, so OUT/Second/old becomes "Second/old". OUT itself
        // would come out empty and look like a refusal without a path, so it gets a name.
        auto below = [&](const QString &p) { return p == out ? QString("@OUT") : p.mid(out.size() + 1); };
        if (kind < 0) {
            QVERIFY2(plan.ok(), qPrintable(plan.refusal->message));
            QStringList listed;
            for (const QString &file : plan.existingFiles())
                listed << below(file);
            QCOMPARE(listed, existing);
            QVERIFY2(result.ok(), qPrintable(result.error));
            // The planned paths are the files the export wrote.
            QStringList planned;
            for (const TablePlan &t : plan.tables)
                for (const QString &file : t.paths)
                    planned << below(file);
            // The planned paths stand in the order of the plan's tables; sorting makes the
            // comparison independent of it, as the row asking for "2 1" needs.
            planned.sort();
            QStringList written = test::RelativeSnapshot(out).keys();
            written.removeIf([](const QString &p) { return !p.contains('/'); }); // the table folders
            QCOMPARE(written, planned);
            // Replaced files count as written: in the row with two existing files they are part of
            // this number.
            QCOMPARE(result.filesWritten, int(planned.size()));
            return;
        }
        // Checked before the lines that read through it; a failed QVERIFY leaves the function.
        QVERIFY(plan.refusal);
        QCOMPARE(int(plan.refusal->kind), kind);
        QCOMPARE(plan.refusal->tableId, tableId);
        QCOMPARE(plan.refusal->otherTableId, otherTableId);
        // A missing table, an unsafe name and unsafe code are refused without a path, which the
        // rows write as an empty string.
        QCOMPARE(plan.refusal->path.isEmpty() ? QString() : below(plan.refusal->path), path);
        QVERIFY(plan.refusal->message.endsWith("; nothing written"));
        // The export refuses with the same value and writes nothing.
        QVERIFY(result.refusal);
        QCOMPARE(int(result.refusal->kind), kind);
        QCOMPARE(result.refusal->tableId, tableId);
        QCOMPARE(result.refusal->path, plan.refusal->path);
        QCOMPARE(result.refusal->message, plan.refusal->message);
        QCOMPARE(result.error, plan.refusal->message);
        // Compares against the state before the plan, so a refused export must not have created
        // OUT either.
        QCOMPARE(test::Snapshot(work.path()), disk);
    }

    void progressCountsTables()
    {
        ExportRequest request;
        request.jobs = test::TestJobs();
        request.tableIds = {1, 2};
        request.outDir = dir.filePath("progress");
        QList<std::pair<int, int>> calls;
        const ExportResult r = ExportTables(*store, request, [&](int done, int total) {
            // True lets the export go on; cancelWritesNothing returns false here to stop it.
            calls << std::pair{done, total};
            return true;
        });
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.tablesWritten, 2);
        QCOMPARE(r.filesWritten, 16);
        // One call comes before any table is done, then one after each table, so two tables give
        // three calls.
        QCOMPARE(calls, (QList<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
        QCOMPARE(entriesOf(request.outDir), (QStringList{"Second", "UserInfo"}));
    }

    // What onTable makes of each table, on the workers, reaches onNoted in table order, once per
    // table, with the progress after each; on one thread and on many alike.
    void notesComeInTableOrder_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::newRow("one thread") << 1;
        QTest::newRow("as many as the cores") << 0;
        // Two tables are exported, so seven threads leave some without work.
        QTest::newRow("more threads than tables") << 7;
    }
    void notesComeInTableOrder()
    {
        QFETCH(int, jobs);
        ExportRequest request;
        request.jobs = jobs;
        // Not in the order of the TableIDs: the notes have to follow the request, with Second
        // ahead of UserInfo.
        request.tableIds = {2, 1};
        request.outDir = dir.filePath(QString("notes-%1").arg(jobs));
        // Runs on the workers, so it builds its note from its arguments alone and leaves `seen` to
        // the two callbacks whose order is tested.
        request.onTable = [](const TableInput &input, const QList<TableRow> &storeTables) {
            // storeTables holds all six tables of the store, not just the two requested.
            return QString("%1 of %2").arg(input.table.ClassName).arg(storeTables.size());
        };
        QStringList seen;
        request.onNoted = [&](const QString &note) { seen << note; };
        const ExportResult r = ExportTables(*store, request, [&](int done, int) {
            seen << QString("done %1").arg(done);
            return true;
        });
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(seen, (QStringList{"done 0", "Second of 6", "done 1", "UserInfo of 6", "done 2"}));
    }

    // Cancelling at any point before the folders are swapped writes nothing, also no folder.
    void cancelWritesNothing_data()
    {
        QTest::addColumn<int>("cancelAt");
        QTest::newRow("before the first table") << 0;
        QTest::newRow("after the first table") << 1;
        QTest::newRow("after the last table") << 2;
    }
    void cancelWritesNothing()
    {
        QFETCH(int, cancelAt);
        ExportRequest request;
        request.jobs = test::TestJobs();
        request.tableIds = {1, 2};
        // OUT lies in a folder that does not exist either, so the last check also catches a parent
        // created too early.
        request.outDir = dir.filePath(QString("cancel-%1/out").arg(cancelAt));
        // With cancelAt 0 the very first call, done 0, returns false; with 2 the calls for 0 and 1
        // go on and the one after the last table stops it, when all the work is done but nothing
        // is in place yet.
        const ExportResult r = ExportTables(*store, request, [&](int done, int) { return done < cancelAt; });
        QCOMPARE(r.error, QString("export cancelled; nothing written"));
        QCOMPARE(r.tablesWritten, 0);
        QVERIFY(!QFileInfo::exists(dir.filePath(QString("cancel-%1").arg(cancelAt))));
    }

    void refusalIsOneLineOfResult()
    {
        ExportRequest request;
        request.jobs = test::TestJobs();
        // Takes tables 4 to 6 in as well, which would be refused on their own; the one error
        // reported is the clash at table 3.
        request.allTables = true;
        request.outDir = dir.filePath("refused");
        const ExportResult r = ExportTables(*store, request);
        QCOMPARE(r.error, QString("table 3: ClassName 'userinfo' is chosen twice (table 1 has it too); nothing written"));
        QVERIFY(!QFileInfo::exists(request.outDir));
    }

    void escapeControls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // One backslash in the text, and it stays single: EscapeControls does not double it.
        QTest::newRow("plain") << "a\\b 页" << "a\\b 页";
        QTest::newRow("line ends and tab") << "a\r\nb\tc" << "a\\r\\nb\\tc";
        // U+0085 is appended as a QChar because a lone byte 0x85 in a literal is not valid UTF-8.
        QTest::newRow("C0, DEL and C1") << QString("\x01\x7f") + QChar(0x85) << "\\x01\\x7F\\x85";
        QTest::newRow("format characters") << QString(QChar(0x202E)) + QChar(0x200B) + QChar(0xFEFF)
                                           << "\\u202E\\u200B\\uFEFF";
        QTest::newRow("line separator") << QString(QChar(0x2028)) << "\\u2028";
        // Only the lone surrogate is escaped; the x after it stays.
        QTest::newRow("half a surrogate pair") << QString(QChar(0xD800)) + "x" << "\\uD800x";
        // Stored as two UTF-16 units, which must be judged as a pair: taken singly, each would
        // look like the half in the row above.
        QTest::newRow("whole surrogate pair") << QString::fromUcs4(U"\U0001F600") << QString::fromUcs4(U"\U0001F600");
    }
    void escapeControls()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(EscapeControls(text), shown);
        // Ties the two functions together: HasControls is true exactly where EscapeControls
        // changes the text.
        QCOMPARE(HasControls(text), text != shown);
    }
};

QTEST_GUILESS_MAIN(TestExportApi)
#include "test_export_api.moc"
