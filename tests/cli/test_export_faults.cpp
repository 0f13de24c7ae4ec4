// Faults met by orvane-gen, each driven through the executable: the exit code, the one line it
// says and what is on disk afterwards.
#include "disk.h"
#include "fixture_store.h"
#include "program.h"
#include "store/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QScopeGuard>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace orvane;
using orvane::test::ReadBytes;
using orvane::test::Snapshot;
using orvane::test::WriteBytes;

namespace {

// The executable under test. The build must define ORVANE_GEN as a string literal, since
// QStringLiteral takes nothing else.
const QString kGen = QStringLiteral(ORVANE_GEN);
// Used for filling the big store as well as for the expected texts and counts, so the last table
// is always Big600 while this is 600. Lowering it shortens the export and with it the time in
// which the "appear" and "writer" cases can meet it.
constexpr int kBigTables = 600;

// What one finished run left behind. The code -1 is none of the exit codes the cases expect (0, 1,
// 2), so a run that died cannot pass for one that ended with an error.
struct Result {
    int code = -1;
    QByteArray out;
    QString err;
};

// Waits for the program and gathers its exit code, stdout and stderr. The stderr text comes back
// without the check's finding lines, so faults() can count what remains.
Result finish(QProcess &p)
{
    p.waitForFinished(60000);
    Result r;
    // After a death by signal exitCode() has no meaning, so it is replaced by -1. This is how a
    // program killed by SIGPIPE fails the closed pipe cases.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    // The check's findings that show and export print before they go on are not the fault's
    // message (test_check_cli covers them).
    static const QRegularExpression finding(QStringLiteral("^\\d+\t[^\t]*\t(error|warning)\t.*\n"),
                                            QRegularExpression::MultilineOption);
    // A finding is a number, a tab, a field without tabs, a tab, "error" or "warning", then a tab
    // and text up to the line's end. It goes together with its newline, so no blank line stays. A
    // line starting with "orvane-gen: " has no leading digit and is kept.
    r.err = QString::fromUtf8(p.readAllStandardError()).remove(finding);
    return r;
}

// Another program editing the store the way the window does, through a table model: each round
// renames every table in one transaction.
class Writer : public QThread {
public:
    // Only keeps the path. The store is opened in run(), because a Qt database connection may be
    // used only in the thread that created it.
    explicit Writer(const QString &path) : m_path(path) {}
    // Set by the test's thread and read by run() between rounds, so a round that has begun is
    // still carried through or refused.
    std::atomic<bool> stop{false};
    // Counts rounds as they begin, refused ones too. Once it reads 3, two rounds are over, which
    // is what faults() waits for before it starts the export.
    std::atomic<int> rounds{0};
    // Empty unless the writer gave up. It has no lock of its own: read it only after wait() has
    // returned.
    QString error;

protected:
    // Loads the table into a model, then repeats: cache new names, submit them in a transaction,
    // and on a lock refusal drop them and go on. Any other StoreError ends the thread and leaves
    // its message in error.
    void run() override
    {
        try {
            auto store = Store::open(m_path);
            QSqlTableModel model(nullptr, store->database());
            model.setTable(QStringLiteral("TTableName"));
            // With manual submit, setData() changes only the model's cache and submitAll() sends
            // the rows together. The other strategies would write during editing, row by row or
            // field by field.
            model.setEditStrategy(QSqlTableModel::OnManualSubmit);
            if (!model.select())
                throw StoreError(model.lastError().text());
            // rowCount() counts only the rows fetched so far, and the model may fetch in batches,
            // so the remaining ones are loaded before the first round.
            while (model.canFetchMore())
                model.fetchMore();
            const int column = model.fieldIndex(QStringLiteral("ClassName"));
            while (!stop) {
                // The number becomes part of the names, so two rounds never use the same one. A
                // refused round uses up its number as well.
                const int round = ++rounds;
                try {
                    store->transaction([&] {
                        // Caches one name for each loaded row: in round 3 the first two rows get
                        // W3x0 and W3x1. The row number keeps names apart within a round.
                        for (int row = 0; row < model.rowCount(); ++row)
                            model.setData(model.index(row, column), QStringLiteral("W%1x%2").arg(round).arg(row));
                        // submitAll() reports failure only by its return value. Throwing makes it
                        // leave the transaction's callback as an error and reach the handler
                        // below.
                        if (!model.submitAll())
                            throw StoreError(model.lastError().text());
                    });
                } catch (const StoreError &e) {
                    // On a loaded machine an export can hold its read longer than the store's
                    // wait: the writer then simply tries again, as a user would.
                    if (!e.message().contains(QStringLiteral("is locked by another program")))
                        throw;
                    // The refused names are still cached in the model; they are dropped so that
                    // the next round starts without them.
                    model.revertAll();
                }
            }
        } catch (const StoreError &e) {
            // An exception that left run() would end the whole test program, so the text is kept
            // for the test's thread to look at.
            error = e.message();
        }
    }

private:
    QString m_path;
};

} // namespace

