// The rules for the folders and files an export makes of a table's names: export's own rule
// (text/file_names.h), reported, so that a clean check means an export that takes the names.
#include "check/check.h"
#include "check/check_support.h"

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

namespace rules {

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
