#pragma once

// Naming rules shared by the generators: every derived value is computed here once.

#include "model/context.h"
#include "model/records.h"

#include <QString>

namespace orvane {

// A JavaType with the exact text "int" written "Int"; everything else unchanged.
// Forms the JDBC names ps.set«AccessorType» and rs.get«AccessorType».
inline QString AccessorType(const QString &javaType)
{
    return javaType == QLatin1String("int") ? QStringLiteral("Int") : javaType;
}

// «ClassName» in lower case (Unicode case rules; Chinese unchanged).
inline QString LowerClassName(const GenerationContext &ctx) { return ctx.ClassName.toLower(); }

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
inline QString ActionPackName(const GenerationContext &ctx)
{
    return ReplaceFirst(ctx.PackName, QStringLiteral("dao"), QStringLiteral("struts"));
}

// «PackName» with the first "com.dao" made "/main", then the first "." made "/", twice.
inline QString PageFolder(const GenerationContext &ctx)
{
    QString folder = ReplaceFirst(ctx.PackName, QStringLiteral("com.dao"), QStringLiteral("/main"));
    folder = ReplaceFirst(folder, QStringLiteral("."), QStringLiteral("/"));
    return ReplaceFirst(folder, QStringLiteral("."), QStringLiteral("/"));
}

} // namespace orvane
