// Generate and the check's findings in the main window: the run of the current table, the
// findings under the grids, and the way from a finding to its row.
#include "main_window.h"

#include "code_pane.h"
#include "dataset.h"
#include "findings_panel.h"
#include "grid.h"
#include "pane_status.h"
#include "shown_name.h"

#include "check/check.h"
#include "run/run.h"
#include "store/store.h"

#include <QStatusBar>

namespace orvane {

void MainWindow::generate()
{
    if (!requireStore() || !postEdits())
        return;
    for (const OutputKindInfo &p : OutputKinds()) {
        if (p.kind != OutputKind::Select) {
            CodePane *target = pane(p.kind);
            target->clear();
            target->clearHistory();
        }
    }
    const int row = m_tables->currentRow();
    const qint64 tableId = m_tables->key(row);
    if (tableId < 0) {
        m_paneStatus->clear();
        m_findings->clear(tr("没有当前表，没有可以检查的内容。"));
        return;
    }
    // The table and the rows the rule across tables reads come from one read, as orvane-gen's do.
    RunInput read;
    try {
        read = ReadRunInput(*m_store, {tableId}, StoreTablesRead::IfReadable);
    } catch (const StoreError &e) {
        m_paneStatus->clear();
        m_findings->clear(tr("无法读取这个表的定义，没有检查。"));
        showError(tr("无法读取这个表的定义，代码没有生成。"), e.message());
        return;
    }
    const TableInput &input = read.tables.first();
    const RunResult result = RunGeneration(input, templates());
    for (const OutputKindInfo &p : OutputKinds()) {
        CodePane *target = pane(p.kind);
        target->appendLines(result.text(p.kind));
        // Ctrl+Z goes back to edits made after this run, never into it.
        target->clearHistory();
    }
    m_paneStatus->generated(input, read.storeTables);
    // The findings of the rows just generated from: what in them the compiler or Oracle will refuse.
    showFindings(input.table, input.allFields, read.storeTables);
}

void MainWindow::checkCurrentTable()
{
    if (!requireStore() || !postEdits())
        return;
    const qint64 tableId = m_tables->key(m_tables->currentRow());
    if (tableId < 0) {
        m_findings->clear(tr("没有当前表，没有可以检查的内容。"));
        return;
    }
    try {
        const std::optional<TableRow> table = m_store->table(tableId);
        if (!table) {
            m_findings->clear(tr("当前表已经不在元数据文件里。"));
            return;
        }
        showFindings(*table, m_store->fields(tableId, FieldSet::AllFields), storeTablesOrNone());
    } catch (const StoreError &e) {
        m_findings->clear(tr("无法读取这个表的定义，没有检查。"));
        showError(tr("无法读取这个表的定义，没有检查。"), e.message());
    }
}

QList<TableRow> MainWindow::storeTablesOrNone() const
{
    // The rule across tables (the same class in the same package) needs every table row; a
    // failed read leaves just that rule out.
    try {
        return m_store->tables();
    } catch (const StoreError &) {
        return {};
    }
}

void MainWindow::showFindings(const TableRow &table, const FieldRows &fields, const QList<TableRow> &storeTables)
{
    m_findings->showFindings(table, CheckTable(table, fields, storeTables), DistinctName(table, storeTables));
}

// What the window said about a table that is gone, or about a copy that has its class name now,
// no longer stands.
void MainWindow::forgetStaleNotes()
{
    try {
        if (m_findings->tableId() >= 0 && !m_store->table(m_findings->tableId()))
            m_findings->clear(tr("检查过的表已经删除。"));
    } catch (const StoreError &) {
        // A busy store says nothing either way: the next change decides.
    }
    if (m_copyId < 0 || m_tables->isEditing())
        return;
    const int row = m_tables->rowOfKey(m_copyId);
    const QString needs = row < 0 ? QString() : copyNeeds(row);
    if (needs.isEmpty()) {
        m_copyId = -1;
        m_copyHint.clear();
        m_statusBar->clearMessage();
    } else if (needs != m_copyHint) {
        m_copyHint = needs;
        m_statusBar->showMessage(needs);
    }
}

QString MainWindow::copyNeeds(int row) const
{
    const bool noClass = m_tables->value(row, QStringLiteral("ClassName")).toString().isEmpty();
    const bool noPackage = m_tables->value(row, QStringLiteral("PackName")).toString().isEmpty();
    if (noClass && noPackage)
        return tr("已复制表“%1”：副本还需要类名和包名。").arg(m_copySource);
    if (noClass)
        return tr("已复制表“%1”：副本还需要一个类名。").arg(m_copySource);
    if (noPackage)
        return tr("已复制表“%1”：副本还需要一个包名。").arg(m_copySource);
    return QString();
}

void MainWindow::goToFinding(qint64 tableId, qint64 fieldRowId)
{
    if (!m_store)
        return;
    // A finding of a table no longer current takes the cursor back to that table first.
    if (m_tables->key(m_tables->currentRow()) != tableId) {
        const int row = m_tables->rowOfKey(tableId);
        if (row < 0 || !m_tables->moveTo(row))
            return;
    }
    if (fieldRowId == 0) {
        m_tableGrid->setFocus();
        return;
    }
    const int row = m_fields->rowOfKey(fieldRowId);
    if (row < 0 || !m_fields->moveTo(row))
        return;
    m_fieldGrid->setFocus();
}

} // namespace orvane
