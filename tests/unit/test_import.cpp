/*
 * Feeds SQL scripts to the import and compares the tables, field rows and warnings, or the one
 * error, with what is expected. Most tests are tables of rows: a script goes through Preview,
 * Describe turns the result into short lines, and WarningsBesidesNoKey filters the messages while
 * checking the no-key warning on the side. Scripts are known as a.sql, b.sql and so on in the
 * messages, with lines counted from 1. The last tests bring in a store: first as a list of table
 * rows the preview is checked against, then as a real file that writeImport changes or, on an
 * error, leaves as it was.
 */
#include "import_cases.h"
#include "store/store.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using namespace importcases;

namespace {

// One field row in a line: name type length java flags [default=] [cname=] [desca=];
// flags are P(rim) N(extPrim) Y(NNull) F(Key) or '-'.
QString Describe(const FieldRow &f)
{
    // NUMBER(8,2) on a nullable column price gives "price NUMBER 8,2 BigDecimal --Y-". Each flag
    // has its fixed place, a missing length is "-", and a scale without a length gives "-,2".
    QString s = QStringLiteral("%1 %2 %3 %4 %5%6%7%8")
                    .arg(f.FieldName, f.FieldType.isEmpty() ? QStringLiteral("?") : f.FieldType,
                         (f.Length ? QString::number(*f.Length) : QStringLiteral("-"))
                             + (f.Scale ? QLatin1Char(',') + QString::number(*f.Scale) : QString()),
                         f.JavaType)
                    .arg(f.Prim ? 'P' : '-')
                    .arg(f.NextPrim ? 'N' : '-')
                    .arg(f.YNNull ? 'Y' : '-')
                    .arg(f.FKey ? 'F' : '-');
    // Written only when there is one, so a column with DEFAULT NULL, kept as the text NULL,
    // differs from a column without a default.
    if (!f.Default.isEmpty())
        s += QStringLiteral(" default=") + f.Default;
    if (!f.CName.isEmpty())
        s += QStringLiteral(" cname=") + f.CName;
    if (!f.Desca.isEmpty())
        s += QStringLiteral(" desca=") + f.Desca;
    return s;
}

// Every table: "TableName ClassName [desca=...]", then its fields, each indented by two blanks.
QStringList Describe(const ImportPreview &p)
{
    // Keeps the order of the preview, so the rows also check the order of tables and columns.
    QStringList lines;
    for (const ImportedTable &t : p.tables) {
        lines << t.table.TableName + QLatin1Char(' ') + t.table.ClassName
                     + (t.table.Desca.isEmpty() ? QString() : QStringLiteral(" desca=") + t.table.Desca);
        for (const FieldRow &f : t.fields)
            lines << QStringLiteral("  ") + Describe(f);
    }
    return lines;
}

// The warnings besides the counts after them and the one that every table without a key gets,
// which must come for exactly those tables (the rows below are about other things).
QStringList WarningsBesidesNoKey(const ImportPreview &p)
{
    // Built from the fields, not from the messages: a table is keyless when none of its fields has
    // Prim. The warnings are then held against this list.
    QStringList keyless;
    for (const ImportedTable &t : p.tables)
        if (std::none_of(t.fields.begin(), t.fields.end(), [](const FieldRow &f) { return f.Prim; }))
            keyless << t.table.TableName;
    QStringList warned;
    QStringList out;
    for (const ImportMessage &m : p.warnings) {
        // Recorded and taken out of the result, so the rows below need not repeat this warning for
        // every table without a key.
        if (m.what == kNoKey) {
            warned << m.table;
            continue;
        }
        // A key the code cannot hold leaves its table without one (unless a unique constraint
        // gives one), said in its own words.
        if (m.what.contains(QLatin1String(": imported without a key")) && keyless.contains(m.table))
            warned << m.table;
        // Messages without a file are the closing counts and are left out. A key refused in its
        // own words is recorded above and still gets here, since the rows expect its full text.
        if (!m.file.isEmpty())
            out << m.text();
    }
    if (warned != keyless)
        qWarning() << "no-key warnings for" << warned << "but tables without a key" << keyless;
    // The lists must agree in order and number too. If they do not, the line returned matches no
    // expected list, so the calling row fails, and the qWarning above says which tables differ.
    return warned == keyless ? out : QStringList{QStringLiteral("no-key warnings for the wrong tables")};
}

// Every field row of every table.
qsizetype FieldRowCount(const Store &store)
{
    // Summed over the whole store, so storeWrite can tell that a rolled back import left no field
    // rows behind in the listed tables.
    qsizetype n = 0;
    for (const TableRow &t : store.tables())
        n += store.fields(t.TableID, FieldSet::AllFields).size();
    return n;
}

} // namespace

