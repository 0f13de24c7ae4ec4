#pragma once

#include "check/check.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace orvane {

// The list under the grids: what the check found in one table, errors first and marked, each
// naming its field; a click on a finding asks for its field row (or its table row). Without a
// finding the list says so in one line.
class FindingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit FindingsPanel(QWidget *parent);

    // The findings of `table` (any order; errors are shown first, otherwise in the check's order).
    void showFindings(const TableRow &table, const Findings &findings);
    // Nothing checked: no current table, or its rows could not be read (`reason` says which).
    void clear(const QString &reason = QString());
    // No store is open: why (the window's words), the store's own words under them, and the
    // open and new buttons beside the check button.
    void showNoStore(const QString &reason, const QString &details);

    // The table whose findings the list shows; -1 when it shows none.
    qint64 tableId() const { return m_tableId; }
    QPushButton *checkButton() const { return m_check; }

signals:
    // The user chose a finding: its table and field row (0 for a finding about the table).
    void findingChosen(qint64 tableId, qint64 fieldRowId);
    // The check button.
    void checkRequested();
    // The open and new buttons of the state without a store.
    void openRequested();
    void newRequested();

private:
    void choose(QListWidgetItem *item);
    void showStoreButtons(bool noStore);

    QLabel *m_caption;
    QPushButton *m_check;
    QPushButton *m_open;
    QPushButton *m_new;
    QListWidget *m_list;
    qint64 m_tableId = -1;
};

} // namespace orvane
