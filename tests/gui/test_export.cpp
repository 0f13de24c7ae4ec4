// Export from the window: the same files as `orvane-gen export`, the question before replacing,
// the core's refusals, cancel through the progress dialog, the remembered folder and the result.

#include "gui_support.h"
#include "modal_script.h"
#include "disk.h"
#include "program.h"

#include "run/run.h"
#include "findings_panel.h"
#include "template_bar.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

using namespace orvane;
using namespace orvane::gui;

// Runs the window's export while a ModalScript answers its dialogs, then checks the files on disk
// and the texts the dialogs showed. A test prepares a store, queues the answers in the order the
// dialogs will come, and only then calls runExport, which also fails if a dialog is missing or
// unexpected. The expected files come from the command-line program or from the core's own
// generation, and tests of refusal or cancelling compare the folder tree instead. Each table
// exports eight files into a folder named after its class.
class TestExport : public GuiTestCase {
    Q_OBJECT

private slots:
    void initTestCase();
    void sameFilesAsCommandLine_data();
    void sameFilesAsCommandLine();
    void existingFilesAreReplacedOnlyWhenAgreed();
    void refusalWritesNothing_data();
    void refusalWritesNothing();
    void cancelledExportWritesNothing_data();
    void cancelledExportWritesNothing();
    void folderIsRememberedAndOpened();
    void cancelledQuestionsWriteNothing_data();
    void cancelledQuestionsWriteNothing();
    void failureBetweenSwaps_data();
    void failureBetweenSwaps();
    void checkErrorsAskFirst_data();
    void checkErrorsAskFirst();
    void openFolderWithoutFileManager();
};

namespace {

// The two tables of MakeTwoTables and a third one, THIRD, with the class name given.
void MakeThreeTables(const QString &store, const QString &thirdClass = QStringLiteral("Third"))
{
    // USERS and DEPT come first, so in an export of all tables THIRD is the last one. Its class
    // name can be chosen to provoke a refusal, since it also names the folder.
    MakeTwoTables(store);
    auto s = Store::open(store);
    TableRow t;
    t.TableName = QStringLiteral("THIRD");
    t.ClassName = thirdClass;
    t.PackName = QStringLiteral("com.dao.third");
    const qint64 id = s->insertTable(t);
    s->insertField(MakeField(id, 1, QStringLiteral("ThirdID"), QStringLiteral("int"), true));
}

// Every file below `root` as "relative/path" -> bytes.
QMap<QString, QByteArray> filesBelow(const QString &root)
{
    // Sorted by path, so two exports can be compared by keys() for the names and by == for names
    // and bytes together.
    QMap<QString, QByteArray> files;
    // Hidden files are included, so leftovers with a leading dot would show up. Folders are not
    // listed, and an empty one goes unnoticed here; tests that care about folders use
    // RelativeSnapshot.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path), f.readAll());
    }
    return files;
}

QPushButton *exportButton(MainWindow &form) { return form.findChild<QPushButton *>(QStringLiteral("exportButton")); }

// Clicks 导出… (or presses its key in the table grid) and waits until the script has answered
// every dialog.
void runExport(MainWindow &form, ModalScript &script, bool byKeys = false)
{
    // A failing QVERIFY leaves only this helper. The failure is recorded, but the calling test
    // goes on with its next line.
    QVERIFY(exportButton(form));
    if (byKeys)
        QTest::keyClick(form.findChild<QWidget *>(QStringLiteral("DBGrid1")), Qt::Key_E, Qt::ControlModifier);
    else
        exportButton(form)->click();
    Settle();
    // Answers left in the script mean that a dialog did not come; the next check covers the
    // opposite case, a dialog the script had no answer for.
    QVERIFY2(script.done(), "a dialog the test expected did not open");
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('\n'))));
}

} // namespace

void TestExport::initTestCase()
{
    // Runs once before the other tests. If it fails, QtTest skips them all, so none of them works
    // with a folder that could not be made.
    QVERIFY(m_dir.isValid());
}

