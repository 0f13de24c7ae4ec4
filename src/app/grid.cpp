#include "grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlRecord>

#include "store/store.h"

namespace orvane {

StoreTableModel::StoreTableModel(Store &store, StoreTable table, QObject *parent)
    : QSqlTableModel(parent, store.database()), m_store(store), m_table(table),
      m_orderBy(table == StoreTable::Tables ? Store::tableRowsOrderBy() : Store::fieldRowsOrderBy())
{
    setEditStrategy(QSqlTableModel::OnManualSubmit);
    setTable(Store::sqlName(table));
}

bool StoreTableModel::selectAll()
{
    return select() && fetchAll();
}

bool StoreTableModel::fetchAll()
{
    while (canFetchMore())
        fetchMore();
    // A row that cannot be read ends the fetch as the last row does: only the error tells.
    const QSqlError error = query().lastError();
    if (error.isValid()) {
        setLastError(error);
        return false;
    }
    return true;
}

QString StoreTableModel::orderByClause() const { return m_orderBy; }

QString StoreTableModel::submitError() const
{
    return m_refusal.isEmpty() ? m_store.errorFrom(lastError()).message() : m_refusal;
}

bool StoreTableModel::insertRowIntoTable(const QSqlRecord &values)
{
    m_refusal.clear();
    if (!QSqlTableModel::insertRowIntoTable(values))
        return false;
    // Called inside Qt's submit: the store's error becomes the model's, never an exception.
    try {
        // A trigger that skips the row would leave the key of an earlier insert here.
        m_store.requireInserted(m_table);
        m_lastInsertedKey = m_store.lastInsertedKey();
    } catch (const StoreError &e) {
        m_refusal = e.message();
        setLastError(QSqlError(QString(), e.message(), QSqlError::StatementError));
        return false;
    }
    return true;
}

bool StoreTableModel::updateRowInTable(int row, const QSqlRecord &values)
{
    m_refusal.clear();
    const qint64 key = primaryValues(row).value(0).toLongLong();
    if (!QSqlTableModel::updateRowInTable(row, values))
        return false;
    try {
        m_store.requireUpdated(m_table, key);
    } catch (const StoreError &e) {
        m_refusal = e.message();
        setLastError(QSqlError(QString(), e.message(), QSqlError::StatementError));
        return false;
    }
    return true;
}

QWidget *DataGrid::openEditor() const
{
    if (!isEditing())
        return nullptr;
    // The focus is in the editor or in a child of it (the line edit of a drop-down).
    QWidget *w = QApplication::focusWidget();
    while (w && w->parentWidget() != viewport())
        w = w->parentWidget();
    if (w)
        return w;
    // Without focus (e.g. the window is not active): the one editor child of the viewport.
    for (QObject *child : viewport()->children()) {
        auto *cw = qobject_cast<QWidget *>(child);
        if (cw && cw->isVisible())
            return cw;
    }
    return nullptr;
}

void DataGrid::commitEditor()
{
    if (QWidget *editor = openEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DataGrid::discardEditor()
{
    if (QWidget *editor = openEditor())
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Insert:
            // Also when it comes up from an open editor, which has no use for it.
            emit insertRequested();
            return;
        case Qt::Key_Delete:
            if (isEditing())
                break;
            emit deleteRequested();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (isEditing())
                break;
            emit postRequested();
            return;
        case Qt::Key_Escape:
            if (isEditing())
                break;
            emit cancelRequested();
            return;
        default:
            break;
        }
    }
    // Tab moves between cells and wraps around; Ctrl+Tab leaves the grid (to the other grid, or
    // back), so that the keyboard reaches every part of the window.
    if (mods.testFlag(Qt::ControlModifier) && !isEditing()
        && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        const bool forward = event->key() == Qt::Key_Tab && !mods.testFlag(Qt::ShiftModifier);
        QWidget::focusNextPrevChild(forward);
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::inputMethodEvent(QInputMethodEvent *event)
{
    // A composition with pre-edit text is handled by the view, which opens the editor and hands
    // it the composition. Only a commit without one needs carrying over by hand.
    const bool commitOnly = !event->commitString().isEmpty() && event->preeditString().isEmpty();
    if (!commitOnly || isEditing() || !currentIndex().isValid()) {
        QTableView::inputMethodEvent(event);
        return;
    }
    if (!edit(currentIndex(), AnyKeyPressed, nullptr)) {
        QTableView::inputMethodEvent(event);
        return;
    }
    QWidget *editor = openEditor();
    QLineEdit *line = qobject_cast<QLineEdit *>(editor);
    if (!line && editor)
        line = editor->findChild<QLineEdit *>();
    if (!line) {
        event->ignore();
        return;
    }
    // As with a typed key, the text replaces the cell's value.
    line->selectAll();
    QCoreApplication::sendEvent(line, event);
    event->accept();
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    m_movingCurrent = true;
    QTableView::currentChanged(current, previous);
    m_movingCurrent = false;
}

void DataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    if (m_movingCurrent)
        return;
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        emit postRequested();
    else if (hint == QAbstractItemDelegate::RevertModelCache)
        emit cancelRequested();
}

int DataGrid::firstVisibleColumn() const
{
    const QHeaderView *h = horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (!h->isSectionHidden(logical))
            return logical;
    }
    return 0;
}

} // namespace orvane
