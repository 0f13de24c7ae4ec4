#pragma once

#include <Qsci/qsciscintilla.h>

class QsciLexer;

namespace orvane {

// One output or template pane: a code editor with the lexer of its language, line numbers, the
// window's monospace font and no line wrapping. The text is kept exactly as set (no end-of-line
// conversion), so what the pane shows is what the run produced, byte for byte.
class CodePane : public QsciScintilla {
    Q_OBJECT
public:
    enum class Language { Java, Jsp, Xml, Sql };

    CodePane(const QString &objectName, Language language, QWidget *parent);

    QString toPlainText() const { return text(); }
    // Replaces the text as an editing step the user can undo.
    void setPlainText(const QString &text);
    // Appends `text` as the pane's new last lines (a line break first when the last line is open).
    void appendLines(const QString &text);
    // Forgets every undo step, so that Ctrl+Z cannot go back before the text the pane has now.
    void clearHistory();

    Language language() const { return m_language; }

private:
    void fitLineNumbers();

    Language m_language;
    int m_numberDigits = 0;
};

} // namespace orvane