void TestExport::sameFilesAsCommandLine_data()
{
    // Also decides the command line: the button for all tables becomes --all, the one for the
    // current table becomes the TableID of USERS.
    QTest::addColumn<QString>("which"); // the button of the first question
    QTest::addColumn<bool>("templateFiles");
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("current table") << "当前表" << false << false;
    QTest::newRow("current table, Ctrl+E in the grid") << "当前表" << false << true;
    QTest::newRow("all tables") << "全部表" << false << false;
    QTest::newRow("all tables, templates loaded from files") << "全部表" << true << false;
}

void TestExport::sameFilesAsCommandLine()
{
    QFETCH(QString, which);
    QFETCH(bool, templateFiles);
    QFETCH(bool, byKeys);
    // The counter gives each data row a store file of its own within the shared folder; the names
    // of the template files below use it as well.
    const QString store = m_dir.filePath(QStringLiteral("same%1.mdb").arg(++m_count));
    const QList<qint64> ids = MakeTwoTables(store);
    const QString window = newDir();
    const QString cli = newDir();

    QStringList args = {QStringLiteral("--store"), store, QStringLiteral("export")};
    if (which == QStringLiteral("全部表"))
        args << QStringLiteral("--all");
    else
        args << QString::number(ids[0]);
    args << QStringLiteral("--out") << cli;

    MainWindow form(store);
    form.show();
    Settle();
    if (templateFiles) {
        // The template buttons read the files that --import, --list-head and --list-bottom read.
        const struct {
            const char *pane, *option;
            QByteArray bytes;
        } templates[] = {
            {"reImport", "--import", "import my.own.Thing;\r\nimport java.util.*;"},
            {"ListHead", "--list-head", "<div class=\"头\">\n\t<h1>标题</h1>\n"},
            {"reBottom", "--list-bottom", "</body>\n\n"},
        };
        for (const auto &t : templates) {
            const QString file = m_dir.filePath(QStringLiteral("%1-%2.txt").arg(QLatin1String(t.pane)).arg(m_count));
            QVERIFY(test::WriteBytes(file, t.bytes));
            // The bar's object name is the pane's name with Template added, for example
            // reImportTemplate.
            auto *bar = form.findChild<TemplateBar *>(QLatin1String(t.pane) + QStringLiteral("Template"));
            QVERIFY(bar);
            QString error;
            QVERIFY2(bar->load(file, &error), qPrintable(error));
            // The program is given the very file that the window has just loaded.
            args << QLatin1String(t.option) << file;
        }
    }
    // Runs only now because the loop above may still add options to args.
    const test::ProgramResult cliRun = test::RunProgram(QStringLiteral(ORVANE_GEN), args);
    QVERIFY2(cliRun.code == 0, qPrintable(cliRun.err));

    ModalScript script;
    // Three dialogs in order: which tables, the target folder, and the closing report.
    script.click(which).choose(window).click(QStringLiteral("确定"));
    runExport(form, script, byKeys);
    const QMap<QString, QByteArray> expected = filesBelow(cli);
    // Eight files for each table, so 16 for both. The fixed number also keeps two empty folders
    // from passing as equal.
    QCOMPARE(expected.size(), which == QStringLiteral("全部表") ? 16 : 8);
    // Names are compared first because a failure then prints them; the check after it covers the
    // contents but would only say that they differ.
    QCOMPARE(filesBelow(window).keys(), expected.keys());
    QVERIFY(filesBelow(window) == expected);
    // The number of tables in the report follows from the files: 16 / 8 = 2, or 8 / 8 = 1.
    QCOMPARE(script.boxes.last().text, QStringLiteral("已写入 %1 个文件（%2 个表）。").arg(expected.size()).arg(expected.size() / 8));
}

