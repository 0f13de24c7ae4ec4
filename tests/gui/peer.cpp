// The second process of the two-window tests.
//   orvane-gui-peer lock FILE MS     holds the store's write lock for MS milliseconds
//   orvane-gui-peer edit FILE NAME   a second window: adds table NAME with one field row, then copies it
//   orvane-gui-peer language FILE    chooses the language as the program does and prints the
//                                    Generate button's tooltip
//   orvane-gui-peer readonly FILE    the window in the language the locale chooses, on a store
//                                    it may not change: prints what it shows and what editing,
//                                    Generate and check do, as "key<TAB>value" lines
// Prints "locked" / "done" on success; any message box makes it fail with the box's text.

#include "gui_support.h"
#include "translation.h"
#include "widget_texts.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QPushButton>
#include <QThread>
#include <cstdio>

using namespace orvane;
using namespace orvane::gui;

namespace {

// Works on the file through a plain SQLite connection, without the window. The caller must wait
// for the line "locked" before it relies on the lock. Exit code 3 means the file did not open, 4
// that the lock was not granted.
int holdLock(const QString &path, int ms)
{
    // A connection name of its own keeps this apart from the default connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peer"));
    db.setDatabaseName(path);
    if (!db.open())
        return 3;
    QSqlQuery q(db);
    // IMMEDIATE takes the write lock at once, so a refusal shows up here. A plain BEGIN would lock
    // nothing until the first statement that needs it.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        return 4;
    }
    // WHERE 0 matches no row, so the later COMMIT leaves every stored value as it was.
    q.exec(QStringLiteral("UPDATE TTableName SET Desca = Desca WHERE 0"));
    std::printf("locked\n");
    // Output to a pipe is buffered. Without the flush the waiting test would read "locked" only
    // when this process ends, after the lock is gone.
    std::fflush(stdout);
    QThread::msleep(ms);
    q.exec(QStringLiteral("COMMIT"));
    return 0;
}

// The watcher lives outside the inner block, so it outlasts the window and also answers boxes that
// open while the window closes. Only then are the boxes judged: any text gives exit code 5.
int editAsWindow(const QString &path, const QString &name)
{
    DialogWatcher dialogs;
    int status = 0;
    {
        MainWindow form(path);
        form.show();
        Settle();
        GridDataSet *tables = form.tables();
        GridDataSet *fields = form.fields();
        tables->last();
        tables->insert();
        Type(Grid(form, "DBGrid1"), tables->currentRow(), "TableName", name);
        tables->post();
        Settle();
        // The field row comes after the table's post, because a table row that is not stored yet
        // takes no field rows.
        fields->insert();
        Type(Grid(form, "DBGrid2"), fields->currentRow(), "FieldName", name + QStringLiteral("ID"));
        fields->post();
        // The new table is still current, so NAME ends up in the store twice. For PEER that is two
        // tables PEER, each with one field PEERID.
        form.copyTable();
        Settle();
    }
    if (!dialogs.texts.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(dialogs.all()));
        status = 5;
    } else {
        std::printf("done\n");
    }
    return status;
}

int printLanguage(const QString &path)
{
    // Comes before the window is built, since a text that is looked up before its translator is
    // installed stays untranslated.
    InstallTranslations(QLocale::system());
    MainWindow form(path);
    std::printf("%s\n", form.findChild<QPushButton *>(QStringLiteral("Button1"))->toolTip().toUtf8().constData());
    return 0;
}

void print(const char *key, QString value)
{
    // Backslashes are doubled first. In the other order the backslash of each new \n would be
    // doubled too, and a line break could not be told from a typed \n.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    std::printf("%s\t%s\n", key, value.toUtf8().constData());
}

// Item views create their editors as children of the viewport. A closed editor may linger there
// until it is deleted, so only visible children count.
bool editorOpen(DataGrid *grid)
{
    for (QObject *child : grid->viewport()->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && w->isVisible())
            return true;
    return false;
}

