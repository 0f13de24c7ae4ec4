#pragma once

// The three sections of the action class, written in order by one emitter. They read the
// values GenerateStrutsAction binds: «ClassName» «LowerClassName» «ActionClassName»
// «DaoClassName» «PackName» «ActionPackName» «TableName» «KeyField» «KeyJavaType» «SecondKeyField»
// «SearchNames» «SearchCount».

#include "model/context.h"
#include "model/records.h"
#include "text/emitter.h"

namespace orvane::action {

// «SearchNames»: the names Query of the list page writes, trimmed, as alternatives of a Java
// regex in a string literal: a $ (the one character of a Java name that a regex reads as an
// operator) is escaped. A posted condition may search them and an order name one of them.
QString SearchNames(const FieldRows &allFields);

// Package, imports, class line, logger and `execute`.
void Head(Emitter &e, const GenerationContext &ctx);
// The single-record handlers add, findEdit, detail, edit and del.
void Handlers(Emitter &e, const GenerationContext &ctx);
// findCond, getBean and the closing brace of the class.
void Query(Emitter &e, const GenerationContext &ctx, const FieldRows &nonKeyFields);

} // namespace orvane::action