void TestExport::existingFilesAreReplacedOnlyWhenAgreed()
{
    const QString store = m_dir.filePath(QStringLiteral("existing.mdb"));
    const QList<qint64> ids = MakeTwoTables(store);
    const QString out = newDir();
    // Holds just the two names, filled with those of the first table, so that ExportFileName gives
    // the same file name as the export.
    GenerationContext names;
    names.ClassName = QStringLiteral("User");
    names.TableName = QStringLiteral("USERS");
    QDir().mkpath(out + QStringLiteral("/User"));
    const QString old = out + QStringLiteral("/User/") + ExportFileName(OutputKind::VO, names);
    QVERIFY(test::WriteBytes(old, "old\n"));

    MainWindow form(store);
    form.show();
    Settle();
    {
        ModalScript script;
        script.click(QStringLiteral("当前表")).choose(out).click(QStringLiteral("取消"));
        runExport(form, script);
        // The question about the tables and the one about replacing. The folder dialog is not
        // counted among the boxes, and no report follows a cancel.
        QCOMPARE(script.boxes.size(), 2);
        QCOMPARE(script.boxes[1].text, QStringLiteral("文件夹里已有 1 个要导出的文件。替换它们吗？"));
        QCOMPARE(script.boxes[1].informative, QDir::toNativeSeparators(old));
        // Nothing but the folder and the old file may be there; the next line checks that the old
        // file also kept its bytes.
        QCOMPARE(test::RelativeSnapshot(out).keys(), QStringList({"User", "User/" + ExportFileName(OutputKind::VO, names)}));
        QCOMPARE(filesBelow(out).value("User/" + ExportFileName(OutputKind::VO, names)), QByteArray("old\n"));
    }
    {
        ModalScript script;
        script.click(QStringLiteral("当前表")).choose(out).click(QStringLiteral("替换")).click(QStringLiteral("确定"));
        runExport(form, script);
        QCOMPARE(script.boxes.last().text, QStringLiteral("已写入 8 个文件（1 个表）。"));
        auto reference = Store::open(store);
        // Generated directly by the core with the default templates, which is what the untouched
        // window uses too.
        const RunResult expected = RunGeneration(*reference, ids[0], Templates::defaults());
        const QMap<QString, QByteArray> files = filesBelow(out);
        // Eight and not nine: the old file was replaced under its own name.
        QCOMPARE(files.size(), 8);
        QCOMPARE(files.value("User/" + ExportFileName(OutputKind::VO, names)), expected.text(OutputKind::VO).toUtf8());
    }
}

void TestExport::refusalWritesNothing_data()
{
    QTest::addColumn<QString>("className"); // of a third table
    QTest::addColumn<bool>("linkedFolder"); // out/User is a symbolic link
    QTest::addColumn<QString>("reason");    // part of the core's message, under 详细信息
    QTest::addColumn<QString>("told");      // part of what the box says in the user's words
    QTest::addColumn<bool>("checkErrors");  // the check finds an error in a class name, asked about first
    // From out, "../Escape" would end up in the folder above, beside the store.
    QTest::newRow("leaves its folder") << "../Escape" << false << "would leave its folder" << "表 THIRD（类名“../Escape”）" << true;
    QTest::newRow("empty class name") << "" << false << "empty ClassName" << "表 THIRD（类名“”）" << true;
    // USERS already has the class User, so two tables would share one folder.
    QTest::newRow("chosen twice") << "User" << false << "chosen twice" << "表 USERS 和表 THIRD 的类名都是“User”" << true;
    QTest::newRow("ends its place in the code") << "Th\"ird" << false << "ClassName 'Th\"ird' is not a Java identifier"
                                                << "表 THIRD（类名“Th\"ird”）的表名、类名、包名、字段名或类型里有" << true;
    // Third is a valid class name, so the check has nothing to ask; the refusal comes only from
    // what is already in the target folder.
    QTest::newRow("link in the folder") << "Third" << true << "a symbolic link" << "里有导出不能替换的东西" << false;
}

