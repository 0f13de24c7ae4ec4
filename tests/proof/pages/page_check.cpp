// Reads a generated JSP page as a browser would see its form and checks that its scripts and
// its inputs fit together.
//
//   orvane-page-check list PAGE             every box that Query reads, and every input that
//                                           FindAdd/FindEdit write, is an input of form1; an
//                                           input written through form1.NAME has a unique name
//   orvane-page-check list-unique PAGE      every box that Query reads is one text input:
//                                           form1.NAME of a unique name, or form1.NAME[i], the
//                                           i-th input of that name (counted from 0)
//   orvane-page-check edit PAGE VO.java     form1 has an input per field of the value object,
//                                           showing that field's text; the inputs the scripts
//                                           use exist
//
// Exit code 0: the check holds; 1: it does not (each fault printed); 2: bad use or unreadable file.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <cstdio>

namespace {

struct Element {
    QString tag; // lower case
    QHash<QString, QString> attrs; // names in lower case, values as written (JSP placeholders resolved)
    bool inForm = false;
};

// A page with its JSP elements (<%...%>) lifted out: the markup keeps a placeholder per
// element, so that quotes and '>' inside Java code do not end an HTML attribute or tag.
struct Page {
    QString markup;
    QStringList jsp; // the lifted elements, as written
    QList<Element> elements;
    QStringList scripts; // bodies of the inline <script> blocks, JSP placeholders resolved
    QStringList formJsp; // JSP expressions that stand inside form1
};

int faults = 0;

void fault(const QString &what)
{
    ++faults;
    std::fprintf(stdout, "FAULT: %s\n", qPrintable(what));
}

void note(const QString &what) { std::fprintf(stdout, "ok: %s\n", qPrintable(what)); }

QString placeholder(qsizetype i) { return QStringLiteral("\x01%1\x02").arg(i); }

QString resolve(const Page &page, QString text)
{
    static const QRegularExpression mark(QStringLiteral("\x01(\\d+)\x02"));
    QString out;
    qsizetype last = 0;
    auto it = mark.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        out += page.jsp.value(m.captured(1).toInt());
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

bool readText(const QString &path, QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "orvane-page-check: cannot read %s\n", qPrintable(path));
        return false;
    }
    text = QString::fromUtf8(f.readAll());
    return true;
}

QHash<QString, QString> parseAttributes(const QString &inside)
{
    QHash<QString, QString> attrs;
    qsizetype i = 0;
    const qsizetype n = inside.size();
    auto skipBlanks = [&] {
        while (i < n && inside.at(i).isSpace())
            ++i;
    };
    while (true) {
        skipBlanks();
        if (i >= n || inside.at(i) == QLatin1Char('/'))
            break;
        const qsizetype nameStart = i;
        while (i < n && !inside.at(i).isSpace() && inside.at(i) != QLatin1Char('=') && inside.at(i) != QLatin1Char('/'))
            ++i;
        const QString name = inside.mid(nameStart, i - nameStart).toLower();
        skipBlanks();
        QString value;
        if (i < n && inside.at(i) == QLatin1Char('=')) {
            ++i;
            skipBlanks();
            if (i < n && (inside.at(i) == QLatin1Char('"') || inside.at(i) == QLatin1Char('\''))) {
                const QChar quote = inside.at(i++);
                const qsizetype end = inside.indexOf(quote, i);
                const qsizetype stop = end < 0 ? n : end;
                value = inside.mid(i, stop - i);
                i = end < 0 ? n : end + 1;
            } else {
                const qsizetype start = i;
                while (i < n && !inside.at(i).isSpace())
                    ++i;
                value = inside.mid(start, i - start);
            }
        }
        if (!name.isEmpty() && !attrs.contains(name))
            attrs.insert(name, value);
        if (name.isEmpty())
            ++i;
    }
    return attrs;
}

