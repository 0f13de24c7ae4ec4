// struts-config.xml: its head, a table's action element and its tail, and their join.
#include "generators/naming.h"
#include "generators/struts/struts.h"
#include "text/emitter.h"

namespace orvane {

// Builds struts-config.xml as text in three parts that fit only in order: the head opens
// struts-config and action-mappings, each table adds one action element, and the tail closes both.
// Every part has an emitter of its own, so none depends on values bound in another.
QString StrutsConfigHead()
{
    Emitter e;
    // The XML declaration must be the very first characters of the file.
    e.line(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    e.line(1, "<!DOCTYPE struts-config PUBLIC \"-//Apache Software Foundation//DTD Struts Configuration 1.1//EN\" "
              "\"http://jakarta.apache.org/struts/dtds/struts-config_1_1.dtd\">");
    e.line(1, "<struts-config>");
    e.line(2, "<form-beans>");
    // The action elements refer to this bean by name, so both must change together.
    e.line(3, "<form-bean name=\"userActionForm\" type=\"com.struts.user.UserActionForm\" />");
    e.line(2, "</form-beans>");
    e.line(2, "<action-mappings>");
    e.line(3, "");
    return e.text();
}

QString StrutsConfigAction(const GenerationContext &ctx)
{
    Emitter e;
    e.set("LowerClassName", LowerClassName(ctx.ClassName)).set("ActionPackName", ActionPackName(ctx.PackName));
    e.set("ActionClassName", ActionClassName(ctx.ClassName)).set("PageFolder", PageFolder(ctx.PackName));
    e.set("EditPage", EditPageFileName(ctx.ClassName)).set("ListPage", ListPageFileName(ctx.ClassName));

    e.line(2, "<action name=\"userActionForm\" path=\"/«LowerClassName»\" type=\"«ActionPackName».«ActionClassName»\">");
    // The forward names are those the generated execute passes to findForward; adding and editing
    // share one page.
    e.line(3, "<forward name=\"FindAdd\" path=\"«PageFolder»/«EditPage»\" />");
    e.line(3, "<forward name=\"FindEdit\" path=\"«PageFolder»/«EditPage»\" />");
    e.line(3, "<forward name=\"Del\" path=\"«PageFolder»/«ListPage»\" />");
    e.line(3, "<forward name=\"Detail\" path=\"«PageFolder»/«EditPage»\" />");
    e.line(3, "<forward name=\"List\" path=\"«PageFolder»/«ListPage»\" />");
    e.line(3, "</action>");
    e.line(3, "");
    return e.text();
}

QString StrutsConfigTail()
{
    Emitter e;
    // Belongs to the tail so that it appears once, however many tables are joined.
    e.line(3, "<action path=\"/allBaseAction\" type=\"com.struts.allbase.AllBaseAction\" />");
    e.line(2, "</action-mappings>");
    e.line(1, "</struts-config>");
    return e.text();
}

// The parts are joined as they are, with no check for duplicates: two tables that give the same
// path yield two mappings. An empty list still gives a closed document.
QString JoinStrutsConfig(const QList<QString> &actions)
{
    QString out = StrutsConfigHead();
    for (const QString &action : actions)
        out += action;
    return out + StrutsConfigTail();
}

QString GenerateStrutsConfig(const GenerationContext &ctx) { return JoinStrutsConfig({StrutsConfigAction(ctx)}); }

} // namespace orvane
