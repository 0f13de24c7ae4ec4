// The code panes offscreen: their lexers and settings, undo after Generate, the find bar, the
// status bar's word on the generated table, and the template buttons with the question on close.

#include "gui_support.h"
#include "modal_script.h"

#include "find_bar.h"
#include "model/templates.h"
#include "run/run.h"
#include "template_bar.h"

#include <Qsci/qscilexer.h>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace orvane;
using namespace orvane::gui;

// Drives the code and template panes of a MainWindow with key presses, clicks and scripted dialogs
// on a store of two tables. The usual path is to build the window, generate, fetch a pane by its
// object name and bring its tab to the front before sending keys. Find bars and template bars are
// found by the pane's name with Find or Template added. Expected code comes from calling
// RunGeneration directly on the same store, so the window is compared with the core and not with
// itself. Template files live in the shared m_dir, which initTestCase checks first.
class TestPanes : public GuiTestCase {
    Q_OBJECT

private slots:
    void initTestCase();
    void paneSettings_data();
    void paneSettings();
    void oracleTypesAreKeywords();
    void undoNeverReachesIntoGeneration();
    void statusNamesGeneratedTable_data();
    void statusNamesGeneratedTable();
    void findBar();
    void findKeyWhicheverWayThePaneWasReached_data();
    void findKeyWhicheverWayThePaneWasReached();
    void loadAndSaveTemplate();
    void unreadableTemplateKeepsPane();
    void refusedTemplateKeepsPane_data();
    void refusedTemplateKeepsPane();
    void closingAsksAboutEditedTemplates_data();
    void closingAsksAboutEditedTemplates();
};

namespace {

// The label has to exist from the start, with empty text until the first Generate;
// statusNamesGeneratedTable relies on both.
QString paneState(MainWindow &form) { return form.findChild<QLabel *>(QStringLiteral("paneState"))->text(); }

// A file that cannot be opened gives a marker instead of empty bytes, so a save that never
// happened is not mistaken for one that wrote nothing.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Selects the page that contains the pane, at whatever depth. Tests call it before giving a pane
// the focus, because a widget on a hidden page cannot take the keyboard. If no page contains the
// pane, the current tab stays.
void showTabOf(MainWindow &form, CodePane *pane)
{
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(pane))
            tabs->setCurrentIndex(i);
    Settle();
}

// Byte offset of the selection start, as Scintilla counts.
long selectionStart(CodePane *pane) { return pane->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART); }

// Byte offsets of every `needle` in the pane, ignoring case as the find bar does.
QList<long> occurrences(CodePane *pane, const QString &needle)
{
    // QByteArray::toLower changes ASCII letters only, so the bytes of Chinese characters and all
    // offsets stay as they are. In 中文abc the match is at byte 6, though it is the third character.
    const QByteArray text = pane->toPlainText().toUtf8().toLower();
    const QByteArray n = needle.toUtf8().toLower();
    QList<long> at;
    // Going on by one byte would also count overlapping matches, as aa twice in aaa. The needles
    // used here, UserID and abc, cannot overlap themselves.
    for (qsizetype i = text.indexOf(n); i >= 0; i = text.indexOf(n, i + 1))
        at << long(i);
    return at;
}

} // namespace

void TestPanes::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, instead of letting each one that
    // writes a file fail for a reason hard to see.
    QVERIFY(m_dir.isValid());
}

