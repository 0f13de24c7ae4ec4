#pragma once

#include "model/records.h"

#include <QObject>

class QLabel;
class QStatusBar;

namespace orvane {

class Store;
struct TableInput;

// The status bar's word on the output panes: which table they hold, and whether that table's
// rows have changed or the table is gone since the run that filled them.
class PaneStatus : public QObject {
    Q_OBJECT
public:
    enum class State { Empty, Generated, Changed, Deleted };

    // Shows its word at the right of `bar`, beside the bar's passing messages.
    PaneStatus(QStatusBar *bar, QObject *parent);

    // After a run over `input`.
    void generated(const TableInput &input);
    // The panes were cleared without a run.
    void clear();
    // Compares the generated table with the store as it is now.
    void check(const Store &store);

private:
    void show(State state);

    QLabel *m_label;
    State m_state = State::Empty;
    TableRow m_table;
    FieldRows m_fields;
};

} // namespace orvane
