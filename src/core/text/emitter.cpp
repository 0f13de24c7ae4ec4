#include "text/emitter.h"

#include <QtGlobal>
#include <algorithm>
#include <cstring>

namespace orvane {

namespace {

bool SameName(QUtf8StringView a, QUtf8StringView b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size())) == 0;
}

// « and » in UTF-8.
constexpr uchar kLead = 0xC2;
constexpr uchar kOpen = 0xAB;
constexpr uchar kClose = 0xBB;

} // namespace

Emitter &Emitter::set(QUtf8StringView name, const QString &value)
{
    for (Binding &b : m_values) {
        if (SameName(b.name, name)) {
            b.value = value;
            return *this;
        }
    }
    m_values.append(Binding{name, value});
    return *this;
}

Emitter &Emitter::set(QUtf8StringView name, qsizetype number) { return set(name, QString::number(number)); }

const QString &Emitter::value(QUtf8StringView name, QUtf8StringView line) const
{
    // From the back: row values are bound last and used most.
    for (qsizetype i = m_values.size(); i-- > 0;)
        if (SameName(m_values[i].name, name))
            return m_values[i].value;
    qFatal("Emitter: no value bound for \xC2\xAB%.*s\xC2\xBB in the line \"%.*s\"", int(name.size()), name.data(),
           int(line.size()), line.data());
}

QChar *Emitter::reserve(qsizetype more)
{
    if (m_size + more > m_out.size())
        m_out.resize(qMax(m_out.size() * 2, m_size + more + 1024)); // new characters uninitialised
    return m_out.data();
}

void Emitter::line(int level, QUtf8StringView text)
{
    const qsizetype blanks = level > 0 ? qsizetype(level) * 8 : 0;
    // A UTF-8 byte never gives more than one UTF-16 unit, so the literal's size bounds its text.
    QChar *base = reserve(blanks + text.size() + 1);
    QChar *out = std::fill_n(base + m_size, blanks, QLatin1Char(' '));
    const auto *p = reinterpret_cast<const uchar *>(text.data());
    const auto *end = p + text.size();
    while (p != end) {
        const uchar c = *p;
        if (c < 0x80) {
            *out++ = QLatin1Char(char(c));
            ++p;
        } else if (c == kLead && end - p > 1 && p[1] == kOpen) {
            const uchar *name = p + 2;
            const uchar *close = name;
            while (end - close > 1 && !(close[0] == kLead && close[1] == kClose))
                ++close;
            if (end - close < 2)
                qFatal("Emitter: unclosed placeholder in the line \"%.*s\"", int(text.size()), text.data());
            const QString &v =
                value(QUtf8StringView(reinterpret_cast<const char *>(name), close - name), text);
            p = close + 2;
            m_size = out - base;
            base = reserve(v.size() + (end - p) + 1);
            out = std::copy_n(v.constData(), v.size(), base + m_size);
        } else {
            // Our own literals: valid UTF-8 of two, three or four bytes.
            int follow = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            char32_t u = c & (0x3F >> follow);
            for (int i = 1; i <= follow; ++i)
                u = (u << 6) | (p[i] & 0x3F);
            p += follow + 1;
            if (u >= 0x10000) {
                *out++ = QChar(QChar::highSurrogate(u));
                *out++ = QChar(QChar::lowSurrogate(u));
            } else {
                *out++ = QChar(char16_t(u));
            }
        }
    }
    *out++ = QLatin1Char('\n');
    m_size = out - base;
}

void Emitter::append(const QString &lines)
{
    QChar *base = reserve(lines.size());
    std::copy_n(lines.constData(), lines.size(), base + m_size);
    m_size += lines.size();
}

QString Emitter::text()
{
    m_out.resize(m_size);
    return m_out;
}

QString Emitter::textWithoutLastBreak()
{
    QString t = text();
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t;
}

} // namespace orvane
