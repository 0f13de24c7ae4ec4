/*
 * Runs GenerateOracleScript on small hand-made tables and compares its text, a CREATE TABLE
 * statement followed by a select over the same columns, with expected literals. Column builds a
 * single field row and Table builds the context that carries the table name and the key; the tests
 * hand both to the generator, so key and columns reach it separately. Slots ending in _data fill a
 * table of cases, and Qt Test then runs the slot of the same name once per case. The slots share
 * no state, so they can run alone or in any order.
 */
#include "fixtures.h"
#include "generators/sql/oracle.h"

#include <QTest>

using namespace orvane;
using orvane::test::ContextOf;
using orvane::test::Field;
using orvane::test::MakeTable;

namespace {

// Starts from the fixture's field and overwrites what the column line depends on. A length of
// std::nullopt means NULL and differs from 0: VARCHAR2 with 0 gives VARCHAR2(0 byte), without a
// length plain VARCHAR2.
FieldRow Column(const QString &name, const QString &type, std::optional<qint64> length, bool nullable)
{
    FieldRow f = Field(name, "String");
    f.FieldType = type;
    f.Length = length;
    f.YNNull = nullable;
    return f;
}

// An empty keyField leaves the key rows empty, and the script then has no constraint. The key line
// follows this context and not the column rows: in keyedTable the rows from Column are given no
// key flag, yet "ID" ends up in the constraint.
GenerationContext Table(const QString &tableName, const QString &keyField)
{
    FieldRows key;
    if (!keyField.isEmpty())
        key << Field(keyField, "int", true);
    return ContextOf(MakeTable(QString(), tableName), key);
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test has to be declared there to
// run.
class TestOracle : public QObject {
    Q_OBJECT

private slots:
    // The length part of a number type with a Scale; every other type as without one.
    void lengthParts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("length"); // -1: NULL
        // NULL can't be marked by -1 here as it is for the length, because negative scales are
        // real inputs: -2 and -84 are both tested.
        QTest::addColumn<int>("scale");  // -1000: NULL
        QTest::addColumn<QString>("line");
        QTest::newRow("NUMBER(10,4)") << "NUMBER" << 10 << 4 << "NUMBER(10,4)";
        QTest::newRow("NUMBER(9,0) as typed") << "NUMBER" << 9 << 0 << "NUMBER(9,0)";
        QTest::newRow("NUMBER(9), no Scale") << "NUMBER" << 9 << -1000 << "NUMBER(9)";
        // A scale without a length puts a star in the length's place, as the scale can't stand
        // alone in the parentheses.
        QTest::newRow("NUMBER(*,2)") << "NUMBER" << -1 << 2 << "NUMBER(*,2)";
        QTest::newRow("DECIMAL(*,3)") << "DECIMAL" << -1 << 3 << "DECIMAL(*,3)";
        QTest::newRow("DECIMAL(5,2)") << "DECIMAL" << 5 << 2 << "DECIMAL(5,2)";
        QTest::newRow("DEC(7,1)") << "DEC" << 7 << 1 << "DEC(7,1)";
        QTest::newRow("NUMERIC(12,2)") << "NUMERIC" << 12 << 2 << "NUMERIC(12,2)";
        QTest::newRow("NUMBER(5,-2)") << "NUMBER" << 5 << -2 << "NUMBER(5,-2)";
        QTest::newRow("NUMBER(*,-84)") << "NUMBER" << -1 << -84 << "NUMBER(*,-84)";
        // Type names are compared with their case, so "number" is not NUMBER: the length 10 is
        // written and the scale 4 dropped.
        QTest::newRow("number in lower case: no Scale") << "number" << 10 << 4 << "number(10)";
        QTest::newRow("FLOAT: no Scale") << "FLOAT" << 10 << 2 << "FLOAT(10)";
        QTest::newRow("VARCHAR2: no Scale") << "VARCHAR2" << 10 << 2 << "VARCHAR2(10 byte)";
        QTest::newRow("NUMBER without either") << "NUMBER" << -1 << -1000 << "NUMBER";
    }
    void lengthParts()
    {
        QFETCH(QString, type);
        QFETCH(int, length);
        QFETCH(int, scale);
        QFETCH(QString, line);
        FieldRow f = Column("amount", type, length < 0 ? std::nullopt : std::optional<qint64>(length), true);
        f.Scale = scale == -1000 ? std::nullopt : std::optional<qint64>(scale);
        // The search text begins with the indent and ends with the line feed, so the column line
        // has to match to its end. There is no key here, so the only column takes no comma.
        QVERIFY(GenerateOracleScript(Table("T", ""), {f}).contains("        \"AMOUNT\" " + line + " NULL\n"));
    }

    // A second key on another field joins the first in the key line; on the key's own field it
    // adds nothing.
    void keyLines_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("line");
        QTest::newRow("second key") << "code" << "CONSTRAINT \"PK_T\" PRIMARY KEY(\"ID\",\"CODE\")";
        QTest::newRow("none") << "" << "CONSTRAINT \"PK_T\" PRIMARY KEY(\"ID\")";
        QTest::newRow("the key's own field") << "id" << "CONSTRAINT \"PK_T\" PRIMARY KEY(\"ID\")";
    }
    void keyLines()
    {
        QFETCH(QString, second);
        QFETCH(QString, line);
        // The key's own field gets the second-key flag only in the third case, and "code" gets it
        // only in the first; with an empty second neither has it.
        FieldRows rows{Field("id", "int", true, second == QLatin1String("id")), Column("code", "VARCHAR2", 8, false)};
        rows[0].FieldType = "NUMBER";
        rows[0].Length = 9;
        rows[1].NextPrim = second == QLatin1String("code");
        // The same rows make the context and the columns here, because the second key has to be in
        // the context to reach the constraint.
        const QString script = GenerateOracleScript(ContextOf(MakeTable(QString(), "T"), rows), rows);
        QVERIFY2(script.contains("        \"CODE\" VARCHAR2(8 byte)  NOT NULL,\n        " + line + "\n        )\n"),
                 qPrintable(script));
    }

