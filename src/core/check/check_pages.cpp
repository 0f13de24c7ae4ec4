// The rules for the JSP pages and their scripts: what the JSP compiler and the browser make of
// the names and texts the pages show. The list page trims FieldName.
#include "check/check.h"
#include "check/check_support.h"

#include "model/field_set.h"
#include "text/text.h"

#include <QSet>

namespace orvane {

using namespace rules;

namespace {

// Where a text inside a single-quoted JavaScript string of a page stops the script from parsing:
// "</script", a quote, a line break, a backslash at the end or before a malformed \x or \u
// escape. Empty when it parses.
QString ScriptStringFault(const QString &text)
{
    // The page's HTML ends the script element there, inside the string.
    if (text.contains(QLatin1String("</script"), Qt::CaseInsensitive))
        return CheckText::tr("\"</script\", which ends the page's script element");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\'')
            return CheckText::tr("a quote");
        if (c == u'\n' || c == u'\r')
            return CheckText::tr("a line break");
        if (c != u'\\')
            continue;
        if (i + 1 >= text.size())
            return CheckText::tr("a backslash at its end");
        const QChar e = text.at(i + 1);
        if (e == u'x') {
            if (i + 3 >= text.size() || !IsHex(text.at(i + 2)) || !IsHex(text.at(i + 3)))
                return CheckText::tr("a backslash before a malformed \\x escape");
        } else if (e == u'u') {
            if (i + 2 < text.size() && text.at(i + 2) == u'{') {
                const qsizetype close = text.indexOf(u'}', i + 3);
                bool ok = close > i + 3;
                for (qsizetype k = i + 3; ok && k < close; ++k)
                    ok = IsHex(text.at(k));
                if (!ok)
                    return CheckText::tr("a backslash before a malformed \\u escape");
            } else {
                bool ok = i + 5 < text.size();
                for (qsizetype k = i + 2; ok && k < i + 6; ++k)
                    ok = IsHex(text.at(k));
                if (!ok)
                    return CheckText::tr("a backslash before a malformed \\u escape");
            }
        }
        ++i; // the escaped character
    }
    return {};
}

// What the JSP compiler makes of a text that stands in a page's template text, outside any
// <% %>: the first JSP element or action tag the text starts. "<\%" stays text, and a whole
// <%-- --%> comment only drops out.
struct JspTextFault {
    enum Kind { None, Open, Element, ActionTag } kind = None;
    QString start; // Open: the delimiter; Element: the whole element; ActionTag: the tag's start
    QString end;   // Open: the delimiter that would end it
};

JspTextFault JspTemplateFault(const QString &text)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype element = text.indexOf(QLatin1String("<%"), from);
        qsizetype tag = text.indexOf(QLatin1String("<jsp:"), from);
        const qsizetype endTag = text.indexOf(QLatin1String("</jsp:"), from);
        if (endTag >= 0 && (tag < 0 || endTag < tag))
            tag = endTag;
        if (tag >= 0 && (element < 0 || tag < element))
            return {JspTextFault::ActionTag, tag == endTag ? QStringLiteral("</jsp:") : QStringLiteral("<jsp:"), {}};
        if (element < 0)
            return {};
        if (text.mid(element, 4) == QLatin1String("<%--")) {
            const qsizetype close = text.indexOf(QLatin1String("--%>"), element + 4);
            if (close < 0)
                return {JspTextFault::Open, QStringLiteral("<%--"), QStringLiteral("--%>")};
            from = close + 4;
            continue;
        }
        // Scriptlets, expressions, declarations and directives all end at the first "%>".
        const qsizetype close = text.indexOf(QLatin1String("%>"), element + 2);
        if (close < 0)
            return {JspTextFault::Open, QStringLiteral("<%"), QStringLiteral("%>")};
        return {JspTextFault::Element, text.mid(element, close + 2 - element), {}};
    }
}

} // namespace

// ---- errors ----

void CheckCNameScript(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        if (f.YNNull)
            continue; // only fields that may not be empty are checked by Save
        const QString fault = ScriptStringFault(f.CName);
        if (fault.isEmpty())
            continue;
        out << FieldFinding(t, f, "cname-script",
                            CheckText::tr("CName %1 holds %2: it stands in a quoted string of the edit page's Save "
                                          "script, which then does not run, so no record can be saved (browser).")
                                .arg(Q(f.CName), fault));
    }
}

