// The window from the keyboard: the record keys of the grids, Generate and copy by shortcut,
// and text typed through an input method as the first keys of a cell edit.

#include "gui_support.h"

#include "run/run.h"
#include "model/templates.h"

#include <QInputMethodEvent>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace orvane;
using namespace orvane::gui;

// Drives the main window with synthetic key, mouse and input-method events, then compares what the
// window shows with what SQL reads back from the store file. A typical test fills the file with
// MakeTwoTables before Window opens it, and has its DialogWatcher in place before the window
// exists, so that an unexpected message box fails the test with its text. Keys go through key(),
// which aims at whichever widget has the focus at that moment, so a cell must be clicked or a pane
// focused first. A slot ending in _data supplies the rows that the slot of the same name runs on,
// and the strings in those rows steer its branches.
class TestKeyboard : public GuiTestCase {
    Q_OBJECT

private slots:
    void insertKeyAppendsFieldRows();
    void insertOpensFirstCell_data();
    void insertOpensFirstCell();
    void deleteKeyAsks_data();
    void deleteKeyAsks();
    void enterStoresEscCancels_data();
    void enterStoresEscCancels();
    void enterKeepsTheCell_data();
    void enterKeepsTheCell();
    void generateShortcuts_data();
    void generateShortcuts();
    void shortcutsInTooltips();
    void copyOpensClassName_data();
    void copyOpensClassName();
    void ctrlDInPaneDuplicatesLine();
    void firstKeysOfAnEdit_data();
    void firstKeysOfAnEdit();
    void ctrlTabLeavesGrid_data();
    void ctrlTabLeavesGrid();
};

namespace {

// A window on the two test tables, shown and active, so that keys reach the focus widget.
struct Window {
    // The form opens the store here, so rows the test wants to see at the start must be in the
    // file before a Window is built.
    explicit Window(const QString &path) : form(path)
    {
        form.show();
        activate();
    }
    // Also after a message box: offscreen, nothing gives the window the keyboard back.
    void activate()
    {
        // Activation arrives through the event loop, hence the wait. Without an active window
        // QApplication::focusWidget() is null, and key() and focusedEditor() have nothing to work
        // on.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Settle();
    }
    MainWindow form;
};

// The line edit that has the keyboard, inside a grid's open editor.
QLineEdit *focusedEditor(DataGrid *grid)
{
    // The focus widget may be a plain line edit or a combo box that holds the focus itself; for
    // the latter its inner line edit is returned. A combo box that is not editable has no line
    // edit and gives null.
    QWidget *w = QApplication::focusWidget();
    auto *line = qobject_cast<QLineEdit *>(w);
    if (!line && qobject_cast<QComboBox *>(w))
        line = static_cast<QComboBox *>(w)->lineEdit();
    // A line edit elsewhere in the window does not count: null means that no editor of this grid
    // has the keyboard, which callers check before typing.
    return line && grid->isAncestorOf(line) ? line : nullptr;
}

void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The target is looked up for each key, not kept by the caller: once Insert, F2 or Tab has
    // opened an editor, the next key has to go to that editor and no longer to the grid.
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(k), mods);
    Settle();
}

// Shows the tab of a code pane and gives the pane the keyboard.
void focusPane(MainWindow &form, const QString &name)
{
    CodePane *pane = form.pane(name);
    QVERIFY(pane);
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    // The pane sits somewhere below a tab page, so its page is found by ancestry. The page has to
    // be in front before setFocus(), since a widget on a hidden page does not get the keyboard.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(pane))
            tabs->setCurrentIndex(i);
    pane->setFocus();
    Settle();
    QVERIFY(pane->hasFocus());
}

} // namespace

