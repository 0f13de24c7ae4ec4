// What the generators share of a column: its Oracle length part and its input width; the key constraint name.
#include "generators/naming.h"

#include "text/file_names.h"

#include <QStringList>
#include <algorithm>

namespace orvane {

// The number types whose scale the script writes after their precision.
bool TakesScale(const QString &fieldType)
{
    return fieldType == QLatin1String("NUMBER") || fieldType == QLatin1String("DECIMAL")
           || fieldType == QLatin1String("DEC") || fieldType == QLatin1String("NUMERIC");
}

QString OracleLengthPart(const FieldRow &f)
{
    // A scale the user typed, 0 too, is written; "*" is Oracle's precision of its own choice.
    if (f.Scale && TakesScale(f.FieldType))
        return "(" + (f.Length ? f.lengthText() : QStringLiteral("*")) + "," + QString::number(*f.Scale) + ")";
    // Without a Length there is nothing to put in parentheses; "NUMBER()" Oracle never accepts.
    if (!f.Length)
        return {};
    if (f.FieldType == QLatin1String("VARCHAR2") || f.FieldType == QLatin1String("CHAR"))
        return "(" + f.lengthText() + " byte)";
    if (f.FieldType == QLatin1String("DATE") || f.FieldType == QLatin1String("LONG"))
        return {};
    return "(" + f.lengthText() + ")";
}

std::optional<qint64> EditInputWidth(const FieldRow &f)
{
    if (f.JavaType == kJavaBigDecimal) {
        // A sign, the digits before the point (at least a 0), the point and the digits after it.
        if (!f.Length)
            return std::nullopt;
        const qint64 p = *f.Length;
        const qint64 s = f.Scale.value_or(0);
        return 1 + std::max<qint64>(p - s, 1) + (s > 0 ? s + 1 : 0);
    }
    if (f.JavaType == kJavaTimestamp) {
        // As String.valueOf writes a Timestamp: "2024-02-29 13:45:59.0", the fraction as long as
        // the type keeps it.
        if (f.FieldType == QLatin1String("DATE"))
            return 21;
        if (f.FieldType == QLatin1String("TIMESTAMP")) {
            if (!f.Length)
                return 26;
            return *f.Length <= 0 ? 21 : 20 + *f.Length;
        }
    }
    return f.Length;
}

// Named after the table: constraint names share one namespace per schema, and many tables use
// the same key column name.
QString OracleKeyConstraintName(const QString &tableName) { return QStringLiteral("PK_") + tableName.toUpper(); }

namespace {

// A folder name taken from the store: it must stay one plain name inside its folder.
QString folderPartRefusal(const QString &part)
{
    if (part.isEmpty())
        return QStringLiteral("has an empty part");
    // Export's rule of names; sync keeps all of .orvane, not only export's prefix, for itself.
    if (QString why = PlainNameRefusal(part); !why.isEmpty())
        return why;
    if (part.startsWith(QLatin1String(".orvane")))
        return QStringLiteral("starts with .orvane, which sync keeps for its own files");
    return QString();
}

std::optional<ProjectFolderRefusal> refusedParts(const QString &kind, const QString &whole, const QStringList &parts)
{
    for (const QString &p : parts)
        if (QString why = folderPartRefusal(p); !why.isEmpty())
            return ProjectFolderRefusal{kind, whole, why};
    return std::nullopt;
}

} // namespace

std::optional<ProjectFolderRefusal> ProjectFoldersOf(const QString &packName, ProjectFolders &folders)
{
    folders = {};
    const QString pack = QStringLiteral("PackName");
    for (const auto &[name, folder] : {std::pair{packName, &folders.package}, std::pair{ActionPackName(packName), &folders.actionPackage}}) {
        if (name.isEmpty())
            continue;
        const QStringList parts = name.split(QLatin1Char('.'));
        if (std::optional<ProjectFolderRefusal> r = refusedParts(pack, name, parts))
            return r;
        *folder = parts.join(QLatin1Char('/'));
    }
    // The page folder exactly as the forwards name it, with or without its leading "/".
    const QString pageFolder = PageFolder(packName);
    QStringList pageParts = pageFolder.split(QLatin1Char('/'));
    if (pageFolder.startsWith(QLatin1Char('/')))
        pageParts.removeFirst();
    if (pageFolder.isEmpty() || pageFolder == QLatin1String("/"))
        pageParts.clear();
    if (std::optional<ProjectFolderRefusal> r = refusedParts(QStringLiteral("page folder"), pageFolder, pageParts))
        return r;
    folders.pages = pageParts.join(QLatin1Char('/'));
    return std::nullopt;
}

} // namespace orvane
