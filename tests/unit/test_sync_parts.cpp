// The sync's merge table, file by file, and the pieces it is built from: the project's one
// struts-config.xml, the paths each table's files take, and the record of the project.
#include "export/export.h"
#include "fixtures.h"
#include "run/run.h"
#include "store/store.h"
#include "generators/struts/struts.h"
#include "sync/combined_config.h"
#include "sync/config_merge.h"
#include "sync/layout.h"
#include "sync/placement.h"
#include "sync/project_record.h"
#include "sync/merge.h"
#include "sync/project_folder.h"
#include "sync/sync.h"
#include "disk.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using orvane::test::MakeTable;

// QTest keeps each cell of a data table in a QVariant, and both types must be known to the
// metatype system for addColumn and QFETCH to use them. The macro has to stand at global scope,
// which is why it comes before the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<QByteArray>)
Q_DECLARE_METATYPE(orvane::SyncStatus)

namespace {

const QByteArray kBase = "one\ntwo\nthree\nfour\nfive\nsix\nseven\n";
// The generator changed line 6.
const QByteArray kGenerated = "one\ntwo\nthree\nfour\nfive\nSIX\nseven\n";
// The user changed line 2.
const QByteArray kEdited = "one\nTWO (mine)\nthree\nfour\nfive\nsix\nseven\n";
const QByteArray kBoth = "one\nTWO (mine)\nthree\nfour\nfive\nSIX\nseven\n";

// A row's cell must have exactly the type of its column. Passing std::nullopt or a bare QByteArray
// would put another type into the row, so these two helpers always return the optional.
std::optional<QByteArray> none() { return std::nullopt; }
std::optional<QByteArray> some(const QByteArray &b) { return b; }

// Makes the CRLF twin of an LF constant, so that a CRLF row is the same case as its LF row with
// nothing but the line ends different.
QByteArray crlf(const QByteArray &b) { return WithCrlf(b); }

} // namespace

// QTest runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name without the ending, which then runs once per row,
// so the two names have to be changed together.
class TestSyncParts : public QObject {
    Q_OBJECT
private slots:
    void decideFile_data();
    void decideFile();
    void conflictMarkers();
    void usersStrutsConfig_data();
    void usersStrutsConfig();
    void usersStrutsConfigAfterwards();
    void strutsConfigOfOneTableIsThePane();
    void strutsConfigRepeatsTheActionPerTable();
    void targetPaths_data();
    void targetPaths();
    void refusedByThePlan_data();
    void refusedByThePlan();
    void roots_data();
    void roots();
    void recordReadsBackThroughQSettings();
    void diffOfNewAndChangedFiles();
    void aPlanWrittenLater_data();
    void aPlanWrittenLater();
};

