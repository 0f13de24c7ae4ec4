#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace orvane {

// The generators write their lines through Emitter (text/emitter.h). IndentLine, IndentBlanks
// and AppendLine are the older helpers; nothing in the core calls them any more, and they go
// once the text tests stop checking them.

// n times eight blanks, the text, then "\n". A level of 0 or less gives no blanks.
QString IndentLine(int n, const QString &text);

// The blanks of indentation level n (n times eight), as a view on shared text.
QStringView IndentBlanks(int n);

// Appends what IndentLine(n, text) returns, without building the line as a string of its own:
// `text` may be a QString or a chain of pieces joined with +.
template <typename Text> void AppendLine(QString &out, int n, const Text &text)
{
    for (int level = n; level > 0; level -= 16)
        out += IndentBlanks(level > 16 ? 16 : level);
    out += text;
    out += QLatin1Char('\n');
}

// Removes leading and trailing characters whose code is at most the blank's
// (blanks and control characters), nothing else.
QString Trimmed(const QString &value);

// The lines of a template pane's text. "\r\n" and "\n" both end a line; a last line that is
// empty does not count, so "a\nb\n" and "a\nb" are both the two lines a and b.
QStringList TemplateLines(const QString &text);

// A pane's text after a run: each appended item followed by one line break.
class PaneText {
public:
    // A "\r\n" inside the item becomes one line break, so the pane holds "\n" only.
    void append(const QString &item);
    // The same; the first item of a pane becomes its text without a copy.
    void append(QString &&item);
    void clear() { m_text.clear(); }
    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
};

} // namespace orvane
