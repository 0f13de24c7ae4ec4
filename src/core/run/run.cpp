// The generation run: its input read, the context, the kinds' steps run in order.
#include "run/run.h"

#include "generators/naming.h"
#include "store/store.h"
#include "text/text.h"

#include <QHash>
#include <optional>
#include <vector>

namespace orvane {

// Turns a table's stored rows into the texts of the output kinds. Rows come either for one table
// through TableInput::read or for several under one snapshot through RunInputReader, and
// TableInput::of splits the fields into sets. MakeContext derives the values the generators share,
// then RunGeneration runs each kind's steps and joins their texts. The RunGeneration overload that
// takes a store turns a StoreError into the result's error text, while TableInput::read lets it
// through.
TableInput TableInput::read(const Store &store, qint64 tableId)
{
    const std::optional<TableRow> table = store.table(tableId);
    if (!table)
        throw StoreError(QStringLiteral("no table with TableID %1 in %2").arg(tableId).arg(EscapeText(store.path())));
    // One read in the table's field order; InFieldSet, the one rule, splits the other sets from it.
    return of(*table, store.fields(tableId, FieldSet::AllFields));
}

RunInput ReadRunInput(const Store &store, const QList<qint64> &tableIds, StoreTablesRead storeTables)
{
    RunInputReader reader(store, tableIds, storeTables);
    RunInput in;
    in.storeTables = reader.storeTables();
    for (qsizetype i = 0; i < reader.tableIds().size(); ++i)
        in.tables << reader.read(i);
    return in;
}

struct RunInputReader::Read {
    const Store &store;
    Store::ReadSnapshot snapshot;
    QList<TableRow> storeTables;
    QList<qint64> ids;
    // The pointers lead into storeTables, so that list must not be changed once this map is
    // filled.
    QHash<qint64, const TableRow *> rows;
    std::optional<TablesFields> fields; // its statement goes before the read ends

    Read(const Store &s, const QList<qint64> &tableIds) : store(s), snapshot(s), ids(tableIds) {}
};

RunInputReader::RunInputReader(const Store &store, const QList<qint64> &tableIds, StoreTablesRead storeTables)
    : m_read(std::make_unique<Read>(store, tableIds))
{
    Read &r = *m_read;
    try {
        // If this fails under IfReadable, storeTables stays empty. Ids that were asked for are
        // then read one by one in readPacked; with none asked for, the reader has no tables at
        // all.
        r.storeTables = store.tables();
    } catch (const StoreError &) {
        if (storeTables == StoreTablesRead::Required)
            throw;
    }
    if (r.ids.isEmpty())
        for (const TableRow &t : std::as_const(r.storeTables))
            r.ids << t.TableID;
    // The table rows were read with every row, in this read.
    for (const TableRow &t : std::as_const(r.storeTables))
        r.rows.insert(t.TableID, &t);
    r.fields.emplace(store.fieldsOfTables(r.ids));
}

RunInputReader::~RunInputReader() = default;

const QList<TableRow> &RunInputReader::storeTables() const { return m_read->storeTables; }

const QList<qint64> &RunInputReader::tableIds() const { return m_read->ids; }

TableInput RunInputReader::read(qsizetype index)
{
    const Packed p = readPacked(index);
    return TableInput::of(p.table, p.fields.unpack());
}

RunInputReader::Packed RunInputReader::readPacked(qsizetype index)
{
    Read &r = *m_read;
    const qint64 id = r.ids.at(index);
    // value() gives a null pointer for an id without a row, which leads to the separate read
    // below.
    if (const TableRow *row = r.rows.value(id))
        return {*row, r.fields->takePacked(id)};
    // A table not among the rows fails as its read alone does.
    TableInput alone = TableInput::read(r.store, id);
    // Only the full field list is packed, so both paths return the same type. The split sets are
    // dropped here, and read() rebuilds them through TableInput::of.
    return {std::move(alone.table), PackedFields(std::move(alone.allFields))};
}

TableInput TableInput::of(const TableRow &table, const FieldRows &allFields)
{
    TableInput in;
    in.table = table;
    in.allFields = allFields;
    // The tests are independent, so a row joins each set whose rule it meets. Every set keeps the
    // order of allFields, which MakeContext relies on when it takes the first key row.
    for (const FieldRow &row : in.allFields) {
        if (InFieldSet(row, FieldSet::NonKeyFields))
            in.nonKeyFields << row;
        if (InFieldSet(row, FieldSet::PlainFields))
            in.plainFields << row;
        if (InFieldSet(row, FieldSet::KeyFields))
            in.keyFields << row;
        if (InFieldSet(row, FieldSet::SecondKeyFields))
            in.secondKeyFields << row;
    }
    return in;
}

GenerationContext MakeContext(const TableInput &in, const Templates &templates)
{
    GenerationContext ctx; // start-up values: KeyLength "5", the rest empty
    ctx.ClassName = in.table.ClassName;
    ctx.TableName = in.table.TableName;
    ctx.PackName = in.table.PackName;
    ctx.HeadInfo = in.table.HeadInfo;
    ctx.DaoClassName = DaoClassName(ctx.ClassName);
    // Without a key field, KeyField and KeyJavaType stay empty and KeyLength stays "5".
    if (!in.keyFields.isEmpty()) {
        const FieldRow &key = in.keyFields.first();
        ctx.KeyField = key.FieldName;
        ctx.KeyJavaType = key.JavaType;
        ctx.KeyLength = key.lengthText();
    }
    if (!in.secondKeyFields.isEmpty()) {
        const FieldRow &second = in.secondKeyFields.first();
        ctx.SecondKeyField = second.FieldName;
        ctx.SecondKeyJavaType = second.JavaType;
    }
    // Asks all fields, so a BigDecimal key counts as well as a plain column.
    ctx.ImportBigDecimal = HoldsJavaType(in.allFields, kJavaBigDecimal);
    ctx.templates = templates;
    return ctx;
}

RunResult RunGeneration(const TableInput &in, const Templates &templates)
{
    RunResult result;
    // The context must be complete before the loop, since every step of every kind gets this same
    // one.
    result.context = MakeContext(in, templates);
    for (const OutputKindInfo &kind : OutputKinds()) {
        PaneText text;
        for (const GeneratorStep &step : kind.steps)
            text.append(step.generate(result.context, in));
        // Stored by enum value, the index that RunResult::text reads, and not by position in the
        // loop.
        result.texts[size_t(kind.kind)] = text.text();
    }
    return result;
}

RunResult RunGeneration(const Store &store, qint64 tableId, const Templates &templates)
{
    try {
        return RunGeneration(TableInput::read(store, tableId), templates);
    } catch (const StoreError &e) {
        // A fresh result keeps the texts empty and the context at its start-up values. Exceptions
        // other than StoreError still reach the caller.
        RunResult failed;
        failed.error = e.message();
        return failed;
    }
}

} // namespace orvane