// Each row gives the three texts a decision rests on: the file as it is in the project, the base
// kept from the last sync and the text generated now. Which of them are missing or equal picks the
// status.
void TestSyncParts::decideFile_data()
{
    // No value here means the file does not exist, which differs from an empty file. The cells of
    // each row must follow the order of these addColumn calls.
    QTest::addColumn<std::optional<QByteArray>>("project");
    QTest::addColumn<std::optional<QByteArray>>("base");
    QTest::addColumn<QByteArray>("generated");
    QTest::addColumn<bool>("adopt");
    QTest::addColumn<SyncStatus>("status");
    QTest::addColumn<std::optional<QByteArray>>("written"); // none: the file is not written
    // Kept apart from the file's own column because the two are independent: a row can move the
    // base while leaving the file alone.
    QTest::addColumn<bool>("baseWritten");

    QTest::newRow("absent, no base: new") << none() << none() << kGenerated << false << SyncStatus::New
                                          << some(kGenerated) << true;
    // The file already says SIX while the base still says six. There is nothing to write to the
    // file, but the base has to move on, or the next sync would compare against a text that is out
    // of date.
    QTest::newRow("equal to the generated text: unchanged, base follows")
        << some(kGenerated) << some(kBase) << kGenerated << false << SyncStatus::Unchanged << none() << true;
    QTest::newRow("equal, base already the text: nothing at all")
        << some(kGenerated) << some(kGenerated) << kGenerated << false << SyncStatus::Unchanged << none() << false;
    QTest::newRow("equal, no base: unchanged, base made")
        << some(kGenerated) << none() << kGenerated << false << SyncStatus::Unchanged << none() << true;
    // The same input as the row before except for the adopt flag, which changes the reported
    // status and nothing that is written.
    QTest::newRow("equal, no base, adopted: adopted, base made")
        << some(kGenerated) << none() << kGenerated << true << SyncStatus::Adopted << none() << true;
    // File and base are equal, so the user has no edits to lose and the generated text can replace
    // the whole file without a merge.
    QTest::newRow("as Orvane left it: updated") << some(kBase) << some(kBase) << kGenerated << false
                                                << SyncStatus::Updated << some(kGenerated) << true;
    // Generated text and base are equal, so every difference in the file is the user's. The base
    // is already right and is not written again.
    QTest::newRow("edited, generator unchanged: kept")
        << some(kEdited) << some(kBase) << kBase << false << SyncStatus::Kept << none() << false;
    QTest::newRow("edited apart from the change: merged")
        << some(kEdited) << some(kBase) << kGenerated << false << SyncStatus::Merged << some(kBoth) << true;
    QTest::newRow("edited on the changed line: conflict")
        << some(QByteArray("one\ntwo\nthree\nfour\nfive\nsix (mine)\nseven\n")) << some(kBase) << kGenerated << false
        << SyncStatus::Conflict
        << some(QByteArray("one\ntwo\nthree\nfour\nfive\n<<<<<<< yours\nsix (mine)\n=======\nSIX\n>>>>>>> generated\nseven\n"))
        << true;
    // The base alone tells this from the first row. A missing file with a base was once written
    // and then removed, so it is not made again; without a base it is new.
    QTest::newRow("deleted by the user: stays deleted")
        << none() << some(kBase) << kGenerated << false << SyncStatus::Deleted << none() << false;
    // With no base there is no proof that the file came from a sync, so without the adopt flag
    // neither the file nor a base is written.
    QTest::newRow("not from Orvane: left alone")
        << some(kEdited) << none() << kGenerated << false << SyncStatus::NotOrvanes << none() << false;
    // Adopted without a base: every difference from the generated text is shown once.
    QTest::newRow("not from Orvane, adopted: each differing run a conflict")
        << some(kEdited) << none() << kGenerated << true << SyncStatus::Conflict
        << some(QByteArray("one\n<<<<<<< yours\nTWO (mine)\n=======\ntwo\n>>>>>>> generated\nthree\nfour\nfive\n"
                           "<<<<<<< yours\nsix\n=======\nSIX\n>>>>>>> generated\nseven\n"))
        << true;
    // Only "one" and "two" are common to both texts. "zero" exists only in the generated text, so
    // its yours side is empty; "extra" exists only in the file, so its generated side is empty.
    // Both marker pairs are still written in full.
    QTest::newRow("adopted, lines only the file has at its end, only the generated text at its start")
        << some(QByteArray("one\ntwo\nextra\n")) << none() << QByteArray("zero\none\ntwo\n") << true << SyncStatus::Conflict
        << some(QByteArray("<<<<<<< yours\n=======\nzero\n>>>>>>> generated\none\ntwo\n"
                           "<<<<<<< yours\nextra\n=======\n>>>>>>> generated\n"))
        << true;
    // "mine" ends the file without a line break. The merge has to add one, or the ======= marker
    // would be glued to the end of that line.
    QTest::newRow("adopted, a last line without its break")
        << some(QByteArray("one\nmine")) << none() << QByteArray("one\ntwo\n") << true << SyncStatus::Conflict
        << some(QByteArray("one\n<<<<<<< yours\nmine\n=======\ntwo\n>>>>>>> generated\n")) << true;
    QTest::newRow("adopted in CRLF: the conflict in CRLF")
        << some(crlf("one\nmine\n")) << none() << QByteArray("one\ntwo\n") << true << SyncStatus::Conflict
        << some(crlf("one\n<<<<<<< yours\nmine\n=======\ntwo\n>>>>>>> generated\n")) << true;
    // The byte E9 opens a three-byte sequence in UTF-8, but a line break follows it, so the text
    // cannot be decoded. It is left alone although a base exists and the generator has a change
    // for it.
    QTest::newRow("not UTF-8: left alone")
        << some(QByteArray("caf\xe9\n")) << some(kBase) << kGenerated << false << SyncStatus::NotUtf8 << none() << false;
    // There is no base and adopt is on, yet the status is NotUtf8: the encoding check comes before
    // the questions of ownership and adoption.
    QTest::newRow("not UTF-8 and not Orvane's: refused as not UTF-8")
        << some(QByteArray("\xff\xfe")) << none() << kGenerated << true << SyncStatus::NotUtf8 << none() << false;
    // Base and generated text are in LF and the file is in CRLF. The comparison ignores that
    // difference, so the file counts as unedited, and the new text is written with the file's own
    // line ends.
    QTest::newRow("CRLF, as Orvane left it: updated in CRLF")
        << some(crlf(kBase)) << some(kBase) << kGenerated << false << SyncStatus::Updated << some(crlf(kGenerated)) << true;
    QTest::newRow("CRLF, equal but for line ends: unchanged")
        << some(crlf(kGenerated)) << some(kBase) << kGenerated << false << SyncStatus::Unchanged << none() << true;
    QTest::newRow("CRLF, edited: merged in CRLF")
        << some(crlf(kEdited)) << some(kBase) << kGenerated << false << SyncStatus::Merged << some(crlf(kBoth)) << true;
    // Line ends made alike to compare; the file's most common one written, on a tie its first line's.
    QTest::newRow("mixed, CRLF first line, mostly LF, as Orvane left it: updated in LF")
        << some(QByteArray("one\r\n") + kBase.mid(4)) << some(kBase) << kGenerated << false << SyncStatus::Updated
        << some(kGenerated) << true;
    // Seven CRLF line ends with one turned into LF leave six against one, so the merged text is
    // written in CRLF throughout, the fourth line included.
    QTest::newRow("mixed, mostly CRLF, edited: merged in CRLF")
        << some(crlf(kEdited).replace("four\r\n", "four\n")) << some(kBase) << kGenerated << false << SyncStatus::Merged
        << some(crlf(kBoth)) << true;
    // The file keeps its mixed line ends: they are made uniform only when there is new text to
    // write.
    QTest::newRow("mixed, equal but for line ends: unchanged, not written")
        << some(QByteArray("one\r\n") + kGenerated.mid(4)) << some(kGenerated) << kGenerated << false
        << SyncStatus::Unchanged << none() << false;
    // One CRLF against one LF is a tie, and the first line ends in CRLF, so both lines are written
    // that way. The next row swaps the two and gets LF.
    QTest::newRow("tie, CRLF first: updated in CRLF") << some(QByteArray("a\r\nb\n")) << some(QByteArray("a\nb\n"))
                                                      << QByteArray("a\nB\n") << false << SyncStatus::Updated
                                                      << some(QByteArray("a\r\nB\r\n")) << true;
    QTest::newRow("tie, LF first: updated in LF") << some(QByteArray("a\nb\r\n")) << some(QByteArray("a\nb\n"))
                                                  << QByteArray("a\nB\n") << false << SyncStatus::Updated
                                                  << some(QByteArray("a\nB\n")) << true;
    // The merge of these three texts gives exactly what the file already holds, so the file is not
    // written again. Writing the base completes the sync that had stopped between the two writes.
    QTest::newRow("file already holds the merge (stopped before its base): kept, base follows")
        << some(kBoth) << some(kBase) << kGenerated << false << SyncStatus::Kept << none() << true;
    // This is the state after an earlier conflict: the base has already moved to the generated
    // text, so by the texts alone this would be a kept edit. The markers still in the file are
    // what make it report a conflict.
    QTest::newRow("markers left unresolved: still a conflict, not written")
        << some(QByteArray("<<<<<<< yours\nmine\n=======\nSIX\n>>>>>>> generated\n")) << some(kGenerated) << kGenerated
        << false << SyncStatus::Conflict << none() << false;
}

