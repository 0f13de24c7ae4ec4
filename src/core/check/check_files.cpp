// The rules for the folders and files an export or a sync makes of a table's names: their own
// rules (text/file_names.h, generators/naming.h), reported, so that a clean check means an export
// and a sync that take the names.
#include "check/check.h"
#include "check/check_support.h"

#include "generators/naming.h"
#include "text/file_names.h"

namespace orvane {

using namespace rules;

void CheckExportNames(const TableRow &t, const FieldRows &, RuleFindings &out)
{
    // Empty names are the rules of the class and of the Oracle script.
    const std::pair<QString, const QString *> names[] = {
        {CheckText::tr("ClassName", "a table's class name in a finding"), &t.ClassName},
        {CheckText::tr("TableName", "a table's name in a finding"), &t.TableName},
    };
    for (const auto &[kind, name] : names) {
        if (name->isEmpty())
            continue;
        const QString why = ExportNameRefusal(*name);
        if (!why.isEmpty())
            out << TableFinding(t, "export-name",
                                CheckText::tr("%1 %2 %3: export refuses the table and writes nothing.")
                                    .arg(kind, Q(*name), why));
    }
}

void CheckProjectFolders(const TableRow &t, const FieldRows &, RuleFindings &out)
{
    ProjectFolders folders;
    const std::optional<ProjectFolderRefusal> r = ProjectFoldersOf(t.PackName, folders);
    if (!r)
        return;
    const QString kind = r->kind == QLatin1String("PackName")
                             ? CheckText::tr("PackName", "a table's package in a finding")
                             : CheckText::tr("page folder", "the folder of a table's pages in a finding");
    out << TableFinding(t, "sync-name",
                        CheckText::tr("%1 %2 %3: sync refuses the table and writes nothing.").arg(kind, Q(r->whole), r->why));
}

namespace rules {

namespace {

// The files sync writes of `t` as it places them (sync/placement.cpp) below the roots of a new
// project, without the struts configuration, the one file every table shares.
QStringList projectFilesOf(const TableRow &t)
{
    ProjectFolders f;
    if (ProjectFoldersOf(t.PackName, f))
        return {};
    auto in = [](const char *root, const QString &folder, const QString &name) -> QString {
        return QLatin1String(root) + QLatin1Char('/') + (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + name;
    };
    return {
        in("src/main/java", f.package, ValueObjectFileName(t.ClassName)),
        in("src/main/java", f.package, DaoFileName(t.ClassName)),
        in("src/main/java", f.actionPackage, ActionFileName(t.ClassName)),
        in("src/main/webapp", f.pages, ListPageFileName(t.ClassName)),
        in("src/main/webapp", f.pages, EditPageFileName(t.ClassName)),
        in("src/main/webapp", f.pages, SelectionListFileName(t.ClassName)),
        in("sql", QString(), OracleScriptFileName(t.TableName)),
    };
}

// A 64-bit hash of the name, so that a check of many tables keeps no name of each file.
size_t fileKey(const QString &file) { return qHash(FolderKey(file), size_t(0x4f52564e)); }

} // namespace

QList<size_t> ProjectFileKeys(const TableRow &t)
{
    QList<size_t> keys;
    for (const QString &file : projectFilesOf(t))
        keys << fileKey(file);
    return keys;
}

void SameFileOf(const TableRow &t, const TableGroups &groups, Findings &out)
{
    for (const QString &file : projectFilesOf(t))
        for (const qint64 other : groups.writersOf(fileKey(file)))
            if (other != t.TableID) {
                RuleFindings(out, Severity::Error)
                    << TableFinding(t, "same-file",
                                    CheckText::tr("Tables %1 and %2 both write %3 in a project: sync refuses them and "
                                                  "writes nothing.")
                                        .arg(QString::number(qMin(other, t.TableID)), QString::number(qMax(other, t.TableID)),
                                             Q(file)));
                return;
            }
}

void SameFolderOf(const TableRow &t, const QList<TableRow> &tables, Findings &out)
{
    if (t.ClassName.isEmpty())
        return;
    const QString key = FolderKey(t.ClassName);
    for (const TableRow &other : tables)
        if (other.TableID != t.TableID && FolderKey(other.ClassName) == key) {
            RuleFindings(out, Severity::Error)
                << TableFinding(t, "same-folder",
                                CheckText::tr("ClassName %1 is chosen twice (table %2 has it too): the two are one "
                                              "folder where letter case or Unicode normalisation does not count, and "
                                              "an export of both refuses them and writes nothing.")
                                    .arg(Q(t.ClassName), QString::number(other.TableID)));
            return;
        }
}

} // namespace rules

} // namespace orvane
