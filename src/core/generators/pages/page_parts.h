#pragma once

// Pieces that the list page and the edit page write alike.

#include "text/text.h"

#include <QString>

namespace orvane::pages {

// A template pane inserted whole: sixteen blanks before its first line only, every line
// ended by "\r\n" as the pane holds it, then the page's own "\n".
inline QString TemplateBlock(const QString &templateText)
{
    QString joined;
    for (const QString &line : TemplateLines(templateText))
        joined += line + QStringLiteral("\r\n");
    return IndentLine(2, joined);
}

// The first line of both pages: the value object's package.
inline QString PackageImport(const QString &packName)
{
    return IndentLine(1, QStringLiteral("<%@ page  import=\"") + packName + QStringLiteral(".*\"%>"));
}

// html() and js(): the escapes both pages apply to what they print.
inline QString EscapeHelpers()
{
    return IndentLine(1, QString::fromUtf8(R"(<%!static String html(Object v){return String.valueOf(v).replace("&","&amp;").replace("\"","&quot;").replace("<","&lt;").replace("'","&#39;");}static String js(Object v){return String.valueOf(v).replace("\\","\\\\").replace("'","\\'").replace("\"","\\\"").replace("<","\\x3c").replace("\r","\\r").replace("\n","\\n");}%>)"));
}

// ShowMsg: alerts the action's message unless it is missing, empty or "null".
inline QString ShowMsgFunction()
{
    QString s;
    AppendLine(s, 2, QStringLiteral("function  ShowMsg()"));
    AppendLine(s, 2, QStringLiteral("{"));
    AppendLine(s, 3, QString::fromUtf8(R"(var Msg="<%=js(request.getAttribute("Msg"))%>";)"));
    AppendLine(s, 3, QStringLiteral("if(Msg!=null&&Msg!=''&&Msg!=\"null\")"));
    AppendLine(s, 3, QStringLiteral("alert(Msg);"));
    AppendLine(s, 2, QStringLiteral("}"));
    return s;
}

} // namespace orvane::pages
