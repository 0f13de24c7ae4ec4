// The generated mappings merged into a user's own struts-config.xml by its elements.
#include "sync/config_merge.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace orvane {

namespace {

// An element of the file by its characters: from "<" of its start tag to after its end tag.
struct Element {
    QString name;
    // Offsets into the parsed text, the ends exclusive: the start tag is [start, startTagEnd), the
    // end tag [endTagStart, end). For <x/> the last three are equal.
    qsizetype start = 0, startTagEnd = 0, endTagStart = 0, end = 0;
    bool empty() const { return endTagStart == end; } // <x/>
};

// The offsets in here hold only for the exact text that was parsed, so edits are collected against
// them and applied together at the end.
struct Parsed {
    QString error;
    Element root;
    QList<Element> children; // of the root, in order
    QStringList formBeanNames;
    struct Action {
        QString path;
        Element element;
    };
    QList<Action> actions; // of action-mappings
};

Parsed parse(const QString &text)
{
    Parsed p;
    QXmlStreamReader reader(text);
    QList<Element> open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            Element e;
            e.name = reader.name().toString();
            e.startTagEnd = reader.characterOffset();
            // The reader looks one character ahead: a tag starts at its "<", which no tag holds.
            e.start = text.lastIndexOf(QLatin1Char('<'), e.startTagEnd - 1);
            // The element itself is not on the stack yet, so a size of 2 means its parent is a
            // child of the root; a form-bean nested anywhere else is not counted.
            if (open.size() == 2 && open.last().name == QLatin1String("form-beans") && e.name == QLatin1String("form-bean"))
                p.formBeanNames << reader.attributes().value(QLatin1String("name")).toString();
            // Attributes can be read only at the start tag, so the action is stored now with its
            // end still unset and completed at its end tag.
            if (open.size() == 2 && open.last().name == QLatin1String("action-mappings") && e.name == QLatin1String("action"))
                p.actions.append({reader.attributes().value(QLatin1String("path")).toString(), e});
            open << e;
        } else if (token == QXmlStreamReader::EndElement) {
            Element e = open.takeLast();
            e.end = reader.characterOffset();
            // <x/> ends where its start tag ends.
            e.endTagStart = e.end == e.startTagEnd ? e.end : text.lastIndexOf(QLatin1Char('<'), e.end - 1);
            // After the pop, the stack's size is the depth: 0 for the root, 1 for its children, 2
            // for the actions. Comparing the start offsets makes sure that the stored action is
            // this very element, not an "action" under some other parent.
            if (open.isEmpty())
                p.root = e;
            else if (open.size() == 1)
                p.children << e;
            else if (open.size() == 2 && e.name == QLatin1String("action") && !p.actions.isEmpty()
                     && p.actions.last().element.start == e.start)
                p.actions.last().element = e;
        }
    }
    if (reader.hasError())
        p.error = QStringLiteral("%1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    else if (p.root.name != QLatin1String("struts-config"))
        p.error = QStringLiteral("1: the root element is <%1>, not <struts-config>").arg(p.root.name);
    return p;
}

qsizetype lineStart(const QString &text, qsizetype at)
{
    // The search starts before `at`, so a line break at `at` itself counts as the end of its own
    // line. In "ab\ncd" with `at` 4, the break is found at 2 and the line starts at 3.
    const qsizetype nl = text.lastIndexOf(QLatin1Char('\n'), at - 1);
    return nl < 0 ? 0 : nl + 1;
}

// The whole lines an element stands on, when nothing else stands on them; else the element.
std::pair<qsizetype, qsizetype> linesOf(const QString &text, const Element &e)
{
    const qsizetype from = lineStart(text, e.start);
    qsizetype to = text.indexOf(QLatin1Char('\n'), e.end);
    to = to < 0 ? text.size() : to + 1;
    // Only blanks may share the lines. "  <action/>\n" goes whole, its break included, so no blank
    // line is left behind; of "<a/><b/>" only the one element is taken.
    if (!text.mid(from, e.start - from).trimmed().isEmpty() || !text.mid(e.end, to - e.end).trimmed().isEmpty())
        return {e.start, e.end};
    return {from, to};
}

// A length of 0 makes it a pure insertion, an empty text a pure deletion.
struct Edit {
    qsizetype at = 0, length = 0; // replaced
    QString text;
    int order = 0; // at one place, the smaller goes first
};

