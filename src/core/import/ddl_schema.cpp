// What the statements of a command say about tables and columns, kept packed; the warnings.
#include "import/ddl_parser.h"

#include <algorithm>

namespace orvane::ddl {

namespace {

// A table of more columns than this finds them by a hash; a smaller one by looking at each.
constexpr qsizetype kColumnsWithoutIndex = 32;

} // namespace

// A text added twice gets the number it already has. Nothing is ever removed, so a number stays
// valid for as long as the pool lives.
int StringPool::add(const QString &text)
{
    const auto it = m_index.constFind(text);
    if (it != m_index.constEnd())
        return *it;
    const int index = int(m_strings.size());
    m_strings << text;
    m_index.insert(text, index);
    return index;
}

qsizetype TableDef::columnIndex(const QString &columnKey) const
{
    // The pool may know the text from elsewhere, so a number found does not yet mean that this
    // table has the column; a text without a number cannot be the key of any column.
    const int key = m_pool->find(columnKey);
    if (key < 0)
        return -1;
    // Empty up to 32 columns, where the loop below looks at each in turn.
    if (!m_byKey.isEmpty())
        return m_byKey.value(key, -1);
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].key == key)
            return i;
    return -1;
}

// Appends to the one string that all columns share and returns the place. No text gives size -1
// and an empty text size 0, so textOf can tell the two apart.
TableDef::Text TableDef::addText(const std::optional<QString> &text)
{
    if (!text)
        return Text{};
    const Text t{qint32(m_texts.size()), qint32(text->size())};
    m_texts += *text;
    return t;
}

std::optional<QString> TableDef::textOf(Text t) const
{
    if (t.size < 0)
        return std::nullopt;
    return m_texts.sliced(t.at, t.size);
}

void TableDef::addColumn(const ColumnDef &c)
{
    Packed p;
    p.name = m_pool->add(c.name);
    // An equal key shares the name's number, which saves a second lookup.
    p.key = c.key == c.name ? p.name : m_pool->add(c.key);
    p.typeName = m_pool->add(c.type.name);
    p.line = c.line;
    p.commentLine = c.commentLine;
    p.defaultText = addText(c.defaultText);
    p.comment = addText(c.comment);
    const std::pair<bool, quint16> flags[] = {
        {c.quoted, Quoted},
        {c.notNull, NotNull},
        {c.foreignKey, ForeignKey},
        {c.isVirtual, Virtual},
        {c.identityAlways, IdentityAlways},
        {c.type.precision.has_value(), HasPrecision},
        {c.type.scale.has_value(), HasScale},
        {c.type.charSemantics, CharSemantics},
        {c.type.innerPrecision, InnerPrecision},
        {c.type.otherArguments, OtherArguments},
        {c.type.starPrecision, StarPrecision},
    };
    for (const auto &[on, flag] : flags)
        if (on)
            p.flags |= flag;
    // The 0 stored for a missing value is told from a written 0 by HasPrecision and HasScale,
    // which column() asks first.
    p.precision = c.type.precision.value_or(0);
    p.scale = c.type.scale.value_or(0);
    // Must come before the append, while the size is still the new column's place.
    if (!m_byKey.isEmpty())
        m_byKey.insert(p.key, m_columns.size());
    m_columns << p;
    // The 33rd column makes the hash, for itself and the 32 before it; later ones are entered one
    // by one above.
    if (m_columns.size() == kColumnsWithoutIndex + 1)
        for (qsizetype i = 0; i < m_columns.size(); ++i)
            m_byKey.insert(m_columns[i].key, i);
}

ColumnDef TableDef::column(qsizetype index) const
{
    const Packed &p = m_columns[index];
    ColumnDef c;
    c.name = m_pool->at(p.name);
    c.key = m_pool->at(p.key);
    c.quoted = p.flags & Quoted;
    c.line = p.line;
    c.type.name = m_pool->at(p.typeName);
    if (p.flags & HasPrecision)
        c.type.precision = p.precision;
    if (p.flags & HasScale)
        c.type.scale = p.scale;
    c.type.charSemantics = p.flags & CharSemantics;
    c.type.innerPrecision = p.flags & InnerPrecision;
    c.type.otherArguments = p.flags & OtherArguments;
    c.type.starPrecision = p.flags & StarPrecision;
    c.notNull = p.flags & NotNull;
    c.foreignKey = p.flags & ForeignKey;
    c.isVirtual = p.flags & Virtual;
    c.identityAlways = p.flags & IdentityAlways;
    c.defaultText = textOf(p.defaultText);
    c.comment = textOf(p.comment);
    c.commentLine = p.commentLine;
    return c;
}

void TableDef::setNotNull(qsizetype index, bool notNull)
{
    if (notNull)
        m_columns[index].flags |= NotNull;
    else
        m_columns[index].flags &= ~quint16(NotNull);
}

void TableDef::setComment(qsizetype index, const QString &text, int line)
{
    Packed &p = m_columns[index];
    p.commentLine = line;
    if (p.comment.size >= 0) {
        // Given again: the earlier text is dead; once the dead outweigh the living, the texts
        // are copied without them, so that a script that repeats a comment stays within bounds.
        if (p.comment.at + p.comment.size == m_texts.size()) {
            m_texts.truncate(p.comment.at);
        } else {
            m_deadTexts += p.comment.size;
        }
        // Marks the old text as gone, so that the copying below passes over it.
        p.comment = Text{};
    }
    // With 3000 characters held and 1600 of them dead, 3200 > 3000 and 1400 are copied. The floor
    // of 1024 spares small tables the copying.
    if (m_deadTexts > 1024 && m_deadTexts * 2 > m_texts.size()) {
        QString living;
        living.reserve(m_texts.size() - m_deadTexts);
        for (Packed &c : m_columns)
            for (Text *t : {&c.defaultText, &c.comment})
                if (t->size >= 0) {
                    // The new place is taken before the text is appended, and stored only after
                    // the old place has served to read it.
                    const qint32 at = qint32(living.size());
                    living += QStringView(m_texts).sliced(t->at, t->size);
                    t->at = at;
                }
        m_texts = living;
        m_deadTexts = 0;
    }
    // Appended last, since the copying above may have moved the end of the texts.
    p.comment = addText(text);
}

// Frees only spare capacity: columns and comments can still be added afterwards, at the cost of a
// new allocation.
void TableDef::squeeze()
{
    m_columns.squeeze();
    m_texts.squeeze();
}

WarningList &WarningList::operator<<(const Warning &w)
{
    const ImportMessage &m = w.message;
    m_list << Packed{w.fileIndex, m.line, m_pool.add(m.file), m_pool.add(m.table), m_pool.add(m.column),
                     m_pool.add(m.what), w.kind};
    return *this;
}

Warning WarningList::at(qsizetype index) const
{
    const Packed &p = m_list[index];
    return Warning{p.fileIndex,
                   ImportMessage{m_pool.at(p.file), p.line, m_pool.at(p.table), m_pool.at(p.column), m_pool.at(p.what)},
                   p.kind};
}

void WarningList::sort()
{
    std::stable_sort(m_list.begin(), m_list.end(), [](const Packed &a, const Packed &b) {
        return a.fileIndex != b.fileIndex ? a.fileIndex < b.fileIndex : a.line < b.line;
    });
}

} // namespace orvane::ddl