// The Oracle script's column types are highlighted as keywords, as CREATE TABLE is.
void TestPanes::oracleTypesAreKeywords()
{
    const QString path = storePath();
    MakeTwoTables(path);
    MainWindow form(path);
    form.show();
    form.generate();
    CodePane *p = form.pane(QStringLiteral("reOracle"));
    QVERIFY(p);
    showTabOf(form, p);
    const long length = p->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // Scintilla styles text as it is needed for display. Asking for the whole range makes the
    // styles further down valid before they are read.
    p->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, length);
    const QByteArray text = p->text().toUtf8();
    // Looks at the first occurrence only, with case respected, and reads the style of its first
    // byte. A missing word gives -1, which cannot equal the keyword style checked to be above 0.
    auto styleOf = [&](const char *word) {
        const qsizetype at = text.indexOf(word);
        return at < 0 ? -1L : p->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, long(at));
    };
    const long keyword = styleOf("CREATE");
    // Rules out both -1 for a missing word and 0, the default style of uncoloured text.
    QVERIFY(keyword > 0);
    QCOMPARE(styleOf("TABLE"), keyword);
    for (const char *type : {"NUMBER", "VARCHAR2", "byte"})
        QVERIFY2(styleOf(type) == keyword, type);
    // Without a word in another style, a lexer that painted the whole script alike would pass the
    // comparisons above.
    QVERIFY(styleOf("\"USERID\"") != keyword);
}

void TestPanes::paneSettings_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("language"); // QsciLexer::language()
    // reImport holds a template and no JSP text, yet it belongs with the Java panes. The other
    // template panes, ListHead and reBottom, are in the HTML group.
    for (const char *java : {"reVO", "reDO", "reServlet", "reImport"})
        QTest::newRow(java) << java << "Java";
    for (const char *jsp : {"reListJsp", "reEditJsp", "reOther", "ListHead", "reBottom"})
        QTest::newRow(jsp) << jsp << "HTML";
    // The XML lexer of QScintilla derives from its HTML lexer, so the language name is what tells
    // the two apart.
    QTest::newRow("reXML") << "reXML" << "XML";
    QTest::newRow("reOracle") << "reOracle" << "SQL";
}

void TestPanes::paneSettings()
{
    QFETCH(QString, pane);
    QFETCH(QString, language);
    const QString path = storePath();
    MakeTwoTables(path);
    MainWindow form(path);
    form.show();
    // Fills the output panes, since the style count below needs text to work on.
    form.generate();
    CodePane *p = form.pane(pane);
    QVERIFY(p);
    QVERIFY(p->lexer());
    QCOMPARE(QString::fromLatin1(p->lexer()->language()), language);
    // The highlighting is real: the lexer gives the text more than one style.
    showTabOf(form, p);
    const long length = p->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    p->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, length);
    QSet<long> styles;
    // Reads the style byte by byte over the whole text. An empty pane gives no style and an
    // uncoloured one gives a single style, so both fail the check that follows.
    for (long i = 0; i < length; ++i)
        styles << p->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i);
    QVERIFY2(styles.size() > 1, qPrintable(pane));

    QCOMPARE(p->wrapMode(), QsciScintilla::WrapNone);
    QCOMPARE(p->marginType(0), QsciScintilla::NumberMargin);
    QVERIFY(p->marginWidth(0) > 0);
    // Only the family is compared, and only for style 0; the size is left open.
    QCOMPARE(p->lexer()->font(0).family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    QVERIFY(!p->isReadOnly());
    // Typed text goes in where the cursor is.
    p->setCursorPosition(0, 0);
    p->setFocus();
    // The Tab key has to arrive as a tab character: it may neither move the focus to another
    // widget nor be turned into spaces.
    QTest::keyClicks(p, QStringLiteral("x\t"));
    QVERIFY(p->toPlainText().startsWith(QStringLiteral("x\t")));
}

