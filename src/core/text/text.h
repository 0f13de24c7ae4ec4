#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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

// The text with every control and format character (line breaks, tabs, ESC, DEL, bidi and
// zero-width marks, NUL) written as an escape (\n, \t, \r, \xHH, \uHHHH), so that it stays one
// visible line. Backslashes stay as they are.
QString EscapeControls(const QString &text);

// The text as a message or a listing field shows it: backslashes doubled, then EscapeControls,
// so that it stays one line and reads back unambiguously (\x1B, \u202E, \\).
QString EscapeText(const QString &text);

// The most characters of a name or value a message quotes.
inline constexpr qsizetype kShownCharacters = 200;

// A name or value as a message quotes it: EscapeText of its first kShownCharacters characters
// (code points; a surrogate pair is one), and when it is longer "… (N characters)" after them,
// N the whole length, so that a huge value makes no huge message.
QString ShownName(const QString &value);

// Whether the text holds a character that EscapeControls escapes (or half a surrogate pair).
bool HasControls(const QString &text);
// The first of those characters in the text (U+D800 for half a surrogate pair).
std::optional<char32_t> FirstControl(const QString &text);

} // namespace orvane