void TestExport::refusalWritesNothing()
{
    QFETCH(QString, className);
    QFETCH(bool, linkedFolder);
    QFETCH(QString, reason);
    QFETCH(QString, told);
    QFETCH(bool, checkErrors);
    // Store and target folder lie side by side in one base folder, and the snapshot is taken of
    // the base. A file that escaped from out would therefore be seen as well.
    const QString base = newDir();
    const QString store = base + QStringLiteral("/s.mdb");
    MakeThreeTables(store, className);
    const QString out = base + QStringLiteral("/out");
    QDir().mkpath(out);
    QStringList before = {"out", "s.mdb"};
    if (linkedFolder) {
        QVERIFY(QFile::link(base, out + QStringLiteral("/User")));
        // Put between the other two because the snapshot's keys are sorted: out, out/User, s.mdb.
        before.insert(1, QStringLiteral("out/User"));
    }
    MainWindow form(store);
    form.show();
    Settle();
    ModalScript script;
    script.click(QStringLiteral("全部表"));
    // This question comes before the folder is chosen, so its answer must be queued ahead of
    // choose().
    if (checkErrors)
        script.click(QStringLiteral("仍然导出"));
    script.choose(out).click(QStringLiteral("确定"));
    runExport(form, script);
    const auto &box = script.boxes.last();
    QCOMPARE(box.text, QStringLiteral("导出被拒绝，没有写入任何文件。"));
    QVERIFY2(box.informative.contains(told), qPrintable(box.informative));
    // The core's own text, English and with paths, only under 详细信息.
    QVERIFY2(box.detailed.contains(reason), qPrintable(box.detailed));
    // The end of the core's message stands for all of it: found here, the English text would have
    // leaked into the part meant for the user.
    QVERIFY2(!box.informative.contains(QLatin1String("nothing written")), qPrintable(box.informative));
    QCOMPARE(test::RelativeSnapshot(base).keys(), before);
}

void TestExport::cancelledExportWritesNothing_data()
{
    QTest::addColumn<int>("cancelAt"); // tables done when Cancel is pressed
    QTest::newRow("after the first table") << 1;
    // 3 is the number of tables in the store. Even when all of them are done, Cancel must still
    // leave the folder empty.
    QTest::newRow("after the last table") << 3;
}

void TestExport::cancelledExportWritesNothing()
{
    QFETCH(int, cancelAt);
    const QString base = newDir();
    const QString store = base + QStringLiteral("/s.mdb");
    MakeThreeTables(store);
    // A folder that the export would have to create goes again too.
    const QString out = base + QStringLiteral("/out");
    QDir().mkpath(out);
    MainWindow form(store);
    form.show();
    Settle();
    ModalScript script;
    script.click(QStringLiteral("全部表")).choose(out).cancelProgressAt(cancelAt).click(QStringLiteral("确定"));
    runExport(form, script);
    QCOMPARE(script.boxes.last().text, QStringLiteral("导出已取消，没有写入任何文件。"));
    // The empty target folder and the store, as before the export; a temporary folder left behind
    // would add a name.
    QCOMPARE(test::RelativeSnapshot(base).keys(), QStringList({"out", "s.mdb"}));
    // The progress dialog must be deleted with the cancelled export, not just hidden as a child of
    // the window.
    QVERIFY(!form.findChild<QProgressDialog *>());
}

void TestExport::folderIsRememberedAndOpened()
{
    const QString store = m_dir.filePath(QStringLiteral("remember.mdb"));
    MakeTwoTables(store);
    const QString out = newDir();
    // Other exports in this process have stored a folder under the same key, so the value is
    // cleared for the check below to mean something.
    WindowSettings().remove(QStringLiteral("export/folder"));
    UrlCatcher fileManager;
    // Sends file addresses to the catcher's open slot, so the button starts no real file manager
    // and the address can be compared.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &fileManager, "open");
    {
        MainWindow form(store);
        form.show();
        Settle();
        ModalScript script;
        script.click(QStringLiteral("当前表")).choose(out).click(QStringLiteral("打开文件夹"));
        runExport(form, script);
    }
    QCOMPARE(fileManager.urls, QList<QUrl>({QUrl::fromLocalFile(out)}));
    // The first window is gone by the end of its block, so the next one can learn the folder only
    // from the settings.
    QCOMPARE(WindowSettings().value(QStringLiteral("export/folder")).toString(), out);
    // The next window starts its folder dialog there.
    MainWindow again(store);
    again.show();
    Settle();
    ModalScript script;
    // An empty path stands for cancelling the folder dialog. The script notes the folder it
    // started in, and that is all this second run is for.
    script.click(QStringLiteral("当前表")).choose(QString());
    runExport(again, script);
    // The catcher is a local object, so the handler has to be removed before it is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(script.fileDialogStarts, QStringList({out}));
    QCOMPARE(fileManager.urls.size(), 1);
}