// The cursor starts on row 1 of four, so a row inserted at the cursor would be told apart from one
// appended at the end: the first new row must have index 4, the second index 5.
void TestKeyboard::insertKeyAppendsFieldRows()
{
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    DialogWatcher dialogs;
    Window w(path);
    DataGrid *grid = Grid(w.form, "DBGrid2");
    Click(grid, 1, "FieldName");
    // Two rows one after the other, 序号 left empty: each gets the next number.
    for (const char *name : {"Added", "Second"}) {
        key(Qt::Key_Insert);
        const int row = w.form.fields()->currentRow();
        QCOMPARE(row, w.form.fields()->rowCount() - 1);
        QLineEdit *line = focusedEditor(grid);
        QVERIFY2(line, "no editor has the keyboard");
        QCOMPARE(grid->currentIndex(), Cell(grid, row, "FieldName"));
        QTest::keyClicks(line, QString::fromLatin1(name));
        // Return has to store the row before the loop goes on; the second Insert then starts from
        // a row that is no longer in editing.
        key(Qt::Key_Return);
        QVERIFY(!w.form.fields()->isEditing());
    }
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    // Read from the file, not from the grid: the four fields hold 1 to 4, so the rows whose number
    // was left empty must have been stored with 5 and 6.
    QCOMPARE(StoredRows(path, QStringLiteral("SELECT FieldName || ':' || Seq FROM TFieldName WHERE TableID = %1 "
                                       "ORDER BY Seq")
                            .arg(ids[0])),
             QStringList({"UserID:1", "LoginName:2", "Email:3", "CreateTime:4", "Added:5", "Second:6"}));
}

// The two grids place a new row differently. With the cursor on row 1 the table grid puts it at
// row 1, ahead of the row that was there, while the field grid appends it after its four rows, at
// index 4.
void TestKeyboard::insertOpensFirstCell_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("column"); // where the editor opens
    QTest::addColumn<int>("row");        // of the new row, with the cursor on row 1
    QTest::newRow("+ in the table grid") << "button" << "DBGrid1" << "TableName" << 1;
    QTest::newRow("Insert in the table grid") << "key" << "DBGrid1" << "TableName" << 1;
    QTest::newRow("+ in the field grid") << "button" << "DBGrid2" << "FieldName" << 4;
    QTest::newRow("Insert in an open editor") << "editor-key" << "DBGrid2" << "FieldName" << 4;
}

