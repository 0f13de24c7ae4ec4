// The rules over one table's metadata. Each rule reads the names the way the generators write
// them (see src/core/generators): the Java code takes FieldName as stored, the list page and
// the Oracle checks trim it, the Oracle script upper-cases and quotes it.
#include "check/check.h"

#include "generators/naming.h"
#include "model/field_set.h"
#include "text/text.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace orvane {

namespace {

// The findings are written in English; the window installs their Chinese translation, the
// command line none.
struct CheckText {
    Q_DECLARE_TR_FUNCTIONS(orvane::Check)
};

// The clauses of one finding, one after the other.
QString Clauses(const QStringList &clauses)
{
    return clauses.join(CheckText::tr("; ", "between the clauses of one finding"));
}

const QString kObject = QStringLiteral("Object");

// "quoted" for a message.
QString Q(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// A name without the blanks and control characters at its end: Java reads "Name " as Name,
// and the list page trims it the same way.
QString TrimEnd(const QString &name)
{
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1).unicode() <= 0x20)
        --end;
    return name.left(end);
}

bool StartsBlank(const QString &name) { return !name.isEmpty() && name.at(0).unicode() <= 0x20; }

// The name the generated Java code declares for a field, when it is one Java accepts.
bool JavaFieldName(const FieldRow &f, QString *name)
{
    if (StartsBlank(f.FieldName))
        return false;
    *name = TrimEnd(f.FieldName);
    return IsJavaIdentifier(*name);
}

using Ordered = QList<const FieldRow *>;

// The field rows in the run's order: Seq ascending with NULL first, ties by ID.
Ordered InRunOrder(const FieldRows &fields)
{
    Ordered rows;
    rows.reserve(fields.size());
    for (const FieldRow &f : fields)
        rows << &f;
    std::stable_sort(rows.begin(), rows.end(), [](const FieldRow *a, const FieldRow *b) {
        if (a->Seq.has_value() != b->Seq.has_value())
            return !a->Seq.has_value();
        if (a->Seq && *a->Seq != *b->Seq)
            return *a->Seq < *b->Seq;
        return a->ID < b->ID;
    });
    return rows;
}

// The key lookups of the run: the first row of the key fields, the first of the second-key fields.
const FieldRow *FirstIn(const Ordered &ordered, FieldSet set)
{
    for (const FieldRow *f : ordered)
        if (InFieldSet(*f, set))
            return f;
    return nullptr;
}

Finding TableFinding(const TableRow &t, Severity s, const char *rule, const QString &message)
{
    Finding f;
    f.TableID = t.TableID;
    f.TableName = t.TableName;
    f.severity = s;
    f.rule = QString::fromLatin1(rule);
    f.message = message;
    return f;
}

Finding FieldFinding(const TableRow &t, const FieldRow &row, Severity s, const char *rule, const QString &message)
{
    Finding f = TableFinding(t, s, rule, message);
    f.FieldRowID = row.ID;
    f.FieldName = row.FieldName;
    f.Seq = row.Seq;
    return f;
}

// The variables Jasper declares itself in the servlet method a JSP page becomes. `exception`
// is declared only in error pages, which the edit page is not.
const QSet<QString> &JspNames()
{
    static const QSet<QString> names = {
        QStringLiteral("request"), QStringLiteral("response"),   QStringLiteral("pageContext"),
        QStringLiteral("session"), QStringLiteral("application"), QStringLiteral("config"),
        QStringLiteral("out"),     QStringLiteral("page"),        QStringLiteral("_jspx_out"),
        QStringLiteral("_jspx_page_context")};
    return names;
}

// The locals and catch parameters of the data-access methods that take the value object
// «ClassName» «ClassName» (insertAll, insert, insertMax, update) or a ResultSet rs (getBean),
// and the class's own fields they use, which such a parameter hides.
const QSet<QString> &DaoObjectMethodLocals()
{
    static const QSet<QString> names = {QStringLiteral("lngReturn"), QStringLiteral("blnReturn"),
                                        QStringLiteral("dbConn"),    QStringLiteral("con"),
                                        QStringLiteral("ps"),        QStringLiteral("sql"),
                                        QStringLiteral("rs"),        QStringLiteral("sqlException"),
                                        QStringLiteral("log"),       QStringLiteral("updateCon"),
                                        QStringLiteral("Msg")};
    return names;
}

// The locals and catch parameters of the data-access methods that take the key (and second
// key) as parameters: delete(key) and find(key).
const QSet<QString> &DaoKeyMethodLocals()
{
    static const QSet<QString> names = {QStringLiteral("blnReturn"), QStringLiteral("dbConn"),
                                        QStringLiteral("con"),       QStringLiteral("ps"),
                                        QStringLiteral("sql"),       QStringLiteral("rs"),
                                        QStringLiteral("result"),    QStringLiteral("sqlException")};
    return names;
}

// The data-access class's own fields that delete(key) and find(key) use: a key parameter of
// the same name hides them.
const QSet<QString> &DaoKeyMethodFields()
{
    static const QSet<QString> names = {QStringLiteral("log"), QStringLiteral("updateCon")};
    return names;
}

// The classes the generated code names without their package where the value object's package
// would take their place or make them ambiguous (java.lang, the on-demand imports, and
// java.sql.Timestamp in the value object's own file), with the code that names them (a text
// to translate).
const QHash<QString, const char *> &UsedTypes()
{
    static const QHash<QString, const char *> types = [] {
        QHash<QString, const char *> h;
        const char *const vo = QT_TRANSLATE_NOOP("orvane::Check", "the value object"),
                          *const dao = QT_TRANSLATE_NOOP("orvane::Check", "the data-access class"),
                          *const action = QT_TRANSLATE_NOOP("orvane::Check", "the action"),
                          *const edit = QT_TRANSLATE_NOOP("orvane::Check", "the edit page");
        for (const char *n : {"String", "StringBuffer"})
            h.insert(QString::fromLatin1(n), vo);
        h.insert(QStringLiteral("Timestamp"), vo);
        for (const char *n : {"Connection", "PreparedStatement", "ResultSet", "SQLException", "NullPointerException"})
            h.insert(QString::fromLatin1(n), dao);
        h.insert(QStringLiteral("DoFunction"), dao);
        for (const char *n : {"Integer", "Object", "AllBaseAction", "ActionMapping", "ActionForm", "ActionForward",
                              "HttpServletRequest", "HttpServletResponse"})
            h.insert(QString::fromLatin1(n), action);
        h.insert(QStringLiteral("ExtendCalendar"), edit);
        return h;
    }();
    return types;
}