// Runs one row through DecideFile, which takes texts and returns a decision, so no project folder
// is needed here.
void TestSyncParts::decideFile()
{
    QFETCH(std::optional<QByteArray>, project);
    QFETCH(std::optional<QByteArray>, base);
    QFETCH(QByteArray, generated);
    QFETCH(bool, adopt);
    QFETCH(SyncStatus, status);
    QFETCH(std::optional<QByteArray>, written);
    QFETCH(bool, baseWritten);

    const FileDecision d = DecideFile(project, base, generated, adopt);
    // The names are compared instead of the enum values so that a failed row prints the two
    // statuses as words.
    QCOMPARE(SyncStatusName(d.status), SyncStatusName(status));
    // The expected text doubles as the expected flag: a row without one demands that the file is
    // not written. The result is checked only when there is one, so nothing is said here about its
    // content in the other rows.
    QCOMPARE(d.writeFile, written.has_value());
    if (written)
        QCOMPARE(d.result, *written);
    QCOMPARE(d.writeBase, baseWritten);
}

namespace {

// The pieces of a generated config for a single table with id 1 and action path /a. The open and
// close tags are separate pieces because a user's file may already have the element, in which case
// only the content between them is needed.
ConfigParts configParts()
{
    ConfigParts p;
    p.formBeansOpen = "  <form-beans>\n";
    p.formBean = "    <form-bean name=\"userActionForm\" type=\"F\" />\n";
    p.formBeansClose = "  </form-beans>\n";
    p.actionMappingsOpen = "  <action-mappings>\n";
    p.actionMappingsClose = "  </action-mappings>\n";
    p.allBaseAction = "    <action path=\"/allBaseAction\" type=\"B\" />\n";
    p.actions.append({1, "/a", "    <action path=\"/a\" type=\"A\">\n      <forward name=\"List\" path=\"/a.jsp\" />\n    </action>\n"});
    return p;
}

// These three must stay equal, byte for byte, to the texts in configParts, since the expected
// results are put together from them. Their indentation also tells them apart from the user's
// lines, which mostly start at the margin.
const char kActionA[] = "    <action path=\"/a\" type=\"A\">\n      <forward name=\"List\" path=\"/a.jsp\" />\n    </action>\n";
const char kBaseAction[] = "    <action path=\"/allBaseAction\" type=\"B\" />\n";
const char kBean[] = "    <form-bean name=\"userActionForm\" type=\"F\" />\n";

} // namespace

