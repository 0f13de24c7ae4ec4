/*
 * Leads the user from a chosen project folder through a plan of the sync to the written files and
 * a result dialog. SyncFromWindow holds the current plan, and confirmPlan shows it and, when the
 * user changes a choice, has it replaced through a callback. A plan holds a lock, so the old one
 * must be destroyed before the next is made, and the write uses whichever plan was made last. The
 * order of kStatuses drives the status texts, the counts and the sorting of both file lists.
 */
#include "sync_dialog.h"

#include "box_titles.h"
#include "settings.h"

#include "store/store.h"
#include "sync/sync.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace orvane {

namespace {

const char kProjectKey[] = "sync/project";

// Gives the free functions here a tr() in the context SyncFromWindow. The status table and
// statusText spell out the same context, and a text looked up under another one would stay
// untranslated.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SyncFromWindow)
};

// Each status as the window names it, in the order its lists show them: files that need the
// user first, then those written, then the rest.
const struct {
    SyncStatus status;
    // Holds the source text, only marked for translation. statusText looks it up when it is shown,
    // because this table is set up before a translator can be installed.
    const char *text;
} kStatuses[] = {
    {SyncStatus::Conflict, QT_TRANSLATE_NOOP("SyncFromWindow", "冲突")},
    {SyncStatus::NotOrvanes, QT_TRANSLATE_NOOP("SyncFromWindow", "不是 Orvane 写的，不动")},
    {SyncStatus::NotUtf8, QT_TRANSLATE_NOOP("SyncFromWindow", "不是 %1，不动")},
    {SyncStatus::ReadOnly, QT_TRANSLATE_NOOP("SyncFromWindow", "只读，不动")},
    {SyncStatus::Reverted, QT_TRANSLATE_NOOP("SyncFromWindow", "回到上次同步前，重新合并")},
    {SyncStatus::Moved, QT_TRANSLATE_NOOP("SyncFromWindow", "移到新位置，带着你的修改")},
    {SyncStatus::Merged, QT_TRANSLATE_NOOP("SyncFromWindow", "合并你的修改")},
    {SyncStatus::Updated, QT_TRANSLATE_NOOP("SyncFromWindow", "更新")},
    {SyncStatus::New, QT_TRANSLATE_NOOP("SyncFromWindow", "新文件")},
    {SyncStatus::Adopted, QT_TRANSLATE_NOOP("SyncFromWindow", "接管")},
    {SyncStatus::Deleted, QT_TRANSLATE_NOOP("SyncFromWindow", "你已删除，不再写入")},
    {SyncStatus::Kept, QT_TRANSLATE_NOOP("SyncFromWindow", "保留你的修改")},
    {SyncStatus::Unchanged, QT_TRANSLATE_NOOP("SyncFromWindow", "不变")},
};
// Stops the build when a status is added without a row here. Only the number of rows is compared,
// so each status must still have exactly one.
static_assert(std::size(kStatuses) == kSyncStatusCount);

// The position in kStatuses serves as both sort key and index: Conflict gives 0, Unchanged gives
// 12.
int rank(SyncStatus s)
{
    for (size_t i = 0; i < std::size(kStatuses); ++i)
        if (kStatuses[i].status == s)
            return int(i);
    // A status without a row sorts after all others, and statusText recognises it by this value
    // and returns an empty text.
    return kSyncStatusCount;
}

// A file not in its encoding is named by it ("不是 GBK，不动").
QString statusText(SyncStatus s, const QString &encoding = QString())
{
    const int i = rank(s);
    if (i >= kSyncStatusCount)
        return {};
    const QString text = QCoreApplication::translate("SyncFromWindow", kStatuses[i].text);
    // Only the NotUtf8 text has a %1, and QString::arg warns when there is no place to fill. An
    // empty encoding is shown as UTF-8.
    return s == SyncStatus::NotUtf8 ? text.arg(encoding.isEmpty() ? QStringLiteral("UTF-8") : encoding) : text;
}