// The names the list page's FindEdit script uses besides its parameters: a key parameter of
// the same name hides them.
const QSet<QString> &FindEditNames()
{
    static const QSet<QString> names = {QStringLiteral("form1"), QStringLiteral("document")};
    return names;
}

QSet<QString> Latin1Set(std::initializer_list<const char *> names)
{
    QSet<QString> set;
    for (const char *n : names)
        set.insert(QString::fromLatin1(n));
    return set;
}

// The public classes of java.util (JDK 17), which the action imports on demand.
const QSet<QString> &JavaUtilTypes()
{
    static const QSet<QString> names = Latin1Set(
        {"AbstractCollection", "AbstractList", "AbstractMap", "AbstractQueue", "AbstractSequentialList", "AbstractSet",
         "ArrayDeque", "ArrayList", "Arrays", "Base64", "BitSet", "Calendar", "Collection", "Collections", "Comparator",
         "ConcurrentModificationException", "Currency", "Date", "Deque", "Dictionary", "DoubleSummaryStatistics",
         "DuplicateFormatFlagsException", "EmptyStackException", "EnumMap", "EnumSet", "Enumeration", "EventListener",
         "EventListenerProxy", "EventObject", "FormatFlagsConversionMismatchException", "Formattable",
         "FormattableFlags", "Formatter", "FormatterClosedException", "GregorianCalendar", "HashMap", "HashSet",
         "Hashtable", "HexFormat", "IdentityHashMap", "IllegalFormatCodePointException",
         "IllegalFormatConversionException", "IllegalFormatException", "IllegalFormatFlagsException",
         "IllegalFormatPrecisionException", "IllegalFormatWidthException", "IllformedLocaleException",
         "InputMismatchException", "IntSummaryStatistics", "InvalidPropertiesFormatException", "Iterator",
         "LinkedHashMap", "LinkedHashSet", "LinkedList", "List", "ListIterator", "ListResourceBundle", "Locale",
         "LongSummaryStatistics", "Map", "MissingFormatArgumentException", "MissingFormatWidthException",
         "MissingResourceException", "NavigableMap", "NavigableSet", "NoSuchElementException", "Objects", "Observable",
         "Observer", "Optional", "OptionalDouble", "OptionalInt", "OptionalLong", "PrimitiveIterator", "PriorityQueue",
         "Properties", "PropertyPermission", "PropertyResourceBundle", "Queue", "Random", "RandomAccess",
         "ResourceBundle", "Scanner", "ServiceConfigurationError", "ServiceLoader", "Set", "SimpleTimeZone",
         "SortedMap", "SortedSet", "Spliterator", "Spliterators", "SplittableRandom", "Stack", "StringJoiner",
         "StringTokenizer", "TimeZone", "Timer", "TimerTask", "TooManyListenersException", "TreeMap", "TreeSet", "UUID",
         "UnknownFormatConversionException", "UnknownFormatFlagsException", "Vector", "WeakHashMap"});
    return names;
}

// The public classes of org.apache.struts.action (Struts 1.1), which the action imports on demand.
const QSet<QString> &StrutsActionTypes()
{
    static const QSet<QString> names = Latin1Set(
        {"Action", "ActionError", "ActionErrors", "ActionForm", "ActionFormBean", "ActionFormBeans", "ActionForward",
         "ActionForwards", "ActionMapping", "ActionMappings", "ActionMessage", "ActionMessages", "ActionServlet",
         "ActionServletWrapper", "DynaActionForm", "DynaActionFormClass", "ExceptionHandler", "PlugIn",
         "RequestActionMapping", "RequestProcessor", "SessionActionMapping"});
    return names;
}

// The public classes of javax.servlet.http (Servlet 4.0), which the action and the pages import
// on demand.
const QSet<QString> &ServletHttpTypes()
{
    static const QSet<QString> names = Latin1Set(
        {"Cookie", "HttpFilter", "HttpServlet", "HttpServletMapping", "HttpServletRequest", "HttpServletRequestWrapper",
         "HttpServletResponse", "HttpServletResponseWrapper", "HttpSession", "HttpSessionActivationListener",
         "HttpSessionAttributeListener", "HttpSessionBindingEvent", "HttpSessionBindingListener", "HttpSessionContext",
         "HttpSessionEvent", "HttpSessionIdListener", "HttpSessionListener", "HttpUpgradeHandler", "HttpUtils",
         "MappingMatch", "Part", "PushBuilder", "WebConnection"});
    return names;
}

// The public classes of javax.servlet and javax.servlet.jsp, which Jasper imports on demand into
// every page.
const QSet<QString> &ServletPageTypes()
{
    static const QSet<QString> names = Latin1Set(
        {"AsyncContext", "AsyncEvent", "AsyncListener", "DispatcherType", "Filter", "FilterChain", "FilterConfig",
         "FilterRegistration", "GenericFilter", "GenericServlet", "HttpConstraintElement",
         "HttpMethodConstraintElement", "MultipartConfigElement", "ReadListener", "Registration", "RequestDispatcher",
         "Servlet", "ServletConfig", "ServletContainerInitializer", "ServletContext", "ServletContextAttributeEvent",
         "ServletContextAttributeListener", "ServletContextEvent", "ServletContextListener", "ServletException",
         "ServletInputStream", "ServletOutputStream", "ServletRegistration", "ServletRequest",
         "ServletRequestAttributeEvent", "ServletRequestAttributeListener", "ServletRequestEvent",
         "ServletRequestListener", "ServletRequestWrapper", "ServletResponse", "ServletResponseWrapper",
         "ServletSecurityElement", "SessionCookieConfig", "SessionTrackingMode", "SingleThreadModel",
         "UnavailableException", "WriteListener", "ErrorData", "HttpJspPage", "JspApplicationContext", "JspContext",
         "JspEngineInfo", "JspException", "JspFactory", "JspPage", "JspTagException", "JspWriter", "PageContext",
         "SkipPageException"});
    return names;
}

