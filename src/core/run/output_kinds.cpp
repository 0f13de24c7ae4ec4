// The table of output kinds: each kind's name, file, place in a project and generators.
#include "run/output_kinds.h"

#include "generators/java/class_closing.h"
#include "generators/java/dao.h"
#include "generators/java/value_object.h"
#include "generators/naming.h"
#include "generators/pages/pages.h"
#include "generators/sql/oracle.h"
#include "generators/struts/struts.h"
#include "run/run.h"

namespace orvane {

// Ties each output kind to its file-name rule, project place, syntax and ordered generator steps,
// in one static table. A run walks OutputKinds() and calls generate on each step with its context
// and input. The constructor that built a step sets one of four generator pointers, and generate
// tests them in turn to decide whether field sets, the context or both are passed on.
// FindOutputKind searches the same table by name.
QString GeneratorStep::generate(const GenerationContext &ctx, const TableInput &in) const
{
    if (withFields)
        return withFields(ctx, in.*fields);
    // The second set is filled only by the constructor that also sets withTwoSets, so this is the
    // one branch that may dereference it.
    if (withTwoSets)
        return withTwoSets(ctx, in.*fields, in.*second);
    if (fieldsOnly)
        return fieldsOnly(in.*fields);
    return contextOnly(ctx);
}

namespace {

// These are pointers to members, not rows: generate binds them to the TableInput it is given,
// which lets one static table serve every run.
constexpr GeneratorStep::Set All = &TableInput::allFields;
constexpr GeneratorStep::Set NonKey = &TableInput::nonKeyFields;
constexpr GeneratorStep::Set Plain = &TableInput::plainFields;

// The file-name rules by what they are made of.
template <QString (*Name)(const QString &)> QString ofClass(const QString &className, const QString &)
{
    // The rule drops the table name but must still accept it, to fit the two-argument fileName
    // pointer.
    return Name(className);
}
// Neither name is used, so every table gets the same file name, in line with the shared flag set
// on the Config row.
QString strutsConfig(const QString &, const QString &) { return StrutsConfigFileName(); }
QString oracleScript(const QString &, const QString &tableName) { return OracleScriptFileName(tableName); }

} // namespace

const std::array<OutputKindInfo, kOutputKindCount> &OutputKinds()
{
    // Rows must stand in the order of the OutputKind enum, because KindInfo indexes by enum value:
    // Edit is 3, so it has to be the fourth row. Within a row, the step order is the order of the
    // text. For Action the sets are positional too: non-key fields first, then all fields.
    static const std::array<OutputKindInfo, kOutputKindCount> kinds = {{
        {OutputKind::VO, "vo", ofClass<ValueObjectFileName>, ProjectPlace::JavaPackage, Syntax::Java, false,
         {GenerateVoOpening, {All, GenerateVoMembers}, {All, GenerateVoConstructors}, {All, GenerateVoAccessors},
          {All, GenerateVoToString}, GenerateClassClosing}},
        {OutputKind::DAO, "dao", ofClass<DaoFileName>, ProjectPlace::JavaPackage, Syntax::Java, false,
         {GenerateDaoOpening, GenerateDaoHead, {All, GenerateDaoInsertAll}, {NonKey, GenerateDaoInsert},
          {NonKey, GenerateDaoInsertMax}, GenerateDaoGetMax, {Plain, GenerateDaoUpdate}, GenerateDaoDelete,
          GenerateDaoDeleteArray, GenerateDaoExecuteUpdate, {All, GenerateDaoFind}, {All, GenerateDaoFindAll},
          {All, GenerateDaoFindByCondPaged}, {All, GenerateDaoFindByCond}, {All, GenerateDaoGetBean},
          GenerateClassClosing}},
        {OutputKind::List, "list", ofClass<ListPageFileName>, ProjectPlace::Pages, Syntax::Jsp, false,
         {{All, GenerateListPage}}},
        {OutputKind::Edit, "edit", ofClass<EditPageFileName>, ProjectPlace::Pages, Syntax::Jsp, false,
         {{All, GenerateEditPage}}},
        {OutputKind::Action, "action", ofClass<ActionFileName>, ProjectPlace::ActionPackage, Syntax::Java, false,
         {{NonKey, All, GenerateStrutsAction}}},
        {OutputKind::Config, "config", strutsConfig, ProjectPlace::WebInf, Syntax::Xml, true, {GenerateStrutsConfig}},
        {OutputKind::Select, "select", ofClass<SelectionListFileName>, ProjectPlace::Pages, Syntax::Jsp, false,
         {GenerateSelectionList}},
        {OutputKind::Oracle, "oracle", oracleScript, ProjectPlace::SqlRoot, Syntax::Sql, false,
         {{All, GenerateOracleScript}}},
    }};
    return kinds;
}

const OutputKindInfo *FindOutputKind(const QString &name)
{
    // The match is exact and case-sensitive: "dao" finds its row, "DAO" gives null. The pointer
    // leads into the static table, so the caller must not delete it.
    for (const OutputKindInfo &k : OutputKinds())
        if (name == QLatin1String(k.name))
            return &k;
    return nullptr;
}

} // namespace orvane