// Most tests need no store at all: PreviewImport works on script texts and a list of table rows.
// storeWrite alone creates a store file, in its own temporary folder.
class TestImport : public QObject {
    Q_OBJECT

private slots:
    // One row per construct a real script holds: the tables and field rows it gives, and the
    // warnings it must raise (whole lines, in order).
    void constructs_data()
    {
        // One string per file: the first is a.sql, the second b.sql. The expected warnings carry
        // these names and the line within the file.
        QTest::addColumn<QStringList>("scripts");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("warnings");

        // The key column has no NOT NULL of its own, yet gets no Y: a primary key refuses nulls by
        // itself. The nullable budget becomes a BigDecimal, although NUMBER(9) NOT NULL would be
        // an int.
        QTest::newRow("inline key, NOT NULL, nullable column")
            << QStringList{"CREATE TABLE dept (\n  id NUMBER(5) PRIMARY KEY,\n  name VARCHAR2(30) NOT NULL,\n"
                           "  budget NUMBER(9)\n);"}
            << QStringList{"dept Dept", "  id NUMBER 5 int P---", "  name VARCHAR2 30 String ----",
                           "  budget NUMBER 9 BigDecimal --Y-"}
            << QStringList{};
        // The key is named after the columns and followed by index options, which must not be
        // taken for further columns. One constraint name is quoted and holds a blank.
        QTest::newRow("out-of-line named key, NOT NULL with and without constraint names")
            << QStringList{"create table T_USER (\n  USER_ID number(8) constraint nn_uid not null,\n"
                           "  LOGIN varchar2(20) CONSTRAINT \"NN LOGIN\" NOT NULL ENABLE,\n  NICK varchar2(20) NULL,\n"
                           "  constraint PK_T_USER primary key (USER_ID) using index tablespace idx enable\n);"}
            << QStringList{"T_USER TUser", "  USER_ID NUMBER 8 int P---", "  LOGIN VARCHAR2 20 String ----",
                           "  NICK VARCHAR2 20 String --Y-"}
            << QStringList{};
        // ID shows that the primary key wins over NOT NULL DISABLE: no Y. In column C the second
        // NOT belongs to DEFERRABLE and does not begin another NOT NULL. D and E get the same
        // treatment through ALTER TABLE.
        QTest::newRow("NOT NULL DISABLE takes nulls; ENABLE NOVALIDATE and DEFERRABLE still refuse them")
            << QStringList{"CREATE TABLE \"S\" (\"ID\" NUMBER(4) NOT NULL DISABLE, \"A\" DATE CONSTRAINT \"NN_A\" NOT NULL "
                           "DEFERRABLE INITIALLY DEFERRED DISABLE NOVALIDATE,\n  \"B\" DATE NOT NULL ENABLE NOVALIDATE, "
                           "\"C\" DATE NOT NULL NOT DEFERRABLE RELY, \"D\" DATE, \"E\" DATE NOT NULL,\n"
                           "  CONSTRAINT \"PK_S\" PRIMARY KEY (\"ID\") DISABLE);\n"
                           "ALTER TABLE \"S\" MODIFY (\"D\" NOT NULL DISABLE, \"E\" CONSTRAINT \"NN_E\" NOT NULL NOVALIDATE);"}
            << QStringList{"S S", "  ID NUMBER 4 int P---", "  A DATE 7 Timestamp --Y-", "  B DATE 7 Timestamp ----",
                           "  C DATE 7 Timestamp ----", "  D DATE 7 Timestamp --Y-", "  E DATE 7 Timestamp ----"}
            << QStringList{};
        // The key names job_id first, so job_id gets P and employee_id N, although employee_id is
        // the earlier column of the table.
        QTest::newRow("composite key of two columns, in key order")
            << QStringList{"CREATE TABLE job_history (employee_id NUMBER(6), start_date DATE, job_id VARCHAR2(10),\n"
                           "  PRIMARY KEY (job_id, employee_id));"}
            << QStringList{"job_history JobHistory", "  employee_id NUMBER 6 int -N--",
                           "  start_date DATE 7 Timestamp --Y-", "  job_id VARCHAR2 10 String P---"}
            << QStringList{};
        // Key and foreign key can be applied only once all columns are known. The referenced table
        // x is not in the script, which raises no warning.
        QTest::newRow("a table constraint before the columns it names")
            << QStringList{"CREATE TABLE early (CONSTRAINT pk_early PRIMARY KEY (id), FOREIGN KEY (ref) REFERENCES x,\n"
                           "  id NUMBER(4), ref NUMBER(4));"}
            << QStringList{"early Early", "  id NUMBER 4 int P---", "  ref NUMBER 4 BigDecimal --YF"} << QStringList{};
        // Its delete and update by two of them would touch every row sharing those two; its columns
        // are NOT NULL all the same.
        QTest::newRow("key of three columns: imported without a key")
            << QStringList{"CREATE TABLE k3 (a NUMBER(2), b NUMBER(2), c NUMBER(2), d NUMBER(2),\n"
                           "CONSTRAINT pk_k3 PRIMARY KEY (a, b, c));"}
            << QStringList{"k3 K3", "  a NUMBER 2 int ----", "  b NUMBER 2 int ----", "  c NUMBER 2 int ----",
                           "  d NUMBER 2 BigDecimal --Y-"}
            << QStringList{"a.sql:2: k3: a primary key of 3 columns (a, b, c): imported without a key, since the "
                           "generated delete and update by two of them would touch every row sharing those two"};
        QTest::newRow("key of three columns, a unique constraint of two gives the key")
            << QStringList{"CREATE TABLE k4 (a NUMBER(2), b NUMBER(2), c NUMBER(2), u VARCHAR2(8) NOT NULL,\n"
                           "v NUMBER(3) NOT NULL, CONSTRAINT pk_k4 PRIMARY KEY (a, b, c), UNIQUE (u, v));"}
            << QStringList{"k4 K4", "  a NUMBER 2 int ----", "  b NUMBER 2 int ----", "  c NUMBER 2 int ----",
                           "  u VARCHAR2 8 String P---", "  v NUMBER 3 int -N--"}
            << QStringList{"a.sql:2: k4: a primary key of 3 columns (a, b, c): imported without a key, since the "
                           "generated delete and update by two of them would touch every row sharing those two",
                           "a.sql:2: k4: no primary key: the unique constraint on (u, v) of NOT NULL columns gives the key"};
        // Only the CHAR length warns, because the length is written back as bytes; 5 BYTE already
        // means that.
        QTest::newRow("VARCHAR2(20 CHAR) and NUMBER(8,2)")
            << QStringList{"CREATE TABLE p (\n  title VARCHAR2(20 CHAR),\n  price NUMBER(8,2),\n  code VARCHAR2(5 BYTE)\n);"}
            << QStringList{"p P", "  title VARCHAR2 20 String --Y-", "  price NUMBER 8,2 BigDecimal --Y-",
                           "  code VARCHAR2 5 String --Y-"}
            << QStringList{"a.sql:2: p.title: CHAR length semantics: written back as 20 bytes"};
        // QTY without quotes finds the column written Qty, while both quoted names must match
        // exactly. The case warning gathers the table and its columns in one message; the missing
        // Java name is reported per column.
        QTest::newRow("quoted names with blanks and lower case, schema dropped, unquoted as written")
            << QStringList{"CREATE TABLE \"HR\".\"Order Items\" (\"line no\" NUMBER(4) NOT NULL, Qty NUMBER(3),\n"
                           "  CONSTRAINT \"pk oi\" PRIMARY KEY (\"line no\"));\n"
                           "COMMENT ON COLUMN hr.\"Order Items\".QTY IS 'quantity';"}
            << QStringList{"Order Items OrderItems", "  line no NUMBER 4 int P---", "  Qty NUMBER 3 BigDecimal --Y- cname=quantity desca=quantity"}
            << QStringList{"a.sql:1: Order Items: quoted names not in upper case: \"Order Items\", \"line no\"; Oracle keeps "
                           "their case, but the generated SQL writes them unquoted, so Oracle looks for ORDER ITEMS, LINE NO",
                           "a.sql:1: Order Items.line no: no Java name: the generated classes will not compile with it"};
        // Unquoted t.name means NAME, so the comment 'upper' goes to the second column and not to
        // the one that looks the same.
        QTest::newRow("quoted names keep their case: \"name\" is not NAME")
            << QStringList{"CREATE TABLE t (\"name\" VARCHAR2(5), NAME VARCHAR2(6));\n"
                           "COMMENT ON COLUMN t.name IS 'upper';\nCOMMENT ON COLUMN t.\"name\" IS 'lower';"}
            << QStringList{"t T", "  name VARCHAR2 5 String --Y- cname=lower desca=lower",
                           "  NAME VARCHAR2 6 String --Y- cname=upper desca=upper"}
            << QStringList{"a.sql:1: t: quoted names not in upper case: \"name\"; Oracle keeps their case, but the generated "
                           "SQL writes them unquoted, so Oracle looks for NAME"};
        // A doubled quote is one quote in Desca and ’ in CName. The dot in v1.2 does not end the
        // name, as no blank follows it. In e the CRLF becomes one blank, and the outer blanks stay
        // in Desca but are trimmed from CName.
        QTest::newRow("comments: doubled quotes, line breaks, tabs, 。 ； and '. ' end the display name")
            << QStringList{"CREATE TABLE c (a NUMBER(1), b NUMBER(1), d NUMBER(1), e NUMBER(1), f NUMBER(1));\n"
                           "COMMENT ON TABLE c IS 'it''s the\ttable';\n"
                           "COMMENT ON COLUMN c.a IS '用户''名\n第二行';\n"
                           "COMMENT ON COLUMN c.b IS '编号。唯一';\n"
                           "COMMENT ON COLUMN c.d IS '状态；0 停用';\n"
                           "COMMENT ON COLUMN c.e IS ' Sum. Of all\r\nthings ';\n"
                           "COMMENT ON COLUMN c.f IS 'v1.2\tlast';"}
            << QStringList{"c C desca=it's the table",
                           "  a NUMBER 1 BigDecimal --Y- cname=用户’名 desca=用户'名 第二行",
                           "  b NUMBER 1 BigDecimal --Y- cname=编号 desca=编号。唯一",
                           "  d NUMBER 1 BigDecimal --Y- cname=状态 desca=状态；0 停用",
                           "  e NUMBER 1 BigDecimal --Y- cname=Sum desca= Sum. Of all things ",
                           "  f NUMBER 1 BigDecimal --Y- cname=v1.2 last desca=v1.2 last"}
            << QStringList{"a.sql:3: c.a: CName: a quote or backslash of the comment written as ’ or ＼ (CName stands in a "
                           "quoted script string and // comments of the generated code)"};
        // Inside q'[ ]' neither the quote nor the semicolon ends anything, so the statement runs
        // on to the semicolon after the bracket. The plain ; does not end the display name either,
        // unlike the full-width ； above.
        QTest::newRow("q-quoted and N'' comments")
            << QStringList{"CREATE TABLE q (a NUMBER(1), b NUMBER(1));\n"
                           "COMMENT ON COLUMN q.a IS q'[it's; done]';\nCOMMENT ON COLUMN q.b IS N'宽字符';"}
            << QStringList{"q Q", "  a NUMBER 1 BigDecimal --Y- cname=it’s; done desca=it's; done",
                           "  b NUMBER 1 BigDecimal --Y- cname=宽字符 desca=宽字符"}
            << QStringList{"a.sql:2: q.a: CName: a quote or backslash of the comment written as ’ or ＼ (CName stands in a "
                           "quoted script string and // comments of the generated code)"};
        QTest::newRow("comments with backslashes and quotes: safe in the generated // comments and script strings")
            << QStringList{"CREATE TABLE f (p VARCHAR2(200) NOT NULL, n VARCHAR2(9), k CHAR(1) NOT NULL);\n"
                           "COMMENT ON COLUMN f.p IS '存储路径 C:\\upload\\files\\。\\u0041 is A';\n"
                           "COMMENT ON COLUMN f.n IS 'Windows share \\\\srv\\x';\n"
                           "COMMENT ON COLUMN f.k IS '标志：''Y'' 有效；''N'' 停用';"}
            << QStringList{"f F", "  p VARCHAR2 200 String ---- cname=存储路径 C:＼upload＼files＼ desca=存储路径 C:＼upload＼files＼。＼u0041 is A",
                           "  n VARCHAR2 9 String --Y- cname=Windows share ＼＼srv＼x desca=Windows share ＼＼srv＼x",
                           "  k CHAR 1 String ---- cname=标志：’Y’ 有效 desca=标志：'Y' 有效；'N' 停用"}
            << QStringList{"a.sql:2: f.p: CName: a quote or backslash of the comment written as ’ or ＼ (CName stands in a "
                           "quoted script string and // comments of the generated code)",
                           "a.sql:2: f.p: comment (Desca): a backslash written as ＼ (javac reads \\u escapes even in the // "
                           "comments the generated code puts it in)",
                           "a.sql:3: f.n: CName: a quote or backslash of the comment written as ’ or ＼ (CName stands in a "
                           "quoted script string and // comments of the generated code)",
                           "a.sql:3: f.n: comment (Desca): a backslash written as ＼ (javac reads \\u escapes even in the // "
                           "comments the generated code puts it in)",
                           "a.sql:4: f.k: CName: a quote or backslash of the comment written as ’ or ＼ (CName stands in a "
                           "quoted script string and // comments of the generated code)"};
        // Semicolons inside a block do not end it; the line with / does. The CREATE TABLE in the
        // string must yield a warning and no table, and the apostrophe of don't sits in a comment,
        // so it opens no string that would swallow the last table.
        QTest::newRow("PL/SQL blocks with semicolons, then a table after a trigger")
            << QStringList{"CREATE OR REPLACE PACKAGE BODY pkg AS\n  PROCEDURE p IS BEGIN NULL; END;\nEND pkg;\n/\n"
                           "BEGIN\n  EXECUTE IMMEDIATE 'CREATE TABLE fake (x NUMBER)';\nEND;\n/\n"
                           "CREATE OR REPLACE TRIGGER trg_t BEFORE INSERT ON t FOR EACH ROW\nBEGIN\n"
                           "  SELECT seq_t.NEXTVAL INTO :new.id FROM dual; -- don't\nEND;\n/\n"
                           "CREATE TABLE after_trigger (id NUMBER(3) PRIMARY KEY);"}
            << QStringList{"after_trigger AfterTrigger", "  id NUMBER 3 int P---"}
            << QStringList{"a.sql:6: EXECUTE IMMEDIATE 'CREATE TABLE …' in PL/SQL: the table is not read"};
        // If the apostrophe of "it's" opened a string, the rest of the script would be lost in it.
        // The lone / then ends a CREATE TABLE written without a semicolon.
        QTest::newRow("SQL*Plus commands take their line, apostrophes and all")
            << QStringList{"REM it's the schema\nSET DEFINE OFF\nSET SQLBLANKLINES ON\nPROMPT Creating 'T' ...\n"
                           "SPOOL create.log\n@@common.sql\n@other\nWHENEVER SQLERROR EXIT SQL.SQLCODE\n"
                           "CREATE TABLE t (id NUMBER(2))\n/\nSHOW ERRORS\nSPOOL OFF\nEXIT"}
            << QStringList{"t T", "  id NUMBER 2 BigDecimal --Y-"} << QStringList{};
        // The semicolon in 'a;b' must not split the INSERT. The comments on the view come after a
        // table was read, and they still warn, since neither v nor mv is a table of this import.
        QTest::newRow("other statements are skipped; COMMENT ON a view warns")
            << QStringList{"CREATE SEQUENCE s START WITH 1;\nCREATE UNIQUE INDEX ix ON t (a);\n"
                           "CREATE OR REPLACE VIEW v AS SELECT a FROM t;\nCREATE MATERIALIZED VIEW mv AS SELECT 1 x FROM dual;\n"
                           "CREATE PUBLIC SYNONYM syn FOR t;\nINSERT INTO t VALUES ('a;b', 'it''s');\n"
                           "GRANT SELECT ON t TO PUBLIC;\nDROP TABLE old CASCADE CONSTRAINTS;\n"
                           "CREATE TABLE t (a VARCHAR2(9));\nCOMMENT ON TABLE v IS 'a view';\n"
                           "COMMENT ON MATERIALIZED VIEW mv IS 'x';\nCOMMENT ON COLUMN v.a IS 'col of a view';"}
            << QStringList{"t T", "  a VARCHAR2 9 String --Y-"}
            << QStringList{"a.sql:10: v: comment on a view or a table this import does not define: skipped",
                           "a.sql:11: COMMENT ON MATERIALIZED VIEW: skipped",
                           "a.sql:12: v.a: comment on a view or a table this import does not define: skipped"};
        // Everything after the closing parenthesis of the columns is passed over up to the
        // semicolon, with its own nested parentheses, commas and strings. Only the CLOB column has
        // something to say.
        QTest::newRow("storage, organisation and partition clauses")
            << QStringList{"CREATE TABLE sales (id NUMBER(9), sold DATE, note CLOB,\n  CONSTRAINT pk_sales PRIMARY KEY (id))\n"
                           "ORGANIZATION INDEX TABLESPACE users PCTFREE 10 INITRANS 2\n"
                           "STORAGE (INITIAL 64K NEXT 1M) LOB (note) STORE AS (TABLESPACE lobs)\n"
                           "SEGMENT CREATION IMMEDIATE LOGGING NOCOMPRESS\n"
                           "PARTITION BY RANGE (sold) (PARTITION p1 VALUES LESS THAN (TO_DATE('2020-01-01','YYYY-MM-DD')));"}
            << QStringList{"sales Sales", "  id NUMBER 9 int P---", "  sold DATE 7 Timestamp --Y-",
                           "  note CLOB - String --Y-"}
            << QStringList{"a.sql:1: sales.note: CLOB read as String"};
        // The MODIFY to VARCHAR2(20) warns and leaves the length at 9. The quoted "EMP" and the
        // unquoted MGR both find names written in lower case, since those mean EMP and MGR as
        // well.
        QTest::newRow("ALTER TABLE adds the key and foreign keys, with and without parentheses")
            << QStringList{"CREATE TABLE emp (id NUMBER(6), dept_id NUMBER(4), mgr NUMBER(6), name VARCHAR2(9));\n"
                           "ALTER TABLE emp ADD CONSTRAINT pk_emp PRIMARY KEY (id) USING INDEX ENABLE;\n"
                           "ALTER TABLE emp ADD (CONSTRAINT fk_dept FOREIGN KEY (dept_id) REFERENCES dept (id) ON DELETE CASCADE,\n"
                           "  CONSTRAINT ck CHECK (id > 0));\n"
                           "ALTER TABLE \"EMP\" ADD FOREIGN KEY (MGR) REFERENCES emp;\n"
                           "ALTER TABLE emp MODIFY (name VARCHAR2(20));\nALTER TABLE other ADD PRIMARY KEY (x);"}
            << QStringList{"emp Emp", "  id NUMBER 6 int P---", "  dept_id NUMBER 4 BigDecimal --YF", "  mgr NUMBER 6 BigDecimal --YF",
                           "  name VARCHAR2 9 String --Y-"}
            << QStringList{"a.sql:6: emp.name: ALTER TABLE … MODIFY: only NULL and NOT NULL are read",
                           "a.sql:7: other: ALTER TABLE of a table this import does not define: skipped"};
        // A default ends where the next clause begins: SYSDATE stops before NOT NULL and 'N'
        // before CHECK, while sys_guid() and -1 * 2 are kept whole. The DEFAULT in the identity
        // clause of id is no default value.
        QTest::newRow("REFERENCES inline, DEFAULT expressions, identity is no default")
            << QStringList{"CREATE TABLE d (\n  id NUMBER(9) GENERATED BY DEFAULT ON NULL AS IDENTITY (START WITH 1) PRIMARY KEY,\n"
                           "  dept NUMBER(4) CONSTRAINT fk REFERENCES dept(id),\n"
                           "  created DATE DEFAULT SYSDATE NOT NULL,\n  flag CHAR(1) DEFAULT 'N' CHECK (flag IN ('Y','N')),\n"
                           "  code VARCHAR2(36) DEFAULT ON NULL sys_guid(),\n  qty NUMBER(5) DEFAULT -1 * 2,\n"
                           "  txt VARCHAR2(9) DEFAULT NULL\n);"}
            << QStringList{"d D", "  id NUMBER 9 int P---", "  dept NUMBER 4 BigDecimal --YF",
                           "  created DATE 7 Timestamp ---- default=SYSDATE", "  flag CHAR 1 String --Y- default='N'",
                           "  code VARCHAR2 36 String --Y- default=sys_guid()", "  qty NUMBER 5 BigDecimal --Y- default=-1 * 2",
                           "  txt VARCHAR2 9 String --Y- default=NULL"}
            << QStringList{"a.sql:6: d.code: DEFAULT ON NULL: kept as a plain DEFAULT (a NULL written by the generated code "
                           "stays NULL)"};
        // The options run on without a bracket to close them, and the NOT NULL after them still
        // counts: SEQ gets int and no Y. Only DOC_ID warns about GENERATED ALWAYS; SEQ is BY
        // DEFAULT and no key.
        QTest::newRow("identity options without parentheses, as DBMS_METADATA writes them")
            << QStringList{"CREATE TABLE \"HR\".\"DOCS\"\n   (\t\"DOC_ID\" NUMBER GENERATED ALWAYS AS IDENTITY MINVALUE 1 MAXVALUE "
                           "9999999999999999999999999999 INCREMENT BY 1 START WITH 1 CACHE 20 NOORDER  NOCYCLE  NOKEEP  "
                           "NOSCALE  NOT NULL ENABLE, \n\t\"SEQ\" NUMBER(9,0) GENERATED BY DEFAULT ON NULL AS IDENTITY "
                           "START WITH LIMIT VALUE INCREMENT BY -2 NOMAXVALUE SCALE EXTEND NOT NULL,\n"
                           "\t CONSTRAINT \"DOCS_PK\" PRIMARY KEY (\"DOC_ID\") ENABLE\n   ) SEGMENT CREATION DEFERRED ;"}
            << QStringList{"DOCS Docs", "  DOC_ID NUMBER - long P---", "  SEQ NUMBER 9 int ----"}
            << QStringList{"a.sql:2: DOCS.DOC_ID: NUMBER key without precision read as long: values beyond "
                           "9,223,372,036,854,775,807 do not fit",
                           "a.sql:2: DOCS.DOC_ID: GENERATED ALWAYS AS IDENTITY on a key: the generated insertMax writes its "
                           "own key value, which Oracle refuses for this column (GENERATED BY DEFAULT takes it)"};
        QTest::newRow("comments in the script: -- and /* */ with semicolons and quotes")
            << QStringList{"-- it's; a comment\n/* CREATE TABLE no (x NUMBER); it's */\n"
                           "CREATE TABLE t ( -- the key; here\n  id NUMBER(2) /* ; ' */ NOT NULL\n);"}
            << QStringList{"t T", "  id NUMBER 2 int ----"} << QStringList{};
        // The string spans two lines, so the / that ends a statement has to stand alone on its
        // line. The CRLF inside the text becomes one blank in Desca and ends the display name.
        QTest::newRow("a statement ended by '/' alone, CRLF line ends")
            << QStringList{"CREATE TABLE t (\r\n  id NUMBER(2),\r\n  x DATE\r\n)\r\n/\r\nCOMMENT ON COLUMN t.x IS 'one\r\ntwo'\r\n/\r\n"}
            << QStringList{"t T", "  id NUMBER 2 BigDecimal --Y-", "  x DATE 7 Timestamp --Y- cname=one desca=one two"}
            << QStringList{};
        // The comment is matched across files and without regard to case, since none of these
        // names is quoted.
        QTest::newRow("a table created in one file and commented in another")
            << QStringList{"CREATE TABLE orders (id NUMBER(9) PRIMARY KEY, total NUMBER(9));",
                           "COMMENT ON TABLE ORDERS IS '订单';\nCOMMENT ON COLUMN orders.TOTAL IS '总额';"}
            << QStringList{"orders Orders desca=订单", "  id NUMBER 9 int P---", "  total NUMBER 9 BigDecimal --Y- cname=总额 desca=总额"}
            << QStringList{};
        // The limits count characters, not bytes: 60 Chinese characters are cut to 50. The 300 x
        // are cut twice, to 50 for CName and to 255 for Desca, with a warning for each; the
        // default loses its final 66.
        QTest::newRow("texts cut to the store's limits")
            << QStringList{"CREATE TABLE t (a NUMBER(1) DEFAULT 1111111111222222222233333333334444444444555555555566);\n"
                           "COMMENT ON TABLE t IS '" + QString(60, u'表') + "';\n"
                           "COMMENT ON COLUMN t.a IS '" + QString(300, u'x') + "';"}
            << QStringList{"t T desca=" + QString(50, u'表'),
                           "  a NUMBER 1 BigDecimal --Y- default=11111111112222222222333333333344444444445555555555 cname="
                               + QString(50, u'x') + " desca=" + QString(255, u'x')}
            << QStringList{"a.sql:1: t.a: DEFAULT cut to 50 characters, the store's limit",
                           "a.sql:2: t: table comment (Desca) cut to 50 characters, the store's limit",
                           "a.sql:3: t.a: CName cut to 50 characters, the store's limit",
                           "a.sql:3: t.a: comment (Desca) cut to 255 characters, the store's limit"};
        // Words of the script that a warning echoes are cut as every message cuts a name.
        const QString longType = "T" + QString(300, u'Y');
        // 301 characters, like the other two long names, and so past the 200 that a message shows.
        const QString longCollation = "C" + QString(300, u'Z');
        const QString longConstraint = "U" + QString(300, u'W');
        // The first 200 characters and the full length: for a name of 301 the message ends in "…
        // (301 characters)". The field itself keeps only 50.
        auto cut = [](const QString &name) { return name.left(200) + QString("… (%1 characters)").arg(name.size()); };
        QTest::newRow("long words echoed by warnings are cut")
            << QStringList{"CREATE TABLE t (a " + longType + "(1, 2), b VARCHAR2(3) COLLATE " + longCollation
                           + ", CONSTRAINT " + longConstraint + " UNIQUE (b));\nALTER TABLE t MODIFY (b NOT NULL);"}
            << QStringList{"t T", "  a " + longType.left(50) + " 1 String --Y-", "  b VARCHAR2 3 String P---"}
            << QStringList{"a.sql:1: t.b: COLLATE " + cut(longCollation) + ": not kept",
                           "a.sql:1: t: no primary key: the unique constraint " + cut(longConstraint)
                               + " (b) of NOT NULL columns gives the key",
                           "a.sql:1: t.a: " + cut(longType) + " read as String",
                           "a.sql:1: t.a: scale 2 dropped: the script writes a scale for NUMBER, DECIMAL, DEC and NUMERIC only",
                           "a.sql:1: t.a: FieldType cut to 50 characters, the store's limit"};
        // c2 has a column list, but without types, so it is skipped like copy. The temporary table
        // is an ordinary definition and the only one imported.
        QTest::newRow("CREATE TABLE AS SELECT and object tables are skipped with a warning")
            << QStringList{"CREATE TABLE copy AS SELECT * FROM t;\nCREATE TABLE c2 (a, b) AS SELECT x, y FROM t;\n"
                           "CREATE TABLE o OF person_t;\nCREATE GLOBAL TEMPORARY TABLE tmp (a NUMBER(1)) ON COMMIT DELETE ROWS;"}
            << QStringList{"tmp Tmp", "  a NUMBER 1 BigDecimal --Y-"}
            << QStringList{"a.sql:1: copy: CREATE TABLE … AS SELECT has no column definitions: skipped",
                           "a.sql:2: c2: CREATE TABLE … AS SELECT has no column definitions: skipped",
                           "a.sql:3: o: object table (CREATE TABLE … OF): skipped"};
        // Unquoted m and a find the quoted "M" and "A". One MODIFY changes both columns in
        // opposite directions: A, first NOT NULL, now takes nulls, and B no longer does.
        QTest::newRow("ALTER TABLE … MODIFY sets NOT NULL and NULL, as exported scripts do")
            << QStringList{"CREATE TABLE \"M\" (\"ID\" NUMBER(3), \"A\" DATE NOT NULL, \"B\" DATE);\n"
                           "ALTER TABLE \"M\" MODIFY (\"ID\" NOT NULL ENABLE);\nALTER TABLE m MODIFY (a NULL, b CONSTRAINT nn NOT NULL);\n"
                           "ALTER TABLE m MODIFY CONSTRAINT nn DISABLE;\nALTER TABLE m MODIFY (zz NULL);"}
            << QStringList{"M M", "  ID NUMBER 3 int ----", "  A DATE 7 Timestamp --Y-", "  B DATE 7 Timestamp ----"}
            << QStringList{"a.sql:5: M.zz: ALTER TABLE … MODIFY of a column the table does not have: skipped"};
        // The first dot ends the variable's name and the second parts schema and table, so
        // &&owner..ledger is the table ledger. PERIOD and SUPPLEMENTAL open a clause only when FOR
        // or LOG follows; before a type they are column names.
        QTest::newRow("substitution variables for the schema, columns named PERIOD and SUPPLEMENTAL")
            << QStringList{"CREATE TABLE &&owner..ledger (period NUMBER(2), supplemental VARCHAR2(9),\n"
                           "  PERIOD FOR valid_time (period, period), SUPPLEMENTAL LOG DATA (ALL) COLUMNS);\n"
                           "COMMENT ON COLUMN &owner..ledger.period IS '会计期间';"}
            << QStringList{"ledger Ledger", "  period NUMBER 2 BigDecimal --Y- cname=会计期间 desca=会计期间",
                           "  supplemental VARCHAR2 9 String --Y-"}
            << QStringList{};
        // Without the comma, b is read as part of column a and skipped up to the next comma, so b
        // is not imported. The warning is the one sign of that. ENCRYPT and the index options are
        // known and stay silent.
        QTest::newRow("a missing comma: the words not understood are said")
            << QStringList{"CREATE TABLE mc (a NUMBER(1) NOT NULL\n  b NUMBER(2), c VARCHAR2(5) ENCRYPT USING 'AES256' NO SALT,\n"
                           "  d NUMBER(1) CONSTRAINT pk PRIMARY KEY USING INDEX TABLESPACE idx PCTFREE 5 ENABLE);"}
            << QStringList{"mc Mc", "  a NUMBER 1 int ----", "  c VARCHAR2 5 String --Y-", "  d NUMBER 1 int P---"}
            << QStringList{"a.sql:2: mc.a: 'b' not understood: skipped up to the next clause"};
        // FLOAT32 is accepted as an argument because VECTOR is not a type the import maps; the
        // same kind of word in NUMBER(x) is an error, as errors_data shows.
        QTest::newRow("types of their own take arguments of their own")
            << QStringList{"CREATE TABLE v (e VECTOR(3, FLOAT32), g MDSYS.SDO_GEOMETRY);"}
            << QStringList{"v V", "  e VECTOR - String --Y-", "  g MDSYS.SDO_GEOMETRY - String --Y-"}
            << QStringList{"a.sql:1: v.e: VECTOR read as String",
                           "a.sql:1: v.e: its arguments are not kept: the script writes VECTOR without them",
                           "a.sql:1: v.g: MDSYS.SDO_GEOMETRY read as String"};
        // The fullwidth blank U+3000 and the no-break blank U+00A0 part words just as an ordinary
        // blank does.
        QTest::newRow("no-break and ideographic blanks are blanks")
            << QStringList{QString("CREATE TABLE w (\u3000id\u00A0NUMBER(2)\u3000NOT NULL);")}
            << QStringList{"w W", "  id NUMBER 2 int ----"} << QStringList{};
        // A Java name cannot begin with a digit, hence the warning about 2020Data. The column
        // final is a Java keyword, while FINAL_NO only begins like one and passes.
        QTest::newRow("a ClassName and a FieldName that are no Java names")
            << QStringList{"CREATE TABLE \"2020_data\" (x NUMBER(1), final NUMBER(1), FINAL_NO NUMBER(1));"}
            << QStringList{"2020_data 2020Data", "  x NUMBER 1 BigDecimal --Y-", "  final NUMBER 1 BigDecimal --Y-", "  FINAL_NO NUMBER 1 BigDecimal --Y-"}
            << QStringList{"a.sql:1: 2020_data: ClassName '2020Data' is no Java name: change it before generating",
                           "a.sql:1: 2020_data: quoted names not in upper case: \"2020_data\"; Oracle keeps their case, but "
                           "the generated SQL writes them unquoted, so Oracle looks for 2020_DATA",
                           "a.sql:1: 2020_data.final: no Java name: the generated classes will not compile with it"};
        // Each script is judged alone, and the empty b.sql gets the message too. It concerns the
        // file as a whole, so it has no line number.
        QTest::newRow("scripts without CREATE TABLE say that nothing is imported")
            << QStringList{"INSERT INTO t VALUES (1);\nCOMMENT ON TABLE t IS 'x';", ""}
            << QStringList{}
            << QStringList{"a.sql: no CREATE TABLE in this script: nothing imported",
                           "a.sql:2: t: comment on a view or a table this import does not define: skipped",
                           "b.sql: no CREATE TABLE in this script: nothing imported"};
        // The name of this row matters: constructs() turns replace on when the name starts with
        // "with --replace". The first t vanishes, and T stands after other, at the place and in
        // the spelling of its last definition.
        QTest::newRow("with --replace the last of two definitions wins")
            << QStringList{"CREATE TABLE t (a NUMBER(1));\nCREATE TABLE other (b NUMBER(1));", "create table T (z DATE);"}
            << QStringList{"other Other", "  b NUMBER 1 BigDecimal --Y-", "T T", "  z DATE 7 Timestamp --Y-"}
            << QStringList{};
    }
    void constructs()
    {
        QFETCH(QStringList, scripts);
        QFETCH(QStringList, tables);
        QFETCH(QStringList, warnings);
        // The option comes from the row's name, which saves a column that one row alone would
        // need.
        const ImportPreview p = Preview(scripts, QByteArray(QTest::currentDataTag()).startsWith("with --replace"));
        QCOMPARE(Describe(p), tables);
        QCOMPARE(WarningsBesidesNoKey(p), warnings);
        for (const ImportedTable &t : p.tables) {
            QCOMPARE(t.table.PackName, QStringLiteral("com.dao"));
            // 0 marks a table new to the store; storeNames shows the store's own ID for one that
            // is replaced.
            QCOMPARE(t.table.TableID, 0);
            // Seq counts from 1 without gaps in the order of the columns, whatever order
            // constraints name them in.
            for (qsizetype i = 0; i < t.fields.size(); ++i)
                QCOMPARE(t.fields[i].Seq, std::optional<qint64>(i + 1));
        }
    }

