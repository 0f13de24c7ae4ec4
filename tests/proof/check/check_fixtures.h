#pragma once

// The tables of the check's proof store: each case is a small table that is correct except for
// one fault, which exactly one error rule of the check names; the clean cases have no error at
// all. The store program writes them in this order (TableID 1, 2, ...), the check's unit test
// runs the rules over them, and the proof tests hand their generated code to the real tools.

#include "model/records.h"

#include <QList>
#include <QString>
#include <functional>

namespace orvane::checkfixtures {

// The order of fields carries meaning: the changes in Cases reach the key as first() and the name
// row as fields[1], and rely on Made being the last.
struct Case {
    QString name;      // the proof test's name part, also the table's ClassName base
    QString rule;      // the one error rule the table triggers; empty: no error
    TableRow table;
    FieldRows fields;
};

// A correct table: key «ClassName»ID (NUMBER(9), which an int holds), «ClassName»Name (so the selection fragment works too),
// a nullable remark and a Timestamp. Field rows get their Seq from their place.
inline Case Clean(const QString &name, const QString &className, const QString &tableName)
{
    // Seq and rule are left unset: Cases fills in the one, With the other, so a bare Clean counts
    // as a case without an error.
    Case c;
    c.name = name;
    c.table.ClassName = className;
    c.table.TableName = tableName;
    c.table.PackName = QStringLiteral("com.dao.check");
    c.table.HeadInfo = QStringLiteral("// generated for the check proofs");
    auto field = [](const QString &n, const QString &cname, const QString &java, const QString &type, int length,
                    bool prim, bool nullable) {
        FieldRow f;
        f.FieldName = n;
        f.CName = cname;
        f.JavaType = java;
        f.FieldType = type;
        f.Length = length;
        f.Prim = prim;
        f.YNNull = nullable;
        return f;
    };
    // For the class Clean the rows are CleanID, CleanName, Remark and Made. The first two change
    // their names with the class, so cases reach them by place; the last two have fixed names that
    // Field can look up. NUMBER(9) tops out at 999,999,999, below an int's 2,147,483,647.
    c.fields << field(className + QStringLiteral("ID"), QStringLiteral("编号"), QStringLiteral("int"),
                      QStringLiteral("NUMBER"), 9, true, false)
             << field(className + QStringLiteral("Name"), QStringLiteral("名称"), QStringLiteral("String"),
                      QStringLiteral("VARCHAR2"), 40, false, false)
             << field(QStringLiteral("Remark"), QStringLiteral("备注"), QStringLiteral("String"),
                      QStringLiteral("VARCHAR2"), 200, false, true)
             << field(QStringLiteral("Made"), QStringLiteral("建立时间"), QStringLiteral("Timestamp"),
                      QStringLiteral("DATE"), 7, false, true);
    return c;
}

// c is taken by value, so a temporary from Clean can be passed straight in and change works on a
// private copy. An empty rule with a change gives an unusual table that is still correct; an empty
// change is for faults already in the names handed to Clean.
inline Case With(Case c, const QString &rule, const std::function<void(Case &)> &change)
{
    c.rule = rule;
    change(c);
    return c;
}

// The comparison is exact, case included, and the first match wins. A name that is not there gives
// the first row, the key, so a lambda has to use the name the row bears at that moment, and fields
// must not be empty. The reference points into c.fields and is not to be used after a row is
// appended or removed.
inline FieldRow &Field(Case &c, const QString &name)
{
    for (FieldRow &f : c.fields)
        if (f.FieldName == name)
            return f;
    return c.fields.first();
}

inline QList<Case> Cases()
{
    QList<Case> cases;
    // Clean tables: the proofs show that their code compiles and runs.
    cases << Clean(QStringLiteral("Clean"), QStringLiteral("Clean"), QStringLiteral("CLEAN"));
    // Unicode letters, $ and _ are Java and Oracle letters; exception is no variable of a page
    // that is not an error page; "String " with a trailing blank and Object compile.
    cases << With(Clean(QStringLiteral("Unicode"), QStringLiteral("Änderung"), QStringLiteral("AENDERUNG")), {},
                  [](Case &c) {
                      Field(c, QStringLiteral("Remark")).JavaType = QStringLiteral("String  ");
                      Field(c, QStringLiteral("Remark")).FieldName = QStringLiteral("备注");
                      Field(c, QStringLiteral("Made")).FieldName = QStringLiteral("Wert_$");
                      Field(c, QStringLiteral("Wert_$")).JavaType = QStringLiteral("int");
                      Field(c, QStringLiteral("Wert_$")).FieldType = QStringLiteral("NUMBER");
                      Field(c, QStringLiteral("Wert_$")).Length = 10;
                      FieldRow f = c.fields.last();
                      f.FieldName = QStringLiteral("exception");
                      f.JavaType = QStringLiteral("String");
                      f.FieldType = QStringLiteral("VARCHAR2");
                      f.Length = 20;
                      c.fields << f;
                      f.FieldName = QStringLiteral("Wert2");
                      f.JavaType = QStringLiteral("Object");
                      c.fields << f;
                  });
    // A long key with a long and a BigDecimal field: the number types the check lets pass.
    cases << With(Clean(QStringLiteral("Numbers"), QStringLiteral("Numbers"), QStringLiteral("NUMBERS")), {},
                  [](Case &c) {
                      c.fields.first().JavaType = QStringLiteral("long");
                      c.fields.first().Length = 18;
                      FieldRow &amount = Field(c, QStringLiteral("Remark"));
                      amount.FieldName = QStringLiteral("Amount");
                      amount.JavaType = QStringLiteral("BigDecimal");
                      amount.FieldType = QStringLiteral("NUMBER");
                      amount.Length = 12;
                      FieldRow units = amount;
                      units.FieldName = QStringLiteral("Units");
                      units.JavaType = QStringLiteral("long");
                      units.Length = 18;
                      units.YNNull = false;
                      c.fields << units;
                  });

    // Names of the action's execute and findCond locals, and of the data-access locals, are
    // no clash for fields that are not keys: those methods declare no field. Nor is the
    // class's own name.
    cases << With(Clean(QStringLiteral("Locals"), QStringLiteral("Locals"), QStringLiteral("LOCALS")), {},
                  [](Case &c) {
                      FieldRow f = c.fields[2];
                      c.fields.removeAt(2);
                      for (const char *name : {"AllCount", "condition", "doFunction", "getCondition", "PageInput",
                                               "OrderStr", "CurPageStr", "actionMapping", "httpServletRequest",
                                               "con", "sql", "rs", "lngReturn", "stringBuffer", "Locals",
                                               "html", "js", "log", "sqlException", "updateCon", "String",
                                               "Timestamp", "ExtendCalendar"}) {
                          f.FieldName = QString::fromLatin1(name);
                          c.fields << f;
                      }
                  });
    // Text the JSP compiler takes as text: "<\%" is its escape of "<%" in a page, inside <% %>
    // "%\>" is its escape of "%>" and "<%" plain text; "<", "%" and "% >" are text anywhere.
    cases << With(Clean(QStringLiteral("JspText"), QStringLiteral("JspText"), QStringLiteral("JSPTEXT")), {},
                  [](Case &c) {
                      c.fields[1].CName = QStringLiteral("名称<b 100% % > < %");
                      Field(c, QStringLiteral("Remark")).CName = QStringLiteral("备注 <\\%b");
                      Field(c, QStringLiteral("Remark")).Desca = QStringLiteral("a<%b %\\> <%-- <jsp:x");
                  });
    cases << With(Clean(QStringLiteral("FieldClass"), QStringLiteral("FieldClass"), QStringLiteral("FIELDCLASS")),
                  QStringLiteral("declared-name"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).FieldName = QStringLiteral("Class"); });