void TestKeyboard::insertOpensFirstCell()
{
    QFETCH(QString, how);
    QFETCH(QString, grid);
    QFETCH(QString, column);
    QFETCH(int, row);
    const QString path = storePath();
    MakeTwoTables(path);
    DialogWatcher dialogs;
    Window w(path);
    const bool tables = grid == QLatin1String("DBGrid1");
    DataGrid *view = Grid(w.form, tables ? "DBGrid1" : "DBGrid2");
    // The click is on a column other than the expected one, so the test also shows that the cursor
    // moves to the column named in the data row.
    Click(view, 1, "Desca");
    if (how == QLatin1String("editor-key")) {
        key(Qt::Key_F2);
        QVERIFY(focusedEditor(view));
    }
    // "editor-key" ends in "key" as well, so both keyboard cases press Insert here and just
    // "button" goes through the navigator. In the editor case the key reaches the line edit first
    // and must still make a new row.
    if (how.endsWith(QLatin1String("key")))
        key(Qt::Key_Insert);
    else
        Press(w.form, tables ? "DBNavigator1" : "DBNavigator2", RecordNavigator::Insert);
    // The keyboard is in the new row's editor, not on the button.
    QLineEdit *line = focusedEditor(view);
    // On failure the message names the class of the widget that has the focus instead, for example
    // the button that was pressed.
    QVERIFY2(line, QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    QCOMPARE(view->currentIndex(), Cell(view, row, column.toLatin1().constData()));
    QTest::keyClicks(line, QStringLiteral("NEWROW"));
    key(Qt::Key_Return);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    const QString table = tables ? QStringLiteral("TTableName") : QStringLiteral("TFieldName");
    // The data's column name serves as the SQL column too. The row is found by its value, so this
    // holds wherever the new row was stored.
    QCOMPARE(StoredRows(path, QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 'NEWROW'").arg(table, column)),
             QStringList({"1"}));
}

// The question has its second line, with the number of fields, just for a table that has some. Row
// 2 of the table grid is the table without fields that the test adds itself.
void TestKeyboard::deleteKeyAsks_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("question");
    QTest::newRow("table with fields") << "DBGrid1" << 0 << "删除表“USERS”吗？\n它的 4 个字段也会一起删除。";
    QTest::newRow("table without fields") << "DBGrid1" << 2 << "删除表“EMPTY”吗？";
    QTest::newRow("field") << "DBGrid2" << 2 << "删除字段“Email”吗？";
}

void TestKeyboard::deleteKeyAsks()
{
    QFETCH(QString, grid);
    QFETCH(int, row);
    QFETCH(QString, question);
    const QString path = storePath();
    MakeTwoTables(path);
    {
        auto store = Store::open(path);
        TableRow empty;
        empty.TableName = QStringLiteral("EMPTY");
        store->insertTable(empty);
    }
    // UNION ALL keeps one line for each count even when both are equal, so a change in either
    // count changes the list.
    const QStringList before =
        StoredRows(path, "SELECT count(*) FROM TTableName UNION ALL SELECT count(*) FROM TFieldName");
    DialogWatcher dialogs;
    Window w(path);
    DataGrid *view = Grid(w.form, grid.toLatin1().constData());
    Click(view, row, grid == QLatin1String("DBGrid1") ? "TableName" : "FieldName");
    // The answer has to be set before the key is sent: the box opens and is answered while key()
    // runs, and its text is already recorded when key() returns.
    dialogs.answer = QMessageBox::Cancel;
    key(Qt::Key_Delete);
    QCOMPARE(dialogs.texts, QStringList({question}));
    QCOMPARE(StoredRows(path, "SELECT count(*) FROM TTableName UNION ALL SELECT count(*) FROM TFieldName"), before);

    // In an open editor Delete deletes text, never the row.
    w.activate();
    view->edit(view->currentIndex());
    Settle();
    QVERIFY(focusedEditor(view));
    key(Qt::Key_Delete);
    // Still the one question from before: the key was used up by the editor.
    QCOMPARE(dialogs.texts.size(), 1);

    dialogs.answer = QMessageBox::Ok;
    // Esc closes the editor first; with it open, the next Delete would again go to the text and
    // ask nothing.
    key(Qt::Key_Escape);
    QVERIFY(!view->isEditing());
    key(Qt::Key_Delete);
    QCOMPARE(dialogs.texts.size(), 2);
    // One comparison serves all three data rows: deleting USERS lowers both counts, deleting EMPTY
    // the first one, deleting Email the second one.
    QVERIFY(StoredRows(path, "SELECT count(*) FROM TTableName UNION ALL SELECT count(*) FROM TFieldName") != before);
}

// The test reads these names in parts: the prefix "grid-" moves the focus from the editor to the
// grid before the last key, the ending "esc" picks Escape, and "keypad-enter" picks the keypad's
// key. Whatever remains, "enter" and "grid-enter", presses Return.
void TestKeyboard::enterStoresEscCancels_data()
{
    QTest::addColumn<QString>("finish");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Enter in the editor") << "enter" << true;
    QTest::newRow("keypad Enter in the editor") << "keypad-enter" << true;
    QTest::newRow("Enter on the grid") << "grid-enter" << true;
    QTest::newRow("Esc in the editor") << "esc" << false;
    QTest::newRow("Esc on the grid") << "grid-esc" << false;
}

void TestKeyboard::enterStoresEscCancels()
{
    QFETCH(QString, finish);
    QFETCH(bool, stored);
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    DialogWatcher dialogs;
    Window w(path);
    DataGrid *grid = Grid(w.form, "DBGrid2");
    // Two cells of one row: the first edit is cached when the cursor moves to the second.
    Click(grid, 2, "CName");
    key(Qt::Key_F2);
    QVERIFY(focusedEditor(grid));
    // End drops any selection and goes behind the text, so that X is added to it: 中文Email becomes
    // 中文EmailX instead of being replaced.
    key(Qt::Key_End);
    QTest::keyClicks(focusedEditor(grid), QStringLiteral("X"));
    key(Qt::Key_Tab); // to Java类型, and its editor opens
    QVERIFY(w.form.fields()->isEditing());
    QLineEdit *line = focusedEditor(grid);
    QVERIFY(line);
    // The opposite of the first cell: the old String is selected so that int replaces it.
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("int"));
    if (finish.startsWith(QLatin1String("grid-"))) {
        // Committing the editor hands its text to the row but does not store the row: the model is
        // still in editing afterwards, and that is the state in which the grid itself must handle
        // Enter and Esc.
        grid->commitEditor();
        grid->setFocus();
        Settle();
        QVERIFY(w.form.fields()->isEditing());
    }
    if (finish.endsWith(QLatin1String("esc")))
        key(Qt::Key_Escape);
    else if (finish == QLatin1String("keypad-enter"))
        key(Qt::Key_Enter, Qt::KeypadModifier);
    else
        key(Qt::Key_Return);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    // Two separate states have to end: the row edit in the model, checked here, and the open cell
    // editor in the grid, checked next.
    QVERIFY(!w.form.fields()->isEditing());
    QVERIFY(!grid->isEditing());
    const QString want = stored ? QStringLiteral("中文EmailX|int") : QStringLiteral("中文Email|String");
    // Both cells are compared because Esc must also take back the first one, although Tab had
    // already left it. A row half stored, such as 中文EmailX|String, would fail either way.
    QCOMPARE(StoredRows(path, QStringLiteral("SELECT CName || '|' || JavaType FROM TFieldName WHERE TableID = %1 "
                                       "AND FieldName = 'Email'")
                            .arg(ids[0])),
             QStringList({want}));
    // The grid's model has to agree with the file: after Esc it shows the old values again.
    QCOMPARE(w.form.fields()->value(2, "CName").toString() + QLatin1Char('|') + w.form.fields()->value(2, "JavaType").toString(),
             want);
}

