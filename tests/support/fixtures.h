#pragma once

// Small builders shared by the core tests.

#include "model/records.h"

#include <QString>
#include <QStringList>
#include <QTest>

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

// One expected line at level n: n times eight blanks, the text, a line feed. Written out here
// rather than with IndentLine, so that a test does not check the code with itself.
inline QString Lv(int n, const QString &text)
{
    return QString(n * 8, QLatin1Char(' ')) + text + QLatin1Char('\n');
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

// Compares two generated texts line by line first, so that a failure names the first line
// that differs, then as a whole (line breaks and the end included).
#define ORVANE_COMPARE_TEXT(actual, expected)                                                  \
    do {                                                                                       \
        const QString actualText_ = (actual), expectedText_ = (expected);                      \
        const QStringList got_ = actualText_.split(QLatin1Char('\n'));                         \
        const QStringList want_ = expectedText_.split(QLatin1Char('\n'));                      \
        for (qsizetype i_ = 0; i_ < qMin(got_.size(), want_.size()); ++i_)                     \
            QCOMPARE(got_[i_], want_[i_]);                                                     \
        QCOMPARE(actualText_, expectedText_);                                                  \
    } while (false)
