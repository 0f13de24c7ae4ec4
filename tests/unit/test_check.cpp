/*
 * Feeds one changed detail at a time into a clean proof table and compares what the table checks
 * report with what the data row expects. A data row reaches its slot through QFETCH; the slot
 * takes a fresh Case from Base(), writes the row's values into it, runs CheckTable and compares
 * the sorted "severity:rule" texts of Kinds() with the expected ones. The name predicates,
 * SortFindings, CheckSameClass and single rules are also called directly where the full list of
 * findings would hide the point. Slots share no state, so their order does not matter and a row
 * can be run alone.
 */
#include "check_cases.h"

#include <QTest>

using namespace orvane;
using namespace checkcases;

// Qt Test runs the private slots and, before a slot x, calls x_data to fill its table, so the two
// names have to stay in step when one is renamed. A failed QCOMPARE returns from the slot at once:
// the rest of that row is skipped, and the next row still runs.
class TestCheck : public QObject {
    Q_OBJECT

private slots:
    // Java's identifier rules: Unicode letters, $ and _, keywords only in their own case.
    void javaIdentifier_data()
    {
        // QFETCH finds a column by its name and type at run time, so renaming one here without the
        // slot below compiles and then fails when the test runs. The values of a row are streamed
        // in the order of the addColumn calls.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("identifier");
        QTest::newRow("ascii") << "Remark" << true;
        QTest::newRow("chinese") << "备注" << true;
        QTest::newRow("umlaut first") << "Änderung" << true;
        // U+1D465 lies above U+FFFF, so QString holds it as two surrogates. The row passes if the
        // check joins them into one code point; judged unit by unit, each half would be refused
        // like the lone surrogate further down.
        QTest::newRow("letter outside the BMP") << QString::fromUtf8("\U0001D465y") << true;
        // U+216B is a number written as a letter (category Nl), not a letter proper. Java lets
        // such a character begin a name, so a test for letters alone would be too strict here.
        QTest::newRow("letter number") << "ⅫA" << true;
        QTest::newRow("dollar first") << "$x" << true;
        QTest::newRow("dollar inside") << "x$y" << true;
        // Java accepts currency symbols in general where it accepts $, so the euro sign may even
        // come first.
        QTest::newRow("currency sign") << "€uro" << true;
        QTest::newRow("underscore first") << "_x" << true;
        QTest::newRow("two underscores") << "__" << true;
        QTest::newRow("underscore alone is a keyword") << "_" << false;
        // This row and the next hold the same two characters in opposite order: a combining mark
        // may continue a Java name but not begin one. The check therefore needs one rule for the
        // first character and a wider one for the rest.
        QTest::newRow("combining mark inside") << "e\u0301" << true;
        QTest::newRow("combining mark first") << "\u0301e" << false;
        // U+200B is a format character, which Java counts as ignorable inside an identifier. It is
        // invisible on the screen, yet the name is legal and expected to pass.
        QTest::newRow("format character inside") << "a\u200Bb" << true;
        // The name is put together from a QChar because decoding a literal from UTF-8 drops a byte
        // order mark at its start, which would leave a plain "a". The + binds tighter than <<, so
        // the sum arrives as one column value.
        QTest::newRow("byte order mark first") << QString(QChar(0xFEFF)) + "a" << false;
        QTest::newRow("byte order mark inside") << "a" + QString(QChar(0xFEFF)) << true;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "a" << false;
        QTest::newRow("digit first") << "1a" << false;
        QTest::newRow("digit inside") << "a1" << true;
        // U+FF11 is a decimal digit outside ASCII. It is accepted after the first character just
        // as "1" is in "a1".
        QTest::newRow("fullwidth digit inside") << "a\uFF11" << true;
        QTest::newRow("hyphen") << "a-b" << false;
        QTest::newRow("blank") << "a b" << false;
        QTest::newRow("hash") << "a#b" << false;
        // U+3001 is punctuation, so being outside ASCII is not enough to make a character part of
        // a name.
        QTest::newRow("chinese punctuation") << "名称\u3001" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("keyword") << "class" << false;
        QTest::newRow("keyword capitalised") << "Class" << true;
        QTest::newRow("keyword upper case") << "CLASS" << true;
        QTest::newRow("literal true") << "true" << false;
        QTest::newRow("literal null") << "null" << false;
        QTest::newRow("literal other case") << "Null" << true;
        QTest::newRow("goto is reserved") << "goto" << false;
        // "var" and "record" are words Java reserves in certain places and leaves free as field
        // names, so the predicate accepts them. That a class may not be called "record" is the
        // class-name rule's business, see tableRules.
        QTest::newRow("contextual keyword var") << "var" << true;
        QTest::newRow("contextual keyword record") << "record" << true;
    }
    void javaIdentifier()
    {
        QFETCH(QString, name);
        QFETCH(bool, identifier);
        QCOMPARE(IsJavaIdentifier(name), identifier);
    }

