#include "generators/java/dao.h"

namespace orvane {

QString GenerateDaoHead(const GenerationContext &) { return {}; }
QString GenerateDaoInsertAll(const GenerationContext &, const FieldRows &) { return {}; }
QString GenerateDaoInsert(const GenerationContext &, const FieldRows &) { return {}; }
QString GenerateDaoInsertMax(const GenerationContext &, const FieldRows &) { return {}; }
QString GenerateDaoGetMax(const GenerationContext &) { return {}; }
QString GenerateDaoUpdate(const GenerationContext &, const FieldRows &) { return {}; }
QString GenerateDaoDelete(const GenerationContext &) { return {}; }
QString GenerateDaoDeleteArray(const GenerationContext &) { return {}; }
QString GenerateDaoExecuteUpdate(const GenerationContext &) { return {}; }
QString GenerateDaoFind(const GenerationContext &, const FieldRows &) { return {}; }
QString GenerateDaoFindAll(const GenerationContext &, const FieldRows &) { return {}; }
QString GenerateDaoFindByCondPaged(const GenerationContext &, const FieldRows &) { return {}; }
QString GenerateDaoFindByCond(const GenerationContext &, const FieldRows &) { return {}; }
QString GenerateDaoGetBean(const GenerationContext &, const FieldRows &) { return {}; }
QString FieldNameList(const FieldRows &) { return {}; }

} // namespace orvane
