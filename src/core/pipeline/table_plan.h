#pragma once

// The plan every writer of generated files starts from: which tables, the names of their files
// and where each goes, or why nothing may be written. Made in two parts:
//   PlanTables   reads the chosen tables, checks the names that become folder and file names
//                (CheckFileName) and the table's names the code writes bare (CheckCodeNames),
//                and gives each table the names of its generated files;
//   a placer     puts each table's files somewhere (the export's folders, the project's tree)
//                and refuses two tables at one place (FoldedName is the rule for "one place").
// What stands on the disk is each writer's own to look at.

#include "model/records.h"
#include "pipeline/request.h"
#include "run/output_kinds.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace orvane {

class Store;

// Why a plan writes nothing, found before anything was written.
struct PlanRefusal {
    enum class Kind {
        NoSuchTable,  // a chosen TableID is not in the store
        UnsafeName,   // a ClassName or TableName cannot name a folder or file
        UnsafeCode,   // a name the generated code writes bare would end its place (CheckCodeNames)
        SamePlace,    // two tables' files would go to one place (otherTableId has it first)
        NotAFolder,   // something else where a folder goes (the output folder or a table's)
        Link,         // a symbolic link at a folder's or a file's place
        FolderAtFile, // a folder where a file goes
        NotPlainFile, // a device, pipe or socket where a file goes
        FolderInside, // a folder inside a table folder, which export replaces as a whole
        Exists,       // one of the files exists and the request does not replace files
        Unreachable,  // a folder that cannot be looked at, opened, read or replaced
    };
    Kind kind = Kind::Unreachable;
    qint64 tableId = -1;      // the table concerned; -1 when it is the output folder
    qint64 otherTableId = -1; // SamePlace only
    QString path;             // the folder or file concerned; empty for a name
    QString message;          // one line, as orvane-gen prints it (controls escaped)
};

// One table of a plan.
struct TablePlan {
    TableRow table;
    std::array<QString, kOutputKindCount> fileNames; // the generated files' names, by output kind
    std::array<QString, kOutputKindCount> paths;     // where each file goes, set by the placer

    QString pathOf(OutputKind kind) const { return paths[size_t(kind)]; }
};

struct TablesPlan {
    // In the order they are written. After a refusal, the tables up to the one refused.
    QList<TablePlan> tables;
    std::optional<PlanRefusal> refusal;

    bool ok() const { return !refusal; }
};

// Refuses a name that becomes a folder or file name: empty, leaving its folder (/, \, ..),
// holding a control or format character, or starting with export's own prefix ".orvane-".
// `what` is the column, "ClassName" or "TableName", as the message names it.
std::optional<PlanRefusal> CheckFileName(const QString &what, const QString &name, qint64 tableId);

// Refuses a table one of whose names would end its place in the generated code and make code
// of the rest (text/code_names.h): its TableName, ClassName or PackName (PlanTables checks
// them); each field's FieldName and FieldType, in the order given (checked on the fields that
// are read for generation anyway: the pipeline before it generates, and PlanExport).
std::optional<PlanRefusal> CheckCodeNames(const TableRow &table);
std::optional<PlanRefusal> CheckCodeNames(const TableRow &table, const FieldRows &fields);

// Thrown by the pipeline when a table's fields are refused (CheckCodeNames); nothing of the
// table was generated.
struct PlanRefused {
    PlanRefusal refusal;
};

// Names equal under this are one file or folder on many file systems (case, normalisation).
QString FoldedName(const QString &name);

// Places one table's files (sets its paths) after its names were checked; it may refuse,
// typically with SamePlace. Called in table order.
using TablePlacer = std::function<std::optional<PlanRefusal>(TablePlan &table)>;

// The chosen tables of `request` (its tableIds without repeats, or every table) with their file
// names checked and placed. Reads inside the caller's read, if it has one; throws StoreError when
// the store cannot be read. Does not look at the disk.
TablesPlan PlanTables(const Store &store, const TableChoice &request, const TablePlacer &place);

} // namespace orvane