    // The type mapping, one column per type; `key`: the column is the table's key.
    void types_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("warning");
        // Joins the four columns of a row and leaves the warning empty by default. fromUtf8 reads
        // the literals as UTF-8; several warnings for one type are parted by a line break.
        auto row = [](const char *tag, const char *type, bool key, const char *field, const char *warning = "") {
            QTest::newRow(tag) << QString::fromUtf8(type) << key << QString::fromUtf8(field) << QString::fromUtf8(warning);
        };
        // A whole number NOT NULL is an int or a long; nullable, a BigDecimal, whose null stays null.
        row("NUMBER(9)", "NUMBER(9) NOT NULL", false, "NUMBER 9 int");
        row("NUMBER(5,0)", "number(5, 0) NOT NULL", false, "NUMBER 5 int");
        // Nine digits reach 999,999,999 and fit an int, whose limit is 2,147,483,647; ten digits
        // may not, so the type changes to long here.
        row("NUMBER(10)", "NUMBER(10) NOT NULL", false, "NUMBER 10 long");
        row("NUMBER(18)", "NUMBER(18) NOT NULL", false, "NUMBER 18 long");
        row("NUMBER(9) nullable", "NUMBER(9)", false, "NUMBER 9 BigDecimal");
        row("NUMBER(18) nullable", "NUMBER(18) NULL", false, "NUMBER 18 BigDecimal");
        // Nullable, so a BigDecimal in any case. As a key, further down, NUMBER(19) is a long with
        // a warning, since 19 digits can pass the limit of long.
        row("NUMBER(19)", "NUMBER(19)", false, "NUMBER 19 BigDecimal");
        row("NUMBER(12,3)", "NUMBER(12,3)", false, "NUMBER 12,3 BigDecimal");
        row("NUMBER(9,0) nullable: scale 0 is none", "NUMBER(9,0)", false, "NUMBER 9 BigDecimal");
        // A negative scale is valid in Oracle and is kept, unlike scale 0, which counts as none.
        row("NUMBER(5,-2)", "NUMBER(5,-2)", false, "NUMBER 5,-2 BigDecimal");
        // The * stands for the full precision of 38. With a scale other than 0, in the next row,
        // the length stays empty instead.
        row("NUMBER(*,0)", "NUMBER(*,0)", false, "NUMBER 38 BigDecimal");
        row("NUMBER(*,2)", "NUMBER(*,2)", false, "NUMBER -,2 BigDecimal");
        // One above the upper limit of 127, so the scale is dropped with a warning and the column
        // remains.
        row("NUMBER(10,128): beyond Oracle's scales", "NUMBER(10,128)", false, "NUMBER 10 BigDecimal",
            "scale 128 is outside -84 to 127, what Oracle allows: dropped");
        row("DEC(7,1)", "DEC(7,1)", false, "DEC 7,1 BigDecimal");
        row("NUMERIC(12,2)", "NUMERIC(12,2)", false, "NUMERIC 12,2 BigDecimal");
        // INTEGER is stored as 38 digits but read as int, which is why the loss is announced. The
        // nullable INTEGER below is a BigDecimal and loses nothing, so it has no warning.
        row("INTEGER", "INTEGER NOT NULL", false, "NUMBER 38 int", "INTEGER is NUMBER(38): values beyond the range of int are lost");
        row("INT", "int NOT NULL", false, "NUMBER 38 int", "INT is NUMBER(38): values beyond the range of int are lost");
        row("SMALLINT", "SMALLINT NOT NULL", false, "NUMBER 38 int", "SMALLINT is NUMBER(38): values beyond the range of int are lost");
        row("INTEGER nullable", "INTEGER", false, "NUMBER 38 BigDecimal");
        row("NUMBER", "NUMBER", false, "NUMBER - BigDecimal");
        // The same type that gives a BigDecimal in an ordinary column gives a long in a key, at
        // the price of the range named in the warning.
        row("NUMBER key", "NUMBER", true, "NUMBER - long",
            "NUMBER key without precision read as long: values beyond 9,223,372,036,854,775,807 do not fit");
        row("NUMBER(9) key", "NUMBER(9)", true, "NUMBER 9 int");
        row("NUMBER(18) key", "NUMBER(18)", true, "NUMBER 18 long");
        row("NUMBER(19) key", "NUMBER(19)", true, "NUMBER 19 long",
            "NUMBER(19) key read as long: values beyond 9,223,372,036,854,775,807 do not fit");
        // A key with decimal places fits neither int nor long, so it is handled as a String; keys
        // of DATE and TIMESTAMP below go the same way.
        row("NUMBER(12,2) key", "NUMBER(12,2)", true, "NUMBER 12,2 String", "the key travels as text (String)");
        // The script gives no length; 7 is the number of bytes an Oracle DATE takes.
        row("DATE", "DATE", false, "DATE 7 Timestamp");
        // Without a precision Oracle uses 6 fractional digits, so 6 is stored; an explicit 3 is
        // kept in the next row.
        row("TIMESTAMP", "TIMESTAMP", false, "TIMESTAMP 6 Timestamp");
        row("TIMESTAMP(3)", "TIMESTAMP(3)", false, "TIMESTAMP 3 Timestamp");
        row("VARCHAR2(40)", "VARCHAR2(40)", false, "VARCHAR2 40 String");
        row("NVARCHAR2(10)", "NVARCHAR2(10)", false, "NVARCHAR2 10 String");
        row("CHAR(2)", "CHAR(2)", false, "CHAR 2 String");
        // CHAR without a length means one character in Oracle, unlike VARCHAR2 below, for which
        // the length is required.
        row("CHAR", "CHAR", false, "CHAR 1 String");
        row("NCHAR(3)", "NCHAR(3)", false, "NCHAR 3 String");
        row("CHAR(4 CHAR)", "CHAR(4 CHAR)", false, "CHAR 4 String", "CHAR length semantics: written back as 4 bytes");
        row("VARCHAR2 without length", "VARCHAR2", false, "VARCHAR2 - String",
            "VARCHAR2 without a length: the script writes it so and Oracle refuses it");
        row("CLOB", "CLOB", false, "CLOB - String", "CLOB read as String");
        row("NCLOB", "NCLOB", false, "NCLOB - String", "NCLOB read as String");
        row("FLOAT", "FLOAT", false, "FLOAT - BigDecimal");
        row("FLOAT(63)", "FLOAT(63)", false, "FLOAT 63 BigDecimal");
        row("BINARY_FLOAT", "BINARY_FLOAT", false, "BINARY_FLOAT - BigDecimal");
        row("BINARY_DOUBLE", "BINARY_DOUBLE", false, "BINARY_DOUBLE - BigDecimal");
        row("VARCHAR(30)", "VARCHAR(30)", false, "VARCHAR 30 String");
        row("DOUBLE PRECISION", "DOUBLE PRECISION", false, "DOUBLE PRECISION - String", "DOUBLE PRECISION read as String");
        row("DECIMAL(10,2)", "DECIMAL(10,2)", false, "DECIMAL 10,2 BigDecimal");
        row("FLOAT(10,2): no scale of a FLOAT", "FLOAT(10,2)", false, "FLOAT 10 BigDecimal",
            "scale 2 dropped: the script writes a scale for NUMBER, DECIMAL, DEC and NUMERIC only");
        row("NUMERIC(10)", "NUMERIC(10)", false, "NUMERIC 10 BigDecimal");
        // The precision stands in the middle of the type's name. The name is kept without it, and
        // the number is not stored as a length, so two warnings come, in this order.
        row("TIMESTAMP(3) WITH TIME ZONE", "TIMESTAMP(3) WITH TIME ZONE", false, "TIMESTAMP WITH TIME ZONE - String",
            "TIMESTAMP WITH TIME ZONE read as String\nprecision 3 dropped: the script cannot write it back inside the type");
        row("INTERVAL DAY(2) TO SECOND(6)", "INTERVAL DAY(2) TO SECOND(6)", false, "INTERVAL DAY TO SECOND - String",
            "INTERVAL DAY TO SECOND read as String\nprecision 2 dropped: the script cannot write it back inside the type");
        // An unquoted name of a type is stored in upper case together with its schema.
        row("user type", "sys.XMLType", false, "SYS.XMLTYPE - String", "SYS.XMLTYPE read as String");
        row("DATE key", "DATE", true, "DATE 7 String", "the key travels as text (String)");
        row("TIMESTAMP key", "TIMESTAMP", true, "TIMESTAMP 6 String", "the key travels as text (String)");
        row("VARCHAR2 key", "VARCHAR2(12)", true, "VARCHAR2 12 String");
        // The only key here whose type brings no length of its own, so 8 is put in and said.
        row("BINARY_DOUBLE key", "BINARY_DOUBLE", true, "BINARY_DOUBLE 8 String",
            "the key travels as text (String)\nthe key needs a Length for its padding: 8 taken; the script writes BINARY_DOUBLE(8)");
    }
    void types()
    {
        QFETCH(QString, type);
        QFETCH(bool, key);
        QFETCH(QString, field);
        QFETCH(QString, warning);
        // The key is declared inline, behind the type, so a type of several words or with
        // arguments must have been read completely before PRIMARY KEY.
        const ImportPreview p = Preview({"CREATE TABLE t (c " + type + (key ? " PRIMARY KEY" : "") + ");"});
        QCOMPARE(p.tables.size(), 1);
        const FieldRow &f = p.tables[0].fields[0];
        // The form of Describe without name and flags: NUMBER(12,3) gives "NUMBER 12,3
        // BigDecimal".
        QCOMPARE(QStringLiteral("%1 %2%3 %4")
                     .arg(f.FieldType, f.Length ? QString::number(*f.Length) : "-",
                          f.Scale ? "," + QString::number(*f.Scale) : QString(), f.JavaType),
                 field);
        QStringList expected;
        // Splitting an empty warning gives no parts, so a row without one expects an empty list.
        // The others get the place that all these one-line scripts share.
        for (const QString &w : warning.split('\n', Qt::SkipEmptyParts))
            expected << "a.sql:1: t.c: " + w;
        QCOMPARE(WarningsBesidesNoKey(p), expected);
    }

    void classNames_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("className");
        QTest::newRow("snake case") << "job_history" << "JobHistory";
        // A name wholly in upper case is lowered after the first letter of each word; the mixed
        // case of UserInfo, in the next row, is taken as meant and kept.
        QTest::newRow("upper case") << "T_USER" << "TUser";
        QTest::newRow("mixed case kept") << "UserInfo" << "UserInfo";
        QTest::newRow("blanks and digits") << "order items 2" << "OrderItems2";
        // $ and # separate words just as _ does, so the small c after # becomes a capital.
        QTest::newRow("dollar and hash") << "A$B#c" << "ABC";
        QTest::newRow("Chinese") << "用户_表" << "用户表";
    }
    void classNames()
    {
        QFETCH(QString, table);
        QFETCH(QString, className);
        QCOMPARE(ClassNameOf(table), className);
    }

    // A script that cannot be read: the first fault, where it is, and nothing to write.
    void errors_data()
    {
        QTest::addColumn<QStringList>("scripts");
        QTest::addColumn<QString>("message");
        // The line is the one where the string opens, not the end of the script where the reader
        // notices it.
        QTest::newRow("unterminated string")
            << QStringList{"CREATE TABLE t (a NUMBER(1));\nCOMMENT ON TABLE t IS 'no end;\n\n"}
            << "a.sql:2: unterminated string: ' is never closed";
        QTest::newRow("unterminated quoted name") << QStringList{"CREATE TABLE \"t (a NUMBER(1));"}
                                                  << "a.sql:1: unterminated quoted name: \" is never closed";
        QTest::newRow("unterminated comment") << QStringList{"CREATE TABLE t (a NUMBER(1));\n/* to the end"}
                                              << "a.sql:2: unterminated comment: /* is never closed";
        // The semicolon inside the open parenthesis does not rescue the statement. The line is 2,
        // where CREATE TABLE stands after the empty first line.
        QTest::newRow("parenthesis never closed") << QStringList{"\nCREATE TABLE t (\n  a NUMBER(1),\n  b NUMBER(2);"}
                                                  << "a.sql:2: t: unbalanced parentheses: '(' is never closed";
        QTest::newRow("a ')' too many") << QStringList{"CREATE TABLE t (a NUMBER(1)))\nTABLESPACE x;"}
                                        << "a.sql:1: t: unbalanced parentheses: ')' without '('";
        // One character over the limit. Names are refused where comments and defaults are merely
        // cut, since a shortened name would be another table or column.
        QTest::newRow("table name over 50 characters")
            << QStringList{"CREATE TABLE " + QString(51, 'T') + " (a NUMBER(1));"}
            << "a.sql:1: " + QString(51, 'T') + ": name longer than 50 characters, the store's limit";
        QTest::newRow("column name over 50 characters")
            << QStringList{"CREATE TABLE t (\n\"" + QString(51, u'列') + "\" NUMBER(1));"}
            << "a.sql:2: t." + QString(51, u'列') + ": name longer than 50 characters, the store's limit";
        QTest::newRow("column without a type") << QStringList{"CREATE TABLE t (a NUMBER(1),\n b);"}
                                               << "a.sql:2: t.b: column without a type";
        QTest::newRow("unreadable type") << QStringList{"CREATE TABLE t (a NUMBER(x));"}
                                         << "a.sql:1: t.a: unreadable type arguments at 'x'";
        QTest::newRow("key of an unknown column") << QStringList{"CREATE TABLE t (a NUMBER(1), PRIMARY KEY (b));"}
                                                  << "a.sql:1: t.b: PRIMARY KEY names a column the table does not have";
        // Unquoted a means A to Oracle, so the quoted "A" is the same column.
        QTest::newRow("column twice") << QStringList{"CREATE TABLE t (a NUMBER(1), \"A\" DATE);"}
                                      << "a.sql:1: t.A: column defined twice";
        // The error stands at the second definition and names the first one's place, across files
        // as well. Constructs has the counterpart, where replace is on and the last definition
        // wins.
        QTest::newRow("table defined twice in two files, unquoted names in any case")
            << QStringList{"CREATE TABLE Dept (a NUMBER(1));", "\nCREATE TABLE DEPT (b NUMBER(1));"}
            << "b.sql:2: DEPT: table defined twice (first at a.sql:1); --replace keeps the last definition";
        QTest::newRow("a quoted name equal to an unquoted one")
            << QStringList{"CREATE TABLE dept (a NUMBER(1));\nCREATE TABLE \"DEPT\" (b NUMBER(1));"}
            << "a.sql:2: DEPT: table defined twice (first at a.sql:1); --replace keeps the last definition";
    }
    void errors()
    {
        QFETCH(QStringList, scripts);
        QFETCH(QString, message);
        try {
            Preview(scripts);
            // Reached only if Preview returned, that is, if it accepted a script it has to refuse.
            QFAIL("no error");
        } catch (const ImportError &e) {
            QCOMPARE(e.message(), message);
        }
    }

    // A file name holding %1 is named as it is in a message about another file.
    void percentInFileName()
    {
        // If the message were filled in by one arg() after another, the %1 in this name would be
        // taken for a place to fill, and a later value would land in it.
        const QList<ImportFile> files{{QStringLiteral("50%1.sql"), "CREATE TABLE dept (a NUMBER(1));"},
                                      {QStringLiteral("b.sql"), "CREATE TABLE DEPT (b NUMBER(1));"}};
        try {
            // Called directly because this test has to choose the file names, which Preview gives
            // out itself.
            PreviewImport(files, ImportOptions(), {});
            QFAIL("no error");
        } catch (const ImportError &e) {
            QCOMPARE(e.message(), QStringLiteral("b.sql:1: DEPT: table defined twice (first at 50%1.sql:1); --replace "
                                                 "keeps the last definition"));
        }
    }

    // Scripts cut anywhere or shuffled from pieces of real statements: an import or an
    // ImportError, never a crash or a hang.
    void brokenScriptsFailCleanly()
    {
        static const char *const pieces[] = {
            "CREATE", "TABLE", "t", "(", ")", ",", ";", "\n/\n", "NUMBER", "(9,2)", "VARCHAR2(10 CHAR)", "NOT", "NULL",
            "DEFAULT", "'x''y'", "q'[a;b]'", "\"Q n\"", "CONSTRAINT", "PRIMARY", "KEY", "FOREIGN", "REFERENCES", "CHECK",
            "ALTER", "ADD", "MODIFY", "COMMENT", "ON", "COLUMN", "IS", ".", "&", "AS", "GENERATED", "IDENTITY", "BEGIN",
            "END", "DECLARE", "TRIGGER", "OR", "REPLACE", "REM", "SET", "--", "/*", "*/", "\n", "TIMESTAMP", "WITH",
            "INTERVAL", "TO", "SECOND", "*", "-", "2", "USING", "INDEX", "PARTITION", "OF", "'", "\""};
        const QByteArray real =
            "CREATE TABLE a (id NUMBER(9) PRIMARY KEY, n VARCHAR2(10) DEFAULT 'x' NOT NULL, d DATE);\n"
            "ALTER TABLE a ADD CONSTRAINT fk FOREIGN KEY (n) REFERENCES b (c);\nCOMMENT ON COLUMN a.n IS 'name';\n";
        // A fixed seed gives the same 3000 scripts on each run, so a failing round can be
        // repeated.
        QRandomGenerator r(7);
        for (int round = 0; round < 3000; ++round) {
            QString script;
            if (round % 2 == 0) {
                // bounded excludes its upper end, so the + 1 lets the complete text occur as well
                // as the empty one. The text is plain ASCII, so a cut at any byte leaves valid
                // UTF-8.
                script = QString::fromUtf8(real.left(r.bounded(real.size() + 1)));
            } else {
                // Draws the count once, from 0 to 39 pieces; 0 gives an empty script. The blank
                // after each piece keeps neighbours from growing into one word.
                for (int n = r.bounded(40); n > 0; --n)
                    script += QString::fromUtf8(pieces[r.bounded(int(std::size(pieces)))]) + QLatin1Char(' ');
            }
            try {
                const ImportPreview p = Preview({script});
                // Whatever is accepted must be usable: a table that comes through has at least one
                // column.
                for (const ImportedTable &t : p.tables)
                    QVERIFY(!t.fields.isEmpty());
            } catch (const ImportError &e) {
                QVERIFY(!e.message().isEmpty());
            }
        }
    }

    // Oracle tells "dept" from DEPT: both are tables of their own.
    void quotedLowerCaseIsAnotherTable()
    {
        // Unquoted dept means DEPT, so the quoted lower-case name is a different table and replace
        // is not needed. The row with "DEPT" in errors_data is the opposite case.
        const ImportPreview p = Preview({"CREATE TABLE dept (a NUMBER(1));\nCREATE TABLE \"dept\" (b NUMBER(1));"});
        QCOMPARE(p.tables.size(), 2);
    }

    // A name in the store is an error unless replace, compared without regard to case; with
    // replace the store's table row is kept as it is.
    void storeNames()
    {
        TableRow row;
        row.TableID = 7;
        row.TableName = "Dept";
        row.ClassName = "MyDept";
        row.PackName = "com.mine";
        row.HeadInfo = "// mine";
        const QStringList script{"CREATE TABLE DEPT (id NUMBER(2) PRIMARY KEY);"};
        try {
            // The list of table rows stands in for the store, so no store file is needed to test
            // the clash.
            Preview(script, false, {row});
            QFAIL("no error");
        } catch (const ImportError &e) {
            QCOMPARE(e.message(), "a.sql:1: DEPT: table is in the store already (TableID 7); --replace replaces its columns");
        }
        const ImportPreview p = Preview(script, true, {row});
        QCOMPARE(p.tables.size(), 1);
        QVERIFY(p.tables[0].replaces());
        QCOMPARE(p.tables[0].table.TableID, 7);
        // The store's spelling stays, Dept and not the script's DEPT; the same goes for the class
        // name and head text set above.
        QCOMPARE(p.tables[0].table.TableName, "Dept");
        QCOMPARE(p.tables[0].table.ClassName, "MyDept");
        QCOMPARE(p.tables[0].table.HeadInfo, "// mine");
        // What replace does take from the script are the columns.
        QCOMPARE(p.tables[0].fields.size(), 1);
    }

    // The store's write: new tables and replaced field rows in one transaction; a clash found
    // there rolls back everything written before it.
    void storeWrite()
    {
        QTemporaryDir dir;
        auto store = Store::create(dir.filePath("s.mdb"), true);
        // The example table UserInfo is the only one in a new store; the script below names it in
        // lower case and so replaces it.
        const qint64 example = store->tables().first().TableID;
        ImportOptions o;
        o.replace = true;
        o.packName = "com.shop";
        const ImportPreview p = PreviewImport(
            Files({"CREATE TABLE userinfo (id NUMBER(3) PRIMARY KEY, nick VARCHAR2(9) DEFAULT 'x');\n"
                   "CREATE TABLE goods (code VARCHAR2(8), CONSTRAINT pk PRIMARY KEY (code));\n"
                   "COMMENT ON COLUMN goods.code IS '编码';"}),
            o, store->tables());
        // Returns one ID per table in the order of the rows. The first is the ID the example had
        // before, so rows elsewhere that refer to it keep their target.
        const QList<qint64> ids = store->writeImport(p.storeRows());
        QCOMPARE(ids.size(), 2);
        QCOMPARE(ids[0], example);
        const QList<TableRow> tables = store->tables();
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables[0].TableName, "UserInfo"); // kept as the user left it
        // The package from the options goes to new tables only: UserInfo keeps its own, while
        // goods gets com.shop.
        QCOMPARE(tables[0].PackName, "com.dao.user");
        QCOMPARE(tables[1].TableName, "goods");
        QCOMPARE(tables[1].ClassName, "Goods");
        QCOMPARE(tables[1].PackName, "com.shop");
        const FieldRows user = store->fields(example, FieldSet::AllFields);
        // Exactly the script's two columns: the example's former field rows are gone, not added
        // to.
        QCOMPARE(user.size(), 2);
        QCOMPARE(Describe(user[0]), "id NUMBER 3 int P---");
        QCOMPARE(Describe(user[1]), "nick VARCHAR2 9 String --Y- default='x'");
        QCOMPARE(user[1].TableID, example);
        const FieldRows goods = store->fields(ids[1], FieldSet::AllFields);
        QCOMPARE(goods.size(), 1);
        QCOMPARE(Describe(goods[0]), "code VARCHAR2 8 String P--- cname=编码 desca=编码");

        // Written after the preview: GOODS is now in the store, so a new goods clashes.
        const QList<TableRow> before = store->tables();
        const qsizetype beforeRows = FieldRowCount(*store);
        TableRow fresh;
        fresh.TableName = "fresh";
        TableRow clash;
        clash.TableName = "GOODS";
        try {
            // fresh, with one field row, comes before the clash on purpose, so there is a table
            // and a field row to roll back when GOODS is found. GOODS matches the stored goods
            // because case does not count.
            store->writeImport({{fresh, {FieldRow{}}}, {clash, {}}});
            QFAIL("no error");
        } catch (const StoreError &e) {
            QVERIFY2(e.message().contains("table GOODS is in the store already"), qPrintable(e.message()));
        }
        QCOMPARE(store->tables().size(), before.size());
        // Counted separately, as a field row left behind would not change the number of tables.
        QCOMPARE(FieldRowCount(*store), beforeRows);

        // A value the store refuses rolls back the tables written before it.
        FieldRow tooLong;
        // One character over the limit for a FieldName. The preview would refuse such a name
        // itself; here the row goes straight to writeImport, so the store's own check has to catch
        // it.
        tooLong.FieldName = QString(51, 'x');
        try {
            // fresh can be used again only because the write above was rolled back; had it stayed,
            // the name would clash and the message would be a different one.
            store->writeImport({{fresh, {}}, {TableRow{0, "other", {}, {}, {}, {}}, {tooLong}}});
            QFAIL("no error");
        } catch (const StoreError &e) {
            QVERIFY2(e.message().contains("FieldName: at most 50 characters"), qPrintable(e.message()));
        }
        QCOMPARE(store->tables().size(), before.size());
        // Still the counts from before the first failed write, so the two failures together must
        // have left nothing.
        QCOMPARE(FieldRowCount(*store), beforeRows);
    }
};

QTEST_GUILESS_MAIN(TestImport)
#include "test_import.moc"