// "2 个新文件，1 个冲突，…" in the order of the plan's list.
QString countsText(const SyncResult &r)
{
    QStringList parts;
    // Walks the table rather than the files, so statuses that occur in no file are left out. Two
    // new files and one conflict give "冲突：1 个，新文件：2 个" before translation.
    for (const auto &s : kStatuses)
        if (const int n = r.count(s.status))
            parts << Text::tr("%1：%2 个").arg(statusText(s.status, r.encoding)).arg(n);
    // Skipped snippets are not files and have no status, so they follow the file counts. Even
    // without files, the result then says more than "没有文件".
    if (r.skipped)
        parts << Text::tr("跳过的选择片段（表缺少它调用的字段）：%1 个").arg(r.skipped);
    return parts.isEmpty() ? Text::tr("没有文件") : parts.join(Text::tr("，"));
}

// Takes a copy, so the caller's list keeps its order. The stable sort leaves files of equal status
// in the order they came in.
QList<SyncedFile> sorted(QList<SyncedFile> files)
{
    std::stable_sort(files.begin(), files.end(),
                     [](const SyncedFile &a, const SyncedFile &b) { return rank(a.status) < rank(b.status); });
    return files;
}

// Also refills a list after a new plan. Clearing deletes the old items, so no item pointer may be
// kept across a call.
void fill(QTreeWidget *list, const QList<SyncedFile> &files)
{
    list->clear();
    for (const SyncedFile &f : files) {
        // A moved file with both its paths.
        const QString shown = f.from.isEmpty() ? QDir::toNativeSeparators(f.path)
                                               : QDir::toNativeSeparators(f.from) + QStringLiteral(" → ")
                                                     + QDir::toNativeSeparators(f.path);
        auto *item = new QTreeWidgetItem(list, {statusText(f.status, f.encoding), shown});
        // Column 1 may show native separators or two paths with an arrow, so the plain path is
        // kept beside it. showResult opens the file from this value; the text would not do.
        item->setData(1, Qt::UserRole, f.path);
    }
    // Selecting the first row gives the open button of the result dialog a file to act on before
    // the user has clicked one.
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
}

QTreeWidget *fileList(QWidget *parent, const QList<SyncedFile> &files, const char *objectName)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(objectName));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({Text::tr("状态"), Text::tr("文件")});
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    fill(list, files);
    return list;
}

void tell(QWidget *window, QMessageBox::Icon icon, const QString &text, const QString &reason = {},
          const QString &details = {})
{
    TellUser(window, icon, Text::tr("确定"), text, reason, details);
}

// Why the sync was refused, in the user's words; the core's text goes under 详细信息.
QString refusalReason(const SyncResult &r, const QString &project)
{
    // Without a refusal the failure did not come from a rule on tables or paths, so the text names
    // the usual things to look at in the folder.
    if (!r.refusal)
        return Text::tr("请检查项目文件夹 %1 是否可以写入，是否有另一个同步正在进行。").arg(QDir::toNativeSeparators(project));
    using Kind = PlanRefusal::Kind;
    switch (r.refusal->kind) {
    case Kind::UnsafeName:
        return Text::tr("表 %1 的类名、表名或包名不能用作文件夹和文件的名字。").arg(r.refusal->tableId);
    case Kind::UnsafeCode:
        return Text::tr("表 %1 的表名、类名、包名、字段名或类型里有生成的代码不能放在它所在位置的字符。").arg(r.refusal->tableId);
    case Kind::SamePlace:
        // The other table is named first: with otherTableId 3 and tableId 7 the text speaks of
        // table 3 and table 7.
        return Text::tr("表 %1 和表 %2 会写同一个文件。").arg(r.refusal->otherTableId).arg(r.refusal->tableId);
    case Kind::Link:
        return Text::tr("项目里的 %1 是一个链接：同步不通过链接写入。").arg(QDir::toNativeSeparators(r.refusal->path));
    // These three kinds differ only in what stands in the way. The user needs just the path, and
    // the exact error is in the details.
    case Kind::FolderAtFile:
    case Kind::NotAFolder:
    case Kind::NotPlainFile:
        return Text::tr("项目里的 %1 挡住了要写的文件。").arg(QDir::toNativeSeparators(r.refusal->path));
    case Kind::NoSuchTable:
        return Text::tr("表已不在库里。");
    default:
        return Text::tr("请检查项目文件夹 %1。").arg(QDir::toNativeSeparators(project));
    }
}

