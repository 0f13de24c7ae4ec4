#include "export_dialog.h"

#include "box_titles.h"
#include "error_question.h"
#include "settings.h"
#include "shown_name.h"
#include "sync_dialog.h"

#include "export/export.h"
#include "store/store.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>
#include <optional>

namespace orvane {

namespace {

// Settings key under which the last chosen folder is remembered.
const char kFolderKey[] = "export/folder";
// Files named in the question itself; the rest are in its details.
constexpr int kListedFiles = 8;

// Gives the free functions here a tr() with a translation context of their own.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ExportFromWindow)
};

// `reason` says in the user's words why; `details`, the core's or the store's own text, goes to
// the box's 详细信息 part.
void tell(QWidget *window, QMessageBox::Icon icon, const QString &text, const QString &reason = {},
          const QString &details = {})
{
    TellUser(window, icon, Text::tr("确定"), text, reason, details);
}

// Why the core refused, in the user's words: a table's names, two tables that would write into
// one folder, or else what stands in the chosen folder.
QString refusalReason(const ExportPlan &plan, const QList<TableRow> &all, const QString &folder)
{
    const PlanRefusal &refusal = *plan.refusal;
    const ExportTable *table = plan.find(refusal.tableId);
    if (refusal.kind == PlanRefusal::Kind::UnsafeName && table)
        return Text::tr("表 %1（类名“%2”）的类名或表名不能用作文件夹和文件的名字：它们不能为空，不能含 /、\\、.. 或控制字符，也不能以 .orvane- 开头。")
            .arg(DistinctName(table->table, all), table->table.ClassName);
    if (refusal.kind == PlanRefusal::Kind::UnsafeCode && table)
        return Text::tr("表 %1（类名“%2”）的表名、类名、包名、字段名或类型里有生成的代码不能放在它所在位置的字符：名字会在那里结束，其余的部分会变成代码。检查把它列为错误。")
            .arg(DistinctName(table->table, all), table->table.ClassName);
    const ExportTable *other = plan.find(refusal.otherTableId);
    if (refusal.kind == PlanRefusal::Kind::SamePlace && table && other)
        return Text::tr("表 %1 和表 %2 的类名都是“%3”，会写进同一个文件夹。")
            .arg(DistinctName(other->table, all), DistinctName(table->table, all), table->table.ClassName);
    return Text::tr("文件夹 %1 里有导出不能替换的东西（链接，或者文件该在的地方是一个文件夹）。")
        .arg(QDir::toNativeSeparators(folder));
}

// What to export and where.
struct Choice {
    // False means the current table alone, which askWhat offers only when there is one.
    bool allTables = false;
    bool intoProject = false; // sync into a project's own tree, keeping the user's edits
};

// Current table or every table, into a folder or into a project; nullopt when the user cancelled.
std::optional<Choice> askWhat(QWidget *window, const std::optional<TableRow> &current, int tableCount)
{
    QMessageBox box(QMessageBox::Question, window->windowTitle(), QString(), QMessageBox::Cancel, window);
    QPushButton *one = nullptr, *all = nullptr;
    if (current && tableCount > 1) {
        one = box.addButton(Text::tr("当前表"), QMessageBox::AcceptRole);
        all = box.addButton(Text::tr("全部表"), QMessageBox::AcceptRole);
    } else if (current) {
        one = box.addButton(QString(), QMessageBox::AcceptRole);
    } else {
        all = box.addButton(QString(), QMessageBox::AcceptRole);
    }
    auto *project = new QCheckBox(Text::tr("写入项目（保留你的修改）"), &box);
    project->setObjectName(QStringLiteral("intoProject"));
    project->setToolTip(Text::tr("把文件合并到你的 Web 应用的源码树里：你改过的地方保留，表的变化合并进去"));
    box.setCheckBox(project);
    // The question says what the ticked box will do: a folder's export, or a sync into a project.
    const auto ask = [&](bool sync) {
        QPushButton *only = one && !all ? one : (all && !one ? all : nullptr);
        if (current && tableCount > 1)
            box.setText(sync ? Text::tr("把当前表 %1 的八个文件同步到项目，还是全部 %2 个表的文件？").arg(current->ClassName).arg(tableCount)
                             : Text::tr("导出当前表 %1 的八个文件，还是全部 %2 个表的文件？").arg(current->ClassName).arg(tableCount));
        else if (current)
            box.setText(sync ? Text::tr("把表 %1 的八个文件同步到项目。").arg(current->ClassName)
                             : Text::tr("导出表 %1 的八个文件。").arg(current->ClassName));
        else
            box.setText(sync ? Text::tr("把全部 %1 个表的文件同步到项目。").arg(tableCount)
                             : Text::tr("导出全部 %1 个表的文件。").arg(tableCount));
        if (only)
            only->setText(sync ? Text::tr("同步") : Text::tr("导出"));
    };
    ask(false);
    QObject::connect(project, &QCheckBox::toggled, &box, ask);
    box.button(QMessageBox::Cancel)->setText(Text::tr("取消"));
    box.setDefaultButton(one ? one : all);
    box.exec();
    // A box closed without a button (one of the two may be null) chose nothing.
    QAbstractButton *clicked = box.clickedButton();
    if (!clicked || (clicked != one && clicked != all))
        return std::nullopt;
    return Choice{box.clickedButton() == all, project->isChecked()};
}

// An empty result means that no folder was chosen; the caller stops there.
QString chooseFolder(QWidget *window)
{
    return ChooseRememberedFolder(window, kFolderKey, Text::tr("导出到文件夹"));
}

// Returns true only for a click on the replace button. With 10 files the box names eight and notes
// 2 more, and the details list all 10.
bool confirmReplace(QWidget *window, const QStringList &files)
{
    QString listed = files.mid(0, kListedFiles).join(QLatin1Char('\n'));
    if (files.size() > kListedFiles)
        listed += QLatin1Char('\n') + Text::tr("……另有 %1 个").arg(files.size() - kListedFiles);
    QMessageBox box(QMessageBox::Warning, window->windowTitle(),
                    Text::tr("文件夹里已有 %1 个要导出的文件。替换它们吗？").arg(files.size()), QMessageBox::Cancel, window);
    box.setInformativeText(listed);
    if (files.size() > kListedFiles)
        box.setDetailedText(files.join(QLatin1Char('\n')));
    QPushButton *replace = box.addButton(Text::tr("替换"), QMessageBox::DestructiveRole);
    box.button(QMessageBox::Cancel)->setText(Text::tr("取消"));
    // Enter must not replace files by accident, so the default is Cancel.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == replace;
}

// tablesWithErrors is the count from the check made before the export, so the user is reminded of
// errors that were knowingly let through.
void showWritten(QWidget *window, const ExportResult &result, const QString &folder, int tablesWithErrors)
{
    QMessageBox box(QMessageBox::Information, window->windowTitle(),
                    Text::tr("已写入 %1 个文件（%2 个表）。").arg(result.filesWritten).arg(result.tablesWritten),
                    QMessageBox::Ok, window);
    QString told = QDir::toNativeSeparators(folder);
    if (tablesWithErrors > 0)
        told = Text::tr("其中 %n 个表有检查错误，它们的代码不能正常使用。", nullptr, tablesWithErrors) + QLatin1Char('\n')
               + told;
    box.setInformativeText(told);
    QPushButton *open = box.addButton(Text::tr("打开文件夹"), QMessageBox::ActionRole);
    box.button(QMessageBox::Ok)->setText(Text::tr("确定"));
    box.exec();
    // The folder is opened only if its button was clicked, since || evaluates openUrl just in that
    // case. Going on past this line means the click came but opening failed.
    if (box.clickedButton() != open || QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return;
    // No file manager took the folder: its path, to be copied, is what is left to offer.
    QMessageBox none(QMessageBox::Information, window->windowTitle(), Text::tr("没有可以打开这个文件夹的文件管理器。文件在："),
                     QMessageBox::Ok, window);
    none.setInformativeText(QDir::toNativeSeparators(folder));
    none.setTextInteractionFlags(Qt::TextSelectableByMouse);
    none.button(QMessageBox::Ok)->setText(Text::tr("确定"));
    none.exec();
}

} // namespace

qint64 ExportFromWindow(QWidget *window, const Store &store, qint64 currentTableId, const Templates &templates)
{
    QList<TableRow> all;
    std::optional<TableRow> current;
    try {
        all = store.tables();
        if (currentTableId >= 0)
            current = store.table(currentTableId);
    } catch (const StoreError &e) {
        tell(window, QMessageBox::Critical, Text::tr("无法读取表的定义，没有导出。"), {}, e.message());
        return -1;
    }
    if (all.isEmpty()) {
        tell(window, QMessageBox::Information, Text::tr("还没有表，没有可导出的文件。"));
        return -1;
    }
    const std::optional<Choice> choice = askWhat(window, current, int(all.size()));
    if (!choice)
        return -1;
    // Code that will not compile or run leaves only when the user says so, into a folder or
    // into a project.
    QList<qint64> chosen;
    if (choice->allTables)
        for (const TableRow &t : std::as_const(all))
            chosen << t.TableID;
    else
        chosen << current->TableID;
    ErrorAnswer errors;
    try {
        errors = choice->intoProject
                     ? AskAboutCheckErrors(window, store, chosen, Text::tr("仍然同步吗？"), Text::tr("仍然同步"),
                                           Text::tr("不同步"))
                     : AskAboutCheckErrors(window, store, chosen, Text::tr("仍然导出吗？"), Text::tr("仍然导出"),
                                           Text::tr("不导出"));
    } catch (const StoreError &e) {
        tell(window, QMessageBox::Critical, Text::tr("无法读取表的定义，没有导出。"), {}, e.message());
        return -1;
    }
    if (errors.choice == ErrorAnswer::Choice::View)
        return errors.viewTableId;
    if (!errors.go())
        return -1;
    if (choice->intoProject) {
        SyncFromWindow(window, store, choice->allTables ? QList<qint64>() : QList<qint64>{current->TableID}, templates);
        return -1;
    }
    const std::optional<bool> allTables = choice->allTables;
    const QString folder = chooseFolder(window);
    if (folder.isEmpty())
        return -1;

    ExportRequest request;
    request.allTables = *allTables;
    if (!*allTables)
        request.tableIds = {current->TableID};
    request.outDir = folder;
    request.templates = templates;

    // The plan first, so that a refusal comes before the question about existing files: with
    // force, existing files are listed instead of refused.
    request.force = true;
    ExportPlan plan;
    try {
        plan = PlanExport(store, request);
    } catch (const StoreError &e) {
        tell(window, QMessageBox::Critical, Text::tr("无法读取表的定义，没有导出。"), {}, e.message());
        return -1;
    }
    if (plan.refusal && plan.refusal->kind == PlanRefusal::Kind::NoSuchTable) {
        // Deleted by another program since the window read it.
        tell(window, QMessageBox::Critical, Text::tr("无法读取表的定义，没有导出。"), {}, plan.refusal->message);
        return -1;
    }
    if (plan.refusal) {
        tell(window, QMessageBox::Critical, Text::tr("导出被拒绝，没有写入任何文件。"), refusalReason(plan, all, folder),
             plan.refusal->message);
        return -1;
    }
    QStringList existing = plan.existingFiles();
    for (QString &path : existing)
        path = QDir::toNativeSeparators(path);
    if (!existing.isEmpty() && !confirmReplace(window, existing))
        return -1;
    request.force = !existing.isEmpty();

    ExportProgress progress;
    std::optional<QProgressDialog> dialog;
    bool cancelled = false;
    const int tables = int(plan.tables.size());
    if (tables > 1) {
        dialog.emplace(Text::tr("正在导出 %1 个表…").arg(tables), Text::tr("取消"), 0, tables, window);
        dialog->setWindowTitle(window->windowTitle());
        dialog->setWindowModality(Qt::WindowModal);
        // Reset at the last table would forget a cancel; the dialog goes when the export is done.
        dialog->setAutoReset(false);
        dialog->setAutoClose(false);
        dialog->setMinimumDuration(0);
        dialog->show();
        progress = [&](int done, int) {
            dialog->setValue(done);
            QCoreApplication::processEvents();
            cancelled = dialog->wasCanceled();
            return !cancelled;
        };
    }
    const ExportResult result = ExportTables(store, request, progress);
    dialog.reset();
    if (cancelled)
        tell(window, QMessageBox::Information, Text::tr("导出已取消，没有写入任何文件。"));
    else if (!result.ok() && result.filesWritten > 0)
        tell(window, QMessageBox::Critical,
             Text::tr("导出没有完成：%1 个表的 %2 个文件已写入，其余的没有写入。").arg(result.tablesWritten).arg(result.filesWritten),
             Text::tr("请检查文件夹 %1 是否可以写入。").arg(QDir::toNativeSeparators(folder)), result.error);
    else if (!result.ok())
        tell(window, QMessageBox::Critical, Text::tr("导出失败，没有写入任何文件。"),
             Text::tr("请检查文件夹 %1 是否可以写入。").arg(QDir::toNativeSeparators(folder)), result.error);
    else
        showWritten(window, result, folder, errors.tablesWithErrors);
    return -1;
}

} // namespace orvane
