// The rules for the JSP pages and their scripts: what the JSP compiler and the browser make of
// the names and texts the pages show. The list page trims FieldName.
#include "check/check.h"
#include "check/check_support.h"

#include "model/field_set.h"
#include "text/text.h"

#include <QSet>

namespace orvane {

using namespace rules;

// ---- errors ----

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
        if (!name.contains(QLatin1Char('#')))
            continue;
        // "form1.a#b" is no script, and the sort link's # starts the address's fragment.
        out << FieldFinding(t, f, "dollar-hash",
                            CheckText::tr("FieldName %1 holds $ or #: legal in Oracle, but the list page can neither "
                                          "search nor sort by it (the action drops a condition or an order that "
                                          "names it).")
                                .arg(Q(name)));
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
