// The names the generated code and the tools that read it declare or import themselves.
#include "check/check_names.h"
#include "check/check_support.h"

#include "generators/naming.h"

namespace orvane::rules {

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

} // namespace orvane::rules
