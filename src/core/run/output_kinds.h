#pragma once

#include "model/context.h"
#include "model/records.h"

#include <QString>
#include <array>
#include <vector>

namespace orvane {

struct TableInput;

// The eight kinds of file a run generates for a table, in the order the tools list them. The
// window shows each in a pane of its own; everything else knows a kind through its row below.
enum class OutputKind { VO, DAO, List, Edit, Action, Config, Select, Oracle };
constexpr int kOutputKindCount = 8;

// Where a kind's file lands in a project, below the layout's roots.
enum class ProjectPlace {
    JavaPackage,   // the table's PackName as folders below the Java root
    ActionPackage, // the action package's folders below the Java root
    Pages,         // the page folder the forwards name, below the web root
    WebInf,        // WEB-INF below the web root
    SqlRoot,       // the script root itself
};

// The language of a kind's text.
enum class Syntax { Java, Jsp, Xml, Sql };

// One generator of a kind: its text is one item of the kind's text, which puts one line break
// after each item. The field set it reads, if any, is a member of the run's input.
struct GeneratorStep {
    using WithFields = QString (*)(const GenerationContext &, const FieldRows &);
    using WithTwoSets = QString (*)(const GenerationContext &, const FieldRows &, const FieldRows &);
    using FieldsOnly = QString (*)(const FieldRows &);
    using ContextOnly = QString (*)(const GenerationContext &);
    using Set = FieldRows TableInput::*;

    GeneratorStep(ContextOnly g) : contextOnly(g) {}
    GeneratorStep(Set f, WithFields g) : fields(f), withFields(g) {}
    GeneratorStep(Set f, FieldsOnly g) : fields(f), fieldsOnly(g) {}
    GeneratorStep(Set f, Set s, WithTwoSets g) : fields(f), second(s), withTwoSets(g) {}

    QString generate(const GenerationContext &ctx, const TableInput &in) const;

    Set fields = nullptr;
    Set second = nullptr;
    WithFields withFields = nullptr;
    WithTwoSets withTwoSets = nullptr;
    FieldsOnly fieldsOnly = nullptr;
    ContextOnly contextOnly = nullptr;
};

// What an output kind is: one row per kind, which the run, the export, the sync, orvane-gen and
// the window read. A new kind of file is one row here, its generator and its type rules.
struct OutputKindInfo {
    OutputKind kind;
    const char *name; // orvane-gen's name for it: vo, dao, ...
    // The file's name, e.g. "UserInfoDAO.java" or "USERS.sql" (the names are made in
    // generators/naming.h).
    QString (*fileName)(const QString &className, const QString &tableName);
    ProjectPlace place;
    Syntax syntax;
    bool shared; // all tables of a project share one file of this kind
    std::vector<GeneratorStep> steps; // in the order their texts follow each other
};

const std::array<OutputKindInfo, kOutputKindCount> &OutputKinds();
inline const OutputKindInfo &KindInfo(OutputKind kind) { return OutputKinds()[size_t(kind)]; }
// The kind orvane-gen calls `name`, or null.
const OutputKindInfo *FindOutputKind(const QString &name);

} // namespace orvane
