#include "generators/sql/oracle.h"

namespace orvane {

QString GenerateOracleScript(const GenerationContext &, const FieldRows &) { return {}; }

} // namespace orvane
