// The names the generated code writes bare, and why one would end its place there.
#include "text/code_names.h"

#include "text/identifiers.h"
#include "text/text.h"

namespace orvane {

QString TableNameBreak(const QString &tableName)
{
    const QString name = Trimmed(tableName);
    if (name.isEmpty() || IsOracleIdentifier(name))
        return {};
    return QStringLiteral("is not a nonquoted Oracle identifier (a letter, then letters, digits, _, $ or #)");
}

QString ClassNameBreak(const QString &className)
{
    if (className.isEmpty() || HasJavaIdentifierCharacters(className))
        return {};
    return QStringLiteral("is not a Java identifier");
}

QString PackNameBreak(const QString &packName)
{
    const QString pack = Trimmed(packName);
    if (pack.isEmpty())
        return {};
    for (const QString &part : pack.split(QLatin1Char('.'))) {
        const QString p = part.trimmed();
        if (!HasJavaIdentifierCharacters(p))
            return QStringLiteral("has a part that is not a Java identifier ('%1')").arg(ShownName(p));
    }
    return {};
}

QString FieldNameBreak(const QString &fieldName)
{
    const QString name = Trimmed(fieldName);
    if (name.isEmpty() || HasJavaIdentifierCharacters(name))
        return {};
    return QStringLiteral("is not a Java identifier");
}

QString FieldTypeBreak(const QString &fieldType)
{
    const QString type = Trimmed(fieldType);
    if (type.isEmpty() || IsOracleTypeName(type))
        return {};
    return QStringLiteral("is not a type name (parts of letters, digits, _, $ or # joined by dots, as words "
                          "separated by single blanks)");
}

} // namespace orvane
