#include "run/run.h"

#include "text/text.h"
#include "generators/java/dao.h"
#include "generators/java/value_object.h"
#include "generators/pages/pages.h"
#include "generators/sql/oracle.h"
#include "generators/struts/struts.h"
#include "store/store.h"

namespace orvane {

const std::array<PaneInfo, kPaneCount> &Panes()
{
    static const std::array<PaneInfo, kPaneCount> panes = {{
        {Pane::VO, "vo", "reVO"},
        {Pane::DAO, "dao", "reDO"},
        {Pane::List, "list", "reListJsp"},
        {Pane::Edit, "edit", "reEditJsp"},
        {Pane::Action, "action", "reServlet"},
        {Pane::Config, "config", "reXML"},
        {Pane::Select, "select", "reOther"},
        {Pane::Oracle, "oracle", "reOracle"},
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

QString ExportFileName(Pane pane, const GenerationContext &ctx)
{
    switch (pane) {
    case Pane::VO:
        return ctx.ClassName + QStringLiteral(".java");
    case Pane::DAO:
        return ctx.ClassName + QStringLiteral("DAO.java");
    case Pane::List:
        return ctx.ClassName + QStringLiteral("List.jsp");
    case Pane::Edit:
        return ctx.ClassName + QStringLiteral("Form.jsp");
    case Pane::Action:
        return ctx.ClassName + QStringLiteral("Action.java");
    case Pane::Config:
        return QStringLiteral("struts-config.xml");
    case Pane::Select:
        return ctx.ClassName + QStringLiteral("Select.jsp");
    case Pane::Oracle:
        return ctx.TableName + QStringLiteral(".sql");
    }
    return {};
}

TableInput TableInput::read(const Store &store, qint64 tableId)
{
    const std::optional<TableRow> table = store.table(tableId);
    if (!table)
        throw StoreError(QStringLiteral("no table with TableID %1 in %2").arg(tableId).arg(store.path()));
    TableInput in;
    in.table = *table;
    // One read; the other sets keep its Seq order, split by the same rule as the store's queries.
    in.allFields = store.fields(tableId, FieldSet::AllFields);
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

RunResult RunGeneration(const TableInput &in, const Templates &templates)
{
    RunResult result;
    std::array<PaneText, kPaneCount> panes;
    auto pane = [&](Pane p) -> PaneText & { return panes[static_cast<int>(p)]; };
    GenerationContext &ctx = result.context; // start-up values: KeyLength "5", the rest empty
    const TableRow &t = in.table;

    // Value object with its framing lines.
    ctx.SecondKeyField.clear();
    ctx.PackName = t.PackName;
    PaneText &vo = pane(Pane::VO);
    vo.append(QStringLiteral("package  ") + ctx.PackName + QLatin1Char(';'));
    vo.append(t.HeadInfo + QStringLiteral("\nimport java.sql.Timestamp;"));
    ctx.ClassName = t.ClassName;
    ctx.TableName = t.TableName;
    vo.append(QStringLiteral("public class ") + ctx.ClassName + QStringLiteral(" implements java.io.Serializable{"));
    vo.append(GenerateVoMembers(in.allFields));
    vo.append(GenerateVoConstructors(ctx, in.allFields));
    vo.append(GenerateVoAccessors(in.allFields));
    vo.append(GenerateVoToString(in.allFields));
    vo.append(QStringLiteral("}"));

    // Key lookups: the first row in Seq order wins.
    ctx.KeyField.clear();
    if (!in.keyFields.isEmpty()) {
        const FieldRow &key = in.keyFields.first();
        ctx.KeyField = key.FieldName;
        ctx.KeyJavaType = key.JavaType;
        ctx.KeyLength = key.lengthText();
    }
    ctx.SecondKeyField.clear();
    if (!in.secondKeyFields.isEmpty()) {
        const FieldRow &second = in.secondKeyFields.first();
        ctx.SecondKeyField = second.FieldName;
        ctx.SecondKeyJavaType = second.JavaType;
    }

    // Data-access class: header lines, then the import template as one item.
    PaneText &dao = pane(Pane::DAO);
    dao.append(QStringLiteral("package  ") + ctx.PackName + QLatin1Char(';'));
    dao.append(t.HeadInfo + QStringLiteral("\nimport java.sql.Timestamp;"));
    QString imports;
    for (const QString &line : TemplateLines(templates.import))
        imports += line + QStringLiteral("\r\n");
    dao.append(imports);
    ctx.DaoClassName = ctx.ClassName + QStringLiteral("DAO");

    dao.append(GenerateDaoHead(ctx));
    dao.append(GenerateDaoInsertAll(ctx, in.allFields));
    dao.append(GenerateDaoInsert(ctx, in.nonKeyFields));
    dao.append(GenerateDaoInsertMax(ctx, in.nonKeyFields));
    dao.append(GenerateDaoGetMax(ctx));
    dao.append(GenerateDaoUpdate(ctx, in.plainFields));
    dao.append(GenerateDaoDelete(ctx));
    dao.append(GenerateDaoDeleteArray(ctx));
    dao.append(GenerateDaoExecuteUpdate(ctx));
    dao.append(GenerateDaoFind(ctx, in.allFields));
    dao.append(GenerateDaoFindAll(ctx, in.allFields));
    dao.append(GenerateDaoFindByCondPaged(ctx, in.allFields));
    dao.append(GenerateDaoFindByCond(ctx, in.allFields));
    dao.append(GenerateDaoGetBean(ctx, in.allFields));
    dao.append(QStringLiteral("}"));

    pane(Pane::List).append(GenerateListPage(ctx, in.allFields, templates.listHead, templates.bottom));
    pane(Pane::Edit).append(GenerateEditPage(ctx, in.allFields, templates.listHead, templates.bottom));
    pane(Pane::Action).append(GenerateStrutsAction(ctx, in.nonKeyFields));
    pane(Pane::Config).append(GenerateStrutsConfig(ctx));
    pane(Pane::Select).append(GenerateSelectionList(ctx));
    pane(Pane::Oracle).append(GenerateOracleScript(ctx, in.allFields));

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
