#pragma once

// Naming and type rules shared by the generators, the run and the front ends: every derived
// name and every rule on a type is written here once.

#include "model/records.h"

#include <QString>
#include <optional>

namespace orvane {

// Whether a Java type counts as int: the exact text "int" only ("Int", "integer" do not).
inline bool IsIntType(const QString &javaType) { return javaType == kJavaInt; }

// Whether a Java type counts as long: the exact text "long" only.
inline bool IsLongType(const QString &javaType) { return javaType == kJavaLong; }

// A JavaType with the exact text "int" written "Int" and "long" written "Long"; everything
// else unchanged. Forms the JDBC names ps.set«AccessorType» and rs.get«AccessorType».
inline QString AccessorType(const QString &javaType)
{
    if (IsIntType(javaType))
        return QStringLiteral("Int");
    if (IsLongType(javaType))
        return QStringLiteral("Long");
    return javaType;
}

// The method that makes a key of this Java type from a request text; empty for a key that is
// passed as the text itself.
inline QString KeyParseFunction(const QString &javaType)
{
    if (IsIntType(javaType))
        return QStringLiteral("Integer.parseInt");
    if (IsLongType(javaType))
        return QStringLiteral("Long.parseLong");
    return {};
}

// The Java expression that makes a key of this Java type from the text expression `text`:
// "Integer.parseInt(text)" for an int, "Long.parseLong(text)" for a long, `text` itself otherwise.
inline QString KeyFromText(const QString &javaType, const QString &text)
{
    const QString parse = KeyParseFunction(javaType);
    return parse.isEmpty() ? text : parse + QLatin1Char('(') + text + QLatin1Char(')');
}

// Whether any of the fields has exactly this JavaType (a BigDecimal field makes the Java files
// import its class).
inline bool HoldsJavaType(const FieldRows &fields, const QString &javaType)
{
    for (const FieldRow &f : fields)
        if (f.JavaType == javaType)
            return true;
    return false;
}

// «DaoClassName»: the data-access class of a value object.
inline QString DaoClassName(const QString &className) { return className + QStringLiteral("DAO"); }

// The action class of a value object.
inline QString ActionClassName(const QString &className) { return className + QStringLiteral("Action"); }

// «ClassName» in lower case (Unicode case rules; Chinese unchanged).
inline QString LowerClassName(const QString &className) { return className.toLower(); }

// What the Oracle script writes after a column's FieldType: "(Length byte)", "(Length)" or nothing.
QString OracleLengthPart(const FieldRow &f);

// The MaxLength of a field's input on the edit page: the widest text of a value of its column;
// empty where there is no width to give (no Length).
std::optional<qint64> EditInputWidth(const FieldRow &f);

// The name of the Oracle script's key constraint of a table.
QString OracleKeyConstraintName(const QString &tableName);

// Replaces the first occurrence of `what` (case-sensitive) only.
inline QString ReplaceFirst(const QString &text, const QString &what, const QString &with)
{
    const qsizetype at = text.indexOf(what);
    if (at < 0)
        return text;
    QString out = text;
    out.replace(at, what.size(), with);
    return out;
}

// «PackName» with its first "dao" replaced by "struts".
inline QString ActionPackName(const QString &packName)
{
    return ReplaceFirst(packName, QStringLiteral("dao"), QStringLiteral("struts"));
}

// «PackName» with the first "com.dao" made "/main", then the first "." made "/", twice.
inline QString PageFolder(const QString &packName)
{
    QString folder = ReplaceFirst(packName, QStringLiteral("com.dao"), QStringLiteral("/main"));
    folder = ReplaceFirst(folder, QStringLiteral("."), QStringLiteral("/"));
    return ReplaceFirst(folder, QStringLiteral("."), QStringLiteral("/"));
}

// The folders a project gets of a PackName, '/'-separated: the package (below the Java root),
// the action's package (ActionPackName, below the Java root) and the page folder (PageFolder,
// below the web root, without its leading "/"). Each may be empty.
struct ProjectFolders {
    QString package;
    QString actionPackage;
    QString pages;
};

// Why sync refuses a PackName's folders: which of them (`kind` "PackName" or "page folder",
// `whole` its text) and why, in sync's words after the quoted name: "has an empty part", the
// words of PlainNameRefusal (text/file_names.h), or "starts with .orvane, which sync keeps for
// its own files". One rule for sync, which refuses the table, and for the check, which reports it.
struct ProjectFolderRefusal {
    QString kind;
    QString whole;
    QString why;
};

// The folders of `packName`, or the first refusal among them (package, action package, pages).
std::optional<ProjectFolderRefusal> ProjectFoldersOf(const QString &packName, ProjectFolders &folders);

// The files a table's texts are exported to, named after «ClassName» (the script after
// «TableName»). The struts configuration points at the two page files by these names.
inline QString ValueObjectFileName(const QString &className) { return className + QStringLiteral(".java"); }
inline QString DaoFileName(const QString &className) { return DaoClassName(className) + QStringLiteral(".java"); }
inline QString ListPageFileName(const QString &className) { return className + QStringLiteral("List.jsp"); }
inline QString EditPageFileName(const QString &className) { return className + QStringLiteral("Form.jsp"); }
inline QString ActionFileName(const QString &className) { return ActionClassName(className) + QStringLiteral(".java"); }
inline QString StrutsConfigFileName() { return QStringLiteral("struts-config.xml"); }
inline QString SelectionListFileName(const QString &className) { return className + QStringLiteral("Select.jsp"); }
inline QString OracleScriptFileName(const QString &tableName) { return tableName + QStringLiteral(".sql"); }

} // namespace orvane