// Where the generated code imports a class of the same simple name as «ClassName», so that the
// name there is ambiguous (two imports on demand) or means the imported class (one by name);
// empty when nowhere.
QString ImportClash(const TableRow &t)
{
    const QString &name = t.ClassName;
    QStringList where;
    // The default import template imports these by name into the data-access class, where they
    // win over the value object of the class's own package.
    if (Latin1Set({"Properties", "Collection", "ArrayList", "DbConn", "Log", "LogFactory"}).contains(name))
        where << CheckText::tr("the data-access class imports %1 by name (the import template) (javac)").arg(name);
    // The action imports the value object's package on demand; from its own package (PackName
    // with "dao" made "struts") that is as weak as java.util.* and the others.
    const bool actionElsewhere = ActionPackName(t.PackName) != t.PackName;
    if (Latin1Set({"Log", "LogFactory"}).contains(name))
        where << CheckText::tr("the action imports %1 by name (javac)").arg(name);
    else if (actionElsewhere
             && (JavaUtilTypes().contains(name) || StrutsActionTypes().contains(name)
                 || ServletHttpTypes().contains(name)))
        where << CheckText::tr("the action imports java.util.*, javax.servlet.http.* and "
                               "org.apache.struts.action.*, so %1 there is ambiguous (javac)")
                     .arg(name);
    if (ServletPageTypes().contains(name) || ServletHttpTypes().contains(name))
        where << CheckText::tr("Jasper imports javax.servlet.*, javax.servlet.http.* and javax.servlet.jsp.* into "
                               "the list and edit pages, so %1 there is ambiguous (JSP compiler)")
                     .arg(name);
    return Clauses(where);
}

// The words a JavaScript page script may not use as a parameter name that Java allows as one.
const QSet<QString> &JavaScriptReserved()
{
    static const QSet<QString> names = {QStringLiteral("debugger"), QStringLiteral("delete"),
                                        QStringLiteral("export"),   QStringLiteral("function"),
                                        QStringLiteral("in"),       QStringLiteral("typeof"),
                                        QStringLiteral("var"),      QStringLiteral("with")};
    return names;
}

bool IsHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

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

// Where a text inside a Java // comment breaks the class: a malformed \u escape (javac reads
// escapes before comments), or a line break, written or escaped, followed by more text.
QString CommentFault(const QString &text)
{
    QString decoded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'u') {
            // An escape only when an even number of backslashes comes before it.
            qsizetype before = 0;
            for (qsizetype k = i - 1; k >= 0 && text.at(k) == u'\\'; --k)
                ++before;
            if (before % 2 == 0) {
                qsizetype k = i + 1;
                while (k < text.size() && text.at(k) == u'u')
                    ++k;
                bool ok = k + 4 <= text.size();
                for (qsizetype h = k; ok && h < k + 4; ++h)
                    ok = IsHex(text.at(h));
                if (!ok)
                    return QStringLiteral("a malformed \\u escape");
                decoded += QChar(char16_t(text.mid(k, 4).toUInt(nullptr, 16)));
                i = k + 3;
                continue;
            }
        }
        decoded += c;
    }
    const qsizetype brk = [&] {
        for (qsizetype i = 0; i < decoded.size(); ++i)
            if (decoded.at(i) == u'\n' || decoded.at(i) == u'\r')
                return i;
        return qsizetype(-1);
    }();
    if (brk >= 0 && !Trimmed(decoded.mid(brk)).isEmpty())
        return QStringLiteral("a line break followed by more text");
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

struct OracleType {
    int min, max;
};

// The lengths Oracle allows for the types that take one (without extended string sizes).
const QHash<QString, OracleType> &OracleLengths()
{
    static const QHash<QString, OracleType> types = {
        {QStringLiteral("VARCHAR2"), {1, 4000}},  {QStringLiteral("VARCHAR"), {1, 4000}},
        {QStringLiteral("NVARCHAR2"), {1, 2000}}, {QStringLiteral("CHAR"), {1, 2000}},
        {QStringLiteral("NCHAR"), {1, 1000}},     {QStringLiteral("RAW"), {1, 2000}},
        {QStringLiteral("NUMBER"), {1, 38}},      {QStringLiteral("NUMERIC"), {1, 38}},
        {QStringLiteral("DECIMAL"), {1, 38}},     {QStringLiteral("DEC"), {1, 38}},
        {QStringLiteral("FLOAT"), {1, 126}},      {QStringLiteral("TIMESTAMP"), {0, 9}},
    };
    return types;
}

// Oracle types that take no length in parentheses.
const QSet<QString> &OracleTypesWithoutLength()
{
    static const QSet<QString> types = {
        QStringLiteral("DATE"),          QStringLiteral("LONG"),          QStringLiteral("INTEGER"),
        QStringLiteral("INT"),           QStringLiteral("SMALLINT"),      QStringLiteral("REAL"),
        QStringLiteral("CLOB"),          QStringLiteral("NCLOB"),         QStringLiteral("BLOB"),
        QStringLiteral("BFILE"),         QStringLiteral("BINARY_FLOAT"),  QStringLiteral("BINARY_DOUBLE"),
        QStringLiteral("ROWID"),         QStringLiteral("LONG RAW"),      QStringLiteral("DOUBLE PRECISION"),
        QStringLiteral("XMLTYPE"),
        // Their precision stands inside the type's words, where the script cannot write it.
        QStringLiteral("TIMESTAMP WITH TIME ZONE"), QStringLiteral("TIMESTAMP WITH LOCAL TIME ZONE"),
        QStringLiteral("INTERVAL YEAR TO MONTH"),   QStringLiteral("INTERVAL DAY TO SECOND")};
    return types;
}

// Oracle types that refuse to go without a length; the script writes none for an empty Length.
const QSet<QString> &OracleTypesNeedingLength()
{
    static const QSet<QString> types = {QStringLiteral("VARCHAR2"), QStringLiteral("VARCHAR"),
                                        QStringLiteral("NVARCHAR2"), QStringLiteral("RAW")};
    return types;
}

// What the Oracle script writes after the column name, as the generator does.
QString ScriptType(const FieldRow &f) { return f.FieldType + OracleLengthPart(f); }

QString Column(const FieldRow &f) { return Q(f.FieldName.toUpper()); }

} // namespace

// ---- errors ----

