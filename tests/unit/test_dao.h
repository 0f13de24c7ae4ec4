#pragma once

// Expected texts for the data-access tests, written line by line in the generators' notation:
// a line at level n starts with n times eight blanks, and «Name» stands for a context value.

#include "fixtures.h"
#include "model/context.h"

#include <QStringList>
#include <QTest>

namespace orvane::test {

inline const char *const NULLLOG = "log.error(\"error:得到一个null的连接\");";
inline const char *const NULLTHROW = "throw new NullPointerException(\"error:得到一个null的连接\");";
inline const char *const ERRLOG = "log.error(sqlException.getMessage()+sql,sqlException);";
inline const char *const MSG = "Msg+=sqlException.getMessage().replaceAll(\"\\\"\",\"'\").replaceAll(\"\\n\",\"'\"); ";
inline const char *const MSG_TIGHT = "Msg+=sqlException.getMessage().replaceAll(\"\\\"\",\"'\").replaceAll(\"\\n\",\"'\");";
inline const char *const MSG_SQL =
    "Msg+=sqlException.getMessage().replaceAll(\"\\\"\",\"'\").replaceAll(\"\\n\",\"'\")+sql; ";

// A table with an int key and no second key; the second key's type is a leftover that must
// not show.
inline GenerationContext OneKey()
{
    GenerationContext ctx;
    ctx.ClassName = "Dept";
    ctx.TableName = "T_DEPT";
    ctx.PackName = "com.dao.dept";
    ctx.DaoClassName = "DeptDAO";
    ctx.KeyField = "DeptID";
    ctx.KeyLength = "10";
    ctx.KeyJavaType = "int";
    ctx.SecondKeyJavaType = "String";
    return ctx;
}

// A table with a String key and an int second key.
inline GenerationContext TwoKeys()
{
    GenerationContext ctx;
    ctx.ClassName = "Product";
    ctx.TableName = "PRODUCT";
    ctx.PackName = "com.dao.product";
    ctx.DaoClassName = "ProductDAO";
    ctx.KeyField = "Code";
    ctx.KeyLength = "8";
    ctx.KeyJavaType = "String";
    ctx.SecondKeyField = "Version";
    ctx.SecondKeyJavaType = "int";
    return ctx;
}

// Rows A ("int"), B ("String"), C ("Timestamp").
inline FieldRows ABC() { return {Field("A", "int"), Field("B", "String"), Field("C", "Timestamp")}; }

class Expected {
public:
    explicit Expected(const GenerationContext &ctx) : m_ctx(ctx) {}

    Expected &operator()(int level, const char *text) { return line(level, QString::fromUtf8(text)); }
    Expected &line(int level, QString text)
    {
        const std::pair<const char *, const QString *> names[] = {
            {"«ClassName»", &m_ctx.ClassName},           {"«TableName»", &m_ctx.TableName},
            {"«PackName»", &m_ctx.PackName},             {"«DaoClassName»", &m_ctx.DaoClassName},
            {"«KeyField»", &m_ctx.KeyField},             {"«KeyLength»", &m_ctx.KeyLength},
            {"«KeyJavaType»", &m_ctx.KeyJavaType},       {"«SecondKeyField»", &m_ctx.SecondKeyField},
            {"«SecondKeyJavaType»", &m_ctx.SecondKeyJavaType},
        };
        for (const auto &[name, value] : names)
            text.replace(QString::fromUtf8(name), *value);
        m_text += QString(level * 8, QLatin1Char(' ')) + text + QLatin1Char('\n');
        return *this;
    }

    Expected &instancePrologue()
    {
        return (*this)(3, "DbConn dbConn = new DbConn();")(3, "Connection con = null;")(3, "PreparedStatement ps = null;")(
            3, "String sql = \"\";")(3, "try {")(4, "if (updateCon == null) con = dbConn.getConnection();")(
            4, "else con = updateCon;")(4, "if (con==null){")(5, NULLLOG)(5, NULLTHROW)(4, "}");
    }

    Expected &staticPrologue()
    {
        return (*this)(2, "DbConn dbConn = new DbConn();")(2, "Connection con = null;")(2, "PreparedStatement ps = null;")(
            2, "String sql = \"\";")(3, "try {")(3, "con = dbConn.getConnection();")(3, "if (con==null){")(4, NULLLOG)(
            4, NULLTHROW)(3, "}");
    }

    QString text() const { return m_text; }

private:
    GenerationContext m_ctx;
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

} // namespace orvane::test

#define COMPARE_TEXT(actual, expected)                                                                            \
    do {                                                                                                           \
        const QString difference_ = orvane::test::FirstDifference((actual), (expected));                           \
        if (!difference_.isEmpty())                                                                                \
            QFAIL(qPrintable(difference_));                                                                        \
    } while (false)
