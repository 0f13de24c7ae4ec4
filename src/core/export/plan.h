#pragma once

// The plan of an export: which tables, which files, where they go, what stands there already and
// why, if at all, nothing may be written. The window asks for it before it writes; the export
// makes the same plan again inside its own read, so that what it checks is what it writes.
//
// The plan is made in three parts that a caller can use alone:
//   PlanTables   reads the chosen tables, checks the names that become folder and file names
//                (CheckFileName) and the table's names the code writes bare (CheckCodeNames),
//                and gives each table the names of its generated files;
//   a placer     puts each table's files somewhere (ExportLayout: OUT/«ClassName»/«file»), and
//                refuses two tables at one place (FoldedName is the rule for "one place");
//   PlanExport   does both for an export and then looks at the disk: the files that exist, and
//                links, folders or other things where the export must write.
// Generation stays a step of its own per table (GenerateFiles), so that it can run anywhere, on
// any thread, once the plan is made and the fields are read.

#include "model/records.h"
#include "model/templates.h"
#include "run/run.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace orvane {

class Store;
class TablesFields;
struct ExportRequest;

// Why an export writes nothing, found before anything was written.
struct ExportRefusal {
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
    std::array<QString, kPaneCount> fileNames; // the generated files' names, in pane order
    // Set by the placer. ExportLayout puts every file into one folder, replaced as a whole.
    std::array<QString, kPaneCount> paths; // where each file goes
    QString folder;     // that folder's name inside the output folder
    QString folderPath; // its path
    // Set by PlanExport: the paths of its files that exist already, in pane order, and what stood
    // at the folder when it was looked at (the export swaps it only if it is still the same).
    QStringList existing;
    bool folderExists = false;
    quint64 device = 0, inode = 0;
    uint mode = 0;

    QString pathOf(Pane pane) const { return paths[size_t(pane)]; }
};

struct ExportPlan {
    // In the order the export writes them. After a refusal, the tables up to the one refused.
    QList<TablePlan> tables;
    std::optional<ExportRefusal> refusal;

    bool ok() const { return !refusal; }
    const TablePlan *find(qint64 tableId) const;
    // Every table's existing files, table after table.
    QStringList existingFiles() const;
};

// Refuses a name that becomes a folder or file name: empty, leaving its folder (/, \, ..),
// holding a control or format character, or starting with export's own prefix ".orvane-".
// `what` is the column, "ClassName" or "TableName", as the message names it.
std::optional<ExportRefusal> CheckFileName(const QString &what, const QString &name, qint64 tableId);

// Refuses a table one of whose names would end its place in the generated code and make code
// of the rest (text/code_names.h): its TableName, ClassName or PackName (PlanTables checks
// them); each field's FieldName and FieldType, in the order given (checked on the fields that
// are read for generation anyway: PlanExport, and export and sync before they generate).
std::optional<ExportRefusal> CheckCodeNames(const TableRow &table);
std::optional<ExportRefusal> CheckCodeNames(const TableRow &table, const FieldRows &fields);

// Names equal under this are one file or folder on many file systems (case, normalisation).
QString FoldedName(const QString &name);

// Places one table's files (sets paths, and folder and folderPath where it uses one), after its
// names were checked; it may refuse, typically with SamePlace. Called in table order.
using TablePlacer = std::function<std::optional<ExportRefusal>(TablePlan &table)>;

// OUT/«ClassName»/«file»; refuses a second table whose ClassName folds to one already placed.
TablePlacer ExportLayout(const QString &outDir);

// The chosen tables of `request` (its tableIds without repeats, or every table) with their file
// names checked and placed. Reads inside the caller's read, if it has one; throws StoreError when
// the store cannot be read. Does not look at the disk.
ExportPlan PlanTables(const Store &store, const ExportRequest &request, const TablePlacer &place);

// The whole plan of ExportTables(store, request), from one read, without writing anything:
// PlanTables with ExportLayout(request.outDir), the fields' names (CheckCodeNames), then what
// stands in the output folder. Without
// request.force the first existing file refuses (Exists); with it, the existing files are only
// listed. Throws StoreError when the store cannot be read.
ExportPlan PlanExport(const Store &store, const ExportRequest &request);

// The fields of the planned tables, from one statement, to be taken in plan order (inside the
// read the plan was made in).
TablesFields FieldsOfPlanned(const Store &store, const QList<TablePlan> &tables);

// The bytes of a table's files in pane order. Touches neither the store nor the disk.
std::array<QByteArray, kPaneCount> GenerateFiles(const TableInput &input, const Templates &templates);

} // namespace orvane