void CheckNoKey(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields)
        if (InFieldSet(f, FieldSet::KeyFields))
            return;
    out << TableFinding(t, Severity::Error, "no-key",
                        CheckText::tr("The table has no key field (no row with Prim): the data-access class's find, "
                                      "delete and update and the action's getBean are written without a key and do "
                                      "not compile (javac), and the list page's FindEdit script does not parse."));
}

void CheckClassName(const TableRow &t, const FieldRows &, Findings &out)
{
    const QString &name = t.ClassName;
    QString why;
    if (name.isEmpty())
        why = CheckText::tr("ClassName is empty: every generated class is declared without a name and does not "
                            "compile (javac).");
    else if (IsJavaKeyword(name))
        why = CheckText::tr("ClassName %1 is a Java keyword: \"public class %2\" of the value object does not "
                            "compile (javac).")
                  .arg(Q(name), name);
    else if (!IsJavaIdentifier(name))
        why = CheckText::tr("ClassName %1 is not a Java identifier: the value object's class does not compile or "
                            "does not match its file %2.java (javac).")
                  .arg(Q(name), name);
    else if (IsRestrictedTypeName(name))
        why = CheckText::tr("ClassName %1 may not name a class in Java 17: \"public class %2\" of the value object "
                            "does not compile (javac).")
                  .arg(Q(name), name);
    if (why.isEmpty()) {
        if (const char *user = UsedTypes().value(name))
            why = CheckText::tr("ClassName %1 is also a class that %2 names without its package: there it means the "
                                "value object or is ambiguous, and it does not compile (javac).")
                      .arg(Q(name), CheckText::tr(user));
        else if (const QString clash = ImportClash(t); !clash.isEmpty())
            why = CheckText::tr("ClassName %1 is also the name of a class the generated code imports: %2.")
                      .arg(Q(name), clash);
        else if (ActionClassName(name) == QLatin1String("AllBaseAction"))
            why = CheckText::tr("ClassName %1 makes the action class AllBaseAction, which then extends itself "
                                "(javac).")
                      .arg(Q(name));
    }
    if (!why.isEmpty())
        out << TableFinding(t, Severity::Error, "class-name", why);
}

void CheckPackName(const TableRow &t, const FieldRows &, Findings &out)
{
    const QString pack = Trimmed(t.PackName);
    QString why;
    if (pack.isEmpty()) {
        why = CheckText::tr("PackName is empty: \"package  ;\" of the value object does not compile (javac).");
    } else {
        for (const QString &part : pack.split(QLatin1Char('.'))) {
            const QString p = part.trimmed();
            if (IsJavaKeyword(p)) {
                why = CheckText::tr("PackName %1 is not a Java package name (%2 is a Java keyword): the package line "
                                    "of every generated class does not compile (javac).")
                          .arg(Q(t.PackName), Q(p));
                break;
            }
            if (!IsJavaIdentifier(p)) {
                why = CheckText::tr("PackName %1 is not a Java package name (%2 is not a Java identifier): the "
                                    "package line of every generated class does not compile (javac).")
                          .arg(Q(t.PackName), Q(p));
                break;
            }
        }
    }
    if (!why.isEmpty())
        out << TableFinding(t, Severity::Error, "pack-name", why);
}

void CheckFieldName(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields) {
        const QString name = TrimEnd(f.FieldName);
        QString why;
        if (Trimmed(f.FieldName).isEmpty())
            why = CheckText::tr("FieldName is empty: the value object declares a field without a name and does not "
                                "compile (javac).");
        else if (StartsBlank(f.FieldName))
            why = CheckText::tr("FieldName %1 starts with a blank: the value object's accessor \"get%2()\" splits "
                                "in two and does not compile (javac).")
                      .arg(Q(f.FieldName), f.FieldName);
        else if (IsJavaKeyword(name))
            why = CheckText::tr("FieldName %1 is a Java keyword: the value object's \"private %2  %3;\" does not "
                                "compile (javac).")
                      .arg(Q(name), f.JavaType, name);
        else if (!IsJavaIdentifier(name))
            why = CheckText::tr("FieldName %1 is not a Java identifier: the value object's \"private %2  %3;\" does "
                                "not compile (javac).")
                      .arg(Q(name), f.JavaType, name);
        if (!why.isEmpty())
            out << FieldFinding(t, f, Severity::Error, "field-name", why);
    }
}

void CheckDeclaredNames(const TableRow &t, const FieldRows &fields, Findings &out)
{
    const QString lower = LowerClassName(t.ClassName);
    // The class name itself, as the variables the generated code names after it.
    if (JspNames().contains(lower))
        out << TableFinding(t, Severity::Error, "declared-name",
                            CheckText::tr("ClassName %1 in lower case is %2, which the JSP compiler declares itself: "
                                          "the edit page's \"%3 %2=...\" does not compile (JSP compiler)%4.")
                                .arg(Q(t.ClassName), lower, t.ClassName,
                                     lower == QLatin1String("request")
                                         ? CheckText::tr(", nor do the action's add, edit and getBean, whose "
                                                         "parameter is request (javac)")
                                         : QString()));
    if (DaoObjectMethodLocals().contains(t.ClassName))
        out << TableFinding(t, Severity::Error, "declared-name",
                            CheckText::tr("ClassName %1 is also a name the data-access class's insert(%1 %1) "
                                          "declares or uses itself, so it does not compile (javac).")
                                .arg(t.ClassName));

    for (const FieldRow &f : fields) {
        QString name;
        if (!JavaFieldName(f, &name))
            continue; // the name rule speaks for it
        QStringList where;
        if (name == QLatin1String("Msg"))
            where << CheckText::tr("the value object declares Msg itself (\"public String Msg;\") and does not "
                                   "compile (javac)");
        if (name == QLatin1String("Class"))
            where << CheckText::tr("the value object's accessor getClass() would override Object's final "
                                   "getClass() (javac)");
        if (name == QLatin1String("Status") || name == QLatin1String("Exc"))
            where << CheckText::tr("the edit page declares %1 itself, so its String  %1=\"\" does not compile "
                                   "(JSP compiler)")
                         .arg(name);
        if (JspNames().contains(name))
            where << CheckText::tr("the JSP compiler declares %1 in every page, so the edit page's String  %1=\"\" "
                                   "does not compile (JSP compiler)")
                         .arg(name);
        if (name == lower && !lower.isEmpty())
            where << CheckText::tr("the edit page and the action's getBean name the value object %1, so \"String  "
                                   "%1\" is declared twice (JSP compiler, javac)")
                         .arg(name);
        if (name == QLatin1String("request"))
            where << CheckText::tr("the action's getBean takes the parameter request and declares it again (javac)");
        if (!where.isEmpty())
            out << FieldFinding(t, f, Severity::Error, "declared-name",
                                CheckText::tr("FieldName %1 is a name the generated code declares itself: %2.")
                                    .arg(Q(name), Clauses(where)));
    }
}

