/*
 * Returns an empty string from both functions, whatever the context holds.
 */
#include "generators/struts/struts.h"

namespace orvane {

QString GenerateStrutsAction(const GenerationContext &, const FieldRows &) { return {}; }
QString GenerateStrutsConfig(const GenerationContext &) { return {}; }

} // namespace orvane