void CheckJspDelimiters(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    const Ordered ordered = InRunOrder(fields);
    for (const FieldRow *row : ordered) {
        const FieldRow &f = *row;
        QStringList where;
        // Template text: the list page's search row and column header and the edit page's field
        // label show the trimmed CName, the Save script a required field's CName as stored; the
        // trimmed blanks hold no delimiter.
        const QString cname = Trimmed(f.CName);
        const QString pages =
            f.YNNull ? CheckText::tr("the list page (search row and column header) and the edit page (field label)")
                     : CheckText::tr("the list page (search row and column header) and the edit page (Save script "
                                     "and field label)");
        const JspTextFault text = JspTemplateFault(cname);
        if (text.kind == JspTextFault::Open)
            where << CheckText::tr("CName %1 has %2 with no %3 after it, which starts a JSP element in %4 that runs "
                                   "on into the page's HTML: the pages do not compile (JSP compiler)")
                         .arg(Q(f.CName), Q(text.start), Q(text.end), pages);
        else if (text.kind == JspTextFault::Element)
            where << CheckText::tr("CName %1 has the JSP element %2, which %3 take for code instead of text: they "
                                   "run it on the server or do not compile (JSP compiler)")
                         .arg(Q(f.CName), Q(text.start), pages);
        else if (text.kind == JspTextFault::ActionTag)
            where << CheckText::tr("CName %1 has %2, which starts a JSP action tag in %3: the pages do not compile "
                                   "or run the action on the server instead of showing the name (JSP compiler)")
                         .arg(Q(f.CName), Q(text.start), pages);
        // The edit page's opening Java block: "//«CName»    «Desca»", both trimmed, when CName
        // is not empty. Inside <% %> only "%>" counts: Jasper writes "%\>" there as "%>" into
        // the comment, and "<%" is plain text.
        if (!cname.isEmpty()) {
            const bool inCName = cname.contains(QLatin1String("%>"));
            if (inCName || Trimmed(f.Desca).contains(QLatin1String("%>"))) {
                const QString subject = inCName ? CheckText::tr("CName", "a field's display name in a finding")
                                                : CheckText::tr("Desca", "a field's description in a finding");
                const QString value = Q(inCName ? f.CName : f.Desca);
                // The rest of the block is page text: the fields after this one are not declared.
                if (row != ordered.last())
                    where << CheckText::tr("%1 %2 has \"%>\", which ends the edit page's opening Java block in the "
                                           "comment after String %3: the declarations after it become page text "
                                           "and the page does not compile (JSP compiler)")
                                 .arg(subject, value, ShownName(TrimEnd(f.FieldName)));
                else
                    where << CheckText::tr("%1 %2 has \"%>\", which ends the edit page's opening Java block in the "
                                           "comment after String %3: the rest of the block becomes page text, so "
                                           "the page shows it and never fills in the record's values (JSP "
                                           "compiler)")
                                 .arg(subject, value, ShownName(TrimEnd(f.FieldName)));
            }
        }
        if (!where.isEmpty())
            out << FieldFinding(t, f, "jsp-delimiter",
                                CheckText::tr("CName or Desca holds a JSP delimiter: %1.").arg(Clauses(where)));
    }
}

void CheckPageScript(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        // The pages name their inputs after the trimmed FieldName (the edit page as stored, but
        // the browser drops the blanks of an unquoted attribute).
        const QString name = Trimmed(f.FieldName);
        QString why;
        if (name == QLatin1String("submit"))
            why = CheckText::tr("the list and edit pages' forms get an input named submit, which hides the form's "
                                "submit() from their scripts, so no button does anything (browser).");
        else if (name == QLatin1String("form1"))
            why = CheckText::tr("the list page's search box for it has the id form1, so form1 in the page's scripts "
                                "is no longer the form and every button fails (browser).");
        else if (name == QLatin1String("Act"))
            why = CheckText::tr("the list and edit pages then have two inputs named Act, so their scripts cannot "
                                "set form1.Act and the action gets no Act: adding, editing and deleting do nothing "
                                "(browser).");
        if (!why.isEmpty())
            out << FieldFinding(t, f, "page-script",
                                CheckText::tr("FieldName %1 is a name the pages' scripts use: %2").arg(Q(name), why));
    }
}

// ---- warnings ----

void CheckDollarHash(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        const QString name = Trimmed(f.FieldName);
        if (!name.contains(QLatin1Char('#')) && !name.contains(QLatin1Char('$')))
            continue;
        // The action takes only letters, digits and _ as sort order; a condition may name any of
        // the table's fields, but "form1.a#b" is no script.
        if (name.contains(QLatin1Char('#')))
            out << FieldFinding(t, f, "dollar-hash",
                                CheckText::tr("FieldName %1 holds $ or #: legal in Oracle, but the list page can neither "
                                              "search nor sort by it (the action drops a condition or an order that "
                                              "names it).")
                                    .arg(Q(name)));
        else
            out << FieldFinding(t, f, "dollar-hash",
                                CheckText::tr("FieldName %1 holds $: legal in Oracle, but the list page cannot sort by "
                                              "it (the action drops an order that names it).")
                                    .arg(Q(name)));
    }
}

void CheckBackslashText(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        if (f.YNNull || !f.CName.contains(QLatin1Char('\\')) || !ScriptStringFault(f.CName).isEmpty())
            continue;
        out << FieldFinding(t, f, "cname-backslash",
                            CheckText::tr("CName %1 holds a backslash: in the edit page's Save script it starts an "
                                          "escape, so the message for an empty field does not show it as written.")
                                .arg(Q(f.CName)));
    }
}

void CheckPageParameters(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    // The request parameters the generated pages send for themselves (Status and Act are errors
    // of their own); the action reads a field's value by its FieldName among them.
    static const QSet<QString> params = {QStringLiteral("Order"),
                                         QStringLiteral("CurPage"), QStringLiteral("Pages"),
                                         QStringLiteral("Condition")};
    for (const FieldRow &f : fields) {
        const QString name = TrimEnd(f.FieldName);
        if (!params.contains(name))
            continue;
        out << FieldFinding(t, f, "page-parameter",
                            CheckText::tr("FieldName %1 is also a request parameter the generated pages send "
                                          "themselves: the action reads the page's value for the field (an int, "
                                          "long or BigDecimal field fails to parse it).")
                                .arg(Q(name)));
    }
}

} // namespace orvane