void CheckKeyParameters(const TableRow &t, const FieldRows &fields, Findings &out)
{
    const Ordered ordered = InRunOrder(fields);
    const FieldRow *key = FirstIn(ordered, FieldSet::KeyFields);
    const FieldRow *second = FirstIn(ordered, FieldSet::SecondKeyFields);
    if (key && key == second) {
        out << FieldFinding(t, *key, Severity::Error, "key-parameter",
                            CheckText::tr("The field is the key and the second key at once: the data-access class's "
                                          "delete and find take %1 twice as a parameter and do not compile (javac).")
                                .arg(TrimEnd(key->FieldName)));
        return;
    }
    const QString lower = LowerClassName(t.ClassName);
    for (const FieldRow *row : {key, second}) {
        QString name;
        if (!row || !JavaFieldName(*row, &name))
            continue;
        QStringList where;
        if (DaoKeyMethodLocals().contains(name))
            where << CheckText::tr("the data-access class's delete or find takes it as a parameter and declares a "
                                   "local %1 too (javac)")
                         .arg(name);
        if (DaoKeyMethodFields().contains(name))
            where << CheckText::tr("the data-access class's delete or find takes it as a parameter, which hides "
                                   "the class's own %1 that the method uses (javac)")
                         .arg(name);
        if (name == QLatin1String("i"))
            where << CheckText::tr("the data-access class's delete(String[]) takes it as a parameter and counts "
                                   "with a local i too (javac)");
        if (JavaScriptReserved().contains(name))
            where << CheckText::tr("the list page's FindEdit script takes it as a parameter, and %1 is a reserved "
                                   "word of JavaScript, so the script does not parse (browser)")
                         .arg(name);
        if (FindEditNames().contains(name))
            where << CheckText::tr("the list page's FindEdit script takes it as a parameter, which hides the %1 "
                                   "the script uses, so a click on a key fails (browser)")
                         .arg(name);
        if (row == key && lower == QLatin1Char('a') + name)
            where << CheckText::tr("the action's findEdit and detail declare a%1 for its values and %2 for the "
                                   "value object, the same name (javac)")
                         .arg(name, lower);
        if (!where.isEmpty())
            out << FieldFinding(t, *row, Severity::Error, "key-parameter",
                                CheckText::tr("Key field %1 clashes with a name the generated code declares: %2.")
                                    .arg(Q(name), Clauses(where)));
    }
}

void CheckSameNames(const TableRow &t, const FieldRows &fields, Findings &out)
{
    const Ordered ordered = InRunOrder(fields);
    QHash<QString, const FieldRow *> seen;
    for (const FieldRow *row : ordered) {
        const FieldRow &f = *row;
        const QString name = TrimEnd(f.FieldName);
        if (name.isEmpty())
            continue;
        const QString upper = name.toUpper();
        const auto it = seen.constFind(upper);
        if (it == seen.constEnd()) {
            seen.insert(upper, &f);
            continue;
        }
        const QString other = TrimEnd((*it)->FieldName);
        // The script quotes the names with their blanks: "REMARK" and "REMARK " are two columns
        // (the blanks are an error of their own).
        if (other != name && f.FieldName.toUpper() != (*it)->FieldName.toUpper())
            continue;
        if (other == name)
            out << FieldFinding(t, f, Severity::Error, "same-name",
                                CheckText::tr("FieldName %1 is used twice: the value object declares the field %2 "
                                              "twice and does not compile (javac).")
                                    .arg(Q(name), name));
        else
            out << FieldFinding(t, f, Severity::Error, "same-name",
                                CheckText::tr("FieldNames %1 and %2 differ only in case: the Oracle script declares "
                                              "the column %3 twice, which Oracle refuses.")
                                    .arg(Q(other), Q(name), Q(upper)));
    }
}

void CheckJavaType(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields) {
        if (IsIntType(f.JavaType) || f.JavaType == kJavaString || f.JavaType == kJavaTimestamp)
            continue;
        // "String " with trailing blanks is written where only String is read, and Object takes
        // the request's text and has setObject/getObject: both compile.
        if (!StartsBlank(f.JavaType) && (TrimEnd(f.JavaType) == kJavaString || TrimEnd(f.JavaType) == kObject))
            continue;
        out << FieldFinding(t, f, Severity::Error, "java-type",
                            CheckText::tr("JavaType %1 is not exactly int, String or Timestamp: the action's getBean "
                                          "has no way to read the request parameter into it and does not compile "
                                          "(javac).")
                                .arg(Q(f.JavaType)));
    }
}

void CheckKeyLength(const TableRow &t, const FieldRows &fields, Findings &out)
{
    const Ordered ordered = InRunOrder(fields);
    const FieldRow *key = FirstIn(ordered, FieldSet::KeyFields);
    if (!key || IsIntType(key->JavaType) || key->Length)
        return;
    out << FieldFinding(t, *key, Severity::Error, "key-length",
                        CheckText::tr("The key is not an int and has no Length: the data-access class's insertMax "
                                      "pads the new key with \"getMax(rs.getInt(1),)\" and does not compile (javac)."));
}

void CheckKeyType(const TableRow &t, const FieldRows &fields, Findings &out)
{
    const Ordered ordered = InRunOrder(fields);
    const FieldRow *key = FirstIn(ordered, FieldSet::KeyFields);
    const FieldRow *second = FirstIn(ordered, FieldSet::SecondKeyFields);
    if (key && key->JavaType == kJavaTimestamp)
        out << FieldFinding(t, *key, Severity::Error, "key-type",
                            CheckText::tr("The key is a Timestamp: the action's getBean assigns it the request's text "
                                          "and the data-access class's delete(String[]) passes it on as text, which "
                                          "do not compile (javac); a key is an int or a String."));
    if (second && second != key && key && second->JavaType == kJavaTimestamp)
        out << FieldFinding(t, *second, Severity::Error, "key-type",
                            CheckText::tr("The second key is a Timestamp: the action's findEdit and detail and the "
                                          "data-access class's delete(String[]) pass the request's text for it, "
                                          "which does not compile (javac); a key is an int or a String."));
}