// An empty result means that no folder was chosen, and SyncFromWindow then ends without a message.
QString chooseProject(QWidget *window)
{
    return ChooseRememberedFolder(window, kProjectKey, Text::tr("选择项目文件夹"));
}

// The plan, before anything is written: true when the user agrees. Where files stand that
// Orvane did not write, a check box takes them as the user's versions (adopt); the plan is made
// again with it, and `adopt` says what the user chose.
bool confirmPlan(QWidget *window, SyncResult plan, const QString &project,
                 const std::function<SyncResult(bool adopt, const QString &encoding)> &replan, bool &adopt,
                 QString &encoding)
{
    // `plan` is this function's own copy. It has to be, since replan destroys the caller's plan
    // while the dialog is still open.
    QDialog dialog(window);
    dialog.setObjectName(QStringLiteral("syncPlanDialog"));
    dialog.setWindowTitle(Text::tr("同步到项目"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *head = new QLabel(Text::tr("同步到 %1，保留你在项目里的修改：").arg(QDir::toNativeSeparators(project)), &dialog);
    head->setWordWrap(true);
    layout->addWidget(head);
    for (const QString &note : plan.notes)
        layout->addWidget(new QLabel(note, &dialog));
    QTreeWidget *list = fileList(&dialog, sorted(plan.files), "syncPlan");
    layout->addWidget(list);
    auto *counts = new QLabel(countsText(plan), &dialog);
    counts->setObjectName(QStringLiteral("syncCounts"));
    counts->setWordWrap(true);
    layout->addWidget(counts);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *sync = buttons->addButton(Text::tr("同步"), QDialogButtonBox::AcceptRole);
    sync->setObjectName(QStringLiteral("syncButton"));
    // Both start as the first plan has them and change only after a new plan succeeds. Each
    // control also reads the other's value here, so ticking the box keeps the encoding and a new
    // encoding keeps the tick.
    adopt = false;
    encoding = plan.encoding;
    // The project's files are read and written in its encoding; the project remembers it.
    auto *encodingRow = new QHBoxLayout;
    auto *encodingLabel = new QLabel(Text::tr("项目文件的编码："), &dialog);
    auto *encodings = new QComboBox(&dialog);
    encodings->setObjectName(QStringLiteral("projectEncoding"));
    encodings->setEditable(true);
    encodings->addItems({QStringLiteral("UTF-8"), QStringLiteral("GBK"), QStringLiteral("GB18030"), QStringLiteral("Big5")});
    // Set before currentTextChanged is connected below, so filling in the box does not plan again.
    encodings->setCurrentText(plan.encoding.isEmpty() ? QStringLiteral("UTF-8") : plan.encoding);
    encodingLabel->setBuddy(encodings);
    encodingRow->addWidget(encodingLabel);
    encodingRow->addWidget(encodings, 1);
    layout->addLayout(encodingRow);
    // Stays null when the first plan has no file of that status; the read-only case below has to
    // test for it.
    QCheckBox *take = nullptr;
    // The references reach this function's locals and parameters, which live until exec() returns,
    // and the dialog that sends the signals goes with them. The widget pointers are copied.
    auto again = [&, list, counts, sync](bool on, const QString &enc) {
        const SyncResult next = replan(on, enc);
        // The caller now holds the refused plan, so the button must be off or the refused plan
        // would be written. The list still shows the last good plan, and the error takes the place
        // of the counts.
        if (!next.ok()) {
            sync->setEnabled(false);
            counts->setText(next.error);
            return;
        }
        // Undoes an earlier refusal, for example once an unknown encoding name has been corrected.
        sync->setEnabled(true);
        adopt = on;
        encoding = enc;
        plan = next;
        fill(list, sorted(plan.files));
        counts->setText(countsText(plan));
    };
    // Decided from the first plan. The box stays when a new plan has no such files left, so the
    // user can untick it again.
    if (plan.count(SyncStatus::NotOrvanes) > 0) {
        take = new QCheckBox(Text::tr("把不是 Orvane 写的文件当作你修改过的版本（以后表的变化合并进去）"), &dialog);
        take->setObjectName(QStringLiteral("adoptFiles"));
        layout->addWidget(take);
        QObject::connect(take, &QCheckBox::toggled, &dialog, [&, again](bool on) { again(on, encoding); });
    }
    // The box is editable, so typing plans again at each change of the text as well as a pick from
    // the list.
    QObject::connect(encodings, &QComboBox::currentTextChanged, &dialog,
                     [&, again](const QString &enc) { again(adopt, enc.trimmed()); });
    // A folder no one may write into cannot be synced into; the plan says so.
    const QFileInfo folder(project);
    // isWritable asks what this user may do, and on Unix root may write even where no write bit is
    // set. A folder with mode 0555 passes the first test for root and is caught by the second.
    if (!folder.isWritable()
        || !(folder.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther))) {
        auto *readOnly = new QLabel(Text::tr("项目文件夹是只读的：不能同步。请先让它可以写入。"), &dialog);
        readOnly->setObjectName(QStringLiteral("readOnlyProject"));
        readOnly->setWordWrap(true);
        layout->addWidget(readOnly);
        sync->setEnabled(false);
        // Qt runs slots in the order they were connected. These connections must stay after those
        // that call again(), which turns the button back on when a plan succeeds; made earlier,
        // they would be undone.
        QObject::connect(encodings, &QComboBox::currentTextChanged, sync, [sync] { sync->setEnabled(false); });
        if (take)
            QObject::connect(take, &QCheckBox::toggled, sync, [sync] { sync->setEnabled(false); });
    }
    buttons->addButton(Text::tr("取消"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(640, 420);
    // Cancel, Escape and closing the window all give false, and the caller then writes nothing.
    return dialog.exec() == QDialog::Accepted;
}

// The result: the counts, and the files that need the user with a button that opens one.
void showResult(QWidget *window, const SyncResult &result, const QString &project)
{
    QDialog dialog(window);
    dialog.setObjectName(QStringLiteral("syncResultDialog"));
    dialog.setWindowTitle(Text::tr("同步到项目"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *counts = new QLabel(Text::tr("已同步：%1。").arg(countsText(result)), &dialog);
    counts->setObjectName(QStringLiteral("syncCounts"));
    counts->setWordWrap(true);
    layout->addWidget(counts);
    QList<SyncedFile> open;
    for (const SyncedFile &f : sorted(result.files))
        if (NeedsUser(f.status))
            open << f;
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    // Replaces Qt's own label, so the button follows the translation of this window's texts.
    buttons->button(QDialogButtonBox::Ok)->setText(Text::tr("确定"));
    if (!open.isEmpty()) {
        auto *hint = new QLabel(Text::tr("这些文件需要你处理（冲突处有 <<<<<<< yours 和 >>>>>>> generated 标记）："), &dialog);
        // The hint contains conflict markers made of angle brackets; plain text keeps the label
        // from reading them as markup.
        hint->setTextFormat(Qt::PlainText);
        hint->setWordWrap(true);
        layout->addWidget(hint);
        QTreeWidget *list = fileList(&dialog, open, "syncNeedsYou");
        layout->addWidget(list);
        // A button in the action role neither accepts nor rejects, so the dialog stays open and
        // several files can be opened in turn.
        QPushButton *openButton = buttons->addButton(Text::tr("打开文件"), QDialogButtonBox::ActionRole);
        openButton->setObjectName(QStringLiteral("openFileButton"));
        // Serves the button and the double click alike. The stored path is relative to the
        // project, so it is joined to the folder before the system is asked to open it.
        auto openCurrent = [&dialog, list, project] {
            if (QTreeWidgetItem *item = list->currentItem()) {
                const QString path = QDir(project).filePath(item->data(1, Qt::UserRole).toString());
                if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                    tell(&dialog, QMessageBox::Warning, Text::tr("系统打不开这个文件。"),
                         Text::tr("请自己打开 %1。").arg(QDir::toNativeSeparators(path)));
            }
        };
        QObject::connect(openButton, &QPushButton::clicked, &dialog, openCurrent);
        QObject::connect(list, &QTreeWidget::itemDoubleClicked, &dialog, openCurrent);
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    // Without a list the box is as high as its counts and buttons: no empty band between them.
    dialog.resize(560, open.isEmpty() ? qMax(dialog.heightForWidth(560), dialog.minimumSizeHint().height()) : 360);
    dialog.exec();
}

} // namespace

void SyncFromWindow(QWidget *window, const Store &store, const QList<qint64> &tableIds, const Templates &templates)
{
    const QString project = chooseProject(window);
    if (project.isEmpty())
        return;
    SyncRequest request;
    request.tableIds = tableIds;
    request.allTables = tableIds.isEmpty();
    request.projectDir = project;
    request.templates = templates;
    // Planned once and written from that plan; only a choice of the dialog plans again.
    std::unique_ptr<SyncPlan> planned = PlanSync(store, request);
    // A folder that does not look like a web application: the user says where the sources go.
    if (!planned->result().ok() && planned->result().needsRoots) {
        // Only missing source roots are asked for; other refusals go straight to the message
        // below. Cancelling either question ends the sync with nothing written.
        bool ok = false;
        const QString java = QInputDialog::getText(window, Text::tr("同步到项目"),
                                                   Text::tr("这个文件夹不像一个 Web 应用。Java 源文件放在（相对项目文件夹）："),
                                                   QLineEdit::Normal, QStringLiteral("src"), &ok);
        if (!ok)
            return;
        const QString web = QInputDialog::getText(window, Text::tr("同步到项目"), Text::tr("网页放在（相对项目文件夹）："),
                                                  QLineEdit::Normal, QStringLiteral("WebContent"), &ok);
        if (!ok)
            return;
        // Stored in `request` itself, so the plans made later from the dialog, which start from a
        // copy of it, keep these roots.
        request.javaRoot = java.trimmed();
        request.webRoot = web.trimmed();
        planned.reset(); // its lock goes first
        planned = PlanSync(store, request);
    }
    // Covers the first plan as well as the one made with the roots just entered.
    if (!planned->result().ok()) {
        tell(window, QMessageBox::Critical, Text::tr("同步被拒绝，没有写入任何文件。"), refusalReason(planned->result(), project),
             planned->result().error);
        return;
    }
    bool adopt = false;
    QString encoding;
    // Starts from the unchanged request each time, so an earlier choice does not linger. Assigning
    // without the reset would free the old plan only after PlanSync had returned, with its lock
    // still held. The result is returned as a copy and outlives the plan it came from.
    const auto replan = [&](bool on, const QString &enc) {
        SyncRequest again = request;
        again.adopt = on;
        again.encoding = enc;
        planned.reset(); // its lock goes first
        planned = PlanSync(store, again);
        return planned->result();
    };
    if (!confirmPlan(window, planned->result(), project, replan, adopt, encoding))
        return;
    // The button works only while the last plan is good, so this writes what the list showed when
    // the user agreed.
    const SyncResult result = planned->write();
    // A failure after some files were written is told apart, because the project has changed and
    // the user must know it. With nothing written, the second message can say so.
    if (!result.ok() && result.written > 0)
        tell(window, QMessageBox::Critical, Text::tr("同步没有完成：已写入 %1 个文件。再同步一次可以完成。").arg(result.written),
             refusalReason(result, project), result.error);
    else if (!result.ok())
        tell(window, QMessageBox::Critical, Text::tr("同步失败，没有写入任何文件。"), refusalReason(result, project),
             result.error);
    else
        showResult(window, result, project);
}

} // namespace orvane