// Generates for both tables in turn, then goes through the output panes. In each, undo must find
// nothing at first, and after some typing it must take back the typing alone. The expected texts
// come from two RunGeneration calls with the default templates.
void TestPanes::undoNeverReachesIntoGeneration()
{
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    MainWindow form(path);
    form.show();
    Settle();
    // The initial texts cannot be undone either.
    const QString initial = form.pane("reVO")->toPlainText();
    QTest::keyClick(form.pane("reVO"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form.pane("reVO")->toPlainText(), initial);

    form.generate();
    // Makes the second table current, so the next Generate replaces code that is already in the
    // panes.
    Click(Grid(form, "DBGrid1"), 1, "TableName");
    form.generate();
    auto reference = Store::open(path);
    const RunResult first = RunGeneration(*reference, ids[0], Templates::defaults());
    const RunResult second = RunGeneration(*reference, ids[1], Templates::defaults());
    for (const OutputKindInfo &p : OutputKinds()) {
        CodePane *pane = form.pane(p.kind);
        // The Select pane collects instead of replacing: it keeps its first line RichEdit1 and
        // gains the text of each run below it. The other panes hold the second table's code only.
        const QString want = p.kind == OutputKind::Select
                                 ? QStringLiteral("RichEdit1\n") + first.text(p.kind) + second.text(p.kind)
                                 : second.text(p.kind);
        showTabOf(form, pane);
        pane->setFocus();
        // Asked before any key is sent. The two key presses then show that Ctrl+Z leaves the text
        // alone, too, even though two generations went before.
        QVERIFY(!pane->isUndoAvailable());
        QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pane->toPlainText(), want);
        // What the user types afterwards is undone, and only that.
        pane->setCursorPosition(0, 0);
        QTest::keyClicks(pane, QStringLiteral("typed"));
        QCOMPARE(pane->toPlainText(), QStringLiteral("typed") + want);
        // Scintilla joins a run of typed characters into one undo step. The first press therefore
        // removes all five letters of typed, and the second must find nothing more to undo.
        QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pane->toPlainText(), want);
    }
}

void TestPanes::statusNamesGeneratedTable_data()
{
    // The word selects a branch in the test. One that matches no branch, as none does, leaves the
    // tables untouched.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("status"); // after the change; «T» is the generated table's name
    QTest::newRow("nothing") << "none" << "USERS：已生成";
    QTest::newRow("field of the generated table") << "field" << "USERS：表已修改，各页的代码已过时，请重新生成";
    // The word in the status bar has to follow the content of the table, not the mere fact that
    // something was posted: with the old value back, the panes are current again.
    QTest::newRow("field changed and changed back") << "field-back" << "USERS：已生成";
    QTest::newRow("its table row") << "table" << "USERS：表已修改，各页的代码已过时，请重新生成";
    QTest::newRow("a new field row") << "insert" << "USERS：表已修改，各页的代码已过时，请重新生成";
    QTest::newRow("a field row deleted") << "delete-field" << "USERS：表已修改，各页的代码已过时，请重新生成";
    QTest::newRow("the table deleted") << "delete-table" << "USERS：表已删除，各页的代码已过时";
    // Only the table whose code the panes hold counts, even while another one is current.
    QTest::newRow("another table's field") << "other" << "USERS：已生成";
    // Two tables named USERS now: the word says which one the panes hold.
    QTest::newRow("copy of the table") << "copy" << "USERS（User）：已生成";
    // A value typed but not posted is not in the store yet, so the panes still agree with it.
    QTest::newRow("edit not stored yet") << "pending" << "USERS：已生成";
}

