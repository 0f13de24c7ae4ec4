#pragma once

// Lines shared by the methods of the data-access class. Only the texts are shared: each
// method still lists its own lines, because levels and trailing blanks differ between them.

#include "text/text.h"

#include <QString>

namespace orvane::dao {

// Appends one IndentLine to a method's text.
class Lines {
public:
    template <typename Text> void operator()(int level, const Text &text) { AppendLine(m_text, level, text); }
    void append(const QString &lines) { m_text += lines; }
    QString text() const { return m_text; }

private:
    QString m_text;
};

QString NullLog();   // logs the missing connection
QString NullThrow(); // and refuses to go on without one
QString ErrLog();
QString Msg();      // appends the exception's message to Msg; ends with a blank
QString MsgTight(); // the same without the final blank
QString MsgSql();   // the same followed by the statement text

// The connection lines of insertAll, insert, insertMax, update and delete by key.
QString InstancePrologue();
// The connection lines of the static finders.
QString StaticPrologue();

// Whether a Java type counts as int: the exact text "int" only.
inline bool IsInt(const QString &javaType) { return javaType == QLatin1String("int"); }

} // namespace orvane::dao
