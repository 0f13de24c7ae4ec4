// The export's "into a project (keeps your edits)": the same files as `orvane-gen sync`, the
// plan before anything is written (conflicts first), the result with the files that need the
// user and the button that opens one, the remembered project folder, refusals and cancels.

#include "gui_support.h"
#include "modal_script.h"
#include "disk.h"
#include "program.h"
#include "translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::gui;

namespace {

const QString kIntoProject = QStringLiteral("写入项目（保留你的修改）");
// Relative to the project folder, so the same constant serves for reading the file on disk and for
// the path column expected in the dialogs.
const QString kUserList = QStringLiteral("src/main/webapp/main/user/UserList.jsp");

struct Seen {
    QStringList rows;  // "status<TAB>path" of the dialog's list, in its order
    QString counts;
    QStringList notes; // the dialog's other lines of text
    int band = -1;     // the room between the counts' text and the buttons beyond the layout's spacing
};

Seen seenIn(QWidget *dialog, const char *list)
{
    Seen s;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->objectName() != QLatin1String("syncCounts"))
            s.notes << label->text();
    auto *counts = dialog->findChild<QLabel *>(QStringLiteral("syncCounts"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    if (counts && buttons && dialog->layout())
        s.band = buttons->geometry().top() - counts->geometry().top() - counts->heightForWidth(counts->width())
                 - dialog->layout()->spacing();
    if (auto *tree = dialog->findChild<QTreeWidget *>(QLatin1String(list)))
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            s.rows << tree->topLevelItem(i)->text(0) + QLatin1Char('\t') + tree->topLevelItem(i)->text(1);
    if (auto *counts = dialog->findChild<QLabel *>(QStringLiteral("syncCounts")))
        s.counts = counts->text();
    return s;
}

// A step for the dialog with this object name: records what it shows, then presses the button
// (queued, so that what opens from it is the next step's). An empty button rejects it.
std::function<bool(QWidget *)> answer(const char *objectName, const char *list, Seen &seen, const QString &button)
{
    // The step keeps a reference to seen and the two raw name pointers, so the Seen must outlive
    // the script and the names should be string literals. The button text is copied.
    return [objectName, list, &seen, button](QWidget *w) {
        // Returning false tells the caller that this dialog is not the one the step is for;
        // nothing has been recorded or pressed by then.
        if (w->objectName() != QLatin1String(objectName))
            return false;
        // Recorded before the press is queued, because pressing may close the dialog or change
        // what it lists.
        seen = seenIn(w, list);
        // The cast is unchecked: it relies on the object name above belonging to a QDialog.
        auto *dialog = static_cast<QDialog *>(w);
        QPushButton *press = nullptr;
        // Matches the exact visible text; if several buttons share it, the last one found is
        // pressed.
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->text() == button)
                press = b;
        // With w as the context object, the queued call is dropped if the dialog is destroyed
        // first, so the captured pointers are not used after it.
        QTimer::singleShot(0, w, [dialog, press] {
            if (press)
                press->click();
            // The dialog is rejected when no button matched, or when the file-opening button left
            // it showing. Any other button is expected to close the dialog itself, and one that
            // does not leaves it open.
            if (dialog->isVisible() && (!press || press->objectName() == QLatin1String("openFileButton")))
                dialog->reject();
        });
        return true;
    };
}

QPushButton *exportButton(MainWindow &form) { return form.findChild<QPushButton *>(QStringLiteral("exportButton")); }

// The script must hold all its steps before this call, since the dialogs are answered while the
// click is being handled. A failing QVERIFY here returns from this helper only; the test is marked
// failed, but its later lines still run.
void runExport(MainWindow &form, ModalScript &script)
{
    QVERIFY(exportButton(form));
    exportButton(form)->click();
    Settle();
    QVERIFY2(script.done(), "a dialog the test expected did not open");
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('\n'))));
}

// Syncs all tables from the command line, with any extra arguments appended after the project
// folder.
test::ProgramResult cliSync(const QString &store, const QString &project, const QStringList &more = {})
{
    return test::RunProgram(QStringLiteral(ORVANE_GEN),
                            QStringList{"--store", store, "sync", "--all", "--project", project} + more);
}

} // namespace