void TestPanes::statusNamesGeneratedTable()
{
    QFETCH(QString, change);
    QFETCH(QString, status);
    // The reference binds to the parts without copying the window, and a temporary bound this way
    // lives to the end of the test.
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    QCOMPARE(paneState(form), QString());
    form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    Settle();
    QCOMPARE(paneState(form), QStringLiteral("USERS：已生成"));

    DataGrid *tables = Grid(form, "DBGrid1");
    DataGrid *fields = Grid(form, "DBGrid2");
    if (change == QLatin1String("field") || change == QLatin1String("field-back")) {
        Type(fields, 2, "CName", QStringLiteral("邮箱"));
        Press(form, "DBNavigator2", RecordNavigator::Post);
        if (change == QLatin1String("field-back")) {
            // Puts back the value the row had at first. It is posted separately, so the store goes
            // through the changed state and returns from it.
            Type(fields, 2, "CName", QStringLiteral("中文Email"));
            Press(form, "DBNavigator2", RecordNavigator::Post);
        }
    } else if (change == QLatin1String("table")) {
        Type(tables, 0, "Desca", QStringLiteral("用户"));
        Press(form, "DBNavigator1", RecordNavigator::Post);
    } else if (change == QLatin1String("insert")) {
        Press(form, "DBNavigator2", RecordNavigator::Insert);
        // The row number is asked from the model after Insert, so the test does not assume where
        // the new row appears.
        Type(fields, form.fields()->currentRow(), "FieldName", QStringLiteral("Phone"));
        Press(form, "DBNavigator2", RecordNavigator::Post);
    } else if (change == QLatin1String("delete-field")) {
        Click(fields, 3, "FieldName");
        Press(form, "DBNavigator2", RecordNavigator::Delete);
    } else if (change == QLatin1String("delete-table")) {
        Press(form, "DBNavigator1", RecordNavigator::Delete);
    } else if (change == QLatin1String("other")) {
        // The field grid shows the fields of the current table, so the other table is clicked
        // first; row 0 below is then one of its fields.
        Click(tables, 1, "TableName");
        Type(fields, 0, "CName", QStringLiteral("部门编号"));
        Press(form, "DBNavigator2", RecordNavigator::Post);
    } else if (change == QLatin1String("copy")) {
        form.copyTable();
        Settle();
    } else if (change == QLatin1String("pending")) {
        Type(fields, 2, "CName", QStringLiteral("邮箱"));
    }
    Settle();
    QCOMPARE(paneState(form), status);
    // Each of the two delete rows brings up exactly one question. The other rows must bring up
    // none, which also catches an unexpected error box.
    QCOMPARE(dialogs.texts.size(), change.startsWith(QLatin1String("delete")) ? 1 : 0);
    // Generate again makes the panes current (or, with the table gone, names the new current one).
    if (change != QLatin1String("delete-table")) {
        // Goes back to the first table, because the row for the other table left the second one
        // current.
        Click(tables, 0, "TableName");
        form.generate();
        // After copying, two tables are called USERS, so the name keeps its class in brackets even
        // when the code is fresh.
        QCOMPARE(paneState(form), change == QLatin1String("copy") ? status : QStringLiteral("USERS：已生成"));
    }
}