void CheckOracleTypeLength(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields) {
        const QString type = Trimmed(f.FieldType).toUpper();
        // Only a length the script writes can be one Oracle refuses.
        const bool written = !OracleLengthPart(f).isEmpty();
        QString why;
        if (type.isEmpty())
            why = CheckText::tr("FieldType is empty: the Oracle script declares the column %1 without a type, which "
                                "Oracle refuses.")
                      .arg(Column(f));
        else if (written && OracleTypesWithoutLength().contains(type))
            why = CheckText::tr("FieldType %1 takes no length: the Oracle script declares %2 %3, which Oracle refuses.")
                      .arg(Q(f.FieldType), Column(f), ScriptType(f));
        else if (!f.Length && OracleTypesNeedingLength().contains(type))
            why = CheckText::tr("FieldType %1 needs a Length: the Oracle script declares %2 %3, which Oracle refuses.")
                      .arg(Q(f.FieldType), Column(f), ScriptType(f));
        if (!why.isEmpty())
            out << FieldFinding(t, f, Severity::Error, "oracle-type-length", why);
    }
}

void CheckOracleLengthRange(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields) {
        const QString type = Trimmed(f.FieldType).toUpper();
        if (OracleLengthPart(f).isEmpty() || !OracleLengths().contains(type))
            continue;
        const OracleType range = OracleLengths().value(type);
        if (*f.Length >= range.min && *f.Length <= range.max)
            continue;
        out << FieldFinding(t, f, Severity::Error, "oracle-length-range",
                            CheckText::tr("Length %1 is outside %2 to %3, what Oracle allows for %4: the Oracle "
                                          "script's %5 %6 is refused by Oracle.")
                                .arg(QString::number(*f.Length), QString::number(range.min),
                                     QString::number(range.max), type, Column(f), ScriptType(f)));
    }
}

void CheckCNameScript(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields) {
        if (f.YNNull)
            continue; // only fields that may not be empty are checked by Save
        const QString fault = ScriptStringFault(f.CName);
        if (fault.isEmpty())
            continue;
        out << FieldFinding(t, f, Severity::Error, "cname-script",
                            CheckText::tr("CName %1 holds %2: it stands in a quoted string of the edit page's Save "
                                          "script, which then does not run, so no record can be saved (browser).")
                                .arg(Q(f.CName), fault));
    }
}

void CheckComments(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields) {
        QStringList where;
        // The action's getBean: "//«CName»  «Desca»" for every field but the key.
        if (InFieldSet(f, FieldSet::NonKeyFields)) {
            const QString fault = CommentFault(f.CName + QStringLiteral("  ") + f.Desca);
            if (!fault.isEmpty())
                where << CheckText::tr("the action's getBean (javac)");
        }
        // The edit page: "//«CName»    «Desca»", both trimmed, when CName is not empty.
        const QString cname = Trimmed(f.CName);
        if (!cname.isEmpty() && !CommentFault(cname + QStringLiteral("    ") + Trimmed(f.Desca)).isEmpty())
            where << CheckText::tr("the edit page (JSP compiler)");
        if (where.isEmpty())
            continue;
        out << FieldFinding(t, f, Severity::Error, "comment-text",
                            CheckText::tr("CName or Desca holds a line break or a malformed \\u escape: it stands in "
                                          "a // comment of %1, which then does not compile.")
                                .arg(where.join(CheckText::tr(" and ", "between the two places of one finding"))));
    }
}

void CheckJspDelimiters(const TableRow &t, const FieldRows &fields, Findings &out)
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
                                 .arg(subject, value, TrimEnd(f.FieldName));
                else
                    where << CheckText::tr("%1 %2 has \"%>\", which ends the edit page's opening Java block in the "
                                           "comment after String %3: the rest of the block becomes page text, so "
                                           "the page shows it and never fills in the record's values (JSP "
                                           "compiler)")
                                 .arg(subject, value, TrimEnd(f.FieldName));
            }
        }
        if (!where.isEmpty())
            out << FieldFinding(t, f, Severity::Error, "jsp-delimiter",
                                CheckText::tr("CName or Desca holds a JSP delimiter: %1.").arg(Clauses(where)));
    }
}

void CheckPageScript(const TableRow &t, const FieldRows &fields, Findings &out)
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
            out << FieldFinding(t, f, Severity::Error, "page-script",
                                CheckText::tr("FieldName %1 is a name the pages' scripts use: %2").arg(Q(name), why));
    }
}

void CheckOracleNames(const TableRow &t, const FieldRows &fields, Findings &out)
{
    const QString table = Trimmed(t.TableName);
    if (table.isEmpty())
        out << TableFinding(t, Severity::Error, "oracle-name",
                            CheckText::tr("TableName is empty: the Oracle script's \"CREATE TABLE (\" and the "
                                          "data-access SQL name no table, which Oracle refuses."));
    else if (IsOracleReservedWord(table))
        out << TableFinding(t, Severity::Error, "oracle-name",
                            CheckText::tr("TableName %1 is an Oracle reserved word: the Oracle script and the "
                                          "data-access SQL name the table unquoted, which Oracle refuses.")
                                .arg(Q(table)));
    else if (!IsOracleIdentifier(table))
        out << TableFinding(t, Severity::Error, "oracle-name",
                            CheckText::tr("TableName %1 is not a nonquoted Oracle identifier (a letter, then letters, "
                                          "digits, _, $ or #): the Oracle script and the data-access SQL name it "
                                          "unquoted, which Oracle refuses.")
                                .arg(Q(table)));
    for (const FieldRow &f : fields) {
        const QString name = Trimmed(f.FieldName);
        if (name.isEmpty())
            continue; // the name rule speaks for it
        if (IsOracleReservedWord(name))
            out << FieldFinding(t, f, Severity::Error, "oracle-name",
                                CheckText::tr("FieldName %1 is an Oracle reserved word: the data-access SQL and the "
                                              "Oracle script's select name columns unquoted, which Oracle refuses.")
                                    .arg(Q(name)));
        else if (!IsOracleIdentifier(name))
            out << FieldFinding(t, f, Severity::Error, "oracle-name",
                                CheckText::tr("FieldName %1 is not a nonquoted Oracle identifier (a letter, then "
                                              "letters, digits, _, $ or #): the data-access SQL and the Oracle "
                                              "script's select name columns unquoted, which Oracle refuses.")
                                    .arg(Q(name)));
    }
}

