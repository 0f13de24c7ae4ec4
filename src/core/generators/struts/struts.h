#pragma once

#include "model/context.h"
#include "model/records.h"

#include <QList>
#include <QString>

namespace orvane {

// The Struts 1.1 action class «ClassName»Action and its struts-config.xml.
// nonKeyFields are bound from the request; allFields are the names the list page searches.
QString GenerateStrutsAction(const GenerationContext &ctx, const FieldRows &nonKeyFields, const FieldRows &allFields);
QString GenerateStrutsConfig(const GenerationContext &ctx);

// struts-config.xml in its parts, so that one file can map the actions of many tables: the head
// up to the action mappings, one table's action element (with the empty line after it), and the
// tail after the last action. GenerateStrutsConfig is the file of one table's action.
QString StrutsConfigHead();
QString StrutsConfigAction(const GenerationContext &ctx);
QString StrutsConfigTail();
// The head, the actions in the order given, the tail.
QString JoinStrutsConfig(const QList<QString> &actions);

} // namespace orvane