Page parsePage(const QString &text)
{
    Page page;
    // Lift every JSP element out of the markup.
    qsizetype at = 0;
    while (true) {
        const qsizetype open = text.indexOf(QStringLiteral("<%"), at);
        if (open < 0) {
            page.markup += text.mid(at);
            break;
        }
        const qsizetype close = text.indexOf(QStringLiteral("%>"), open + 2);
        if (close < 0) {
            page.markup += text.mid(at);
            break;
        }
        page.markup += text.mid(at, open - at);
        page.markup += placeholder(page.jsp.size());
        page.jsp << text.mid(open, close + 2 - open);
        at = close + 2;
    }

    // Walk the tags; skip the bodies of script blocks, keeping the inline ones.
    static const QRegularExpression tagName(QStringLiteral("^<(/?)([A-Za-z][A-Za-z0-9:]*)"));
    static const QRegularExpression mark(QStringLiteral("\x01(\\d+)\x02"));
    const QString &m = page.markup;
    bool inForm = false;
    qsizetype i = 0;
    while (true) {
        const qsizetype lt = m.indexOf(QLatin1Char('<'), i);
        if (inForm) {
            // JSP output between the tags of form1 (PageInput writes inputs of its own there).
            const QString between = m.mid(i, lt < 0 ? -1 : lt - i);
            for (auto it = mark.globalMatch(between); it.hasNext();)
                page.formJsp << page.jsp.value(it.next().captured(1).toInt());
        }
        if (lt < 0)
            break;
        const auto nameMatch = tagName.match(QStringView(m).mid(lt));
        if (!nameMatch.hasMatch()) {
            i = lt + 1;
            continue;
        }
        const qsizetype gt = m.indexOf(QLatin1Char('>'), lt);
        if (gt < 0)
            break;
        const bool closing = !nameMatch.captured(1).isEmpty();
        const QString tag = nameMatch.captured(2).toLower();
        const QString inside = m.mid(lt + nameMatch.capturedLength(), gt - lt - nameMatch.capturedLength());
        i = gt + 1;
        if (closing) {
            if (tag == QLatin1String("form"))
                inForm = false;
            continue;
        }
        Element e;
        e.tag = tag;
        const QHash<QString, QString> attrs = parseAttributes(inside);
        for (auto it = attrs.cbegin(); it != attrs.cend(); ++it)
            e.attrs.insert(it.key(), resolve(page, it.value()));
        if (tag == QLatin1String("form") && e.attrs.value(QStringLiteral("name")) == QLatin1String("form1"))
            inForm = true;
        e.inForm = inForm;
        page.elements << e;
        if (tag == QLatin1String("script")) {
            const qsizetype end = m.indexOf(QStringLiteral("</script"), i, Qt::CaseInsensitive);
            const qsizetype stop = end < 0 ? m.size() : end;
            if (!e.attrs.contains(QStringLiteral("src")))
                page.scripts << resolve(page, m.mid(i, stop - i));
            i = stop;
        }
    }
    return page;
}

// The body of `function NAME()` (or with parameters) between its matching braces.
QString functionBody(const Page &page, const QString &name)
{
    const QRegularExpression head(QStringLiteral("function\\s+%1\\s*\\([^)]*\\)\\s*\\{").arg(name));
    for (const QString &script : page.scripts) {
        const auto m = head.match(script);
        if (!m.hasMatch())
            continue;
        int depth = 1;
        for (qsizetype i = m.capturedEnd(); i < script.size(); ++i) {
            if (script.at(i) == QLatin1Char('{'))
                ++depth;
            else if (script.at(i) == QLatin1Char('}') && --depth == 0)
                return script.mid(m.capturedEnd(), i - m.capturedEnd());
        }
    }
    return QString();
}

// An input a script reaches as form1.NAME.value, or as form1.NAME[index].value: the browser
// gives the one input of that name, or the index-th of a list of inputs that share it.
struct FormRef {
    QString name;
    int index = -1; // none written
    bool operator==(const FormRef &o) const { return name == o.name && index == o.index; }
    QString text() const
    {
        return index < 0 ? QStringLiteral("form1.%1").arg(name) : QStringLiteral("form1.%1[%2]").arg(name).arg(index);
    }
};

