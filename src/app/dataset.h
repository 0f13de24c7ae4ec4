#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

namespace orvane {

class DataGrid;
class Store;
class StoreTableModel;

// One data set of the window: a store table model shown in a grid, with the cursor, edit
// state and the record operations the navigator offers. At most one row is in editing at a
// time: leaving it stores it first, and a row the store refuses stays in editing.
class GridDataSet : public QObject {
    Q_OBJECT
public:
    // Every hook is optional: a window names the ones it needs.
    struct Hooks {
        // Before a row is stored: may complete the row; false (with a message) stops the store.
        std::function<bool(int row, QString *error)> beforePost = {};
        // May a row be inserted now? false (with a message) refuses the insert.
        std::function<bool(QString *error)> beforeInsert = {};
        // Deletes a stored row by its key; false when it did not (the error was shown).
        std::function<bool(qint64 key)> deleteStored = {};
        // The question asked before a row is deleted.
        std::function<QString(int row)> deletePrompt = {};
        // A new row goes to the end (instead of before the current row) ...
        bool insertAtEnd = false;
        // ... and opens its editor in this column (default: the first shown one).
        QString insertColumn = {};
    };

    GridDataSet(DataGrid *grid, QObject *parent);

    // Binds the data set to the store; before this (no store) every command says so.
    void attach(Store *store, StoreTableModel *model, const QString &keyColumn, Hooks hooks);
    // Lets go of the store before it closes: the grid shows no rows, every command says so.
    void detach();
    bool isOpen() const { return m_model != nullptr; }
    // A store that may not be changed: no cell opens for editing, and insert, delete and edit
    // say `reason` (the window's words) instead. An empty reason lifts it.
    void setReadOnly(const QString &reason);
    bool isReadOnly() const { return !m_readOnly.isEmpty(); }
    QString readOnlyReason() const { return m_readOnly; }
    StoreTableModel *model() const { return m_model; }

    int rowCount() const;
    int currentRow() const;
    QVariant value(int row, const QString &column) const;
    // The stored key of a row; -1 when the row is not stored yet or does not exist.
    qint64 key(int row) const;
    int rowOfKey(qint64 key) const;
    // The row with cached changes (or being inserted), or -1.
    int editingRow() const;
    bool isEditing() const;

    // Record operations; each returns false when it did not complete (the error was shown).
    bool first();
    bool prior();
    bool next();
    bool last();
    bool moveTo(int row);
    bool insert();
    bool remove();
    void edit();
    bool post();
    void cancel();
    bool refresh();

    // Re-reads the rows (only when nothing is in editing) and puts the cursor on `row`.
    bool reselect(int row);
    // Puts the cursor on a row without storing anything; -1 clears it. The cursor keeps its
    // column unless one is given.
    void setCurrent(int row, int column = -1);

    // Dialogs, replaced by the window. An error is a message for the user and, for the
    // 详细信息 part of the box, the technical text behind it.
    std::function<void(const QString &message, const QString &details)> showError;
    std::function<bool(const QString &)> confirm;
    // Says that no store is open.
    std::function<void()> reportNoStore;

signals:
    // The cursor is on another row (after every move, store, delete or re-read).
    void currentRowChanged(int row);
    // Something the navigator shows may have changed.
    void stateChanged();

private:
    void onViewRowChanged();
    void userMoved();
    bool requireOpen();
    bool requireWritable();
    bool storeRow(int row, qint64 targetKey);
    void fail(const QString &message, const QString &details = QString());
    // The user's words for a row the store refused: the column's caption and its rule.
    QString refusalText(const QString &storeMessage) const;

    DataGrid *m_grid;
    Store *m_store = nullptr;
    StoreTableModel *m_model = nullptr;
    QString m_keyColumn;
    Hooks m_hooks;
    QString m_readOnly;
    QAbstractItemView::EditTriggers m_editTriggers;
    bool m_editMode = false;
    bool m_editorOpen = false;
    int m_moving = 0;
    bool m_userMovePending = false;
};

} // namespace orvane