void TestExport::cancelledQuestionsWriteNothing_data()
{
    QTest::addColumn<QString>("which"); // the answer to the first question
    QTest::addColumn<bool>("folderCancelled");
    QTest::newRow("which tables cancelled") << "取消" << false;
    QTest::newRow("folder dialog cancelled") << "全部表" << true;
}

void TestExport::cancelledQuestionsWriteNothing()
{
    QFETCH(QString, which);
    QFETCH(bool, folderCancelled);
    const QString base = newDir();
    const QString store = base + QStringLiteral("/s.mdb");
    MakeTwoTables(store);
    MainWindow form(store);
    form.show();
    Settle();
    ModalScript script;
    script.click(which);
    if (folderCancelled)
        script.choose(QString());
    runExport(form, script);
    // Only the question about the tables: neither way of cancelling is followed by a report.
    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(test::RelativeSnapshot(base).keys(), QStringList({"s.mdb"}));
}

void TestExport::failureBetweenSwaps_data()
{
    QTest::addColumn<int>("swap");        // the table whose folder swap is hit, from 1
    QTest::addColumn<bool>("oldExport");  // an older export is replaced; else new folders, Dept holding a user's file
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("replaced");    // the first tables whose folders hold the new files
    // %1 is the number of tables and %2 the number of files, eight for each table: two tables done
    // makes 16.
    const QString partly = QStringLiteral("导出没有完成：%1 个表的 %2 个文件已写入，其余的没有写入。");
    QTest::newRow("first swap fails") << 1 << true << QStringLiteral("导出失败，没有写入任何文件。") << 0;
    QTest::newRow("second swap fails") << 2 << true << partly.arg(1).arg(8) << 1;
    QTest::newRow("last swap fails") << 3 << true << partly.arg(2).arg(16) << 2;
    // Dept's folder is replaced, and then the file that arrived in the old one is kept aside.
    QTest::newRow("one of the export's files arrives") << 2 << false << partly.arg(2).arg(16) << 2;
}

