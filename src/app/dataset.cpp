/*
 * Drives an editable grid over one store table, with at most one unsaved row carried along as the
 * cursor moves. Key presses in the grid and calls from the window end in the same methods, and a
 * changed row is written by storeRow, whether the user posts it or moves away from it. Writing
 * re-reads the rows, so positions are remembered by key and looked up again afterwards. Nearly
 * every path finishes in setCurrent, which places the cursor and emits the signals. The model and
 * the store must be attached first; without them the calls report an error or do nothing.
 */
#include "dataset.h"

#include "delegates.h"
#include "grid.h"
#include "store/store.h"

#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace orvane {

GridDataSet::GridDataSet(DataGrid *grid, QObject *parent) : QObject(parent), m_grid(grid)
{
    // Queued: a key may arrive while the view is still closing an editor.
    connect(grid, &DataGrid::insertRequested, this, &GridDataSet::insert, Qt::QueuedConnection);
    connect(grid, &DataGrid::deleteRequested, this, &GridDataSet::remove, Qt::QueuedConnection);
    connect(grid, &DataGrid::postRequested, this, &GridDataSet::post, Qt::QueuedConnection);
    connect(grid, &DataGrid::cancelRequested, this, &GridDataSet::cancel, Qt::QueuedConnection);
}

void GridDataSet::attach(Store *store, StoreTableModel *model, const QString &keyColumn, Hooks hooks)
{
    m_store = store;
    m_model = model;
    m_keyColumn = keyColumn;
    m_hooks = std::move(hooks);
    m_grid->setModel(model);
    // The view gets a new selection model with setModel, so this connection has to come after it
    // and is made again on each attach.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &GridDataSet::onViewRowChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &GridDataSet::stateChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &GridDataSet::stateChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GridDataSet::stateChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &GridDataSet::stateChanged);
}

// Closes the editor and cuts the signals while the old model is still set, so nothing reacts to
// the model being taken away. Neither the model nor the store is deleted here. Unsaved changes are
// not posted.
void GridDataSet::detach()
{
    if (m_model) {
        m_grid->discardEditor();
        disconnect(m_model, nullptr, this, nullptr);
        if (m_grid->selectionModel())
            disconnect(m_grid->selectionModel(), nullptr, this, nullptr);
    }
    m_grid->setModel(nullptr);
    m_store = nullptr;
    m_model = nullptr;
    m_hooks = {};
    m_editMode = false;
    // Gives the grid its edit triggers back if it was read-only, and emits stateChanged now that
    // the fields are cleared.
    setReadOnly(QString());
}

