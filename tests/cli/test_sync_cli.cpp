// orvane-gen sync through its executable: a project whose generated files the user edited, a
// table that changes, and what the next sync makes of both.
#include "disk.h"
#include "program.h"
#include "store/store.h"
#include "sync_fixture.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvane;
using test::ReadBytes;
using test::WriteBytes;

namespace {

using test::kAction;
using test::kConfig;
using test::kDao;
using test::kForm;
using test::kList;
using test::kScript;
using test::kSelect;
using test::kVo;
using test::SyncField;

// Fills one table with six fields at orders 1 to 5 and 7; order 6 stays free for the field
// changeTable adds. The cases address the table of init as 1. A second table passes its own
// className, which names its files and its name field, so "Other" gets OtherName.
qint64 addAccount(Store &store, const QString &className = "Account", const QString &tableName = "ACCOUNT")
{
    TableRow t;
    t.TableName = tableName;
    t.ClassName = className;
    // Both tables of a case share this package, so only ClassName keeps their Java files apart.
    t.PackName = "com.dao.account";
    const qint64 id = store.insertTable(t);
    store.insertField(SyncField(id, 1, "AccountID", "账号", "int", true));
    store.insertField(SyncField(id, 2, "Owner", "户主", "String"));
    store.insertField(SyncField(id, 3, "Region", "地区", "String"));
    store.insertField(SyncField(id, 4, "Balance", "余额", "int"));
    store.insertField(SyncField(id, 5, "Note", "备注", "String"));
    // The two fields the selection fragment calls, so that every one of its files is synced.
    store.insertField(SyncField(id, 7, (className + "Name").toUtf8().constData(), "名称", "String"));
    return id;
}

// Swaps two whole lines of a text.
QByteArray swapLines(const QByteArray &text, const QByteArray &a, const QByteArray &b)
{
    // Lines match whole and the first match counts. If either line is missing the text comes back
    // unchanged, so a caller has to check that its edit took. Swapping the same two lines again
    // restores the text.
    QList<QByteArray> lines = text.split('\n');
    const qsizetype i = lines.indexOf(a), j = lines.indexOf(b);
    if (i < 0 || j < 0)
        return text;
    lines.swapItemsAt(i, j);
    return lines.join('\n');
}

// Gives the first line that contains part, without its line end, in the form swapLines looks up.
QByteArray lineWith(const QByteArray &text, const QByteArray &part)
{
    for (const QByteArray &line : text.split('\n'))
        if (line.contains(part))
            return line;
    return {};
}

// What a sync prints, split into its per-file lines and its closing count.
struct Lines {
    QStringList listed; // "status\tpath" lines
    QString summary;
};

// A tab marks a per-file line. Every other line overwrites summary, so the last one wins: after
// "layout: ...", eight "new" lines and "8 new", summary is "8 new". Output with a diff in it does
// not fit this split.
Lines linesOf(const test::ProgramResult &r)
{
    Lines l;
    for (const QString &line : r.out.split('\n', Qt::SkipEmptyParts)) {
        if (line.contains('\t'))
            l.listed << line;
        else
            l.summary = line;
    }
    return l;
}

// Modification time in nanoseconds since the epoch, or -1 when the path cannot be read. Whole
// seconds would miss a rewrite within the same second.
qint64 mtimeNs(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Sets access and modification time to one fixed second far in the past, so that any later rewrite
// shows as a different time.
void setOldMtime(const QString &path)
{
    const struct timespec times[2] = {{946684800, 0}, {946684800, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

} // namespace

// Each case, and each row of a data-driven case, gets its own store and project folder inside one
// temporary folder. The cases change tables through m_db, run the executable as a separate process
// on the same store file, then compare exit code, output and files on disk.
class TestSyncCli : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Absolute paths of the current case's store file and project folder, set by init.
    QString m_store, m_project;
    // The store as this process holds it. A change made through it has to be visible to the
    // executable that the case starts next.
    std::unique_ptr<Store> m_db;

    // Runs the sync command on this case's store and project. The store option goes before the
    // command name, the command's own arguments after it.
    test::ProgramResult sync(QStringList args)
    {
        if (!args.contains("--project"))
            args << "--project" << m_project;
        return test::RunProgram(QStringLiteral(ORVANE_GEN), QStringList{"--store", m_store, "sync"} + args);
    }
    QString at(const QString &rel) const { return m_project + "/" + rel; }
    // Raw bytes, so line ends and invalid UTF-8 reach the comparisons as they are on disk.
    QByteArray file(const QString &rel) const { return ReadBytes(at(rel)); }
    // Creates missing parent folders first, so a case can place a file before any sync has made
    // its folder. A failed QVERIFY here marks the case as failed but returns only from this
    // helper.
    void put(const QString &rel, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(at(rel)).path());
        QVERIFY(WriteBytes(at(rel), bytes));
    }
    // The generator's own text for one pane, made from the store as it is now: after changeTable
    // it is the new text. This is what synced files are measured against.
    QByteArray shown(qint64 table, const char *pane) const
    {
        return test::RunProgram(QStringLiteral(ORVANE_GEN), {"--store", m_store, "show", QString::number(table), "--pane", pane})
            .out.toUtf8();
    }
    // The table change of the cases: a field added, a display name renamed.
    void changeTable(qint64 id)
    {
        // Order 6 puts Phone right behind Note, which is renamed below. The two changes are
        // therefore neighbours in the generated list page, which
        // conflictIsMarkedAndTheOthersWritten relies on.
        m_db->insertField(SyncField(id, 6, "Phone", "电话", "String"));
        for (const FieldRow &f : m_db->fields(id))
            if (f.FieldName == "Note") {
                // The field is replaced by one with the same name, type and order 5, so only its
                // display name differs in the generated text.
                m_db->deleteField(f.ID);
                m_db->insertField(SyncField(id, 5, "Note", "说明", "String"));
            }
    }
    // The starting point of most cases: table 1 synced, every file written and its base copy
    // recorded. A failure is reported here, yet the calling case runs on.
    void firstSync()
    {
        const test::ProgramResult r = sync({"1"});
        QVERIFY2(r.code == 0, qPrintable(r.err));
    }

private slots:
    // Qt Test calls this before every case and every data row, so no case sees the table or files
    // of another.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Function name plus row tag keeps the folders of data rows apart. A case without rows has
        // a null tag, which adds nothing.
        const QString name = QTest::currentTestFunction() + QString(QTest::currentDataTag()).replace(' ', '_');
        m_store = m_dir.filePath(name + ".mdb");
        m_project = m_dir.filePath(name);
        // Has to come before the store is created: a row tag such as "src/main/java" puts slashes
        // into the name, and this call then also makes the folder the store file goes into.
        QVERIFY(QDir().mkpath(m_project + "/src/main/java")); // a Maven project
        m_db = Store::create(m_store);
        // The first table of a fresh store, which the cases call "1".
        addAccount(*m_db);
    }
    // Runs after failed cases too, so the store is let go before init makes the next one.
    void cleanup() { m_db.reset(); }

    void firstSyncWritesEveryFileAndRecordsTheProject()
    {
        const test::ProgramResult r = sync({"1"});
        QCOMPARE(r.code, 0);
        // The web folder is named although only src/main/java exists: the Java folder alone is
        // enough to recognise Maven.
        QVERIFY2(r.out.startsWith("layout: Maven (java src/main/java, web src/main/webapp, sql sql)\n"), qPrintable(r.out));
        const Lines l = linesOf(r);
        QCOMPARE(l.listed.size(), 8);
        for (const QString &path : {kVo, kDao, kList, kForm, kAction, kSelect, kScript, kConfig}) {
            QVERIFY2(l.listed.contains("new\t" + path), qPrintable(path));
            // The base copy is the generated text as last synced. Later syncs tell the user's
            // edits from the generator's changes by it.
            QVERIFY2(ReadBytes(at(".orvane/base/" + path)) == file(path), qPrintable(path));
        }
        QCOMPARE(l.summary, QString("8 new"));
        // Each pane's text, byte for byte; the one table's configuration is its pane.
        QCOMPARE(file(kDao), shown(1, "dao"));
        QCOMPARE(file(kConfig), shown(1, "config"));
        QCOMPARE(file(kScript), shown(1, "oracle"));
        // Findings go to stderr, as export prints them.
        QVERIFY2(r.err.contains(QRegularExpression("^1\tACCOUNT.AccountID\twarning\t", QRegularExpression::MultilineOption)),
                 qPrintable(r.err));
        // Read back through QSettings, so the check is on the recorded values and not on how the
        // file is laid out.
        QSettings ini(at(".orvane/project.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value("layout/java").toString(), QString("src/main/java"));
        QCOMPARE(ini.value("project/tables").toString(), QString("1"));

        const test::ProgramResult again = sync({"1"});
        QCOMPARE(again.code, 0);
        // The whole output is compared: once the layout is recorded, its line is not printed
        // again.
        QCOMPARE(again.out, QString("8 unchanged\n"));
    }

    void editsSurviveATableChange()
    {
        firstSync();
        // The list page: a column moved (its header and its cell), a line added; the DAO: a method.
        QByteArray list = file(kList);
        // Header and cell are separate lines, so moving the column takes two swaps. The closing
        // quote in the pattern ends the field name, so a longer name starting with Owner cannot
        // match.
        list = swapLines(list, lineWith(list, "Order=Owner'"), lineWith(list, "Order=Region'"));
        list = swapLines(list, lineWith(list, "getOwner())%></td>"), lineWith(list, "getRegion())%></td>"));
        list.replace("<form METHOD=POST", "<%-- our own note --%>\n<form METHOD=POST");
        // swapLines and replace both leave the text alone when they find nothing, so this stops a
        // run in which no edit was made.
        QVERIFY(list != file(kList));
        put(kList, list);
        QByteArray dao = file(kDao);
        const QByteArray method = "        public static int answer() { return 42; }\n";
        // The last brace closes the class, so the method lands inside it, after the generated
        // ones.
        dao.insert(dao.lastIndexOf("}"), method + "\n");
        put(kDao, dao);

        changeTable(1);
        const test::ProgramResult r = sync({"1"});
        QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
        const Lines l = linesOf(r);
        // Files changed by both sides are "merged"; those below, changed only by the generator,
        // are "updated".
        QVERIFY2(l.listed.contains("merged\t" + kList) && l.listed.contains("merged\t" + kDao), qPrintable(r.out));
        QVERIFY2(l.listed.contains("updated\t" + kForm) && l.listed.contains("updated\t" + kVo), qPrintable(r.out));

        const QByteArray mergedList = file(kList);
        QVERIFY(mergedList.contains("<%-- our own note --%>"));
        // The generated text still has Owner first, so Region in front shows that the user's order
        // won.
        QVERIFY2(mergedList.indexOf("Order=Region'") < mergedList.indexOf("Order=Owner'"), mergedList.constData());
        QVERIFY(mergedList.indexOf("getRegion())%></td>") < mergedList.indexOf("getOwner())%></td>"));
        // The generator's two changes arrived as well: the new column is there, and the new
        // display name has replaced the old one.
        QVERIFY(mergedList.contains("Order=Phone'") && mergedList.contains(">说明<") && !mergedList.contains(">备注<"));
        const QByteArray mergedDao = file(kDao);
        QVERIFY(mergedDao.contains(method) && mergedDao.contains("rs.getString(\"Phone\")"));
        // Without the user's edits the merge is the new generated text.
        QByteArray undone = swapLines(mergedList, lineWith(mergedList, "Order=Owner'"), lineWith(mergedList, "Order=Region'"));
        // A swap is its own reverse, so the same calls take the user's move back out.
        undone = swapLines(undone, lineWith(undone, "getOwner())%></td>"), lineWith(undone, "getRegion())%></td>"));
        undone.replace("<%-- our own note --%>\n", "");
        // Equality with the whole pane shows that the merge lost no generated line and doubled
        // none, which the contains checks above cannot show.
        QCOMPARE(undone, shown(1, "list"));

        // The edits are the user's now: nothing more to do.
        const test::ProgramResult check = sync({"1", "--check"});
        QCOMPARE(check.code, 0);
        // The two edited files differ from the generated text only by the user's edits, so they
        // are kept and there is nothing to write: 2 and 6 make the 8 files.
        QCOMPARE(linesOf(check).summary, QString("2 kept, 6 unchanged"));
    }

    void conflictIsMarkedAndTheOthersWritten()
    {
        firstSync();
        // The user renames the header the generator renames too.
        QByteArray list = file(kList);
        // changeTable gives this same header another name, so both sides change one line in
        // different ways and neither can win.
        list.replace(">备注<", ">Remarks<");
        put(kList, list);
        changeTable(1);
        const test::ProgramResult r = sync({"1"});
        // One conflict makes the exit code 1 even though the other files were written.
        QCOMPARE(r.code, 1);
        const Lines l = linesOf(r);
        QVERIFY2(l.listed.contains("conflict\t" + kList), qPrintable(r.out));
        QVERIFY(l.listed.contains("updated\t" + kForm) && l.listed.contains("updated\t" + kDao));
        QVERIFY2(l.summary.contains("1 conflict"), qPrintable(l.summary));
        const QByteArray marked = file(kList);
        // The user's side holds one line, the generated side two: the Phone header follows the
        // renamed one directly, so it falls into the same block. Each marker must stand on a line
        // of its own.
        QRegularExpression markers("\n<<<<<<< yours\n[^\n]*>Remarks<[^\n]*\n=======\n[^\n]*>说明<[^\n]*\n"
                                   "[^\n]*Order=Phone[^\n]*\n>>>>>>> generated\n");
        QVERIFY2(markers.match(QString::fromUtf8(marked)).hasMatch(), marked.constData());
        // A conflict in the list page does not hold back the edit page, which has the full new
        // text.
        QCOMPARE(file(kForm), shown(1, "edit"));
        // Until the markers go, the file stays a conflict, and --check says so.
        QCOMPARE(sync({"1", "--check"}).code, 1);
        // Resolved: the user's header and the new column.
        put(kList, shown(1, "list").replace(">说明<", ">Remarks<"));
        const test::ProgramResult after = sync({"1", "--check"});
        QCOMPARE(after.code, 0);
        // The table has not changed since the conflicting sync, so taking the markers out is
        // enough: the differing header now counts as an ordinary edit, with no further sync in
        // between.
        QCOMPARE(linesOf(after).summary, QString("1 kept, 7 unchanged"));
    }

    // Code 1 means that a sync would have something to write or to resolve. An edited file on an
    // unchanged table gives 0, and so does a deleted file, although that one is listed.
    void checkExitCodes_data()
    {
        // Read by substring for "edit" and "change", so "edit+change" sets up both; the other
        // situations are matched whole.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("code");
        // One line the check has to list; empty when the row expects none in particular.
        QTest::addColumn<QString>("listed");
        QTest::newRow("up to date") << "none" << 0 << "";
        QTest::newRow("table changed") << "change" << 1 << "updated\t" + kForm;
        QTest::newRow("edited, table unchanged") << "edit" << 0 << "";
        QTest::newRow("edited and changed: merge") << "edit+change" << 1 << "merged\t" + kList;
        QTest::newRow("a file deleted") << "delete" << 0 << "deleted\t" + kSelect;
        QTest::newRow("a conflict") << "conflict" << 1 << "conflict\t" + kList;
        QTest::newRow("a new table") << "new table" << 1 << "new\tsrc/main/java/com/dao/account/Other.java";
    }

    void checkExitCodes()
    {
        QFETCH(QString, situation);
        QFETCH(int, code);
        QFETCH(QString, listed);
        firstSync();
        if (situation.contains("edit"))
            put(kList, file(kList).replace("<form METHOD=POST", "<%-- ours --%>\n<form METHOD=POST"));
        if (situation.contains("change"))
            changeTable(1);
        if (situation == "delete")
            QVERIFY(QFile::remove(at(kSelect)));
        // This name contains neither "edit" nor "change", so the steps above were skipped and the
        // table is changed exactly once here.
        if (situation == "conflict") {
            put(kList, file(kList).replace(">备注<", ">Remarks<"));
            changeTable(1);
        }
        QStringList tables{"1"};
        // The new table gets its number only here, so it joins the arguments at run time.
        if (situation == "new table")
            tables << QString::number(addAccount(*m_db, "Other", "OTHER"));
        // Taken after the setup, so that any difference found later comes from the check itself.
        const auto before = test::Snapshot(m_project);
        const test::ProgramResult r = sync(tables + QStringList{"--check"});
        QCOMPARE(r.code, code);
        if (!listed.isEmpty())
            QVERIFY2(linesOf(r).listed.contains(listed), qPrintable(r.out));
        // --check only reports: the project must be the same as before it ran.
        QCOMPARE(test::Snapshot(m_project), before);
        // The sync itself then brings it up to date, where it can.
        const test::ProgramResult done = sync(tables);
        QCOMPARE(done.code, situation == "conflict" ? 1 : 0);
        // The real sync lists just what the check foretold. For the deleted file this also shows
        // that the check did not use up its one mention.
        QCOMPARE(linesOf(done).listed, linesOf(r).listed);
        if (situation != "conflict")
            QCOMPARE(sync(tables + QStringList{"--check"}).code, 0);
    }

    void unchangedFilesKeepTheirTimes()
    {
        firstSync();
        QMap<QString, QByteArray> bytes;
        QMap<QString, qint64> times;
        const QStringList all{kVo, kDao, kList, kForm, kAction, kSelect, kScript, kConfig};
        for (const QString &p : all) {
            // File and base copy get the same old time, so the one value in times serves for both
            // below.
            setOldMtime(at(p));
            setOldMtime(at(".orvane/base/" + p));
            bytes[p] = file(p);
            times[p] = mtimeNs(at(p));
        }
        // A sync with nothing to do must not rewrite files with equal bytes, as that would make
        // build tools see them as changed.
        QCOMPARE(sync({"1"}).out, QString("8 unchanged\n"));
        for (const QString &p : all)
            QVERIFY2(mtimeNs(at(p)) == times[p] && mtimeNs(at(".orvane/base/" + p)) == times[p], qPrintable(p));
        // A display name renamed: only the files that show it change.
        for (const FieldRow &f : m_db->fields(1))
            if (f.FieldName == "Owner") {
                m_db->deleteField(f.ID);
                // Same name, type and order; only the display name is new, so files that do not
                // show it are generated byte for byte as before.
                m_db->insertField(SyncField(1, 2, "Owner", "持有人", "String"));
            }
        QCOMPARE(sync({"1"}).code, 0);
        int changed = 0, kept = 0;
        for (const QString &p : all) {
            // Files are sorted by their bytes, not by a fixed list. Those with equal bytes must
            // still carry the old time.
            if (file(p) == bytes[p]) {
                ++kept;
                QVERIFY2(mtimeNs(at(p)) == times[p], qPrintable(p));
            } else {
                ++changed;
            }
        }
        // Both groups must have members, or the loop above would have proved nothing about one of
        // them.
        QVERIFY(changed > 0 && kept > 0);
    }

    void crlfFileStaysCrlf()
    {
        firstSync();
        QByteArray list = file(kList);
        list.replace("<form METHOD=POST", "<%-- ours --%>\n<form METHOD=POST");
        // Done after the edit, so the user's added line gets CRLF like the rest.
        list.replace("\n", "\r\n");
        put(kList, list);
        changeTable(1);
        const test::ProgramResult r = sync({"1"});
        QCOMPARE(r.code, 0);
        QVERIFY2(linesOf(r).listed.contains("merged\t" + kList), qPrintable(r.out));
        const QByteArray merged = file(kList);
        // Equal counts mean that every line feed follows a carriage return: the lines the merge
        // brought in took the file's line ends too.
        QCOMPARE(merged.count('\n'), merged.count("\r\n"));
        QVERIFY(merged.contains("<%-- ours --%>\r\n") && merged.contains("Order=Phone'"));
        // replace works in place, hence the copy. With the line ends and the user's line undone,
        // the new generated text must remain.
        QCOMPARE(QByteArray(merged).replace("\r\n", "\n").replace("<%-- ours --%>\n", ""), shown(1, "list"));
        // In CRLF the file still counts as Orvane's text.
        put(kForm, file(kForm).replace("\n", "\r\n"));
        // The one kept file is the list page with its added line. The edit page differs only in
        // line ends and counts as unchanged.
        QCOMPARE(sync({"1", "--check"}).out, QString("1 kept, 7 unchanged\n"));
    }

    void notUtf8IsRefusedByName()
    {
        firstSync();
        QByteArray list = file(kList);
        // The byte e9 opens a multi-byte sequence in UTF-8, but a space follows, so the file
        // cannot be decoded. In Latin-1 it would be an accented letter.
        list.replace("<form METHOD=POST", "<%-- caf\xe9 --%>\n<form METHOD=POST");
        put(kList, list);
        changeTable(1);
        const test::ProgramResult r = sync({"1"});
        QCOMPARE(r.code, 1);
        QVERIFY2(linesOf(r).listed.contains("not UTF-8\t" + kList), qPrintable(r.out));
        // The refused file keeps its bytes exactly; decoding and writing it back would have
        // replaced the odd byte.
        QCOMPARE(file(kList), list);
        QCOMPARE(file(kForm), shown(1, "edit")); // the others go on
    }

    void adoptTakesAFileOrvaneDidNotWrite()
    {
        // The project had the DAO before Orvane: the generated one with a method of its own.
        const QByteArray method = "        public static int answer() { return 42; }\n";
        // Taken from the pane, as no sync has run yet. The text differs from the generated one
        // only by the added method.
        QByteArray dao = shown(1, "dao");
        dao.insert(dao.lastIndexOf("}"), method + "\n");
        put(kDao, dao);
        const test::ProgramResult r = sync({"1"});
        // A file with no base copy is neither overwritten nor merged, and the sync ends with 1.
        QCOMPARE(r.code, 1);
        QVERIFY2(linesOf(r).listed.contains("not Orvane's\t" + kDao), qPrintable(r.out));
        QCOMPARE(file(kDao), dao);
        // No base may be recorded for a refused file, or the next sync would take it for one of
        // Orvane's.
        QVERIFY(!QFile::exists(at(".orvane/base/" + kDao)));

        // Adopted without a base, each difference from the generated text is shown once.
        const test::ProgramResult adopted = sync({"1", "--adopt"});
        QCOMPARE(adopted.code, 1);
        // Only the DAO is listed: the sync before, though it ended with 1, had already written the
        // other seven.
        QVERIFY2(linesOf(adopted).listed == QStringList{"conflict\t" + kDao}, qPrintable(adopted.out));
        QByteArray shownDao = shown(1, "dao");
        const qsizetype end = shownDao.lastIndexOf("}");
        // The user's side is the method and the blank line inserted with it. Nothing stands
        // between the last two markers, because the generated text has no lines at that place.
        QCOMPARE(file(kDao), shownDao.left(end) + "<<<<<<< yours\n" + method + "\n=======\n>>>>>>> generated\n"
                                 + shownDao.mid(end));
        // The base is the generated text, not the marked file. That is what lets later table
        // changes merge once the user has settled the conflict.
        QCOMPARE(ReadBytes(at(".orvane/base/" + kDao)), shown(1, "dao"));
        QCOMPARE(sync({"1", "--check"}).code, 1);
        // The user keeps their method; from now on the table's changes merge into it.
        put(kDao, dao);
        changeTable(1);
        const test::ProgramResult merged = sync({"1"});
        QCOMPARE(merged.code, 0);
        QVERIFY(linesOf(merged).listed.contains("merged\t" + kDao));
        QVERIFY(file(kDao).contains(method) && file(kDao).contains("rs.getString(\"Phone\")"));
    }

    void deletedFileStaysDeleted()
    {
        firstSync();
        QVERIFY(QFile::remove(at(kSelect)));
        changeTable(1);
        // Said once; afterwards only counted.
        for (int round = 0; round < 3; ++round) {
            const test::ProgramResult r = sync({"1"});
            QCOMPARE(r.code, 0);
            QCOMPARE(linesOf(r).listed.contains("deleted\t" + kSelect), round == 0);
            QVERIFY2(linesOf(r).summary.contains("1 deleted"), qPrintable(r.out));
            QVERIFY(!QFile::exists(at(kSelect)));
        }
    }

    void tableDeletedFromTheStoreLeavesTheProject()
    {
        const qint64 other = addAccount(*m_db, "Other", "OTHER");
        QCOMPARE(sync({"--all"}).code, 0);
        // Both tables write into the one configuration, one generated action each.
        QCOMPARE(file(kConfig).count("<action name="), 2);
        m_db->deleteTable(other);
        const test::ProgramResult r = sync({"--all"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.startsWith(QString("table %1 is no longer in the store: it leaves the project, its files stay\n").arg(other)),
                 qPrintable(r.out));
        // Leaving the project takes the table's entry out of the shared configuration, though its
        // own files stay on disk.
        QVERIFY(linesOf(r).listed.contains("updated\t" + kConfig));
        QCOMPARE(file(kConfig), shown(1, "config"));
        QVERIFY(QFile::exists(at("src/main/java/com/dao/account/Other.java")));
        QSettings ini(at(".orvane/project.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value("project/tables").toString(), QString("1"));
        // Said once: the project no longer has it.
        QVERIFY(!sync({"--all"}).out.contains("no longer"));
    }

    void oneStrutsConfigForTheProject()
    {
        // A table synced alone later joins the project's configuration; the user's own mapping stays.
        firstSync();
        // The user's mapping has no name attribute, so the count of "<action name=" below would
        // not include it.
        put(kConfig, file(kConfig).replace("<action-mappings>", "<action-mappings>\n<action path=\"/mine\" type=\"my.Own\" />"));
        const qint64 other = addAccount(*m_db, "Other", "OTHER");
        // Only the new table is named, yet the configuration must still cover both.
        const test::ProgramResult r = sync({QString::number(other)});
        QCOMPARE(r.code, 0);
        QVERIFY2(linesOf(r).listed.contains("merged\t" + kConfig), qPrintable(r.out));
        const QByteArray config = file(kConfig);
        QVERIFY(config.contains("<action path=\"/mine\" type=\"my.Own\" />"));
        QVERIFY(config.indexOf("path=\"/account\"") < config.indexOf("path=\"/other\""));
        // The base too holds both tables. With one table only, the next sync would take the
        // other's entry for a change.
        QCOMPARE(ReadBytes(at(".orvane/base/" + kConfig)).count("<action name="), 2);
        // The same configuration as a sync of both tables at once makes.
        const test::ProgramResult all = sync({"--all", "--check"});
        // Code 0 means there is nothing left to write, so syncing the tables one after the other
        // ends in the same text as syncing them together.
        QVERIFY2(all.code == 0, qPrintable(all.out));
    }

    void layoutsFound_data()
    {
        // Made before the first sync: a name ending in / a folder, else a file with the text after "=".
        QTest::addColumn<QStringList>("markers");
        // Either empty or two values, the Java root and then the web root.
        QTest::addColumn<QStringList>("roots"); // given --java-root and --web-root
        QTest::addColumn<QString>("line");      // the layout line, or the refusal's message
        QTest::addColumn<QString>("listPage");  // empty: refused
        const QString maven = "layout: Maven (java src/main/java, web src/main/webapp, sql sql)";
        const QString mavenList = "src/main/webapp/main/account/AccountList.jsp";
        const QString pomHead = "<project><modelVersion>4.0.0</modelVersion><build>";
        QTest::newRow("pom.xml") << QStringList{"pom.xml=<project/>"} << QStringList() << maven << mavenList;
        QTest::newRow("src/main/java") << QStringList{"src/main/java/"} << QStringList() << maven << mavenList;
        QTest::newRow("WebContent") << QStringList{"src/", "WebContent/"} << QStringList()
                                    << "layout: Eclipse (java src, web WebContent, sql sql)"
                                    << "WebContent/main/account/AccountList.jsp";
        // There is no src folder here: src is the Java root of this layout even when it does not
        // exist yet.
        QTest::newRow("WebRoot") << QStringList{"WebRoot/"} << QStringList()
                                 << "layout: MyEclipse (java src, web WebRoot, sql sql)" << "WebRoot/main/account/AccountList.jsp";
        // The web folder decides the layout's name ahead of pom.xml, while the Java root still
        // follows the folders that exist.
        QTest::newRow("pom.xml beside WebContent: WebContent, and src/main/java when it is there")
            << QStringList{"pom.xml=<project/>", "src/main/java/", "WebContent/"} << QStringList()
            << "layout: Eclipse (java src/main/java, web WebContent, sql sql)" << "WebContent/main/account/AccountList.jsp";
        // warSourceDirectory also stands under the compiler plugin, with the value "no". Only the
        // one under maven-war-plugin may count, which gives web.
        QTest::newRow("the pom's folders, ${basedir} and ${project.basedir} expanded")
            << QStringList{"pom.xml=" + pomHead + "<sourceDirectory>${basedir}/java</sourceDirectory><plugins><plugin>"
                           "<artifactId>maven-compiler-plugin</artifactId><configuration><warSourceDirectory>no"
                           "</warSourceDirectory></configuration></plugin><plugin><artifactId>maven-war-plugin</artifactId>"
                           "<configuration><warSourceDirectory>${project.basedir}/web</warSourceDirectory>"
                           "</configuration></plugin></plugins></build></project>"}
            << QStringList() << "layout: Maven (java java, web web, sql sql)" << "web/main/account/AccountList.jsp";
        QTest::newRow("the pom's source folder beside WebRoot")
            << QStringList{"pom.xml=" + pomHead + "<sourceDirectory>source</sourceDirectory></build></project>", "WebRoot/"}
            << QStringList() << "layout: MyEclipse (java source, web WebRoot, sql sql)" << "WebRoot/main/account/AccountList.jsp";
        QTest::newRow("a pom folder with another property: refused")
            << QStringList{"pom.xml=" + pomHead + "<sourceDirectory>${src.dir}/java</sourceDirectory></build></project>"}
            << QStringList() << "pom.xml: <sourceDirectory> ${src.dir}/java names a property other than ${basedir}" << "";
        // A folder from the pom has to stay inside the project, as does a root read from the
        // project's record.
        QTest::newRow("a pom folder outside the project: refused")
            << QStringList{"pom.xml=" + pomHead + "<sourceDirectory>../shared/java</sourceDirectory></build></project>"}
            << QStringList() << "pom.xml: <sourceDirectory> ../shared/java: '../shared/java' must be a plain folder" << "";
        QTest::newRow("nothing of a web application: refused")
            << QStringList{"docs/"} << QStringList() << "does not look like a web application; give --java-root and --web-root"
            << "";
        // With both roots given nothing needs recognising, so no name stands between "layout:" and
        // the bracket.
        QTest::newRow("nothing of a web application, both roots given")
            << QStringList{"docs/"} << QStringList{"j", "w"} << "layout: (java j, web w, sql sql)" << "w/main/account/AccountList.jsp";
    }

    void layoutsFound()
    {
        QFETCH(QStringList, markers);
        QFETCH(QStringList, roots);
        QFETCH(QString, line);
        QFETCH(QString, listPage);
        // init made src/main/java, which alone would pass for Maven. Each row starts without it
        // and builds its own markers.
        QVERIFY(QDir(at("src")).removeRecursively());
        for (const QString &marker : markers) {
            if (marker.endsWith('/'))
                QVERIFY(QDir().mkpath(at(marker)));
            else
                put(marker.section('=', 0, 0), marker.section('=', 1).toUtf8());
        }
        QStringList args{"1"};
        if (!roots.isEmpty())
            args << "--java-root" << roots[0] << "--web-root" << roots[1];
        const auto before = test::RelativeSnapshot(m_project);
        const test::ProgramResult r = sync(args);
        if (listPage.isEmpty()) {
            QCOMPARE(r.code, 1);
            // In a refused row, line holds the error message, which goes to stderr with the note
            // that nothing was written.
            QVERIFY2(r.err.contains(line) && r.err.contains("nothing written"), qPrintable(r.err));
            QCOMPARE(test::RelativeSnapshot(m_project), before);
            return;
        }
        QCOMPARE(r.code, 0);
        // Here line is the complete first line of the output.
        QCOMPARE(r.out.section('\n', 0, 0), line);
        QVERIFY(QFile::exists(at(listPage)));
        // Recorded: a later sync keeps it, whatever appears in the project.
        QVERIFY(QDir().mkpath(at("WebContent")));
        const test::ProgramResult again = sync({"1"});
        // WebContent would change the layout if it were looked for again. The roots are not
        // repeated either, so the row with given roots also shows that they were recorded.
        QCOMPARE(again.out, QString("8 unchanged\n"));
    }

    void refusedRootInTheRecordIsRepairedByGivingIt()
    {
        firstSync();
        QByteArray ini = ReadBytes(at(".orvane/project.ini"));
        // The pattern includes the quotes as they stand in the file. If it did not match, the
        // record would stay valid and the refusal below would fail the case.
        put(".orvane/project.ini", ini.replace("java=\"src/main/java\"", "java=\"../elsewhere\""));
        const test::ProgramResult refused = sync({"1"});
        QCOMPARE(refused.code, 1);
        // A root is checked when it is read from the record as well, so a record changed by hand
        // cannot lead the sync out of the project.
        QVERIFY2(refused.err.contains(".orvane/project.ini: '../elsewhere' must be a plain folder"), qPrintable(refused.err));
        const test::ProgramResult repaired = sync({"1", "--java-root", "src/main/java"});
        QVERIFY2(repaired.code == 0, qPrintable(repaired.err));
        // The output ends in a line feed, so its last section is empty and the one before it is
        // the closing count. Lines about the changed root may come first.
        QCOMPARE(repaired.out.section('\n', -2, -2), QString("8 unchanged"));
        // Without the option the sync now works, so the given root was written to the record.
        QCOMPARE(sync({"1"}).out, QString("8 unchanged\n"));
    }

    void givenRootChangesTheRecord()
    {
        firstSync();
        const test::ProgramResult r = sync({"1", "--sql-root", "db/scripts/"});
        QCOMPARE(r.code, 0);
        // The slash at the end is dropped. Only the script moves, and it is listed as new because
        // nothing is at its new path.
        QVERIFY2(r.out.startsWith("sql root: db/scripts (was sql)\nnew\tdb/scripts/ACCOUNT.sql\n"), qPrintable(r.out));
        QCOMPARE(sync({"1"}).out, QString("8 unchanged\n"));
        QCOMPARE(sync({"1", "--java-root", "/abs"}).code, 1);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("a linked folder inside the project") << "link folder" << "src/main: a symbolic link";
        QTest::newRow("a link at a file's place") << "link file" << kDao + ": a symbolic link";
        QTest::newRow("a folder at a file's place") << "folder" << kDao + ": a folder stands where the file goes";
        QTest::newRow("a file at a folder's place") << "file" << "src/main/java/com: not a folder";
        QTest::newRow("a linked .orvane") << "link .orvane" << ".orvane: a symbolic link";
        QTest::newRow("two tables at one path") << "same class" << "table 1 and table 2 both write";
        QTest::newRow("a table not in the store") << "missing" << "no table with TableID 9";
    }

    void refusals()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        // The target of the links. It must still be empty at the end, which proves that nothing
        // was written through them.
        QTemporaryDir outside;
        QStringList tables{"1"};
        if (setup == "link folder") {
            // The real folder has to go first, since a link cannot be made where something stands.
            QVERIFY(QDir(at("src/main")).removeRecursively());
            QVERIFY(QFile::link(outside.path(), at("src/main")));
        } else if (setup == "link file") {
            QVERIFY(QDir().mkpath(QFileInfo(at(kDao)).path()));
            // The link's target does not exist. Writing through it would create the file in the
            // outside folder, where the last check would find it.
            QVERIFY(QFile::link(outside.filePath("victim"), at(kDao)));
        } else if (setup == "folder") {
            QVERIFY(QDir().mkpath(at(kDao)));
        } else if (setup == "file") {
            // A plain file stands where the package's first folder belongs, so no path below it
            // can be made.
            put("src/main/java/com", "x");
        } else if (setup == "link .orvane") {
            QVERIFY(QFile::link(outside.path(), at(".orvane")));
        } else if (setup == "same class") {
            // Same class and package under another table name: both tables lead to the same file
            // paths.
            tables << QString::number(addAccount(*m_db, "Account", "ACCOUNT2"));
        } else if (setup == "missing") {
            tables << "9";
        }
        const auto before = test::Snapshot(m_project);
        const test::ProgramResult r = sync(tables);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(message) && r.err.contains("nothing written"), qPrintable(r.err));
        // The refusal covers the whole run. Files that could have been written are not written
        // either, so the project is exactly as it was.
        QCOMPARE(test::Snapshot(m_project), before);
        QVERIFY(QDir(outside.path()).isEmpty());
    }

    void diffIsWhatTheSyncWrites()
    {
        firstSync();
        // Together with the two steps below this gives one diff with a merged file, several
        // updated ones and a deleted one.
        put(kList, file(kList).replace("<form METHOD=POST", "<%-- ours --%>\n<form METHOD=POST"));
        QVERIFY(QFile::remove(at(kSelect)));
        changeTable(1);
        // A copy of the project as it is now, to apply the diff to.
        const QString copy = m_dir.filePath("copy");
        // Copied before either sync, since a diff applies only to the text it was made against.
        QVERIFY(test::RunProgram("cp", {"-a", m_project, copy}).code == 0);
        const test::ProgramResult checked = sync({"1", "--check", "--diff"});
        QCOMPARE(checked.code, 1);
        const test::ProgramResult r = sync({"1", "--diff"});
        QCOMPARE(r.code, 0);
        // Same text from the check and from the sync: what the user is shown beforehand is what
        // gets written.
        QCOMPARE(r.out, checked.out);
        QVERIFY2(r.out.contains("diff --git a/" + kList + " b/" + kList + "\n"), qPrintable(r.out));
        QVERIFY(!r.out.contains("diff --git a/" + kSelect)); // not written, no diff
        // The status lines are no part of a patch; git apply takes the rest.
        QString patch;
        // Lines inside a hunk start with a space, a plus or a minus, so this pattern cannot hit
        // the content of a file.
        for (const QString &line : r.out.split('\n'))
            if (!QRegularExpression("^(new|updated|merged|conflict|deleted)\t").match(line).hasMatch())
                patch += line + '\n';
        QVERIFY(WriteBytes(m_dir.filePath("sync.patch"), patch.toUtf8()));
        // git apply turns down hunks without context lines unless this option is given.
        const test::ProgramResult applied = test::RunProgram("git", {"apply", "--unidiff-zero", m_dir.filePath("sync.patch")}, {.workDir = copy});
        QVERIFY2(applied.code == 0, qPrintable(applied.err));
        // The selection page is left out: it was deleted in both places and has no diff.
        for (const QString &p : {kVo, kDao, kList, kForm, kAction, kScript, kConfig})
            QVERIFY2(ReadBytes(copy + "/" + p) == file(p), qPrintable(p));
    }

    void twoSyncsAreKeptApart()
    {
        firstSync();
        // Opened without O_CREAT, so the first sync must have left the lock file behind.
        const int fd = ::open(QFile::encodeName(at(".orvane/lock")).constData(), O_RDWR);
        // The test plays the other sync. The lock lasts until the descriptor is closed, which
        // happens right after the run and before any check, so a failing check cannot leave it
        // held.
        QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);
        changeTable(1);
        const auto before = test::Snapshot(m_project);
        const test::ProgramResult r = sync({"1"});
        ::close(fd);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("another sync is running"), qPrintable(r.err));
        // The table had changed, so there was work to do; the sync that found the lock taken did
        // none of it.
        QCOMPARE(test::Snapshot(m_project), before);
        // With the lock released the same command goes through, although the lock file is still
        // there.
        QCOMPARE(sync({"1"}).code, 0);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        // These are complete command lines, command name included. The paths p and o are never
        // made, as the arguments are refused first.
        QTest::newRow("no --project") << QStringList{"sync", "1"};
        QTest::newRow("neither tables nor --all") << QStringList{"sync", "--project", "p"};
        QTest::newRow("both") << QStringList{"sync", "1", "--all", "--project", "p"};
        QTest::newRow("an export option") << QStringList{"sync", "1", "--project", "p", "--force"};
        QTest::newRow("a sync option elsewhere") << QStringList{"export", "1", "--out", "o", "--adopt"};
    }

    void usageErrors()
    {
        QFETCH(QStringList, args);
        // Run directly, because the sync helper would add the --project that one row leaves out.
        const test::ProgramResult r = test::RunProgram(QStringLiteral(ORVANE_GEN), QStringList{"--store", m_store} + args);
        // Wrong usage gives 2, apart from the 1 that stands for conflicts, refusals and pending
        // changes.
        QCOMPARE(r.code, 2);
    }
};

// Makes a main without a GUI application, so the tests run without a display. The include below it
// brings in the code moc makes for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSyncCli)
#include "test_sync_cli.moc"