// One data-driven test. initTestCase() builds two master stores, faults_data() lists the cases,
// and faults() runs once for each: it copies a store into a fresh folder, prepares the fault,
// starts the program, then compares exit code, stderr and disk. The two sides are tied by plain
// strings: a new setup needs its branch in faults(), since one that no branch knows prepares
// nothing, as "none" does, and a new disk word needs its check there, or the case fails.
class TestExportFaults : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString baseStore; // the example table only
    QString bigStore;  // many tables, so that an export runs long enough to meet another program

private slots:
    // Runs once before the cases. The two stores are only copied afterwards, so nothing a case
    // does to its store reaches the next one.
    void initTestCase()
    {
        baseStore = dir.filePath("base.mdb");
        Store::create(baseStore, true);
        bigStore = dir.filePath("big.mdb");
        // Made without the flag that gives the other store its example table, so it holds the
        // numbered tables alone and a full export must yield exactly kBigTables folders.
        auto big = Store::create(bigStore);
        big->transaction([&] {
            for (int i = 1; i <= kBigTables; ++i)
                test::AddNumberedTable(*big, QStringLiteral("T_BIG_%1").arg(i), QStringLiteral("Big%1").arg(i), 20);
        });
    }

    // Lists the cases. Messages are searched for, not compared: without ^ or $ a row accepts any
    // text around its own, which lets it leave out the changing path of the work folder. Escapes
    // pass through C++ first and the regular expression second, so four backslashes in the source
    // match one in the output.
    void faults_data()
    {
        // The fault to prepare. faults() looks at the whole word, its beginning or its end:
        // "stdout full, script" both fills the disk and writes a.sql. Text after a colon is data,
        // such as a file name or a ClassName.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("args"); // @STORE, @OUT and @WORK stand for this case's paths
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message"); // the line on stderr, a regular expression; empty: none
        QTest::addColumn<QString>("disk");    // what must hold on disk afterwards

        // The command lines that most rows build on. exportForce is for an output folder that may
        // hold an earlier export, exportAll for a first one, and show prints to stdout and writes
        // no files.
        const QStringList exportForce{"--store", "@STORE", "export", "1", "--out", "@OUT", "--force"};
        const QStringList exportAll{"--store", "@STORE", "export", "--all", "--out", "@OUT"};
        const QStringList show{"--store", "@STORE", "show", "1"};

        // Targets that are not what they seem.
        QTest::newRow("folder at a file's place")
            << "folder at target" << exportForce << 1
            << "/UserInfo/UserInfoDAO\\.java: a folder stands where the file goes; nothing written" << "unchanged";
        QTest::newRow("link at the table folder")
            << "link at folder" << QStringList{"--store", "@STORE", "export", "1", "--out", "@OUT"} << 1
            << "/UserInfo: a symbolic link; export does not write through links; nothing written" << "unchanged";
        QTest::newRow("link at a file's place")
            << "link at file" << exportForce << 1
            << "/UserInfo/UserInfo\\.java: a symbolic link; export does not write through links; nothing written"
            << "unchanged";
        QTest::newRow("link at the old temporary's name is not written through")
            << "link at temporary" << exportForce << 0 << "" << "victim kept";
        QTest::newRow("folder inside the table folder")
            << "folder inside" << exportForce << 1
            << "/UserInfo/mine: a folder inside .*/UserInfo, which export replaces as a whole; move it away; "
               "nothing written"
            << "unchanged";
        // Folders the user may not write: refused with the reason, and the staging folder goes.
        QTest::newRow("read-only table folder")
            << "read-only table folder" << exportForce << 1
            << "/UserInfo: cannot replace the folder: Permission denied; nothing written$" << "unchanged";
        // Found before the first folder is swapped: the table before it keeps its old files.
        QTest::newRow("read-only second table folder")
            << "read-only second folder" << (exportAll + QStringList{"--force", "--import", "@WORK/import.txt"}) << 1
            << "/Second: cannot replace the folder: Permission denied; nothing written$" << "unchanged";
        QTest::newRow("read-only output folder")
            << "read-only out" << exportForce << 1
            << "/out: cannot create a folder in it: Permission denied; nothing written$" << "unchanged";
        // @WORK/plain is an ordinary file here, so creating a folder below it fails with ENOTDIR,
        // which the system words as "Not a directory".
        QTest::newRow("output folder below a file")
            << "out below a file" << QStringList{"--store", "@STORE", "export", "1", "--out", "@WORK/plain/out"} << 1
            << "/plain/out: cannot create the folder: Not a directory; nothing written" << "unchanged";
        // A path is written as a name is: its backslash doubled, so that "\\t" is no tab.
        QTest::newRow("output folder below a file with a backslash and a tab")
            << "out below a file:pl\\ain\tx" << QStringList{"--store", "@STORE", "export", "1", "--out", "@WORK/pl\\ain\tx/out"} << 1
            << "/pl\\\\\\\\ain\\\\tx/out: cannot create the folder: Not a directory; nothing written$" << "unchanged";

        // Other programs at work while the export runs.
        QTest::newRow("a file appears after the check")
            << "appear" << QStringList{"--store", "@STORE", "export", "--all", "--out", "@OUT"} << 1
            << QString("/Big%1/Big%1\\.java: exists already \\(use --force to replace\\); nothing written")
                   .arg(kBigTables)
            << "only the appeared file";
        QTest::newRow("a writer renames every table") << "writer" << exportAll << 0 << "" << "names agree";

        // Template files.
        QTest::newRow("device as template") << "none" << (show + QStringList{"--import", "/dev/zero"}) << 1
                                            << "^orvane-gen: /dev/zero: cannot read the template: not a regular file$"
                                            << "unchanged";
        QTest::newRow("folder as template") << "none" << (show + QStringList{"--list-head", "@WORK"}) << 1
                                            << "cannot read the template: not a regular file$" << "unchanged";
        QTest::newRow("template over 1 MiB")
            << "big template" << (exportForce + QStringList{"--list-bottom", "@WORK/big.txt"}) << 1
            << "/big\\.txt: cannot read the template: larger than 1 MiB$" << "unchanged";
        QTest::newRow("template of exactly 1 MiB")
            << "big template" << (show + QStringList{"--pane", "list", "--list-bottom", "@WORK/limit.txt"}) << 0 << ""
            << "unchanged";
        QTest::newRow("template that is not UTF-8")
            << "gbk template" << (show + QStringList{"--import", "@WORK/gbk.txt"}) << 1
            << "/gbk\\.txt: cannot read the template: not valid UTF-8$" << "unchanged";
        QTest::newRow("lone carriage return ends a line")
            << "cr template" << (show + QStringList{"--pane", "dao", "--import", "@WORK/cr.txt"}) << 0 << ""
            << "no carriage return";

        // Output that cannot be written.
        QTest::newRow("show into a full disk") << "stdout full" << show << 1
                                               << "^orvane-gen: cannot write the output: No space left on device$"
                                               << "unchanged";
        QTest::newRow("tables into a full disk") << "stdout full" << QStringList{"--store", "@STORE", "tables"} << 1
                                                 << "^orvane-gen: cannot write the output: No space left on device$"
                                                 << "unchanged";
        QTest::newRow("closed stdout") << "stdout closed" << QStringList{"--store", "@STORE", "tables"} << 1
                                       << "^orvane-gen: cannot write the output: Bad file descriptor$" << "unchanged";
        QTest::newRow("check into a full disk") << "stdout full, findings" << QStringList{"--store", "@STORE", "check"} << 1
                                                << "^orvane-gen: cannot write the output: No space left on device$"
                                                << "unchanged";
        // The same command and setup as the import row further down, but with --dry-run: the
        // message must end after the reason, as no table was imported.
        QTest::newRow("import --dry-run into a full disk")
            << "stdout full, script" << QStringList{"--store", "@STORE", "import", "@WORK/a.sql", "--dry-run"} << 1
            << "^orvane-gen: cannot write the output: No space left on device$" << "unchanged";

        // A command whose change is made when its output fails says so: exit 1 is not "nothing".
        QTest::newRow("export into a full disk")
            << "stdout full" << exportForce << 1
            << "^orvane-gen: cannot write the output: No space left on device; the files were written$" << "exported";
        // The word "sync" among the arguments makes faults() create src/main/java in the work
        // folder first.
        QTest::newRow("sync into a full disk")
            << "stdout full" << QStringList{"--store", "@STORE", "sync", "--all", "--project", "@WORK"} << 1
            << "^orvane-gen: cannot write the output: No space left on device; the files were written$" << "synced";
        QTest::newRow("import into a full disk")
            << "stdout full, script" << QStringList{"--store", "@STORE", "import", "@WORK/a.sql"} << 1
            << "^orvane-gen: cannot write the output: No space left on device; the tables were imported$"
            << "imported";
        // Names a store of its own, because @STORE has already been copied into place when the
        // program starts.
        QTest::newRow("init into a full disk")
            << "stdout full" << QStringList{"--store", "@WORK/new.mdb", "init"} << 1
            << "^orvane-gen: cannot write the output: No space left on device; the store was created$"
            << "store created";

        // A reader that went away: a failed write like a full disk, never death by SIGPIPE, and
        // the note of what was done as above.
        const struct {
            const char *tag;
            const char *setup;
            QStringList args;
            // Put between "Broken pipe" and the closing $ of the message. Empty for commands that
            // change nothing, so for these any added note fails the row.
            const char *note;
            const char *disk;
        } piped[] = {
            {"import", "stdout broken pipe, script", {"--store", "@STORE", "import", "@WORK/a.sql"},
             "; the tables were imported", "imported"},
            {"export --all", "stdout broken pipe", exportAll, "; the files were written", "exported"},
            {"sync --all", "stdout broken pipe", {"--store", "@STORE", "sync", "--all", "--project", "@WORK"},
             "; the files were written", "synced"},
            {"init", "stdout broken pipe", {"--store", "@WORK/new.mdb", "init"}, "; the store was created",
             "store created"},
            {"import --dry-run", "stdout broken pipe, script",
             {"--store", "@STORE", "import", "@WORK/a.sql", "--dry-run"}, "", "unchanged"},
            {"tables", "stdout broken pipe", {"--store", "@STORE", "tables"}, "", "unchanged"},
            {"show", "stdout broken pipe", show, "", "unchanged"},
            {"check", "stdout broken pipe, findings", {"--store", "@STORE", "check"}, "", "unchanged"},
            {"--help", "stdout broken pipe", {"--help"}, "", "unchanged"},
        };
        // For "import" this gives the row "import into a closed pipe" and the message
        // "^orvane-gen: cannot write the output: Broken pipe; the tables were imported$".
        for (const auto &c : piped)
            QTest::newRow(qPrintable(QString("%1 into a closed pipe").arg(c.tag)))
                << c.setup << c.args << 1
                << QString("^orvane-gen: cannot write the output: Broken pipe%1$").arg(c.note) << c.disk;

        // Arguments.
        // "not utf-8": the last argument gets the byte 0xFF appended.
        QTest::newRow("path that is not UTF-8")
            << "not utf-8" << QStringList{"--store", "@STORE", "export", "1", "--out", "@OUT"} << 2
            << "^orvane-gen: argument 6 is not valid UTF-8; give paths and names in UTF-8$" << "unchanged";
        // Arguments are counted from 1 after the program's name: --store, its value, import, and
        // the script as number 4. In the row above, the value of --out is number 6 in the same
        // way.
        QTest::newRow("script name that is not UTF-8")
            << "not utf-8, script" << QStringList{"--store", "@STORE", "import", "@WORK/a.sql"} << 2
            << "^orvane-gen: argument 4 is not valid UTF-8; give paths and names in UTF-8$" << "unchanged";
        for (const char *option : {"--store", "--pane", "--import", "--out"}) {
            QStringList args{"--store", "@STORE", "export", "1", "--out", "@OUT"};
            // --store and --out are in the line already, so their value is emptied in place:
            // --store is at index 0, so args[1] becomes "". Appending --store again would raise
            // the "given twice" error instead. The other two options are appended with an empty
            // value.
            if (QByteArray(option) == "--store" || QByteArray(option) == "--out")
                args[args.indexOf(option) + 1] = "";
            else
                args << option << "";
            QTest::newRow(qPrintable(QString("empty %1").arg(option)))
                << "none" << args << 2 << QString("^orvane-gen: option %1 needs a value, not an empty one$").arg(option)
                << "unchanged";
        }
        QTest::newRow("--store twice") << "none"
                                       << QStringList{"--store", "@STORE", "--store", "@WORK/other.mdb", "tables"} << 2
                                       << "^orvane-gen: option --store is given twice$" << "unchanged";
        // exportForce ends in --force already, so the one added here is the second.
        QTest::newRow("--force twice") << "none" << (exportForce + QStringList{"--force"}) << 2
                                       << "^orvane-gen: option --force is given twice$" << "unchanged";
        QTest::newRow("import with an empty --package")
            << "script" << QStringList{"--store", "@STORE", "import", "@WORK/a.sql", "--package", ""} << 2
            << "^orvane-gen: option --package needs a value, not an empty one$" << "unchanged";
        QTest::newRow("import with --replace twice")
            << "script" << QStringList{"--store", "@STORE", "import", "@WORK/a.sql", "--replace", "--replace"} << 2
            << "^orvane-gen: option --replace is given twice$" << "unchanged";
        QTest::newRow("import with an empty FILE")
            << "script" << QStringList{"--store", "@STORE", "import", "@WORK/a.sql", ""} << 2
            << "^orvane-gen: import needs FILE names, not an empty one$" << "unchanged";
        QTest::newRow("import with an export option")
            << "script" << QStringList{"--store", "@STORE", "import", "@WORK/a.sql", "--out", "@OUT"} << 2
            << "^orvane-gen: import takes no --out$" << "unchanged";
        QTest::newRow("check --all with a table")
            << "none" << QStringList{"--store", "@STORE", "check", "--all", "3"} << 2
            << "^orvane-gen: check takes TABLE\\.\\.\\. or --all, not both$" << "unchanged";
        // The tab typed into the argument must come back as a backslash and a t, which keeps the
        // message on one line.
        QTest::newRow("check of a table that is no number")
            << "none" << QStringList{"--store", "@STORE", "check", "1\tx"} << 2
            << "^orvane-gen: TABLE must be a TableID \\(a number\\), not '1\\\\tx'$" << "unchanged";

        // Names that would make hostile files, and messages that must stay one line.
        const struct {
            const char *tag;
            // A QString rather than a C string, because the NUL row has a zero character in the
            // middle and a C string would end there.
            QString name;
            // The name as the message must show it, already written as a regular expression: the
            // line break comes out as a backslash and an n.
            const char *shown;
            // The character's code in four hexadecimal digits, which the message gives after "U+".
            const char *code;
        } hostile[] = {
            {"newline", "Bad\nName", "Bad\\\\nName", "000A"},
            {"tab", "Bad\tName", "Bad\\\\tName", "0009"},
            {"escape", "Bad\x1bName", "Bad\\\\x1BName", "001B"},
            {"delete", "Bad\x7fName", "Bad\\\\x7FName", "007F"},
            {"right-to-left override", QString("Bad") + QChar(0x202E) + "Name", "Bad\\\\u202EName", "202E"},
            {"zero-width space", QString("Bad") + QChar(0x200B) + "Name", "Bad\\\\u200BName", "200B"},
            {"NUL", QString("Bad") + QChar(0) + "Name", "Bad\\\\x00Name", "0000"},
        };
        // The example table has TableID 1, so the table that faults() adds is table 2. "unchanged"
        // also means that the sound table 1 was not exported before the bad name was met.
        for (const auto &h : hostile) {
            QTest::newRow(qPrintable(QString("ClassName with %1").arg(h.tag)))
                << "hostile ClassName:" + h.name << exportAll << 1
                << QString("^orvane-gen: table 2: ClassName '%1' holds a control or format character \\(U\\+%2\\); "
                           "nothing written$")
                       .arg(h.shown, h.code)
                << "unchanged";
        }
        // Both control characters are shown escaped, but the code given is that of the first one,
        // U+000D.
        QTest::newRow("TableName with a line break")
            << "hostile TableName:T\r\nX" << exportAll << 1
            << "^orvane-gen: table 2: TableName 'T\\\\r\\\\nX' holds a control or format character \\(U\\+000D\\); "
               "nothing written$"
            << "unchanged";
        // Only the case differs from the example table's UserInfo. The later table is the one
        // complained of, the earlier one stands in the brackets.
        QTest::newRow("names that differ by case")
            << "second ClassName:userINFO" << exportAll << 1
            << "^orvane-gen: table 2: ClassName 'userINFO' is chosen twice \\(table 1 has it too\\); nothing written$"
            << "unchanged";
        // The same visible name twice: once with the single character U+00E9, once as an e
        // followed by the combining U+0301. They become tables 2 and 3, and the message must show
        // table 3's name in its own, decomposed spelling.
        QTest::newRow("names that differ by normalisation")
            << QString("two ClassNames:Caf") + QChar(0xE9) + "|Cafe" + QChar(0x301) << exportAll << 1
            << QString("^orvane-gen: table 3: ClassName 'Cafe") + QChar(0x301)
                   + "' is chosen twice \\(table 2 has it too\\); nothing written$"
            << "unchanged";
        QTest::newRow("tables escapes its fields") << "listing" << QStringList{"--store", "@STORE", "tables"} << 0 << ""
                                                   << "listing escaped";
        QTest::newRow("message with a line break")
            << "none" << (show + QStringList{"--pane", "vo\ndao"}) << 2 << "^orvane-gen: unknown pane 'vo\\\\ndao'$"
            << "unchanged";
        // There is no store at this path. The row fixes how the path is written and leaves the
        // reason after it open.
        QTest::newRow("store path with a line break")
            << "none" << QStringList{"--store", "@WORK/no\nstore.mdb", "tables"} << 1
            << "^orvane-gen: .*/no\\\\nstore\\.mdb: " << "unchanged";
    }

    // Runs one row. The order matters: prepare everything, take the snapshot, start the writer and
    // then the program, act while it runs, collect the result, and only then judge. A failing
    // QVERIFY or QCOMPARE returns at once, so cleaning up must not depend on reaching the end.
    void faults()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QString, disk);

        // A fresh folder for each case, removed with all its content when the function returns.
        // Store, output, templates and links lie in it, so one snapshot covers them.
        QTemporaryDir work;
        const QString store = work.filePath("Orvane.mdb");
        const QString out = work.filePath("out");
        // These two cases act while the export is running and need the long one; the others take
        // the small store.
        const bool big = setup == "appear" || setup == "writer";
        QVERIFY(QFile::copy(big ? bigStore : baseStore, store));
        QFile::setPermissions(store, QFile::ReadOwner | QFile::WriteOwner);
        // Replaces inside an argument too, so "@WORK/a.sql" becomes a full path. Only the
        // arguments are treated this way; setup, message and disk keep their text.
        for (QString &a : args)
            a.replace("@STORE", store).replace("@OUT", out).replace("@WORK", work.path());
        // The file that the planted links point to. It exists in every case, so anything written
        // through a link also shows in the snapshot.
        const QString victim = work.filePath("victim.txt");
        QVERIFY(WriteBytes(victim, "the victim's own text\n"));
        if (args.contains("sync")) // the work folder is the project: a Maven one
            QVERIFY(QDir().mkpath(work.filePath("src/main/java")));

        // The pipe's write end, or -1 when the case has none. It must stay open until the child
        // has started and taken its copy; the guard closes it on every way out, a failed check
        // included.
        int brokenPipe = -1;
        const auto closePipe = qScopeGuard([&] {
            if (brokenPipe >= 0)
                ::close(brokenPipe);
        });
        // An ordinary export of table 1, for faults that need the files of an earlier run. It
        // returns the exit code, so that the caller can check that the preparation itself worked.
        auto exportOnce = [&] { return test::RunProgram(kGen, {"--store", store, "export", "1", "--out", out}).code; };
        QProcess p;
        if (setup == "folder at target") {
            QCOMPARE(exportOnce(), 0);
            QVERIFY(QFile::remove(out + "/UserInfo/UserInfoDAO.java"));
            QVERIFY(QDir().mkpath(out + "/UserInfo/UserInfoDAO.java/inside"));
        } else if (setup == "link at folder") {
            QVERIFY(QDir().mkpath(out));
            // The link's goal lies inside the work folder, so files written through the link would
            // show up in the snapshot.
            QVERIFY(QDir().mkpath(work.filePath("elsewhere")));
            QVERIFY(QFile::link(work.filePath("elsewhere"), out + "/UserInfo"));
        } else if (setup == "link at file") {
            QCOMPARE(exportOnce(), 0);
            QVERIFY(QFile::remove(out + "/UserInfo/UserInfo.java"));
            QVERIFY(QFile::link(victim, out + "/UserInfo/UserInfo.java"));
        } else if (setup == "link at temporary") {
            QCOMPARE(exportOnce(), 0);
            // The link sits beside the target under its name plus .orvane-tmp. The export has to
            // succeed, write UserInfo.java as a real file and leave both link and victim as they
            // are.
            QVERIFY(QFile::link(victim, out + "/UserInfo/UserInfo.java.orvane-tmp"));
        } else if (setup == "folder inside") {
            QCOMPARE(exportOnce(), 0);
            QVERIFY(QDir().mkpath(out + "/UserInfo/mine"));
        } else if (setup == "read-only table folder") {
            QCOMPARE(exportOnce(), 0);
            // Read and execute without write: the folder can be listed and entered, but nothing in
            // it can be added or removed.
            QVERIFY(QFile::setPermissions(out + "/UserInfo", QFile::ReadOwner | QFile::ExeOwner));
        } else if (setup == "read-only second folder") {
            test::AddNumberedTable(*Store::open(store), "T_SECOND", "Second", 1);
            QCOMPARE(test::RunProgram(kGen, {"--store", store, "export", "--all", "--out", out}).code, 0);
            // This template changes what the export would write. Without it a UserInfo folder
            // swapped before the refusal at Second could hold the same bytes as before, and the
            // snapshot would not tell.
            QVERIFY(WriteBytes(work.filePath("import.txt"), "import other.*;\n"));
            QVERIFY(QFile::setPermissions(out + "/Second", QFile::ReadOwner | QFile::ExeOwner));
        } else if (setup == "read-only out") {
            QVERIFY(QDir().mkpath(out));
            QVERIFY(QFile::setPermissions(out, QFile::ReadOwner | QFile::ExeOwner));
        } else if (setup.startsWith("out below a file")) {
            // What follows the colon is the file's name, here one with a backslash and a tab;
            // without a colon the file is called "plain".
            QVERIFY(WriteBytes(work.filePath(setup.contains(':') ? setup.section(':', 1) : "plain"), "a file\n"));
        } else if (setup == "big template") {
            // The two sides of the limit: 1048577 bytes must be refused, while limit.txt with
            // exactly 1048576 must be accepted.
            QVERIFY(WriteBytes(work.filePath("big.txt"), QByteArray(1024 * 1024 + 1, 'x')));
            QVERIFY(WriteBytes(work.filePath("limit.txt"), QByteArray(1024 * 1024, 'x')));
        } else if (setup == "gbk template") {
            // In UTF-8 the byte 0xB2 can only continue a character, not begin one, so the text is
            // invalid right after "import ".
            QVERIFY(WriteBytes(work.filePath("gbk.txt"), "import \xb2\xe2\xca\xd4.*;\n"));
        } else if (setup == "cr template") {
            // Mixes two lone carriage returns with one CR LF pair, so that both kinds of line end
            // are met in one template.
            QVERIFY(WriteBytes(work.filePath("cr.txt"), "import a.*;\r\rimport b.*;\r\n"));
        } else if (setup.startsWith("stdout full")) {
            // Linux's /dev/full opens like any file but fails each write with ENOSPC, "No space
            // left on device".
            p.setStandardOutputFile("/dev/full");
        } else if (setup.startsWith("stdout broken pipe")) {
            // A pipe whose reader is gone before the program starts, and SIGPIPE as a shell
            // leaves it (this test may ignore it, and an ignored signal is inherited).
            int ends[2];
            // With O_CLOEXEC neither end survives the child's exec. The copy made by dup2() does
            // not inherit that flag, so the program keeps its stdout and nobody holds a read end.
            QVERIFY(::pipe2(ends, O_CLOEXEC) == 0);
            ::close(ends[0]);
            brokenPipe = ends[1];
            // Runs in the child between fork and exec, where only calls that are safe in a signal
            // handler are allowed. Stdout then leads to the dead pipe instead of the one QProcess
            // reads, so r.out stays empty.
            p.setChildProcessModifier([w = brokenPipe] {
                std::signal(SIGPIPE, SIG_DFL);
                ::dup2(w, STDOUT_FILENO);
            });
        } else if (setup.startsWith("hostile ") || setup.startsWith("second ") || setup.startsWith("two ")
                   || setup == "listing") {
            auto s = Store::open(store);
            const QString names = setup.section(':', 1);
            if (setup == "listing") {
                // TableName first, then ClassName: a tab in one, a line break and a backslash in
                // the other, which are the characters the listing has to escape.
                test::AddNumberedTable(*s, "a\tb", "c\nd\\e", 1);
            } else if (setup.startsWith("hostile ClassName")) {
                test::AddNumberedTable(*s, "T", names, 1);
            } else if (setup.startsWith("hostile TableName")) {
                test::AddNumberedTable(*s, names, "Fine", 1);
            } else {
                // "second" brings a single name and "two" brings two, parted by a bar; they get
                // their TableIDs in this order.
                for (const QString &name : names.split('|'))
                    test::AddNumberedTable(*s, "T", name, 1);
            }
        }
        // Tested apart from the chain above, so that a script, or a finding further down, can be
        // combined with a stdout or an argument fault.
        if (setup.endsWith("script"))
            QVERIFY(WriteBytes(work.filePath("a.sql"), "CREATE TABLE a (id NUMBER(2) PRIMARY KEY);\n"));
        // The example table is clean: a table without a FieldType gives the check an error to
        // print (exit 1 either way), so that only the message tells a lost output apart.
        if (setup.endsWith("findings"))
            test::AddNumberedTable(*Store::open(store), "T_FIND", "Find", 1);
        // Taken after the last preparation and before anything under test runs. Whatever is
        // created in the work folder later than this counts as a change.
        const auto before = Snapshot(work.path());

        // Constructed in every case but started in one. Setting stop and calling wait() further
        // down does no harm to a thread that never ran.
        Writer writer(store);
        if (setup == "writer") {
            writer.start();
            // Lets the writer get going before the export starts. isRunning() ends the wait if the
            // writer failed, for example on opening the store, as rounds would then never reach 3.
            while (writer.rounds < 3 && writer.isRunning())
                QThread::msleep(1);
        }

        // QProcess gives its child an open stdout, and a QString cannot carry a lone 0xFF byte, so
        // a shell prepares these two cases. After -c and its script the shell takes the program's
        // path as $0 and the arguments as "$@". exec replaces the shell, so the exit code and
        // stderr are the program's own.
        if (setup == "stdout closed") {
            p.start("/bin/sh", QStringList{"-c", "exec \"$0\" \"$@\" >&-", kGen} + args);
        } else if (setup.startsWith("not utf-8")) {
            // The arguments go round once, the last one leaving with the byte appended.
            p.start("/bin/sh", QStringList{"-c", "n=$#; for a; do shift; n=$((n - 1)); "
                                                 "[ $n -eq 0 ] && a=\"$a$(printf '\\377')\"; set -- \"$@\" \"$a\"; done; "
                                                 "exec \"$0\" \"$@\"",
                                           kGen} + args);
        } else {
            // Root writes into read-only folders; as any user it meets them.
            test::StartProgram(p, kGen, args, {.asUser = setup.startsWith("read-only")});
        }
        QVERIFY(p.waitForStarted());

        if (setup == "appear") {
            // As soon as the export stages, the last table's file appears where it will go.
            bool made = false;
            // waitForFinished(0) does not block: it tells whether the export has ended. The loop
            // stops once the file is in place or the export is over.
            while (!made && !p.waitForFinished(0)) {
                // The staging folder's name starts with a dot, so it is listed only with
                // QDir::Hidden.
                const QStringList staged = QDir(out).entryList({".orvane-export-*"}, QDir::Dirs | QDir::Hidden);
                if (!staged.isEmpty()) {
                    // Uses the last table, Big600. If the file cannot be written, made stays false
                    // and the next turn tries again.
                    QDir().mkpath(QString("%1/Big%2").arg(out).arg(kBigTables));
                    made = WriteBytes(QString("%1/Big%2/Big%2.java").arg(out).arg(kBigTables), "mine\n");
                }
                QThread::usleep(200);
            }
            QVERIFY2(made, "the export ended before it staged anything");
        }
        const Result r = finish(p);
        // The writer works until the export has ended. wait() then lets its last round finish, so
        // that error can be read from this thread.
        writer.stop = true;
        writer.wait();
        // Gives the write right back before the first check that can return early; otherwise the
        // temporary folder could not be removed.
        for (const QString &folder : {out, out + "/UserInfo", out + "/Second"})
            if (setup.startsWith("read-only") && QFileInfo::exists(folder))
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY2(r.code == code, qPrintable(QString("exit %1: %2").arg(r.code).arg(r.err)));
        const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        if (message.isEmpty()) {
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        } else {
            // A usage error, exit code 2, has its message and the hint to --help; any other
            // failure has exactly one line. A message broken by an unescaped line feed would raise
            // the count.
            QCOMPARE(lines.size(), code == 2 ? 2 : 1);
            QVERIFY2(QRegularExpression(message).match(lines.first()).hasMatch(), qPrintable(lines.first()));
            if (code == 2)
                QCOMPARE(lines.last(), QString("Try 'orvane-gen --help'."));
            else
                QVERIFY(lines.first().startsWith("orvane-gen: "));
        }

        // Compared with before, this covers the whole work folder, so a staging folder left behind
        // fails an "unchanged" case too.
        const auto after = Snapshot(work.path());
        if (disk == "unchanged") {
            QCOMPARE(after, before);
        } else if (disk == "victim kept") {
            QCOMPARE(ReadBytes(victim), QByteArray("the victim's own text\n"));
            QVERIFY(QFileInfo(out + "/UserInfo/UserInfo.java.orvane-tmp").isSymLink());
            QVERIFY(!QFileInfo(out + "/UserInfo/UserInfo.java").isSymLink());
            QVERIFY(ReadBytes(out + "/UserInfo/UserInfo.java").contains("public class UserInfo"));
        } else if (disk == "only the appeared file") {
            // The folder and the file made by the test are all that may exist: none of the other
            // 599 tables, and no staging folder.
            QCOMPARE(Snapshot(out).keys(), (QStringList{QString("%1/Big%2").arg(out).arg(kBigTables),
                                                        QString("%1/Big%2/Big%2.java").arg(out).arg(kBigTables)}));
            QCOMPARE(ReadBytes(QString("%1/Big%2/Big%2.java").arg(out).arg(kBigTables)), QByteArray("mine\n"));
        } else if (disk == "names agree") {
            // Looked at first, because with a writer that had given up early the checks below
            // could pass without the two programs ever having met.
            QVERIFY2(writer.error.isEmpty(), qPrintable(writer.error));
            // Hidden folders are listed too, so a staging folder left behind would make the count
            // 601.
            const QStringList folders = QDir(out).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
            QCOMPARE(folders.size(), kBigTables);
            // The names depend on the round that the export read, so they are taken from the disk:
            // folder, file and class must carry the same one. The blank after the name, and the "
            // {" after DAO, keep W3x1 from matching a class W3x10.
            for (const QString &f : folders) {
                QVERIFY2(ReadBytes(out + "/" + f + "/" + f + ".java").contains("public class " + f.toUtf8() + " "),
                         qPrintable(f));
                QVERIFY2(ReadBytes(out + "/" + f + "/" + f + "DAO.java").contains("public class " + f.toUtf8() + "DAO {"),
                         qPrintable(f));
            }
        } else if (disk == "exported") {
            QVERIFY(ReadBytes(out + "/UserInfo/UserInfo.java").contains("public class UserInfo"));
        } else if (disk == "synced") {
            // The path below src/main/java follows the example table's package, com.dao.user.
            QVERIFY(ReadBytes(work.filePath("src/main/java/com/dao/user/UserInfo.java")).contains("public class UserInfo"));
        } else if (disk == "imported") {
            // The example table and the one that a.sql creates.
            QCOMPARE(Store::open(store)->tables().size(), 2);
        } else if (disk == "store created") {
            // Opening the store shows that it is usable although the output failed; a store made
            // by init holds no tables.
            QCOMPARE(Store::open(work.filePath("new.mdb"))->tables().size(), 0);
        } else if (disk == "no carriage return") {
            QVERIFY(!r.out.contains('\r'));
            // The two lone carriage returns become two line feeds, hence the blank line, and the
            // CR LF pair becomes a single one.
            QVERIFY2(r.out.contains("import a.*;\n\nimport b.*;\n"), r.out.left(600).constData());
        } else if (disk == "listing escaped") {
            // Columns are TableID, TableName, ClassName and package. With tabs, line breaks and
            // backslashes escaped, each table stays on one line and splits cleanly at its tabs.
            QCOMPARE(r.out, QByteArray("1\tUserInfo\tUserInfo\tcom.dao.user\n"
                                       "2\ta\\tb\tc\\nd\\\\e\tcom.dao.x\n"));
        } else {
            // A misspelt disk word in a row fails here instead of passing with nothing checked.
            QFAIL(qPrintable("unknown disk check " + disk));
        }
    }
};

// Needs no display: it sets up a QCoreApplication only. The moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExportFaults)
#include "test_export_faults.moc"