    // The two answers are independent. "ORDER" has the form of an Oracle identifier and is
    // reserved as well, so both columns are true, and code that wants a usable unquoted name has
    // to ask both questions.
    void oracleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("identifier");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("plain") << "REMARK" << true << false;
        QTest::newRow("chinese") << "备注" << true << false;
        QTest::newRow("dollar and hash inside") << "A$B#C" << true << false;
        // Underscore, $ and digits may stand inside an Oracle name but not at its start, which is
        // stricter than Java: "_x" and "$x" pass as Java names above.
        QTest::newRow("underscore first") << "_A" << false << false;
        QTest::newRow("dollar first") << "$A" << false << false;
        QTest::newRow("digit first") << "1A" << false << false;
        QTest::newRow("hyphen") << "A-B" << false << false;
        QTest::newRow("reserved") << "ORDER" << true << true;
        // Oracle folds unquoted names to upper case, so a reserved word is recognised in any
        // spelling: "order" and "Level" count like "ORDER". Java keywords are compared with their
        // case, which is why "Class" is free there.
        QTest::newRow("reserved lower case") << "order" << true << true;
        QTest::newRow("reserved mixed case") << "Level" << true << true;
        // Oracle lists NAME as a keyword without reserving it. A word list that mixed the two
        // kinds would report columns that Oracle takes without complaint.
        QTest::newRow("keyword only") << "NAME" << true << false;
    }
    void oracleNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, identifier);
        QFETCH(bool, reserved);
        QCOMPARE(IsOracleIdentifier(name), identifier);
        QCOMPARE(IsOracleReservedWord(name), reserved);
    }

    // Each proof fixture has exactly one error finding, of its rule; the clean ones none.
    void proofFixtures_data()
    {
        // The row carries a position and the slot calls Cases() again to fetch the case, so
        // Cases() has to return the same cases in the same order on both calls.
        QTest::addColumn<int>("index");
        const QList<Case> cases = checkfixtures::Cases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(cases[i].name)) << i;
    }
    void proofFixtures()
    {
        QFETCH(int, index);
        Case c = checkfixtures::Cases().at(index);
        // Numbers the rows from 1 by their place, so that they can be told apart. An ID of 0 would
        // look like a finding on the table itself, as in sortOrder.
        for (qsizetype i = 0; i < c.fields.size(); ++i)
            c.fields[i].ID = i + 1;
        // Warnings are left out, so a fixture may carry some without failing. Since whole lists
        // are compared, a fixture whose rule reports twice fails just as one with a second rule
        // does, and a case with an empty rule must give no error.
        QStringList errors;
        for (const Finding &f : CheckTable(c.table, c.fields))
            if (f.severity == Severity::Error)
                errors << f.rule;
        QCOMPARE(errors, c.rule.isEmpty() ? QStringList() : QStringList{c.rule});
    }

    // One field of a clean table changed: the findings it gets, as the generators trim it.
    void fieldRules_data()
    {
        // A row gives the complete contents of the changed field, not just the part under test,
        // and the slot overwrites those values in the clean table's remark row.
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("javaType");
        QTest::addColumn<QString>("fieldType");
        QTest::addColumn<int>("length"); // -1: NULL
        QTest::addColumn<QString>("cname");
        QTest::addColumn<bool>("nullable");
        QTest::addColumn<QStringList>("kinds");
        const QString S = QStringLiteral("String"), V = QStringLiteral("VARCHAR2");
        const QStringList none;
        // The baseline for the rows below: these values give an empty list, so a finding in
        // another row comes from what that row changes.
        QTest::newRow("clean") << "Remark" << S << V << 200 << "备注" << true << none;
        // The name rules see the name without its trailing blanks: "Remark  " is reported for the
        // blanks but not as a bad field name. A leading blank is not cut, so " Remark" fails as a
        // name.
        QTest::newRow("trailing blanks") << "Remark  " << S << V << 200 << "" << true
                                         << QStringList{"error:trailing-blank"};
        QTest::newRow("trailing tab") << "Remark\t" << S << V << 200 << "" << true
                                      << QStringList{"error:trailing-blank"};
        QTest::newRow("leading blank") << " Remark" << S << V << 200 << "" << true << QStringList{"error:field-name"};
        QTest::newRow("empty") << "" << S << V << 200 << "" << true << QStringList{"error:field-name"};
        // With its blanks cut nothing is left, so this is the same case as the empty name: one
        // field-name error and no trailing-blank error beside it.
        QTest::newRow("blanks only") << "   " << S << V << 200 << "" << true << QStringList{"error:field-name"};
        QTest::newRow("keyword") << "class" << S << V << 200 << "" << true << QStringList{"error:field-name"};
        // The rules report independently. Cut to "class" the name is a keyword, and the blank
        // behind it is an error of its own, so a row can expect two findings from one name.
        QTest::newRow("keyword with trailing blank")
            << "class " << S << V << 200 << "" << true << QStringList{"error:field-name", "error:trailing-blank"};
        QTest::newRow("keyword capitalised") << "Switch" << S << V << 200 << "" << true << none;
        // The name is a legal Java identifier. What fails is the getter made from it: getClass()
        // already exists in java.lang.Object and is final, so no class can declare it again.
        QTest::newRow("Class: getClass is Object's") << "Class" << S << V << 200 << "" << true
                                                     << QStringList{"error:declared-name"};
        // "null" is a literal in Java and a reserved word in Oracle, so both languages refuse it
        // and both rules report.
        QTest::newRow("literal") << "null" << S << V << 200 << "" << true
                                 << QStringList{"error:field-name", "error:oracle-name"};
        QTest::newRow("underscore") << "_" << S << V << 200 << "" << true
                                    << QStringList{"error:field-name", "error:oracle-name"};
        // Java accepts a leading underscore, so one finding is left. The single "_" in the row
        // before is a Java keyword too and therefore gets both.
        QTest::newRow("underscore first") << "_note" << S << V << 200 << "" << true << QStringList{"error:oracle-name"};
        QTest::newRow("dollar first") << "$note" << S << V << 200 << "" << true << QStringList{"error:oracle-name"};
        QTest::newRow("dollar inside: searched and sorted") << "no$te" << S << V << 200 << "" << true << none;
        // # is legal inside an Oracle name but not in a Java one, so it brings an error and a
        // warning, while a $ inside is legal in both languages and gives no finding.
        QTest::newRow("hash inside") << "no#te" << S << V << 200 << "" << true
                                     << QStringList{"error:field-name", "warning:dollar-hash"};
        QTest::newRow("chinese") << "备注" << S << V << 200 << "" << true << none;
        // The comparison with the names the generated code declares keeps the case: "Msg"
        // collides, "msg" does not. It is made on the trimmed name, as "Msg " in the next row
        // shows.
        QTest::newRow("Msg") << "Msg" << S << V << 200 << "" << true << QStringList{"error:declared-name"};
        QTest::newRow("Msg with trailing blank")
            << "Msg " << S << V << 200 << "" << true << QStringList{"error:declared-name", "error:trailing-blank"};
        QTest::newRow("msg in lower case") << "msg" << S << V << 200 << "" << true << none;
        QTest::newRow("Status") << "Status" << S << V << 200 << "" << true << QStringList{"error:declared-name"};
        QTest::newRow("status in lower case") << "status" << S << V << 200 << "" << true << none;
        QTest::newRow("Exc") << "Exc" << S << V << 200 << "" << true << QStringList{"error:declared-name"};
        QTest::newRow("pageContext") << "pageContext" << S << V << 200 << "" << true
                                     << QStringList{"error:declared-name"};
        QTest::newRow("application") << "application" << S << V << 200 << "" << true
                                     << QStringList{"error:declared-name"};
        // One word, two collisions: "session" is an implicit variable in a JSP page and a reserved
        // word in Oracle.
        QTest::newRow("session is Oracle's too") << "session" << S << V << 200 << "" << true
                                                 << QStringList{"error:declared-name", "error:oracle-name"};
        // A JSP page has the variable "exception" only when it is declared an error page, so an
        // ordinary page leaves the name free.
        QTest::newRow("exception is no page variable") << "exception" << S << V << 200 << "" << true << none;
        // The proof table's class is Clean, and a field that spells its lower-case form collides
        // with the name derived from the class. The tableRules rows for "Request" and "OUT"
        // approach the same derived name from the class side.
        QTest::newRow("the lower-case class name") << "clean" << S << V << 200 << "" << true
                                                   << QStringList{"error:declared-name"};
        QTest::newRow("findCond's locals are not the field's scope") << "AllCount" << S << V << 200 << "" << true
                                                                     << none;
        QTest::newRow("execute's locals are not the field's scope") << "OrderStr" << S << V << 200 << "" << true
                                                                    << none;
        // Integer would hide the class from getBean's Integer.parseInt, but Oracle reserves it.
        QTest::newRow("Integer") << "Integer" << "int" << "NUMBER" << 10 << "" << false
                                 << QStringList{"error:oracle-name"};
        QTest::newRow("names the key methods use, on a field") << "sqlException" << S << V << 200 << "" << true
                                                               << none;
        QTest::newRow("the pages' helpers") << "html" << S << V << 200 << "" << true << none;
        QTest::newRow("a page's own parameter") << "CurPage" << S << V << 200 << "" << true
                                                << QStringList{"warning:page-parameter"};
        QTest::newRow("Act, which the pages' scripts set") << "Act" << S << V << 200 << "" << true
                                                           << QStringList{"error:page-script"};
        // An input called "submit" becomes a property of its form and covers the form's submit()
        // method for scripts. JavaScript compares names with their case, so "Submit" in the next
        // row does no harm.
        QTest::newRow("submit hides the form's submit()") << "submit" << S << V << 200 << "" << true
                                                          << QStringList{"error:page-script"};
        QTest::newRow("submit in another case") << "Submit" << S << V << 200 << "" << true << none;
        QTest::newRow("form1 as the search box's id") << "form1" << S << V << 200 << "" << true
                                                      << QStringList{"error:page-script"};
        QTest::newRow("document on a field") << "document" << S << V << 200 << "" << true << none;
        // The Oracle rule ignores case and finds ORDER in "Order"; the page-parameter rule reports
        // the spelling the pages use. One is an error, the other a warning, and both have to
        // appear.
        QTest::newRow("a page's own parameter, Oracle's word") << "Order" << S << V << 200 << "" << true
                                                               << QStringList{"error:oracle-name", "warning:page-parameter"};
        QTest::newRow("reserved in lower case") << "level" << S << V << 200 << "" << true
                                                << QStringList{"error:oracle-name"};
        // Three rows fit two comparisons: column names without regard to case but with their
        // trailing blanks, and Java names trimmed but with their case. "cleanname" meets CleanName
        // in the first. "CLEANNAME " differs from it in both, so just the blank is reported.
        // "CleanName " differs as a column but is the same Java field after trimming.
        QTest::newRow("same name in other case") << "cleanname" << S << V << 200 << "" << true
                                                 << QStringList{"error:same-name"};
        QTest::newRow("same name in other case with a trailing blank: two columns")
            << "CLEANNAME " << S << V << 200 << "" << true << QStringList{"error:trailing-blank"};
        QTest::newRow("same name with a trailing blank: one Java field")
            << "CleanName " << S << V << 200 << "" << true << QStringList{"error:same-name", "error:trailing-blank"};
        // This name is 31 bytes long and the next one 30, the two sides of the limit.
        QTest::newRow("long column") << "A234567890123456789012345678901" << S << V << 200 << "" << true
                                     << QStringList{"warning:oracle-name-length"};
        QTest::newRow("30 bytes") << "A23456789012345678901234567890" << S << V << 200 << "" << true << none;
        // The limit counts UTF-8 bytes, not characters: ten Chinese characters of 3 bytes each
        // make 30, and the "A" makes 31, although the name has just 11 characters.
        QTest::newRow("30 bytes of chinese and more") << "备注备注备注备注备注A" << S << V << 200 << "" << true
                                                     << QStringList{"warning:oracle-name-length"};

        // A trailing blank is tolerated for String, while "BigDecimal " and "Timestamp " below are
        // errors. A blank in front or another case is an error for String as well, so the type is
        // not simply trimmed and compared.
        QTest::newRow("String with trailing blank") << "Remark" << "String " << V << 200 << "" << true << none;
        QTest::newRow("String with leading blank") << "Remark" << " String" << V << 200 << "" << true
                                                   << QStringList{"error:java-type"};
        QTest::newRow("string in lower case") << "Remark" << "string" << V << 200 << "" << true
                                              << QStringList{"error:java-type"};
        QTest::newRow("Int") << "Remark" << "Int" << "NUMBER" << 10 << "" << true << QStringList{"error:java-type"};
        // The primitive long is accepted and its class Long is not, two rows down. The field is
        // made required here because a nullable whole number brings a warning of its own.
        QTest::newRow("long") << "Remark" << "long" << "NUMBER" << 18 << "" << false << none;
        QTest::newRow("BigDecimal") << "Remark" << "BigDecimal" << "NUMBER" << 12 << "" << true << none;
        QTest::newRow("Long, the class") << "Remark" << "Long" << "NUMBER" << 18 << "" << true
                                         << QStringList{"error:java-type"};
        QTest::newRow("bigdecimal in lower case") << "Remark" << "bigdecimal" << "NUMBER" << 12 << "" << true
                                                  << QStringList{"error:java-type"};
        QTest::newRow("BigDecimal with trailing blank") << "Remark" << "BigDecimal " << "NUMBER" << 12 << "" << true
                                                        << QStringList{"error:java-type"};
        QTest::newRow("double") << "Remark" << "double" << "NUMBER" << 12 << "" << true << QStringList{"error:java-type"};
        QTest::newRow("Timestamp with trailing blank") << "Remark" << "Timestamp " << "DATE" << 7 << "" << true
                                                       << QStringList{"error:java-type"};
        // The type is accepted, so this is a warning and not a java-type error. The Timestamp row
        // after it is of the same kind: each half is valid, the combination with VARCHAR2 is what
        // gets reported.
        QTest::newRow("Object") << "Remark" << "Object" << V << 200 << "" << true << QStringList{"warning:object-type"};
        QTest::newRow("Timestamp on VARCHAR2") << "Remark" << "Timestamp" << V << 200 << "" << true
                                               << QStringList{"warning:timestamp-column"};
        QTest::newRow("Timestamp on TIMESTAMP") << "Remark" << "Timestamp" << "TIMESTAMP" << 6 << "" << true << none;

        // LengthOf turns the -1 into an empty optional, the NULL of the database. The requirement
        // holds whatever the case of the type name, as the "varchar2" rows show.
        QTest::newRow("VARCHAR2 without length") << "Remark" << S << V << -1 << "" << true
                                                 << QStringList{"error:oracle-type-length"};
        QTest::newRow("varchar2 in lower case") << "Remark" << S << "varchar2" << 200 << "" << true << none;
        QTest::newRow("varchar2 in lower case without length") << "Remark" << S << "varchar2" << -1 << "" << true
                                                               << QStringList{"error:oracle-type-length"};
        QTest::newRow("NVARCHAR2 without length") << "Remark" << S << "NVARCHAR2" << -1 << "" << true
                                                  << QStringList{"error:oracle-type-length"};
        // Two separate matters: RAW is reported as a binary type, and it also needs a length that
        // is missing here. A length would remove just the second finding.
        QTest::newRow("RAW without length") << "Remark" << S << "RAW" << -1 << "" << true
                                            << QStringList{"error:binary-type", "error:oracle-type-length"};
        // Without a Length the script writes the type alone, which Oracle takes for these; the edit
        // page's input goes without a MaxLength.
        QTest::newRow("NUMBER without length") << "Remark" << "int" << "NUMBER" << -1 << "" << true
                                               << QStringList{"warning:nullable-whole-number"};
        QTest::newRow("CHAR without length") << "Remark" << S << "CHAR" << -1 << "" << true << none;
        QTest::newRow("CLOB without length") << "Remark" << S << "CLOB" << -1 << "" << true << none;
        QTest::newRow("TIMESTAMP without length") << "Remark" << "Timestamp" << "TIMESTAMP" << -1 << "" << true
                                                  << none;
        QTest::newRow("DATE without length") << "Remark" << "Timestamp" << "DATE" << -1 << "" << true << none;
        // The upper-case DATE passes with Length 7, see the row "Timestamp with trailing blank",
        // whose one finding concerns the Java type. The same 7 behind "date" is an error, so this
        // exception for DATE depends on the case although the requirement for varchar2 does not.
        QTest::newRow("date in lower case gets a length") << "Remark" << "Timestamp" << "date" << 7 << "" << true
                                                          << QStringList{"error:oracle-type-length"};
        // INTEGER followed by "(10)" is no Oracle type, which gives the error. The warning has
        // another cause: a nullable column is mapped to int, which cannot hold NULL. The NUMBER
        // rows on the length range are required fields to keep that warning out.
        QTest::newRow("INTEGER takes no length") << "Remark" << "int" << "INTEGER" << 10 << "" << true
                                                 << QStringList{"error:oracle-type-length", "warning:nullable-whole-number"};
        // The length is written behind the whole type, which gives TIMESTAMP WITH TIME ZONE(6),
        // whereas Oracle wants TIMESTAMP(6) WITH TIME ZONE. Without a length the words stand alone
        // and are valid, as the next row shows.
        QTest::newRow("TIMESTAMP WITH TIME ZONE gets its length after the words")
            << "Remark" << S << "TIMESTAMP WITH TIME ZONE" << 6 << "" << true << QStringList{"error:oracle-type-length"};
        QTest::newRow("TIMESTAMP WITH TIME ZONE without length") << "Remark" << S << "TIMESTAMP WITH TIME ZONE" << -1
                                                                 << "" << true << none;
        QTest::newRow("INTERVAL DAY TO SECOND gets its length after the words")
            << "Remark" << S << "INTERVAL DAY TO SECOND" << 6 << "" << true << QStringList{"error:oracle-type-length"};
        QTest::newRow("no type") << "Remark" << S << "" << 200 << "" << true << QStringList{"error:oracle-type-length"};
        // The range rows sit at the edges: VARCHAR2 takes 4000 but not 4001 or 0, NUMBER takes 38
        // but not 39, and 2001 for NVARCHAR2 and 10 for TIMESTAMP are one past their limits. A
        // Length of 0 is out of range and not missing, which is a different rule.
        QTest::newRow("VARCHAR2 4000") << "Remark" << S << V << 4000 << "" << true << none;
        QTest::newRow("VARCHAR2 4001") << "Remark" << S << V << 4001 << "" << true
                                       << QStringList{"error:oracle-length-range"};
        QTest::newRow("VARCHAR2 0") << "Remark" << S << V << 0 << "" << true << QStringList{"error:oracle-length-range"};
        QTest::newRow("NUMBER 38") << "Remark" << "int" << "NUMBER" << 38 << "" << false << none;
        QTest::newRow("NUMBER 39") << "Remark" << "int" << "NUMBER" << 39 << "" << false
                                   << QStringList{"error:oracle-length-range"};
        QTest::newRow("NVARCHAR2 2001") << "Remark" << S << "NVARCHAR2" << 2001 << "" << true
                                        << QStringList{"error:oracle-length-range"};
        QTest::newRow("TIMESTAMP 10") << "Remark" << "Timestamp" << "TIMESTAMP" << 10 << "" << true
                                      << QStringList{"error:oracle-length-range"};

        // A FieldType stands as it is in the Oracle script: only a type name keeps to its place.
        QTest::newRow("type of words") << "Remark" << S << "TIMESTAMP WITH LOCAL TIME ZONE" << -1 << "" << true << none;
        QTest::newRow("type of a schema") << "Remark" << S << "SYS.XMLTYPE" << -1 << "" << true << none;
        // Shows how wide an accepted type is: parts joined by a dot, words parted by a single
        // blank, and $, # , _ and digits after the first letter.
        QTest::newRow("type with $, # and digits") << "Remark" << S << "U$1.T#2 X_3" << -1 << "" << true << none;
        // Blanks and tabs around the type do not count against it; between the words just one
        // blank is accepted, so the rows with two blanks or a tab inside fail.
        QTest::newRow("type with blanks around") << "Remark" << S << " INTERVAL DAY TO SECOND\t" << -1 << "" << true << none;
        const QStringList typeName{"error:oracle-type-name"};
        // The type goes into CREATE TABLE unquoted, so a closing bracket and a semicolon would end
        // the declaration and start new statements. The rule keeps the text to the form of a type
        // name instead of looking for particular words.
        QTest::newRow("type ending the declaration")
            << "Remark" << S << "DATE);DROP TABLE PAYROLL;CREATE TABLE T(X DATE" << -1 << "" << true << typeName;
        // The length has its own column, and the script adds the brackets from it. A type that
        // brings its own is refused, although Oracle would understand it.
        QTest::newRow("type with its length") << "Remark" << S << "NUMBER(10,2)" << -1 << "" << true << typeName;
        QTest::newRow("type with two blanks") << "Remark" << S << "LONG  VARCHAR" << -1 << "" << true << typeName;
        QTest::newRow("type with a tab inside") << "Remark" << S << "LONG\tVARCHAR" << -1 << "" << true << typeName;
        // In an Oracle script a line holding just "/" executes what stands before it, so a line
        // break inside the type could split the statement.
        QTest::newRow("type with a line break inside") << "Remark" << S << "DATE\n/" << -1 << "" << true << typeName;
        // This and the next three rows place the dot wrongly: it needs a name directly on both
        // sides, with no blank between.
        QTest::newRow("type with an empty part") << "Remark" << S << "SYS..XMLTYPE" << -1 << "" << true << typeName;
        QTest::newRow("type starting with a dot") << "Remark" << S << ".XMLTYPE" << -1 << "" << true << typeName;
        QTest::newRow("type ending with a dot") << "Remark" << S << "SYS." << -1 << "" << true << typeName;
        QTest::newRow("type with a dot before a blank") << "Remark" << S << "SYS. X" << -1 << "" << true << typeName;
        QTest::newRow("type with a quote") << "Remark" << S << "\"DATE\"" << -1 << "" << true << typeName;
        // Two hyphens start an SQL comment, which would swallow the rest of the line, including
        // the comma or bracket that the declaration needs.
        QTest::newRow("type with a comment") << "Remark" << S << "DATE--" << -1 << "" << true << typeName;

        // Display texts are escaped where the pages and the action write them: no finding.
        QTest::newRow("quote in a required field") << "Remark" << S << V << 200 << "O'Neil" << false << none;
        QTest::newRow("quote in a nullable field") << "Remark" << S << V << 200 << "O'Neil" << true << none;
        // An HTML parser ends a script element at this tag even inside a JavaScript string,
        // whatever its case and with a blank before the bracket. The field is required because
        // that is when its CName enters the Save script.
        QTest::newRow("end of the script element") << "Remark" << S << V << 200 << "a</SCRIPT >" << false << none;
        QTest::newRow("other tag") << "Remark" << S << V << 200 << "a</b>" << false << none;
        QTest::newRow("double quote") << "Remark" << S << V << 200 << "\"备注\"" << false << none;
        QTest::newRow("backslash at the end") << "Remark" << S << V << 200 << "备注\\" << false << none;
        QTest::newRow("malformed hex escape") << "Remark" << S << V << 200 << "a\\x4" << false << none;
        QTest::newRow("hex escape") << "Remark" << S << V << 200 << "a\\x41" << false << none;
        QTest::newRow("plain escape") << "Remark" << S << V << 200 << "a\\d" << false << none;
        QTest::newRow("unicode escape in the comment") << "Remark" << S << V << 200 << "a\\u0041" << true << none;
        QTest::newRow("malformed unicode escape") << "Remark" << S << V << 200 << "C:\\users" << true << none;
        QTest::newRow("escaped line break") << "Remark" << S << V << 200 << "a\\u000ab" << true << none;
        QTest::newRow("line break then text") << "Remark" << S << V << 200 << "a\nb" << true << none;
        QTest::newRow("line break at the end") << "Remark" << S << V << 200 << "a\n" << true << none;
        QTest::newRow("line break in a required field") << "Remark" << S << V << 200 << "a\r\nb" << false << none;
        QTest::newRow("JSP code") << "Remark" << S << V << 200 << "<%=1+1%>" << false << none;
        QTest::newRow("expression language") << "Remark" << S << V << 200 << "${1+1}#{x}" << false << none;
    }
    void fieldRules()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, javaType);
        QFETCH(QString, fieldType);
        QFETCH(int, length);
        QFETCH(QString, cname);
        QFETCH(bool, nullable);
        QFETCH(QStringList, kinds);
        Case c = Base();
        // A reference into c.fields, so the assignments below change the table that CheckTable
        // gets. It stays usable for the comparisons at the end because no row is added or removed
        // in between.
        FieldRow &f = Remark(c);
        f.FieldName = fieldName;
        f.JavaType = javaType;
        f.FieldType = fieldType;
        // Keeps 0 apart from NULL: 0 is passed on as a length, which the row "VARCHAR2 0" relies
        // on, and -1 becomes no length.
        f.Length = LengthOf(length);
        f.CName = cname;
        f.YNNull = nullable;
        const Findings findings = CheckTable(c.table, c.fields);
        // Kinds() returns its list sorted, so the expected one is sorted too and a row may name
        // its findings in any order. Repeated entries are kept, so one rule reporting twice does
        // not match one expected entry.
        QCOMPARE(Kinds(findings), Sorted(kinds));
        // Every field finding names the row, so the window can make it current.
        for (const Finding &finding : findings) {
            // Base() numbers the rows from 100 and Seq from 1, so the changed row has ID 102 and
            // Seq 3. For a same-name finding this also fixes which of the two rows is named: the
            // changed one, not the one it collides with.
            QCOMPARE(finding.FieldRowID, f.ID);
            QCOMPARE(finding.Seq, f.Seq);
            // The finding carries the name as stored, "Msg " with its blank, even where a rule
            // judged the trimmed form.
            QCOMPARE(finding.FieldName, fieldName);
            QCOMPARE(finding.TableID, qint64(7));
            QCOMPARE(finding.TableName, QStringLiteral("CLEAN"));
        }
    }

    // JSP delimiters in CName and Desca, where the pages write them (the trimmed CName in the
    // template text of both pages, a required field's CName in the edit page's Save script,
    // "//«CName»    «Desca»" in the edit page's opening <% %> block), are escaped there: none of
    // them is a finding, in any field, last or not.
    void displayTextDelimiters_data()
    {
        // The row number selects the place the text is written to: a required field's CName also
        // enters the Save script, and the last field is where the edit page's listing ends.
        QTest::addColumn<int>("row"); // 1: the required name, 2: the nullable remark, 3: the last field
        QTest::addColumn<int>("seq"); // -1: its place
        QTest::addColumn<QString>("cname");
        QTest::addColumn<QString>("desca");
        QTest::newRow("open <% in a nullable field") << 2 << -1 << "a<%b" << "";
        QTest::newRow("open <% in a required field") << 1 << -1 << "名称<%" << "";
        QTest::newRow("open <% with blanks around") << 2 << -1 << "  <%  " << "";
        QTest::newRow("open <%=") << 2 << -1 << "a<%=b" << "";
        QTest::newRow("<%> does not end itself") << 2 << -1 << "<%>" << "";
        QTest::newRow("open comment") << 2 << -1 << "a<%--b" << "";
        QTest::newRow("comment ended by %> alone") << 2 << -1 << "a<%--b%>" << "";
        QTest::newRow("open <% after a whole comment") << 2 << -1 << "<%--x--%><%y" << "";
        QTest::newRow("\\<% still starts an element") << 2 << -1 << "a\\<%b" << "";
        QTest::newRow("expression") << 2 << -1 << "<%=1+1%>" << "";
        QTest::newRow("scriptlet") << 2 << -1 << "名称<%out.print(7);%>" << "";
        QTest::newRow("declaration in a required field") << 1 << -1 << "<%!int z;%>" << "";
        QTest::newRow("directive") << 2 << -1 << "<%@ page import=\"java.io.*\" %>" << "";
        QTest::newRow("whole comment: only the edit page's block") << 2 << -1 << "a<%--b--%>c" << "";
        QTest::newRow("action tag") << 2 << -1 << "<jsp:include page=\"x.jsp\"/>" << "";
        QTest::newRow("action end tag") << 2 << -1 << "a</jsp:b>" << "";
        QTest::newRow("action tag before <%") << 2 << -1 << "<jsp:x<%" << "";
        QTest::newRow("< alone") << 1 << -1 << "a<b" << "";
        QTest::newRow("% alone") << 1 << -1 << "100%" << "";
        QTest::newRow("% >") << 1 << -1 << "% >" << "";
        QTest::newRow("< %") << 1 << -1 << "< %" << "";
        // JSP's own way of writing a literal "<%" in template text. It has to pass like the
        // unescaped forms, since the text is escaped again when it is written.
        QTest::newRow("<\\% is the escape") << 2 << -1 << "a<\\%b" << "";
        QTest::newRow("%\\> is Java's %> in the block") << 2 << -1 << "a%\\>b" << "";
        QTest::newRow("action tag in upper case") << 2 << -1 << "<JSP:x" << "";
        QTest::newRow("action tag with a blank") << 2 << -1 << "<jsp :x" << "";
        QTest::newRow("EL") << 1 << -1 << "${1+1}" << "";
        QTest::newRow("deferred EL") << 1 << -1 << "#{x" << "";
        QTest::newRow("%> in CName") << 2 << -1 << "a%>b" << "";
        QTest::newRow("%> before <%") << 2 << -1 << "a%>b<%c" << "";
        QTest::newRow("%> in Desca") << 2 << -1 << "备注" << "见%>说明";
        QTest::newRow("%> in Desca with blanks around") << 2 << -1 << "备注" << "  %>  ";
        QTest::newRow("%> in both: CName ends the block") << 2 << -1 << "a%>" << "b%>";
        QTest::newRow("<% in CName, %> in Desca") << 2 << -1 << "a<%b" << "c%>d";
        QTest::newRow("Desca without a CName is not written") << 2 << -1 << "" << "x%>y";
        QTest::newRow("Desca with a blank CName is not written") << 2 << -1 << "   " << "%>";
        // Inside a Java block "<%", action tags and EL are plain text, and "%>" is the one
        // sequence that would end it. That is why the other Desca rows concentrate on "%>".
        QTest::newRow("<% in Desca is Java text") << 2 << -1 << "备注" << "a<%b <%-- <jsp:x </jsp:y ${z";
        QTest::newRow("%> in the last field's Desca") << 3 << -1 << "建立时间" << "%>";
        QTest::newRow("%> in the last field's CName") << 3 << -1 << "a%>b" << "";
        // The row in place 2 gets Seq 9 while the others keep 1, 2 and 4, so it becomes the last
        // field without moving in the list.
        QTest::newRow("last by Seq, not by place") << 2 << 9 << "备注" << "%>";
    }
    void displayTextDelimiters()
    {
        QFETCH(int, row);
        QFETCH(int, seq);
        QFETCH(QString, cname);
        QFETCH(QString, desca);
        Case c = Base();
        // Taken before the row is written to, since f refers into the same c. The comparison is
        // with this list and not with an empty one, so the test says exactly that the texts change
        // nothing.
        const QStringList before = Kinds(CheckTable(c.table, c.fields));
        FieldRow &f = c.fields[row];
        f.CName = cname;
        f.Desca = desca;
        if (seq >= 0)
            f.Seq = seq;
        QCOMPARE(Kinds(CheckTable(c.table, c.fields)), before);
    }

    // A # keeps a field out of the search and the sort order; a $ alone out of neither.
    void dollarHashMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("hash") << "no#te"
                              << "FieldName \"no#te\" holds $ or #: legal in Oracle, but the list page can neither "
                                 "search nor sort by it (the action drops a condition or an order that names it).";
        QTest::newRow("both") << "a$b#" << "FieldName \"a$b#\" holds $ or #: legal in Oracle, but the list page can "
                                           "neither search nor sort by it (the action drops a condition or an order "
                                           "that names it).";
    }
    void dollarHashMessage()
    {
        QFETCH(QString, name);
        Case c = Base();
        Remark(c).FieldName = name;
        // Runs the one rule by its function, so the field-name error that a # also causes does not
        // get into the list. The fieldRules row "hash inside" shows the two together.
        const Findings findings = RunRule(CheckDollarHash, c);
        // Has to come before first(), which needs a list that is not empty; when the count is
        // wrong, QCOMPARE leaves the slot here.
        QCOMPARE(findings.size(), 1);
        // QTEST compares with the row's "message" column directly, which is why that column has no
        // QFETCH.
        QTEST(findings.first().message, "message");
    }

    // The table row: class, package and table names.
    void tableRules_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("packName");
        QTest::addColumn<QString>("tableName");
        QTest::addColumn<QStringList>("kinds");
        const QStringList none;
        QTest::newRow("clean") << "Clean" << "com.dao.check" << "CLEAN" << none;
        QTest::newRow("chinese class") << "客户" << "com.dao.check" << "CLEAN" << none;
        QTest::newRow("class keyword") << "switch" << "com.dao.check" << "CLEAN" << QStringList{"error:class-name"};
        QTest::newRow("class keyword capitalised") << "Switch" << "com.dao.check" << "CLEAN" << none;
        // Java allows "record" as a field name, and IsJavaIdentifier accepts it, but a type may
        // not have that name. The class-name rule is therefore stricter than the predicate; with a
        // capital R the word is free.
        QTest::newRow("record may not name a class") << "record" << "com.dao.check" << "CLEAN"
                                                     << QStringList{"error:class-name"};
        QTest::newRow("Record may") << "Record" << "com.dao.check" << "CLEAN" << none;
        // A trailing blank in the class name is an error, while the rows further down accept one
        // behind the package and the table name.
        QTest::newRow("class with a trailing blank") << "Clean " << "com.dao.check" << "CLEAN"
                                                     << QStringList{"error:class-name", "warning:selection-fields"};
        QTest::newRow("empty class") << "" << "com.dao.check" << "CLEAN" << QStringList{"error:class-name"};
        QTest::newRow("class of java.lang") << "String" << "com.dao.check" << "CLEAN" << QStringList{"error:class-name"};
        QTest::newRow("class the action imports") << "ActionForm" << "com.dao.check" << "CLEAN"
                                                  << QStringList{"error:class-name"};
        QTest::newRow("class the DAO and the action import by name") << "Log" << "com.dao.check" << "CLEAN"
                                                                    << QStringList{"error:class-name"};
        QTest::newRow("class of java.util") << "Date" << "com.dao.check" << "CLEAN" << QStringList{"error:class-name"};
        // In Java a class of the same package takes precedence over one from an import ending in
        // *, so Date is clear here. The row above, with the same class in com.dao.check, is the
        // one where the name is an error.
        QTest::newRow("class of java.util, the action in the same package") << "Date" << "com.x" << "CLEAN" << none;
        QTest::newRow("class of javax.servlet") << "Filter" << "com.x" << "CLEAN" << QStringList{"error:class-name"};
        QTest::newRow("class of Struts") << "ActionServlet" << "com.dao.check" << "CLEAN"
                                         << QStringList{"error:class-name"};
        QTest::newRow("class named like no import") << "Customer" << "com.dao.check" << "CLEAN" << none;
        QTest::newRow("class the value object imports") << "Timestamp" << "com.dao.check" << "CLEAN"
                                                        << QStringList{"error:class-name"};
        QTest::newRow("action extending itself") << "AllBase" << "com.dao.check" << "CLEAN"
                                                 << QStringList{"error:class-name"};
        QTest::newRow("class lower-cased is request") << "Request" << "com.dao.check" << "CLEAN"
                                                      << QStringList{"error:declared-name"};
        // The whole name is lower-cased, not just its first letter: "OUT" becomes "out", the
        // page's output variable. Changing the first letter alone would give "oUT" and miss the
        // collision.
        QTest::newRow("class lower-cased is out") << "OUT" << "com.dao.check" << "CLEAN"
                                                  << QStringList{"error:declared-name"};
        QTest::newRow("class named like a DAO local") << "con" << "com.dao.check" << "CLEAN"
                                                      << QStringList{"error:declared-name"};
        // Compared in its own spelling: lower-cased it would be "sqlexception", which does not
        // match the catch parameter. So both the class name and its lower-case form have to be
        // looked up.
        QTest::newRow("class named like a DAO catch parameter") << "sqlException" << "com.dao.check" << "CLEAN"
                                                                << QStringList{"error:declared-name"};
        QTest::newRow("class named like the DAO's Msg") << "Msg" << "com.dao.check" << "CLEAN"
                                                        << QStringList{"error:declared-name"};
        QTest::newRow("package with trailing blank") << "Clean" << "com.dao.check " << "CLEAN" << none;
        QTest::newRow("package with unicode") << "Clean" << "com.dao.客户" << "CLEAN" << none;
        // The package is split at its dots and the parts are checked singly, so one keyword
        // anywhere spoils it. "Int" passes because keywords keep their case, and "_" fails
        // although it could begin a longer part.
        QTest::newRow("package keyword") << "Clean" << "com.dao.int" << "CLEAN" << QStringList{"error:pack-name"};
        QTest::newRow("package keyword capitalised") << "Clean" << "com.dao.Int" << "CLEAN" << none;
        QTest::newRow("package underscore") << "Clean" << "com.dao._" << "CLEAN" << QStringList{"error:pack-name"};
        // Its folders are no plain folders either: sync refuses the table.
        QTest::newRow("package empty part") << "Clean" << "com..check" << "CLEAN"
                                            << QStringList{"error:pack-name", "error:sync-name"};
        QTest::newRow("package digit first") << "Clean" << "com.dao.1x" << "CLEAN" << QStringList{"error:pack-name"};
        QTest::newRow("empty package") << "Clean" << "" << "CLEAN" << QStringList{"error:pack-name"};
        QTest::newRow("table reserved") << "Clean" << "com.dao.check" << "Group" << QStringList{"error:oracle-name"};
        QTest::newRow("table with trailing blank") << "Clean" << "com.dao.check" << "CLEAN " << none;
        QTest::newRow("table with dollar") << "Clean" << "com.dao.check" << "T$1" << none;
        QTest::newRow("table digit first") << "Clean" << "com.dao.check" << "1T" << QStringList{"error:oracle-name"};
        QTest::newRow("empty table") << "Clean" << "com.dao.check" << "" << QStringList{"error:oracle-name"};
        // The constraint's name is 3 bytes longer than the table's, so 27 gives exactly 30 and
        // passes, and 28 gives 31. With 31 bytes the table name itself is over the limit, and
        // still a single warning is expected.
        QTest::newRow("table 27 bytes") << "Clean" << "com.dao.check" << QString(27, QLatin1Char('T')) << none;
        QTest::newRow("table 28 bytes, constraint 31") << "Clean" << "com.dao.check" << QString(28, QLatin1Char('T'))
                                                       << QStringList{"warning:oracle-name-length"};
        QTest::newRow("table 31 bytes") << "Clean" << "com.dao.check" << QString(31, QLatin1Char('T'))
                                        << QStringList{"warning:oracle-name-length"};
    }
    void tableRules()
    {
        QFETCH(QString, className);
        QFETCH(QString, packName);
        QFETCH(QString, tableName);
        QFETCH(QStringList, kinds);
        Case c = Base();
        c.table.ClassName = className;
        c.table.PackName = packName;
        c.table.TableName = tableName;
        // Keep the selection fragment's fields and the lower-case class name out of the way.
        c.fields[0].FieldName = className.trimmed() + QStringLiteral("ID");
        c.fields[1].FieldName = className.trimmed() + QStringLiteral("Name");
        const Findings findings = CheckTable(c.table, c.fields);
        QCOMPARE(Kinds(findings), Sorted(kinds));
        // Rules such as declared-name and oracle-name serve fields as well. Here the fault is the
        // table row's, so a finding that points to a field would lead the user to the wrong place.
        for (const Finding &f : findings)
            QVERIFY(!f.hasField());
    }

    // Keys: which row is the key, by Seq order, and what follows from it.
    void keyRules_data()
    {
        // The text is matched in keyRules, so a new row needs a branch there. A text that matches
        // none leaves the clean table unchanged, and the row fails for want of its finding.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("no key") << "no key" << QStringList{"error:no-key"};
        QTest::newRow("second key without key") << "no key, second key"
                                                << QStringList{"error:no-key", "warning:second-key-without-key"};
        QTest::newRow("two keys") << "second prim" << QStringList{"warning:several-keys"};
        QTest::newRow("key is second key") << "key also second" << QStringList{"error:key-parameter"};
        // The second finding follows from the renaming: the selection fragment expects a field
        // named after the class, and the key was it. Rows that leave the key's name alone, such as
        // "String key", do not get this warning.
        QTest::newRow("key named i") << "key i" << QStringList{"error:key-parameter", "warning:selection-fields"};
        QTest::newRow("second key named sql") << "second sql" << QStringList{"error:key-parameter"};
        QTest::newRow("key named var") << "key var" << QStringList{"error:key-parameter", "warning:selection-fields"};
        QTest::newRow("key a plus lower class") << "key lean" << QStringList{"error:key-parameter", "warning:selection-fields"};
        QTest::newRow("key named sqlException") << "key sqlException"
                                                << QStringList{"error:key-parameter", "warning:selection-fields"};
        QTest::newRow("key named log") << "key log" << QStringList{"error:key-parameter", "warning:selection-fields"};
        QTest::newRow("key named document") << "key document"
                                            << QStringList{"error:key-parameter", "warning:selection-fields"};
        QTest::newRow("second key named updateCon") << "second updateCon" << QStringList{"error:key-parameter"};
        QTest::newRow("Timestamp key") << "Timestamp key"
                                       << QStringList{"error:key-type", "warning:text-key", "warning:selection-fields"};
        QTest::newRow("Timestamp second key") << "Timestamp as second" << QStringList{"error:key-type"};
        QTest::newRow("String key") << "String key" << QStringList{"warning:text-key"};
        QTest::newRow("String key without length") << "String key, DATE, no length"
                                                    << QStringList{"error:key-length", "warning:text-key"};
        QTest::newRow("same Seq") << "same seq" << QStringList{"warning:same-seq"};
        QTest::newRow("NULL Seq comes first") << "null seq prim"
                                              << QStringList{"warning:several-keys", "warning:text-key"};
    }
    void keyRules()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, kinds);
        Case c = Base();
        FieldRow &key = c.fields[0];
        // The ifs are separate and not an else chain, so one text can trigger several: "no key,
        // second key" begins with the one and ends with the other, and gets both changes.
        if (change.startsWith(QLatin1String("no key")))
            key.Prim = false;
        if (change.endsWith(QLatin1String("second key")))
            c.fields[1].NextPrim = true;
        if (change == QLatin1String("second prim"))
            c.fields[1].Prim = true;
        if (change == QLatin1String("key also second"))
            key.NextPrim = true;
        if (change == QLatin1String("key i"))
            key.FieldName = QStringLiteral("i");
        if (change == QLatin1String("key var"))
            key.FieldName = QStringLiteral("var"); // a Java name, but JavaScript's word
        if (change == QLatin1String("second sql")) {
            Remark(c).FieldName = QStringLiteral("sql");
            Remark(c).NextPrim = true;
        }
        if (change == QLatin1String("key sqlException"))
            key.FieldName = QStringLiteral("sqlException");
        if (change == QLatin1String("key log"))
            key.FieldName = QStringLiteral("log");
        if (change == QLatin1String("key document"))
            key.FieldName = QStringLiteral("document");
        if (change == QLatin1String("second updateCon")) {
            Remark(c).FieldName = QStringLiteral("updateCon");
            Remark(c).NextPrim = true;
        }
        if (change == QLatin1String("Timestamp key")) {
            key.JavaType = QStringLiteral("Timestamp");
            key.FieldType = QStringLiteral("DATE");
            key.FieldName = QStringLiteral("Made0");
        }
        // The clean table's last field has a Timestamp already, so marking it as the second key is
        // enough. A text-key warning is expected for the first key alone, not here.
        if (change == QLatin1String("Timestamp as second"))
            c.fields[3].NextPrim = true;
        if (change == QLatin1String("key lean")) {
            c.table.ClassName = QStringLiteral("ALean"); // lower-cased "alean": "a" + the key
            c.fields[1].FieldName = QStringLiteral("ALeanName");
            key.FieldName = QStringLiteral("lean");
        }
        if (change.startsWith(QLatin1String("String key")))
            key.JavaType = QStringLiteral("String");
        // This text also begins with "String key", so the branch above has already set the Java
        // type. DATE needs no Length as a column, which leaves key-length as the one complaint
        // about the missing value.
        if (change == QLatin1String("String key, DATE, no length")) {
            key.FieldType = QStringLiteral("DATE");
            key.Length.reset();
        }
        // The last field takes Seq 3 from the row before it. The pair gives one warning, not one
        // for each row.
        if (change == QLatin1String("same seq"))
            c.fields[3].Seq = c.fields[2].Seq;
        if (change == QLatin1String("null seq prim")) {
            Remark(c).Prim = true;
            Remark(c).Seq.reset(); // NULL first: Remark is the key, the former key is the extra one
        }
        const Findings findings = CheckTable(c.table, c.fields);
        QCOMPARE(Kinds(findings), Sorted(kinds));
        if (change == QLatin1String("null seq prim")) {
            // Remark is the key now, the former key the extra one.
            QCOMPARE(findings.first().FieldRowID, Remark(c).ID);
            // first() and last() rest on the order CheckTable returns: both findings are warnings,
            // and the NULL Seq of Remark comes before the former key's Seq 1.
            QCOMPARE(findings.first().rule, QStringLiteral("text-key"));
            QCOMPARE(findings.last().FieldRowID, key.ID);
            // The warning about an extra key has to name the field that is used as the key, which
            // shows that the choice went by Seq and not by place.
            QVERIFY(findings.last().message.contains(QLatin1String("\"Remark\"")));
        }
    }

    // Sorted by table, then Seq (table findings first, NULL Seq next), errors before warnings.
    void sortOrder()
    {
        Findings f;
        // Builds a finding with just the values the order depends on, and writes "table/row" into
        // its rule so that the result can be read off as text.
        auto add = [&](qint64 table, qint64 row, std::optional<qint64> seq, Severity s) {
            Finding x;
            x.TableID = table;
            x.FieldRowID = row;
            x.Seq = seq;
            x.severity = s;
            x.rule = QStringLiteral("%1/%2").arg(table).arg(row);
            f << x;
        };
        add(2, 5, 1, Severity::Warning);
        add(1, 3, 2, Severity::Warning);
        add(1, 3, 2, Severity::Error);
        add(1, 4, std::nullopt, Severity::Warning);
        add(1, 0, std::nullopt, Severity::Warning);
        add(1, 2, 1, Severity::Error);
        SortFindings(f);
        QStringList order;
        for (const Finding &x : f)
            order << x.rule + QLatin1Char(':') + SeverityName(x.severity);
        // Table 1 comes before table 2. 1/0 and 1/4 both have no Seq, and the table's own finding,
        // row 0, goes first. The warning 1/4 precedes the error 1/2, so Seq outranks severity;
        // severity decides between the two findings of row 3.
        QCOMPARE(order, (QStringList{"1/0:warning", "1/4:warning", "1/2:error", "1/3:error", "1/3:warning",
                                     "2/5:warning"}));
    }

    // Two tables with the same ClassName and PackName: a warning on each, none for other packages.
    // The same ClassName in any package is one folder of an export, which refuses it: an error on
    // each table.
    void sameClass()
    {
        // All three start as the same table with TableID 7. Afterwards a and b share class and
        // package but not the table name, while a and other share class and table name but not the
        // package.
        Case a = Base(), b = Base(), other = Base();
        b.table.TableID = 8;
        b.table.TableName = QStringLiteral("CLEAN2");
        other.table.TableID = 9;
        other.table.PackName = QStringLiteral("com.dao.other");
        const QList<TableRow> all{a.table, b.table, other.table};
        // The two write one value object in a project, which sync refuses.
        QCOMPARE(Kinds(CheckTable(a.table, a.fields, all)),
                 (QStringList{"error:same-file", "error:same-folder", "warning:same-class"}));
        const Findings onB = CheckTable(b.table, b.fields, all);
        // The list passed in contains b itself, which must not count as its own double. Two other
        // tables have its class name, and the folder error still comes once, not once for each of
        // them.
        QCOMPARE(Kinds(onB), (QStringList{"error:same-file", "error:same-folder", "warning:same-class"}));
        // Errors are sorted before warnings, so last() is the same-class warning. It belongs to
        // the table being checked, 8, and its text names the partner, 7.
        QCOMPARE(onB.last().TableID, qint64(8));
        QVERIFY(onB.last().message.contains(QLatin1String("TableID 7")));
        // Its TableName is theirs: one Oracle script in a project.
        QCOMPARE(Kinds(CheckTable(other.table, other.fields, all)), (QStringList{"error:same-file", "error:same-folder"}));
        // The rule over the whole list names both tables of the pair, each once.
        Findings across;
        // Called directly, the rule gets the table rows and no fields. The findings come in the
        // order of the list, and the table in the other package gets none.
        CheckSameClass(all, across);
        QCOMPARE(across.size(), 2);
        QCOMPARE(across[0].TableID, qint64(7));
        QCOMPARE(across[1].TableID, qint64(8));
    }

    // Names in a message are written as every message writes them: a backslash doubled (so that
    // "A\\tB" is no tab), controls escaped, a long name cut after 200 characters with its length.
    void namesInMessages_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("tableName");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("expected");
        // Backslashes are doubled once more by C++: the class name is the four characters A, \, t,
        // B, and the message holds two backslashes. In the next row the name has a real tab, three
        // characters, and the message shows it as \t with one backslash. So the two names stay
        // distinguishable.
        QTest::newRow("backslash in the quoted name and in the file name")
            << "A\\tB" << "CLEAN" << "class-name"
            << "ClassName \"A\\\\tB\" is not a Java identifier: the value object's class does not compile or does "
               "not match its file A\\\\tB.java (javac).";
        QTest::newRow("tab escaped") << "A\tB" << "CLEAN" << "class-name"
                                     << "ClassName \"A\\tB\" is not a Java identifier: the value object's class does "
                                        "not compile or does not match its file A\\tB.java (javac).";
        // 300 characters become the first 200, an ellipsis and the full count, and the closing
        // quote follows the count. The sum is one column value, as + binds tighter than <<.
        QTest::newRow("long TableName cut") << "Clean" << QString(300, 'T') << "oracle-name-length"
                                            << "TableName \"" + QString(200, 'T') + QChar(0x2026)
                                                   + " (300 characters)\" is longer than 30 bytes, which Oracle "
                                                     "before 12.2 refuses.";
    }
    void namesInMessages()
    {
        QFETCH(QString, className);
        QFETCH(QString, tableName);
        QFETCH(QString, rule);
        QFETCH(QString, expected);
        Case c = Base();
        c.table.ClassName = className;
        c.table.TableName = tableName;
        QStringList messages;
        // These names may offend other rules too, so the messages are filtered by rule. The
        // comparison of lists then also requires that the rule reported once.
        for (const Finding &f : CheckTable(c.table, c.fields))
            if (f.rule == rule)
                messages << f.message;
        QCOMPARE(messages, QStringList{expected});
    }

    // A TableName holding %1 or %2 is written as it is: the values go into the message in one pass.
    void percentInNames()
    {
        // Filling a text such as "%1 (TableID %2)" by two arg() calls in a row would go wrong
        // here: after the first, the text reads T%1%2 (TableID %2), and the second call puts the 7
        // into the name's own %1. The expected message shows the name untouched.
        Case a = Base(), b = Base();
        a.table.TableName = QStringLiteral("T%1%2");
        // Base() gives both tables TableID 7, so one needs another. Its table name stays CLEAN,
        // which means the finding on it has to quote the other table's name.
        b.table.TableID = 8;
        const Findings onB = CheckTable(b.table, b.fields, {a.table, b.table});
        QCOMPARE(Kinds(onB), (QStringList{"error:same-file", "error:same-folder", "warning:same-class"}));
        QCOMPARE(onB.last().message, QStringLiteral("Table \"T%1%2\" (TableID 7) has the same ClassName and "
                                                     "PackName: the generated classes of the two replace each other "
                                                     "in one application."));
    }

    // Every rule makes findings of the severity the rule list gives it.
    void ruleSeverities()
    {
        // One table that breaks many rules at once, so that as many as possible have a finding to
        // compare. For a new rule, add something here that sets it off, since a rule without
        // findings makes no comparison.
        Case c = Base();
        c.table.ClassName = QStringLiteral("switch");
        c.table.TableName = QStringLiteral("GROUP");
        // The fields are made identical on purpose: the same name, the same Seq and both key marks
        // on each row set off the rules that compare rows with each other, next to those on the
        // name, type and text.
        for (FieldRow &f : c.fields) {
            f.FieldName = QStringLiteral("Msg$ ");
            f.JavaType = QStringLiteral("Timestamp");
            f.FieldType = QStringLiteral("INTEGER");
            f.CName = QStringLiteral("a'\\d\nb<%");
            f.YNNull = false;
            f.Prim = true;
            f.NextPrim = true;
            f.Seq = 1;
        }
        // A new list for each rule, so that what it holds comes from that rule and can be compared
        // with the severity listed for it. CheckTable would return the findings mixed.
        for (const TableRuleInfo &rule : TableRules()) {
            Findings out;
            rule.run(c.table, c.fields, out);
            // as_const keeps the loop from detaching the implicitly shared list, which a range-for
            // over a non-const Qt container may do.
            for (const Finding &f : std::as_const(out))
                QCOMPARE(f.severity, rule.severity);
        }
    }
};

// Creates the application object without a GUI, so the test runs where there is no display. The
// moc output is included after it because the Q_OBJECT class is defined in a source file and moc's
// code needs the full class before it.
QTEST_GUILESS_MAIN(TestCheck)
#include "test_check.moc"
