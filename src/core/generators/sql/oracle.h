#pragma once

#include "model/context.h"
#include "model/records.h"

namespace orvane {

// The Oracle CREATE TABLE and select statement of the table.
QString GenerateOracleScript(const GenerationContext &ctx, const FieldRows &allFields);

} // namespace orvane