// ---- warnings ----

void CheckDollarHash(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields) {
        const QString name = Trimmed(f.FieldName);
        if (!name.contains(QLatin1Char('#')) && !name.contains(QLatin1Char('$')))
            continue;
        // The action takes only letters, digits and _ as sort order; a condition may name any of
        // the table's fields, but "form1.a#b" is no script.
        if (name.contains(QLatin1Char('#')))
            out << FieldFinding(t, f, Severity::Warning, "dollar-hash",
                                CheckText::tr("FieldName %1 holds $ or #: legal in Oracle, but the list page can neither "
                                              "search nor sort by it (the action drops a condition or an order that "
                                              "names it).")
                                    .arg(Q(name)));
        else
            out << FieldFinding(t, f, Severity::Warning, "dollar-hash",
                                CheckText::tr("FieldName %1 holds $: legal in Oracle, but the list page cannot sort by "
                                              "it (the action drops an order that names it).")
                                    .arg(Q(name)));
    }
}

void CheckSecondKeyWithoutKey(const TableRow &t, const FieldRows &fields, Findings &out)
{
    bool key = false;
    for (const FieldRow &f : fields)
        key = key || InFieldSet(f, FieldSet::KeyFields);
    if (key)
        return;
    if (const FieldRow *second = FirstIn(InRunOrder(fields), FieldSet::SecondKeyFields))
        out << FieldFinding(t, *second, Severity::Warning, "second-key-without-key",
                            CheckText::tr("A second key (NextPrim) without a key: it only works together with a key "
                                          "field (Prim)."));
}

void CheckSeveralKeys(const TableRow &t, const FieldRows &fields, Findings &out)
{
    const Ordered ordered = InRunOrder(fields);
    const FieldRow *key = FirstIn(ordered, FieldSet::KeyFields);
    for (const FieldRow *f : ordered)
        if (InFieldSet(*f, FieldSet::KeyFields) && f != key)
            out << FieldFinding(t, *f, Severity::Warning, "several-keys",
                                CheckText::tr("More than one row has Prim: only the first, %1, is the key; this field "
                                              "is left out of the data-access class's insert, insertMax and update "
                                              "and of the action's getBean.")
                                    .arg(Q(TrimEnd(key->FieldName))));
}

void CheckTextKey(const TableRow &t, const FieldRows &fields, Findings &out)
{
    const Ordered ordered = InRunOrder(fields);
    const FieldRow *key = FirstIn(ordered, FieldSet::KeyFields);
    if (!key || IsIntType(key->JavaType))
        return;
    out << FieldFinding(t, *key, Severity::Warning, "text-key",
                        CheckText::tr("The key is not an int: the data-access class's insertMax reads the largest key "
                                      "as a number (rs.getInt) and fails at run time once a key is not numeric."));
}

void CheckTimestampColumn(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields) {
        const QString type = Trimmed(f.FieldType).toUpper();
        if (f.JavaType != kJavaTimestamp || type == QLatin1String("DATE") || type == QLatin1String("TIMESTAMP"))
            continue;
        out << FieldFinding(t, f, Severity::Warning, "timestamp-column",
                            CheckText::tr("JavaType Timestamp on a column of type %1: the data-access class reads and "
                                          "writes it with getTimestamp/setTimestamp, which expects DATE or TIMESTAMP.")
                                .arg(Q(f.FieldType)));
    }
}

void CheckSameSeq(const TableRow &t, const FieldRows &fields, Findings &out)
{
    QHash<qint64, const FieldRow *> seen;
    for (const FieldRow *row : InRunOrder(fields)) {
        const FieldRow &f = *row;
        if (!f.Seq)
            continue;
        const auto it = seen.constFind(*f.Seq);
        if (it == seen.constEnd()) {
            seen.insert(*f.Seq, &f);
            continue;
        }
        out << FieldFinding(t, f, Severity::Warning, "same-seq",
                            CheckText::tr("Seq %1 is also the Seq of %2: their order in the generated code follows the "
                                          "order the rows were added.")
                                .arg(QString::number(*f.Seq), Q(TrimEnd((*it)->FieldName))));
    }
}

void CheckOracleNameLength(const TableRow &t, const FieldRows &fields, Findings &out)
{
    const auto tooLong = [](const QString &name) { return name.toUtf8().size() > 30; };
    const QString table = Trimmed(t.TableName);
    if (tooLong(table))
        out << TableFinding(t, Severity::Warning, "oracle-name-length",
                            CheckText::tr("TableName %1 is longer than 30 bytes, which Oracle before 12.2 refuses.")
                                .arg(Q(table)));
    const QString constraint = OracleKeyConstraintName(t.TableName);
    if (!tooLong(table) && tooLong(constraint))
        out << TableFinding(t, Severity::Warning, "oracle-name-length",
                            CheckText::tr("The key constraint %1 of the Oracle script is longer than 30 bytes, which "
                                          "Oracle before 12.2 refuses.")
                                .arg(Q(constraint)));
    for (const FieldRow &f : fields) {
        const QString name = Trimmed(f.FieldName).toUpper();
        if (tooLong(name))
            out << FieldFinding(t, f, Severity::Warning, "oracle-name-length",
                                CheckText::tr("Column %1 is longer than 30 bytes, which Oracle before 12.2 refuses.")
                                    .arg(Q(name)));
    }
}

void CheckSelectionFields(const TableRow &t, const FieldRows &fields, Findings &out)
{
    bool id = false, name = false;
    for (const FieldRow &f : fields) {
        const QString n = TrimEnd(f.FieldName);
        id = id || n == t.ClassName + QStringLiteral("ID");
        name = name || n == t.ClassName + QStringLiteral("Name");
    }
    if (id && name)
        return;
    out << TableFinding(t, Severity::Warning, "selection-fields",
                        CheckText::tr("The selection fragment calls get%1ID() and get%1Name(), but the table lacks "
                                      "the field %2: a page that includes the fragment does not compile.")
                            .arg(t.ClassName, !id ? t.ClassName + QStringLiteral("ID") : t.ClassName + QStringLiteral("Name")));
}