// The fault_rename preload (set for this test by CTest) hits one of the export's swaps: the box
// says how many tables were written, and never that the export succeeded or wrote nothing.
void TestExport::failureBetweenSwaps()
{
    QFETCH(int, swap);
    QFETCH(bool, oldExport);
    QFETCH(QString, text);
    QFETCH(int, replaced);
    // The library can be loaded only when the process starts, so the test fails with a hint here
    // and does not try to set the variable itself.
    QVERIFY2(qgetenv("LD_PRELOAD").contains("orvane_fault_rename"),
             "run through ctest, which preloads liborvane_fault_rename.so for this test");
    const QString base = newDir();
    const QString store = base + QStringLiteral("/s.mdb");
    MakeThreeTables(store);
    // In the order of the swaps. The checks below rely on it: the first `replaced` names are the
    // folders that must hold new files.
    const QStringList tables = {QStringLiteral("User"), QStringLiteral("Dept"), QStringLiteral("Third")};
    const QString reference = base + QStringLiteral("/reference");
    // The reference is made before the ORVANE_FAULT_ variables are set below, so that the program,
    // which inherits the environment, is not asked to fail.
    const test::ProgramResult cliRun = test::RunProgram(
        QStringLiteral(ORVANE_GEN), {QStringLiteral("--store"), store, QStringLiteral("export"), QStringLiteral("--all"),
                                     QStringLiteral("--out"), reference});
    QVERIFY2(cliRun.code == 0, qPrintable(cliRun.err));
    // The older export: the same files, each holding its own name.
    const QString out = base + QStringLiteral("/out");
    const QMap<QString, QByteArray> fresh = filesBelow(reference);
    QCOMPARE(fresh.size(), 24);
    // Needed in both cases: it holds the older export in one, the user's notes.txt in the other.
    QDir().mkpath(out + QStringLiteral("/Dept"));
    if (oldExport) {
        for (const QString &table : tables)
            QDir().mkpath(out + QLatin1Char('/') + table);
        // Each file has contents of its own, such as "old " and its path, so a file left in place
        // can be told from a new one and from one that was swapped with another.
        for (const QString &file : fresh.keys())
            QVERIFY(test::WriteBytes(out + QLatin1Char('/') + file, "old " + file.toUtf8()));
    } else {
        QVERIFY(test::WriteBytes(out + QStringLiteral("/Dept/notes.txt"), "mine\n"));
    }

    GenerationContext dept;
    dept.ClassName = QStringLiteral("Dept");
    dept.TableName = QStringLiteral("DEPT");
    qputenv("ORVANE_FAULT_RENAME", QByteArray::number(swap));
    // The two kinds of fault: a rename that fails with an I/O error, or a file with the name of
    // one of Dept's export files that appears in its folder.
    if (oldExport)
        qputenv("ORVANE_FAULT_ERRNO", "EIO");
    else
        qputenv("ORVANE_FAULT_PLANT", "Dept/" + QFile::encodeName(ExportFileName(OutputKind::VO, dept)));
    // A failed check returns from the function early. Without the guard the variables would then
    // remain set for the next data row, which may need the other kind of fault.
    const auto disarm = qScopeGuard([] {
        qunsetenv("ORVANE_FAULT_RENAME");
        qunsetenv("ORVANE_FAULT_ERRNO");
        qunsetenv("ORVANE_FAULT_PLANT");
    });
    MainWindow form(store);
    form.show();
    Settle();
    ModalScript script;
    script.click(QStringLiteral("全部表")).choose(out);
    // notes.txt is not one of the files to be exported, so only the older export brings up the
    // question about replacing.
    if (oldExport)
        script.click(QStringLiteral("替换"));
    script.click(QStringLiteral("确定"));
    runExport(form, script);
    const auto &box = script.boxes.last();
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, QMessageBox::Critical);
    // The core's own account under 详细信息: the same count, and the folders by name.
    const QString told = replaced == 0 ? QStringLiteral("; nothing written")
                                       : QStringLiteral("; %1 of 3 table folders were replaced (%2), the others left as they were")
                                             .arg(replaced)
                                             .arg(tables.mid(0, replaced).join(QStringLiteral(", ")));
    // For replaced = 2 the details must end with "; 2 of 3 table folders were replaced (User,
    // Dept), the others left as they were".
    QVERIFY2(box.detailed.endsWith(told), qPrintable(box.detailed));

    // Entries with a leading dot in the target folder. A failed swap must leave none behind.
    QStringList hidden = QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    hidden = hidden.filter(QRegularExpression(QStringLiteral("^\\.")));
    QCOMPARE(hidden.size(), oldExport ? 0 : 1); // the kept folder of the arrived file
    for (int i = 0; i < int(tables.size()); ++i) {
        const QString folder = out + QLatin1Char('/') + tables[i];
        QMap<QString, QByteArray> expected;
        for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
            // Picks this table's files out of the reference and drops the folder from their names.
            // With replaced = 1, User is expected with the new bytes and Dept and Third with the
            // old ones.
            if (it.key().startsWith(tables[i] + QLatin1Char('/')))
                expected.insert(it.key().section(QLatin1Char('/'), 1), i < replaced ? it.value() : "old " + it.key().toUtf8());
        }
        // The user's own file must still be in Dept after its folder has been replaced.
        if (!oldExport && tables[i] == QStringLiteral("Dept"))
            expected.insert(QStringLiteral("notes.txt"), "mine\n");
        // There was no older export of this table, so a folder here could only be half-finished
        // work.
        if (!oldExport && i >= replaced)
            QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
        else
            QVERIFY2(filesBelow(folder) == expected, qPrintable(tables[i]));
    }
}

