/*
 * Defines page generators that ignore their arguments and return an empty QString, so a caller
 * gets no text.
 */
#include "generators/pages/pages.h"

namespace orvane {

QString GenerateListPage(const GenerationContext &, const FieldRows &, const QString &, const QString &) { return {}; }
QString GenerateEditPage(const GenerationContext &, const FieldRows &, const QString &, const QString &) { return {}; }
QString GenerateSelectionList(const GenerationContext &) { return {}; }

} // namespace orvane
