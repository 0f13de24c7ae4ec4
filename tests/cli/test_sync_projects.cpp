// orvane-gen sync into projects as users have them: files in the project's encoding, version
// control that checks out older sources or leaves files read-only, patches applied by git, and
// syncs stopped part-way.
#include "disk.h"
#include "program.h"
#include "store/store.h"
#include "sync_fixture.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace orvane;
using test::ReadBytes;
using test::WriteBytes;

namespace {

using test::kConfig;
using test::kDao;
using test::kForm;
using test::kList;
using test::kScript;
using test::kVo;
using test::SyncField;

// Builds the table most cases work on. The package is the class name in lower case, so Account
// gives com.dao.account, the folder the expected paths of the cases contain. Two field names
// repeat the class name, and a later rename of the class does not touch them. Seq 5 is left free
// for the Phone field of changeTable. The Chinese in the head and the display names is what the
// encoding cases look for in the files.
qint64 addTable(Store &store, const QString &className, const QString &tableName,
                const QString &headInfo = QStringLiteral("// 账户：户主与余额"))
{
    TableRow t;
    t.TableName = tableName;
    t.ClassName = className;
    t.PackName = "com.dao." + className.toLower();
    t.HeadInfo = headInfo;
    const qint64 id = store.insertTable(t);
    store.insertField(SyncField(id, 1, className + "ID", QStringLiteral("账号"), "int", true));
    store.insertField(SyncField(id, 2, className + "Name", QStringLiteral("户名"), "String"));
    store.insertField(SyncField(id, 3, "Owner", QStringLiteral("户主"), "String"));
    store.insertField(SyncField(id, 4, "Note", QStringLiteral("备注"), "String"));
    return id;
}

// The encoder's error state is not looked at, so a caller passes only text the encoding can hold.
// The conversion runs when the result becomes a QByteArray on return.
QByteArray encoded(const QString &text, const char *encoding)
{
    QStringEncoder encode(encoding);
    return encode(text);
}

// The text, when the bytes are text in that encoding.
std::optional<QString> decoded(const QByteArray &bytes, const char *encoding)
{
    QStringDecoder decode(encoding);
    // Naming QString here matters: the decoder returns a proxy that decodes only when it is
    // converted to a string. With auto, hasError() would be asked before a single byte had been
    // decoded.
    const QString text = decode(bytes);
    if (decode.hasError())
        return std::nullopt;
    return text;
}

// Picks the "status, tab, path" lines out of the program's output. "updated\tsrc/A.java" stays,
// while "8 unchanged" has no tab and goes. With --diff the patch is in the same output, and its
// lines may hold tabs too, so headers, context, added and removed lines are dropped by how they
// begin.
QStringList listedOf(const test::ProgramResult &r)
{
    QStringList l;
    for (const QString &line : r.out.split('\n', Qt::SkipEmptyParts))
        if (line.contains('\t') && !line.startsWith("diff ") && !line.startsWith(' ') && !line.startsWith('+')
            && !line.startsWith('-'))
            l << line;
    return l;
}

// Takes the last line that is not empty, which is where the program prints its counts, such as "8
// unchanged". No output at all gives an empty string rather than an access past the list.
QString summaryOf(const test::ProgramResult &r)
{
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

// Runs an outside tool. Without input it goes through the shared runner; with input it drives a
// QProcess of its own, as the bytes have to reach the tool's standard input. Either way the caller
// gets the same kind of result.
test::ProgramResult run(const QString &program, const QStringList &args, const QString &workDir = {},
                        const QByteArray &input = {})
{
    if (input.isEmpty()) {
        test::ProgramOptions o;
        o.workDir = workDir;
        return test::RunProgram(program, args, o);
    }
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(program, args);
    p.write(input);
    // Ends the tool's standard input. A tool that reads to the end, such as "git apply -", would
    // otherwise wait for more until the timeout.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    test::ProgramResult r;
    // A tool ended by a signal has no exit code of its own, so it is given -1, which no normal
    // exit yields.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Passes identity and settings with -c on each call, so that a commit works on a machine where git
// has no user configured, and neither the branch name nor the advice texts depend on the machine's
// own settings.
test::ProgramResult git(const QString &dir, QStringList args)
{
    return run("git", QStringList{"-c", "user.name=Orvane Test", "-c", "user.email=test@orvane.invalid", "-c",
                                  "init.defaultBranch=main", "-c", "advice.detachedHead=false"}
                          + args,
               dir);
}

// Snapshot used to tell whether two projects are equal, or one is unchanged. What remains after
// the removals still includes the bases and the record under .orvane, so a comparison covers them
// as well as the sources.
QMap<QString, QByteArray> treeOf(const QString &dir)
{
    QMap<QString, QByteArray> t = test::RelativeSnapshot(dir);
    t.remove(".orvane/lock");
    // The folders a sync's pending bases were in stay behind empty; they are out of version control.
    for (auto it = t.begin(); it != t.end();)
        it = it.key() == ".git" || it.key().startsWith(".git/") || it.key().startsWith(".orvane/pending") ? t.erase(it)
                                                                                                       : std::next(it);
    return t;
}

} // namespace

namespace {

// A Struts application's own configuration, as the project had it before Orvane.
const QByteArray kUsersConfig =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE struts-config PUBLIC \"-//Apache Software Foundation//DTD Struts Configuration 1.1//EN\" \"http://jakarta.apache.org/struts/dtds/struts-config_1_1.dtd\">\n"
    "<!-- the shop's own configuration -->\n"
    "<struts-config>\n"
    "  <form-beans>\n"
    "    <form-bean name=\"loginForm\" type=\"shop.LoginForm\"/>\n"
    "    <form-bean name=\"cartForm\" type=\"shop.CartForm\"/>\n"
    "  </form-beans>\n"
    "  <global-forwards>\n"
    "    <forward name=\"home\" path=\"/index.jsp\"/>\n"
    "  </global-forwards>\n"
    "  <action-mappings>\n"
    "    <!-- login and out -->\n"
    "    <action path=\"/login\" type=\"shop.LoginAction\" name=\"loginForm\">\n"
    "      <forward name=\"ok\" path=\"/home.jsp\"/>\n"
    "    </action>\n"
    "    <action path=\"/logout\" type=\"shop.LogoutAction\"/>\n"
    "  </action-mappings>\n"
    "  <message-resources parameter=\"shop.Messages\"/>\n"
    "</struts-config>\n";

// The top-level elements of a struts-config.xml in their order, read by xmllint.
QStringList topElements(const QString &path)
{
    // Gives the names in document order, so a caller can check that a merge left the sections in
    // the order the Struts DTD asks for. xmllint prints every matched element with its whole
    // content, which is why the children have to be told from their descendants below.
    const test::ProgramResult r = run("xmllint", {"--xpath", "/struts-config/*", path});
    QStringList names;
    static const QRegularExpression open("<([a-z-]+)[ >/]");
    QString out = r.out;
    int depth = 0;
    // Only the children of the root: the output is their serialisations one after another.
    for (const QString &line : out.split('\n')) {
        const QString t = line.trimmed();
        // Depth still has its value from before this line, so an opening tag at depth 0 is a child
        // of the root. Closing tags and comments are passed over, as they name no new element.
        if (depth == 0 && t.startsWith('<') && !t.startsWith("</") && !t.startsWith("<!--")) {
            const QRegularExpressionMatch m = open.match(t);
            if (m.hasMatch())
                names << m.captured(1);
        }
        // Adds the tags opened on the line and takes off those closed. "<form-beans>" gives +1,
        // "<form-bean ... />" gives 1 - 1 = 0 and "</form-beans>" gives -1, which brings depth
        // back to 0 for the next section. "<!--" counts as nothing, since the pattern wants a
        // letter after the bracket.
        depth += int(t.count(QRegularExpression("<[a-z]"))) - int(t.count("</")) - int(t.count("/>"));
    }
    return names;
}

} // namespace

// Runs the real program against projects in a temporary folder. Qt Test calls init and cleanup
// around every case and every data row, so each has a store and a project of its own. The usual
// course is a first sync, an edit as a user would make it, a change of the table through m_db, and
// a second sync whose exit code, listed lines and files are checked.
class TestSyncProjects : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Paths of the current case, set anew by init.
    QString m_store, m_project;
    // Stays open for the whole case, beside the program's own runs on the same file, so that a
    // case can change the tables between two syncs.
    std::unique_ptr<Store> m_db;
    // Id of the Account table. The cases also write it out as "1" in arguments and SQL, which init
    // makes sure is right.
    qint64 m_id = 0;

    // Runs one sync of the program on the case's store. The arguments are the table ids or --all
    // plus options; the project is appended last and is m_project unless another is named, such as
    // a copy or a clone.
    test::ProgramResult sync(QStringList args, const QString &project = {}, const QProcessEnvironment &env = {})
    {
        args << "--project" << (project.isEmpty() ? m_project : project);
        test::ProgramOptions o;
        // An empty environment means "not given". The runner's own default is then left in place
        // instead of starting the program with no variables at all.
        if (!env.isEmpty())
            o.env = env;
        return test::RunProgram(QStringLiteral(ORVANE_GEN), QStringList{"--store", m_store, "sync"} + args, o);
    }
    QString at(const QString &rel) const { return m_project + "/" + rel; }
    QByteArray file(const QString &rel) const { return ReadBytes(at(rel)); }
    // Writes a file as the user would, making its folder first. QVERIFY returns only from this
    // helper, so after a failed write the case is marked as failed but runs on.
    void put(const QString &rel, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(at(rel)).path());
        QVERIFY(WriteBytes(at(rel), bytes));
    }
    // The generated text as the program prints it from the store at this moment. It is the
    // expected content of a file the user has not touched, and of a base, so it has to be asked
    // for after the last change of the store.
    QByteArray shown(const char *pane) const
    {
        return test::RunProgram(QStringLiteral(ORVANE_GEN), {"--store", m_store, "show", QString::number(m_id), "--pane", pane})
            .out.toUtf8();
    }
    // The change of the cases: a field added, a display name renamed.
    void changeTable()
    {
        // Seq 5 puts Phone behind the four fields of addTable. Its display name 电话 and its getter
        // getPhone are what the cases search for to see that the change has arrived.
        m_db->insertField(SyncField(m_id, 5, "Phone", QStringLiteral("电话"), "String"));
        renameNote(QStringLiteral("说明"));
    }
    // Replaces the field by a new row with the same name and Seq 4, so only the display name
    // differs in what is generated. The row gets inserted again and its old ID must not be used
    // afterwards.
    void renameNote(const QString &cname)
    {
        for (const FieldRow &f : m_db->fields(m_id))
            if (f.FieldName == "Note") {
                // Deleted before the new one goes in, so the table at no time has two fields
                // called Note.
                m_db->deleteField(f.ID);
                m_db->insertField(SyncField(m_id, 4, "Note", cname, "String"));
            }
    }
    // Takes back both halves of changeTable, so the table describes the same fields as before it.
    // The case of a sync killed among its renames uses this to ask for the earlier files again.
    void undoChange()
    {
        for (const FieldRow &f : m_db->fields(m_id))
            if (f.FieldName == "Phone")
                m_db->deleteField(f.ID);
        renameNote(QStringLiteral("备注"));
    }
    // Environment that loads the fault library into the program. With a log it records the calls;
    // with stopAt above 0 it stops the program at that call, by a kill or with the error named in
    // how. An empty log or a stopAt of 0 leaves the matching variables out.
    QProcessEnvironment preloaded(const QString &log, int stopAt = 0, const char *how = "kill") const
    {
        // Starts from the system's environment, because the program is given this one instead of
        // its own and still needs the usual variables such as PATH.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", QStringLiteral(ORVANE_FAULT_SYNC));
        if (!log.isEmpty())
            env.insert("ORVANE_SYNC_LOG", log);
        if (stopAt > 0) {
            env.insert("ORVANE_SYNC_STOP", QString::number(stopAt));
            env.insert("ORVANE_SYNC_HOW", how);
        }
        return env;
    }
    // The number of files a sync would write now.
    int toWrite()
    {
        // Asks with --check, so counting leaves the project as it is. The stop points of the
        // killed syncs are multiples of this number, so it has to be taken after the last edit and
        // store change and before the sync that is killed.
        const test::ProgramResult r = sync({"1", "--check"});
        int n = 0;
        // Counts only the statuses that stand for a file being put in place. A line such as
        // "read-only" is listed too but adds nothing.
        for (const QString &line : listedOf(r))
            n += line.startsWith("new\t") || line.startsWith("updated\t") || line.startsWith("merged\t")
                         || line.startsWith("conflict\t") || line.startsWith("moved\t")
                     ? 1
                     : 0;
        return n;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The function and the row's tag together make the name, so the rows share m_dir without
        // meeting each other's files. A case without rows has a null tag, which becomes an empty
        // string. The replace works on the tag alone.
        const QString name = QTest::currentTestFunction() + QString(QTest::currentDataTag()).replace(' ', '_');
        m_store = m_dir.filePath(name + ".mdb");
        m_project = m_dir.filePath(name);
        QVERIFY(QDir().mkpath(m_project + "/src/main/java")); // a Maven project
        m_db = Store::create(m_store);
        m_id = addTable(*m_db, "Account", "ACCOUNT");
        // The cases pass "1" to the program and put TableID = 1 into their SQL, so another id
        // would make them work on the wrong table.
        QCOMPARE(m_id, qint64(1));
    }
    // Closes the store before the next init creates another. Qt Test calls this after a failed
    // case as well.
    void cleanup() { m_db.reset(); }