// Each row is a user's own config, the text expected once the generated parts are in it, and the
// action paths that turned out to be the user's already.
void TestSyncParts::usersStrutsConfig_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("merged"); // empty: refused
    QTest::addColumn<QStringList>("usersPaths");

    const QString head = "<?xml version=\"1.0\"?>\n<struts-config>\n";
    // The user's bean and action keep their place and their text; the generated lines follow them,
    // directly before each end tag.
    QTest::newRow("both elements there: whole lines before their end tags")
        << head + "<form-beans>\n<form-bean name=\"x\" type=\"X\"/>\n</form-beans>\n<action-mappings>\n"
                  "<action path=\"/x\" type=\"X\"/>\n</action-mappings>\n</struts-config>\n"
        << head + "<form-beans>\n<form-bean name=\"x\" type=\"X\"/>\n" + kBean + "</form-beans>\n<action-mappings>\n"
                  "<action path=\"/x\" type=\"X\"/>\n" + kActionA + kBaseAction + "</action-mappings>\n</struts-config>\n"
        << QStringList();
    // The Struts DTD fixes the order of the elements under struts-config, so a missing element
    // cannot simply go at the end. Here each is inserted, tags included, before the first element
    // that must come after it.
    QTest::newRow("none: form-beans before global-forwards, action-mappings before message-resources")
        << head + "<!-- c -->\n<global-forwards>\n<forward name=\"h\" path=\"/h\"/>\n</global-forwards>\n"
                  "<message-resources parameter=\"m\"/>\n</struts-config>\n"
        << head + "<!-- c -->\n  <form-beans>\n" + kBean + "  </form-beans>\n<global-forwards>\n<forward name=\"h\" path=\"/h\"/>\n"
                  "</global-forwards>\n  <action-mappings>\n" + kActionA + kBaseAction + "  </action-mappings>\n"
                  "<message-resources parameter=\"m\"/>\n</struts-config>\n"
        << QStringList();
    // The self-closing tag has no inside to insert into, so it is replaced by an open and a close
    // tag. The bean is matched by its name alone: the user's has another type, and no second
    // userActionForm is added.
    QTest::newRow("empty action-mappings opened; the form bean, the base action the user has stay theirs")
        << head + "<form-beans>\n<form-bean name=\"userActionForm\" type=\"Mine\"/>\n</form-beans>\n"
                  "  <action-mappings/>\n</struts-config>\n"
        << head + "<form-beans>\n<form-bean name=\"userActionForm\" type=\"Mine\"/>\n</form-beans>\n"
                  "  <action-mappings>\n" + kActionA + kBaseAction + "  </action-mappings>\n</struts-config>\n"
        << QStringList();
    // Actions are matched by path, whatever their type. Both paths are taken, so neither generated
    // action is added, but only /a belongs to a table and is reported; /allBaseAction is left to
    // the user without a report.
    QTest::newRow("an action of a generated path the user had: theirs, the generated one not written")
        << head + "<form-beans>\n</form-beans>\n<action-mappings>\n<action path=\"/a\" type=\"Mine\"/>\n"
                  "<action path=\"/allBaseAction\" type=\"Mine\"/>\n</action-mappings>\n</struts-config>\n"
        << head + "<form-beans>\n" + kBean + "</form-beans>\n<action-mappings>\n<action path=\"/a\" type=\"Mine\"/>\n"
                  "<action path=\"/allBaseAction\" type=\"Mine\"/>\n</action-mappings>\n</struts-config>\n"
        << QStringList{"/a"};
    QTest::newRow("not well-formed: refused with the parser's line")
        << head + "<action-mappings>\n<action path=\"/x\">\n</action-mappings>\n</struts-config>\n" << QString()
        << QStringList();
}

void TestSyncParts::usersStrutsConfig()
{
    QFETCH(QString, file);
    QFETCH(QString, merged);
    QFETCH(QStringList, usersPaths);
    const ConfigMerge m = MergeIntoUsersConfig(file, configParts(), {});
    // An empty expected text stands for a refusal. The row must leave here, because no merged text
    // is promised for a file that cannot be parsed.
    if (merged.isEmpty()) {
        QVERIFY2(m.error.startsWith("5: "), qPrintable(m.error));
        return;
    }
    QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
    QCOMPARE(m.text, merged);
    QCOMPARE(m.usersPaths, usersPaths);
    // configParts has one table, so its action is either written and listed as generated, or
    // blocked by the user's own and listed in usersPaths. It can never be in both.
    QCOMPARE(m.generated.size(), usersPaths.isEmpty() ? 1 : 0);
}

