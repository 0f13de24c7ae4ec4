/*
 * Shows in a status bar label whether the generated code still matches the store. A run leaves a
 * copy of its table row and fields here, and check compares that copy with what the store holds
 * now.
 */
#include "pane_status.h"
#include "shown_name.h"

#include "run/run.h"
#include "store/store.h"

#include <QLabel>
#include <QStatusBar>
#include <optional>

namespace orvane {

PaneStatus::PaneStatus(QStatusBar *bar, QObject *parent) : QObject(parent), m_label(new QLabel(bar))
{
    m_label->setObjectName(QStringLiteral("paneState"));
    m_label->setContentsMargins(4, 0, 8, 0);
    bar->addPermanentWidget(m_label);
}

void PaneStatus::generated(const TableInput &input)
{
    m_table = input.table;
    m_fields = input.allFields;
    show(State::Generated);
}

void PaneStatus::clear()
{
    m_table = {};
    m_fields.clear();
    show(State::Empty);
}

void PaneStatus::check(const Store &store)
{
    // Empty has nothing to compare, and Deleted stays until the next run or clear.
    if (m_state != State::Generated && m_state != State::Changed)
        return;
    // Starting from Generated lets the label go back from Changed once the rows equal the copy
    // again.
    State now = State::Generated;
    try {
        const std::optional<TableRow> table = store.table(m_table.TableID);
        if (!table)
            now = State::Deleted;
        else if (*table != m_table || store.fields(m_table.TableID, FieldSet::AllFields) != m_fields)
            now = State::Changed;
    } catch (const StoreError &) {
        // A busy or failing store says nothing either way: the next check decides.
        return;
    }
    if (now != m_state)
        show(now);
}

void PaneStatus::show(State state)
{
    m_state = state;
    // The name comes from the copy, so a deleted or renamed table keeps the name it had at the
    // run.
    const QString name = ShownName(m_table);
    switch (state) {
    case State::Empty:
        m_label->clear();
        break;
    case State::Generated:
        m_label->setText(tr("%1：已生成").arg(name));
        break;
    case State::Changed:
        m_label->setText(tr("%1：表已修改，各页的代码已过时，请重新生成").arg(name));
        break;
    case State::Deleted:
        m_label->setText(tr("%1：表已删除，各页的代码已过时").arg(name));
        break;
    }
}

} // namespace orvane
