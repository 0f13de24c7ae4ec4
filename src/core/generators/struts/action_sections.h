#pragma once

// The three sections of the action class, written in order by one emitter. They read the
// values GenerateStrutsAction binds: «ClassName» «LowerClassName» «ActionClassName»
// «DaoClassName» «PackName» «ActionPackName» «TableName» «KeyField» «KeyJavaType» «SecondKeyField».

#include "model/context.h"
#include "model/records.h"
#include "text/emitter.h"

namespace orvane::action {

// Package, imports, class line, logger and `execute`.
void Head(Emitter &e, const GenerationContext &ctx);
// The single-record handlers add, findEdit, detail, edit and del.
void Handlers(Emitter &e, const GenerationContext &ctx);
// findCond, getBean and the closing brace of the class.
// allFields gives the names a posted condition may search, those the list page's Query writes.
void Query(Emitter &e, const GenerationContext &ctx, const FieldRows &nonKeyFields, const FieldRows &allFields);

} // namespace orvane::action