void CheckTrailingBlanks(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields) {
        if (StartsBlank(f.FieldName) || TrimEnd(f.FieldName) == f.FieldName || TrimEnd(f.FieldName).isEmpty())
            continue;
        out << FieldFinding(t, f, Severity::Error, "trailing-blank",
                            CheckText::tr("FieldName %1 ends in blanks: the Oracle script creates the column %2 with "
                                          "them, but the data-access SQL names it unquoted as %3, which Oracle does "
                                          "not find (and the edit page sends the value as %4, which the action "
                                          "does not read).")
                                .arg(Q(f.FieldName), Column(f), TrimEnd(f.FieldName).toUpper(),
                                     Q(TrimEnd(f.FieldName))));
    }
}

void CheckBackslashText(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields) {
        if (f.YNNull || !f.CName.contains(QLatin1Char('\\')) || !ScriptStringFault(f.CName).isEmpty())
            continue;
        out << FieldFinding(t, f, Severity::Warning, "cname-backslash",
                            CheckText::tr("CName %1 holds a backslash: in the edit page's Save script it starts an "
                                          "escape, so the message for an empty field does not show it as written.")
                                .arg(Q(f.CName)));
    }
}

void CheckPageParameters(const TableRow &t, const FieldRows &fields, Findings &out)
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
        out << FieldFinding(t, f, Severity::Warning, "page-parameter",
                            CheckText::tr("FieldName %1 is also a request parameter the generated pages send "
                                          "themselves: the action reads the page's value for the field (an int "
                                          "field fails to parse it).")
                                .arg(Q(name)));
    }
}

void CheckObjectType(const TableRow &t, const FieldRows &fields, Findings &out)
{
    for (const FieldRow &f : fields) {
        if (StartsBlank(f.JavaType) || TrimEnd(f.JavaType) != kObject)
            continue;
        out << FieldFinding(t, f, Severity::Warning, "object-type",
                            CheckText::tr("JavaType Object compiles, but the action stores the request's text as it "
                                          "comes and the data-access class binds it with setObject, so the database "
                                          "converts it."));
    }
}

namespace {

// The finding of `t` when another table of `tables` has its ClassName and PackName.
void SameClassOf(const TableRow &t, const QList<TableRow> &tables, Findings &out)
{
    for (const TableRow &other : tables)
        if (other.TableID != t.TableID && other.ClassName == t.ClassName && other.PackName == t.PackName) {
            out << TableFinding(t, Severity::Warning, "same-class",
                                CheckText::tr("Table %1 (TableID %2) has the same ClassName and PackName: the "
                                              "generated classes of the two replace each other in one "
                                              "application.")
                                    .arg(Q(other.TableName), QString::number(other.TableID)));
            return;
        }
}

} // namespace

void CheckSameClass(const QList<TableRow> &tables, Findings &out)
{
    // Grouped first, so that a store of many tables is not compared pair by pair.
    QHash<QPair<QString, QString>, QList<TableRow>> groups;
    for (const TableRow &t : tables)
        groups[qMakePair(t.ClassName, t.PackName)] << t;
    for (const TableRow &t : tables) {
        const QList<TableRow> &group = groups.value(qMakePair(t.ClassName, t.PackName));
        if (group.size() > 1)
            SameClassOf(t, group, out);
    }
}

const QList<TableRuleInfo> &TableRules()
{
    static const QList<TableRuleInfo> rules = {
        {Severity::Error, CheckNoKey},
        {Severity::Error, CheckClassName},
        {Severity::Error, CheckPackName},
        {Severity::Error, CheckFieldName},
        {Severity::Error, CheckDeclaredNames},
        {Severity::Error, CheckKeyParameters},
        {Severity::Error, CheckSameNames},
        {Severity::Error, CheckJavaType},
        {Severity::Error, CheckKeyLength},
        {Severity::Error, CheckKeyType},
        {Severity::Error, CheckOracleTypeLength},
        {Severity::Error, CheckOracleLengthRange},
        {Severity::Error, CheckCNameScript},
        {Severity::Error, CheckComments},
        {Severity::Error, CheckJspDelimiters},
        {Severity::Error, CheckPageScript},
        {Severity::Error, CheckOracleNames},
        {Severity::Error, CheckTrailingBlanks},
        {Severity::Warning, CheckDollarHash},
        {Severity::Warning, CheckSecondKeyWithoutKey},
        {Severity::Warning, CheckSeveralKeys},
        {Severity::Warning, CheckTextKey},
        {Severity::Warning, CheckTimestampColumn},
        {Severity::Warning, CheckSameSeq},
        {Severity::Warning, CheckOracleNameLength},
        {Severity::Warning, CheckSelectionFields},
        {Severity::Warning, CheckBackslashText},
        {Severity::Warning, CheckObjectType},
        {Severity::Warning, CheckPageParameters},
    };
    return rules;
}

Findings CheckTable(const TableRow &table, const FieldRows &fields, const QList<TableRow> &allTables)
{
    Findings out;
    for (const TableRuleInfo &rule : TableRules())
        rule.check(table, fields, out);
    SameClassOf(table, allTables, out);
    SortFindings(out);
    return out;
}

void SortFindings(Findings &findings)
{
    std::stable_sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) {
        if (a.TableID != b.TableID)
            return a.TableID < b.TableID;
        if (a.hasField() != b.hasField())
            return !a.hasField();
        if (a.Seq.has_value() != b.Seq.has_value())
            return !a.Seq.has_value();
        if (a.Seq && *a.Seq != *b.Seq)
            return *a.Seq < *b.Seq;
        if (a.FieldRowID != b.FieldRowID)
            return a.FieldRowID < b.FieldRowID;
        return a.severity == Severity::Error && b.severity == Severity::Warning;
    });
}

QString SeverityName(Severity severity)
{
    return severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

bool HasError(const Findings &findings)
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding &f) { return f.severity == Severity::Error; });
}

} // namespace orvane