void GridDataSet::setReadOnly(const QString &reason)
{
    // The triggers are saved only on the change from writable to read-only. Saving them again when
    // one reason replaces another would record NoEditTriggers, and the grid would stay locked
    // afterwards.
    if (m_readOnly.isEmpty() && !reason.isEmpty()) {
        m_editTriggers = m_grid->editTriggers();
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else if (!m_readOnly.isEmpty() && reason.isEmpty()) {
        m_grid->setEditTriggers(m_editTriggers);
    }
    m_readOnly = reason;
    emit stateChanged();
}

bool GridDataSet::requireWritable()
{
    if (m_readOnly.isEmpty())
        return true;
    fail(tr("只读：%1。这个元数据文件里的行不能插入、删除或修改。").arg(m_readOnly));
    return false;
}

bool GridDataSet::requireOpen()
{
    if (m_model)
        return true;
    if (reportNoStore)
        reportNoStore();
    else
        fail(tr("没有打开元数据文件。"));
    return false;
}

// Without a showError callback the failure shows only in the caller's return value.
void GridDataSet::fail(const QString &message, const QString &details)
{
    if (showError)
        showError(message, details);
}

namespace {

// The column and the rule of a refusal, read from the store's message (the schema names each
// CHECK after its column and rule).
struct Refusal {
    enum Rule { TooLong, NotInteger, OutOfRange, OutOfNarrowRange, NotFlag, Busy, Other };
    Rule rule = Other;
    QString column;
    // Set for TooLong only.
    int limit = 0;
    QString min, max; // OutOfNarrowRange
};

// For example, "CHECK constraint failed: Code: at most 20 characters" gives the column Code, the
// rule TooLong and the limit 20. A CHECK with an unknown rule keeps its column but stays Other.
Refusal readRefusal(const QString &text)
{
    // The multiline option lets $ match at the end of the message's first line, so text on further
    // lines neither blocks the match nor gets into the rule.
    static const QRegularExpression check(QStringLiteral("CHECK constraint failed: (\\w+): (.*)$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression tooLong(QStringLiteral("^at most (\\d+) characters"));
    static const QRegularExpression range(QStringLiteral("^an integer from (-?\\d+) to (-?\\d+)"));
    static const QRegularExpression type(QStringLiteral("cannot store \\w+ value in INTEGER column \\w+\\.(\\w+)"));
    Refusal r;
    if (const auto m = check.match(text); m.hasMatch()) {
        r.column = m.captured(1);
        const QString rule = m.captured(2);
        if (const auto n = tooLong.match(rule); n.hasMatch()) {
            r.rule = Refusal::TooLong;
            r.limit = n.captured(1).toInt();
        } else if (rule.startsWith(QLatin1String("a 32-bit integer"))) {
            r.rule = Refusal::OutOfRange;
        } else if (const auto n = range.match(rule); n.hasMatch()) {
            r.rule = Refusal::OutOfNarrowRange;
            r.min = n.captured(1);
            r.max = n.captured(2);
        } else if (rule.startsWith(QLatin1String("true or false"))) {
            r.rule = Refusal::NotFlag;
        }
    } else if (const auto m = type.match(text); m.hasMatch()) {
        r.rule = Refusal::NotInteger;
        r.column = m.captured(1);
    } else if (text.contains(QLatin1String(" is locked by another program"))) {
        // The store's own words for SQLite's busy and locked codes.
        r.rule = Refusal::Busy;
    }
    return r;
}

} // namespace

// Turns the store's message into one the user can act on, naming the column by its grid caption.
// Needs an attached model.
QString GridDataSet::refusalText(const QString &storeMessage) const
{
    Refusal r = readRefusal(storeMessage);
    const int column = r.column.isEmpty() ? -1 : m_model->fieldIndex(r.column);
    // Every rule but Busy needs a column to name. If the model does not have it, the general
    // sentence at the end is used.
    if (column < 0 && r.rule != Refusal::Busy)
        r.rule = Refusal::Other;
    const QString caption = column >= 0 ? m_model->headerData(column, Qt::Horizontal).toString() : QString();
    // A flag column holds an integer too: text in it breaks the flag's rule.
    if (r.rule == Refusal::NotInteger && qobject_cast<FlagDelegate *>(m_grid->itemDelegateForColumn(column)))
        r.rule = Refusal::NotFlag;
    switch (r.rule) {
    case Refusal::TooLong: return tr("%1：最多 %2 个字符").arg(caption).arg(r.limit);
    case Refusal::NotInteger: return tr("%1：请输入整数").arg(caption);
    case Refusal::OutOfRange: return tr("%1：请输入 -2147483648 到 2147483647 之间的整数").arg(caption);
    case Refusal::OutOfNarrowRange: return tr("%1：请输入 %2 到 %3 之间的整数").arg(caption, r.min, r.max);
    case Refusal::NotFlag: return tr("%1：请输入 true 或 false").arg(caption);
    case Refusal::Busy: return tr("元数据文件正被另一个程序使用，这一行没有保存。请稍后再试。");
    case Refusal::Other: break;
    }
    return tr("这一行没有保存。");
}

int GridDataSet::rowCount() const { return m_model ? m_model->rowCount() : 0; }

int GridDataSet::currentRow() const
{
    if (!m_model)
        return -1;
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QVariant GridDataSet::value(int row, const QString &column) const
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return QVariant();
    return m_model->data(m_model->index(row, m_model->fieldIndex(column)), Qt::EditRole);
}

// Returns -1 for a row out of range and for a key that is null or not a number. The other methods
// read a negative key as "not stored yet", so stored keys must be zero or more.
qint64 GridDataSet::key(int row) const
{
    const QVariant k = value(row, m_keyColumn);
    bool ok = false;
    const qint64 v = k.toLongLong(&ok);
    return (k.isNull() || !ok) ? -1 : v;
}

int GridDataSet::rowOfKey(qint64 wanted) const
{
    if (wanted < 0)
        return -1;
    for (int r = 0; r < rowCount(); ++r)
        if (key(r) == wanted)
            return r;
    return -1;
}

// Finds the first row with a changed cell. Text still in an open editor is not in the model yet,
// so callers that must not miss it call commitEditor first.
int GridDataSet::editingRow() const
{
    if (!m_model || !m_model->isDirty())
        return -1;
    const int columns = m_model->columnCount();
    for (int r = 0; r < m_model->rowCount(); ++r)
        for (int c = 0; c < columns; ++c)
            if (m_model->isDirty(m_model->index(r, c)))
                return r;
    return -1;
}

bool GridDataSet::isEditing() const { return m_model && (m_editMode || m_grid->isEditing() || editingRow() >= 0); }

// A negative column keeps the present one, and a hidden column is replaced by the first visible
// one. A row out of range clears the selection, which is how an empty table ends up: qMin(0, 0 -
// 1) gives -1.
void GridDataSet::setCurrent(int row, int column)
{
    if (!m_model)
        return;
    // While this is above zero, onViewRowChanged ignores the move, so a cursor set by the program
    // does not start a store. The signals are emitted below instead.
    ++m_moving;
    QItemSelectionModel *sel = m_grid->selectionModel();
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex old = m_grid->currentIndex();
        if (column < 0)
            column = old.isValid() ? old.column() : m_grid->firstVisibleColumn();
        if (m_grid->isColumnHidden(column))
            column = m_grid->firstVisibleColumn();
        const QModelIndex index = m_model->index(row, column);
        sel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_grid->scrollTo(index);
    } else {
        sel->clear();
    }
    --m_moving;
    emit currentRowChanged(currentRow());
    emit stateChanged();
}

void GridDataSet::onViewRowChanged()
{
    if (m_moving || m_userMovePending)
        return;
    // Storing re-reads the model; doing that while the view is still changing its cursor
    // would pull the rows from under it, so the follow-up runs once the move is done.
    m_userMovePending = true;
    QMetaObject::invokeMethod(this, &GridDataSet::userMoved, Qt::QueuedConnection);
}

void GridDataSet::userMoved()
{
    // Cleared first, so that a move made from here on is queued again.
    m_userMovePending = false;
    if (!m_model)
        return;
    const int target = currentRow();
    const int editing = editingRow();
    if (editing >= 0 && editing != target) {
        // The target goes by key because its row number may change when the rows are read again.
        // storeRow sets the cursor on success and on failure, hence the return.
        storeRow(editing, key(target));
        return;
    }
    emit currentRowChanged(target);
    emit stateChanged();
}

// Writes the pending changes in one transaction. A targetKey of -1 leaves the cursor on the stored
// row. On failure the cursor goes to the refused row, with what was typed still in the model, and
// the result is false.
bool GridDataSet::storeRow(int row, qint64 targetKey)
{
    // The rows are read again after a store: the cursor comes back to this column.
    const int column = m_grid->currentIndex().column();
    QString error;
    if (m_hooks.beforePost && !m_hooks.beforePost(row, &error)) {
        setCurrent(row);
        fail(error);
        return false;
    }
    // What the user typed, so that nothing is lost even if the commit itself fails.
    const qint64 storedKey = key(row);
    const bool inserting = storedKey < 0;
    QList<QPair<int, QVariant>> typed;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const QModelIndex index = m_model->index(row, c);
        // Empty cells of a new row are left out, so only values actually filled in are put back
        // later.
        if (m_model->isDirty(index) && !(inserting && index.data(Qt::EditRole).isNull()))
            typed << qMakePair(c, index.data(Qt::EditRole));
    }

    // Cleared so that the key read after the commit cannot be one left from an earlier insert.
    m_model->resetLastInsertedKey();
    try {
        m_store->transaction([&] {
            // Throwing takes a refused submit out of the transaction and into the same handler as
            // a failed commit.
            if (!m_model->submitAll())
                throw StoreError(m_model->submitError());
        });
    } catch (const StoreError &e) {
        // If the model is still dirty, the submit itself failed and the typed values are still
        // there.
        if (!m_model->isDirty()) {
            // The rows were written but the commit failed: put the typed values back.
            m_model->selectAll();
            // A new row has no key to search for, so it goes back to its old position, or to the
            // end if the table is now shorter. A stored row that is gone gives -1, and the
            // selection is cleared.
            int again = inserting ? qMin(row, m_model->rowCount()) : rowOfKey(storedKey);
            if (inserting)
                m_model->insertRow(again);
            if (again >= 0)
                for (const auto &[column, value] : typed)
                    m_model->setData(m_model->index(again, column), value, Qt::EditRole);
            row = again;
        }
        setCurrent(row);
        fail(refusalText(e.message()), e.message());
        return false;
    }
    // Stored; the rows read back afterwards may still fail, which is said but undoes nothing.
    const bool readBack = m_model->fetchAll();
    m_editMode = false;
    const qint64 newKey = inserting ? m_model->lastInsertedKey() : storedKey;
    // A store leaves the user on the row stored (Enter) or on the row moved to, whichever order
    // the rows read back in.
    setCurrent(rowOfKey(targetKey >= 0 ? targetKey : newKey), column);
    if (!readBack)
        fail(tr("无法读取元数据文件。"), m_store->errorFrom(m_model->lastError()).message());
    return true;
}

// Stores a changed row before leaving it. Rows out of range return false without a message, so
// prior() on the first row and next() on the last do nothing. With no current row, next() goes to
// row 0.
bool GridDataSet::moveTo(int row)
{
    if (!requireOpen())
        return false;
    if (row < 0 || row >= rowCount())
        return false;
    // Must come before editingRow, since committing the editor can be what makes the row dirty.
    m_grid->commitEditor();
    const int editing = editingRow();
    if (editing >= 0 && editing != row)
        return storeRow(editing, key(row));
    setCurrent(row);
    return true;
}

bool GridDataSet::first() { return moveTo(0); }
bool GridDataSet::prior() { return moveTo(currentRow() - 1); }
bool GridDataSet::next() { return moveTo(currentRow() + 1); }
bool GridDataSet::last() { return moveTo(rowCount() - 1); }

bool GridDataSet::insert()
{
    // Posting first keeps a second unsaved row from appearing beside the new one; if the post is
    // refused, nothing is inserted.
    if (!requireOpen() || !requireWritable() || !post())
        return false;
    QString error;
    if (m_hooks.beforeInsert && !m_hooks.beforeInsert(&error)) {
        fail(error);
        return false;
    }
    // Inserts above the current row unless the hook asks for the end. With no current row,
    // qMax(-1, 0) gives 0.
    const int row = m_hooks.insertAtEnd ? rowCount() : qMax(currentRow(), 0);
    m_model->insertRow(row);
    m_editMode = true;
    const int column = m_hooks.insertColumn.isEmpty() ? -1 : m_model->fieldIndex(m_hooks.insertColumn);
    setCurrent(row, column >= 0 ? column : m_grid->firstVisibleColumn());
    // Typing goes on in the new row.
    m_grid->setFocus();
    m_grid->edit(m_grid->currentIndex());
    emit stateChanged();
    return true;
}

// Asks before touching anything, so a refusal leaves even an open editor as it was. Without a
// confirm callback it goes ahead.
bool GridDataSet::remove()
{
    if (!requireOpen() || !requireWritable())
        return false;
    const int row = currentRow();
    if (row < 0)
        return false;
    const QString question = m_hooks.deletePrompt ? m_hooks.deletePrompt(row) : tr("删除这一行？");
    if (confirm && !confirm(question))
        return false;
    m_grid->discardEditor();
    // Read before revertAll, which can take an unstored row out of the model.
    const qint64 k = key(row);
    // The row's own unsaved changes go with it.
    m_model->revertAll();
    m_editMode = false;
    // A row that was never stored has nothing to delete in the store; reverting was enough.
    if (k >= 0) {
        if (m_hooks.deleteStored && !m_hooks.deleteStored(k)) {
            setCurrent(rowOfKey(k));
            return false;
        }
        if (!m_model->selectAll()) {
            setCurrent(qMin(row, rowCount() - 1));
            fail(tr("无法读取元数据文件。"), m_store->errorFrom(m_model->lastError()).message());
            // True although reading failed, because the row has already been deleted.
            return true;
        }
    }
    // Stays at the same position, or on the new last row: deleting row 4 of 5 gives qMin(4, 3), so
    // row 3.
    setCurrent(qMin(row, rowCount() - 1));
    return true;
}

void GridDataSet::edit()
{
    // Checked here too, because an editor opened by a call does not depend on the edit triggers
    // that setReadOnly turns off.
    if (!requireOpen() || currentRow() < 0 || !requireWritable())
        return;
    m_editMode = true;
    m_grid->setFocus();
    m_grid->edit(m_grid->currentIndex());
    emit stateChanged();
}

// True means no change is left pending, which insert and refresh rely on. Having nothing to store
// also counts as success and ends edit mode.
bool GridDataSet::post()
{
    if (!requireOpen())
        return false;
    m_grid->commitEditor();
    const int row = editingRow();
    if (row < 0) {
        m_editMode = false;
        emit stateChanged();
        return true;
    }
    return storeRow(row, -1);
}

void GridDataSet::cancel()
{
    if (!m_model)
        return;
    const int row = currentRow();
    m_grid->discardEditor();
    m_model->revertAll();
    m_editMode = false;
    // Reverting may remove a new row at the end, so the position is limited to the last row.
    setCurrent(qMin(row, rowCount() - 1));
}

bool GridDataSet::refresh()
{
    // Posted first, so that reading the rows again does not cost the user an unsaved change.
    if (!requireOpen() || !post())
        return false;
    const int row = currentRow();
    const qint64 k = key(row);
    if (!m_model->selectAll()) {
        fail(tr("无法读取元数据文件。"), m_store->errorFrom(m_model->lastError()).message());
        return false;
    }
    const int again = rowOfKey(k);
    // If the row is gone, the cursor stays at its position, limited to the rows there are. On an
    // empty table this gives -1 and clears the selection.
    setCurrent(again >= 0 ? again : qMin(qMax(row, 0), rowCount() - 1));
    return true;
}

// Reads the rows again and goes to a position, not a key. Unlike refresh it posts nothing first,
// so the caller must have dealt with unsaved changes.
bool GridDataSet::reselect(int row)
{
    if (!m_model)
        return false;
    if (!m_model->selectAll()) {
        fail(tr("无法读取元数据文件。"), m_store->errorFrom(m_model->lastError()).message());
        return false;
    }
    setCurrent(qMin(row, rowCount() - 1));
    return true;
}

} // namespace orvane