// Covers the syncs after the first, where the earlier output is brought up to date. The lists of
// generated and user's paths are needed for this, since the text alone does not show who owns an
// action.
void TestSyncParts::usersStrutsConfigAfterwards()
{
    // What the last sync wrote: the user's action, table 1's and table 2's; table 2 has left,
    // table 1 changed its element, table 3 is new.
    const QString base = "<struts-config>\n<action-mappings>\n<action path=\"/mine\"/>\n"
                         "    <action path=\"/old\" type=\"A\"/>\n    <action path=\"/gone\" type=\"G\"/>\n"
                         + QString(kBaseAction) + "</action-mappings>\n</struts-config>\n";
    ConfigParts parts = configParts();
    parts.actions.append({3, "/c", "    <action path=\"/c\" type=\"C\" />\n"});
    // The pairs give the path each table had last time. /old is table 1's and is replaced where it
    // stands by /a, /gone has no table left and is removed, and /mine is in no list and stays
    // untouched.
    const ConfigMerge m = RegenerateUsersConfig(base, parts, {{1, "/old"}, {2, "/gone"}}, {});
    QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
    // The action of table 3 goes after /allBaseAction, before the end tag, so the lines already
    // there keep their order. No form-beans element appears, although the parts hold a bean: this
    // text had none and gets none.
    QCOMPARE(m.text, "<struts-config>\n<action-mappings>\n<action path=\"/mine\"/>\n" + QString(kActionA) + kBaseAction
                         + "    <action path=\"/c\" type=\"C\" />\n</action-mappings>\n</struts-config>\n");
    // The list has moved with the text: table 1 under its new path, table 2 gone, table 3 added.
    QCOMPARE(m.generated, (ConfigActions{{1, "/a"}, {3, "/c"}}));

    // The user's own action of a generated path, deleted from their file: handed back.
    const QString had = "<struts-config>\n<action-mappings>\n<action path=\"/a\" type=\"Mine\"/>\n" + QString(kBaseAction)
                        + "</action-mappings>\n</struts-config>\n";
    const QString theirs = "<struts-config>\n<action-mappings>\n" + QString(kBaseAction) + "</action-mappings>\n</struts-config>\n";
    // The path /a was on record as the user's, but their present file, the last argument, no
    // longer has it. The old action is dropped from the text and the generated one takes the path,
    // placed at the end of the element.
    const ConfigMerge back = RegenerateUsersConfig(had, configParts(), {}, {"/a"}, theirs);
    QCOMPARE(back.text, "<struts-config>\n<action-mappings>\n" + QString(kBaseAction) + kActionA
                            + "</action-mappings>\n</struts-config>\n");
    QVERIFY(back.usersPaths.isEmpty());
    QCOMPARE(back.generated, (ConfigActions{{1, "/a"}}));
    // Still there: still the user's.
    const ConfigMerge kept = RegenerateUsersConfig(had, configParts(), {}, {"/a"}, had);
    // With the user's action still in their file, the generated one is held back again. The text
    // comes out the same and /a stays on record as theirs.
    QCOMPARE(kept.text, had);
    QCOMPARE(kept.usersPaths, QStringList{"/a"});
}

void TestSyncParts::conflictMarkers()
{
    // CRLF files get markers in CRLF too, so that the editor shows one kind of line end.
    const MergeOutcome m = MergeThree(crlf(kBase), crlf("one\ntwo\nthree\nfour\nfive\nsix (mine)\nseven\n"), crlf(kGenerated));
    QVERIFY(!m.clean);
    QVERIFY2(m.text.contains("\r\n<<<<<<< yours\r\n") && m.text.contains("\r\n>>>>>>> generated\r\n"), m.text.constData());
    // Each CRLF contains one line feed, so equal counts mean that not a single line, marker or
    // content, ends in LF alone.
    QCOMPARE(m.text.count('\n'), m.text.count("\r\n"));
}

void TestSyncParts::strutsConfigOfOneTableIsThePane()
{
    const TableRow table = MakeTable("UserInfo", "T", "com.dao.user", 1);
    const RunResult r = RunGeneration(TableInput::of(table, {}), Templates::defaults());
    // With one table the combined config must be the same text as that table's own pane, so that
    // exporting a project and copying the pane give the same file.
    QCOMPARE(CombinedStrutsConfig({table}, Templates::defaults()), r.text(OutputKind::Config));
}

void TestSyncParts::strutsConfigRepeatsTheActionPerTable()
{
    const TableRow a = MakeTable("Account", "T", "com.dao.account", 1), b = MakeTable("Note", "T", "org.app.dao", 2);
    const RunResult ra = RunGeneration(TableInput::of(a, {}), Templates::defaults());
    const RunResult rb = RunGeneration(TableInput::of(b, {}), Templates::defaults());
    // The first table's pane is the head, its action, the tail: the second action goes after the first.
    const QString head = StrutsConfigHead(), tail = StrutsConfigTail() + "\n";
    const QString actionA = StrutsConfigAction(ra.context), actionB = StrutsConfigAction(rb.context);
    // Pins how a pane is made up before the combined text is checked. If this fails, the cause is
    // in the pieces and not in the way they are combined.
    QCOMPARE(ra.text(OutputKind::Config), head + actionA + tail);
    const QString combined = CombinedStrutsConfig({a, b}, Templates::defaults());
    QCOMPARE(combined, head + actionA + actionB + tail);
    // The tail already ends in a line break and the pane adds another, so the combined file ends
    // in an empty line as well.
    QVERIFY2(combined.endsWith("</struts-config>\n\n"), qPrintable(combined.right(40)));
    QCOMPARE(combined.count("<action name="), 2);
    // The package of the second table does not start with com.dao, so its page path is the package
    // with its dots as slashes. It begins right after the quote, without a leading slash.
    QVERIFY(combined.contains("path=\"org/app/dao/NoteList.jsp\""));
}