    // A keyed table: every column line ends in a comma, the constraint is named after the table.
    void keyedTable()
    {
        // DATE is given a length of 7 on purpose: the expected line is still "BORN" DATE without
        // parentheses.
        const FieldRows rows{Column("id", "NUMBER", 10, false), Column("name", "VARCHAR2", 50, false),
                             Column("born", "DATE", 7, true)};
        QCOMPARE(GenerateOracleScript(Table("T_User", "id"), rows),
                 QString("        CREATE TABLE T_User(\n"
                         "        \"ID\" NUMBER(10)  NOT NULL,\n"
                         "        \"NAME\" VARCHAR2(50 byte)  NOT NULL,\n"
                         "        \"BORN\" DATE NULL,\n"
                         "        CONSTRAINT \"PK_T_USER\" PRIMARY KEY(\"ID\")\n"
                         "        )\n"
                         "select \n"
                         "        T_User.ID,\n"
                         "        T_User.NAME,\n"
                         "        T_User.BORN\n"
                         "from  T_User\n"));
    }

    // Without a key the last column line takes no comma and there is no constraint.
    void tableWithoutKey()
    {
        const FieldRows rows{Column("name", "VARCHAR2", 50, false), Column("age", "NUMBER", 3, true)};
        QCOMPARE(GenerateOracleScript(Table("P", ""), rows),
                 QString("        CREATE TABLE P(\n"
                         "        \"NAME\" VARCHAR2(50 byte)  NOT NULL,\n"
                         "        \"AGE\" NUMBER(3) NULL\n"
                         "        )\n"
                         "select \n"
                         "        P.NAME,\n"
                         "        P.AGE\n"
                         "from  P\n"));
    }

    // Without columns both statements keep their frame: the parentheses stay empty and "from"
    // follows directly on "select ".
    void tableWithoutRows()
    {
        QCOMPARE(GenerateOracleScript(Table("Empty", ""), {}),
                 QString("        CREATE TABLE Empty(\n"
                         "        )\n"
                         "select \n"
                         "from  Empty\n"));
    }