// The expected text is the whole column joined by commas, so a 9 in the wrong row is seen. For
// Length, 10,40,40,40 with 33 and then 9 typed on row 1 gives 10,9,40,40; had Enter moved the
// cursor down, it would be 10,33,9,40.
void TestKeyboard::enterKeepsTheCell_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("how"); // how the first value is stored
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("rows"); // the column of every row of the grid afterwards
    // Row 1 of USERS' fields; 9 is typed on the cell Enter left the cursor on.
    QTest::newRow("field grid, Enter in the editor")
        << "DBGrid2" << 1 << "Length" << "editor" << "TFieldName" << "10,9,40,40";
    QTest::newRow("field grid, keypad Enter in the editor")
        << "DBGrid2" << 1 << "Length" << "keypad" << "TFieldName" << "10,9,40,40";
    QTest::newRow("field grid, Enter on the grid") << "DBGrid2" << 2 << "CName" << "grid" << "TFieldName"
                                                   << "中文UserID,中文LoginName,9,中文CreateTime";
    QTest::newRow("table grid, Enter in the editor") << "DBGrid1" << 0 << "Desca" << "editor" << "TTableName" << "9,~";
}

// Enter stores the row and leaves the cursor on the cell it was on: the next key edits that
// cell, not another row's.
void TestKeyboard::enterKeepsTheCell()
{
    QFETCH(QString, grid);
    QFETCH(int, row);
    QFETCH(QString, column);
    QFETCH(QString, how);
    QFETCH(QString, table);
    QFETCH(QString, rows);
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    DialogWatcher dialogs;
    Window w(path);
    DataGrid *view = Grid(w.form, grid.toLatin1().constData());
    const QByteArray name = column.toLatin1();
    Click(view, row, name.constData());
    // Typed on the grid without F2: the first digit has to open the editor by itself. The 33 is
    // stored by Enter below and must later be gone from the column.
    QTest::keyClicks(view, QStringLiteral("33"));
    QVERIFY(focusedEditor(view));
    if (how == QLatin1String("grid")) {
        view->commitEditor();
        view->setFocus();
        Settle();
    }
    if (how == QLatin1String("keypad"))
        key(Qt::Key_Enter, Qt::KeypadModifier);
    else
        key(Qt::Key_Return);
    QVERIFY(!view->isEditing());
    QCOMPARE(view->currentIndex(), Cell(view, row, name.constData()));
    // Typing opens the editor again and replaces the whole value, so the cell ends as 9 and not as
    // 339.
    QTest::keyClicks(view, QStringLiteral("9"));
    key(Qt::Key_Return);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    // TFieldName holds the fields of both tables, so it is narrowed to USERS; the order matches
    // that of the rows in the grid.
    const QString where = table == QLatin1String("TFieldName") ? QStringLiteral("WHERE TableID = %1 ORDER BY Seq").arg(ids[0])
                                                               : QStringLiteral("ORDER BY TableID");
    QCOMPARE(StoredRows(path, QStringLiteral("SELECT %1 FROM %2 %3").arg(column, table, where)).join(QLatin1Char(',')),
             rows);
}