    // One fault each.
    cases << With(Clean(QStringLiteral("NoKey"), QStringLiteral("NoKey"), QStringLiteral("NOKEY")),
                  QStringLiteral("no-key"), [](Case &c) { c.fields.first().Prim = false; });
    cases << With(Clean(QStringLiteral("ClassKeyword"), QStringLiteral("switch"), QStringLiteral("CLASSKEYWORD")),
                  QStringLiteral("class-name"), [](Case &) {});
    cases << With(Clean(QStringLiteral("ClassConnection"), QStringLiteral("Connection"), QStringLiteral("CLASSCONNECTION")),
                  QStringLiteral("class-name"), [](Case &) {});
    // Classes the generated code imports: by name into the DAO, on demand into the action and the pages.
    cases << With(Clean(QStringLiteral("ClassCollection"), QStringLiteral("Collection"), QStringLiteral("CLASSCOLLECTION")),
                  QStringLiteral("class-name"), [](Case &) {});
    cases << With(Clean(QStringLiteral("ClassCurrency"), QStringLiteral("Currency"), QStringLiteral("CLASSCURRENCY")),
                  QStringLiteral("class-name"), [](Case &) {});
    cases << With(Clean(QStringLiteral("ClassCookie"), QStringLiteral("Cookie"), QStringLiteral("CLASSCOOKIE")),
                  QStringLiteral("class-name"), [](Case &) {});
    cases << With(Clean(QStringLiteral("ClassAllBase"), QStringLiteral("AllBase"), QStringLiteral("CLASSALLBASE")),
                  QStringLiteral("class-name"), [](Case &) {});
    cases << With(Clean(QStringLiteral("PackKeyword"), QStringLiteral("PackKeyword"), QStringLiteral("PACKKEYWORD")),
                  QStringLiteral("pack-name"), [](Case &c) { c.table.PackName = QStringLiteral("com.dao.new"); });
    cases << With(Clean(QStringLiteral("FieldKeyword"), QStringLiteral("FieldKeyword"), QStringLiteral("FIELDKEYWORD")),
                  QStringLiteral("field-name"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).FieldName = QStringLiteral("double"); });
    cases << With(Clean(QStringLiteral("FieldMsg"), QStringLiteral("FieldMsg"), QStringLiteral("FIELDMSG")),
                  QStringLiteral("declared-name"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).FieldName = QStringLiteral("Msg"); });
    cases << With(Clean(QStringLiteral("FieldStatus"), QStringLiteral("FieldStatus"), QStringLiteral("FIELDSTATUS")),
                  QStringLiteral("declared-name"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).FieldName = QStringLiteral("Status"); });
    cases << With(Clean(QStringLiteral("FieldOut"), QStringLiteral("FieldOut"), QStringLiteral("FIELDOUT")),
                  QStringLiteral("declared-name"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).FieldName = QStringLiteral("out"); });
    cases << With(Clean(QStringLiteral("FieldRequest"), QStringLiteral("FieldRequest"), QStringLiteral("FIELDREQUEST")),
                  QStringLiteral("declared-name"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).FieldName = QStringLiteral("request"); });
    cases << With(Clean(QStringLiteral("FieldLower"), QStringLiteral("FieldLower"), QStringLiteral("FIELDLOWER")),
                  QStringLiteral("declared-name"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).FieldName = QStringLiteral("fieldlower"); });
    cases << With(Clean(QStringLiteral("ClassConfig"), QStringLiteral("Config"), QStringLiteral("CLASSCONFIG")),
                  QStringLiteral("declared-name"), [](Case &) {});
    cases << With(Clean(QStringLiteral("ClassCon"), QStringLiteral("con"), QStringLiteral("CLASSCON")),
                  QStringLiteral("declared-name"), [](Case &) {});
    cases << With(Clean(QStringLiteral("ClassLog"), QStringLiteral("log"), QStringLiteral("CLASSLOG")),
                  QStringLiteral("declared-name"), [](Case &) {});
    cases << With(Clean(QStringLiteral("KeySecond"), QStringLiteral("KeySecond"), QStringLiteral("KEYSECOND")),
                  QStringLiteral("key-parameter"), [](Case &c) { c.fields.first().NextPrim = true; });
    cases << With(Clean(QStringLiteral("KeyCon"), QStringLiteral("KeyCon"), QStringLiteral("KEYCON")),
                  QStringLiteral("key-parameter"),
                  [](Case &c) { c.fields.first().FieldName = QStringLiteral("con"); });
    cases << With(Clean(QStringLiteral("KeyFunction"), QStringLiteral("KeyFunction"), QStringLiteral("KEYFUNCTION")),
                  QStringLiteral("key-parameter"),
                  [](Case &c) { c.fields.first().FieldName = QStringLiteral("function"); });
    // The key's type and names the key methods use: only int and String keys travel as text.
    cases << With(Clean(QStringLiteral("KeyTimestamp"), QStringLiteral("KeyTimestamp"), QStringLiteral("KEYTIMESTAMP")),
                  QStringLiteral("key-type"), [](Case &c) {
                      FieldRow &key = c.fields.first();
                      key.JavaType = QStringLiteral("Timestamp");
                      key.FieldType = QStringLiteral("DATE");
                      key.Length = 7;
                  });
    cases << With(Clean(QStringLiteral("SecondTimestamp"), QStringLiteral("SecondTimestamp"),
                        QStringLiteral("SECONDTIMESTAMP")),
                  QStringLiteral("key-type"), [](Case &c) { Field(c, QStringLiteral("Made")).NextPrim = true; });
    cases << With(Clean(QStringLiteral("KeyException"), QStringLiteral("KeyException"), QStringLiteral("KEYEXCEPTION")),
                  QStringLiteral("key-parameter"),
                  [](Case &c) { c.fields.first().FieldName = QStringLiteral("sqlException"); });
    cases << With(Clean(QStringLiteral("KeyLog"), QStringLiteral("KeyLog"), QStringLiteral("KEYLOG")),
                  QStringLiteral("key-parameter"), [](Case &c) { c.fields.first().FieldName = QStringLiteral("log"); });
    cases << With(Clean(QStringLiteral("KeyUpdateCon"), QStringLiteral("KeyUpdateCon"), QStringLiteral("KEYUPDATECON")),
                  QStringLiteral("key-parameter"),
                  [](Case &c) { c.fields.first().FieldName = QStringLiteral("updateCon"); });
    // Names the pages' scripts reach through the form or use beside FindEdit's parameters.
    for (const char *name : {"submit", "form1", "Act"})
        cases << With(Clean(QStringLiteral("Field_") + QString::fromLatin1(name),
                            QStringLiteral("Field") + QString::fromLatin1(name).toUpper(),
                            QStringLiteral("FIELD_") + QString::fromLatin1(name).toUpper()),
                      QStringLiteral("page-script"),
                      [name](Case &c) { Field(c, QStringLiteral("Remark")).FieldName = QString::fromLatin1(name); });
    cases << With(Clean(QStringLiteral("KeyDocument"), QStringLiteral("KeyDocument"), QStringLiteral("KEYDOCUMENT")),
                  QStringLiteral("key-parameter"),
                  [](Case &c) { c.fields.first().FieldName = QStringLiteral("document"); });
    cases << With(Clean(QStringLiteral("SameName"), QStringLiteral("SameName"), QStringLiteral("SAMENAME")),
                  QStringLiteral("same-name"),
                  [](Case &c) { Field(c, QStringLiteral("Made")).FieldName = QStringLiteral("Remark"); });
    cases << With(Clean(QStringLiteral("SameUpper"), QStringLiteral("SameUpper"), QStringLiteral("SAMEUPPER")),
                  QStringLiteral("same-name"),
                  [](Case &c) { Field(c, QStringLiteral("Made")).FieldName = QStringLiteral("REMARK"); });
    cases << With(Clean(QStringLiteral("JavaDouble"), QStringLiteral("JavaDouble"), QStringLiteral("JAVADOUBLE")),
                  QStringLiteral("java-type"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).JavaType = QStringLiteral("double"); });
    // BigDecimal keys: the request's text is handed on where a BigDecimal is wanted.
    cases << With(Clean(QStringLiteral("KeyBigDecimal"), QStringLiteral("KeyBigDecimal"), QStringLiteral("KEYBIGDECIMAL")),
                  QStringLiteral("key-type"), [](Case &c) { c.fields.first().JavaType = QStringLiteral("BigDecimal"); });
    cases << With(Clean(QStringLiteral("SecondBigDecimal"), QStringLiteral("SecondBigDecimal"),
                        QStringLiteral("SECONDBIGDECIMAL")),
                  QStringLiteral("key-type"), [](Case &c) {
                      FieldRow &second = Field(c, QStringLiteral("Remark"));
                      second.NextPrim = true;
                      second.YNNull = false;
                      second.JavaType = QStringLiteral("BigDecimal");
                      second.FieldType = QStringLiteral("NUMBER");
                      second.Length = 12;
                  });
    cases << With(Clean(QStringLiteral("KeyNoLength"), QStringLiteral("KeyNoLength"), QStringLiteral("KEYNOLENGTH")),
                  QStringLiteral("key-length"), [](Case &c) {
                      FieldRow &key = c.fields.first();
                      key.JavaType = QStringLiteral("String");
                      key.FieldType = QStringLiteral("DATE"); // takes no length in the script
                      key.Length.reset();
                  });
    cases << With(Clean(QStringLiteral("NoLength"), QStringLiteral("NoLength"), QStringLiteral("NOLENGTH")),
                  QStringLiteral("oracle-type-length"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).Length.reset(); });
    // Only exactly DATE goes without its Length; "date" gets "(7)", which H2 refuses as Oracle does.
    cases << With(Clean(QStringLiteral("DateLength"), QStringLiteral("DateLength"), QStringLiteral("DATELENGTH")),
                  QStringLiteral("oracle-type-length"),
                  [](Case &c) { Field(c, QStringLiteral("Made")).FieldType = QStringLiteral("date"); });
    cases << With(Clean(QStringLiteral("LengthRange"), QStringLiteral("LengthRange"), QStringLiteral("LENGTHRANGE")),
                  QStringLiteral("oracle-length-range"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).Length = 0; });
    // Display texts with what would end their places: a quote, a backslash, "</script>", a
    // malformed \u escape; each is escaped where it stands and the code takes it as text.
    cases << With(Clean(QStringLiteral("CNameQuote"), QStringLiteral("CNameQuote"), QStringLiteral("CNAMEQUOTE")),
                  {},
                  [](Case &c) { c.fields[1].CName = QStringLiteral("客户's 名称"); });
    cases << With(Clean(QStringLiteral("CNameBackslash"), QStringLiteral("CNameBackslash"), QStringLiteral("CNAMEBACKSLASH")),
                  {},
                  [](Case &c) { c.fields[1].CName = QStringLiteral("名称\\"); });
    cases << With(Clean(QStringLiteral("CNameScriptEnd"), QStringLiteral("CNameScriptEnd"), QStringLiteral("CNAMESCRIPTEND")),
                  {},
                  [](Case &c) { c.fields[1].CName = QStringLiteral("名称</Script>"); });
    cases << With(Clean(QStringLiteral("DescaEscape"), QStringLiteral("DescaEscape"), QStringLiteral("DESCAESCAPE")),
                  {},
                  [](Case &c) { Field(c, QStringLiteral("Remark")).Desca = QStringLiteral("see C:\\users\\notes"); });
    // JSP delimiters: "<%" or an action tag in the pages' template text, "%>" in the edit page's
    // opening Java block, in the middle of the fields or after the last: written as text.
    cases << With(Clean(QStringLiteral("CNameJspOpen"), QStringLiteral("CNameJspOpen"), QStringLiteral("CNAMEJSPOPEN")),
                  {}, [](Case &c) { c.fields[1].CName = QStringLiteral("名称<%"); });
    cases << With(Clean(QStringLiteral("CNameJspCode"), QStringLiteral("CNameJspCode"), QStringLiteral("CNAMEJSPCODE")),
                  {},
                  [](Case &c) { Field(c, QStringLiteral("Remark")).CName = QStringLiteral("备注<%=1+1%>"); });
    cases << With(Clean(QStringLiteral("CNameJspTag"), QStringLiteral("CNameJspTag"), QStringLiteral("CNAMEJSPTAG")),
                  {},
                  [](Case &c) { Field(c, QStringLiteral("Remark")).CName = QStringLiteral("备注<jsp:x"); });
    cases << With(Clean(QStringLiteral("DescaJspEnd"), QStringLiteral("DescaJspEnd"), QStringLiteral("DESCAJSPEND")),
                  {},
                  [](Case &c) { Field(c, QStringLiteral("Remark")).Desca = QStringLiteral("见%>说明"); });
    cases << With(Clean(QStringLiteral("DescaJspLast"), QStringLiteral("DescaJspLast"), QStringLiteral("DESCAJSPLAST")),
                  {},
                  [](Case &c) { Field(c, QStringLiteral("Made")).Desca = QStringLiteral("见%>说明"); });
    cases << With(Clean(QStringLiteral("FieldTrailing"), QStringLiteral("FieldTrailing"), QStringLiteral("FIELDTRAILING")),
                  QStringLiteral("trailing-blank"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).FieldName = QStringLiteral("Remark  "); });
    cases << With(Clean(QStringLiteral("TableReserved"), QStringLiteral("TableReserved"), QStringLiteral("GROUP")),
                  QStringLiteral("oracle-name"), [](Case &) {});
    // Line breaks, an escaped one and "%>" in the display texts of a required field, a nullable
    // one and the last: comment text, script text and page text.
    cases << With(Clean(QStringLiteral("DisplayBreaks"), QStringLiteral("DisplayBreaks"), QStringLiteral("DISPLAYBREAKS")),
                  {}, [](Case &c) {
                      c.fields[1].CName = QStringLiteral("名称\nnew java.io.File(\"j2\").mkdir();\r\n%>x<%");
                      Field(c, QStringLiteral("Remark")).CName = QStringLiteral("x\\u000anew java.io.File(\"j1\").mkdir();//");
                      Field(c, QStringLiteral("Remark")).Desca = QStringLiteral("a\rb\\u000d%>c");
                      Field(c, QStringLiteral("Made")).CName = QStringLiteral("时间%>");
                      Field(c, QStringLiteral("Made")).Desca = QStringLiteral("%><%new java.io.File(\"j3\").mkdir();%>");
                  });
    cases << With(Clean(QStringLiteral("FieldReserved"), QStringLiteral("FieldReserved"), QStringLiteral("FIELDRESERVED")),
                  QStringLiteral("oracle-name"),
                  [](Case &c) { Field(c, QStringLiteral("Remark")).FieldName = QStringLiteral("Order"); });
    for (Case &c : cases)
        for (qsizetype i = 0; i < c.fields.size(); ++i)
            c.fields[i].Seq = i + 1;
    return cases;
}

} // namespace orvane::checkfixtures
