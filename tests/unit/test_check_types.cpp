// The check's rules on the number types: which key types the generated code handles, what a
// key's column holds against its type, the edit page's input without a Length, and the class
// names the code then names itself.
#include "check/check.h"
#include "check_fixtures.h"

#include <QTest>

using namespace orvane;
using checkfixtures::Case;
using checkfixtures::Clean;

namespace {

// Turns each finding into "severity:rule", such as "warning:key-range", and sorts the result, so a
// comparison does not depend on the order in which the rules report. Repeats are kept: a rule that
// reports twice gives two entries and fails against an expected list with one.
QStringList Kinds(const Findings &findings)
{
    QStringList kinds;
    for (const Finding &f : findings)
        kinds << SeverityName(f.severity) + QLatin1Char(':') + f.rule;
    kinds.sort();
    return kinds;
}

// Takes the list by value, so the caller's list keeps its order. The data rows can then name their
// kinds in whatever order reads best and still match the sorted output of Kinds.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

// The clean proof table with stored row IDs and Seq.
Case Base()
{
    Case c = Clean(QStringLiteral("Clean"), QStringLiteral("Clean"), QStringLiteral("CLEAN"));
    for (qsizetype i = 0; i < c.fields.size(); ++i) {
        // Distinct IDs let a test tell which field a finding points at: the first field gets ID
        // 100 and Seq 1, the third ID 102 and Seq 3.
        c.fields[i].ID = 100 + i;
        c.fields[i].Seq = i + 1;
    }
    c.table.TableID = 7;
    return c;
}

// Relies on the third field of the clean table being Remark. The reference points into c.fields,
// so do not keep it across a change of that list's size.
FieldRow &Remark(Case &c) { return c.fields[2]; }

// Finds the rule by its function in TableRules() and runs that one alone. A rule that is not in
// that list gives no findings, so the message tests, which expect exactly one, also fail when a
// rule is no longer registered.
Findings RunRule(TableRule check, const Case &c)
{
    Findings out;
    for (const TableRuleInfo &rule : TableRules())
        if (rule.check == check)
            rule.run(c.table, c.fields, out);
    return out;
}

// The data columns are plain ints, so a negative number stands for a NULL Length. Zero is passed
// on as a real length.
std::optional<qint64> LengthOf(int length) { return length < 0 ? std::nullopt : std::optional<qint64>(length); }

} // namespace

