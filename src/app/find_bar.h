#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QShortcut;

namespace orvane {

class CodePane;

// The find bar of one code pane: Ctrl+F opens it, Enter or F3 finds the next match,
// Shift+F3 the previous one, Esc closes it. The search wraps around and ignores case.
class FindBar : public QWidget {
    Q_OBJECT
public:
    // The shortcuts work while the focus is anywhere inside `scope` (the pane's tab page).
    FindBar(CodePane *pane, QWidget *scope, QWidget *parent);

    QLineEdit *input() const { return m_input; }

public slots:
    void open();
    void dismiss();
    // Selects the next (or previous) match after the selection; false when there is none.
    bool findNext();
    bool findPrevious();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool find(bool forward, bool fromSelectionStart);
    void showFound(bool found);

    CodePane *m_pane;
    QLineEdit *m_input;
    QLabel *m_notFound;
    QShortcut *m_escape;
};

} // namespace orvane
