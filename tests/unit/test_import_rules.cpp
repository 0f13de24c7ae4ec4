// The import's rules beyond the plain reading of a table: the key a table gets, the warnings
// that tell what the generated code will meet, where messages point, and the encodings.
#include "import_cases.h"

#include <QTest>

using namespace orvane;
using namespace importcases;

namespace {

// name type length java flags; flags are P(rim) N(extPrim) Y(NNull) or '-'.
QStringList Describe(const ImportPreview &p)
{
    // The result is one flat list: a table's name at the margin, then its fields indented by two
    // spaces, such as "  a 4 int P--". A missing Length shows as "-". Seq, FieldType, Default and
    // the comments are not in it, so a test about those has to compare them itself, as
    // ifNotExists() does with Desca.
    QStringList lines;
    for (const ImportedTable &t : p.tables) {
        lines << t.table.TableName;
        for (const FieldRow &f : t.fields)
            lines << QStringLiteral("  %1 %2 %3 %4%5%6")
                         .arg(f.FieldName, f.Length ? QString::number(*f.Length) : QStringLiteral("-"), f.JavaType)
                         .arg(f.Prim ? 'P' : '-')
                         .arg(f.NextPrim ? 'N' : '-')
                         .arg(f.YNNull ? 'Y' : '-');
    }
    return lines;
}

} // namespace

