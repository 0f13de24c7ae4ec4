// The generation run: the panes and their file names, its input read, the context, the steps.
#include "run/run.h"

#include "generators/java/class_closing.h"
#include "generators/java/dao.h"
#include "generators/java/value_object.h"
#include "generators/naming.h"
#include "generators/pages/pages.h"
#include "generators/sql/oracle.h"
#include "generators/struts/struts.h"
#include "store/store.h"
#include "text/text.h"

#include <QHash>
#include <optional>
#include <vector>

namespace orvane {

const std::array<PaneInfo, kPaneCount> &Panes()
{
    static const std::array<PaneInfo, kPaneCount> panes = {{
        {Pane::VO, "vo"},
        {Pane::DAO, "dao"},
        {Pane::List, "list"},
        {Pane::Edit, "edit"},
        {Pane::Action, "action"},
        {Pane::Config, "config"},
        {Pane::Select, "select"},
        {Pane::Oracle, "oracle"},
    }};
    return panes;
}

const PaneInfo *FindPane(const QString &name)
{
    for (const PaneInfo &p : Panes())
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

QString ExportFileName(Pane pane, const QString &className, const QString &tableName)
{
    switch (pane) {
    case Pane::VO:
        return ValueObjectFileName(className);
    case Pane::DAO:
        return DaoFileName(className);
    case Pane::List:
        return ListPageFileName(className);
    case Pane::Edit:
        return EditPageFileName(className);
    case Pane::Action:
        return ActionFileName(className);
    case Pane::Config:
        return StrutsConfigFileName();
    case Pane::Select:
        return SelectionListFileName(className);
    case Pane::Oracle:
        return OracleScriptFileName(tableName);
    }
    return {};
}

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
    QHash<qint64, const TableRow *> rows;
    std::optional<TablesFields> fields; // its statement goes before the read ends

    Read(const Store &s, const QList<qint64> &tableIds) : store(s), snapshot(s), ids(tableIds) {}
};

RunInputReader::RunInputReader(const Store &store, const QList<qint64> &tableIds, StoreTablesRead storeTables)
    : m_read(std::make_unique<Read>(store, tableIds))
{
    Read &r = *m_read;
    try {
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
    if (const TableRow *row = r.rows.value(id))
        return {*row, r.fields->takePacked(id)};
    // A table not among the rows fails as its read alone does.
    TableInput alone = TableInput::read(r.store, id);
    return {std::move(alone.table), PackedFields(std::move(alone.allFields))};
}

TableInput TableInput::of(const TableRow &table, const FieldRows &allFields)
{
    TableInput in;
    in.table = table;
    in.allFields = allFields;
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
    ctx.ImportBigDecimal = HoldsJavaType(in.allFields, kJavaBigDecimal);
    ctx.templates = templates;
    return ctx;
}

namespace {

using WithFields = QString (*)(const GenerationContext &, const FieldRows &);
using WithTwoSets = QString (*)(const GenerationContext &, const FieldRows &, const FieldRows &);
using FieldsOnly = QString (*)(const FieldRows &);
using ContextOnly = QString (*)(const GenerationContext &);

// One generator of the run: the pane its text goes to, the field set it reads (if any).
struct Step {
    Step(Pane p, FieldRows TableInput::*f, WithFields g) : pane(p), fields(f), withFields(g) {}
    Step(Pane p, FieldRows TableInput::*f, FieldsOnly g) : pane(p), fields(f), fieldsOnly(g) {}
    Step(Pane p, FieldRows TableInput::*f, FieldRows TableInput::*s, WithTwoSets g)
        : pane(p), fields(f), second(s), withTwoSets(g) {}
    Step(Pane p, ContextOnly g) : pane(p), contextOnly(g) {}

    QString generate(const GenerationContext &ctx, const TableInput &in) const
    {
        if (withFields)
            return withFields(ctx, in.*fields);
        if (withTwoSets)
            return withTwoSets(ctx, in.*fields, in.*second);
        if (fieldsOnly)
            return fieldsOnly(in.*fields);
        return contextOnly(ctx);
    }

    Pane pane;
    FieldRows TableInput::*fields = nullptr;
    FieldRows TableInput::*second = nullptr;
    WithFields withFields = nullptr;
    WithTwoSets withTwoSets = nullptr;
    FieldsOnly fieldsOnly = nullptr;
    ContextOnly contextOnly = nullptr;
};

constexpr FieldRows TableInput::*All = &TableInput::allFields;
constexpr FieldRows TableInput::*NonKey = &TableInput::nonKeyFields;
constexpr FieldRows TableInput::*Plain = &TableInput::plainFields;

// The run in the order of its panes. Each generator's text is one item of its pane, and the
// pane puts one line break after each item.
const std::vector<Step> &Steps()
{
    static const std::vector<Step> steps = {
        {Pane::VO, GenerateVoOpening},
        {Pane::VO, All, GenerateVoMembers},
        {Pane::VO, All, GenerateVoConstructors},
        {Pane::VO, All, GenerateVoAccessors},
        {Pane::VO, All, GenerateVoToString},
        {Pane::VO, GenerateClassClosing},

        {Pane::DAO, GenerateDaoOpening},
        {Pane::DAO, GenerateDaoHead},
        {Pane::DAO, All, GenerateDaoInsertAll},
        {Pane::DAO, NonKey, GenerateDaoInsert},
        {Pane::DAO, NonKey, GenerateDaoInsertMax},
        {Pane::DAO, GenerateDaoGetMax},
        {Pane::DAO, Plain, GenerateDaoUpdate},
        {Pane::DAO, GenerateDaoDelete},
        {Pane::DAO, GenerateDaoDeleteArray},
        {Pane::DAO, GenerateDaoExecuteUpdate},
        {Pane::DAO, All, GenerateDaoFind},
        {Pane::DAO, All, GenerateDaoFindAll},
        {Pane::DAO, All, GenerateDaoFindByCondPaged},
        {Pane::DAO, All, GenerateDaoFindByCond},
        {Pane::DAO, All, GenerateDaoGetBean},
        {Pane::DAO, GenerateClassClosing},

        {Pane::List, All, GenerateListPage},
        {Pane::Edit, All, GenerateEditPage},
        {Pane::Action, NonKey, All, GenerateStrutsAction},
        {Pane::Config, GenerateStrutsConfig},
        {Pane::Select, GenerateSelectionList},
        {Pane::Oracle, All, GenerateOracleScript},
    };
    return steps;
}

} // namespace

RunResult RunGeneration(const TableInput &in, const Templates &templates)
{
    RunResult result;
    result.context = MakeContext(in, templates);
    std::array<PaneText, kPaneCount> panes;
    for (const Step &step : Steps())
        panes[static_cast<int>(step.pane)].append(step.generate(result.context, in));
    for (int i = 0; i < kPaneCount; ++i)
        result.panes[i] = panes[i].text();
    return result;
}

RunResult RunGeneration(const Store &store, qint64 tableId, const Templates &templates)
{
    try {
        return RunGeneration(TableInput::read(store, tableId), templates);
    } catch (const StoreError &e) {
        RunResult failed;
        failed.error = e.message();
        return failed;
    }
}

} // namespace orvane
