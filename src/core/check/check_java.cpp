// The rules for what javac makes of the generated classes and what the Java code of the
// pages and the action declares. The Java code takes FieldName as stored.
#include "check/check.h"
#include "check/check_names.h"
#include "check/check_support.h"

#include "generators/naming.h"
#include "model/field_set.h"
#include "text/file_names.h"
#include "text/text.h"

#include <QHash>

namespace orvane {

using namespace rules;

namespace {

// Checks one table's row and its field rows for values that would break or spoil the generated
// Java, JSP and script code, and appends a finding under a rule id such as "no-key" for what it
// meets. The per-table checks share no mutable state, but they are fitted to each other: one that
// needs a key or a legal Java name stays quiet where another check reports its absence. Rules
// about the key take the first key row in run order, so they agree on which row that is.
// TableGroups indexes a whole list of tables, which lets CheckSameClass find those whose generated
// classes coincide.
const QString kObject = QStringLiteral("Object");

} // namespace

// ---- errors ----

void CheckNoKey(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    // One key row is enough to pass. A table with no field rows falls through the loop and is
    // reported as well. CheckKeyParameters, CheckKeyLength and CheckKeyType find nothing to say
    // about a missing key and rely on this finding.
    for (const FieldRow &f : fields)
        if (InFieldSet(f, FieldSet::KeyFields))
            return;
    out << TableFinding(t, "no-key",
                        CheckText::tr("The table has no key field (no row with Prim): the data-access class's find, "
                                      "delete and update and the action's getBean are written without a key and do "
                                      "not compile (javac), and the list page's FindEdit script does not parse."));
}

// Gives at most one finding per table, because `why` keeps the first reason that applies. The
// first chain asks whether the name can name a Java class at all. The second is entered only when
// it can, and asks whether that legal name collides with a class the generated code uses.
void CheckClassName(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    const QString &name = t.ClassName;
    QString why;
    if (name.isEmpty())
        why = CheckText::tr("ClassName is empty: every generated class is declared without a name and does not "
                            "compile (javac).");
    else if (IsJavaKeyword(name))
        why = CheckText::tr("ClassName %1 is a Java keyword: \"public class %2\" of the value object does not "
                            "compile (javac).")
                  .arg(Q(name), ShownName(name));
    else if (!IsJavaIdentifier(name))
        why = CheckText::tr("ClassName %1 is not a Java identifier: the value object's class does not compile or "
                            "does not match its file %2.java (javac).")
                  .arg(Q(name), ShownName(name));
    else if (IsRestrictedTypeName(name))
        why = CheckText::tr("ClassName %1 may not name a class in Java 17: \"public class %2\" of the value object "
                            "does not compile (javac).")
                  .arg(Q(name), ShownName(name));
    // The order of the branches decides the message for a name that fits several.
    // HttpServletRequest is both in UsedTypes and among the names ImportClash looks up; the first
    // branch wins and the message names the action. Long and BigDecimal clash only when a field
    // has that Java type, so they are tested against `fields` here instead of standing in
    // UsedTypes.
    if (why.isEmpty()) {
        // For a name that is not in the hash, value() gives a null pointer, which is the false
        // case. A text that is found was only marked for translation in UsedTypes, so it still has
        // to go through tr before it enters the message.
        if (const char *user = UsedTypes().value(name))
            why = CheckText::tr("ClassName %1 is also a class that %2 names without its package: there it means the "
                                "value object or is ambiguous, and it does not compile (javac).")
                      .arg(Q(name), CheckText::tr(user));
        else if (const QString clash = ImportClash(t); !clash.isEmpty())
            why = CheckText::tr("ClassName %1 is also the name of a class the generated code imports: %2.")
                      .arg(Q(name), clash);
        else if (name == QLatin1String("Long") && HoldsJavaType(fields, kJavaLong))
            why = CheckText::tr("ClassName %1 is also a class that %2 names without its package: there it means the "
                                "value object or is ambiguous, and it does not compile (javac).")
                      .arg(Q(name), CheckText::tr("the action"));
        else if (name == kJavaBigDecimal && HoldsJavaType(fields, kJavaBigDecimal))
            why = CheckText::tr("ClassName %1 is also the name of a class the generated code imports: %2.")
                      .arg(Q(name), CheckText::tr("the value object imports java.math.BigDecimal by name for its "
                                                  "BigDecimal fields (javac)"));
        else if (ActionClassName(name) == QLatin1String("AllBaseAction"))
            why = CheckText::tr("ClassName %1 makes the action class AllBaseAction, which then extends itself "
                                "(javac).")
                      .arg(Q(name));
    }
    if (!why.isEmpty())
        out << TableFinding(t, "class-name", why);
}

// Treats PackName as a list of parts between dots and reports only the first part that Java would
// refuse.
void CheckPackName(const TableRow &t, const FieldRows &, RuleFindings &out)
{
    const QString pack = Trimmed(t.PackName);
    QString why;
    if (pack.isEmpty()) {
        why = CheckText::tr("PackName is empty: \"package  ;\" of the value object does not compile (javac).");
    } else {
        // split keeps empty parts, so the doubled dot of "com..dao" hands an empty part to the
        // tests below instead of disappearing.
        for (const QString &part : pack.split(QLatin1Char('.'))) {
            // Java allows blanks around the dots of a package name, so "com. dao" is judged by its
            // parts "com" and "dao".
            const QString p = part.trimmed();
            if (IsJavaKeyword(p)) {
                why = CheckText::tr("PackName %1 is not a Java package name (%2 is a Java keyword): the package line "
                                    "of every generated class does not compile (javac).")
                          .arg(Q(t.PackName), Q(p));
                // Leaving here keeps the message on the first bad part: "com.new.1x" is reported
                // for "new", and "1x" comes up only after that is corrected.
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
        out << TableFinding(t, "pack-name", why);
}

// Judges the name without its trailing blanks, which mean nothing to Java after an identifier, but
// looks at the stored text for blanks in front, since those separate "get" from the rest of the
// accessor's name.
void CheckFieldName(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        const QString name = TrimEnd(f.FieldName);
        QString why;
        // A name made of blanks alone has to be caught before the StartsBlank test, whose message
        // about a split accessor would mislead for a field that has no name at all.
        if (Trimmed(f.FieldName).isEmpty())
            why = CheckText::tr("FieldName is empty: the value object declares a field without a name and does not "
                                "compile (javac).");
        else if (StartsBlank(f.FieldName))
            why = CheckText::tr("FieldName %1 starts with a blank: the value object's accessor \"get%2()\" splits "
                                "in two and does not compile (javac).")
                      .arg(Q(f.FieldName), ShownName(f.FieldName));
        else if (IsJavaKeyword(name))
            why = CheckText::tr("FieldName %1 is a Java keyword: the value object's \"private %2  %3;\" does not "
                                "compile (javac).")
                      .arg(Q(name), ShownName(f.JavaType), ShownName(name));
        else if (!IsJavaIdentifier(name))
            why = CheckText::tr("FieldName %1 is not a Java identifier: the value object's \"private %2  %3;\" does "
                                "not compile (javac).")
                      .arg(Q(name), ShownName(f.JavaType), ShownName(name));
        if (!why.isEmpty())
            out << FieldFinding(t, f, "field-name", why);
    }
}

// Tests the names made from the class first, then the field names. The class can get two findings,
// one for its lower-case variable and one for its use as a parameter name; a field gets at most
// one, which lists the places where it clashes.
void CheckDeclaredNames(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    // Used twice: against the names the JSP compiler declares, and further down against the field
    // names, which share a scope with this variable in the edit page and in getBean.
    const QString lower = LowerClassName(t.ClassName);
    // The class name itself, as the variables the generated code names after it.
    if (JspNames().contains(lower))
        out << TableFinding(t, "declared-name",
                            CheckText::tr("ClassName %1 in lower case is %2, which the JSP compiler declares itself: "
                                          "the edit page's \"%3 %2=...\" does not compile (JSP compiler)%4.")
                                .arg(Q(t.ClassName), ShownName(lower), ShownName(t.ClassName),
                                     lower == QLatin1String("request")
                                         ? CheckText::tr(", nor do the action's add, edit and getBean, whose "
                                                         "parameter is request (javac)")
                                         : QString()));
    // Compared in the stored case, unlike the JSP test above, because the insert parameter is
    // spelled exactly like the class. A ClassName of "rs" clashes here, while "Rs" does not.
    if (DaoObjectMethodLocals().contains(t.ClassName))
        out << TableFinding(t, "declared-name",
                            CheckText::tr("ClassName %1 is also a name the data-access class's insert(%1 %1) "
                                          "declares or uses itself, so it does not compile (javac).")
                                .arg(t.ClassName));

    for (const FieldRow &f : fields) {
        QString name;
        if (!JavaFieldName(f, &name))
            continue; // the name rule speaks for it
        // The tests that follow are separate ifs, not a chain, since one name can clash in several
        // places. "request" collects the JSP clause and the getBean clause, and a third one when
        // the class name in lower case is request too.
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
        // The comparison is case-sensitive: with a value object named dept, the field "dept"
        // clashes and "Dept" does not. The second half keeps an empty lower-case name from ever
        // counting as a match.
        if (name == lower && !lower.isEmpty())
            where << CheckText::tr("the edit page and the action's getBean name the value object %1, so \"String  "
                                   "%1\" is declared twice (JSP compiler, javac)")
                         .arg(name);
        if (name == QLatin1String("request"))
            where << CheckText::tr("the action's getBean takes the parameter request and declares it again (javac)");
        if (!where.isEmpty())
            out << FieldFinding(t, f, "declared-name",
                                CheckText::tr("FieldName %1 is a name the generated code declares itself: %2.")
                                    .arg(Q(name), Clauses(where)));
    }
}

// The key and the second key become parameters of the generated delete and find and of the
// FindEdit script, so their names must avoid what those bodies declare or use. Only these two rows
// are looked at.
void CheckKeyParameters(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    const Ordered ordered = InRunOrder(fields);
    const FieldRow *key = FirstIn(ordered, FieldSet::KeyFields);
    const FieldRow *second = FirstIn(ordered, FieldSet::SecondKeyFields);
    // This compares pointers, so it is true only when one row fills both roles. Testing `key`
    // first keeps two null pointers, a table with neither key, from passing as a match. Without
    // the return, the loop below would examine the same row twice and could report it twice.
    if (key && key == second) {
        out << FieldFinding(t, *key, "key-parameter",
                            CheckText::tr("The field is the key and the second key at once: the data-access class's "
                                          "delete and find take %1 twice as a parameter and do not compile (javac).")
                                .arg(TrimEnd(key->FieldName)));
        return;
    }
    const QString lower = LowerClassName(t.ClassName);
    // Either pointer may be null, and a name that is not legal Java is left to the field-name
    // rule; both cases are skipped before any clash test.
    for (const FieldRow *row : {key, second}) {
        QString name;
        if (!row || !JavaFieldName(*row, &name))
            continue;
        QStringList where;
        if (DaoKeyMethodLocals().contains(name))
            where << CheckText::tr("the data-access class's delete or find takes it as a parameter and declares a "
                                   "local %1 too (javac)")
                         .arg(name);
        // Kept apart from the locals above because the cause differs: a parameter may hide a field
        // of the class without any error, and the failure comes only where the method body then
        // uses the name and gets the key instead.
        if (DaoKeyMethodFields().contains(name))
            where << CheckText::tr("the data-access class's delete or find takes it as a parameter, which hides "
                                   "the class's own %1 that the method uses (javac)")
                         .arg(name);
        if (name == QLatin1String("i"))
            where << CheckText::tr("the data-access class's delete(String[]) takes it as a parameter and counts "
                                   "with a local i too (javac)");
        // These words are legal names in Java, so javac does not object to them. A key called "in"
        // compiles in the data-access class and still breaks the script in the browser.
        if (JavaScriptReserved().contains(name))
            where << CheckText::tr("the list page's FindEdit script takes it as a parameter, and %1 is a reserved "
                                   "word of JavaScript, so the script does not parse (browser)")
                         .arg(name);
        if (FindEditNames().contains(name))
            where << CheckText::tr("the list page's FindEdit script takes it as a parameter, which hides the %1 "
                                   "the script uses, so a click on a key fails (browser)")
                         .arg(name);
        // An example is ClassName Area with the key "rea": the array of key values is named "a" +
        // "rea", which is also the value object's variable "area". The second key is not tested,
        // as only the key gives its name to that array.
        if (row == key && lower == QLatin1Char('a') + name)
            where << CheckText::tr("the action's findEdit and detail declare a%1 for its values and %2 for the "
                                   "value object, the same name (javac)")
                         .arg(name, lower);
        if (!where.isEmpty())
            out << FieldFinding(t, *row, "key-parameter",
                                CheckText::tr("Key field %1 clashes with a name the generated code declares: %2.")
                                    .arg(Q(name), Clauses(where)));
    }
}

// One pass over the rows with a hash from the upper-case name to the first row that used it.
// Folding the case brings both kinds of duplicate together: exact repeats, which break the Java
// code, and names that differ only in case, which break the Oracle script.
void CheckSameNames(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    const Ordered ordered = InRunOrder(fields);
    QHash<QString, const FieldRow *> seen;
    for (const FieldRow *row : ordered) {
        const FieldRow &f = *row;
        const QString name = TrimEnd(f.FieldName);
        // Several rows without a name are not duplicates of each other here; the field-name rule
        // reports each of them.
        if (name.isEmpty())
            continue;
        const QString upper = name.toUpper();
        const auto it = seen.constFind(upper);
        if (it == seen.constEnd()) {
            // Only the first row of a name is stored. With Id, ID and id, the second and the third
            // are both compared with Id.
            seen.insert(upper, &f);
            continue;
        }
        const QString other = TrimEnd((*it)->FieldName);
        // The script quotes the names with their blanks: "REMARK" and "REMARK " are two columns
        // (the blanks are an error of their own).
        if (other != name && f.FieldName.toUpper() != (*it)->FieldName.toUpper())
            continue;
        // Both names are already without trailing blanks, so "REMARK" and "REMARK " arrive here as
        // equal: two columns for the script, but one field declared twice for Java. "REMARK" and
        // "remark " were passed over above, because neither Java nor the script sees them as the
        // same.
        if (other == name)
            out << FieldFinding(t, f, "same-name",
                                CheckText::tr("FieldName %1 is used twice: the value object declares the field %2 "
                                              "twice and does not compile (javac).")
                                    .arg(Q(name), ShownName(name)));
        else
            out << FieldFinding(t, f, "same-name",
                                CheckText::tr("FieldNames %1 and %2 differ only in case: the Oracle script declares "
                                              "the column %3 twice, which Oracle refuses.")
                                    .arg(Q(other), Q(name), Q(upper)));
    }
}

void CheckJavaType(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        // The comparisons with String, Timestamp and BigDecimal are exact, trailing blanks
        // included. "BigDecimal " is therefore reported, while "String " fails here and is let
        // through by the next test.
        if (IsIntType(f.JavaType) || IsLongType(f.JavaType) || f.JavaType == kJavaString
            || f.JavaType == kJavaTimestamp || f.JavaType == kJavaBigDecimal)
            continue;
        // "String " with trailing blanks is written where only String is read, and Object takes
        // the request's text and has setObject/getObject: both compile.
        if (!StartsBlank(f.JavaType) && (TrimEnd(f.JavaType) == kJavaString || TrimEnd(f.JavaType) == kObject))
            continue;
        out << FieldFinding(t, f, "java-type",
                            CheckText::tr("JavaType %1 is not exactly int, long, String, Timestamp or BigDecimal: the "
                                          "action's getBean "
                                          "has no way to read the request parameter into it and does not compile "
                                          "(javac).")
                                .arg(Q(f.JavaType)));
    }
}

// Looks only at the first key in run order. A String key that has a Length passes here but still
// gets the text-key warning, because the padding then compiles and the numeric read remains.
void CheckKeyLength(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    const Ordered ordered = InRunOrder(fields);
    const FieldRow *key = FirstIn(ordered, FieldSet::KeyFields);
    // The null test has to stay first, since the other conditions read through `key`.
    if (!key || IsIntType(key->JavaType) || IsLongType(key->JavaType) || key->Length)
        return;
    out << FieldFinding(t, *key, "key-length",
                        CheckText::tr("The key is not an int or a long and has no Length: the data-access class's "
                                      "insertMax "
                                      "pads the new key with \"getMax(rs.getInt(1),)\" and does not compile (javac)."));
}

// Separates keys that cannot take the request's text as it is from those that can. A key of type
// Object is not reported here, but CheckObjectType warns about it.
void CheckKeyType(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    const Ordered ordered = InRunOrder(fields);
    const FieldRow *key = FirstIn(ordered, FieldSet::KeyFields);
    const FieldRow *second = FirstIn(ordered, FieldSet::SecondKeyFields);
    // Only int and long keys are parsed from the request's text; a String key is that text.
    const auto unread = [](const FieldRow &f) { return f.JavaType == kJavaTimestamp || f.JavaType == kJavaBigDecimal; };
    if (key && unread(*key))
        out << FieldFinding(t, *key, "key-type",
                            CheckText::tr("The key is a %1: the action's getBean assigns it the request's text and the "
                                          "data-access class's delete(String[]) passes it on as text, which do not "
                                          "compile (javac); a key is an int, a long or a String.")
                                .arg(key->JavaType));
    // Without a key, the second key is left to the second-key-without-key warning. When both are
    // the same row, the test above has already reported it, so `second != key` prevents a second
    // finding for it.
    if (second && second != key && key && unread(*second))
        out << FieldFinding(t, *second, "key-type",
                            CheckText::tr("The second key is a %1: the action's findEdit and detail and the "
                                          "data-access class's delete(String[]) pass the request's text for it, "
                                          "which does not compile (javac); a key is an int, a long or a String.")
                                .arg(second->JavaType));
}

// ---- warnings ----

void CheckSecondKeyWithoutKey(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    // Such a table meets the condition of CheckNoKey as well. That error speaks about the table,
    // while this warning points to the row whose flag has no effect alone.
    bool key = false;
    for (const FieldRow &f : fields)
        key = key || InFieldSet(f, FieldSet::KeyFields);
    if (key)
        return;
    // Only the first second-key row in run order gets the warning, even when several rows carry
    // the flag.
    if (const FieldRow *second = FirstIn(InRunOrder(fields), FieldSet::SecondKeyFields))
        out << FieldFinding(t, *second, "second-key-without-key",
                            CheckText::tr("A second key (NextPrim) without a key: it only works together with a key "
                                          "field (Prim)."));
}

void CheckSeveralKeys(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    // The key must be found through the run order, as in the other key rules, so that the row
    // named here as the key is the one they examine.
    const Ordered ordered = InRunOrder(fields);
    const FieldRow *key = FirstIn(ordered, FieldSet::KeyFields);
    // Three rows with Prim give two findings, and both name the first row. `key` is read only for
    // a row that is itself a key, so it cannot be null in the message.
    for (const FieldRow *f : ordered)
        if (InFieldSet(*f, FieldSet::KeyFields) && f != key)
            out << FieldFinding(t, *f, "several-keys",
                                CheckText::tr("More than one row has Prim: only the first, %1, is the key; this field "
                                              "is left out of the data-access class's insert, insertMax and update "
                                              "and of the action's getBean.")
                                    .arg(Q(TrimEnd(key->FieldName))));
}

// The problem here depends on the data, not on the compiler: a String key holding "17" can be read
// with getInt, one holding "A17" cannot. That is why this check applies whether or not the key has
// a Length.
void CheckTextKey(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    const Ordered ordered = InRunOrder(fields);
    const FieldRow *key = FirstIn(ordered, FieldSet::KeyFields);
    if (!key || IsIntType(key->JavaType) || IsLongType(key->JavaType))
        return;
    out << FieldFinding(t, *key, "text-key",
                        CheckText::tr("The key is not an int or a long: the data-access class's insertMax reads the "
                                      "largest key as a number (rs.getInt) and fails at run time once a key is not "
                                      "numeric."));
}

// Reports rows whose place in the generated code is not settled by Seq alone.
void CheckSameSeq(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    QHash<qint64, const FieldRow *> seen;
    for (const FieldRow *row : InRunOrder(fields)) {
        const FieldRow &f = *row;
        // Seq may be unset. Such rows cannot tie with another and have to be skipped before the
        // value is dereferenced.
        if (!f.Seq)
            continue;
        const auto it = seen.constFind(*f.Seq);
        if (it == seen.constEnd()) {
            // The first row with a number stays in the hash, so Seq 5 on three rows gives two
            // findings that both name the first.
            seen.insert(*f.Seq, &f);
            continue;
        }
        out << FieldFinding(t, f, "same-seq",
                            CheckText::tr("Seq %1 is also the Seq of %2: their order in the generated code follows the "
                                          "order the rows were added.")
                                .arg(QString::number(*f.Seq), Q(TrimEnd((*it)->FieldName))));
    }
}

// The selection fragment builds its two getter names from the class name. With ClassName Dept, the
// table needs the fields DeptID and DeptName in exactly that case; "DeptId" does not count, while
// blanks after the name do no harm.
void CheckSelectionFields(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    bool id = false, name = false;
    for (const FieldRow &f : fields) {
        const QString n = TrimEnd(f.FieldName);
        id = id || n == t.ClassName + QStringLiteral("ID");
        name = name || n == t.ClassName + QStringLiteral("Name");
    }
    if (id && name)
        return;
    // When both fields are missing, only the ID field is named; the Name field is reported once
    // the ID field exists. Passing both texts to one arg call replaces the markers in a single
    // pass, so a "%2" inside a class name is not taken for a marker.
    out << TableFinding(t, "selection-fields",
                        CheckText::tr("The selection fragment calls get%1ID() and get%1Name(), but the table lacks "
                                      "the field %2: a page that includes the fragment does not compile.")
                            .arg(ShownName(t.ClassName), ShownName(t.ClassName + (!id ? QStringLiteral("ID") : QStringLiteral("Name")))));
}

void CheckObjectType(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        // These are the same two tests with which CheckJavaType lets Object pass, so a JavaType
        // gets this warning exactly when it escaped that error as Object. A change to one needs
        // the same change in the other.
        if (StartsBlank(f.JavaType) || TrimEnd(f.JavaType) != kObject)
            continue;
        out << FieldFinding(t, f, "object-type",
                            CheckText::tr("JavaType Object compiles, but the action stores the request's text as it "
                                          "comes and the data-access class binds it with setObject, so the database "
                                          "converts it."));
    }
}

void CheckBinaryType(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    // Compared with the whole FieldType after trimming and upper-casing: " raw" matches, but a
    // type written with its length, such as "RAW(16)", does not, nor does "LONG  RAW" with two
    // blanks.
    static const QSet<QString> binary = {QStringLiteral("BLOB"), QStringLiteral("RAW"), QStringLiteral("LONG RAW"),
                                         QStringLiteral("BFILE")};
    for (const FieldRow &f : fields) {
        if (!binary.contains(Trimmed(f.FieldType).toUpper()))
            continue;
        out << FieldFinding(t, f, "binary-type",
                            CheckText::tr("FieldType %1 holds bytes, which the generated code reads and writes as "
                                          "text: a save corrupts them.")
                                .arg(Q(f.FieldType)));
    }
}

void CheckNullableWholeNumber(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    for (const FieldRow &f : fields) {
        // Java's int and long have no null value, which is where the 0 comes from. Rows marked
        // Prim or NextPrim are exempt even if they are also marked nullable.
        if (!f.YNNull || f.Prim || f.NextPrim || (!IsIntType(f.JavaType) && !IsLongType(f.JavaType)))
            continue;
        out << FieldFinding(t, f, "nullable-whole-number",
                            CheckText::tr("JavaType %1 on a nullable column: its NULLs are read as 0 and an edit "
                                          "writes the 0 back (BigDecimal keeps NULL).")
                                .arg(f.JavaType));
    }
}

// A single plain field gives update something to set and ends the check at once. The finding
// therefore needs a table in which no row is plain and at least one has Prim; a table without rows
// leaves `key` false and gets none.
void CheckKeysOnly(const TableRow &t, const FieldRows &fields, RuleFindings &out)
{
    bool key = false;
    for (const FieldRow &f : fields) {
        if (InFieldSet(f, FieldSet::PlainFields))
            return;
        key = key || f.Prim;
    }
    if (!key)
        return; // the no-key error says what is wrong
    out << TableFinding(t, "keys-only",
                        CheckText::tr("Every field is a key: the data-access class's update has nothing to set "
                                      "(\"update %1 set  where ...\"), so Edit always fails.")
                            .arg(t.TableName));
}

namespace rules {

// The finding of `t` when another table of `tables` has its ClassName and PackName.
void SameClassOf(const TableRow &t, const QList<TableRow> &tables, Findings &out)
{
    // `tables` may contain `t` itself, and the TableID test keeps it from matching its own row.
    // ClassName and PackName are compared as stored, so a difference in case or a trailing blank
    // makes two different classes here.
    for (const TableRow &other : tables)
        if (other.TableID != t.TableID && other.ClassName == t.ClassName && other.PackName == t.PackName) {
            // This function is given the plain Findings list, so it wraps the list in a
            // RuleFindings for the one finding and sets the severity itself.
            RuleFindings(out, Severity::Warning) << TableFinding(t, "same-class",
                                CheckText::tr("Table %1 (TableID %2) has the same ClassName and PackName: the "
                                              "generated classes of the two replace each other in one "
                                              "application.")
                                    .arg(Q(other.TableName), QString::number(other.TableID)));
            // One match is enough for a table. If tables 1, 2 and 3 share a class, table 1 names
            // table 2, and tables 2 and 3 each name table 1.
            return;
        }
}

} // namespace rules

// Fills three indexes in one pass: by ClassName with PackName, by the folder key of the ClassName,
// and by project file key. The first two hold copies of the rows, so a later change to `tables`
// does not show in them.
TableGroups::TableGroups(const QList<TableRow> &tables)
{
    for (const TableRow &t : tables) {
        m_groups[qMakePair(t.ClassName, t.PackName)] << t;
        m_folders[FolderKey(t.ClassName)] << t;
        // A table is entered under each of its file keys, with its TableID only, so one table can
        // appear in several lists of m_files.
        for (const size_t key : rules::ProjectFileKeys(t))
            m_files[key] << t.TableID;
    }
}

// The result includes `table` itself if it was in the list given to the constructor. The reference
// points into this object and must not outlive it.
const QList<TableRow> &TableGroups::folderOf(const TableRow &table) const
{
    // An unknown folder needs something that outlives the call to refer to; the shared empty list
    // serves for that, and callers need no null test.
    static const QList<TableRow> none;
    const auto it = m_folders.constFind(FolderKey(table.ClassName));
    return it == m_folders.cend() ? none : *it;
}

// Finds the tables with exactly the same ClassName and PackName, `table` included when it was
// indexed. As with folderOf, the reference is good only as long as this object, and an unknown
// pair gives an empty list.
const QList<TableRow> &TableGroups::groupOf(const TableRow &table) const
{
    static const QList<TableRow> none;
    const auto it = m_groups.constFind(qMakePair(table.ClassName, table.PackName));
    return it == m_groups.cend() ? none : *it;
}

void CheckSameClass(const QList<TableRow> &tables, Findings &out)
{
    // Grouped first, so that a store of many tables is not compared pair by pair.
    const TableGroups groups(tables);
    // Going through `tables` rather than the groups keeps the findings in the order of the tables.
    for (const TableRow &t : tables) {
        const QList<TableRow> &group = groups.groupOf(t);
        // The group contains `t` itself, so a size of 1 means that no other table shares its
        // class.
        if (group.size() > 1)
            SameClassOf(t, group, out);
    }
}

} // namespace orvane
