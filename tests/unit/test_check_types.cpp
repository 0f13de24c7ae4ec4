// The check's rules on the number types: which key types the generated code handles, what a
// key's column holds against its type, the edit page's input without a Length, and the class
// names the code then names itself.
#include "check_cases.h"

#include <QTest>

using namespace orvane;
using namespace checkcases;

// Feeds single tables to the check and compares the findings it reports, by kind and in places by
// full message. Each test starts from a fresh Base() case, changes a few columns of the key row or
// the Remark row as its data row says, and runs either CheckTable with all its rules or RunRule
// with one. A finding's kind reads as severity and rule name, such as "warning:key-range". The
// tests share no state, so they can run in any order.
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
        const QStringList none, range{"warning:key-range"}, rangePage{"warning:key-range"};
        // An int ends at 2,147,483,647, a number of ten digits. NUMBER(9) stops at 999,999,999 and
        // fits, while NUMBER(10) reaches 9,999,999,999 and draws the warning in the next row.
        QTest::newRow("int on NUMBER(9)") << "int" << "NUMBER" << 9 << "" << none;
        QTest::newRow("int on NUMBER(10)") << "int" << "NUMBER" << 10 << "" << range;
        QTest::newRow("int on number(10), any case") << "int" << "number" << 10 << "" << range;
        // Without a Length the column sets no bound that an int could be sure to hold, so NULL
        // counts as too wide, not as unknown and therefore skipped.
        QTest::newRow("int on NUMBER") << "int" << "NUMBER" << -1 << "" << rangePage;
        QTest::newRow("int on INTEGER") << "int" << "INTEGER" << -1 << "" << rangePage;
        QTest::newRow("int on SMALLINT") << "int" << "SMALLINT" << -1 << "" << rangePage;
        QTest::newRow("int on DECIMAL(12)") << "int" << "DECIMAL" << 12 << "" << range;
        // The range rule looks at number columns only: 20 here is a text length, not a count of
        // digits.
        QTest::newRow("int on VARCHAR2(20): no number column") << "int" << "VARCHAR2" << 20 << "" << none;
        QTest::newRow("long on NUMBER(10)") << "long" << "NUMBER" << 10 << "" << none;
        // A long ends at 9,223,372,036,854,775,807, which has 19 digits. All numbers of 18 digits
        // fit, but NUMBER(19) can hold larger ones, so the limit lies between this row and the
        // next.
        QTest::newRow("long on NUMBER(18)") << "long" << "NUMBER" << 18 << "" << none;
        QTest::newRow("long on NUMBER(19)") << "long" << "NUMBER" << 19 << "" << range;
        QTest::newRow("long on INTEGER") << "long" << "INTEGER" << -1 << "" << rangePage;
        // A long key counts on from the largest; it needs no Length to pad to.
        QTest::newRow("long on NUMBER without a Length") << "long" << "NUMBER" << -1 << "" << rangePage;
        QTest::newRow("long with a String second key") << "long" << "NUMBER" << 18 << "String" << none;
        // A first key that is neither int nor long brings the text-key warning, even where the
        // second key is a long. The second key's type has no say in it.
        QTest::newRow("String with a long second key") << "String" << "VARCHAR2" << 20 << "long"
                                                      << QStringList{"warning:text-key"};
        QTest::newRow("int with a long second key") << "int" << "NUMBER" << 9 << "long" << none;
        // Type names are matched by case: "Long" is not taken as long. It is reported as an
        // unknown JavaType and, as a first key, also handled as a text key.
        QTest::newRow("Long is no long key") << "Long" << "NUMBER" << 18 << ""
                                             << QStringList{"error:java-type", "warning:text-key"};
        QTest::newRow("BigDecimal key") << "BigDecimal" << "NUMBER" << 12 << ""
                                        << QStringList{"error:key-type", "warning:text-key"};
        // As a second key the type gives the error alone, without the text-key warning that the
        // row above expects for a first key.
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
        // Both key and the rows reached through Remark are changed in place inside c, so
        // CheckTable below sees the changes.
        FieldRow &key = c.fields[0];
        key.JavaType = keyType;
        key.FieldType = fieldType;
        key.Length = LengthOf(length);
        // The Remark row becomes the second key, so a table with two keys needs no row added.
        if (!secondType.isEmpty()) {
            Remark(c).NextPrim = true;
            Remark(c).JavaType = secondType;
            // A Timestamp goes on a DATE column and the other types on NUMBER. That includes the
            // String second key, whose row expects no finding for it.
            Remark(c).FieldType = secondType == QLatin1String("Timestamp") ? QStringLiteral("DATE") : QStringLiteral("NUMBER");
            Remark(c).Length = 18;
        }
        // The expected kinds pass through Sorted, so a data row with two kinds may list them in
        // any order.
        QCOMPARE(Kinds(CheckTable(c.table, c.fields)), Sorted(kinds));
    }

    // The warning names the column as the script writes it and what the key's type reads.
    void keyRangeMessage_data()
    {
        QTest::addColumn<QString>("keyType");
        QTest::addColumn<QString>("fieldType");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        // With a Length the column is written NUMBER(12) and its digits are that Length. The
        // closing hint at a long appears for an int key only.
        QTest::newRow("int") << "int" << "NUMBER" << 12
                             << "The key is an int, but its column NUMBER(12) holds numbers of 12 digits: the "
                                "data-access class's insertMax reads the largest key with rs.getInt and counts on "
                                "from it, which fails once a key passes 2,147,483,647; a long holds 18 digits.";
        // Without a Length the type is written bare, and INTEGER counts as 38 digits.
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
        // Running this one rule keeps other findings about the altered key out of the count.
        const Findings findings = RunRule(CheckKeyRange, c);
        // The size comes first because a failed QCOMPARE leaves the test function, so first() is
        // not reached on an empty list.
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().severity, Severity::Warning);
        QCOMPARE(findings.first().FieldRowID, c.fields[0].ID);
        QCOMPARE(findings.first().message, message);
    }

    // Binary types, nullable whole numbers and a table of keys only: each finding says what the
    // generated application does with the data.
    void dataRules_data()
    {
        // The change text is a small command that dataRules() takes apart by its prefix and last
        // word, so a new wording here needs a matching branch there.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("message"); // of the one finding that is not the clean table's
        const QString binary = QStringLiteral("FieldType %1 holds bytes, which the generated code reads and writes as "
                                              "text: a save corrupts them.");
        // The last entry has lower case and a trailing blank: the type must still be recognised,
        // while the message quotes it just as it was entered.
        for (const char *type : {"BLOB", "RAW", "LONG RAW", "BFILE", "blob "})
            QTest::addRow("binary %s", type) << QString("type " + QString::fromLatin1(type)) << QStringList{"error:binary-type"}
                                             << binary.arg("\"" + QString::fromLatin1(type) + "\"");
        const QString whole = QStringLiteral("JavaType %1 on a nullable column: its NULLs are read as 0 and an edit "
                                             "writes the 0 back (BigDecimal keeps NULL).");
        QTest::newRow("nullable int") << "nullable int" << QStringList{"warning:nullable-whole-number"} << whole.arg("int");
        QTest::newRow("nullable long") << "nullable long" << QStringList{"warning:nullable-whole-number"} << whole.arg("long");
        QTest::newRow("NOT NULL int") << "not null int" << QStringList{} << QString();
        QTest::newRow("nullable BigDecimal") << "nullable BigDecimal" << QStringList{} << QString();
        // The nullable rule passes over a second key, though the same int in a plain field is
        // reported two rows groups above.
        QTest::newRow("nullable int second key") << "nullable int second key" << QStringList{} << QString();
        QTest::newRow("keys only") << "keys only" << QStringList{"warning:keys-only"}
                                   << "Every field is a key: the data-access class's update has nothing to set "
                                      "(\"update CLEAN set  where ...\"), so Edit always fails.";
        QTest::newRow("key and second key, one plain field") << "key and second key" << QStringList{} << QString();
    }
    void dataRules()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, kinds);
        QFETCH(QString, message);
        Case c = Base();
        // Only the branches that keep all rows use this reference. Those that resize c.fields go
        // by index, since a resize may leave the reference dangling.
        FieldRow &remark = Remark(c);
        if (change.startsWith("type ")) {
            remark.FieldType = change.mid(5);
            // "RAW" keeps its Length. "LONG RAW" does not start with RAW and loses it like the
            // others.
            if (!remark.FieldType.startsWith("RAW"))
                remark.Length.reset(); // the others take none
        } else if (change.startsWith("nullable ") || change == "not null int") {
            // The last word is the JavaType, as in "nullable long". For "nullable int second key"
            // that word is "key", which stands for int.
            remark.JavaType = change.section(' ', -1) == "key" ? "int" : change.section(' ', -1);
            remark.FieldType = QStringLiteral("NUMBER");
            remark.Length = 9;
            remark.YNNull = change != "not null int";
            remark.NextPrim = change.endsWith("second key");
        } else if (change == "keys only") {
            // Two rows stay, the key and the one made second key here, so no field is left for
            // update to set.
            c.fields.resize(2);
            c.fields[1].NextPrim = true;
        } else if (change == "key and second key") {
            // With a third row one plain field remains, which is enough to silence the keys-only
            // warning.
            c.fields.resize(3);
            c.fields[1].NextPrim = true;
        }
        const Findings findings = CheckTable(c.table, c.fields);
        QCOMPARE(Kinds(findings), kinds);
        // An empty message means a row without findings. Where there is one, the comparison above
        // has already proved that the list holds exactly one finding.
        if (!message.isEmpty())
            QCOMPARE(findings.first().message, message);
    }

    // Long and BigDecimal as a ClassName clash only where the generated code names those
    // classes: the action's Long.parseLong, the value object's import of java.math.BigDecimal.
    void classNamesOfTheNumberTypes_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("remarkType");
        QTest::addColumn<QStringList>("kinds");
        const QStringList none, clash{"error:class-name"};
        QTest::newRow("Long with a long field") << "Long" << "long" << clash;
        QTest::newRow("Long without one") << "Long" << "String" << none;
        QTest::newRow("BigDecimal with a BigDecimal field") << "BigDecimal" << "BigDecimal" << clash;
        QTest::newRow("BigDecimal without one") << "BigDecimal" << "long" << none;
        // Clashes though the table has no number type as its remark field, unlike Long and
        // BigDecimal, which depend on the fields.
        QTest::newRow("Integer, which getBean always names") << "Integer" << "String" << clash;
    }
    void classNamesOfTheNumberTypes()
    {
        QFETCH(QString, className);
        QFETCH(QString, remarkType);
        QFETCH(QStringList, kinds);
        Case c = Base();
        c.table.ClassName = className;
        // The names of the first two rows follow the class name: Long gives LongID and LongName.
        c.fields[0].FieldName = className + QStringLiteral("ID");
        c.fields[1].FieldName = className + QStringLiteral("Name");
        Remark(c).JavaType = remarkType;
        Remark(c).YNNull = false; // a nullable long is a finding of its own
        Remark(c).FieldType = QStringLiteral("NUMBER");
        Remark(c).Length = 18;
        QCOMPARE(Kinds(CheckTable(c.table, c.fields)), Sorted(kinds));
    }
};

// Starts the tests without any application object, so code under test here must not rely on one or
// on an event loop.
QTEST_APPLESS_MAIN(TestCheckTypes)
#include "test_check_types.moc"
