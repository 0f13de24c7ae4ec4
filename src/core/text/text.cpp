#include "text/text.h"

#include <algorithm>

namespace orvane {

QString IndentLine(int n, const QString &text)
{
    // One allocation, filled in place: most generated lines pass through here.
    const qsizetype blanks = n > 0 ? qsizetype(n) * 8 : 0;
    QString line(blanks + text.size() + 1, Qt::Uninitialized);
    QChar *out = line.data();
    std::fill_n(out, blanks, QLatin1Char(' '));
    std::copy_n(text.constData(), text.size(), out + blanks);
    out[blanks + text.size()] = QLatin1Char('\n');
    return line;
}

QStringView IndentBlanks(int n)
{
    static const QString blanks(16 * 8, QLatin1Char(' '));
    return QStringView(blanks).left(n > 0 ? qMin(n, 16) * 8 : 0);
}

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
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n')); // a lone CR ends a line too
    QStringList lines = normalized.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void PaneText::append(const QString &item)
{
    // Jumps from one carriage return to the next and copies the runs between them. No reserve:
    // a pane takes many items, and an exact reserve per item would copy the pane each time.
    const QChar *data = item.constData();
    qsizetype run = 0;
    for (qsizetype cr = item.indexOf(QLatin1Char('\r')); cr >= 0; cr = item.indexOf(QLatin1Char('\r'), cr + 1)) {
        if (cr + 1 < item.size() && data[cr + 1] == QLatin1Char('\n')) {
            m_text.append(data + run, cr - run);
            run = cr + 1;
        }
    }
    m_text.append(data + run, item.size() - run);
    m_text += QLatin1Char('\n');
}

void PaneText::append(QString &&item)
{
    if (!m_text.isEmpty() || item.contains(QLatin1Char('\r'))) {
        append(item);
        return;
    }
    m_text = std::move(item);
    m_text += QLatin1Char('\n');
}

} // namespace orvane
