/*
 * A search bar that drives the selection of one code pane. Buttons, Enter, shortcuts and typing
 * all end in find(), which works out a start position from the pane's selection or cursor,
 * searches from there and shows whether anything was found. The bar keeps no position of its own,
 * so moving the cursor in the pane also moves the next search. Esc has two routes to dismiss(): an
 * event filter on the pane and a shortcut for the rest of the scope.
 */
#include "find_bar.h"

#include "code_pane.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

namespace orvane {

FindBar::FindBar(CodePane *pane, QWidget *scope, QWidget *parent) : QWidget(parent), m_pane(pane)
{
    // Derived from the pane's name, so the pane has to be named before its bar is made.
    setObjectName(pane->objectName() + QStringLiteral("Find"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    layout->addWidget(new QLabel(tr("查找："), this));
    m_input = new QLineEdit(this);
    m_input->setClearButtonEnabled(true);
    m_input->setMinimumWidth(200);
    layout->addWidget(m_input);
    auto button = [&](const QString &text, const QString &tip, auto slot) {
        auto *b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        connect(b, &QToolButton::clicked, this, slot);
        layout->addWidget(b);
        return b;
    };
    button(tr("下一个"), tr("下一个匹配 (F3)"), &FindBar::findNext);
    button(tr("上一个"), tr("上一个匹配 (Shift+F3)"), &FindBar::findPrevious);
    m_notFound = new QLabel(tr("找不到"), this);
    m_notFound->setObjectName(QStringLiteral("notFound"));
    m_notFound->hide();
    layout->addWidget(m_notFound);
    layout->addStretch(1);
    button(QStringLiteral("×"), tr("关闭查找 (Esc)"), &FindBar::dismiss);
    hide();

    // Typing searches from where the current match starts, so the match grows with the text.
    connect(m_input, &QLineEdit::textEdited, this, [this] { find(true, true); });
    connect(m_input, &QLineEdit::returnPressed, this, &FindBar::findNext);

    // The shortcuts belong to scope, not to the bar, so Ctrl+F and F3 also work while the bar is
    // hidden.
    auto shortcut = [&](const QKeySequence &keys, auto slot) {
        auto *s = new QShortcut(keys, scope);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &FindBar::open);
    shortcut(QKeySequence(Qt::Key_F3), &FindBar::findNext);
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), &FindBar::findPrevious);
    // Esc closes the bar from the pane too, and is free for other uses while the bar is hidden.
    // The pane takes Esc before any shortcut sees it, so it is caught on its way into the pane.
    pane->installEventFilter(this);
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), scope);
    m_escape->setContext(Qt::WidgetWithChildrenShortcut);
    // open() switches it on and dismiss() off, in step with the bar's visibility.
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, this, &FindBar::dismiss);
}

void FindBar::open()
{
    // The selected text of one line is what the user most likely looks for.
    const QString selected = m_pane->selectedText();
    // A selection over several lines, or none, keeps the previous search text. setText does not
    // emit textEdited, so opening the bar starts no search.
    if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n')))
        m_input->setText(selected);
    show();
    m_escape->setEnabled(true);
    m_input->setFocus();
    m_input->selectAll();
}

void FindBar::dismiss()
{
    hide();
    m_escape->setEnabled(false);
    m_notFound->hide();
    // Hands the keyboard back to the pane, since the hidden input can no longer take it.
    m_pane->setFocus();
}

// Returning true keeps the key from the pane. Esc with a modifier, or while the bar is hidden,
// goes on to the pane as usual.
bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pane && event->type() == QEvent::KeyPress && isVisible()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            dismiss();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool FindBar::findNext() { return find(true, false); }

bool FindBar::findPrevious() { return find(false, false); }

bool FindBar::find(bool forward, bool fromSelectionStart)
{
    const QString text = m_input->text();
    // There is nothing to look for, which is not a failed search, so the warning is cleared. F3
    // with the bar hidden opens it to ask for a text.
    if (text.isEmpty()) {
        showFound(true);
        if (!isVisible())
            open();
        return false;
    }
    int fromLine = -1, fromIndex = -1, toLine = -1, toIndex = -1;
    m_pane->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
    // Without a selection the cursor serves as an empty one, with start and end alike.
    if (fromLine < 0) {
        m_pane->getCursorPosition(&fromLine, &fromIndex);
        toLine = fromLine;
        toIndex = fromIndex;
    }
    // Forward searches start after the current match, backward ones before it.
    const bool atStart = !forward || fromSelectionStart;
    const bool found = m_pane->findFirst(text, false, false, false, true, forward, atStart ? fromLine : toLine,
                                         atStart ? fromIndex : toIndex);
    showFound(found);
    return found;
}

void FindBar::showFound(bool found)
{
    m_notFound->setVisible(!found);
    // Starts from the bar's own palette each time, so a successful search takes the pink
    // background off again.
    QPalette palette = this->palette();
    if (!found)
        palette.setColor(QPalette::Base, QColor(0xff, 0xdd, 0xdd));
    m_input->setPalette(palette);
}

} // namespace orvane
