#include "sync/combined_config.h"

#include "generators/struts/struts.h"
#include "run/run.h"
#include "text/text.h"

namespace orvane {

QString CombinedStrutsConfig(const QList<TableRow> &tables, const Templates &templates)
{
    QList<QString> actions;
    actions.reserve(tables.size());
    // An action element reads the table's names only, never its fields.
    for (const TableRow &t : tables)
        actions << StrutsConfigAction(MakeContext(TableInput::of(t, {}), templates));
    PaneText pane;
    pane.append(JoinStrutsConfig(actions));
    return pane.text();
}

} // namespace orvane