    // A project with a struts-config.xml of its own gets the generated mappings merged into it.
    // Three syncs follow one another: the first merge, one with a second table, and one after both
    // the user and the table have changed the file. At the end the user's part must be unaltered
    // and each generated mapping present once.
    void usersStrutsConfigGetsTheMappings()
    {
        const QString config = "WebContent/WEB-INF/struts-config.xml";
        QVERIFY(QDir().mkpath(at("src")));
        put(config, kUsersConfig);
        const test::ProgramResult first = sync({"1"});
        QVERIFY2(first.code == 0, qPrintable(first.out + first.err));
        // The file is there before the first sync and has no base, and is still reported as
        // merged: a configuration of the user's is added to, not refused or replaced.
        QVERIFY2(listedOf(first).contains("merged\t" + config), qPrintable(first.out));
        QCOMPARE(run("xmllint", {"--noout", at(config)}).code, 0);
        // A second table, then the user's forward inside a generated mapping and a new column.
        m_db->insertTable([] {
            TableRow t;
            t.TableName = "NOTE_T";
            t.ClassName = "Note";
            t.PackName = "com.dao.note";
            return t;
        }());
        QCOMPARE(sync({"--all"}).code, 0);
        const QByteArray mine = "                        <forward name=\"Print\" path=\"/print.jsp\" />\n";
        QByteArray edited = file(config);
        // Looks for the closing tag from the account mapping onwards; a search from the start
        // would find the end of the user's own /login action.
        const qsizetype end = edited.indexOf("</action>", edited.indexOf("path=\"/account\""));
        // Goes back to the line break before the closing tag and inserts after it, so the new
        // forward is a whole line of its own inside the mapping.
        edited.insert(edited.lastIndexOf('\n', end) + 1, mine);
        put(config, edited);
        changeTable();
        const test::ProgramResult last = sync({"--all"});
        QVERIFY2(last.code == 0 && !last.out.contains("conflict"), qPrintable(last.out + last.err));
        const QByteArray text = file(config);
        // The user's elements byte for byte, in their places.
        QByteArray users = text;
        // Takes the generated lines out by their indentation: 16 spaces or more, or a tab. The
        // user's lines have at most 6 spaces, so they all stay. The forward added above has 24 and
        // is removed with the generated ones, which is why it is checked on its own further down.
        for (const QByteArray &line : text.split('\n'))
            if (line.startsWith("                ") || line.startsWith("\t"))
                users.replace(line + "\n", "");
        QCOMPARE(users, kUsersConfig);
        // One of each after three syncs: a mapping already in the file is changed in place and not
        // added again.
        QCOMPARE(text.count("path=\"/account\""), 1);
        QCOMPARE(text.count("path=\"/note\""), 1);
        QCOMPARE(text.count("path=\"/allBaseAction\""), 1);
        QCOMPARE(text.count("name=\"userActionForm\" type="), 1);
        QVERIFY(text.contains(mine));
        QCOMPARE(run("xmllint", {"--noout", at(config)}).code, 0);
        QCOMPARE(topElements(at(config)),
                 (QStringList{"form-beans", "global-forwards", "action-mappings", "message-resources"}));
        QCOMPARE(sync({"--all", "--check"}).code, 0);
    }

