#pragma once

// What the methods of the data-access class share. Only bindings and the two connection
// prologues are shared: each method still lists its own lines, because levels and trailing
// blanks differ between them.

#include "model/context.h"
#include "model/records.h"
#include "text/emitter.h"

namespace orvane::dao {

// An emitter with the values every method reads bound:
//   «ClassName» «TableName» «PackName» «DaoClassName» «KeyLength»
//   «KeyField» «KeyJavaType» «KeyAccessor» «SecondKeyField» «SecondKeyJavaType» «SecondKeyAccessor»
//   «AddMessage»: the statement that appends an exception's message to Msg, without its ";"
Emitter MethodEmitter(const GenerationContext &ctx);

// One "ps.set…" line per row, its parameter numbered from `first`; the number after the last.
qsizetype ParameterLines(Emitter &e, const FieldRows &rows, qsizetype first);

// The connection lines of insertAll, insert, insertMax, update and delete by key.
void InstancePrologue(Emitter &e);
// The connection lines of the static finders.
void StaticPrologue(Emitter &e);

} // namespace orvane::dao