QList<FormRef> formRefs(const QString &code, const QString &after)
{
    const QRegularExpression ref(QStringLiteral("\\bform1\\.(\\w+)(?:\\[(\\d+)\\])?\\.value") + after);
    QList<FormRef> refs;
    for (auto it = ref.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        const FormRef r{m.captured(1), m.captured(2).isEmpty() ? -1 : m.captured(2).toInt()};
        if (!refs.contains(r))
            refs << r;
    }
    return refs;
}

QList<FormRef> formNamesUsed(const QString &code) { return formRefs(code, QStringLiteral("\\b")); }

QList<FormRef> formNamesWritten(const QString &code) { return formRefs(code, QStringLiteral("\\s*=[^=]")); }

QList<Element> formInputs(const Page &page, const QString &name)
{
    QList<Element> found;
    for (const Element &e : page.elements)
        if (e.inForm && e.tag == QLatin1String("input") && e.attrs.value(QStringLiteral("name")) == name)
            found << e;
    return found;
}

bool formHasPageInput(const Page &page)
{
    for (const QString &jsp : page.formJsp)
        if (jsp.contains(QStringLiteral("request.getAttribute(\"PageInput\")")))
            return true;
    return false;
}

void checkNamesExist(const Page &page, const QString &function, const QList<FormRef> &refs)
{
    for (const FormRef &r : refs) {
        const QString &n = r.name;
        if (n == QLatin1String("Condition")) {
            // Not an input of the page: the action's PageInput text carries it.
            if (formHasPageInput(page))
                note(QStringLiteral("%1 reads form1.Condition, which comes with PageInput inside form1").arg(function));
            else
                fault(QStringLiteral("%1 uses form1.Condition, but form1 does not write PageInput").arg(function));
            continue;
        }
        const qsizetype count = formInputs(page, n).size();
        if (count == 0)
            fault(QStringLiteral("%1 uses %2, but form1 has no input named %3").arg(function, r.text(), n));
        else if (r.index >= count)
            fault(QStringLiteral("%1 uses %2, but form1 has %3 input(s) named %4").arg(function, r.text()).arg(count).arg(n));
        else
            note(QStringLiteral("%1 uses %2: %3 input(s) of that name").arg(function, r.text()).arg(count));
    }
}

void checkUnique(const Page &page, const QString &function, const QList<FormRef> &refs)
{
    for (const FormRef &r : refs) {
        if (r.name == QLatin1String("Condition") || r.index >= 0)
            continue;
        const qsizetype count = formInputs(page, r.name).size();
        if (count > 1)
            fault(QStringLiteral("%1 uses %2, but %3 inputs share that name: the browser gives a list, whose "
                                 "value is empty")
                      .arg(function, r.text())
                      .arg(count));
    }
}

// Every box that Query reads stands for one input, and that input is a search box a user types
// into (a text input), not a hidden one of the same name.
void checkSearchBoxes(const Page &page, const QList<FormRef> &refs)
{
    for (const FormRef &r : refs) {
        if (r.name == QLatin1String("Condition"))
            continue;
        const QList<Element> inputs = formInputs(page, r.name);
        if (inputs.isEmpty()) {
            fault(QStringLiteral("Query reads %1, but form1 has no input named %2").arg(r.text(), r.name));
            continue;
        }
        if (r.index < 0 && inputs.size() > 1) {
            fault(QStringLiteral("Query reads %1, but %2 inputs share that name: the browser gives a list, whose "
                                 "value is empty")
                      .arg(r.text())
                      .arg(inputs.size()));
            continue;
        }
        if (r.index >= inputs.size()) {
            fault(QStringLiteral("Query reads %1, but form1 has %2 input(s) named %3").arg(r.text()).arg(inputs.size()).arg(r.name));
            continue;
        }
        const QString type = inputs.at(qMax(r.index, 0)).attrs.value(QStringLiteral("type")).toLower();
        if (!type.isEmpty() && type != QLatin1String("text"))
            fault(QStringLiteral("Query reads %1, which is an input of type %2, not a search box").arg(r.text(), type));
        else
            note(QStringLiteral("Query reads %1, a text input").arg(r.text()));
    }
}

