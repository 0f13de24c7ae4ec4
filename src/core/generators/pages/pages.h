#pragma once

#include "model/context.h"
#include "model/records.h"

namespace orvane {

// The JSP pages. listHead and bottom are the texts of the two page templates; without them
// the pages take the context's templates.
QString GenerateListPage(const GenerationContext &ctx, const FieldRows &allFields, const QString &listHead,
                         const QString &bottom);
QString GenerateListPage(const GenerationContext &ctx, const FieldRows &allFields);
QString GenerateEditPage(const GenerationContext &ctx, const FieldRows &allFields, const QString &listHead,
                         const QString &bottom);
QString GenerateEditPage(const GenerationContext &ctx, const FieldRows &allFields);
QString GenerateSelectionList(const GenerationContext &ctx);

} // namespace orvane