// Each test starts from the clean table of Base, changes only the fields its row is about, and
// compares the findings. keyTypes and classNamesOfTheNumberTypes run the whole check, so an
// unexpected finding from another rule fails them too; the two message tests run a single rule and
// compare its severity, field and full text.
class TestCheckTypes : public QObject {
    Q_OBJECT

private slots:
    // The key's and second key's JavaType against what the generated code does with them, and
    // the key's column against what its JavaType holds (insertMax counts on from the largest key).
    void keyTypes_data()
    {
        QTest::addColumn<QString>("keyType");
        QTest::addColumn<QString>("fieldType");
        QTest::addColumn<int>("length"); // -1: NULL
        QTest::addColumn<QString>("secondType"); // empty: no second key
        QTest::addColumn<QStringList>("kinds");
        const QStringList none, range{"warning:key-range"}, rangePage{"warning:key-range", "warning:page-length"};
        // Nine digits is the last length that fits: 999,999,999 is below the int limit of
        // 2,147,483,647, while a ten-digit column can hold 9,999,999,999.
        QTest::newRow("int on NUMBER(9)") << "int" << "NUMBER" << 9 << "" << none;
        QTest::newRow("int on NUMBER(10)") << "int" << "NUMBER" << 10 << "" << range;
        QTest::newRow("int on number(10), any case") << "int" << "number" << 10 << "" << range;
        // With no Length the column sets no digit limit an int could meet, and the missing Length
        // also draws the edit page's warning, hence two kinds.
        QTest::newRow("int on NUMBER") << "int" << "NUMBER" << -1 << "" << rangePage;
        QTest::newRow("int on INTEGER") << "int" << "INTEGER" << -1 << "" << rangePage;
        QTest::newRow("int on SMALLINT") << "int" << "SMALLINT" << -1 << "" << rangePage;
        QTest::newRow("int on DECIMAL(12)") << "int" << "DECIMAL" << 12 << "" << range;
        QTest::newRow("int on VARCHAR2(20): no number column") << "int" << "VARCHAR2" << 20 << "" << none;
        QTest::newRow("long on NUMBER(10)") << "long" << "NUMBER" << 10 << "" << none;
        // The same border for a long: 18 nines stay below 9,223,372,036,854,775,807, but 19 nines
        // do not.
        QTest::newRow("long on NUMBER(18)") << "long" << "NUMBER" << 18 << "" << none;
        QTest::newRow("long on NUMBER(19)") << "long" << "NUMBER" << 19 << "" << range;
        QTest::newRow("long on INTEGER") << "long" << "INTEGER" << -1 << "" << rangePage;
        // A long key counts on from the largest; it needs no Length to pad to.
        QTest::newRow("long on NUMBER without a Length") << "long" << "NUMBER" << -1 << "" << rangePage;
        QTest::newRow("long with a String second key") << "long" << "NUMBER" << 18 << "String" << none;
        // The text-key warning comes from the String first key; the long second key adds nothing
        // to it.
        QTest::newRow("String with a long second key") << "String" << "VARCHAR2" << 20 << "long"
                                                      << QStringList{"warning:text-key"};
        QTest::newRow("int with a long second key") << "int" << "NUMBER" << 9 << "long" << none;
        // The type name is matched with its case, so "Long" is an unknown type. It gets no
        // key-range warning, but is still reported as a text key.
        QTest::newRow("Long is no long key") << "Long" << "NUMBER" << 18 << ""
                                             << QStringList{"error:java-type", "warning:text-key"};
        // BigDecimal is a known type for a field, so the error is key-type and not java-type. As a
        // second key, in the next row, it draws that error alone.
        QTest::newRow("BigDecimal key") << "BigDecimal" << "NUMBER" << 12 << ""
                                        << QStringList{"error:key-type", "warning:text-key"};
        QTest::newRow("BigDecimal second key") << "int" << "NUMBER" << 9 << "BigDecimal"
                                               << QStringList{"error:key-type"};
        QTest::newRow("Timestamp second key of a long key") << "long" << "NUMBER" << 18 << "Timestamp"
                                                            << QStringList{"error:key-type"};
    }
    void keyTypes()
    {
        QFETCH(QString, keyType);
        QFETCH(QString, fieldType);
        QFETCH(int, length);
        QFETCH(QString, secondType);
        QFETCH(QStringList, kinds);
        Case c = Base();
        FieldRow &key = c.fields[0];
        key.JavaType = keyType;
        key.FieldType = fieldType;
        key.Length = LengthOf(length);
        // A row with a second key turns Remark into it. Its column becomes DATE for a Timestamp
        // and NUMBER(18) for the other types, so even the String second key sits on a number
        // column, without a finding.
        if (!secondType.isEmpty()) {
            Remark(c).NextPrim = true;
            Remark(c).JavaType = secondType;
            Remark(c).FieldType = secondType == QLatin1String("Timestamp") ? QStringLiteral("DATE") : QStringLiteral("NUMBER");
            Remark(c).Length = 18;
        }
        QCOMPARE(Kinds(CheckTable(c.table, c.fields)), Sorted(kinds));
    }