// A single window goes through the whole life of the bar. Each part starts from the selection and
// focus the part before it left, so the steps cannot be reordered freely.
void TestPanes::findBar()
{
    const QString path = storePath();
    MakeTwoTables(path);
    MainWindow form(path);
    form.show();
    form.generate();
    CodePane *pane = form.pane("reDO");
    auto *bar = form.findChild<FindBar *>(QStringLiteral("reDOFind"));
    QVERIFY(bar);
    QVERIFY(!bar->isVisible());
    showTabOf(form, pane);
    pane->setFocus();
    // The search starts at the cursor, so this is what makes the first hit at[0].
    pane->setCursorPosition(0, 0);

    const QString text = pane->toPlainText();
    QTest::keyClick(pane, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    QVERIFY(bar->input()->hasFocus());
    const QList<long> at = occurrences(pane, QStringLiteral("UserID"));
    // The steps below use at[0] to at[2]; a fourth match makes the F3 loop go on past those
    // already visited.
    QVERIFY(at.size() > 3);
    // Typing finds the first match; Enter and F3 go on, Shift+F3 goes back.
    QTest::keyClicks(bar->input(), QStringLiteral("userid"));
    // After six keystrokes the selection must still be on the first match and not have moved on
    // with each letter. The selected text keeps the pane's capitals although the needle was typed
    // in lower case.
    QCOMPARE(selectionStart(pane), at[0]);
    QCOMPARE(pane->selectedText(), QStringLiteral("UserID"));
    QTest::keyClick(bar->input(), Qt::Key_Return);
    QCOMPARE(selectionStart(pane), at[1]);
    QTest::keyClick(bar->input(), Qt::Key_F3);
    QCOMPARE(selectionStart(pane), at[2]);
    QTest::keyClick(bar->input(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(selectionStart(pane), at[1]);
    // F3 works from the pane too, and wraps at the end.
    pane->setFocus();
    // Shift+F3 left the selection on at[1], so the first F3 from the pane must reach at[2].
    for (qsizetype i = 2; i < at.size(); ++i) {
        QTest::keyClick(pane, Qt::Key_F3);
        QCOMPARE(selectionStart(pane), at[i]);
    }
    QTest::keyClick(pane, Qt::Key_F3);
    QCOMPARE(selectionStart(pane), at[0]);

    // Chinese comes through the input method, as it does for a user.
    bar->input()->setFocus();
    // With the old needle selected, the committed text replaces it instead of being joined to it.
    bar->input()->selectAll();
    QInputMethodEvent chinese;
    chinese.setCommitString(QStringLiteral("不在这里"));
    QApplication::sendEvent(bar->input(), &chinese);
    QCOMPARE(bar->input()->text(), QStringLiteral("不在这里"));
    QVERIFY(bar->findChild<QLabel *>(QStringLiteral("notFound"))->isVisible());
    // Esc in the input both hides the bar and hands the keyboard back to the pane, so that the
    // user can go on typing there.
    QTest::keyClick(bar->input(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QVERIFY(pane->hasFocus());
    // Esc in the pane closes the bar as well; with the bar closed, the pane keeps its Esc.
    QTest::keyClick(pane, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    // None of the keys sent to the pane so far, Ctrl+F, F3 and Esc, may leave a character in it.
    QCOMPARE(pane->toPlainText(), text);

    // Matches after Chinese characters on the same line, where characters and bytes differ.
    CodePane *vo = form.pane("reVO");
    auto *voBar = form.findChild<FindBar *>(QStringLiteral("reVOFind"));
    // The three matches start at bytes 6, 18 and 25 but at characters 2, 8 and 13. A search that
    // mixed up the two counts would select the wrong place.
    vo->setPlainText(QStringLiteral("中文abc，中文abc\n中abc\n"));
    vo->setCursorPosition(0, 0);
    showTabOf(form, vo);
    vo->setFocus();
    QTest::keyClick(vo, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(voBar->input(), QStringLiteral("abc"));
    const QList<long> abc = occurrences(vo, QStringLiteral("abc"));
    QCOMPARE(abc.size(), 3);
    // The fourth round expects abc[0] again, which is the wrap at the end of the text.
    for (long expected : {abc[0], abc[1], abc[2], abc[0]}) {
        QCOMPARE(selectionStart(vo), expected);
        QTest::keyClick(voBar->input(), Qt::Key_F3);
    }
    // The loop ends with one more F3, so the selection is on abc[1] here. Two steps back go to
    // abc[0] and then, past the beginning, to abc[2].
    QTest::keyClick(voBar->input(), Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(voBar->input(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(selectionStart(vo), abc[2]);
}

void TestPanes::findKeyWhicheverWayThePaneWasReached_data()
{
    QTest::addColumn<QString>("from"); // the pane that had the keyboard, or the field grid
    QTest::addColumn<QString>("pane");
    // The value click uses the mouse on the tab; the other value moves there with Ctrl+Tab.
    QTest::addColumn<QString>("how");
    QTest::newRow("click on the DO tab from the field grid") << "DBGrid2" << "reDO" << "click";
    QTest::newRow("click on the ListHead tab from the field grid") << "DBGrid2" << "ListHead" << "click";
    QTest::newRow("click on the oracle tab from the VO pane") << "reVO" << "reOracle" << "click";
    QTest::newRow("Ctrl+Tab from the VO pane") << "reVO" << "reDO" << "ctrl-tab";
    QTest::newRow("click on the DO tab from the banner") << "CppWebBrowser1" << "reDO" << "click";
    QTest::newRow("click on the import tab from the banner") << "CppWebBrowser1" << "reImport" << "click";
    // An empty name means that whatever has the focus gives it up before the click.
    QTest::newRow("click on the DO tab with no focus") << "" << "reDO" << "click";
    QTest::newRow("click on the DO tab, the tab bar focused") << "tabBar" << "reDO" << "click";
}

// Ctrl+F opens the find bar of the pane whose tab is shown, also right after a click on the
// tab, which gives the keyboard to no one.
void TestPanes::findKeyWhicheverWayThePaneWasReached()
{
    QFETCH(QString, from);
    QFETCH(QString, pane);
    QFETCH(QString, how);
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    // Widgets have the keyboard focus only in the active window, so the hasFocus checks below
    // depend on this and on the wait after it.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    // The name is tried as a pane first, then as no widget at all, then as the tab bar, and last
    // as the object name of some child, such as DBGrid2 or CppWebBrowser1.
    QWidget *start = form.pane(from)                   ? static_cast<QWidget *>(form.pane(from))
                     : from.isEmpty()                 ? nullptr
                     : from == QLatin1String("tabBar") ? static_cast<QWidget *>(tabs->tabBar())
                                                       : form.findChild<QWidget *>(from);
    // A pane's tab must be in front before the pane can take the focus. For a null start the cast
    // gives null as well, so the row without focus passes through.
    if (auto *code = qobject_cast<CodePane *>(start))
        showTabOf(form, code);
    if (start) {
        start->setFocus();
        Settle();
        QVERIFY(start->hasFocus());
    } else if (QApplication::focusWidget()) {
        QApplication::focusWidget()->clearFocus();
    }
    CodePane *target = form.pane(pane);
    int index = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(target))
            index = i;
    if (how == QLatin1String("click")) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    } else {
        // The focus can move with the page, so each Ctrl+Tab goes to the widget that has it at
        // that moment. The loop ends only when the wanted tab is current.
        while (tabs->currentIndex() != index)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    }
    Settle();
    QCOMPARE(tabs->currentIndex(), index);
    QWidget *focus = QApplication::focusWidget();
    // The key goes where a real key press would go. With no focus widget it is sent to the window
    // itself, since keyClick needs a receiver.
    QTest::keyClick(focus ? focus : static_cast<QWidget *>(&form), Qt::Key_F, Qt::ControlModifier);
    Settle();
    auto *bar = form.findChild<FindBar *>(pane + QStringLiteral("Find"));
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    QVERIFY(bar->input()->hasFocus());
}

void TestPanes::loadAndSaveTemplate()
{
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    MainWindow form(path);
    form.show();
    Settle();
    // Bytes as a template file may have them: CRLF, tabs, Chinese, no line break at the end.
    const QByteArray bytes = "<table>\r\n\t<tr><td>标题</td></tr>\n</table>";
    const QString file = m_dir.filePath(QStringLiteral("head.html"));
    {
        // The block closes the file before the load button reads it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ModalScript script;
    // Queued before the click, because the file dialog can come up while click() is still running.
    script.choose(file);
    form.findChild<TemplateBar *>(QStringLiteral("ListHeadTemplate"))
        ->findChild<QPushButton *>(QStringLiteral("loadTemplate"))
        ->click();
    Settle();
    QVERIFY(script.done());
    // Compared as bytes, so a changed line end, a lost tab or an added final line break would
    // show.
    QCOMPARE(form.pane("ListHead")->toPlainText().toUtf8(), bytes);
    form.generate();
    // The expectation is built without the window: the default templates with only listHead
    // replaced by the file's text, run on the first table.
    Templates edited = Templates::defaults();
    edited.listHead = QString::fromUtf8(bytes);
    auto reference = Store::open(path);
    const RunResult expected = RunGeneration(*reference, ids[0], edited);
    QCOMPARE(form.pane("reListJsp")->toPlainText(), expected.text(OutputKind::List));
    QCOMPARE(form.pane("reEditJsp")->toPlainText(), expected.text(OutputKind::Edit));

    // Saving writes the pane's text exactly.
    CodePane *bottom = form.pane("reBottom");
    // The added Chinese comment makes the saved file depend on the encoding, which must be UTF-8.
    bottom->setPlainText(bottom->toPlainText() + QStringLiteral("<!-- 页脚 -->\n"));
    const QString saved = m_dir.filePath(QStringLiteral("bottom.html"));
    // The same script serves the second dialog, so done() below covers both choices.
    script.choose(saved);
    form.findChild<TemplateBar *>(QStringLiteral("reBottomTemplate"))
        ->findChild<QPushButton *>(QStringLiteral("saveTemplate"))
        ->click();
    Settle();
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('\n'))));
    QCOMPARE(fileBytes(saved), bottom->toPlainText().toUtf8());
    // A save shows nothing else: the status bar says it happened, and where.
    QCOMPARE(form.statusBar()->currentMessage(),
             QStringLiteral("模板 ListBottom 已保存到 %1。").arg(QDir::toNativeSeparators(saved)));
}

void TestPanes::unreadableTemplateKeepsPane()
{
    const QString path = storePath();
    MakeTwoTables(path);
    MainWindow form(path);
    auto *bar = form.findChild<TemplateBar *>(QStringLiteral("reImportTemplate"));
    QVERIFY(bar);
    QString error;
    // Called directly and not through the button, so the failure comes back as false and a
    // message, with no dialog to answer. The message must name the file.
    QVERIFY(!bar->load(m_dir.filePath(QStringLiteral("missing.txt")), &error));
    QVERIFY2(error.contains(QStringLiteral("missing.txt")), qPrintable(error));
    QCOMPARE(form.pane("reImport")->toPlainText(), DefaultImportTemplate());
    // The folder does not exist, so the file cannot be created. A failed save, like the failed
    // load above, must not leave the pane marked as edited.
    QVERIFY(!bar->save(m_dir.filePath(QStringLiteral("no/such/folder/t.txt")), &error));
    QVERIFY(!bar->isEdited());
}

// The files orvane-gen refuses as a template are refused by the window's load button too.
void TestPanes::refusedTemplateKeepsPane_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // empty: the file loads
    QTest::addColumn<QString>("details");
    // The byte E9 opens a sequence of three bytes in UTF-8, but the less-than sign after it is no
    // continuation byte, so the text is invalid.
    QTest::newRow("not UTF-8") << QByteArray("<p>caf\xe9</p>\n") << QStringLiteral("不是 UTF-8 文本")
                               << QStringLiteral("not valid UTF-8");
    // One byte above the limit, 1048577 in all. The next row has exactly 1048576 and must load, so
    // the limit itself is still allowed.
    QTest::newRow("larger than 1 MiB") << QByteArray(1024 * 1024 + 1, 'a') << QStringLiteral("大于 1 MiB")
                                       << QStringLiteral("larger than 1 MiB");
    QTest::newRow("1 MiB exactly") << QByteArray(1024 * 1024, 'a') << QString() << QString();
}

void TestPanes::refusedTemplateKeepsPane()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(QString, details);
    const QString path = storePath();
    MakeTwoTables(path);
    MainWindow form(path);
    form.show();
    Settle();
    const QString file = m_dir.filePath(QStringLiteral("refused%1.txt").arg(m_count));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The size decides the outcome: if the last byte were lost, the file that is too large
        // would become one that loads.
        QCOMPARE(f.write(bytes), bytes.size());
    }
    ModalScript script;
    script.choose(file);
    // Only a refusal brings up a box to confirm. For the file that loads no click is queued, and
    // the check of unexpected below wants no box at all.
    if (!reason.isEmpty())
        script.click(QStringLiteral("OK"));
    auto *bar = form.findChild<TemplateBar *>(QStringLiteral("reImportTemplate"));
    bar->findChild<QPushButton *>(QStringLiteral("loadTemplate"))->click();
    Settle();
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('\n'))));
    if (reason.isEmpty()) {
        QCOMPARE(form.pane("reImport")->toPlainText().toUtf8(), bytes);
        return;
    }
    // Also guards the access to boxes[0] in the lines that follow.
    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(script.boxes[0].text, QStringLiteral("模板 import 没有载入，窗格里的文本没有变。"));
    QVERIFY2(script.boxes[0].informative.contains(reason), qPrintable(script.boxes[0].informative));
    // The box itself speaks Chinese, while its details keep the English wording with the full path
    // of the file.
    QCOMPARE(script.boxes[0].detailed, file + QStringLiteral(": cannot read the template: ") + details);
    QCOMPARE(form.pane("reImport")->toPlainText(), DefaultImportTemplate());
    // A refused file must not count as an edit, or closing the window would ask about a change the
    // user never made.
    QVERIFY(!bar->isEdited());
}

