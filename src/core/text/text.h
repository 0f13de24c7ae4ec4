#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// Text helpers beside the emitter (text/emitter.h), through which every generated line goes.

// Removes leading and trailing characters whose code is at most the blank's
// (blanks and control characters), nothing else.
QString Trimmed(const QString &value);

// The lines of a template pane's text. "\r\n", "\n" and a lone "\r" each end a line; a last
// line that is empty does not count, so "a\nb\n" and "a\nb" are both the two lines a and b.
QStringList TemplateLines(const QString &text);

// A pane's text after a run: each appended item followed by one line break.
class PaneText {
public:
    // A "\r\n" inside the item becomes one line break, so the pane holds "\n" only.
    void append(const QString &item);
    // The same; the first item of a pane becomes its text without a copy.
    void append(QString &&item);
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

} // namespace orvane
