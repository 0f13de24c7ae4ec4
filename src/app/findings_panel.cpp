/*
 * Lists what a check found for one table and reports which finding the user picks. The panel has
 * three states, each set by a method that clears the list first: findings, no open store, and a
 * plain hint. Items for findings carry the ids of their table and field row, and choose() passes
 * these on in findingChosen. Buttons only emit requests; the panel itself neither checks nor opens
 * anything.
 */
#include "findings_panel.h"
#include "shown_name.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace orvane {

namespace {

// Only items made from a finding carry these. A missing table id is how choose() recognises the
// other lines.
enum Role { TableIdRole = Qt::UserRole, FieldRowIdRole };

} // namespace

FindingsPanel::FindingsPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("findingsPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->setSpacing(2);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("findingsCaption"));
    m_check = new QPushButton(tr("检查"), this);
    m_check->setObjectName(QStringLiteral("checkButton"));
    m_check->setToolTip(tr("检查当前表的元数据：生成的代码会在哪里出错 (F7)"));
    m_open = new QPushButton(tr("打开元数据文件…"), this);
    m_open->setObjectName(QStringLiteral("openStoreButton"));
    m_open->setToolTip(tr("打开另一个元数据文件 (Ctrl+O)"));
    m_new = new QPushButton(tr("新建元数据文件…"), this);
    m_new->setObjectName(QStringLiteral("newStoreButton"));
    m_new->setToolTip(tr("新建一个空的元数据文件并打开它 (Ctrl+N)"));
    top->addWidget(m_caption, 1);
    top->addWidget(m_open);
    top->addWidget(m_new);
    top->addWidget(m_check);
    layout->addLayout(top);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("findingsList"));
    m_list->setWordWrap(true);
    // Wrapped messages differ in height, so the list has to measure each item.
    m_list->setUniformItemSizes(false);
    m_list->setIconSize(QSize(16, 16));
    layout->addWidget(m_list, 1);

    connect(m_check, &QPushButton::clicked, this, &FindingsPanel::checkRequested);
    connect(m_open, &QPushButton::clicked, this, &FindingsPanel::openRequested);
    connect(m_new, &QPushButton::clicked, this, &FindingsPanel::newRequested);
    connect(m_list, &QListWidget::itemClicked, this, &FindingsPanel::choose);
    // Lets the keyboard choose a finding as well as the mouse.
    connect(m_list, &QListWidget::itemActivated, this, &FindingsPanel::choose);
    // Comes last because it needs the caption, the list and the buttons to exist.
    clear();
}

// Replaces whatever was shown, and leaves the state without a store if the panel was in it.
void FindingsPanel::showFindings(const TableRow &table, const Findings &findings)
{
    m_list->clear();
    showStoreButtons(false);
    m_tableId = table.TableID;
    const QString name = ShownName(table);
    // Works on a copy, as the caller's list is const. The stable partition puts errors before
    // warnings and keeps the order of the check within each group.
    Findings sorted = findings;
    std::stable_partition(sorted.begin(), sorted.end(), [](const Finding &f) { return f.severity == Severity::Error; });
    const auto errors =
        std::count_if(sorted.begin(), sorted.end(), [](const Finding &f) { return f.severity == Severity::Error; });
    if (sorted.isEmpty()) {
        m_caption->setText(tr("%1 的检查结果").arg(name));
        auto *none = new QListWidgetItem(tr("没有发现问题：%1 的代码可以生成。").arg(name), m_list);
        // Enabled but not selectable, so the line reads as a message and not as a finding.
        none->setFlags(Qt::ItemIsEnabled);
        return;
    }
    // Whatever is not an error counts as a warning: 5 findings with 2 errors are shown as 2 and 3.
    m_caption->setText(tr("%1 的检查结果：%2 个错误，%3 个警告").arg(name).arg(errors).arg(sorted.size() - errors));
    QStyle *style = QApplication::style();
    const QIcon errorIcon = style->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const Finding &f : std::as_const(sorted)) {
        const bool error = f.severity == Severity::Error;
        // A finding without a field concerns the table as a whole and says so in place of the
        // field name.
        const QString where = f.hasField() ? f.FieldName : tr("表");
        // Kind, place and message, with the separator of the window's language.
        const QString text = tr("%1  %2：%3").arg(error ? tr("错误") : tr("警告"), where, f.message);
        auto *item = new QListWidgetItem(error ? errorIcon : warningIcon, text, m_list);
        // The ids come from the finding itself and not from the table in the caption.
        item->setData(TableIdRole, f.TableID);
        item->setData(FieldRowIdRole, f.FieldRowID);
        item->setToolTip(f.rule);
        if (error)
            item->setForeground(QColor(0xb0, 0x00, 0x00));
    }
}

// Shows why there is no store, with the technical text on a second line if there is one. The check
// button is disabled, and the buttons for opening and creating a store appear.
void FindingsPanel::showNoStore(const QString &reason, const QString &details)
{
    m_list->clear();
    m_tableId = -1;
    showStoreButtons(true);
    m_caption->setText(tr("没有打开元数据文件"));
    auto *line = new QListWidgetItem(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning), reason, m_list);
    line->setFlags(Qt::ItemIsEnabled);
    if (!details.isEmpty()) {
        auto *more = new QListWidgetItem(tr("详细信息：%1").arg(details), m_list);
        // Selectable, unlike the line above, yet without a table id, so a click on it chooses
        // nothing.
        more->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        more->setForeground(palette().color(QPalette::PlaceholderText));
    }
}

// Keeps the three buttons in step: opening and creating are offered exactly when there is nothing
// to check.
void FindingsPanel::showStoreButtons(bool noStore)
{
    m_open->setVisible(noStore);
    m_new->setVisible(noStore);
    m_check->setEnabled(!noStore);
}

// Also the state at start. An empty reason shows the standard hint on how to get results.
void FindingsPanel::clear(const QString &reason)
{
    m_list->clear();
    showStoreButtons(false);
    m_tableId = -1;
    m_caption->setText(tr("检查结果"));
    auto *line =
        new QListWidgetItem(reason.isEmpty() ? tr("按“产生代码”或“检查”后，这里列出当前表的问题。") : reason, m_list);
    line->setFlags(Qt::ItemIsEnabled);
}

void FindingsPanel::choose(QListWidgetItem *item)
{
    // Hints, reasons and details have no table id, and an invalid variant would otherwise turn
    // into id 0.
    if (!item || !item->data(TableIdRole).isValid())
        return;
    emit findingChosen(item->data(TableIdRole).toLongLong(), item->data(FieldRowIdRole).toLongLong());
}

} // namespace orvane