    // Each row changes one column of the table and names where the list page, the DAO and the
    // script belong afterwards. The package decides the folders, the class the file names and the
    // table name the script, so a path that does not depend on the changed column is given as the
    // old one.
    void tableNamesChangedMoveTheFiles_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("newList");
        QTest::addColumn<QString>("newDao");
        QTest::addColumn<QString>("newScript");
        QTest::addColumn<bool>("killed"); // killed once the new files are in place, then synced again
        QTest::addColumn<bool>("lockedList"); // the old list page read-only until a second sync
        QTest::newRow("a class renamed") << "ClassName" << "Customer" << "src/main/webapp/main/account/CustomerList.jsp"
                                         << "src/main/java/com/dao/account/CustomerDAO.java" << kScript << false << false;
        QTest::newRow("a new package") << "PackName" << "com.dao.bank" << "src/main/webapp/main/bank/AccountList.jsp"
                                       << "src/main/java/com/dao/bank/AccountDAO.java" << kScript << false << false;
        QTest::newRow("a table renamed: its script moves") << "TableName" << "ACCOUNTS" << kList << kDao
                                                            << "sql/ACCOUNTS.sql" << false << false;
        QTest::newRow("a class renamed, the sync killed during the move")
            << "ClassName" << "Customer" << "src/main/webapp/main/account/CustomerList.jsp"
            << "src/main/java/com/dao/account/CustomerDAO.java" << kScript << true << false;
        QTest::newRow("a class renamed, the old list page read-only: it moves once writable")
            << "ClassName" << "Customer" << "src/main/webapp/main/account/CustomerList.jsp"
            << "src/main/java/com/dao/account/CustomerDAO.java" << kScript << false << true;
    }
    // Edits three files, changes the table and syncs until the files have moved. All rows end with
    // the same checks, whether the move happened in one sync, was cut off by a kill or was held up
    // by a read-only file: edits carried over, old files and bases gone, nothing left to do.
    void tableNamesChangedMoveTheFiles()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, newList);
        QFETCH(QString, newDao);
        QFETCH(QString, newScript);
        QFETCH(bool, killed);
        QFETCH(bool, lockedList);
        QCOMPARE(sync({"1"}).code, 0);
        const QByteArray mine = "// the user's own line\n";
        put(kList, file(kList).replace("<table", "<table class=\"mine\""));
        put(kDao, file(kDao) + mine);
        put(kScript, file(kScript) + "-- the user's grant\n");
        {
            QSqlQuery q(m_db->database());
            // A column name cannot be bound as a value, so it is put into the text; it comes from
            // the rows above. The new value is bound as usual.
            q.prepare(QStringLiteral("UPDATE TTableName SET %1 = ? WHERE TableID = 1").arg(column));
            q.addBindValue(value);
            QVERIFY(q.exec());
        }
        if (killed) {
            // Taken here, after the column has changed, since the count must be that of the sync
            // about to be killed.
            const int written = toWrite();
            // The pending and previous bases, then the files: killed after the last file.
            QCOMPARE(sync({"1"}, {}, preloaded({}, 3 * written)).code, -1);
        }
        if (lockedList) {
            QVERIFY(::chmod(QFile::encodeName(at(kList)).constData(), 0444) == 0);
            // The other files move in this run. Only the list page stays behind, and it is
            // reported under the path it would have had.
            const test::ProgramResult locked = sync({"1"});
            QCOMPARE(locked.code, 1);
            QVERIFY2(listedOf(locked).contains("read-only\t" + newList), qPrintable(locked.out));
            // Left where it is, with the user's edit, until it can move.
            QVERIFY(file(kList).contains("<table class=\"mine\"") && !QFile::exists(at(newList)));
            QVERIFY(::chmod(QFile::encodeName(at(kList)).constData(), 0644) == 0);
        }
        const test::ProgramResult r = sync({"1"});
        QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
        const QStringList listed = listedOf(r);
        // The element type of the list is deduced from the first entry, so that one spells out
        // std::pair and the others can be plain braces.
        for (const auto &[from, to] : {std::pair{kList, newList}, {kDao, newDao}, {kScript, newScript}}) {
            if (from == to)
                continue;
            // A killed sync has already put files in place, so the last run need not report them
            // as moved. After the read-only run only the list page still has to move, as the
            // others went in that run.
            if (!killed && (!lockedList || from == kList))
                QVERIFY2(listed.contains("moved\t" + from + " -> " + to), qPrintable(r.out));
            // The base has to move along with its file. One left at the old path would make the
            // next sync deal with a file that is no longer generated.
            QVERIFY2(!QFile::exists(at(from)) && !QFile::exists(at(".orvane/base/" + from)), qPrintable(from));
            QVERIFY(QFile::exists(at(".orvane/base/" + to)));
        }
        // The user's edits carried over into the new files.
        QVERIFY(file(newList).contains("<table class=\"mine\""));
        QVERIFY(file(newDao).contains(mine));
        QVERIFY(file(newScript).endsWith("-- the user's grant\n"));
        if (column == "ClassName")
            QVERIFY(file(newDao).contains("public class CustomerDAO"));
        const QByteArray config = file(kConfig);
        // The renamed class takes over its mapping. Two actions here would mean that the old one
        // had stayed beside the new.
        QCOMPARE(config.count("<action name="), 1);
        QCOMPARE(config.contains("path=\"/customer\""), column == "ClassName");
        QCOMPARE(sync({"1", "--check"}).code, 0);
    }

    void templatesAreRecordedInTheProject()
    {
        // The project's own page head inside it, its DAO imports outside it.
        put("templates/head.txt", "<%-- the shop's head --%>\n");
        const QString imports = m_dir.filePath("imports.txt");
        QVERIFY(WriteBytes(imports, "import java.sql.*;\nimport shop.Util;\n"));
        const test::ProgramResult first = sync({"1", "--list-head", at("templates/head.txt"), "--import", imports});
        QVERIFY2(first.code == 0, qPrintable(first.err));
        // Read only after the sync has ended, so the settings are those the program wrote. A
        // template inside the project is recorded relative to it, so the project can be moved or
        // cloned; one outside keeps its absolute path.
        QSettings ini(at(".orvane/project.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value("templates/list-head").toString(), QString("templates/head.txt"));
        QCOMPARE(ini.value("templates/import").toString(), QFileInfo(imports).absoluteFilePath());
        QVERIFY(file(kList).contains("<%-- the shop's head --%>") && file(kDao).contains("import shop.Util;"));
        // Later syncs use them without the options: nothing changes, and a changed table keeps them.
        QCOMPARE(summaryOf(sync({"1"})), QString("8 unchanged"));
        changeTable();
        QCOMPARE(sync({"1"}).code, 0);
        QVERIFY(file(kList).contains("<%-- the shop's head --%>") && file(kList).contains(">电话<"));
        QVERIFY(file(kDao).contains("import shop.Util;") && file(kDao).contains("getPhone"));
        // A recorded template that is gone stops the sync by name.
        QVERIFY(QFile::remove(imports));
        const test::ProgramResult gone = sync({"1"});
        QCOMPARE(gone.code, 1);
        QVERIFY2(gone.err.contains(QFileInfo(imports).absoluteFilePath()) && gone.err.contains("nothing written"),
                 qPrintable(gone.err));
    }

    // Kills the sync that first merges into a user's configuration, after the file is in place but
    // before its base is. The next sync finds the generated mappings in the file and must not take
    // them for the user's, or later changes of the table would no longer reach them.
    void usersStrutsConfigAfterAStoppedFirstMerge()
    {
        const QString config = "WebContent/WEB-INF/struts-config.xml";
        put(config, kUsersConfig);
        const int written = toWrite();
        // Guards the stop point below. With 8 files there are 8 pending bases, 1 record and 8
        // files, 17 in all, so call 2 * 8 + 2 = 18 is the first base.
        QCOMPARE(written, 8);
        // The pending bases and the record of the actions, then the files: killed at the first base.
        QCOMPARE(sync({"1"}, {}, preloaded({}, 2 * written + 2)).code, -1);
        const test::ProgramResult r = sync({"1"});
        QVERIFY2(r.code == 0 && listedOf(r).contains("merged\t" + config), qPrintable(r.out + r.err));
        // The generated action is still Orvane's: the table's change reaches it.
        QCOMPARE(file(config).count("path=\"/account\""), 1);
        QVERIFY2(!file(".orvane/struts-config").contains("user "), file(".orvane/struts-config").constData());
        QSqlQuery q(m_db->database());
        // Changes something the mapping contains. Its path can follow to the new package only if
        // the mapping still counts as generated.
        QVERIFY(q.exec("UPDATE TTableName SET PackName = 'com.dao.bank' WHERE TableID = 1"));
        const test::ProgramResult moved = sync({"1"});
        QVERIFY2(moved.code == 0, qPrintable(moved.out + moved.err));
        QVERIFY2(file(config).contains("path=\"/main/bank/AccountList.jsp\""), file(config).constData());
        QCOMPARE(file(config).count("path=\"/account\""), 1);
    }

    // The rows pair the encoding of the project with what a page declares about itself. The page's
    // own directive wins, so a page can be UTF-8 in a GBK project and GBK in a UTF-8 one. The
    // status "unchanged" only switches off the check of the listed line.
    void filesInTheirEncoding_data()
    {
        QTest::addColumn<QString>("projectEncoding"); // empty: not given (UTF-8)
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("edit");         // what the user does to the file after the first sync
        QTest::addColumn<QString>("writtenIn");    // what the file decodes in after the change
        QTest::addColumn<QString>("status");

        QTest::newRow("GBK project: a Java file in GBK") << "GBK" << kVo << "" << "GBK" << "updated";
        QTest::newRow("GBK project: the user's GBK comment in the script, merged in GBK")
            << "GBK" << kScript << "comment" << "GBK" << "unchanged";
        QTest::newRow("GBK project: a GBK comment whose bytes are valid UTF-8 as well")
            << "GBK" << kDao << "utf8-like comment" << "GBK" << "merged";
        QTest::newRow("GBK project: a generated page declares UTF-8") << "GBK" << kList << "" << "UTF-8" << "updated";
        QTest::newRow("GBK project: a page whose directive the user changed to GBK")
            << "GBK" << kList << "page in GBK" << "GBK" << "merged";
        QTest::newRow("UTF-8 project: a page that declares GBK") << "" << kList << "page in GBK" << "GBK" << "merged";
        QTest::newRow("GB18030 project: a Java file in GB18030") << "GB18030" << kDao << "" << "GB18030" << "updated";
    }
    void filesInTheirEncoding()
    {
        QFETCH(QString, projectEncoding);
        QFETCH(QString, path);
        QFETCH(QString, edit);
        QFETCH(QString, writtenIn);
        QFETCH(QString, status);
        // The option is given to the first sync alone. The later ones have to find the encoding in
        // the project's record.
        QStringList first{"1"};
        if (!projectEncoding.isEmpty())
            first << "--encoding" << projectEncoding;
        const test::ProgramResult r = sync(first);
        QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
        if (!projectEncoding.isEmpty())
            QVERIFY2(r.out.contains("encoding: " + projectEncoding + " (was UTF-8)\n"), qPrintable(r.out));
        const QByteArray enc = (projectEncoding.isEmpty() ? QString("UTF-8") : projectEncoding).toLatin1();
        const QString theirs = QStringLiteral("-- 一专业为 客户的注释");
        // What the first sync wrote: the pages in UTF-8, which they declare, and everything else
        // in the encoding of the project.
        const std::optional<QString> text = decoded(file(path), path.endsWith(".jsp") ? "UTF-8" : enc.constData());
        QVERIFY(text);
        if (edit == "comment") {
            put(path, encoded(*text + theirs + "\n", enc.constData()));
        } else if (edit == "utf8-like comment") {
            QString t = *text;
            // Each of these four characters is, in GBK, a byte from C2 to DF followed by one from
            // 80 to BF, for example D2 BB for 一. That is also the form of a two-byte UTF-8
            // character, so looking at these bytes alone cannot tell the two encodings apart.
            t.insert(t.indexOf("public class"), QStringLiteral("// 一专业为\n"));
            put(path, encoded(t, enc.constData()));
        } else if (edit == "page in GBK") {
            QString t = *text;
            // The directive and the bytes change together, as an editor does it that saves in the
            // declared encoding.
            t.replace("<%@ page contentType=\"text/html; charset=UTF-8\" %>",
                      "<%@ page contentType=\"text/html; charset=GBK\" %>");
            put(path, encoded(t, "GBK"));
        }
        changeTable();
        const test::ProgramResult second = sync({"1"});
        QVERIFY2(second.code == 0, qPrintable(second.out + second.err));
        if (status != "unchanged")
            QVERIFY2(listedOf(second).contains(status + "\t" + path), qPrintable(second.out));
        const QByteArray bytes = file(path);
        const std::optional<QString> now = decoded(bytes, writtenIn.toLatin1().constData());
        QVERIFY2(now, qPrintable(path + " is not " + writtenIn));
        // The Chinese of the store (and of the user) is there as written in that encoding.
        const QString chinese = path.endsWith(".java") ? QStringLiteral("账户：户主与余额")
                                : path.endsWith(".sql") ? theirs
                                                        : QStringLiteral(">电话<");
        QVERIFY2(now->contains(chinese), qPrintable(*now));
        if (edit == "utf8-like comment")
            QVERIFY(now->contains(QStringLiteral("// 一专业为\n")) && now->contains("getPhone"));
        // Decoding without an error in GBK is not enough, as UTF-8 bytes may do that too. The file
        // must either be invalid as UTF-8 or give another text when read so.
        if (writtenIn != "UTF-8")
            QVERIFY2(!decoded(bytes, "UTF-8") || *decoded(bytes, "UTF-8") != *now, "the bytes are those of UTF-8");
        // The record keeps the encoding: the next sync needs no option and finds nothing to do.
        const test::ProgramResult third = sync({"1", "--check"});
        QCOMPARE(third.code, 0);
        QVERIFY2(!summaryOf(third).contains("updated") && !summaryOf(third).contains("merged"), qPrintable(third.out));
        // The bases stay UTF-8: the generated text.
        QCOMPARE(ReadBytes(at(".orvane/base/" + path)), shown(path.endsWith(".jsp") ? "list" : path.endsWith(".sql") ? "oracle" : path.endsWith("DAO.java") ? "dao" : "vo"));
    }

    // One row has a file that cannot be read in its encoding, the other a generated text that
    // cannot be written in it. Only in the first can another --encoding help, so only there may
    // the output mention the option.
    void textsOutOfTheirEncodingAreRefused_data()
    {
        QTest::addColumn<QString>("projectEncoding");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("line");  // the listed line
        QTest::addColumn<bool>("namesTheOption");

        QTest::newRow("a GBK page in a UTF-8 project") << "" << kForm << "not UTF-8\t" + kForm << true;
        const QString smile = "src/main/java/com/dao/smile/Smile.java";
        QTest::newRow("a head GBK cannot hold") << "GBK" << smile << "not GBK\t" + smile << false;
    }
    void textsOutOfTheirEncodingAreRefused()
    {
        QFETCH(QString, projectEncoding);
        QFETCH(QString, path);
        QFETCH(QString, line);
        QFETCH(bool, namesTheOption);
        QStringList first{"1"};
        if (!projectEncoding.isEmpty())
            first << "--encoding" << projectEncoding;
        QCOMPARE(sync(first).code, 0);
        // The first row turns an existing page into GBK bytes under a directive that still says
        // UTF-8. The second adds a table whose head has a character beyond the range of GBK, so
        // the file to be refused is a new one.
        if (projectEncoding.isEmpty()) // saved in GBK by an editor, its directive left as it was
            put(path, encoded(QString::fromUtf8(file(path)), "GBK"));
        else
            addTable(*m_db, "Smile", "SMILE", QStringLiteral("// 账户 \U0001F600"));
        // For the added table no sync has run yet, so the comparison at the end also shows that
        // the refused file was not created.
        const QByteArray before = file(path);
        const test::ProgramResult r = sync({"--all"});
        QCOMPARE(r.code, 1);
        QVERIFY2(listedOf(r).contains(line), qPrintable(r.out));
        QCOMPARE(r.out.contains("--encoding"), namesTheOption);
        QCOMPARE(file(path), before);
    }

    // With all sources read-only, a sync names the files it would have changed and touches
    // nothing, not even the bases. Then one file is made writable and only that one is written.
    void readOnlyFilesAreLeftAlone()
    {
        QCOMPARE(sync({"1"}).code, 0);
        // A checkout where version control left every file read-only.
        QStringList files;
        QDirIterator it(m_project, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains("/.orvane/")) {
                files << QDir(m_project).relativeFilePath(path);
                QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
            }
        }
        QCOMPARE(files.size(), 8);
        changeTable();
        QStringList changing;
        // The part after the first tab is the path. These paths are compared below with the ones
        // the real sync refuses, whatever the status is called in each.
        for (const QString &l : listedOf(sync({"1", "--check"})))
            changing << l.section('\t', 1);
        changing.sort();
        QVERIFY(!changing.isEmpty() && !changing.contains(kConfig));
        const auto before = treeOf(m_project);
        // File modes do not hold back root, so this run asks the runner for an ordinary user;
        // otherwise the outcome would depend on who runs the tests.
        test::ProgramOptions asUser;
        asUser.asUser = true;
        const test::ProgramResult r = test::RunProgram(
            QStringLiteral(ORVANE_GEN), {"--store", m_store, "sync", "1", "--project", m_project}, asUser);
        QCOMPARE(r.code, 1);
        // Only those that would change, each once.
        QStringList listed;
        for (const QString &l : listedOf(r)) {
            QVERIFY2(l.startsWith("read-only\t"), qPrintable(l));
            listed << l.section('\t', 1);
        }
        listed.sort();
        QCOMPARE(listed, changing);
        QVERIFY2(r.out.contains("make it writable or lock it in your version control, then sync again"), qPrintable(r.out));
        QCOMPARE(treeOf(m_project), before);
        // Made writable, it is written; the others are still left alone.
        QVERIFY(::chmod(QFile::encodeName(at(kDao)).constData(), 0644) == 0);
        const test::ProgramResult again = sync({"1"});
        QCOMPARE(again.code, 1);
        QVERIFY2(listedOf(again).contains("updated\t" + kDao), qPrintable(again.out));
        QCOMPARE(file(kDao), shown("dao"));
        QVERIFY(listedOf(again).contains("read-only\t" + kVo));
    }

    void checkAdoptNamesWhatItWouldDo_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("line");
        QTest::newRow("equal to the generated text") << false << "adopted\t" + kDao;
        QTest::newRow("differing from it") << true << "conflict\t" + kDao;
    }
    // Without its base a file is one the program knows nothing of, even if its text equals the
    // generated one. The check with --adopt has to list exactly the line that the sync with
    // --adopt then lists, and leave the project untouched.
    void checkAdoptNamesWhatItWouldDo()
    {
        QFETCH(bool, edited);
        QFETCH(QString, line);
        QCOMPARE(sync({"1"}).code, 0);
        // A file Orvane did not write: its base is gone.
        QVERIFY(QFile::remove(at(".orvane/base/" + kDao)));
        if (edited)
            put(kDao, file(kDao) + "// mine\n");
        const auto before = treeOf(m_project);
        const test::ProgramResult r = sync({"1", "--check", "--adopt"});
        QCOMPARE(r.code, 1);
        QCOMPARE(listedOf(r), QStringList{line});
        QCOMPARE(treeOf(m_project), before);
        // The sync does what the check said.
        const test::ProgramResult done = sync({"1", "--adopt"});
        QCOMPARE(listedOf(done), QStringList{line});
        // In both rows the base becomes the generated text. For the edited file the user's line
        // must not enter it, or the next merge would not see that line as an edit.
        QCOMPARE(ReadBytes(at(".orvane/base/" + kDao)), shown("dao"));
    }

    void diffAppliedByGitIsTheSync_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a first sync: every file new") << "first";
        QTest::newRow("a table change merged into an edit") << "column";
        QTest::newRow("a class renamed: its files move") << "class";
    }
    // Two equal copies of a project take different ways: one is synced, the other gets the patch
    // of --check --diff through git apply. They must end up the same, and a sync of the patched
    // one must find nothing to do.
    void diffAppliedByGitIsTheSync()
    {
        QFETCH(QString, change);
        const bool firstSync = change == "first";
        if (!firstSync) {
            QCOMPARE(sync({"1"}).code, 0);
            put(kList, file(kList).replace("<table", "<table class=\"mine\""));
        }
        if (change == "column")
            changeTable();
        if (change == "class") {
            QSqlQuery q(m_db->database());
            QVERIFY(q.exec("UPDATE TTableName SET ClassName = 'Customer' WHERE TableID = 1"));
        }
        // Copied after the edit and the change of the table, and before the patch is made, so both
        // copies start from the same state.
        const QString reference = m_project + "-reference";
        QVERIFY(run("cp", {"-a", m_project, reference}).code == 0);
        QCOMPARE(sync({"1"}, reference).code, 0);

        // The patch stands in the same output as the status lines. git apply skips text before a
        // diff header, so the output can be passed on whole.
        const test::ProgramResult patch = sync({"1", "--check", "--diff"});
        QCOMPARE(patch.code, 1);
        if (firstSync) {
            QVERIFY2(patch.out.contains("diff --git a/" + kDao + " b/" + kDao + "\nnew file mode 100644\n"),
                     qPrintable(patch.out.left(600)));
            QVERIFY(patch.out.contains("--- /dev/null\n+++ b/" + kDao + "\n"));
        }
        const test::ProgramResult applied = run("git", {"apply", "-"}, m_project, patch.out.toUtf8());
        QVERIFY2(applied.code == 0, qPrintable(applied.err.right(600)));
        // Exactly as the sync leaves it, and the next sync finds nothing to do.
        QCOMPARE(treeOf(m_project), treeOf(reference));
        // Finding nothing to do shows that the patch brought the bases and the record along; with
        // the sources alone, this sync would have taken the new files for edits. The counts add up
        // to 8 in each row, such as 1 + 6 + 1 after the rename of the class.
        const test::ProgramResult next = sync({"1"});
        QCOMPARE(next.code, 0);
        // The renamed class lacks CustomerID and CustomerName: its selection fragment is skipped.
        QCOMPARE(summaryOf(next), firstSync            ? QString("8 unchanged")
                                  : change == "column" ? QString("1 kept, 7 unchanged")
                                                       : QString("1 kept, 6 unchanged, 1 selection fragment skipped"));
        if (change == "class")
            QVERIFY(!QFile::exists(at(kList)) && file("src/main/webapp/main/account/CustomerList.jsp").contains("mine"));
        QCOMPARE(treeOf(m_project), treeOf(reference));
        QCOMPARE(file(kList).count("<<<<<<<"), 0);
    }

    // Reads the log of the calls and checks that each temporary file was flushed to disk between
    // its creation and the rename that puts it in place. Without that order a power failure could
    // leave a file under its final name with its data missing.
    void everyRenameFollowsASyncfs()
    {
        const QString log = m_dir.filePath("calls.log");
        QCOMPARE(sync({"1"}, {}, preloaded(log)).code, 0);
        put(kList, file(kList).replace("<table", "<table class=\"mine\""));
        changeTable();
        QCOMPARE(sync({"1"}, {}, preloaded(log)).code, 0);
        // The log has the calls of both syncs one after the other, so an index in this list serves
        // as the time of a call.
        const QList<QByteArray> calls = ReadBytes(log).split('\n');
        // Index of the latest creation of each temporary file. A name used again overwrites its
        // entry, so an earlier flush cannot count for the newer file.
        QHash<QByteArray, qsizetype> createdAt;
        // Starts at -1, below every index, so a rename before the first syncfs fails the
        // comparison.
        qsizetype lastSyncfs = -1;
        int renames = 0;
        for (qsizetype i = 0; i < calls.size(); ++i) {
            // Splitting an empty line still gives one empty word, so words[0] exists even for the
            // end of the log.
            const QList<QByteArray> words = calls[i].split(' ');
            if (words[0] == "create")
                createdAt.insert(words.value(1), i);
            else if (words[0] == "syncfs")
                lastSyncfs = i;
            else if (words[0] == "rename" && words.value(1).contains(".orvane-new-")) {
                ++renames;
                QVERIFY2(createdAt.contains(words.value(1)), calls[i].constData());
                QVERIFY2(lastSyncfs > createdAt.value(words.value(1)), calls[i].constData());
            }
        }
        // The first sync's files, bases and pending bases, the record and the ignore rules; then the change.
        QVERIFY2(renames >= 3 * 8 + 2 + 3 * 7, qPrintable(QString::number(renames)));
    }

    void stoppedSyncs_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("killed among the files' renames, the store then back as it was") << "files";
        QTest::newRow("killed once the files are in place: the next reports what they became") << "bases";
        QTest::newRow("refused on a full disk: the record and the tables as they were") << "full disk";
    }
    // Stops a sync at a chosen call and checks what the next one makes of the remains. Files that
    // the stopped sync had put in place must be known as generated ones and not be reported as
    // kept edits of the user.
    void stoppedSyncs()
    {
        QFETCH(QString, how);
        QCOMPARE(sync({"1"}).code, 0);
        const QByteArray record = file(".orvane/project.ini");
        put(kList, file(kList).replace("<table", "<table class=\"mine\""));
        if (how == "full disk") {
            // A second table makes this sync one that would change the record and the tables of
            // the project. After the failure the record must be the same bytes as before, and a
            // sync of table 1 alone must not bring in the mapping of the other.
            addTable(*m_db, "Other", "OTHER");
            const test::ProgramResult r = sync({"--all"}, {}, preloaded({}, 2, "ENOSPC"));
            QVERIFY2(r.code != 0 && r.err.contains("No space left on device"), qPrintable(r.out + r.err));
            QCOMPARE(file(".orvane/project.ini"), record);
            const test::ProgramResult next = sync({"1"});
            QVERIFY2(next.code == 0, qPrintable(next.out));
            QCOMPARE(file(kConfig).count("<action name="), 1);
            return;
        }
        changeTable();
        const int written = toWrite();
        // Keeps the first stop point well inside the renames. With 5 files there are 10 bases
        // first, then files 11 to 15: a stop at 2 * 5 + 3 = 13 leaves two files in place, and one
        // at 3 * 5 + 1 = 16 leaves all five.
        QVERIFY(written >= 5);
        // The pending bases and the previous ones go in first, then the files, then the bases:
        // killed after two files are in place, or after all of them.
        const int stopAt = how == "files" ? 2 * written + 3 : 3 * written + 1;
        // The result -1 shows that the program was killed at that call. An exit code of its own
        // would mean that the stop point was never reached.
        QCOMPARE(sync({"1"}, {}, preloaded({}, stopAt)).code, -1);
        if (how == "files") {
            // The table is back as it was, so the generated text no longer matches the files
            // already put in place. They can be recognised only by what the killed sync left under
            // .orvane.
            undoChange();
            const test::ProgramResult r = sync({"1"});
            QVERIFY2(r.code == 0, qPrintable(r.out));
            // The files the killed sync had put in place are put back: none is taken as the user's.
            QVERIFY2(listedOf(r).size() >= 2 && !summaryOf(r).contains("2 kept"), qPrintable(r.out));
            for (const auto &[path, pane] : {std::pair{kVo, "vo"}, {kDao, "dao"}, {kForm, "edit"}})
                QCOMPARE(file(path), shown(pane));
            QVERIFY(!file(kList).contains("电话") && file(kList).contains("class=\"mine\""));
        } else {
            // The table is as the killed sync saw it and all files have their new text. They are
            // still reported as merged and updated, since nobody has been told of them yet.
            const test::ProgramResult r = sync({"1"});
            QVERIFY2(r.code == 0, qPrintable(r.out));
            const QStringList listed = listedOf(r);
            QVERIFY2(listed.contains("merged\t" + kList) && listed.contains("updated\t" + kDao), qPrintable(r.out));
            QVERIFY2(!summaryOf(r).contains("kept"), qPrintable(r.out));
            QCOMPARE(sync({"1", "--check"}).code, 0);
        }
        QVERIFY(!QDir(at(".orvane/pending")).exists() || QDir(at(".orvane/pending")).isEmpty(QDir::Files));
    }

    void versionControl_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("sources checked out as before the last sync") << "stash";
        QTest::newRow("a clone of a repository that ignores .orvane") << "clone";
    }
    // Two ways in which the sources and .orvane get out of step through git. In the first row the
    // sources go back while .orvane stays at the last sync; in the second the clone has the
    // sources but no .orvane at all.
    void versionControl()
    {
        QFETCH(QString, how);
        QVERIFY(git(m_project, {"init", "-q"}).code == 0);
        if (how == "clone")
            put(".gitignore", ".orvane/\n");
        const test::ProgramResult first = sync({"1"});
        QCOMPARE(first.code, 0);
        const QString warning = "warning: git ignores .orvane/";
        // The warning comes only where the project's ignore rules cover .orvane, and once, not for
        // every file.
        QCOMPARE(first.out.count(warning), how == "clone" ? 1 : 0);
        // The lock and an unfinished sync's files stay out; the bases and the record go in.
        QCOMPARE(git(m_project, {"check-ignore", "-q", ".orvane/lock"}).code, 0);
        if (how != "clone")
            QCOMPARE(git(m_project, {"check-ignore", "-q", ".orvane/project.ini"}).code, 1);
        put(kList, file(kList).replace("<table", "<table class=\"mine\""));
        // The commit holds the state of the first sync with the user's edit. It is what the stash
        // goes back to and what the clone receives.
        QVERIFY(git(m_project, {"add", "-A"}).code == 0);
        QVERIFY(git(m_project, {"commit", "-qm", "synced"}).code == 0);
        changeTable();
        if (how == "stash") {
            QCOMPARE(sync({"1"}).code, 0);
            QVERIFY(file(kDao).contains("getPhone"));
            // The sources only go back; .orvane holds the last sync.
            QVERIFY2(git(m_project, {"stash", "-q", "--", "src"}).code == 0, "git stash");
            QVERIFY(!file(kDao).contains("getPhone"));
            // The check has to notice the older sources although the bases match the store.
            QCOMPARE(sync({"1", "--check"}).code, 1);
            const test::ProgramResult r = sync({"1"});
            QCOMPARE(r.code, 0);
            const QStringList listed = listedOf(r);
            QVERIFY2(listed.contains("reverted\t" + kDao) && listed.contains("reverted\t" + kList), qPrintable(r.out));
            QCOMPARE(file(kDao), shown("dao"));
            QVERIFY(file(kList).contains("class=\"mine\"") && file(kList).contains(">电话<"));
            QCOMPARE(sync({"1", "--check"}).code, 0);
        } else {
            const QString clone = m_project + "-clone";
            QVERIFY(run("git", {"clone", "-q", m_project, clone}).code == 0);
            // Makes sure that the clone is the case meant: the ignored folder was not committed,
            // so nothing of it arrives.
            QVERIFY(!QFile::exists(clone + "/.orvane"));
            const test::ProgramResult r = sync({"1"}, clone);
            // Without bases the program cannot tell its own files from the user's, so it refuses
            // them with exit code 1 instead of treating them as kept edits.
            QCOMPARE(r.code, 1);
            QCOMPARE(r.out.count(warning), 1);
            QVERIFY2(!summaryOf(r).contains("kept") && listedOf(r).contains("not Orvane's\t" + kList), qPrintable(r.out));
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included below it.
QTEST_GUILESS_MAIN(TestSyncProjects)
#include "test_sync_projects.moc"