// Qt Test runs each slot once for every row its `_data` slot adds. QFETCH finds a column by name,
// so the name and type given to addColumn must match the variable fetched. A failed QCOMPARE
// leaves the slot for that row only, and the next row still runs.
class TestImportRules : public QObject {
    Q_OBJECT

private slots:
    // A table without a primary key takes its key from a unique constraint whose columns are
    // all NOT NULL (at the end of the command); without one it has none, and says how to set it.
    void keys_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("warnings");
        // The constraint's order decides, not the table's: UNIQUE (role_id, user_id) makes role_id
        // the P and user_id the N, although user_id is declared first. NUMBER(19) reaches
        // 9,999,999,999,999,999,999, above the largest long, so both key columns warn; the total
        // of 2 comes after the warnings that have a line.
        QTest::newRow("named unique constraint of two NOT NULL columns")
            << "CREATE TABLE user_role (\n  user_id NUMBER(19) NOT NULL,\n  role_id NUMBER(19) NOT NULL,\n"
               "  note VARCHAR2(9),\n  CONSTRAINT uk_user_role UNIQUE (role_id, user_id)\n);"
            << QStringList{"user_role", "  user_id 19 long -N-", "  role_id 19 long P--", "  note 9 String --Y"}
            << QStringList{"a.sql:2: user_role.user_id: NUMBER(19) key read as long: values beyond "
                           "9,223,372,036,854,775,807 do not fit",
                           "a.sql:3: user_role.role_id: NUMBER(19) key read as long: values beyond "
                           "9,223,372,036,854,775,807 do not fit",
                           "a.sql:5: user_role: no primary key: the unique constraint uk_user_role (role_id, user_id) "
                           "of NOT NULL columns gives the key",
                           "2 warnings about types the store or the generated code cannot keep as written"};
        // UNIQUE (a, b) is passed over because b may be NULL. The same nullability separates the
        // Java types of two NUMBER(9) columns: a is int, b is BigDecimal, and b alone makes up the
        // count of 1.
        QTest::newRow("a unique constraint with a nullable column gives no key")
            << "CREATE TABLE link (a NUMBER(9) NOT NULL, b NUMBER(9), UNIQUE (a, b));"
            << QStringList{"link", "  a 9 int ---", "  b 9 BigDecimal --Y"}
            << QStringList{QStringLiteral("a.sql:1: link: ") + kNoKey,
                           "1 nullable whole-number columns as BigDecimal so that NULL stays NULL"};
        // x is UNIQUE but nullable and is skipped; code and alt both qualify and code stands
        // first. In alt the NOT NULL follows the constraint and must still be read, hence its last
        // flag '-'. An unnamed constraint is told as "on (code)", a named one by its name.
        QTest::newRow("inline UNIQUE, unnamed and named; the first of NOT NULL columns wins")
            << "CREATE TABLE c (\n  x VARCHAR2(5) UNIQUE,\n  code VARCHAR2(8) NOT NULL UNIQUE,\n"
               "  alt VARCHAR2(8) CONSTRAINT uk_alt UNIQUE NOT NULL);"
            << QStringList{"c", "  x 5 String --Y", "  code 8 String P--", "  alt 8 String ---"}
            << QStringList{"a.sql:3: c: no primary key: the unique constraint on (code) of NOT NULL columns gives the key"};
        QTest::newRow("ALTER TABLE adds the constraint and MODIFY the NOT NULL later")
            << "CREATE TABLE t (a NUMBER(4), b DATE);\nALTER TABLE t ADD CONSTRAINT uk_t UNIQUE (a) USING INDEX;\n"
               "ALTER TABLE t MODIFY (a NOT NULL);"
            << QStringList{"t", "  a 4 int P--", "  b 7 Timestamp --Y"}
            << QStringList{"a.sql:2: t: no primary key: the unique constraint uk_t (a) of NOT NULL columns gives the key"};
        // The unique constraint on a comes first and would qualify, yet b gets the key once the
        // ALTER TABLE is read. The empty warning list also shows that nothing is said of a key
        // guessed from a constraint.
        QTest::newRow("a primary key, also one added later, wins over unique constraints")
            << "CREATE TABLE p (a NUMBER(4) NOT NULL UNIQUE, b NUMBER(4) NOT NULL);\n"
               "ALTER TABLE p ADD CONSTRAINT pk_p PRIMARY KEY (b);"
            << QStringList{"p", "  a 4 int ---", "  b 4 int P--"} << QStringList{};
        // Two of its columns would be a key that many rows share.
        QTest::newRow("a unique constraint of three columns gives no key")
            << "CREATE TABLE u3 (a NUMBER(2) NOT NULL, b NUMBER(2) NOT NULL, c NUMBER(2) NOT NULL,\n"
               "  CONSTRAINT uk3 UNIQUE (a, b, c));"
            << QStringList{"u3", "  a 2 int ---", "  b 2 int ---", "  c 2 int ---"}
            << QStringList{QStringLiteral("a.sql:1: u3: ") + kNoKey};
        // The order is part of the expectation: warnings with a line first, then the totals. Two
        // tables without a key get a total, while the single ones in the rows above do not;
        // nullable columns are counted even when there is just one.
        QTest::newRow("tables without a key, counted after the warnings")
            << "CREATE TABLE a (x NUMBER(1));\nCREATE TABLE b (y NUMBER(1));"
            << QStringList{"a", "  x 1 BigDecimal --Y", "b", "  y 1 BigDecimal --Y"}
            << QStringList{QStringLiteral("a.sql:1: a: ") + kNoKey, QStringLiteral("a.sql:2: b: ") + kNoKey,
                           "2 tables imported without a key: the generated code needs one",
                           "2 nullable whole-number columns as BigDecimal so that NULL stays NULL"};
        // Binary columns would travel as text: left out, one warning per table naming them.
        QTest::newRow("binary columns left out, a NOT NULL one without DEFAULT named")
            << "CREATE TABLE doc (id NUMBER(9) PRIMARY KEY, pic BLOB, hash RAW(16) NOT NULL,\n"
               "  old LONG RAW, ext BFILE, sig RAW(8) DEFAULT '00' NOT NULL, title VARCHAR2(9));"
            << QStringList{"doc", "  id 9 int P--", "  title 9 String --Y"}
            << QStringList{"a.sql:1: doc: binary columns left out: pic, hash, old, ext, sig (the generated code would "
                           "read and write their bytes as text, and a save would corrupt them); hash NOT NULL "
                           "without DEFAULT: the generated insert fails"};
        // Unlike the RAW columns of the row before, h stays in the table, because it belongs to
        // the primary key, and loses only its P. It is still NOT NULL through that constraint, so
        // its flags are "---". The other column, n, is not made the key in its place.
        QTest::newRow("a binary column in the key: imported without the key")
            << "CREATE TABLE blobkey (h RAW(16), n NUMBER(9) NOT NULL, CONSTRAINT pk_b PRIMARY KEY (h));"
            << QStringList{"blobkey", "  h 16 String ---", "  n 9 int ---"}
            << QStringList{"a.sql:1: blobkey: the primary key holds the binary column h, which the generated code reads "
                           "and writes as text: imported without that key",
                           "a.sql:1: blobkey.h: RAW read as String"};
    }
    void keys()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, tables);
        QFETCH(QStringList, warnings);
        // The one script goes by the name a.sql, which is why the expected messages begin with it.
        const ImportPreview p = Preview({script});
        // Both comparisons take the whole list, so a table, field or warning too many, or one out
        // of order, fails the row as well as a missing one.
        QCOMPARE(Describe(p), tables);
        QCOMPARE(WarningTexts(p), warnings);
    }

    // The warnings about what the generated code meets in Oracle, each once and where it is;
    // and what no longer warns.
    void warnings_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("warnings");
        // Only names that upper-casing would change are listed: "COL_B" is upper case already and
        // "订单" has no case. "col c" is named twice, for its case and for the space that no Java
        // name can hold. The 4 nullable columns are all but the key Col_a.
        QTest::newRow("quoted names not in upper case: one warning for the table")
            << "CREATE TABLE \"t_order\" (\"Col_a\" NUMBER(2) PRIMARY KEY, \"COL_B\" NUMBER(2), c NUMBER(2), "
               "\"订单\" NUMBER(2), \"col c\" NUMBER(2));"
            << QStringList{"a.sql:1: t_order: quoted names not in upper case: \"t_order\", \"Col_a\", \"col c\"; Oracle keeps "
                           "their case, but the generated SQL writes them unquoted, so Oracle looks for T_ORDER, COL_A, COL C",
                           "a.sql:1: t_order.col c: no Java name: the generated classes will not compile with it",
                           "4 nullable whole-number columns as BigDecimal so that NULL stays NULL"};
        // GENERATED AS IDENTITY without a further word means ALWAYS, so k2 is warned about like
        // id. The same clause on n gives no identity warning, since n is not in the key; that is
        // why the total says 2 and not 3.
        QTest::newRow("GENERATED ALWAYS AS IDENTITY on a key, written both ways")
            << "CREATE TABLE g (\n  id NUMBER(9) GENERATED ALWAYS AS IDENTITY,\n  k2 NUMBER(9) GENERATED AS IDENTITY (START WITH 5),\n"
               "  n NUMBER(9) GENERATED ALWAYS AS IDENTITY,\n  PRIMARY KEY (id, k2));"
            << QStringList{"a.sql:2: g.id: GENERATED ALWAYS AS IDENTITY on a key: the generated insertMax writes its own key "
                           "value, which Oracle refuses for this column (GENERATED BY DEFAULT takes it)",
                           "a.sql:3: g.k2: GENERATED ALWAYS AS IDENTITY on a key: the generated insertMax writes its own key "
                           "value, which Oracle refuses for this column (GENERATED BY DEFAULT takes it)",
                           "2 keys GENERATED ALWAYS AS IDENTITY: Oracle refuses insertMax's key values",
                           "1 nullable whole-number columns as BigDecimal so that NULL stays NULL"};
        QTest::newRow("GENERATED BY DEFAULT takes the key's value")
            << "CREATE TABLE g (id NUMBER(9) GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY);" << QStringList{};
        QTest::newRow("EXECUTE IMMEDIATE 'CREATE TABLE' in PL/SQL, by its line")
            << "CREATE OR REPLACE PROCEDURE mk IS\nBEGIN\n  EXECUTE IMMEDIATE 'CREATE INDEX ix ON t (a)';\n"
               "  EXECUTE IMMEDIATE v_sql;\n  EXECUTE\n    IMMEDIATE q'[create global temporary table tmp (a NUMBER)]';\n"
               "END;\n/\nDECLARE n NUMBER;\nBEGIN\n  EXECUTE IMMEDIATE 'CREATE TABLE x (a NUMBER)';\nEND;\n/\n"
               "CREATE TABLE t (a NUMBER(2) PRIMARY KEY);"
            << QStringList{"a.sql:5: EXECUTE IMMEDIATE 'CREATE TABLE …' in PL/SQL: the table is not read",
                           "a.sql:11: EXECUTE IMMEDIATE 'CREATE TABLE …' in PL/SQL: the table is not read",
                           "2 tables created by EXECUTE IMMEDIATE: not read"};
        // Each of a, b and c carries one such option, which makes the total 3. The total's text
        // lists every kind of option it covers, so it names virtual columns although this table
        // has none. The key and the text columns add no count of nullable numbers.
        QTest::newRow("DEFAULT ON NULL, INVISIBLE and COLLATE are not kept")
            << "CREATE TABLE o (\n  id NUMBER(2) PRIMARY KEY,\n  a VARCHAR2(9) DEFAULT ON NULL 'x' NOT NULL,\n"
               "  b VARCHAR2(9) INVISIBLE,\n  c VARCHAR2(9) COLLATE BINARY_CI NOT NULL\n);"
            << QStringList{"a.sql:3: o.a: DEFAULT ON NULL: kept as a plain DEFAULT (a NULL written by the generated code "
                           "stays NULL)",
                           "a.sql:4: o.b: INVISIBLE: not kept (the generated code reads and writes the column like any other)",
                           "a.sql:5: o.c: COLLATE BINARY_CI: not kept",
                           "3 column options not kept (DEFAULT ON NULL, INVISIBLE, COLLATE, virtual columns)"};
        // An 18-digit key is at most 999,999,999,999,999,999 and fits a long, where the NUMBER(19)
        // keys above do not. The nullable m is not counted among the whole-number columns either:
        // its 30 digits need BigDecimal whether or not it may be NULL.
        QTest::newRow("VARCHAR, long and BigDecimal precisions give no warning")
            << "CREATE TABLE q (id NUMBER(18) PRIMARY KEY, v VARCHAR(20), m NUMBER(30), f FLOAT(10), d BINARY_DOUBLE);"
            << QStringList{};
    }
    void warnings()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, warnings);
        QCOMPARE(WarningTexts(Preview({script})), warnings);
    }

    // Lines are counted through multi-line comments, strings and quoted names: each message
    // after them names its own line.
    void linesAfterComments_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message"); // the first warning, or the error
        QTest::newRow("warning after a comment between statements")
            << "/* schema\n   of the shop;\n   it's here */\nCREATE TABLE t (id NUMBER(2) PRIMARY KEY, c CLOB);"
            << "a.sql:4: t.c: CLOB read as String";
        QTest::newRow("warning after a comment inside the column list")
            << "CREATE TABLE t (id NUMBER(2) PRIMARY KEY, /* the text\n   of the\n   order */ c CLOB);"
            << "a.sql:3: t.c: CLOB read as String";
        QTest::newRow("error after a comment")
            << "/*\n\n*/ CREATE TABLE t (\n  /* a\n */ a NUMBER(x));" << "a.sql:5: t.a: unreadable type arguments at 'x'";
        QTest::newRow("error after a comment in a skipped statement")
            << "CREATE INDEX i ON t (a) /* 1\n2\n3 */;\nCREATE TABLE t (a);" << "a.sql:4: t.a: column without a type";
        QTest::newRow("warning after a comment in a PL/SQL unit")
            << "BEGIN /* 1\n2 */ NULL; END;\n/\nCREATE TABLE t (id NUMBER(2) PRIMARY KEY, c CLOB);"
            << "a.sql:4: t.c: CLOB read as String";
    }
    void linesAfterComments()
    {
        QFETCH(QString, script);
        QFETCH(QString, message);
        // The rows mix scripts that import with a warning and scripts that are refused with an
        // ImportError; either way the text is compared with the same column.
        try {
            const ImportPreview p = Preview({script});
            // Checked first because first() must not be called on an empty list.
            QVERIFY(!p.warnings.isEmpty());
            QCOMPARE(p.warnings.first().text(), message);
        } catch (const ImportError &e) {
            QCOMPARE(e.message(), message);
        }
    }

    // Oracle 23's CREATE TABLE IF NOT EXISTS reads as CREATE TABLE.
    void ifNotExists_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("same");
        QTest::newRow("plain") << "CREATE TABLE IF NOT EXISTS t (id NUMBER(2) PRIMARY KEY, n VARCHAR2(9));"
                               << "CREATE TABLE t (id NUMBER(2) PRIMARY KEY, n VARCHAR2(9));";
        // COMMENT ON TABLE hr.t has to find the table created as "T", since an unquoted t means T.
        // If the words IF NOT EXISTS were taken for part of the name, the comment would miss its
        // table. Both scripts break their lines at the same place, so line numbers in messages can
        // be compared too.
        QTest::newRow("schema, lower case, comment")
            << "create global temporary table if not exists hr.\"T\" (id number(2) primary key);\n"
               "COMMENT ON TABLE hr.t IS 'x';"
            << "CREATE GLOBAL TEMPORARY TABLE hr.\"T\" (id number(2) primary key);\nCOMMENT ON TABLE hr.t IS 'x';";
    }
    void ifNotExists()
    {
        QFETCH(QString, script);
        QFETCH(QString, same);
        const ImportPreview p = Preview({script});
        const ImportPreview q = Preview({same});
        // The size comes first because tables[0] is read below. With one table in p, equal
        // descriptions then mean that q has one as well.
        QCOMPARE(p.tables.size(), 1);
        QCOMPARE(Describe(p), Describe(q));
        QCOMPARE(p.tables[0].table.Desca, q.tables[0].table.Desca);
        QCOMPARE(WarningTexts(p), WarningTexts(q));
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("result"); // the table comment, or the error
        const QByteArray script = "CREATE TABLE t (a NUMBER(1));\nCOMMENT ON TABLE t IS '";
        QTest::newRow("UTF-8") << script + "用户表';" << "" << "用户表";
        QTest::newRow("UTF-8 with BOM") << "\xEF\xBB\xBF" + script + "用户表';" << "" << "用户表";
        // Three characters of two bytes each. GB18030 keeps GBK's two-byte codes, so the next row
        // reads the same bytes under the other name.
        QTest::newRow("GB18030") << script + "\xD3\xC3\xBB\xA7\xB1\xED';" << "GB18030" << "用户表";
        QTest::newRow("GBK") << script + "\xD3\xC3\xBB\xA7\xB1\xED';" << "GBK" << "用户表";
        // The second and fourth bytes, 0x32 and 0x36, are ASCII digits by themselves, so the four
        // bytes must be read together. The result lies beyond U+FFFF and takes two QChars.
        QTest::newRow("GB18030 four-byte character") << script + "\x95\x32\x82\x36';" << "GB18030" << "\U00020000";
        // 0xD3 opens a two-byte sequence in UTF-8, but 0xC3 is not a continuation byte, so the
        // fault is in the first character of the comment.
        QTest::newRow("GB18030 read as UTF-8") << script + "\xD3\xC3\xBB\xA7\xB1\xED';" << ""
                                               << "a.sql:2: bytes invalid for the encoding UTF-8";
        QTest::newRow("invalid GB18030") << script + "ok';\n\n-- \xFF\xFF\n" << "GB18030"
                                         << "a.sql:4: bytes invalid for the encoding GB18030";
        // These are the first two of the three bytes of 用. A character left incomplete when the
        // script ends is a fault of the bytes, and it is reported in place of the string that is
        // never closed.
        QTest::newRow("cut at the end") << script + "\xE7\x94" << "" << "a.sql:2: bytes invalid for the encoding UTF-8";
        // The message has neither file nor line, because the fault is in the option and not in the
        // script.
        QTest::newRow("unknown encoding") << script << "NO-SUCH-CODE" << "unknown encoding 'NO-SUCH-CODE'";
        // Notepad's "Unicode": NUL bytes, which UTF-8 takes but no script holds.
        const QString utf16Script = QString::fromUtf8(script + "用户表';");
        // utf16() gives 16-bit units in the byte order of the machine, so the size in bytes is
        // twice the count, and the rows that call this UTF-16LE hold on a little-endian machine.
        // The QByteArray copies the bytes.
        const QByteArray utf16(reinterpret_cast<const char *>(utf16Script.utf16()), utf16Script.size() * 2);
        QTest::newRow("UTF-16 read as UTF-8") << utf16 << "" << "a.sql:1: a NUL byte: not a text script in the "
                                                                 "encoding UTF-8 (the bytes look like UTF-16LE without a "
                                                                 "BOM: --encoding UTF-16LE reads them)";
        QByteArray utf16be = utf16;
        // Swapping each pair gives the other byte order: 'C' goes from 43 00 to 00 43. The NUL
        // bytes move from the second to the first place of each pair, and the expected hint
        // changes from UTF-16LE to UTF-16BE.
        for (qsizetype i = 0; i + 1 < utf16be.size(); i += 2)
            std::swap(utf16be[i], utf16be[i + 1]);
        QTest::newRow("UTF-16BE read as UTF-8") << utf16be << "" << "a.sql:1: a NUL byte: not a text script in the "
                                                                     "encoding UTF-8 (the bytes look like UTF-16BE without "
                                                                     "a BOM: --encoding UTF-16BE reads them)";
        // With no BOM to tell the order, this row and the next must both give the same comment
        // under the plain name UTF-16, so the order has to come from the bytes themselves.
        QTest::newRow("UTF-16BE without a BOM read as UTF-16") << utf16be << "UTF-16" << "用户表";
        QTest::newRow("UTF-16LE without a BOM read as UTF-16") << utf16 << "UTF-16" << "用户表";
        QTest::newRow("UTF-16BE") << utf16be << "UTF-16BE" << "用户表";
        // Read in the wrong order 'C' becomes U+4300, a valid character, so decoding alone would
        // find no fault. The message names no line, as it is about the whole file.
        QTest::newRow("UTF-16BE read as UTF-16LE") << utf16be << "UTF-16LE"
                                                   << "a.sql: the bytes look like UTF-16BE, not UTF-16LE: --encoding "
                                                      "UTF-16BE reads them";
        // The BOM's 0xFF is invalid in UTF-8 as well, but the NUL is what gets reported. With a
        // BOM present the advice is plain UTF-16, not one of the two byte orders.
        QTest::newRow("UTF-16 with BOM read as UTF-8") << "\xFF\xFE" + utf16 << ""
                                                       << "a.sql:1: a NUL byte: not a text script in the encoding "
                                                          "UTF-8 (a UTF-16 file needs --encoding UTF-16)";
        QTest::newRow("UTF-16 with BOM") << "\xFF\xFE" + utf16 << "UTF-16" << "用户表";
        QTest::newRow("UTF-16LE") << utf16 << "UTF-16LE" << "用户表";
        // Bytes that a wrong --encoding reads without a fault: said, or refused when nothing else is read.
        QTest::newRow("UTF-8 read as GBK") << script + "用户';" << "GBK"
                                           << "鐢ㄦ埛\na.sql: the script is valid UTF-8 with characters beyond ASCII, but "
                                              "--encoding GBK reads it otherwise: if its names or comments look garbled, "
                                              "import it without --encoding";
        // U+E000 is valid in UTF-8, so there are no invalid bytes to report. It makes up 40 of the
        // 66 characters, more than half, and the INSERT creates no table.
        QTest::newRow("mostly private-use characters and no table")
            << QString(40, QChar(0xE000)).toUtf8() + "\nINSERT INTO x VALUES (1);" << ""
            << "a.sql: no CREATE TABLE, and most characters read in the encoding UTF-8 are unassigned or replacement "
               "characters: the script is in another encoding (--encoding)";
        // The file itself holds U+FFFD, properly encoded, as left by an earlier lossy conversion;
        // it is not the product of decoding here, so the error is not the one for invalid bytes.
        QTest::newRow("mostly replacement characters and no table")
            << QString(40, QChar::ReplacementCharacter).toUtf8() << ""
            << "a.sql: no CREATE TABLE, and most characters read in the encoding UTF-8 are unassigned or replacement "
               "characters: the script is in another encoding (--encoding)";
        // The length 10 is needed because QByteArray would otherwise stop at the NUL; it must be
        // changed along with the literal. A lone NUL does not look like UTF-16 text, so the
        // message gives only the general advice.
        QTest::newRow("NUL in a UTF-8 script") << script + QByteArray("x';\n\n-- \0\n", 10) << ""
                                               << "a.sql:4: a NUL byte: not a text script in the encoding UTF-8 (a "
                                                  "UTF-16 file needs --encoding UTF-16)";
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        QFETCH(QString, result);
        ImportOptions o;
        o.encoding = encoding;
        try {
            // The last argument, the tables the store already holds, is empty, so no name can
            // clash with one of them. Below, value(0) gives a default table when none was read,
            // where an index would be out of range.
            const ImportPreview p = PreviewImport({ImportFile{"a.sql", bytes}}, o, {});
            // The table comment, then the warnings about the encoding.
            QStringList seen{p.tables.value(0).table.Desca};
            // A message about the file as a whole has a file but neither line nor table. This
            // drops the missing key warning of table t, which has a line, and the totals, which
            // have no file.
            for (const ImportMessage &m : p.warnings)
                if (m.line == 0 && m.table.isEmpty() && !m.file.isEmpty())
                    seen << m.text();
            QCOMPARE(seen.join('\n'), result);
        } catch (const ImportError &e) {
            QCOMPARE(e.message(), result);
        }
    }

    // A front end names the replace choice its own way (the window: its checkbox); every
    // message that points to it uses that name, none the command line's option.
    void replaceChoiceNamed()
    {
        ImportOptions o;
        o.replaceName = QStringLiteral("the box");
        const ImportPreview p = PreviewImport(
            Files({QStringLiteral("CREATE TABLE link (a NUMBER(9) NOT NULL, b NUMBER(9) NOT NULL);\n")}), o, {});
        // Both columns are NOT NULL and of 9 digits, so they are plain int and add no count; the
        // missing key is the only thing left to warn about.
        QCOMPARE(p.warnings.size(), 1);
        // The expected text is built from the shared constant by the same substitution, so a
        // change of its wording needs no change here. QString::replace works in place, hence the
        // temporary copy.
        QCOMPARE(p.warnings.first().text(), QString(QStringLiteral("a.sql:1: link: ") + kNoKey).replace(
                                                QStringLiteral("--replace"), QStringLiteral("the box")));
        // The second message that names the choice is an error: the same table is defined twice
        // and replacing was not asked for. QFAIL is reached only if nothing was thrown.
        try {
            PreviewImport(Files({QStringLiteral("CREATE TABLE t (a NUMBER(9) PRIMARY KEY);\n"
                                                "CREATE TABLE t (a NUMBER(9) PRIMARY KEY);\n")}),
                          o, {});
            QFAIL("a table defined twice was imported");
        } catch (const ImportError &e) {
            QVERIFY2(e.message().contains(QLatin1String("; the box keeps the last definition")), qPrintable(e.message()));
            // The check above would still pass if the option's name stood elsewhere in the
            // message, so its absence is tested separately.
            QVERIFY2(!e.message().contains(QLatin1String("--replace")), qPrintable(e.message()));
        }
    }

};

// The tests need no window, so main() sets up a QCoreApplication and runs without a display. The
// .moc file is included because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestImportRules)
#include "test_import_rules.moc"
