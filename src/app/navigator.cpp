/*
 * Drives a GridDataSet from a row of tool buttons. A click goes through press, which calls the
 * matching data set method and then works out again which buttons are enabled; the data set's
 * stateChanged signal leads to the same step, so changes made elsewhere show too. The Button enum
 * is the common index of kButtons, m_buttons and the enabled array, so their orders must agree.
 * Without a data set, or with one that is not open, every button is disabled.
 */
#include "navigator.h"

#include "dataset.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace orvane {

namespace {

// Plain C strings, so the table needs no translator when it is built; hint is the source text that
// tr looks up later.
struct ButtonInfo {
    const char *objectName;
    const char *glyph;
    const char *hint;
};

// QT_TRANSLATE_NOOP written out: lupdate does not expand macros.
const ButtonInfo kButtons[RecordNavigator::ButtonCount] = {
    {"First", "|◀", QT_TRANSLATE_NOOP("orvane::RecordNavigator", "第一条记录")},
    {"Prior", "◀", QT_TRANSLATE_NOOP("orvane::RecordNavigator", "上一条记录")},
    {"Next", "▶", QT_TRANSLATE_NOOP("orvane::RecordNavigator", "下一条记录")},
    {"Last", "▶|", QT_TRANSLATE_NOOP("orvane::RecordNavigator", "最后一条记录")},
    {"Insert", "+", QT_TRANSLATE_NOOP("orvane::RecordNavigator", "插入记录 (Insert)")},
    {"Delete", "−", QT_TRANSLATE_NOOP("orvane::RecordNavigator", "删除记录 (Delete)")},
    {"Edit", "▲", QT_TRANSLATE_NOOP("orvane::RecordNavigator", "编辑记录 (F2)")},
    {"Post", "✓", QT_TRANSLATE_NOOP("orvane::RecordNavigator", "保存修改 (Enter)")},
    {"Cancel", "✗", QT_TRANSLATE_NOOP("orvane::RecordNavigator", "取消修改 (Esc)")},
    {"Refresh", "↻", QT_TRANSLATE_NOOP("orvane::RecordNavigator", "刷新数据")},
};

} // namespace

RecordNavigator::RecordNavigator(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < ButtonCount; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(kButtons[i].objectName));
        b->setText(QString::fromUtf8(kButtons[i].glyph));
        b->setToolTip(tr(kButtons[i].hint));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // i is captured by value: by reference it would dangle once the loop is over.
        connect(b, &QToolButton::clicked, this, [this, i] { press(Button(i)); });
        layout->addWidget(b);
        m_buttons[i] = b;
    }
    // There is no data set yet, so this turns every button off.
    updateButtons();
}

void RecordNavigator::setDataSet(GridDataSet *dataSet)
{
    // Cuts only the old data set's connections to this navigator. m_dataSet is a QPointer, so a
    // data set deleted in the meantime reads as null and is skipped.
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    m_dataSet = dataSet;
    if (dataSet)
        connect(dataSet, &GridDataSet::stateChanged, this, &RecordNavigator::updateButtons);
    // stateChanged tells only of later changes, so the buttons take the new data set's present
    // state here; null leaves them all off.
    updateButtons();
}

void RecordNavigator::press(Button b)
{
    GridDataSet *ds = m_dataSet;
    if (!ds)
        return;
    switch (b) {
    case First: ds->first(); break;
    case Prior: ds->prior(); break;
    case Next: ds->next(); break;
    case Last: ds->last(); break;
    case Insert: ds->insert(); break;
    case Delete: ds->remove(); break;
    case Edit: ds->edit(); break;
    case Post: ds->post(); break;
    case Cancel: ds->cancel(); break;
    case Refresh: ds->refresh(); break;
    // Not a button; naming it lets the switch do without a default, so a compiler can warn when an
    // added button has no case.
    case ButtonCount: break;
    }
    updateButtons();
}

void RecordNavigator::updateButtons()
{
    GridDataSet *ds = m_dataSet;
    const bool open = ds && ds->isOpen();
    // -1 stands for no current row and fails each row test below.
    const int row = open ? ds->currentRow() : -1;
    const int count = open ? ds->rowCount() : 0;
    const bool editing = open && ds->isEditing();
    const bool writable = open && !ds->isReadOnly();
    // In the order of Button. With 3 rows and row 2 current, First and Prior are on, while Next
    // and Last are off because 2 < 2 fails. Post and Cancel depend on an edit being open, and
    // Refresh waits until it is over.
    const bool enabled[ButtonCount] = {
        open && row > 0,                  // First
        open && row > 0,                  // Prior
        open && row >= 0 && row < count - 1, // Next
        open && row >= 0 && row < count - 1, // Last
        writable,                         // Insert
        writable && row >= 0,             // Delete
        writable && row >= 0 && !editing, // Edit
        editing,                          // Post
        editing,                          // Cancel
        open && !editing,                 // Refresh
    };
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->setEnabled(enabled[i]);
    // The buttons a read-only store turns off say why.
    for (Button b : {Insert, Delete, Edit}) {
        // Built from the table's hint each time, so an old reason does not pile up or stay when a
        // writable data set follows.
        const QString hint = tr(kButtons[b].hint);
        m_buttons[b]->setToolTip(open && ds->isReadOnly() ? tr("%1\n只读：%2").arg(hint, ds->readOnlyReason()) : hint);
    }
}

} // namespace orvane
