#pragma once

// Pieces that the list page and the edit page write alike.

#include "text/emitter.h"
#include "text/text.h"

namespace orvane::pages {

// A template pane inserted whole: sixteen blanks before its first line only, its lines as
// they stand, then an empty line. An empty template leaves one line of sixteen blanks.
// Each template line keeps the "\r\n" of the window's pane in the page's own text (the page
// tests hold it there); the output pane turns it into "\n".
inline void TemplateBlock(Emitter &e, const QString &templateText)
{
    const QStringList lines = TemplateLines(templateText);
    if (lines.isEmpty()) {
        e.line(2, "");
        return;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        e.set("TemplateLine", lines[i]);
        e.line(i == 0 ? 2 : 0, "«TemplateLine»\r");
    }
    e.line(0, "");
}

// The first line of both pages: the value object's package. Reads «PackName».
inline void PackageImport(Emitter &e) { e.line(1, "<%@ page  import=\"«PackName».*\"%>"); }

// ShowMsg: alerts the action's message unless it is missing, empty or "null".
inline void ShowMsgFunction(Emitter &e)
{
    e.line(2, "function  ShowMsg()");
    e.line(2, "{");
    e.line(3, "var Msg=\"<%=request.getAttribute(\"Msg\")%>\";");
    e.line(3, "if(Msg!=null&&Msg!=''&&Msg!=\"null\")");
    e.line(3, "alert(Msg);");
    e.line(2, "}");
}

} // namespace orvane::pages
