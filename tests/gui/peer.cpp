// The second process of the two-window tests.
//   orvane-gui-peer lock FILE MS     holds the store's write lock for MS milliseconds
//   orvane-gui-peer edit FILE NAME   a second window: adds table NAME with one field row, then copies it
//   orvane-gui-peer language FILE    chooses the language as the program does and prints the
//                                    Generate button's tooltip
// Prints "locked" / "done" on success; any message box makes it fail with the box's text.

#include "gui_support.h"
#include "translation.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QPushButton>
#include <QThread>
#include <cstdio>

using namespace orvane;
using namespace orvane::gui;

namespace {

int holdLock(const QString &path, int ms)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peer"));
    db.setDatabaseName(path);
    if (!db.open())
        return 3;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        return 4;
    }
    q.exec(QStringLiteral("UPDATE TTableName SET Desca = Desca WHERE 0"));
    std::printf("locked\n");
    std::fflush(stdout);
    QThread::msleep(ms);
    q.exec(QStringLiteral("COMMIT"));
    return 0;
}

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
        fields->insert();
        Type(Grid(form, "DBGrid2"), fields->currentRow(), "FieldName", name + QStringLiteral("ID"));
        fields->post();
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
    InstallTranslations(QLocale::system());
    MainWindow form(path);
    std::printf("%s\n", form.findChild<QPushButton *>(QStringLiteral("Button1"))->toolTip().toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("lock"))
        return holdLock(args[2], args[3].toInt());
    if (args.size() == 4 && args[1] == QLatin1String("edit"))
        return editAsWindow(args[2], args[3]);
    if (args.size() == 3 && args[1] == QLatin1String("language"))
        return printLanguage(args[2]);
    std::fprintf(stderr, "usage: orvane-gui-peer lock FILE MS | edit FILE NAME | language FILE\n");
    return 2;
}
