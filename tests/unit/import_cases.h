#pragma once

// What the import's unit tests share: scripts handed to the preview as the command hands them,
// and the warning texts it gives.

#include "import/ddl_import.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace importcases {

// The warning of a table without a key, after "file:line: table: ".
inline const QString kNoKey = QStringLiteral(
    "no primary key and no unique constraint of NOT NULL columns: imported without a key, which the generated code "
    "needs; give the script a PRIMARY KEY and import it again (--replace), or set Prim (and NextPrim) on the key's "
    "columns in the window");

// Each warning as the command prints it, the counts after them included.
inline QStringList WarningTexts(const orvane::ImportPreview &p)
{
    QStringList out;
    for (const orvane::ImportMessage &m : p.warnings)
        out << m.text();
    return out;
}

// Scripts are named a.sql, b.sql, ... in messages.
inline QList<orvane::ImportFile> Files(const QStringList &scripts)
{
    QList<orvane::ImportFile> files;
    for (qsizetype i = 0; i < scripts.size(); ++i)
        files << orvane::ImportFile{QString(QChar(char16_t(u'a' + i))) + QStringLiteral(".sql"), scripts[i].toUtf8()};
    return files;
}

inline orvane::ImportPreview Preview(const QStringList &scripts, bool replace = false,
                                     const QList<orvane::TableRow> &stored = {})
{
    orvane::ImportOptions o;
    o.replace = replace;
    return orvane::PreviewImport(Files(scripts), o, stored);
}

} // namespace importcases
