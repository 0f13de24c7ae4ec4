#include "grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QSqlError>

#include "store/store.h"

namespace orvane {

StoreTableModel::StoreTableModel(Store &store, const QString &table, const QString &orderBy, QObject *parent)
    : QSqlTableModel(parent, store.database()), m_store(store), m_orderBy(orderBy)
{
    setEditStrategy(QSqlTableModel::OnManualSubmit);
    setTable(table);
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

bool StoreTableModel::insertRowIntoTable(const QSqlRecord &values)
{
    if (!QSqlTableModel::insertRowIntoTable(values))
        return false;
    // Called inside Qt's submit: the store's error becomes the model's, never an exception.
    try {
        m_lastInsertedKey = m_store.lastInsertedKey();
    } catch (const StoreError &e) {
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
