#pragma once

// Pieces that the list page and the edit page write alike.

#include "text/emitter.h"
#include "text/text.h"

namespace orvane::pages {

// A template pane inserted whole: sixteen blanks before its first line only, its lines as
// they stand, then an empty line. An empty template leaves one line of sixteen blanks.
inline void TemplateBlock(Emitter &e, const QString &templateText)
{
    const QStringList lines = TemplateLines(templateText);
    if (lines.isEmpty()) {
        e.line(2, "");
        return;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        e.set("TemplateLine", lines[i]);
        e.line(i == 0 ? 2 : 0, "«TemplateLine»");
    }
    e.line(0, "");
}

// The first line of both pages: the value object's package. Reads «PackName».
inline void PackageImport(Emitter &e) { e.line(1, "<%@ page  import=\"«PackName».*\"%>"); }

// html() and js(): the escapes both pages apply to what they print.
inline void EscapeHelpers(Emitter &e)
{
    e.line(1, R"(<%!static String html(Object v){return String.valueOf(v).replace("&","&amp;").replace("\"","&quot;").replace("<","&lt;").replace("'","&#39;");}static String js(Object v){return String.valueOf(v).replace("\\","\\\\").replace("'","\\'").replace("\"","\\\"").replace("<","\\x3c").replace("\r","\\r").replace("\n","\\n");}%>)");
}

// ShowMsg: alerts the action's message unless it is missing, empty or "null".
inline void ShowMsgFunction(Emitter &e)
{
    e.line(2, "function  ShowMsg()");
    e.line(2, "{");
    e.line(3, R"(var Msg="<%=js(request.getAttribute("Msg"))%>";)");
    e.line(3, "if(Msg!=null&&Msg!=''&&Msg!=\"null\")");
    e.line(3, "alert(Msg);");
    e.line(2, "}");
}

} // namespace orvane::pages
