// The plan of the tables a command writes: their names checked, their files named and placed.
#include "pipeline/table_plan.h"

#include "run/run.h"
#include "store/store.h"
#include "text/code_names.h"
#include "text/file_names.h"
#include "text/text.h"

namespace orvane {

// Decides which tables a command may write and under which file names, stopping at the first
// refusal. PlanTables gets the rows from the store, then takes each one through the file-name
// checks, the naming of its files, the placer and the check of the table's own code names. It does
// not call the CheckCodeNames overload that takes field rows, so a plan without a refusal says
// nothing yet about field names and types. A check returns an empty optional for an acceptable
// name and a filled PlanRefusal otherwise, so a bad name or a missing table comes back as data and
// not as an exception.
std::optional<PlanRefusal> CheckFileName(const QString &what, const QString &name, qint64 id)
{
    auto refused = [&](const QString &message) {
        PlanRefusal r;
        r.kind = PlanRefusal::Kind::UnsafeName;
        r.tableId = id;
        r.message = message;
        return r;
    };
    if (name.isEmpty())
        return refused(QStringLiteral("table %1: empty %2; nothing written").arg(id).arg(what));
    // The one rule of names, which the check reports too (text/file_names.h).
    const QString why = ExportNameRefusal(name);
    // The three texts go into one arg() call, which replaces them in a single pass. In chained
    // calls, a name holding "%4" would have that part replaced by the reason.
    if (!why.isEmpty())
        return refused(QStringLiteral("table %1: %2 '%3' %4; nothing written").arg(id).arg(what, ShownName(name), why));
    return std::nullopt;
}

namespace {

std::optional<PlanRefusal> codeRefusal(qint64 tableId, const QString &message)
{
    PlanRefusal r;
    r.kind = PlanRefusal::Kind::UnsafeCode;
    r.tableId = tableId;
    r.message = message;
    return r;
}

} // namespace

std::optional<PlanRefusal> CheckCodeNames(const TableRow &table)
{
    const qint64 id = table.TableID;
    // Rules and names are paired by index: at i = 1, ClassNameBreak gets table.ClassName. A name
    // added to one array needs its partner at the same position in the other.
    const std::pair<const char *, QString (*)(const QString &)> tableRules[] = {
        {"TableName", TableNameBreak}, {"ClassName", ClassNameBreak}, {"PackName", PackNameBreak}};
    const QString *tableNames[] = {&table.TableName, &table.ClassName, &table.PackName};
    for (size_t i = 0; i < std::size(tableRules); ++i)
        if (const QString why = tableRules[i].second(*tableNames[i]); !why.isEmpty())
            return codeRefusal(id, QStringLiteral("table %1: %2 '%3' %4; nothing written")
                                       .arg(id)
                                       .arg(QLatin1String(tableRules[i].first), ShownName(*tableNames[i]), why));
    return std::nullopt;
}

std::optional<PlanRefusal> CheckCodeNames(const TableRow &table, const FieldRows &fields)
{
    const qint64 id = table.TableID;
    for (const FieldRow &f : fields) {
        if (const QString why = FieldNameBreak(f.FieldName); !why.isEmpty())
            return codeRefusal(id, QStringLiteral("table %1: FieldName '%2' %3; nothing written").arg(id).arg(ShownName(f.FieldName), why));
        // Reached only when the field's own name has passed, so with both bad the name is what
        // gets reported.
        if (const QString why = FieldTypeBreak(f.FieldType); !why.isEmpty())
            return codeRefusal(id, QStringLiteral("table %1: FieldType '%2' of field '%3' %4; nothing written")
                                       .arg(id)
                                       .arg(ShownName(f.FieldType), ShownName(f.FieldName), why));
    }
    return std::nullopt;
}

QString FoldedName(const QString &name) { return FolderKey(name); }

TablesPlan PlanTables(const Store &store, const TableChoice &request, const TablePlacer &place)
{
    TablesPlan plan;
    QList<TableRow> rows;
    if (request.allTables) {
        rows = store.tables();
    } else {
        QList<qint64> seen;
        for (const qint64 id : request.tableIds) {
            // A repeated id keeps its first position: 5, 3, 5 gives the rows of 5 and 3.
            if (seen.contains(id))
                continue;
            seen << id;
            const std::optional<TableRow> t = store.table(id);
            // One missing id ends the whole plan before any entry is made, so plan.tables is still
            // empty here.
            if (!t) {
                PlanRefusal r;
                r.kind = PlanRefusal::Kind::NoSuchTable;
                r.tableId = id;
                r.message = QStringLiteral("no table with TableID %1 in %2; nothing written").arg(id).arg(EscapeText(store.path()));
                plan.refusal = r;
                return plan;
            }
            rows << *t;
        }
    }
    for (const TableRow &row : std::as_const(rows)) {
        // The entry is added before its checks, so a refused table is the last one in plan.tables.
        // If a file name was refused, its fileNames and paths are still empty.
        TablePlan &t = plan.tables.emplace_back();
        t.table = row;
        // Each check's result is stored in plan.refusal as it is tested, and || stops at the first
        // one filled. When both pass, the last assignment leaves the refusal empty again.
        if ((plan.refusal = CheckFileName(QStringLiteral("ClassName"), row.ClassName, row.TableID))
            || (plan.refusal = CheckFileName(QStringLiteral("TableName"), row.TableName, row.TableID)))
            return plan;
        for (const OutputKindInfo &p : OutputKinds())
            t.fileNames[size_t(p.kind)] = ExportFileName(p.kind, row.ClassName, row.TableName);
        // The placer's reasons for a name first: they say more of what a folder cannot be.
        if ((plan.refusal = place(t)) || (plan.refusal = CheckCodeNames(row)))
            return plan;
    }
    return plan;
}

} // namespace orvane