class TestWindowSync : public GuiTestCase {
    Q_OBJECT

    // A new Maven project folder.
    QString newProject()
    {
        const QString path = newDir();
        QDir().mkpath(path + QStringLiteral("/src/main/java"));
        return path;
    }

private slots:
    // The window in its own language, the core's notes translated.
    void initTestCase() { InstallTranslations(QLocale(QLocale::Chinese, QLocale::China)); }
    void init() { ClearSettings(); }

    void planOfAProject()
    {
        // A read-only project folder is said in the plan, with Sync off; the encoding is offered
        // as the project records it.
        const QString store = storePath();
        MakeTwoTables(store);
        const QString project = newProject();
        QCOMPARE(cliSync(store, project, {"--encoding", "GBK"}).code, 0);
        QVERIFY(QFile::setPermissions(project, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        bool said = false, syncOff = false;
        QString encoding;
        {
            MainWindow form(store);
            form.show();
            Settle();
            ModalScript script;
            script.tickAndClick(kIntoProject, QStringLiteral("全部表")).choose(project).then([&](QWidget *w) {
                if (w->objectName() != QLatin1String("syncPlanDialog"))
                    return false;
                said = w->findChild<QLabel *>(QStringLiteral("readOnlyProject")) != nullptr;
                auto *sync = w->findChild<QPushButton *>(QStringLiteral("syncButton"));
                syncOff = sync && !sync->isEnabled();
                if (auto *box = w->findChild<QComboBox *>(QStringLiteral("projectEncoding")))
                    encoding = box->currentText();
                QTimer::singleShot(0, w, [w] { static_cast<QDialog *>(w)->reject(); });
                return true;
            });
            runExport(form, script);
        }
        QVERIFY(QFile::setPermissions(project, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(said);
        QVERIFY(syncOff);
        QCOMPARE(encoding, QStringLiteral("GBK"));
    }

    void rootsAskedForAFolderThatIsNoWebApplication()
    {
        const QString store = storePath();
        MakeTwoTables(store);
        const QString project = newDir();
        QVERIFY(QDir().mkpath(project + "/docs"));
        auto typeRoot = [](const QString &root) {
            return [root](QWidget *w) {
                auto *input = qobject_cast<QInputDialog *>(w);
                if (!input)
                    return false;
                QTimer::singleShot(0, w, [input, root] {
                    input->setTextValue(root);
                    input->accept();
                });
                return true;
            };
        };
        Seen plan;
        MainWindow form(store);
        form.show();
        Settle();
        ModalScript script;
        script.tickAndClick(kIntoProject, QStringLiteral("全部表"))
            .choose(project)
            .then(typeRoot(QStringLiteral("java")))
            .then(typeRoot(QStringLiteral("web")))
            .then(answer("syncPlanDialog", "syncPlan", plan, QStringLiteral("取消")));
        runExport(form, script);
        QVERIFY2(plan.rows.contains(QStringLiteral("新文件\tjava/com/dao/user/UserDAO.java"))
                     && plan.rows.contains(QStringLiteral("新文件\tweb/WEB-INF/struts-config.xml")),
                 qPrintable(plan.rows.join('\n')));
    }

    void templatesRecordedInTheProjectAreUsed()
    {
        // The project's own page head, recorded by orvane-gen sync: the window's sync keeps it.
        const QString store = storePath();
        MakeTwoTables(store);
        const QString project = newProject();
        QVERIFY(test::WriteBytes(project + "/head.txt", "<%-- the shop's head --%>\n"));
        QCOMPARE(cliSync(store, project, {"--list-head", project + "/head.txt"}).code, 0);
        QVERIFY(test::ReadBytes(project + "/" + kUserList).contains("the shop's head"));
        Seen plan;
        MainWindow form(store);
        form.show();
        Settle();
        ModalScript script;
        script.tickAndClick(kIntoProject, QStringLiteral("全部表"))
            .choose(project)
            .then(answer("syncPlanDialog", "syncPlan", plan, QStringLiteral("取消")));
        runExport(form, script);
        QCOMPARE(plan.rows.size(), 14);
        for (const QString &row : plan.rows)
            QVERIFY2(row.startsWith(QStringLiteral("不变\t")), qPrintable(row));
    }

    void failedPartWayCountsTheFilesWritten()
    {
        const QString store = storePath();
        const QList<qint64> ids = MakeTwoTables(store);
        const QString project = newProject();
        QCOMPARE(cliSync(store, project).code, 0);
        {
            auto s = Store::open(store);
            s->insertField(MakeField(ids[0], 5, QStringLiteral("Phone"), QStringLiteral("String")));
        }
        const test::ProgramResult check = cliSync(store, project, {"--check"});
        const int written = int(check.out.count(QStringLiteral("\nupdated\t")) + (check.out.startsWith("updated\t") ? 1 : 0));
        QVERIFY2(written >= 3, qPrintable(check.out));
        const auto before = test::RelativeSnapshot(project);
        // Each file's pending and previous bases go in first; the third file's rename fails.
        qputenv("ORVANE_SYNC_STOP", QByteArray::number(2 * written + 3));
        qputenv("ORVANE_SYNC_HOW", "ENOSPC");
        const auto disarm = qScopeGuard([] {
            qunsetenv("ORVANE_SYNC_STOP");
            qunsetenv("ORVANE_SYNC_HOW");
        });
        Seen plan;
        MainWindow form(store);
        form.show();
        Settle();
        ModalScript script;
        script.tickAndClick(kIntoProject, QStringLiteral("全部表"))
            .choose(project)
            .then(answer("syncPlanDialog", "syncPlan", plan, QStringLiteral("同步")))
            .click(QStringLiteral("确定"));
        runExport(form, script);
        QCOMPARE(script.boxes.last().text, QStringLiteral("同步没有完成：已写入 2 个文件。再同步一次可以完成。"));
        // What the message counts is what changed among the project's own files.
        const auto after = test::RelativeSnapshot(project);
        int changed = 0;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            changed += !it.key().startsWith(QLatin1String(".orvane")) && before.value(it.key()) != it.value() ? 1 : 0;
        QCOMPARE(changed, 2);
    }

    void sameFilesAsCommandLine_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("all tables") << "全部表";
        QTest::newRow("current table") << "当前表";
    }

    void sameFilesAsCommandLine()
    {
        QFETCH(QString, which);
        const QString store = storePath();
        MakeTwoTables(store);
        const QString project = newProject(), reference = newProject();
        Seen plan, result;
        {
            MainWindow form(store);
            form.show();
            Settle();
            ModalScript script;
            script.tickAndClick(kIntoProject, which)
                .choose(project)
                .then(answer("syncPlanDialog", "syncPlan", plan, QStringLiteral("同步")))
                .then(answer("syncResultDialog", "syncNeedsYou", result, QStringLiteral("确定")));
            runExport(form, script);
        }
        // User lacks UserName: its selection fragment, which could not compile, is skipped.
        const int files = which == QStringLiteral("全部表") ? 14 : 7;
        QCOMPARE(plan.rows.size(), files);
        for (const QString &row : plan.rows)
            QVERIFY2(row.startsWith(QStringLiteral("新文件\t")), qPrintable(row));
        const QString skipped = QStringLiteral("，跳过的选择片段（表缺少它调用的字段）：1 个");
        QCOMPARE(plan.counts, QStringLiteral("新文件：%1 个").arg(files) + skipped);
        // The layout found for a new project, in the window's language.
        QVERIFY2(plan.notes.contains(QStringLiteral("布局：Maven（java src/main/java，web src/main/webapp，sql sql）")),
                 qPrintable(plan.notes.join(QLatin1Char('\n'))));
        QCOMPARE(result.counts, QStringLiteral("已同步：新文件：%1 个").arg(files) + skipped + QStringLiteral("。"));
        QVERIFY(result.rows.isEmpty());
        // Nothing to list: the buttons follow the counts without an empty band.
        QCOMPARE(result.band, 0);
        // Byte for byte what orvane-gen sync writes, bases and record included.
        const QStringList args = which == QStringLiteral("全部表") ? QStringList{"--all"} : QStringList{"1"};
        QCOMPARE(test::RunProgram(QStringLiteral(ORVANE_GEN), QStringList{"--store", store, "sync"} + args
                                                                     + QStringList{"--project", reference})
                     .code,
                 0);
        auto withoutLock = [](QMap<QString, QByteArray> m) {
            m.remove(QStringLiteral(".orvane/lock"));
            return m;
        };
        QCOMPARE(withoutLock(test::RelativeSnapshot(project)), withoutLock(test::RelativeSnapshot(reference)));
        QCOMPARE(WindowSettings().value(QStringLiteral("sync/project")).toString(), project);
    }

    void questionFollowsTheProjectBox_data()
    {
        QTest::addColumn<int>("tables");
        QTest::addColumn<QStringList>("exportTexts"); // the question and its buttons, box not ticked
        QTest::addColumn<QStringList>("syncTexts");   // ... ticked
        QTest::newRow("two tables")
            << 2 << QStringList{"导出当前表 User 的八个文件，还是全部 2 个表的文件？", "当前表", "全部表"}
            << QStringList{"把当前表 User 的八个文件同步到项目，还是全部 2 个表的文件？", "当前表", "全部表"};
        QTest::newRow("one table") << 1 << QStringList{"导出表 User 的八个文件。", "导出"}
                                   << QStringList{"把表 User 的八个文件同步到项目。", "同步"};
    }

    // The export's first question says what the ticked box will do, and so does its button.
    void questionFollowsTheProjectBox()
    {
        QFETCH(int, tables);
        QFETCH(QStringList, exportTexts);
        QFETCH(QStringList, syncTexts);
        const QString store = storePath();
        const QList<qint64> ids = MakeTwoTables(store);
        if (tables == 1)
            Store::open(store)->deleteTable(ids[1]);
        MainWindow form(store);
        form.show();
        Settle();
        QStringList unticked, ticked, again;
        ModalScript script;
        script.then([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box)
                return false;
            const auto texts = [box] {
                QStringList t{box->text()};
                for (QAbstractButton *b : box->buttons())
                    if (box->buttonRole(b) == QMessageBox::AcceptRole)
                        t << b->text();
                return t;
            };
            unticked = texts();
            box->checkBox()->click();
            ticked = texts();
            box->checkBox()->click();
            again = texts();
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Cancel)->click(); });
            return true;
        });
        runExport(form, script);
        QCOMPARE(unticked, exportTexts);
        QCOMPARE(ticked, syncTexts);
        QCOMPARE(again, exportTexts);
    }

    void conflictsComeFirstAndOpen()
    {
        const QString store = storePath();
        const QList<qint64> ids = MakeTwoTables(store);
        const QString project = newProject();
        QCOMPARE(cliSync(store, project).code, 0);
        // The user renames a header the generator renames too; the table changes.
        QByteArray list = test::ReadBytes(project + "/" + kUserList);
        QVERIFY(list.contains(">中文Email<"));
        QVERIFY(test::WriteBytes(project + "/" + kUserList, list.replace(">中文Email<", ">Mail<")));
        {
            auto s = Store::open(store);
            for (const FieldRow &f : s->fields(ids[0]))
                if (f.FieldName == QStringLiteral("Email")) {
                    FieldRow renamed = f;
                    renamed.ID = 0;
                    renamed.CName = QStringLiteral("邮箱");
                    s->deleteField(f.ID);
                    s->insertField(renamed);
                }
        }
        const auto before = test::RelativeSnapshot(project);
        UrlCatcher editor;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &editor, "open");
        Seen plan, result;
        bool untouchedWhilePlanShown = false;
        {
            MainWindow form(store);
            form.show();
            Settle();
            ModalScript script;
            script.tickAndClick(kIntoProject, QStringLiteral("全部表"))
                .choose(project)
                .then([&](QWidget *w) {
                    // Nothing is written while the plan is shown.
                    if (w->objectName() == QLatin1String("syncPlanDialog"))
                        untouchedWhilePlanShown = test::RelativeSnapshot(project) == before;
                    return answer("syncPlanDialog", "syncPlan", plan, QStringLiteral("同步"))(w);
                })
                .then(answer("syncResultDialog", "syncNeedsYou", result, QStringLiteral("打开文件")));
            runExport(form, script);
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(untouchedWhilePlanShown);
        QVERIFY2(!plan.rows.isEmpty() && plan.rows.first() == QStringLiteral("冲突\t") + kUserList,
                 qPrintable(plan.rows.join('\n')));
        QVERIFY(plan.rows.contains(QStringLiteral("更新\tsrc/main/webapp/main/user/UserForm.jsp")));
        QVERIFY(plan.rows.contains(QStringLiteral("不变\tsql/USERS.sql")));
        QVERIFY2(plan.counts.startsWith(QStringLiteral("冲突：1 个，")), qPrintable(plan.counts));
        QCOMPARE(result.rows, QStringList{QStringLiteral("冲突\t") + kUserList});
        QVERIFY2(result.counts.startsWith(QStringLiteral("已同步：冲突：1 个，")), qPrintable(result.counts));
        QCOMPARE(editor.urls, QList<QUrl>{QUrl::fromLocalFile(project + "/" + kUserList)});
        const QByteArray marked = test::ReadBytes(project + "/" + kUserList);
        QVERIFY(marked.contains("<<<<<<< yours\n") && marked.contains(">>>>>>> generated\n"));
    }

    void filesOrvaneDidNotWriteAreAdoptedWhenAsked()
    {
        const QString store = storePath();
        MakeTwoTables(store);
        const QString project = newProject();
        const QString dao = QStringLiteral("src/main/java/com/dao/user/UserDAO.java");
        QVERIFY(QDir().mkpath(project + "/src/main/java/com/dao/user"));
        QVERIFY(test::WriteBytes(project + "/" + dao, "class UserDAO { /* mine */ }\n"));
        Seen before, after, result;
        MainWindow form(store);
        form.show();
        Settle();
        ModalScript script;
        script.tickAndClick(kIntoProject, QStringLiteral("当前表"))
            .choose(project)
            .then([&](QWidget *w) {
                if (w->objectName() != QLatin1String("syncPlanDialog"))
                    return false;
                before = seenIn(w, "syncPlan");
                auto *adopt = w->findChild<QCheckBox *>(QStringLiteral("adoptFiles"));
                if (adopt)
                    adopt->setChecked(true); // the plan is made again
                return answer("syncPlanDialog", "syncPlan", after, QStringLiteral("同步"))(w);
            })
            .then(answer("syncResultDialog", "syncNeedsYou", result, QStringLiteral("确定")));
        runExport(form, script);
        QCOMPARE(before.rows.first(), QStringLiteral("不是 Orvane 写的，不动\t") + dao);
        // Taken without a base, the whole difference is shown as a conflict to resolve.
        QVERIFY2(after.rows.contains(QStringLiteral("冲突\t") + dao), qPrintable(after.rows.join('\n')));
        QCOMPARE(result.rows, QStringList{QStringLiteral("冲突\t") + dao});
        QVERIFY2(result.counts.contains(QStringLiteral("冲突：1 个")), qPrintable(result.counts));
        const QByteArray marked = test::ReadBytes(project + "/" + dao);
        QVERIFY2(marked.startsWith("<<<<<<< yours\nclass UserDAO { /* mine */ }\n=======\n"), marked.constData());
        QVERIFY(QFile::exists(project + "/.orvane/base/" + dao));
    }

    void cancelledOrRefusedWritesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("project dialog cancelled") << "folder";
        QTest::newRow("plan cancelled") << "plan";
        QTest::newRow("a link inside the project") << "link";
        // What is written is the plan shown: a file the plan writes, made while the plan is open,
        // is the user's, and the sync writes nothing.
        QTest::newRow("a file made while the plan is shown") << "edit";
        QTest::newRow("a type that would end its column") << "code";
    }

    void cancelledOrRefusedWritesNothing()
    {
        QFETCH(QString, how);
        const QString store = storePath();
        const QList<qint64> ids = MakeTwoTables(store);
        if (how == QStringLiteral("code")) {
            FieldRow f = MakeField(ids.last(), 4, QStringLiteral("Closed"), QStringLiteral("Timestamp"));
            f.FieldType = QStringLiteral("DATE);DROP TABLE PAYROLL;CREATE TABLE T(X DATE");
            Store::open(store)->insertField(f);
        }
        const QString project = newProject(), outside = newDir();
        if (how == QStringLiteral("link")) {
            QVERIFY(QDir().mkpath(project + "/src/main"));
            QVERIFY(QFile::link(outside, project + "/src/main/webapp"));
        }
        const auto before = test::RelativeSnapshot(project);
        Seen plan;
        MainWindow form(store);
        form.show();
        Settle();
        ModalScript script;
        script.tickAndClick(kIntoProject, QStringLiteral("全部表"));
        if (how == QStringLiteral("code"))
            script.click(QStringLiteral("仍然同步"));
        if (how == QStringLiteral("folder"))
            script.choose(QString());
        else
            script.choose(project);
        if (how == QStringLiteral("plan"))
            script.then(answer("syncPlanDialog", "syncPlan", plan, QStringLiteral("取消")));
        const QString mine = project + QLatin1Char('/') + kUserList;
        if (how == QStringLiteral("edit"))
            script
                .then([&](QWidget *w) {
                    if (w->objectName() != QLatin1String("syncPlanDialog"))
                        return false;
                    if (!QDir().mkpath(QFileInfo(mine).path()) || !test::WriteBytes(mine, "mine\n"))
                        return false;
                    return answer("syncPlanDialog", "syncPlan", plan, QStringLiteral("同步"))(w);
                })
                .click(QStringLiteral("确定"));
        if (how == QStringLiteral("link") || how == QStringLiteral("code"))
            script.click(QStringLiteral("确定"));
        runExport(form, script);
        if (how == QStringLiteral("edit")) {
            QCOMPARE(plan.rows.size(), 14); // User's selection fragment is skipped
            QCOMPARE(script.boxes.last().text, QStringLiteral("同步失败，没有写入任何文件。"));
            QVERIFY2(script.boxes.last().detailed.contains(mine + " changed since the sync was planned; nothing written"),
                     qPrintable(script.boxes.last().detailed));
            QCOMPARE(test::ReadBytes(mine), QByteArray("mine\n"));
            QFile::remove(mine);
            QDir(project).rmpath(QFileInfo(kUserList).path());
        }
        if (how == QStringLiteral("plan"))
            QCOMPARE(plan.rows.size(), 14);
        if (how == QStringLiteral("link")) {
            QCOMPARE(script.boxes.last().text, QStringLiteral("同步被拒绝，没有写入任何文件。"));
            QVERIFY2(script.boxes.last().informative.contains(QStringLiteral("是一个链接")), qPrintable(script.boxes.last().informative));
            QVERIFY(script.boxes.last().detailed.contains(QStringLiteral("a symbolic link")));
        }
        if (how == QStringLiteral("code")) {
            QCOMPARE(script.boxes.last().text, QStringLiteral("同步被拒绝，没有写入任何文件。"));
            QVERIFY2(script.boxes.last().informative.startsWith(QStringLiteral("表 2 的表名、类名、包名、字段名或类型里有")),
                     qPrintable(script.boxes.last().informative));
            QVERIFY2(script.boxes.last().detailed.contains(QStringLiteral("FieldType 'DATE);DROP TABLE PAYROLL;")),
                     qPrintable(script.boxes.last().detailed));
        }
        QCOMPARE(test::RelativeSnapshot(project), before);
        QVERIFY(QDir(outside).isEmpty());
    }

    void projectFolderIsRemembered()
    {
        const QString store = storePath();
        MakeTwoTables(store);
        const QString project = newProject();
        WindowSettings().setValue(QStringLiteral("sync/project"), project);
        MainWindow form(store);
        form.show();
        Settle();
        ModalScript script;
        script.tickAndClick(kIntoProject, QStringLiteral("当前表")).choose(QString());
        runExport(form, script);
        QCOMPARE(script.fileDialogStarts, QStringList{project});
    }
};

QTEST_MAIN(TestWindowSync)
#include "test_window_sync.moc"