// Judges nothing itself: boxes and opened editors are printed, and the exit code stays 0, so the
// reader of the lines must compare them.
int showReadOnly(const QString &path)
{
    InstallTranslations(QLocale::system());
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    Settle();
    print("title", form.windowTitle());
    print("state", form.findChild<QLabel *>(QStringLiteral("storeState"))->text());
    for (const char *name : {"Button2", "importButton", "Button1", "exportButton"})
        print(name, form.findChild<QPushButton *>(QLatin1String(name))->isEnabled() ? QStringLiteral("enabled")
                                                                                    : QStringLiteral("disabled"));
    print("copyTip", form.findChild<QPushButton *>(QStringLiteral("Button2"))->toolTip());
    auto *nav = form.findChild<RecordNavigator *>(QStringLiteral("DBNavigator2"));
    print("insertTip", nav->button(RecordNavigator::Insert)->toolTip());
    print("deleteTip", nav->button(RecordNavigator::Delete)->toolTip());
    print("importTip", form.findChild<QPushButton *>(QStringLiteral("importButton"))->toolTip());
    print("insert", nav->button(RecordNavigator::Insert)->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    // The user's ways into a cell: a double click, a key, F2; and Insert for a new row.
    QStringList opened;
    for (const char *gridName : {"DBGrid1", "DBGrid2"}) {
        DataGrid *grid = Grid(form, gridName);
        // Row 0 must exist in both grids, so the store needs a first table with at least one
        // field. With an invalid index the attempts below would prove nothing.
        const QModelIndex cell = Cell(grid, 0, gridName == QLatin1String("DBGrid1") ? "TableName" : "FieldName");
        grid->setFocus();
        grid->setCurrentIndex(cell);
        Settle();
        // Nothing closes an editor between the attempts, so one opened here can be reported again
        // by the later ones.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        Settle();
        if (editorOpen(grid))
            opened << QStringLiteral("%1 double click").arg(QLatin1String(gridName));
        QTest::keyClick(grid, Qt::Key_X);
        Settle();
        if (editorOpen(grid))
            opened << QStringLiteral("%1 key").arg(QLatin1String(gridName));
        QTest::keyClick(grid, Qt::Key_F2);
        Settle();
        if (editorOpen(grid))
            opened << QStringLiteral("%1 F2").arg(QLatin1String(gridName));
        const int rows = grid->model()->rowCount();
        QTest::keyClick(grid, Qt::Key_Insert);
        Settle();
        if (grid->model()->rowCount() != rows || editorOpen(grid))
            opened << QStringLiteral("%1 Insert").arg(QLatin1String(gridName));
    }
    // An empty value means that no attempt opened an editor or added a row.
    print("editors", opened.join(QLatin1Char(',')));
    print("boxes", dialogs.all());
    // Generate and check work as on any store.
    form.generate();
    Settle();
    print("generated", form.findChild<QLabel *>(QStringLiteral("paneState"))->text());
    print("vo", form.pane(QStringLiteral("reVO"))->toPlainText().section(QLatin1Char('\n'), 0, 0));
    form.checkCurrentTable();
    print("findings", form.findChild<QLabel *>(QStringLiteral("findingsCaption"))->text());
    // The count runs from the start of the window, so it has grown only if Generate or the check
    // opened a box.
    print("boxesAfter", QString::number(dialogs.texts.size()));
    // The key "text" repeats, one line for each entry, so a reader has to collect the values.
    for (const QString &text : WidgetTexts(&form, {QStringLiteral("reImport"), QStringLiteral("ListHead"),
                                                   QStringLiteral("reBottom"), QStringLiteral("reVO"), QStringLiteral("reDO"),
                                                   QStringLiteral("reListJsp"), QStringLiteral("reServlet"),
                                                   QStringLiteral("reEditJsp"), QStringLiteral("reXML"),
                                                   QStringLiteral("reOther"), QStringLiteral("reOracle")}))
        print("text", text);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come first: widgets need it, and its constructor runs the start-up function that moves
    // the settings to a temporary directory.
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A mode needs its exact number of arguments, else the usage text and exit code 2 follow. An
    // MS that is no number becomes 0, so the lock is released at once.
    if (args.size() == 4 && args[1] == QLatin1String("lock"))
        return holdLock(args[2], args[3].toInt());
    if (args.size() == 4 && args[1] == QLatin1String("edit"))
        return editAsWindow(args[2], args[3]);
    if (args.size() == 3 && args[1] == QLatin1String("language"))
        return printLanguage(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("readonly"))
        return showReadOnly(args[2]);
    std::fprintf(stderr, "usage: orvane-gui-peer lock FILE MS | edit FILE NAME | language FILE | readonly FILE\n");
    return 2;
}