// Key and modifiers travel as int and are cast back when sent. The last column is "editor", "grid"
// or otherwise the name of a code pane, which goes to focusPane() as it stands.
void TestKeyboard::generateShortcuts_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("from"); // where the keyboard is
    QTest::newRow("Ctrl+Return in a cell editor") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "editor";
    QTest::newRow("Ctrl+keypad Enter on the grid")
        << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier) << "grid";
    QTest::newRow("F5 in an output pane") << int(Qt::Key_F5) << 0 << "reVO";
    QTest::newRow("Ctrl+Return in an output pane") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "reOracle";
    QTest::newRow("Ctrl+Return in a template pane") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "ListHead";
}

void TestKeyboard::generateShortcuts()
{
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    QFETCH(QString, from);
    const QString path = storePath();
    const QList<qint64> ids = MakeTwoTables(path);
    DialogWatcher dialogs;
    Window w(path);
    DataGrid *grid = Grid(w.form, "DBGrid1");
    if (from == QLatin1String("editor")) {
        // The class name in editing is stored first and used.
        Click(grid, 0, "ClassName");
        key(Qt::Key_F2);
        QLineEdit *line = focusedEditor(grid);
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("Member"));
    } else if (from == QLatin1String("grid")) {
        Click(grid, 0, "TableName");
    } else {
        focusPane(w.form, from);
    }
    key(keyCode, Qt::KeyboardModifiers(modifiers));
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    // The reference is generated from the file after the key was pressed, so it contains the class
    // name the shortcut had to store. Opened earlier, it would still have the old name.
    auto reference = Store::open(path);
    const RunResult expected = RunGeneration(*reference, ids[0], Templates::defaults());
    QVERIFY(expected.ok());
    QCOMPARE(w.form.pane("reVO")->toPlainText(), expected.text(OutputKind::VO));
    // The comparison above would also pass if the edit had never been stored, since pane and
    // reference would then share the old name. This line rules that out.
    if (from == QLatin1String("editor"))
        QVERIFY(expected.text(OutputKind::VO).contains(QStringLiteral("public class Member ")));
    // The key went to Generate only: the template pane it was typed in has no new line.
    if (from == QLatin1String("ListHead"))
        QCOMPARE(w.form.pane(from)->toPlainText(), DefaultListHeadTemplate());
}

// Tooltips are set when the window is built, so it is neither shown nor activated here.
void TestKeyboard::shortcutsInTooltips()
{
    const QString path = storePath();
    MakeTwoTables(path);
    MainWindow form(path);
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Button1"))->toolTip(),
             QStringLiteral("为当前表生成代码 (Ctrl+Return, F5)"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Button2"))->toolTip(),
             QStringLiteral("复制当前表及它的全部字段 (Ctrl+D)"));
    auto *nav = form.findChild<RecordNavigator *>(QStringLiteral("DBNavigator2"));
    const QList<QPair<RecordNavigator::Button, QString>> keys = {{RecordNavigator::Insert, "(Insert)"},
                                                                 {RecordNavigator::Delete, "(Delete)"},
                                                                 {RecordNavigator::Edit, "(F2)"},
                                                                 {RecordNavigator::Post, "(Enter)"},
                                                                 {RecordNavigator::Cancel, "(Esc)"}};
    // Just the end of each tooltip is checked, so its wording may change as long as the key in
    // brackets stays last.
    for (const auto &[button, shown] : keys)
        QVERIFY2(nav->button(button)->toolTip().endsWith(shown), qPrintable(nav->button(button)->toolTip()));
}