// Three folders follow from one package name, each by its own rule, so every row spells out all
// three.
void TestSyncParts::targetPaths_data()
{
    QTest::addColumn<QString>("packName");
    QTest::addColumn<QString>("javaFolder");
    QTest::addColumn<QString>("actionFolder");
    QTest::addColumn<QString>("pageFolder");

    // The action folder has struts in place of dao, and the page folder has main in place of
    // com/dao.
    QTest::newRow("com.dao package") << "com.dao.user" << "J/com/dao/user" << "J/com/struts/user" << "W/main/user";
    // The Java folders turn every dot into a slash. The page folder does not: in main/a/b.c the
    // dots before a and b have become slashes and the one before c stays, giving a folder named
    // "b.c".
    QTest::newRow("only two dots become folders") << "com.dao.a.b.c" << "J/com/dao/a/b/c" << "J/com/struts/a/b/c"
                                                  << "W/main/a/b.c";
    QTest::newRow("no com.dao: page folder without a leading slash")
        << "org.app.dao" << "J/org/app/dao" << "J/org/app/struts" << "W/org/app/dao";
    QTest::newRow("empty package: the roots themselves") << "" << "J" << "J" << "W";
}

void TestSyncParts::targetPaths()
{
    QFETCH(QString, packName);
    QFETCH(QString, javaFolder);
    QFETCH(QString, actionFolder);
    QFETCH(QString, pageFolder);
    const ProjectLayout layout{"J", "W", "S", {}};
    std::array<QString, kOutputKindCount> paths;
    // A result that tests true would be a refusal. The array is filled through the last argument
    // and is indexed by OutputKind, so it is read only after this check.
    QVERIFY(!ProjectPaths(MakeTable("Foo", "FOO_T", packName, 1), layout, paths));
    QCOMPARE(paths[size_t(OutputKind::VO)], javaFolder + "/Foo.java");
    QCOMPARE(paths[size_t(OutputKind::DAO)], javaFolder + "/FooDAO.java");
    QCOMPARE(paths[size_t(OutputKind::Action)], actionFolder + "/FooAction.java");
    QCOMPARE(paths[size_t(OutputKind::List)], pageFolder + "/FooList.jsp");
    QCOMPARE(paths[size_t(OutputKind::Edit)], pageFolder + "/FooForm.jsp");
    QCOMPARE(paths[size_t(OutputKind::Select)], pageFolder + "/FooSelect.jsp");
    // The config depends on neither the package nor the class, so all tables share this one path.
    // The script below is named after the table, not the class.
    QCOMPARE(paths[size_t(OutputKind::Config)], QString("W/WEB-INF/struts-config.xml"));
    QCOMPARE(paths[size_t(OutputKind::Oracle)], QString("S/FOO_T.sql"));
}

void TestSyncParts::refusedByThePlan_data()
{
    // Two tables (ids 1 and 2) planned into one project; one column each.
    QTest::addColumn<QStringList>("first");  // ClassName, PackName, TableName
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("tableId");
    QTest::addColumn<qint64>("otherTableId");
    QTest::addColumn<QString>("message");
    using K = PlanRefusal::Kind;
    // The table that nothing is wrong with. Ids follow the order of insertion, so a row puts the
    // bad table first to expect id 1 and second to expect id 2.
    const QStringList ok{"Foo", "com.dao.x", "FOO"};
    // An unsafe name concerns one table alone, so the other id is -1. Only the clashes further
    // down name a second table.
    QTest::newRow("class name with a slash") << ok << QStringList{"a/b", "com.dao.x", "T"} << int(K::UnsafeName) << 2LL
                                             << -1LL << "would leave its folder";
    QTest::newRow("table name with a line break") << ok << QStringList{"Bar", "com.dao.x", "T\nX"} << int(K::UnsafeName)
                                                  << 2LL << -1LL << "control or format character";
    // Splitting at the dots gives com, dao, x, two empty parts and y. An empty part would be a
    // folder without a name.
    QTest::newRow("package with an empty part") << QStringList{"Foo", "com.dao.x...y", "FOO"} << ok << int(K::UnsafeName)
                                                << 1LL << -1LL << "PackName 'com.dao.x...y' has an empty part";
    QTest::newRow("package with a backslash") << QStringList{"Foo", "com.dao.a\\b", "FOO"} << ok << int(K::UnsafeName)
                                              << 1LL << -1LL << "would leave its folder";
    // U+200B is invisible, so the message has to give its code point for the user to find it.
    QTest::newRow("package with a zero-width space")
        << QStringList{"Foo", "com.dao.a\u200Bb", "FOO"} << ok << int(K::UnsafeName) << 1LL << -1LL
        << "holds a control or format character (U+200B); nothing written";
    QTest::newRow("export's own prefix") << ok << QStringList{".orvane-x", "com.dao.x", "T"} << int(K::UnsafeName) << 2LL
                                         << -1LL << "starts with .orvane-";
    // The later table is the one refused, and the earlier one, which took the path first, is given
    // as the other.
    QTest::newRow("same class, same package") << ok << QStringList{"Foo", "com.dao.x", "FOO2"} << int(K::SamePlace)
                                              << 2LL << 1LL << "table 1 and table 2 both write /p/J/com/dao/x/Foo.java";
    // Paths are compared without regard to case, because on a file system that ignores case the
    // second file would replace the first.
    QTest::newRow("names that differ by case only") << ok << QStringList{"foo", "com.dao.x", "FOO2"} << int(K::SamePlace)
                                                    << 2LL << 1LL << "both write /p/J/com/dao/x/foo.java";
    // The clash is between different kinds of output: the DAO of class Foo and the value object of
    // class FooDAO are both FooDAO.java in one package.
    QTest::newRow("one table's DAO is another's class") << ok << QStringList{"FooDAO", "com.dao.x", "T2"}
                                                        << int(K::SamePlace) << 2LL << 1LL << "FooDAO.java";
    // Package and class both differ, so the Java files and pages do not meet. The scripts share
    // one folder and take their name from the table, so equal table names are enough to clash.
    QTest::newRow("one script for two tables") << ok << QStringList{"Bar", "com.dao.y", "FOO"} << int(K::SamePlace) << 2LL
                                               << 1LL << "both write /p/S/FOO.sql";
    // The page folder keeps the last dot of com.dao.x.FooList.jsp, so table 2 needs a folder
    // main/x/FooList.jsp. Table 1 writes a file of exactly that name, and one path cannot be both.
    QTest::newRow("a file where another table's folder goes")
        << ok << QStringList{"Bar", "com.dao.x.FooList.jsp", "T2"} << int(K::SamePlace) << 2LL << 1LL
        << "table 1 writes /p/W/main/x/FooList.jsp, where a folder of table 2 goes";
}

