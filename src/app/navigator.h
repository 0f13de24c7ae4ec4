#pragma once

#include <QPointer>
#include <QWidget>

class QToolButton;

namespace orvane {

class GridDataSet;

// A record navigator: first, previous, next, last, insert, delete, edit, post, cancel and
// refresh, each enabled only when it can act on its data set.
class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh, ButtonCount };

    explicit RecordNavigator(QWidget *parent = nullptr);
    void setDataSet(GridDataSet *dataSet);
    QToolButton *button(Button b) const { return m_buttons[b]; }

public slots:
    void updateButtons();

private:
    void press(Button b);

    QToolButton *m_buttons[ButtonCount] = {};
    QPointer<GridDataSet> m_dataSet;
};

} // namespace orvane