QString applied(QString text, QList<Edit> edits)
{
    // Working from the end of the text backwards keeps the offsets of the edits still to come
    // valid. At one offset the larger order is applied first, and the smaller one then pushes it
    // to the right: new form-beans (0) and new action-mappings (1) both put before <controller>
    // come out in that order.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
        return a.at != b.at ? a.at > b.at : a.order > b.order;
    });
    for (const Edit &e : edits)
        text.replace(e.at, e.length, e.text);
    return text;
}

// Lines inserted before the line of an element's end tag, inside it; or into an empty one,
// which is opened.
void insertInto(const QString &text, const Element &e, const QString &lines, const QString &openLine,
                const QString &closeLine, QList<Edit> &edits, int order)
{
    if (e.empty()) {
        const qsizetype from = lineStart(text, e.start);
        const QString indent = text.mid(from, e.start - from).trimmed().isEmpty() ? text.mid(from, e.start - from) : QString();
        // The indent before the element stays in the text, so the opening line is trimmed and the
        // closing one gets a copy: "  <action-mappings/>" becomes "  <action-mappings>", the
        // lines, then "  </action-mappings>".
        edits.append({e.start, e.end - e.start, openLine.trimmed() + QLatin1Char('\n') + lines + indent + closeLine.trimmed(), order});
        return;
    }
    const qsizetype from = lineStart(text, e.endTagStart);
    // When both tags stand on one line, that line's start lies outside the element, so the lines
    // go directly before the end tag, after a break of their own.
    if (from >= e.startTagEnd)
        edits.append({from, 0, lines, order});
    else
        edits.append({e.endTagStart, 0, QLatin1Char('\n') + lines, order});
}

// Lines inserted before the first of the root's children named in `later` (the DTD's order),
// else before </struts-config>.
void insertBefore(const QString &text, const Parsed &p, const QStringList &later, const QString &lines,
                  QList<Edit> &edits, int order)
{
    // The children are in file order, so the earliest one that must come later decides the place,
    // whatever its position in `later`.
    for (const Element &c : p.children)
        if (later.contains(c.name)) {
            const qsizetype from = lineStart(text, c.start);
            // The start of the line serves only if it is inside the root and nothing but indent
            // precedes the child; otherwise the text would land before a sibling or outside the
            // root.
            if (from >= p.root.startTagEnd && text.mid(from, c.start - from).trimmed().isEmpty())
                edits.append({from, 0, lines, order});
            else
                edits.append({c.start, 0, lines, order});
            return;
        }
    insertInto(text, p.root, lines, {}, {}, edits, order);
}

// The pointer leads into p.children, so it is good only while `p` lives unchanged. Of several such
// children the first is taken, and null means there is none.
const Element *childNamed(const Parsed &p, const char *name)
{
    for (const Element &c : p.children)
        if (c.name == QLatin1String(name))
            return &c;
    return nullptr;
}

bool hasAction(const Parsed &p, const QString &path)
{
    return std::any_of(p.actions.cbegin(), p.actions.cend(), [&](const Parsed::Action &a) { return a.path == path; });
}

QString allBasePath() { return QStringLiteral("/allBaseAction"); }

} // namespace

ConfigMerge MergeIntoUsersConfig(const QString &file, const ConfigParts &parts, const QStringList &usersPaths)
{
    ConfigMerge m;
    const Parsed p = parse(file);
    if (!p.error.isEmpty()) {
        m.error = p.error;
        return m;
    }
    m.usersPaths = usersPaths;
    QString actions;
    for (const ConfigParts::Action &a : parts.actions) {
        // A path recorded as the user's stays theirs even if the file no longer has its action;
        // handing back happens only in RegenerateUsersConfig.
        if (hasAction(p, a.path) || usersPaths.contains(a.path)) {
            if (!m.usersPaths.contains(a.path))
                m.usersPaths << a.path;
            continue;
        }
        actions += a.element;
        m.generated.append({a.tableId, a.path});
    }
    // This action belongs to no table, so it is looked up on its own and is recorded neither as
    // generated nor as the user's.
    if (!hasAction(p, allBasePath()))
        actions += parts.allBaseAction;

    QList<Edit> edits;
    const Element *formBeans = childNamed(p, "form-beans");
    const QString bean = parts.formBean;
    const QString beanName = QStringLiteral("userActionForm");
    // A missing form-beans element is added whole with the bean inside; an existing one gets only
    // the bean, and only if none of that name is there.
    if (!formBeans)
        insertBefore(file, p,
                     {QStringLiteral("global-exceptions"), QStringLiteral("global-forwards"), QStringLiteral("action-mappings"),
                      QStringLiteral("controller"), QStringLiteral("message-resources"), QStringLiteral("plug-in")},
                     parts.formBeansOpen + bean + parts.formBeansClose, edits, 0);
    else if (!p.formBeanNames.contains(beanName))
        insertInto(file, *formBeans, bean, parts.formBeansOpen, parts.formBeansClose, edits, 0);
    if (!actions.isEmpty()) {
        if (const Element *mappings = childNamed(p, "action-mappings"))
            insertInto(file, *mappings, actions, parts.actionMappingsOpen, parts.actionMappingsClose, edits, 1);
        else
            insertBefore(file, p, {QStringLiteral("controller"), QStringLiteral("message-resources"), QStringLiteral("plug-in")},
                         parts.actionMappingsOpen + actions + parts.actionMappingsClose, edits, 1);
    }
    m.text = applied(file, edits);
    return m;
}