namespace {

// The two tables of MakeTwoTables (warnings only) and BROKEN, whose code does not compile: a
// field named class and a VARCHAR2 without a length. Returns BROKEN's TableID.
qint64 MakeBrokenTable(const QString &store)
{
    // Both of its tables come first, so the window starts on one without errors and exporting only
    // the current table raises no question.
    MakeTwoTables(store);
    auto s = Store::open(store);
    TableRow t;
    t.TableName = QStringLiteral("BROKEN");
    t.ClassName = QStringLiteral("Broken");
    t.PackName = QStringLiteral("com.dao.broken");
    const qint64 id = s->insertTable(t);
    s->insertField(MakeField(id, 1, QStringLiteral("BrokenID"), QStringLiteral("int"), true));
    FieldRow bad = MakeField(id, 2, QStringLiteral("class"), QStringLiteral("String"));
    // Both errors sit in this one field row, so the check prints two lines for it.
    bad.Length.reset();
    s->insertField(bad);
    return id;
}

// The errors orvane-gen check prints for `tableId`, as the window lists them.
QStringList cliErrors(const QString &store, qint64 tableId)
{
    const test::ProgramResult r =
        test::RunProgram(QStringLiteral(ORVANE_GEN), {"--store", store, "check", QString::number(tableId)});
    QStringList lines;
    for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Four cells separated by tabs. The second is the table, or table and field joined by a
        // dot, the third the severity and the fourth the text; warnings are passed over.
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 4 || cells[2] != QLatin1String("error"))
            continue;
        // "BROKEN.class" gives the table BROKEN and the field class. Without a dot the field is
        // empty, and the shorter form of the line is used.
        const QString table = cells[1].section(QLatin1Char('.'), 0, 0);
        const QString field = cells[1].section(QLatin1Char('.'), 1);
        lines << (field.isEmpty() ? QStringLiteral("%1：%2").arg(table, cells[3])
                                  : QStringLiteral("%1，字段 %2：%3").arg(table, field, cells[3]));
    }
    return lines;
}

} // namespace

void TestExport::checkErrorsAskFirst_data()
{
    QTest::addColumn<QString>("which");  // the first question's button
    QTest::addColumn<bool>("project");   // into a project instead of a folder
    QTest::addColumn<QString>("answer"); // to the errors; empty: no question comes
    QTest::newRow("no: nothing written") << "全部表" << false << "不导出";
    QTest::newRow("Esc: nothing written") << "全部表" << false << "";
    QTest::newRow("look instead") << "全部表" << false << "查看";
    QTest::newRow("export anyway") << "全部表" << false << "仍然导出";
    // Has an empty answer like the Esc row; the button for the current table is what tells them
    // apart.
    QTest::newRow("warnings only: no question") << "当前表" << false << QString();
    QTest::newRow("into a project, no: nothing written") << "全部表" << true << "不同步";
}

