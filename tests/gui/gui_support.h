#pragma once

// Shared by the window tests and the peer process: a watcher that answers message boxes,
// a store builder, and helpers that drive the grids as a user does.

#include "code_pane.h"
#include "dataset.h"
#include "main_window.h"
#include "grid.h"
#include "store/store.h"
#include "navigator.h"
#include "settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QtTest/QTest>

namespace orvane::gui {

// Every program that includes this keeps its settings (the window's remembered state, the file
// dialogs' history) in a directory of its own, never in the user's: one mechanism for all tests.
inline void IsolateSettings()
{
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir dir;
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, dir.path());
}
Q_COREAPP_STARTUP_FUNCTION(IsolateSettings)

// Stands in for the desktop's browser or file manager, as the handler of QDesktopServices.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// Forgets what earlier windows of this program remembered.
inline void ClearSettings() { WindowSettings().clear(); }

// The base of the window tests: a temporary folder of the program's own, in which every case
// gets a store or a folder no earlier case used.
class GuiTestCase : public QObject {
protected:
    QString storePath() { return m_dir.filePath(QStringLiteral("s%1.mdb").arg(++m_count)); }
    QString newDir()
    {
        const QString path = m_dir.filePath(QStringLiteral("d%1").arg(++m_count));
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir m_dir;
    int m_count = 0;
};

// The rows a query reads from the store at `path` as "a|b|c" lines, NULL shown as "~"; a query
// that fails gives one line naming it.
inline QStringList StoredRows(const QString &path, const QString &sql)
{
    auto store = Store::open(path);
    QSqlQuery q(store->database());
    QStringList out;
    if (!q.exec(sql))
        return {QStringLiteral("error: ") + sql};
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("~") : q.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Answers every message box that opens and keeps its text and its 详细信息 part.
class DialogWatcher : public QObject {
public:
    QStringList texts;
    QStringList details;
    QMessageBox::StandardButton answer = QMessageBox::Ok;

    DialogWatcher()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &DialogWatcher::check);
        m_timer.start();
    }
    QString all() const { return texts.join(QLatin1String("\n---\n")); }

private:
    void check()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || m_answered.contains(box))
            return;
        m_answered << box;
        texts << box->text();
        details << box->detailedText();
        QAbstractButton *button = box->button(answer);
        if (!button)
            button = box->buttons().value(0);
        button->click();
    }

    QTimer m_timer;
    QList<QPointer<QMessageBox>> m_answered;
};

inline FieldRow MakeField(qint64 tableId, qint64 seq, const QString &name, const QString &javaType, bool prim = false,
                          bool nextPrim = false)
{
    FieldRow f;
    f.TableID = tableId;
    f.Seq = seq;
    f.FieldName = name;
    f.JavaType = javaType;
    f.FieldType = javaType == QLatin1String("int") ? QStringLiteral("NUMBER") : QStringLiteral("VARCHAR2");
    f.Length = javaType == QLatin1String("int") ? 10 : 40;
    f.Prim = prim;
    f.NextPrim = nextPrim;
    f.CName = QStringLiteral("中文") + name;
    f.Desca = QStringLiteral("说明 ") + name;
    f.Default = QStringLiteral("d") + name;
    return f;
}

// Two tables with different fields: USERS (UserID key, LoginName second key, Email, CreateTime)
// and DEPT (DeptID key, DeptName, Budget). Returns their TableIDs.
inline QList<qint64> MakeTwoTables(const QString &path)
{
    auto store = Store::create(path);
    TableRow users;
    users.TableName = QStringLiteral("USERS");
    users.ClassName = QStringLiteral("User");
    users.PackName = QStringLiteral("com.dao.user");
    users.HeadInfo = QStringLiteral("// users");
    const qint64 u = store->insertTable(users);
    store->insertField(MakeField(u, 1, QStringLiteral("UserID"), QStringLiteral("int"), true));
    store->insertField(MakeField(u, 2, QStringLiteral("LoginName"), QStringLiteral("String"), false, true));
    store->insertField(MakeField(u, 3, QStringLiteral("Email"), QStringLiteral("String")));
    store->insertField(MakeField(u, 4, QStringLiteral("CreateTime"), QStringLiteral("Timestamp")));
    TableRow dept;
    dept.TableName = QStringLiteral("DEPT");
    dept.ClassName = QStringLiteral("Dept");
    dept.PackName = QStringLiteral("com.dao.dept");
    const qint64 d = store->insertTable(dept);
    store->insertField(MakeField(d, 1, QStringLiteral("DeptID"), QStringLiteral("int"), true));
    store->insertField(MakeField(d, 2, QStringLiteral("DeptName"), QStringLiteral("String")));
    store->insertField(MakeField(d, 3, QStringLiteral("Budget"), QStringLiteral("int")));
    return {u, d};
}

inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The set-up most window cases start from: the two tables of MakeTwoTables in a new store at
// `storePath`, a watcher that answers message boxes, and the window on that store, shown and
// settled. A case names its parts: auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
struct TwoTableWindow {
    explicit TwoTableWindow(const QString &storePath)
        : path(storePath), ids(MakeTwoTables(storePath)), form(storePath)
    {
        form.show();
        Settle();
    }

    const QString path;
    const QList<qint64> ids;
    DialogWatcher dialogs; // before the window: it answers the boxes the window opens
    MainWindow form;
};

inline DataGrid *Grid(MainWindow &form, const char *name) { return form.findChild<DataGrid *>(QString::fromLatin1(name)); }

inline void Press(MainWindow &form, const char *navigator, RecordNavigator::Button b)
{
    auto *nav = form.findChild<RecordNavigator *>(QString::fromLatin1(navigator));
    QVERIFY(nav);
    nav->button(b)->click();
    Settle();
}

inline QModelIndex Cell(DataGrid *grid, int row, const char *column)
{
    auto *model = qobject_cast<StoreTableModel *>(grid->model());
    return model->index(row, model->fieldIndex(QString::fromLatin1(column)));
}

// Clicks a cell, as the user does.
inline void Click(DataGrid *grid, int row, const char *column)
{
    const QModelIndex index = Cell(grid, row, column);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    Settle();
}

// Puts the cursor on a cell, opens its editor, replaces its text with `text` and leaves the
// editor open (the next move or Post commits it).
inline void Type(DataGrid *grid, int row, const char *column, const QString &text)
{
    const QModelIndex index = Cell(grid, row, column);
    grid->setCurrentIndex(index);
    Settle();
    grid->edit(grid->currentIndex());
    QLineEdit *line = nullptr;
    for (QObject *child : grid->viewport()->children()) {
        if (auto *box = qobject_cast<QComboBox *>(child); box && box->isVisible())
            line = box->lineEdit();
        else if (auto *edit = qobject_cast<QLineEdit *>(child); edit && edit->isVisible())
            line = edit;
    }
    QVERIFY2(line, "no editor opened");
    line->selectAll();
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x7f;
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Delete);
    else if (ascii)
        QTest::keyClicks(line, text);
    else
        line->insert(text); // key events carry ASCII only
    Settle();
}

} // namespace orvane::gui
