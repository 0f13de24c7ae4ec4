#pragma once

// The one way generated files are made for many tables: from one read of the store, on the
// worker threads, handed over table by table in table order to a writer (the export's staging
// and folder swap, the sync's merge into a project).

#include "model/records.h"
#include "model/templates.h"
#include "pipeline/request.h"
#include "run/output_kinds.h"

#include <QByteArray>
#include <QList>
#include <array>
#include <exception>
#include <optional>

namespace orvane {

class Store;
struct TableInput;

// A table's files, by output kind, as bytes.
using GeneratedFiles = std::array<QByteArray, kOutputKindCount>;

// The bytes of a table's files. Touches neither the store nor the disk.
GeneratedFiles GenerateFiles(const TableInput &input, const Templates &templates);

// What a writer plans, inside the generation's read, before anything is generated.
struct GenerationPlan {
    QList<TableRow> tables; // to generate, in this order: rows of this read
    // Every table row of the store, when the plan read them; else the pipeline reads them for
    // GenerationRequest::onTable.
    std::optional<QList<TableRow>> storeTables;
};

// Where the generated files go. Every call but atWorker comes on the calling thread.
class TableWriter {
public:
    virtual ~TableWriter() = default;
    // Inside the read, first: the tables to generate. May throw to stop before anything is made.
    virtual GenerationPlan plan(const Store &store) = 0;
    // On a worker, side by side with other tables, once the table's files are made: what the
    // writer does there (it may take the files).
    virtual void atWorker(int index, GeneratedFiles &files)
    {
        Q_UNUSED(index);
        Q_UNUSED(files);
    }
    // In table order, once the table and every one before it are done; never for a table whose
    // generation or atWorker threw. May throw to stop: no table after it is handed over.
    virtual void handOver(int index, GeneratedFiles &&files)
    {
        Q_UNUSED(index);
        Q_UNUSED(files);
    }
    // After a failure of many threads: whether to make every table again on one thread (what
    // the writer did at the workers it undoes first), for a failure that depends on the order
    // the threads took the tables in. The tables handed over already are not handed over again.
    virtual bool again(const std::exception_ptr &failure)
    {
        Q_UNUSED(failure);
        return false;
    }
};

// One consistent read of the store (another program writing meanwhile waits for it): the
// writer's plan, then each planned table's fields (from one statement, packed), each table
// generated on the workers (request.jobs, see RunTables: what one thread would do, a failure
// stopping the tables after it) and handed over in order. onTable and onNoted are called for
// each table as their types say. Throws what the writer, the read or a generation throws; the
// read has ended when it returns.
void GenerateTables(const Store &store, const GenerationRequest &request, TableWriter &writer);

} // namespace orvane