void TestKeyboard::copyOpensClassName_data()
{
    QTest::addColumn<bool>("fromEditor");
    QTest::newRow("Ctrl+D on the grid") << false;
    QTest::newRow("Ctrl+D in an open cell") << true;
}

void TestKeyboard::copyOpensClassName()
{
    QFETCH(bool, fromEditor);
    const QString path = storePath();
    MakeTwoTables(path);
    DialogWatcher dialogs;
    Window w(path);
    DataGrid *grid = Grid(w.form, "DBGrid1");
    // Starts on the package column, so that the jump to the class name column below is a real move
    // of the cursor.
    Click(grid, 1, "PackName");
    if (fromEditor) {
        key(Qt::Key_F2);
        QVERIFY(focusedEditor(grid));
    }
    key(Qt::Key_D, Qt::ControlModifier);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    const int row = w.form.tables()->currentRow();
    // Two tables sit in rows 0 and 1, so the copy comes last, at row 2, and becomes the current
    // row.
    QCOMPARE(row, 2);
    QCOMPARE(grid->currentIndex(), Cell(grid, row, "ClassName"));
    // The source is named apart from its copy; the copy has neither class nor package yet.
    QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("已复制表“DEPT（Dept）”：副本还需要类名和包名。"));
    QLineEdit *line = focusedEditor(grid);
    QVERIFY(line);
    QCOMPARE(line->text(), QString()); // the copy keeps only the table name
    QTest::keyClicks(line, QStringLiteral("DeptCopy"));
    key(Qt::Key_Return);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    // The highest TableID is the newest table, the copy. In SQL a NULL joined with || makes the
    // whole text NULL, so the missing package is turned into ~ first.
    QCOMPARE(StoredRows(path, "SELECT TableName || '|' || ClassName || '|' || ifnull(PackName, '~') FROM TTableName "
                        "ORDER BY TableID DESC LIMIT 1"),
             QStringList({"DEPT|DeptCopy|~"}));
    // With its class name stored, the copy needs its package still; with that, nothing more.
    QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("已复制表“DEPT（Dept）”：副本还需要一个包名。"));
    Type(grid, row, "PackName", QStringLiteral("com.dao.copy"));
    // Type() leaves the row in editing; it takes Post to store the package, and with it stored the
    // reminder goes away.
    Press(w.form, "DBNavigator1", RecordNavigator::Post);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    QCOMPARE(w.form.statusBar()->currentMessage(), QString());
}

// In a code pane Ctrl+D is the editor's own: it duplicates the line, and no table is copied
// (copy works on the Main tab, where the table it copies is shown).
void TestKeyboard::ctrlDInPaneDuplicatesLine()
{
    const QString path = storePath();
    MakeTwoTables(path);
    DialogWatcher dialogs;
    Window w(path);
    CodePane *pane = w.form.pane(QStringLiteral("reVO"));
    pane->setPlainText(QStringLiteral("one\ntwo\n"));
    focusPane(w.form, QStringLiteral("reVO"));
    // The cursor stands inside the first line with nothing selected, so the expected text shows
    // that the whole line is doubled and not one character.
    pane->setCursorPosition(0, 1);
    key(Qt::Key_D, Qt::ControlModifier);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    QCOMPARE(pane->toPlainText(), QStringLiteral("one\none\ntwo\n"));
    // Both the grid and the file must still have two tables, which shows that the shortcut did not
    // reach the copy command as well.
    QCOMPARE(w.form.tables()->rowCount(), 2);
    QCOMPARE(StoredRows(path, "SELECT count(*) FROM TTableName"), QStringList({"2"}));
}

void TestKeyboard::firstKeysOfAnEdit_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("column");
    // Each of the four ways of typing is run on each of these three cells, which makes twelve data
    // rows.
    const QList<QPair<const char *, const char *>> cells = {
        {"DBGrid1", "TableName"}, {"DBGrid2", "CName"}, {"DBGrid2", "JavaType"}};
    for (const char *how : {"input method, one commit per character", "input method, one commit for the word",
                            "input method, pre-edit then commit", "key events with text"})
        for (const auto &[grid, column] : cells)
            QTest::addRow("%s, %s", how, column) << QString::fromLatin1(how) << grid << column;
}

