/*
 * Indents output lines, trims values, cuts templates into lines and reads back pane text, turning
 * CRLF into LF in the last two.
 */
#include "generation/text.h"

namespace orvane {

QString IndentLine(int n, const QString &text)
{
    QString line;
    const int blanks = n > 0 ? n * 8 : 0;
    line.reserve(blanks + text.size() + 1);
    line.fill(QLatin1Char(' '), blanks);
    line += text;
    line += QLatin1Char('\n');
    return line;
}

// Strips code units up to 0x20, control characters included, but keeps U+00A0; an all-blank value
// becomes empty.
QString Trimmed(const QString &value)
{
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && value.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && value.at(end - 1).unicode() <= 0x20)
        --end;
    return value.mid(begin, end - begin);
}

QStringList TemplateLines(const QString &text)
{
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = normalized.split(QLatin1Char('\n'));
    // Only one empty end goes: "a\n\n" still gives "a" and one empty line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString PaneText::text() const
{
    QString out = m_text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

} // namespace orvane