void TestSyncParts::refusedByThePlan()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(int, kind);
    QFETCH(qint64, tableId);
    QFETCH(qint64, otherTableId);
    QFETCH(QString, message);
    QTemporaryDir dir;
    auto store = Store::create(dir.filePath("s.mdb"));
    // The rows list class, package and table name, while MakeTable takes the package last, hence
    // the indices 0, 2, 1.
    for (const QStringList &t : {first, second})
        store->insertTable(MakeTable(t[0], t[2], t[1]));
    ExportRequest request;
    request.allTables = true;
    // The placer's function turns a path inside the project into a full one. A plain prefix is
    // enough here, since the plan is refused before anything is written, and it gives the messages
    // fixed paths under /p.
    const TablesPlan plan = PlanTables(*store, request, ProjectLayoutPlacer(ProjectLayout{"J", "W", "S", {}},
                                                                            [](const QString &p) { return "/p/" + p; }));
    QVERIFY(plan.refusal);
    QCOMPARE(int(plan.refusal->kind), kind);
    QCOMPARE(plan.refusal->tableId, tableId);
    QCOMPARE(plan.refusal->otherTableId, otherTableId);
    QVERIFY2(plan.refusal->message.contains(message) && plan.refusal->message.endsWith("nothing written"),
             qPrintable(plan.refusal->message));
}

// These are the folders a user may name for the Java, web and SQL output, given relative to the
// project.
void TestSyncParts::roots_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("root"); // empty: refused
    QTest::newRow("plain") << "src/main/java" << "src/main/java";
    QTest::newRow("trailing slash") << "web/" << "web";
    QTest::newRow("absolute") << "/etc" << "";
    // One step into src and two steps up end outside the project, although the path starts inside
    // it.
    QTest::newRow("leaves the project") << "src/../../x" << "";
    // This would stay inside the project, but a dot part is refused too and is not tidied away.
    // The trailing slash above is the one thing that is corrected.
    QTest::newRow("dot part") << "./src" << "";
    // The sync keeps its own record in this folder, so output there could overwrite it.
    QTest::newRow("inside .orvane") << ".orvane/base" << "";
    QTest::newRow("empty part") << "a//b" << "";
}

void TestSyncParts::roots()
{
    QFETCH(QString, given);
    QFETCH(QString, root);
    QString error;
    const std::optional<QString> r = CheckedRoot(given, error);
    QCOMPARE(r.value_or(QString()), root);
    // A root and an error exclude each other: a refusal must say why, and an accepted root must
    // leave the error empty.
    QCOMPARE(error.isEmpty(), !root.isEmpty());
}

