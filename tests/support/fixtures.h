#pragma once

// Small builders shared by the core tests.

#include "model/context.h"
#include "model/records.h"
#include "run/run.h"

#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>

namespace orvane::test {

inline FieldRow Field(const QString &name, const QString &javaType, bool prim = false, bool nextPrim = false)
{
    FieldRow f;
    f.FieldName = name;
    f.JavaType = javaType;
    f.Prim = prim;
    f.NextPrim = nextPrim;
    return f;
}

// The context a run makes for a table row and its field rows; the templates stay empty unless
// given, so that a generator's own lines are what a test sees.
inline GenerationContext ContextOf(const TableRow &table, const FieldRows &fields, const Templates &templates = {})
{
    return MakeContext(TableInput::of(table, fields), templates);
}

inline TableRow MakeTable(const QString &className, const QString &tableName = {}, const QString &packName = {})
{
    TableRow t;
    t.ClassName = className;
    t.TableName = tableName;
    t.PackName = packName;
    return t;
}

// Expected text, one line per call: e(level, "text") is level times eight blanks, the text and
// a line feed, written out here rather than with the text layer, so that a test does not check
// the code with itself. Built with a context, «Name» in a line stands for that context value.
// e(block) appends text that is already whole lines (a template, another Lines) as it stands.
class Lines {
public:
    Lines() = default;
    explicit Lines(const GenerationContext &ctx) : m_ctx(ctx), m_bound(true) {}

    Lines &operator()(int level, const char *text) { return (*this)(level, QString::fromUtf8(text)); }
    Lines &operator()(int level, QString text)
    {
        if (m_bound) {
            const std::pair<const char *, const QString *> names[] = {
                {"«ClassName»", &m_ctx.ClassName},           {"«TableName»", &m_ctx.TableName},
                {"«PackName»", &m_ctx.PackName},             {"«DaoClassName»", &m_ctx.DaoClassName},
                {"«KeyField»", &m_ctx.KeyField},             {"«KeyLength»", &m_ctx.KeyLength},
                {"«KeyJavaType»", &m_ctx.KeyJavaType},       {"«SecondKeyField»", &m_ctx.SecondKeyField},
                {"«SecondKeyJavaType»", &m_ctx.SecondKeyJavaType},
            };
            for (const auto &[name, value] : names)
                text.replace(QString::fromUtf8(name), *value);
        }
        m_text += QString(level * 8, QLatin1Char(' ')) + text + QLatin1Char('\n');
        return *this;
    }
    Lines &operator()(const char *block) { return (*this)(QString::fromUtf8(block)); }
    Lines &operator()(const QString &block)
    {
        m_text += block;
        return *this;
    }
    Lines &operator()(const Lines &block) { return (*this)(block.text()); }

    QString text() const { return m_text; }

private:
    GenerationContext m_ctx;
    bool m_bound = false;
    QString m_text;
};

// The first line where two texts differ, blanks shown as '·'; empty when they are equal.
inline QString FirstDifference(const QString &actual, const QString &expected)
{
    if (actual == expected)
        return {};
    const QStringList a = actual.split(QLatin1Char('\n')), e = expected.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QString al = i < a.size() ? a[i] : QStringLiteral("<end>");
        const QString el = i < e.size() ? e[i] : QStringLiteral("<end>");
        if (al != el)
            return QStringLiteral("line %1\n   actual: %2\n expected: %3")
                .arg(i + 1)
                .arg(QString(al).replace(QLatin1Char(' '), QChar(0xB7)), QString(el).replace(QLatin1Char(' '), QChar(0xB7)));
    }
    return QStringLiteral("texts differ");
}

// Whether `text` holds `line` as one whole line (its indentation included).
inline bool HasLine(const QString &text, const QString &line)
{
    return (QLatin1Char('\n') + text).contains(QLatin1Char('\n') + line + QLatin1Char('\n'));
}

// The text after the first occurrence of `from` up to the next occurrence of `to`.
inline QString Between(const QString &text, const QString &from, const QString &to)
{
    const qsizetype start = text.indexOf(from);
    if (start < 0)
        return QStringLiteral("<missing start>");
    const qsizetype begin = start + from.size();
    const qsizetype end = text.indexOf(to, begin);
    if (end < 0)
        return QStringLiteral("<missing end>");
    return text.mid(begin, end - begin);
}

} // namespace orvane::test

// Compares two generated texts; a failure names the first line that differs.
#define COMPARE_TEXT(actual, expected)                                                                            \
    do {                                                                                                           \
        const QString difference_ = orvane::test::FirstDifference((actual), (expected));                           \
        if (!difference_.isEmpty())                                                                                \
            QFAIL(qPrintable(difference_));                                                                        \
    } while (false)
