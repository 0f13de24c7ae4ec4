#pragma once

#include "model/context.h"
#include "model/templates.h"
#include "model/records.h"
#include "run/output_kinds.h"
#include "store/packed_fields.h"

#include <QString>
#include <array>
#include <memory>

namespace orvane {

class Store;

// The file a kind's text is exported to, by the kind's rule.
inline QString ExportFileName(OutputKind kind, const QString &className, const QString &tableName)
{
    return KindInfo(kind).fileName(className, tableName);
}
// The same for the names of a run's context.
inline QString ExportFileName(OutputKind kind, const GenerationContext &ctx)
{
    return ExportFileName(kind, ctx.ClassName, ctx.TableName);
}

// What one run read from the store for its table: the table row and the field sets, each in Seq order.
struct TableInput {
    TableRow table;
    FieldRows allFields;
    FieldRows nonKeyFields;
    FieldRows plainFields;
    FieldRows keyFields;
    FieldRows secondKeyFields;

    static TableInput read(const Store &store, qint64 tableId);
    // From a table row already read and all its fields in the store's field order.
    static TableInput of(const TableRow &table, const FieldRows &allFields);
};

// What runs and checks read for some tables, all from one read of the store (another program
// writing meanwhile waits for it): every table row, for the rule across tables, and each table
// asked for with its fields, in the order asked.
struct RunInput {
    QList<TableRow> storeTables;
    QList<TableInput> tables;
};

// How a failed read of the table rows counts: as the read's failure, or (for the window, whose
// run and check go on without the rule across tables) as no rows.
enum class StoreTablesRead { Required, IfReadable };

// Reads every table row, then each of `tableIds`, or every table when it is empty (a missing
// table is a StoreError, like a failed read).
RunInput ReadRunInput(const Store &store, const QList<qint64> &tableIds,
                      StoreTablesRead storeTables = StoreTablesRead::Required);

// The same read, table after table, without holding them all (ReadRunInput is made of it):
// every table row first, then each table as it is asked for, its fields from one statement for
// all tables. All from one read, which lasts as long as the reader. On the thread that opened
// the store.
class RunInputReader {
public:
    RunInputReader(const Store &store, const QList<qint64> &tableIds,
                   StoreTablesRead storeTables = StoreTablesRead::Required);
    ~RunInputReader();
    RunInputReader(const RunInputReader &) = delete;
    RunInputReader &operator=(const RunInputReader &) = delete;

    const QList<TableRow> &storeTables() const;
    // `tableIds`, or every table when it was empty.
    const QList<qint64> &tableIds() const;
    // The table tableIds()[index]; each read once, in order.
    TableInput read(qsizetype index);
    // The same table with its fields still packed, for a caller that unpacks them on a worker.
    struct Packed {
        TableRow table;
        PackedFields fields;
    };
    Packed readPacked(qsizetype index);

private:
    struct Read;
    std::unique_ptr<Read> m_read;
};

// The texts of one run, one per output kind. When the table cannot be read, `error` says why and
// every text is empty: the generators themselves do not fail.
struct RunResult {
    std::array<QString, kOutputKindCount> texts;
    GenerationContext context;
    QString error;

    bool ok() const { return error.isEmpty(); }
    const QString &text(OutputKind kind) const { return texts[static_cast<int>(kind)]; }
};

// Every value the generators read: the table's names and header, the key lookups (the first
// row in Seq order wins) and the templates, on top of the start-up values.
GenerationContext MakeContext(const TableInput &input, const Templates &templates);

// One run over data already read: no store, no window.
RunResult RunGeneration(const TableInput &input, const Templates &templates);
// One run for the table `tableId` of `store`; a missing table is an error of the result.
RunResult RunGeneration(const Store &store, qint64 tableId, const Templates &templates);

} // namespace orvane