// Code that will not compile leaves only when the user says so: the errors are listed first,
// with the check's own texts, and the default answer writes nothing.
void TestExport::checkErrorsAskFirst()
{
    QFETCH(QString, which);
    QFETCH(bool, project);
    QFETCH(QString, answer);
    const QString base = newDir();
    const QString store = base + QStringLiteral("/s.mdb");
    const qint64 broken = MakeBrokenTable(store);
    // The window's list is compared with the program's own findings, so the wording of the check
    // appears nowhere in this test.
    const QStringList errors = cliErrors(store, broken);
    QCOMPARE(errors.size(), 2);
    const QString out = base + QStringLiteral("/out");
    QDir().mkpath(out);
    // Taken before the window opens but after the target folder is made, so anything the export
    // adds shows as a new name.
    const QMap<QString, QByteArray> before = test::RelativeSnapshot(base);
    const bool warningsOnly = which == QStringLiteral("当前表");
    const bool asked = !warningsOnly;

    MainWindow form(store);
    form.show();
    Settle();
    ModalScript script;
    if (project)
        script.tickAndClick(QStringLiteral("写入项目（保留你的修改）"), which);
    else
        script.click(which);
    // Set while the box is open and checked after the export, since the box no longer exists by
    // then.
    bool defaultIsNo = false;
    if (asked && answer.isEmpty()) {
        // Esc, or Enter on the default button: both leave without exporting.
        script.then([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box)
                return false;
            // This step is written by hand, so it must record the box itself. Otherwise boxes[1]
            // below would not be this question.
            script.boxes << ModalScript::Box{box->text(), box->informativeText(), box->detailedText(), box->icon()};
            defaultIsNo = box->defaultButton() && box->defaultButton()->text() == QStringLiteral("不导出");
            // The key is sent from the event loop, after this handler has returned. With the box
            // as its context, the call is dropped if the box is gone by then.
            QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
            return true;
        });
    } else if (asked) {
        script.click(answer);
    }
    // Only these two cases reach the folder dialog and the closing report, so only they get
    // answers for them.
    const bool writes = warningsOnly || answer == QStringLiteral("仍然导出");
    if (writes)
        script.choose(out).click(QStringLiteral("确定"));
    runExport(form, script);

    if (asked) {
        // boxes[0] is the question about the tables.
        const ModalScript::Box &question = script.boxes[1];
        const QString verb = project ? QStringLiteral("同步") : QStringLiteral("导出");
        QCOMPARE(question.text, QStringLiteral("1 个表有检查错误：它们生成的代码不能编译、加载或运行。\n仍然%1吗？").arg(verb));
        QCOMPARE(question.informative, errors.join(QLatin1Char('\n')));
        QCOMPARE(question.icon, QMessageBox::Warning);
    } else {
        for (const ModalScript::Box &box : std::as_const(script.boxes))
            QVERIFY2(!box.text.contains(QStringLiteral("检查错误")), qPrintable(box.text));
    }
    if (answer.isEmpty() && asked)
        QVERIFY(defaultIsNo);
    if (writes) {
        QVERIFY(!test::RelativeSnapshot(out).isEmpty());
        const QString result = script.boxes.last().informative;
        // After exporting anyway, the report must mention the errors again; with warnings alone it
        // must not.
        QCOMPARE(result.startsWith(QStringLiteral("其中 1 个表有检查错误")), !warningsOnly);
    } else {
        QCOMPARE(test::RelativeSnapshot(base).keys(), before.keys());
    }
    // 查看: the first table with errors is current, its findings under the grids.
    auto *findings = form.findChild<FindingsPanel *>(QStringLiteral("findingsPanel"));
    if (answer == QStringLiteral("查看")) {
        // The window started on the first row, so the cursor on BROKEN shows that the answer moved
        // it there.
        QCOMPARE(form.tables()->key(form.tables()->currentRow()), broken);
        QCOMPARE(findings->tableId(), broken);
    } else {
        QCOMPARE(form.tables()->currentRow(), 0);
    }
}

// Without a file manager 打开文件夹 says so and shows the folder's path.
void TestExport::openFolderWithoutFileManager()
{
    const QString store = m_dir.filePath(QStringLiteral("nomanager.mdb"));
    MakeTwoTables(store);
    const QString out = newDir();
    MainWindow form(store);
    form.show();
    Settle();
    ModalScript script;
    script.click(QStringLiteral("当前表")).choose(out).click(QStringLiteral("打开文件夹")).click(QStringLiteral("确定"));
    runExport(form, script);
    // The question about the tables, the report and the message about the missing file manager.
    // Unlike in folderIsRememberedAndOpened, no handler for file addresses is set.
    QCOMPARE(script.boxes.size(), 3);
    QCOMPARE(script.boxes[2].text, QStringLiteral("没有可以打开这个文件夹的文件管理器。文件在："));
    QCOMPARE(script.boxes[2].informative, QDir::toNativeSeparators(out));
}

QTEST_MAIN(TestExport)
#include "test_export.moc"