// All edits are made to `base`; `file` is only read, to see which of the user's actions are gone.
// The form bean is not added here: the base keeps what it holds.
ConfigMerge RegenerateUsersConfig(const QString &base, const ConfigParts &parts, const ConfigActions &recorded,
                                  const QStringList &usersPaths, const QString &file)
{
    ConfigMerge m;
    const Parsed p = parse(base);
    if (!p.error.isEmpty()) {
        m.error = p.error;
        return m;
    }
    // The user deleted their own action of a generated path: it is Orvane's again.
    QStringList handedBack;
    if (!file.isEmpty()) {
        const Parsed theirs = parse(file);
        // A file that does not parse hands nothing back, since its missing actions would otherwise
        // all look deleted by the user.
        if (theirs.error.isEmpty())
            for (const QString &path : usersPaths)
                if (!hasAction(theirs, path))
                    handedBack << path;
    }
    for (const QString &path : usersPaths)
        if (!handedBack.contains(path))
            m.usersPaths << path;
    // The base knows an action only by its path, so the recorded pairs lead from the old path to
    // the table, and `now` from the table to its present action. A renamed table is found this
    // way: 7 recorded as "/account" and now "/ledger" gets its new element where the old one
    // stood.
    QHash<QString, qint64> tableOfPath;
    for (const auto &[table, path] : recorded)
        tableOfPath.insert(path, table);
    // The pointers lead into parts.actions, which must not change while they are in use.
    QHash<qint64, const ConfigParts::Action *> now;
    for (const ConfigParts::Action &a : parts.actions)
        now.insert(a.tableId, &a);

    QList<Edit> edits;
    QSet<qint64> placed;
    for (const Parsed::Action &a : p.actions) {
        if (handedBack.contains(a.path)) {
            // Gone from the generated side as from the user's file; the generated one is added.
            const auto [from, to] = linesOf(base, a.element);
            edits.append({from, to - from, QString(), 0});
            continue;
        }
        const auto it = tableOfPath.constFind(a.path);
        // A table is replaced once; a second action of the same path in the base is left as it is.
        if (it == tableOfPath.cend() || placed.contains(it.value()))
            continue; // the user's own
        const auto [from, to] = linesOf(base, a.element);
        const ConfigParts::Action *next = now.value(it.value());
        // In its place: the table's new element, or nothing when the table left the project.
        edits.append({from, to - from, next ? next->element : QString(), 0});
        placed.insert(it.value());
        if (next)
            m.generated.append({next->tableId, next->path});
    }
    QString added;
    for (const ConfigParts::Action &a : parts.actions) {
        if (placed.contains(a.tableId))
            continue;
        // `p` shows the base before the edits, so a handed-back path may still be found there
        // although its action is being removed. Without the exception it would be taken for the
        // user's again and never generated.
        if (!handedBack.contains(a.path) && (hasAction(p, a.path) || m.usersPaths.contains(a.path))) {
            if (!m.usersPaths.contains(a.path))
                m.usersPaths << a.path;
            continue;
        }
        added += a.element;
        m.generated.append({a.tableId, a.path});
    }
    if (!added.isEmpty()) {
        if (const Element *mappings = childNamed(p, "action-mappings"))
            insertInto(base, *mappings, added, parts.actionMappingsOpen, parts.actionMappingsClose, edits, 1);
        else
            insertBefore(base, p, {QStringLiteral("controller"), QStringLiteral("message-resources"), QStringLiteral("plug-in")},
                         parts.actionMappingsOpen + added + parts.actionMappingsClose, edits, 1);
    }
    m.text = applied(base, edits);
    return m;
}

} // namespace orvane
