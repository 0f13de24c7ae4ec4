#pragma once

#include "model/context.h"
#include "model/records.h"

namespace orvane {

// The data-access class «DaoClassName», one section per generator, in the order of its pane.
// Package, header and the import template's lines.
QString GenerateDaoOpening(const GenerationContext &ctx);
QString GenerateDaoHead(const GenerationContext &ctx);
QString GenerateDaoInsertAll(const GenerationContext &ctx, const FieldRows &allFields);
QString GenerateDaoInsert(const GenerationContext &ctx, const FieldRows &nonKeyFields);
QString GenerateDaoInsertMax(const GenerationContext &ctx, const FieldRows &nonKeyFields);
QString GenerateDaoGetMax(const GenerationContext &ctx);
QString GenerateDaoUpdate(const GenerationContext &ctx, const FieldRows &plainFields);
QString GenerateDaoDelete(const GenerationContext &ctx);
QString GenerateDaoDeleteArray(const GenerationContext &ctx);
QString GenerateDaoExecuteUpdate(const GenerationContext &ctx);
QString GenerateDaoFind(const GenerationContext &ctx, const FieldRows &allFields);
QString GenerateDaoFindAll(const GenerationContext &ctx, const FieldRows &allFields);
QString GenerateDaoFindByCondPaged(const GenerationContext &ctx, const FieldRows &allFields);
QString GenerateDaoFindByCond(const GenerationContext &ctx, const FieldRows &allFields);
QString GenerateDaoGetBean(const GenerationContext &ctx, const FieldRows &allFields);

// «FieldList»: the FieldName of every row joined by ",".
QString FieldNameList(const FieldRows &rows);

} // namespace orvane