    // The warning names the column as the script writes it and what the key's type reads.
    void keyRangeMessage_data()
    {
        QTest::addColumn<QString>("keyType");
        QTest::addColumn<QString>("fieldType");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("int") << "int" << "NUMBER" << 12
                             << "The key is an int, but its column NUMBER(12) holds numbers of 12 digits: the "
                                "data-access class's insertMax reads the largest key with rs.getInt and counts on "
                                "from it, which fails once a key passes 2,147,483,647; a long holds 18 digits.";
        // INTEGER takes no Length and counts as 38 digits. Unlike the int message, this one ends
        // without naming a larger type.
        QTest::newRow("long") << "long" << "INTEGER" << -1
                              << "The key is a long, but its column INTEGER holds numbers of 38 digits: the "
                                 "data-access class's insertMax reads the largest key with rs.getLong and counts on "
                                 "from it, which fails once a key passes 9,223,372,036,854,775,807.";
    }
    void keyRangeMessage()
    {
        QFETCH(QString, keyType);
        QFETCH(QString, fieldType);
        QFETCH(int, length);
        QFETCH(QString, message);
        Case c = Base();
        c.fields[0].JavaType = keyType;
        c.fields[0].FieldType = fieldType;
        c.fields[0].Length = LengthOf(length);
        // Running only this rule keeps the page-length warning, which the INTEGER row without a
        // Length would also draw, out of the count below.
        const Findings findings = RunRule(CheckKeyRange, c);
        // QCOMPARE leaves the test function on failure, so first() is not reached with an empty
        // list.
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().severity, Severity::Warning);
        QCOMPARE(findings.first().FieldRowID, c.fields[0].ID);
        QCOMPARE(findings.first().message, message);
    }

    // Without a Length the edit page's input has no name; the finding says what the user loses.
    void pageLengthMessage()
    {
        Case c = Base();
        // Clears the value to NULL, which is not the same as a Length of 0.
        Remark(c).Length.reset();
        const Findings findings = RunRule(CheckPageLength, c);
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().severity, Severity::Warning);
        QCOMPARE(findings.first().FieldRowID, Remark(c).ID);
        QCOMPARE(findings.first().message,
                 QStringLiteral("Length is empty: the edit page writes \"MaxLength= name=Remark\", which the browser "
                                "reads as the MaxLength \"name=Remark\", so the input has no name; saving the record "
                                "sends no value for \"Remark\" and the action stores it empty (null, or 0 for an int "
                                "or a long)."));
    }

    // Long and BigDecimal as a ClassName clash only where the generated code names those
    // classes: the action's Long.parseLong, the value object's import of java.math.BigDecimal.
    void classNamesOfTheNumberTypes_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("remarkType");
        QTest::addColumn<QStringList>("kinds");
        const QStringList none, clash{"error:class-name"};
        // The rows come in pairs that differ only in Remark's type, so the clash is shown to
        // depend on that field. Integer clashes even though Remark is a String.
        QTest::newRow("Long with a long field") << "Long" << "long" << clash;
        QTest::newRow("Long without one") << "Long" << "String" << none;
        QTest::newRow("BigDecimal with a BigDecimal field") << "BigDecimal" << "BigDecimal" << clash;
        QTest::newRow("BigDecimal without one") << "BigDecimal" << "long" << none;
        QTest::newRow("Integer, which getBean always names") << "Integer" << "String" << clash;
    }
    void classNamesOfTheNumberTypes()
    {
        QFETCH(QString, className);
        QFETCH(QString, remarkType);
        QFETCH(QStringList, kinds);
        Case c = Base();
        c.table.ClassName = className;
        // The first two fields are renamed with the class, giving LongID and LongName for "Long",
        // so that the class name does not leave them behind with the old prefix.
        c.fields[0].FieldName = className + QStringLiteral("ID");
        c.fields[1].FieldName = className + QStringLiteral("Name");
        Remark(c).JavaType = remarkType;
        Remark(c).FieldType = QStringLiteral("NUMBER");
        Remark(c).Length = 18;
        QCOMPARE(Kinds(CheckTable(c.table, c.fields)), Sorted(kinds));
    }
};

// This main creates no application object, so tests added here must not need an event loop.
QTEST_APPLESS_MAIN(TestCheckTypes)
#include "test_check_types.moc"