void checkElementIds(const Page &page, const QString &function, const QString &code)
{
    static const QRegularExpression ref(QStringLiteral("document\\.getElementById\\('([^']*)'\\)"));
    for (auto it = ref.globalMatch(code); it.hasNext();) {
        const QString id = it.next().captured(1);
        const Element *first = nullptr;
        for (const Element &e : page.elements)
            if (e.attrs.value(QStringLiteral("id")) == id) {
                first = &e;
                break;
            }
        if (!first || !first->inForm || first->tag != QLatin1String("input"))
            fault(QStringLiteral("%1 sets the element with id '%2', which is no input of form1").arg(function, id));
        else if (first->attrs.value(QStringLiteral("name")) != id)
            fault(QStringLiteral("%1 sets the element with id '%2', whose name is '%3'")
                      .arg(function, id, first->attrs.value(QStringLiteral("name"))));
        else
            note(QStringLiteral("%1 sets input '%2' by its id").arg(function, id));
    }
}

int checkList(const Page &page, bool unique)
{
    const QString query = functionBody(page, QStringLiteral("Query"));
    if (query.isNull()) {
        fault(QStringLiteral("no function Query in the page's scripts"));
        return 1;
    }
    const QList<FormRef> read = formNamesUsed(query);
    if (read.isEmpty())
        fault(QStringLiteral("Query reads no search box"));
    if (unique) {
        checkSearchBoxes(page, read);
        return faults ? 1 : 0;
    }
    checkNamesExist(page, QStringLiteral("Query"), read);
    for (const QString &function : {QStringLiteral("FindAdd"), QStringLiteral("FindEdit")}) {
        const QString body = functionBody(page, function);
        if (body.isNull()) {
            fault(QStringLiteral("no function %1 in the page's scripts").arg(function));
            continue;
        }
        checkNamesExist(page, function, formNamesUsed(body));
        // Writing through form1.NAME reaches the input only when the name is unique.
        checkUnique(page, function, formNamesWritten(body));
        checkElementIds(page, function, body);
    }
    return faults ? 1 : 0;
}

int checkEdit(const Page &page, const QString &voText)
{
    static const QRegularExpression member(QStringLiteral("^\\s*private\\s+\\S+\\s+(\\S+)\\s*;"),
                                           QRegularExpression::MultilineOption);
    QStringList fields;
    for (auto it = member.globalMatch(voText); it.hasNext();)
        fields << it.next().captured(1);
    if (fields.isEmpty())
        fault(QStringLiteral("the value object has no fields"));
    for (const QString &f : fields) {
        const QList<Element> inputs = formInputs(page, f);
        if (inputs.isEmpty()) {
            fault(QStringLiteral("form1 has no input for the field %1").arg(f));
            continue;
        }
        // The box shows the page's text variable of that field, as one whole attribute value.
        const QString value = inputs.first().attrs.value(QStringLiteral("value"));
        static const QRegularExpression shows(QStringLiteral("^<%=\\s*(\\w+)\\s*(\\.|%>)"));
        const auto m = shows.match(value);
        if (!m.hasMatch() || m.captured(1) != f)
            fault(QStringLiteral("the input for %1 has the value '%2', not the field's text").arg(f, value));
        else
            note(QStringLiteral("input for %1 shows %2").arg(f, value));
    }
    for (const QString &function : {QStringLiteral("Save"), QStringLiteral("reback"), QStringLiteral("Del")}) {
        const QString body = functionBody(page, function);
        if (body.isNull()) {
            fault(QStringLiteral("no function %1 in the page's scripts").arg(function));
            continue;
        }
        checkNamesExist(page, function, formNamesUsed(body));
    }
    return faults ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    QString text;
    if ((mode == QLatin1String("list") || mode == QLatin1String("list-unique")) && args.size() == 2) {
        if (!readText(args[1], text))
            return 2;
        return checkList(parsePage(text), mode == QLatin1String("list-unique"));
    }
    if (mode == QLatin1String("edit") && args.size() == 3) {
        QString vo;
        if (!readText(args[1], text) || !readText(args[2], vo))
            return 2;
        return checkEdit(parsePage(text), vo);
    }
    std::fprintf(stderr, "usage: orvane-page-check list|list-unique PAGE | edit PAGE VO.java\n");
    return 2;
}
