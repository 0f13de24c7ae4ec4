// The line emitter: values bound to «Name» placeholders, lines written at their levels.
#include "text/emitter.h"

#include <QtGlobal>
#include <algorithm>
#include <cstring>

namespace orvane {

namespace {

quint32 KeyOf(QUtf8StringView name)
{
    if (name.isEmpty())
        return 0;
    const auto *b = reinterpret_cast<const uchar *>(name.data());
    return quint32(name.size()) | quint32(b[0]) << 16 | quint32(b[name.size() - 1]) << 24;
}

quint64 Load8(const char *p)
{
    quint64 w;
    std::memcpy(&w, p, 8);
    return w;
}

quint32 Load4(const char *p)
{
    quint32 w;
    std::memcpy(&w, p, 4);
    return w;
}

// Two names of equal size. They are a few bytes long: word loads beat a call to memcmp.
bool SameBytes(QUtf8StringView a, QUtf8StringView b)
{
    const char *x = a.data();
    const char *y = b.data();
    const qsizetype n = a.size();
    if (n >= 8) {
        for (qsizetype i = 0; i + 8 <= n; i += 8)
            if (Load8(x + i) != Load8(y + i))
                return false;
        return Load8(x + n - 8) == Load8(y + n - 8);
    }
    if (n >= 4)
        return Load4(x) == Load4(y) && Load4(x + n - 4) == Load4(y + n - 4);
    for (qsizetype i = 0; i < n; ++i)
        if (x[i] != y[i])
            return false;
    return true;
}

// « and » in UTF-8.
constexpr uchar kLead = 0xC2;
constexpr uchar kOpen = 0xAB;
constexpr uchar kClose = 0xBB;

int SlotOf(quint32 key, int count) { return int((key * 0x9E3779B1u) >> 24) & (count - 1); }

} // namespace

// Inlined into set() and line(): it runs once per placeholder.
Q_ALWAYS_INLINE Emitter::Binding *Emitter::find(QUtf8StringView name)
{
    const quint32 key = KeyOf(name);
    for (int slot = SlotOf(key, kSlots); m_slots[slot] != 0; slot = (slot + 1) & (kSlots - 1)) {
        Binding &b = m_values[m_slots[slot] - 1];
        if (b.key == key && b.name.size() == name.size() && SameBytes(b.name, name))
            return &b;
    }
    return nullptr;
}

void Emitter::add(QUtf8StringView name, QString &&value)
{
    // A generator binds a few dozen names at most; more would be a fault of the generator.
    if (m_values.size() >= kSlots / 2)
        qFatal("Emitter: more than %d names bound", kSlots / 2);
    const quint32 key = KeyOf(name);
    int slot = SlotOf(key, kSlots);
    while (m_slots[slot] != 0)
        slot = (slot + 1) & (kSlots - 1);
    m_values.append(Binding{key, name, std::move(value)});
    m_slots[slot] = quint8(m_values.size());
}

Emitter &Emitter::set(QUtf8StringView name, const QString &value)
{
    if (Binding *b = find(name))
        b->value = value;
    else
        add(name, QString(value));
    return *this;
}

Emitter &Emitter::set(QUtf8StringView name, QString &&value)
{
    if (Binding *b = find(name))
        b->value = std::move(value);
    else
        add(name, std::move(value));
    return *this;
}

Emitter &Emitter::set(QUtf8StringView name, qsizetype number) { return set(name, QString::number(number)); }

Q_NEVER_INLINE void Emitter::unbound(QUtf8StringView name, QUtf8StringView line)
{
    qFatal("Emitter: no value bound for \xC2\xAB%.*s\xC2\xBB in the line \"%.*s\"", int(name.size()), name.data(),
           int(line.size()), line.data());
}

void Emitter::grow(qsizetype more)
{
    // Qt grows the block geometrically; the new characters stay uninitialised.
    m_out.resize(m_size + more + 4096);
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
        // Eight ASCII bytes at a time; « and every other non-ASCII character stop the run.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ull)
                break;
            for (int i = 0; i < 8; ++i)
                out[i] = QLatin1Char(char(p[i]));
            p += 8;
            out += 8;
        }
        if (p == end)
            break;
        const uchar c = *p;
        if (c < 0x80) {
            *out++ = QLatin1Char(char(c));
            ++p;
        } else if (c == kLead && end - p > 1 && p[1] == kOpen) {
            // Names are ASCII, so the first 0xBB after « is the second byte of ».
            const uchar *name = p + 2;
            const uchar *close = name;
            while (close != end && *close != kClose)
                ++close;
            if (close == end || close[-1] != kLead)
                qFatal("Emitter: unclosed placeholder in the line \"%.*s\"", int(text.size()), text.data());
            const QUtf8StringView key(reinterpret_cast<const char *>(name), close - 1 - name);
            const Binding *b = find(key);
            if (!b)
                unbound(key, text);
            const QString &v = b->value;
            p = close + 1;
            m_size = out - base;
            base = reserve(v.size() + (end - p) + 1);
            out = std::copy_n(v.constData(), v.size(), base + m_size);
        } else {
            // Our own literals: valid UTF-8 of two, three or four bytes.
            const int follow = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            if (end - p <= follow)
                qFatal("Emitter: cut UTF-8 sequence in the line \"%.*s\"", int(text.size()), text.data());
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

QString Emitter::text()
{
    m_out.resize(m_size);
    return m_out;
}

QString Emitter::textWithoutLastBreak()
{
    // Dropping the break from what is written spares the copy a chop of the shared text makes.
    if (m_size > 0 && m_out.at(m_size - 1) == QLatin1Char('\n'))
        --m_size;
    return text();
}

} // namespace orvane