// The cell is not in editing: the first key or commit opens its editor and must land in it.
void TestKeyboard::firstKeysOfAnEdit()
{
    QFETCH(QString, how);
    QFETCH(QString, grid);
    QFETCH(QString, column);
    const QString path = storePath();
    MakeTwoTables(path);
    DialogWatcher dialogs;
    Window w(path);
    DataGrid *view = Grid(w.form, grid.toLatin1().constData());
    const QByteArray col = column.toLatin1();
    Click(view, 1, col.constData());
    QVERIFY(!view->isEditing());
    QCOMPARE(QApplication::focusWidget(), view);

    // The focus widget is looked up for every commit. The first one goes to the grid, which opens
    // the editor; the second has to go to that editor. With 订 and 单 sent apart, a commit lost in
    // the change of focus would leave one character.
    auto commit = [](const QString &text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        Settle();
    };
    if (how.contains(QLatin1String("per character"))) {
        commit(QStringLiteral("订"));
        commit(QStringLiteral("单"));
    } else if (how.contains(QLatin1String("for the word"))) {
        commit(QStringLiteral("订单"));
    } else if (how.contains(QLatin1String("pre-edit"))) {
        // Pre-edit text is provisional: it may open the editor, but the commit that follows
        // replaces it, so no part of dingdan may remain in the stored value.
        QInputMethodEvent preedit(QStringLiteral("dingdan"), {});
        QApplication::sendEvent(QApplication::focusWidget(), &preedit);
        Settle();
        commit(QStringLiteral("订单"));
    } else {
        for (const QString &c : {QStringLiteral("订"), QStringLiteral("单")}) {
            // The event carries the character as text under an unknown key code, so an edit that
            // started by key code alone would miss it.
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, c, Qt::NoModifier);
            Settle();
        }
    }
    QVERIFY(view->isEditing());
    key(Qt::Key_Return);
    QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
    const bool tables = grid == QLatin1String("DBGrid1");
    QCOMPARE((tables ? w.form.tables() : w.form.fields())->value(1, column).toString(), QStringLiteral("订单"));
    // From here on this local hides the helper function key(), so no further key can be sent
    // through it in this function. It holds the row's id for the query below.
    const qint64 key = (tables ? w.form.tables() : w.form.fields())->key(1);
    QCOMPARE(StoredRows(path, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                            .arg(column, tables ? QStringLiteral("TTableName") : QStringLiteral("TFieldName"),
                                 tables ? QStringLiteral("TableID") : QStringLiteral("ID"))
                            .arg(key)),
             QStringList({"订单"}));
}

void TestKeyboard::ctrlTabLeavesGrid_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("to");
    QTest::newRow("table grid to field grid") << "DBGrid1" << false << "DBGrid2";
    QTest::newRow("field grid back to table grid") << "DBGrid2" << true << "DBGrid1";
}

// Tab moves between cells without end; Ctrl+Tab is the way out of a grid to the other one.
void TestKeyboard::ctrlTabLeavesGrid()
{
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, to);
    const QString path = storePath();
    MakeTwoTables(path);
    Window w(path);
    DataGrid *grid = Grid(w.form, from.toLatin1().constData());
    Click(grid, 0, from == QLatin1String("DBGrid1") ? "TableName" : "FieldName");
    QCOMPARE(QApplication::focusWidget(), grid);
    // Plain Tab stays inside the grid, also past its last cell.
    for (int i = 0; i < 40; ++i)
        key(Qt::Key_Tab);
    // The focus must be on the grid itself, not on an editor inside it: Tab opens the next cell's
    // editor when it leaves an open one, but here no cell was in editing.
    QCOMPARE(QApplication::focusWidget(), grid);
    // Qt reports Shift+Tab as the key Backtab, so the way back is sent as Backtab with Ctrl and
    // Shift rather than as Tab.
    if (backwards)
        key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else
        key(Qt::Key_Tab, Qt::ControlModifier);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // Compared by object name, so an editor that had the focus inside the target grid would not
    // pass for the grid.
    QCOMPARE(focus->objectName(), to);
}

// Supplies main() with the application object and runs the private slots as tests. The moc output
// is included below it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
