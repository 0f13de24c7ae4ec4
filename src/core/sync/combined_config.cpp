// The project's one struts-config.xml, joined from the generator's parts.
#include "sync/combined_config.h"

#include "generators/struts/struts.h"
#include "run/run.h"
#include "text/text.h"

namespace orvane {

QByteArray CombinedStrutsConfigUtf8(const QList<TableRow> &tables, const Templates &templates)
{
    // JoinStrutsConfig's text as one pane holds it (PaneText: a CR before a LF dropped, a line
    // break after it), made as UTF-8 piece by piece: a project of many tables holds the one text
    // in UTF-8, neither every element besides it nor a second copy of it in UTF-16.
    QByteArray out;
    auto add = [&out](QString piece) {
        // Every piece ends in a line break, so no CR LF runs from one piece into the next.
        piece.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        out += piece.toUtf8();
    };
    add(StrutsConfigHead());
    // An action element reads the table's names only, never its fields.
    for (const TableRow &t : tables)
        add(StrutsConfigAction(MakeContext(TableInput::of(t, {}), templates)));
    add(StrutsConfigTail());
    out += '\n';
    return out;
}

QString CombinedStrutsConfig(const QList<TableRow> &tables, const Templates &templates)
{
    return QString::fromUtf8(CombinedStrutsConfigUtf8(tables, templates));
}

} // namespace orvane
