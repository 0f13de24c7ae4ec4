#include "text/text.h"
#include "generators/naming.h"
#include "generators/struts/struts.h"

namespace orvane {

QString GenerateStrutsConfig(const GenerationContext &ctx)
{
    QString out;
    const auto line = [&out](int level, const QString &text) { AppendLine(out, level, text); };
    const QString &cls = ctx.ClassName;
    const QString folder = PageFolder(ctx);
    const auto forward = [&](const char *name, const char *page) {
        line(3, "<forward name=\"" + QString::fromUtf8(name) + "\" path=\"" + folder + "/" + cls
                    + QString::fromUtf8(page) + "\" />");
    };

    // The XML declaration must be the very first characters of the file.
    line(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    line(1, "<!DOCTYPE struts-config PUBLIC \"-//Apache Software Foundation//DTD Struts Configuration 1.1//EN\" "
            "\"http://jakarta.apache.org/struts/dtds/struts-config_1_1.dtd\">");
    line(1, "<struts-config>");
    line(2, "<form-beans>");
    line(3, "<form-bean name=\"userActionForm\" type=\"com.struts.user.UserActionForm\" />");
    line(2, "</form-beans>");
    line(2, "<action-mappings>");
    line(3, "");
    line(2, "<action name=\"userActionForm\" path=\"/" + LowerClassName(ctx) + "\" type=\"" + ActionPackName(ctx) + "."
                + cls + "Action\">");
    forward("FindAdd", "Form.jsp");
    forward("FindEdit", "Form.jsp");
    forward("Del", "List.jsp");
    forward("Detail", "Form.jsp");
    forward("List", "List.jsp");
    line(3, "</action>");
    line(3, "");
    line(3, "<action path=\"/allBaseAction\" type=\"com.struts.allbase.AllBaseAction\" />");
    line(2, "</action-mappings>");
    line(1, "</struts-config>");
    return out;
}

} // namespace orvane
