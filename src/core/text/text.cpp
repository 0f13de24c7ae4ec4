// Trimming, template lines, pane text, and names and values escaped and cut for messages.
#include "text/text.h"

namespace orvane {

namespace {

// The surrogate case is needed for the U+D800 that callers pass for an unpaired half.
bool isControl(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// `digits` is a minimum: 0x7 with 2 gives "07", and a longer number is not cut.
QString hex(char32_t c, int digits)
{
    return QString::number(uint(c), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// Half a surrogate pair is visited as U+D800, which counts as a control.
template <typename Visit> void forEachCodePoint(const QString &text, Visit &&visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(c, text[i + 1]), text.mid(i, 2));
            ++i;
        } else {
            visit(c.isSurrogate() ? char32_t(0xD800) : char32_t(c.unicode()), QString(c));
        }
    }
}

} // namespace

// Text of blanks alone ends with begin equal to end and gives an empty string. A no-break space
// (U+00A0) is above the limit and stays.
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
    // Pairs go first: were the lone "\r" replaced before them, "a\r\nb" would become "a\n\nb" and
    // gain an empty line.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n')); // a lone CR ends a line too
    QStringList lines = normalized.split(QLatin1Char('\n'));
    // Splitting an empty text gives one empty item, so it ends as no lines at all. Just one item
    // is dropped: "a\n\n" keeps its empty second line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void PaneText::append(const QString &item)
{
    // Jumps from one carriage return to the next and copies the runs between them. No reserve:
    // a pane takes many items, and an exact reserve per item would copy the pane each time.
    const QChar *data = item.constData();
    // Start of the text not yet copied. For "a\r\nb" the "a" is copied and run moves to 2, so the
    // "\n" opens the next run; a "\r" without "\n" is copied along with its run.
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
    // A named rvalue reference is an lvalue, so this calls the copying overload and does not
    // recurse. Every append leaves at least a "\n", hence an empty m_text means no item came
    // before.
    if (!m_text.isEmpty() || item.contains(QLatin1Char('\r'))) {
        append(item);
        return;
    }
    m_text = std::move(item);
    m_text += QLatin1Char('\n');
}

QString EscapeControls(const QString &text)
{
    if (!HasControls(text))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    forEachCodePoint(text, [&](char32_t c, const QString &original) {
        if (!isControl(c))
            out += original;
        else if (c == U'\n')
            out += QLatin1String("\\n");
        else if (c == U'\t')
            out += QLatin1String("\\t");
        else if (c == U'\r')
            out += QLatin1String("\\r");
        else
            out += (c < 0x100 ? QLatin1String("\\x") : QLatin1String("\\u")) + hex(c, c < 0x100 ? 2 : 4);
    });
    return out;
}

QString EscapeText(const QString &text)
{
    if (!text.contains(QLatin1Char('\\')))
        return EscapeControls(text);
    QString s = text;
    // Must precede the control escapes, or their own backslashes would be doubled. This way a real
    // line break shows as \n and a typed backslash with n as \\n.
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return EscapeControls(s);
}

QString ShownName(const QString &value)
{
    // UTF-16 units are never fewer than code points, so a short size settles it without counting.
    if (value.size() <= kShownCharacters)
        return EscapeText(value);
    qsizetype characters = 0;
    qsizetype cut = -1; // UTF-16 index after the last character shown
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i].isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate())
            ++i;
        // Reached once, with i on the last unit of the character, so the cut never splits a pair.
        // The loop runs on to get the full count.
        if (++characters == kShownCharacters)
            cut = i + 1;
    }
    // Pairs can bring the count back under the limit: 150 of them are 300 units but 150
    // characters, and cut is still -1.
    if (characters <= kShownCharacters)
        return EscapeText(value);
    // Cutting before escaping keeps an escape from being split; the result may thus exceed the
    // limit. A value of 250 letters shows 200 and "(250 characters)".
    return EscapeText(value.left(cut)) + QStringLiteral("\u2026 (%1 characters)").arg(characters);
}

bool HasControls(const QString &text) { return FirstControl(text).has_value(); }

std::optional<char32_t> FirstControl(const QString &text)
{
    // Called for every message and name shown: no copy of each character, and printable ASCII
    // is no control.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            continue;
        char32_t code = c.isSurrogate() ? char32_t(0xD800) : char32_t(c.unicode());
        // The increment steps over the low half, which would otherwise be met next as an unpaired
        // one and reported.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        if (isControl(code))
            return code;
    }
    return std::nullopt;
}

} // namespace orvane
