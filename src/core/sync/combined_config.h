#pragma once

#include "model/records.h"
#include "model/templates.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace orvane {

// The project's one struts-config.xml: the generator's head, the action of each table in the
// order given (the project's TableID order), its tail, as the configuration pane holds it. For
// one table this is that table's pane.
QString CombinedStrutsConfig(const QList<TableRow> &tables, const Templates &templates);
// The same text in UTF-8, as the file holds it.
QByteArray CombinedStrutsConfigUtf8(const QList<TableRow> &tables, const Templates &templates);

} // namespace orvane
