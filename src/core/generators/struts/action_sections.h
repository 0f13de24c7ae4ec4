#pragma once

// The three sections of the action class, each appended to the same text in order.

#include "model/context.h"
#include "model/records.h"

#include <QString>

namespace orvane::action {

// Package, imports, class line, logger and `execute`.
void AppendHead(QString &out, const GenerationContext &ctx);
// The single-record handlers add, findEdit, detail, edit and del.
void AppendHandlers(QString &out, const GenerationContext &ctx);
// findCond, getBean and the closing brace of the class.
void AppendQuery(QString &out, const GenerationContext &ctx, const FieldRows &nonKeyFields);

} // namespace orvane::action