void TestSyncParts::recordReadsBackThroughQSettings()
{
    QTemporaryDir dir;
    ProjectRecord record;
    record.exists = true;
    // The quotes, comma, semicolon, equals sign, brackets and backslash can all have a meaning in
    // an INI file, and the first root also has characters outside ASCII. Each must be escaped to
    // come back unchanged.
    record.layout = {"源码/java, \"x\"", "web root;=[a]", "s\\q l", {}};
    record.tableIds = {3, 12, 40};
    QDir().mkpath(dir.filePath(".orvane"));
    QFile f(dir.filePath(".orvane/project.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ProjectRecordText(record));
    // Closing writes out what QFile still buffers. Without it the reader below could find an empty
    // or partial file.
    f.close();
    // QSettings serves as an independent reader: a mistake in the escaping cannot be hidden by a
    // reader of the project's own that makes the same mistake.
    QSettings ini(f.fileName(), QSettings::IniFormat);
    QCOMPARE(ini.value("layout/java").toString(), record.layout.javaRoot);
    QCOMPARE(ini.value("layout/web").toString(), record.layout.webRoot);
    QCOMPARE(ini.value("layout/sql").toString(), record.layout.sqlRoot);

    // The second half goes through the project's own reader and checks the table ids as well.
    // Opening with WriteOnly empties the file first, so nothing of the first record remains.
    record.layout = {"src/main/java", "src/main/webapp", "sql", {}};
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ProjectRecordText(record));
    f.close();
    ProjectFolder folder(dir.path());
    const ProjectRecord back = ReadProjectRecord(folder);
    QVERIFY(back.exists);
    QVERIFY(back.layout == record.layout);
    QCOMPARE(back.tableIds, record.tableIds);
}

void TestSyncParts::diffOfNewAndChangedFiles()
{
    // The last argument says whether the file existed before. It picks the header, because an
    // absent file and an empty one have the same old text.
    const QByteArray changed = UnifiedDiff("a.txt", kBase, kGenerated, true);
    QVERIFY2(changed.startsWith("diff --git a/a.txt b/a.txt\n"), changed.constData());
    QVERIFY(changed.contains("\n-six\n+SIX\n"));
    const QByteArray added = UnifiedDiff("n.txt", {}, "x\n", false);
    QVERIFY2(added.contains("new file mode") && added.contains("+++ b/n.txt\n") && added.contains("\n+x\n"), added.constData());
    // Equal texts must give nothing at all, not even the header lines, or unchanged files would
    // show up in the diff.
    QVERIFY(UnifiedDiff("a.txt", kBase, kBase, true).isEmpty());
}

// The window's sync: planned once, written after the user said so, from that plan. A file the
// plan writes that changed in between refuses the write, which then writes nothing.
void TestSyncParts::aPlanWrittenLater_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing changes: the plan is written") << "" << true;
    QTest::newRow("a file the plan makes appears") << "new file" << false;
    QTest::newRow("a file the plan updates is edited") << "edited file" << false;
}

// Makes a plan, changes the project behind its back as the row says, and then writes the plan. The
// order matters: the change must come after PlanSync, or the plan would already take it into
// account.
void TestSyncParts::aPlanWrittenLater()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, written);
    QTemporaryDir dir;
    auto store = Store::create(dir.filePath("s.mdb"));
    const qint64 id = store->insertTable(MakeTable("Foo", "FOO_T", "com.dao.foo"));
    FieldRow key;
    key.TableID = id;
    key.Seq = 1;
    key.FieldName = "FooID";
    key.FieldType = "NUMBER";
    key.JavaType = "int";
    key.Prim = true;
    store->insertField(key);
    const QString project = dir.filePath("p");
    QVERIFY(QDir().mkpath(project));
    SyncRequest request;
    request.allTables = true;
    request.projectDir = project;
    request.javaRoot = "J";
    request.webRoot = "W";
    request.sqlRoot = "S";
    const QString vo = project + "/J/com/dao/foo/Foo.java";
    // A file can only be updated if an earlier sync made it, so this row syncs once first. The
    // second field then makes the generated text differ from what is on disk, which gives the plan
    // an update to write.
    if (meanwhile == "edited file") {
        QVERIFY(SyncProject(*store, request).ok());
        FieldRow name = key;
        name.Seq = 2;
        name.FieldName = "FooName";
        name.JavaType = "String";
        // The field was copied from the key and would otherwise be a second primary key.
        name.Prim = false;
        store->insertField(name); // every Java file changes
    }
    std::unique_ptr<SyncPlan> plan = PlanSync(*store, request);
    QVERIFY2(plan->result().ok(), qPrintable(plan->result().error));
    // Guards the rows that expect a refusal: a plan with nothing to write would leave the project
    // unchanged anyway and prove nothing.
    QVERIFY(plan->result().written > 0);
    if (meanwhile == "new file") {
        // Planning writes nothing, so the folder of the class does not exist yet and has to be
        // made before the file can appear in it.
        QVERIFY(QDir().mkpath(QFileInfo(vo).path()));
        QVERIFY(test::WriteBytes(vo, "mine\n"));
    } else if (meanwhile == "edited file") {
        QVERIFY(test::WriteBytes(vo, test::ReadBytes(vo) + "// mine\n"));
    }
    // Taken after the change and before the write, so that any difference found later comes from
    // the write alone.
    const QMap<QString, QByteArray> before = test::Snapshot(project);
    const SyncResult r = plan->write();
    QCOMPARE(r.ok(), written);
    if (written) {
        // The write must do as much as the plan promised, because the plan is what the user agreed
        // to.
        QCOMPARE(r.written, plan->result().written);
        // As a sync made now would leave it: nothing more to write.
        request.check = true;
        const SyncResult again = SyncProject(*store, request);
        QCOMPARE(again.written, 0);
        QCOMPARE(again.count(SyncStatus::Unchanged), again.files.size());
    } else {
        QCOMPARE(r.error, vo + " changed since the sync was planned; nothing written");
        QCOMPARE(r.written, 0);
        // The other files of the plan had no obstacle, yet none of them may have been written: the
        // check of every file has to come before the first write.
        QVERIFY(test::Snapshot(project) == before);
    }
    // Destroyed by hand and not at the end of the scope, since the sync that follows needs the
    // lock that goes with the plan.
    plan.reset();
    QVERIFY(SyncProject(*store, request).ok()); // its lock went with it
}

// Runs the tests with a core application and no GUI, so no display is needed. The moc file below
// must be included here because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSyncParts)
#include "test_sync_parts.moc"
