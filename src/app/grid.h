#pragma once

#include "store/columns.h"

#include <QSqlTableModel>
#include <QTableView>

namespace orvane {

class Store;

// QSqlTableModel over one store table. Edits are cached (manual submit) so that the window
// decides when a row is stored and sees every error the store reports.
class StoreTableModel : public QSqlTableModel {
    Q_OBJECT
public:
    // A model of one store table on the store's connection, in the store's order of its rows.
    StoreTableModel(Store &store, StoreTable table, QObject *parent);
    // The key the store gave the row inserted last by this model, or -1.
    qint64 lastInsertedKey() const { return m_lastInsertedKey; }
    void resetLastInsertedKey() { m_lastInsertedKey = -1; }
    // select() and then fetch every row: a half-read result would keep the store file locked.
    bool selectAll();
    // Fetches the rows not read yet; false (with the error as lastError()) when a row cannot be read.
    bool fetchAll();
    // The store's message for a failed submitAll(): its own where it refused a write itself.
    QString submitError() const;

protected:
    QString orderByClause() const override;
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;

private:
    Store &m_store;
    StoreTable m_table;
    QString m_refusal; // the store's message of the write it refused last, whole
    QString m_orderBy;
    qint64 m_lastInsertedKey = -1;
};

// A data grid: a table view whose open editor can be committed or dropped on demand,
// which the navigator's Post and Cancel need. The record keys (Insert, Delete, Enter, Esc)
// become requests that the grid's data set carries out.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Writes the open editor's text into the model and closes it.
    void commitEditor();
    // Closes the open editor without writing its text.
    void discardEditor();
    // The first shown column, for placing the cursor on a row.
    int firstVisibleColumn() const;

signals:
    void insertRequested();
    void deleteRequested();
    void postRequested();
    void cancelRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // A text an input method commits while no editor is open opens the cell's editor and lands
    // in it whole (the view alone opens the editor and drops the text).
    void inputMethodEvent(QInputMethodEvent *event) override;
    // Enter in an editor stores the row, Esc cancels the row's edit.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    QWidget *openEditor() const;
    // Set while the view moves its cursor: the editor it closes then is stored by the move.
    bool m_movingCurrent = false;
};

} // namespace orvane