    // One column line per type, length and nullability.
    void columnLine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<qint64>>("length");
        QTest::addColumn<bool>("nullable");
        QTest::addColumn<QString>("line");
        const std::optional<qint64> none;
        // The lengths are wrapped explicitly because Qt Test requires a value's type to be exactly
        // the one declared for its column; a plain 20 would be an int.
        QTest::newRow("VARCHAR2") << "VARCHAR2" << std::optional<qint64>(20) << false << "\"C\" VARCHAR2(20 byte)  NOT NULL";
        QTest::newRow("CHAR nullable") << "CHAR" << std::optional<qint64>(1) << true << "\"C\" CHAR(1 byte) NULL";
        QTest::newRow("DATE") << "DATE" << std::optional<qint64>(7) << false << "\"C\" DATE  NOT NULL";
        // LONG, like DATE, drops its length even when one is set.
        QTest::newRow("LONG") << "LONG" << std::optional<qint64>(0) << true << "\"C\" LONG NULL";
        QTest::newRow("NUMBER") << "NUMBER" << std::optional<qint64>(8) << true << "\"C\" NUMBER(8) NULL";
        QTest::newRow("FLOAT") << "FLOAT" << std::optional<qint64>(12) << false << "\"C\" FLOAT(12)  NOT NULL";
        QTest::newRow("NVARCHAR2 has no byte") << "NVARCHAR2" << std::optional<qint64>(30) << true << "\"C\" NVARCHAR2(30) NULL";
        QTest::newRow("NCHAR") << "NCHAR" << std::optional<qint64>(2) << true << "\"C\" NCHAR(2) NULL";
        QTest::newRow("lower-case varchar2 is another type") << "varchar2" << std::optional<qint64>(9) << true
                                                             << "\"C\" varchar2(9) NULL";
        QTest::newRow("lower-case date takes a length") << "date" << std::optional<qint64>(7) << true << "\"C\" date(7) NULL";
        // Without a Length no type gets parentheses.
        QTest::newRow("VARCHAR2 without length") << "VARCHAR2" << none << true << "\"C\" VARCHAR2 NULL";
        QTest::newRow("NUMBER without length") << "NUMBER" << none << false << "\"C\" NUMBER  NOT NULL";
        QTest::newRow("TIMESTAMP without length") << "TIMESTAMP" << none << true << "\"C\" TIMESTAMP NULL";
        QTest::newRow("BLOB without length") << "BLOB" << none << true << "\"C\" BLOB NULL";
        QTest::newRow("CHAR without length") << "CHAR" << none << false << "\"C\" CHAR  NOT NULL";
        QTest::newRow("LONG without length") << "LONG" << none << true << "\"C\" LONG NULL";
        // The blank after the column name is written even for an empty type, so two blanks stand
        // before NULL here, and one before "(4)" in the last case.
        QTest::newRow("empty type without length") << "" << none << true << "\"C\"  NULL";
        QTest::newRow("TIMESTAMP with a length") << "TIMESTAMP" << std::optional<qint64>(3) << true << "\"C\" TIMESTAMP(3) NULL";
        QTest::newRow("RAW with a length") << "RAW" << std::optional<qint64>(16) << true << "\"C\" RAW(16) NULL";
        QTest::newRow("VARCHAR2 with length 0") << "VARCHAR2" << std::optional<qint64>(0) << true << "\"C\" VARCHAR2(0 byte) NULL";
        QTest::newRow("DATE without length") << "DATE" << none << true << "\"C\" DATE NULL";
        QTest::newRow("empty type") << "" << std::optional<qint64>(4) << true << "\"C\" (4) NULL";
    }
    void columnLine()
    {
        QFETCH(QString, type);
        QFETCH(std::optional<qint64>, length);
        QFETCH(bool, nullable);
        QFETCH(QString, line);
        const QString text = GenerateOracleScript(Table("T", ""), {Column("c", type, length, nullable)});
        // Index 1 is the line after CREATE TABLE. value() returns an empty string when there is no
        // such line, so a script that is too short fails the comparison instead of stopping on an
        // index out of range.
        QCOMPARE(text.split('\n').value(1), "        " + line);
    }

    // Field names are upper-cased in both statements beyond A to Z; the table name only in the
    // constraint name; only the key (not the second key) enters the constraint.
    void letterCase()
    {
        FieldRow second = Column("größe", "NUMBER", 3, false);
        // This flag is set on the column row only, not in the context from Table, so GRÖSSE must
        // not appear in the constraint below.
        second.NextPrim = true;
        const FieldRows rows{Column("schlüssel", "CHAR", 4, false), second, Column("名称", "VARCHAR2", 10, true)};
        const QStringList lines = GenerateOracleScript(Table("Tabelle_ä", "schlüssel"), rows).split('\n');
        QCOMPARE(lines.at(0), "        CREATE TABLE Tabelle_ä(");
        QCOMPARE(lines.at(1), "        \"SCHLÜSSEL\" CHAR(4 byte)  NOT NULL,");
        // Upper-casing can lengthen a name: ß becomes SS, so größe with five letters gives GRÖSSE
        // with six.
        QCOMPARE(lines.at(2), "        \"GRÖSSE\" NUMBER(3)  NOT NULL,");
        QCOMPARE(lines.at(3), "        \"名称\" VARCHAR2(10 byte) NULL,");
        QCOMPARE(lines.at(4), "        CONSTRAINT \"PK_TABELLE_Ä\" PRIMARY KEY(\"SCHLÜSSEL\")");
        QCOMPARE(lines.at(7), "        Tabelle_ä.SCHLÜSSEL,");
        QCOMPARE(lines.at(9), "        Tabelle_ä.名称");
        QCOMPARE(lines.at(10), "from  Tabelle_ä");
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its generated moc code has to be included
// after it.
QTEST_GUILESS_MAIN(TestOracle)
#include "test_oracle.moc"
