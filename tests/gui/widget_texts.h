#pragma once

// Every text a widget tree shows the user, for the language tests: each as "who/kind: text",
// where who is the widget's object name (its class when it has none). Texts that are output,
// not the window's words (the template panes, filled with the template defaults; the code the
// panes show after a run), are left to the caller: `skip` names widgets whose own content is
// not collected.

#include "code_pane.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWidget>

namespace orvane::gui {

namespace detail {

inline void add(QStringList &out, const QString &who, const char *kind, const QString &text)
{
    if (!text.isEmpty())
        out << who + QLatin1Char('/') + QLatin1String(kind) + QStringLiteral(": ") + text;
}

inline void addHeaders(QStringList &out, const QString &who, QTableView *view)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (view->isColumnHidden(c))
            continue;
        add(out, who, "header", model->headerData(c, Qt::Horizontal).toString());
    }
}

inline void addActions(QStringList &out, const QString &who, const QList<QAction *> &actions)
{
    for (QAction *a : actions) {
        add(out, who, "action", a->text());
        if (a->toolTip() != a->text() && a->toolTip() != QString(a->text()).remove(QLatin1Char('&')))
            add(out, who, "actionTip", a->toolTip());
        if (a->menu())
            addActions(out, who, a->menu()->actions());
    }
}

} // namespace detail

inline QString Who(const QObject *o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

inline QStringList WidgetTexts(QWidget *root, const QStringList &skip = {})
{
    QStringList out;
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        const QString who = Who(w);
        // Qt's own parts of a view or a line edit (a scroll bar, the clear button) say nothing.
        if (w->isWindow())
            detail::add(out, who, "title", w->windowTitle());
        detail::add(out, who, "tip", w->toolTip());
        detail::add(out, who, "status", w->statusTip());
        detail::add(out, who, "whatsThis", w->whatsThis());
        detail::addActions(out, who, w->actions());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            detail::add(out, who, "text", b->text());
        if (auto *b = qobject_cast<QGroupBox *>(w))
            detail::add(out, who, "text", b->title());
        if (auto *l = qobject_cast<QLabel *>(w))
            detail::add(out, who, "text", l->text());
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            detail::add(out, who, "placeholder", e->placeholderText());
            if (!qobject_cast<QComboBox *>(w->parent()))
                detail::add(out, who, "text", e->text());
        }
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                detail::add(out, who, "item", c->itemText(i));
        if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i) {
                detail::add(out, who, "tab", t->tabText(i));
                detail::add(out, who, "tabTip", t->tabToolTip(i));
            }
        if (auto *m = qobject_cast<QMenu *>(w))
            detail::add(out, who, "title", m->title());
        if (auto *b = qobject_cast<QStatusBar *>(w))
            detail::add(out, who, "message", b->currentMessage());
        if (skip.contains(w->objectName()))
            continue;
        if (auto *b = qobject_cast<QTextBrowser *>(w))
            detail::add(out, who, "text", b->toPlainText());
        if (auto *p = qobject_cast<CodePane *>(w))
            detail::add(out, who, "text", p->toPlainText());
        if (auto *l = qobject_cast<QListWidget *>(w))
            for (int i = 0; i < l->count(); ++i) {
                detail::add(out, who, "item", l->item(i)->text());
                detail::add(out, who, "itemTip", l->item(i)->toolTip());
            }
        if (auto *t = qobject_cast<QTreeWidget *>(w)) {
            for (int c = 0; c < t->columnCount(); ++c)
                detail::add(out, who, "header", t->headerItem()->text(c));
        } else if (auto *v = qobject_cast<QTableView *>(w)) {
            detail::addHeaders(out, who, v);
        }
    }
    return out;
}

// Whether a text holds a Chinese, Japanese or Korean character or CJK punctuation (the
// fullwidth colon and brackets, the ideographic comma and full stop). The curly quotes are
// English too.
inline bool HasCjk(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0xF900 && u <= 0xFAFF)
            || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

} // namespace orvane::gui