void TestPanes::closingAsksAboutEditedTemplates_data()
{
    QTest::addColumn<QString>("edit");      // what happens to the templates
    QTest::addColumn<QString>("answer");    // the button of the question; empty: no question expected
    QTest::addColumn<QString>("saveAs");    // the file chosen in the save dialog ("" cancels it)
    QTest::addColumn<bool>("closes");
    // The first three rows end with nothing left to save, so the window must close without asking.
    QTest::newRow("not edited") << "none" << "" << "" << true;
    QTest::newRow("edited and changed back") << "back" << "" << "" << true;
    QTest::newRow("loaded, then saved") << "saved" << "" << "" << true;
    QTest::newRow("do not save") << "edit" << "不保存" << "" << true;
    QTest::newRow("cancel") << "edit" << "取消" << "" << false;
    QTest::newRow("save") << "edit" << "保存…" << "closing.jsp" << true;
    // Giving up in the save dialog has to stop the closing too, or the edit would be lost although
    // the user chose to save it.
    QTest::newRow("save dialog cancelled") << "edit" << "保存…" << "" << false;
}

void TestPanes::closingAsksAboutEditedTemplates()
{
    QFETCH(QString, edit);
    QFETCH(QString, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    const QString path = storePath();
    MakeTwoTables(path);
    // Stays empty when no file is to be chosen. Passed to choose, the empty name cancels the save
    // dialog.
    const QString target = saveAs.isEmpty() ? QString() : m_dir.filePath(QString::number(m_count) + saveAs);
    QString editedText;
    {
        // The inner block destroys this window before the last lines open another one on the same
        // store.
        MainWindow form(path);
        form.show();
        Settle();
        CodePane *head = form.pane("ListHead");
        auto *bar = form.findChild<TemplateBar *>(QStringLiteral("ListHeadTemplate"));
        if (edit != QLatin1String("none")) {
            head->setCursorPosition(0, 0);
            head->setFocus();
            QTest::keyClicks(head, QStringLiteral("<p>"));
            editedText = head->toPlainText();
        }
        if (edit == QLatin1String("back")) {
            // Three presses take back the three characters of the typed tag. The text then equals
            // the default again and must not count as edited.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(head, Qt::Key_Backspace);
        } else if (edit == QLatin1String("saved")) {
            QString error;
            // Saves without a dialog. Afterwards the pane still differs from the default text, but
            // it agrees with its file, so no question may come.
            QVERIFY2(bar->save(m_dir.filePath(QStringLiteral("kept%1.jsp").arg(m_count)), &error), qPrintable(error));
        }
        ModalScript script;
        // Both answers are queued before close(), in the order the dialogs appear: first the
        // question, then the file dialog if the answer was to save.
        if (!answer.isEmpty())
            script.click(answer);
        if (answer == QStringLiteral("保存…"))
            script.choose(target);
        // QWidget::close returns false when the window refuses the close event, which is how a
        // cancelled question shows here.
        QCOMPARE(form.close(), closes);
        QVERIFY(script.done());
        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('\n'))));
        if (!answer.isEmpty())
            QCOMPARE(script.boxes[0].text,
                     QStringLiteral("模板 ListHead 已修改。下次启动时模板仍从默认文本开始。关闭前把修改保存到文件吗？"));
        // The file must hold the text with the typed tag, as it was captured before closing.
        if (!target.isEmpty())
            QCOMPARE(fileBytes(target), editedText.toUtf8());
        QCOMPARE(form.isVisible(), !closes);
        if (!closes) {
            // Still edited: closing without saving is still possible.
            script.click(QStringLiteral("不保存"));
            QVERIFY(form.close());
        }
    }
    // The next start has the default templates again.
    MainWindow again(path);
    // Holds for the row that saved to a file as well: the saved copy is not loaded by itself at
    // the next start.
    QCOMPARE(again.pane("ListHead")->toPlainText(), DefaultListHeadTemplate());
}

QTEST_MAIN(TestPanes)
#include "test_panes.moc"
