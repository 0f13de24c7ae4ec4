// orvane-gen check, and the findings show and export print, through the executable.
#include "program.h"
#include "run/run.h"
#include "store/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

using Result = test::ProgramResult;

// Runs the executable whose path the build supplies as ORVANE_GEN and gives back its exit code
// (code), standard output (out) and standard error (err). The tests look at the command solely
// through these three and the files it leaves.
Result gen(const QStringList &args) { return test::RunProgram(QStringLiteral(ORVANE_GEN), args); }

// The Oracle type follows from the Java type with one distinction: "int" gives NUMBER, anything
// else VARCHAR2. So the "double" fields of these tests are VARCHAR2(9) columns. A change here
// shifts the findings that everyTable and chosenTables count for the shared store.
FieldRow Field(qint64 table, qint64 seq, const QString &name, const QString &java, bool prim = false)
{
    FieldRow f;
    f.TableID = table;
    f.Seq = seq;
    f.FieldName = name;
    f.JavaType = java;
    f.FieldType = java == QLatin1String("int") ? QStringLiteral("NUMBER") : QStringLiteral("VARCHAR2");
    f.Length = 9; // an int key that NUMBER(9) holds: no warning
    f.Prim = prim;
    return f;
}

// Empty parts are skipped, so the line break at the end of the output adds no entry and empty
// output gives an empty list, which is how a table without findings comes to 0 lines. Callers that
// take last() need at least one line, so they check the exit code for a failure first.
QStringList Lines(const QString &text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

} // namespace

// Qt Test runs initTestCase first and then the other private slots, calling a test once per row of
// the slot named like it with _data. The tests of listing, options and show read one store that
// initTestCase fills; those that need other names or scripts build their own in a local temporary
// folder, so the order of the tests does not matter to them.
class TestCheckCli : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // The path and not an open store: each command runs in a process of its own and opens the file
    // itself. The file lies in dir, which removes its folder when the test object is destroyed.
    QString store;
    // TableIDs of the shared tables. The rows and expected lines below write them as the literals
    // 1 (faulty), 2 (clean) and 3 (warned), so they depend on the order in which initTestCase
    // inserts the tables.
    qint64 clean = 0, faulty = 0, warned = 0;

    // Returns the TableID the store gave the row, which the table's fields must carry. PackName is
    // a valid package shared by all tables made here; a test that needs another one fills a
    // TableRow itself.
    qint64 addTable(Store &s, const QString &tableName, const QString &className)
    {
        TableRow t;
        t.TableName = tableName;
        t.ClassName = className;
        t.PackName = QStringLiteral("com.dao.x");
        return s.insertTable(t);
    }

private slots:
    void initTestCase()
    {
        store = dir.filePath(QStringLiteral("check.mdb"));
        auto s = Store::create(store);
        // Inserted in this order so that the faulty table's rows are out of Seq order.
        faulty = addTable(*s, QStringLiteral("FAULTY"), QStringLiteral("Faulty"));
        s->insertField(Field(faulty, 3, QStringLiteral("class"), QStringLiteral("String")));
        s->insertField(Field(faulty, 1, QStringLiteral("FaultyID"), QStringLiteral("int"), true));
        // The tab serves two purposes: it makes the name faulty, and it would add a fifth column
        // to the tab-separated listing if it were printed raw. This one field accounts for three
        // of the four errors expected of the table.
        s->insertField(Field(faulty, 2, QStringLiteral("Tab\tName"), QStringLiteral("double")));
        s->insertField(Field(faulty, 4, QStringLiteral("FaultyName"), QStringLiteral("String")));
        clean = addTable(*s, QStringLiteral("CLEAN"), QStringLiteral("Clean"));
        s->insertField(Field(clean, 1, QStringLiteral("CleanID"), QStringLiteral("int"), true));
        s->insertField(Field(clean, 2, QStringLiteral("CleanName"), QStringLiteral("String")));
        // Has a key and no further field, which is expected to give two warnings and no error.
        // That makes it the case where check lists something and still exits with 0.
        warned = addTable(*s, QStringLiteral("WARNED"), QStringLiteral("Warned"));
        s->insertField(Field(warned, 1, QStringLiteral("WarnedID"), QStringLiteral("int"), true));
    }

    // One line per finding, four columns, in table and Seq order; an error gives exit code 1.
    void everyTable()
    {
        // No table is named, which means every table: the same command with --all must print the
        // same text further down.
        const Result r = gen({"--store", store, "check"});
        QCOMPARE(r.code, 1);
        // For check the findings are the result, so they go to standard output and standard error
        // stays empty. show and export print the same lines on standard error instead.
        QCOMPARE(r.err, QString());
        const QStringList lines = Lines(r.out);
        // Four lines for table 1, none for table 2 and two for table 3. The size is checked before
        // the list is used, so lines[3] below exists.
        QCOMPARE(lines.size(), 6);
        QStringList where;
        for (const QString &line : lines) {
            // The columns are TableID, the table or TABLE.field, the severity and the message.
            // Empty parts are kept here, so a missing value shows up as an empty column instead of
            // shifting the ones after it.
            const QStringList cols = line.split(QLatin1Char('\t'));
            QCOMPARE(cols.size(), 4);
            QVERIFY(cols[2] == QLatin1String("error") || cols[2] == QLatin1String("warning"));
            QVERIFY(!cols[3].isEmpty());
            where << cols[0] + QLatin1Char(' ') + cols[1] + QLatin1Char(' ') + cols[2];
        }
        // A tab inside a name is escaped as the table listing does, so the columns stay four.
        QCOMPARE(where, (QStringList{"1 FAULTY.Tab\\tName error", "1 FAULTY.Tab\\tName error",
                                     "1 FAULTY.Tab\\tName error", "1 FAULTY.class error", "3 WARNED warning", "3 WARNED warning"}));
        QVERIFY(lines[3].contains(QLatin1String("Java keyword")));
        QCOMPARE(gen({"--store", store, "check", "--all"}).out, r.out);
        // The tables are checked side by side: the lines and the code are those of one thread.
        for (const char *jobs : {"1", "2", "8"}) {
            const Result threaded = gen({"--store", store, "check", "--all", "--jobs", jobs});
            QCOMPARE(threaded.code, r.code);
            QCOMPARE(threaded.out, r.out);
        }
    }

    // Each row gives the TableIDs passed to check, the exit code and the number of finding lines.
    // The counts add up from the shared store: 4 for table 1, 0 for table 2 and 2 for table 3, so
    // "3 1" gives 6. The code is 1 as soon as table 1 with its errors is among them.
    void chosenTables_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("lines");
        QTest::newRow("clean table") << QStringList{"2"} << 0 << 0;
        QTest::newRow("only warnings") << QStringList{"3"} << 0 << 2;
        QTest::newRow("an error") << QStringList{"1"} << 1 << 4;
        QTest::newRow("sorted by table whatever the order given") << QStringList{"3", "1"} << 1 << 6;
        QTest::newRow("a table twice counts once") << QStringList{"3", "3"} << 0 << 2;
    }
    void chosenTables()
    {
        QFETCH(QStringList, tables);
        QFETCH(int, code);
        QFETCH(int, lines);
        const Result r = gen(QStringList{"--store", store, "check"} + tables);
        QCOMPARE(r.code, code);
        QCOMPARE(Lines(r.out).size(), lines);
        // Findings come in TableID order, so the output begins with table 1 exactly when table 1
        // was asked for. For "3 1" it must begin with "1" and a tab although 3 was named first;
        // for "3" alone it must not. The row without findings has no first line to look at and is
        // left out.
        if (lines > 1)
            QVERIFY(r.out.startsWith(QLatin1String("1\t")) == tables.contains(QLatin1String("1")));
    }

    // Argument lists that check must turn down as wrong usage. Several options here belong to
    // other commands (--pane to show, --out to export, --dry-run to import), so check must refuse
    // them and not just ignore them.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("tables and --all") << QStringList{"check", "1", "--all"};
        QTest::newRow("table is not a number") << QStringList{"check", "one"};
        QTest::newRow("--force") << QStringList{"check", "--force"};
        QTest::newRow("--pane") << QStringList{"check", "--pane", "vo"};
        QTest::newRow("--out") << QStringList{"check", "--out", "x"};
        QTest::newRow("template option") << QStringList{"check", "--import", "x"};
        QTest::newRow("import's option") << QStringList{"check", "--dry-run"};
        QTest::newRow("--all twice") << QStringList{"check", "--all", "--all"};
        QTest::newRow("unknown option") << QStringList{"check", "--every"};
        QTest::newRow("--jobs 0") << QStringList{"check", "--all", "--jobs", "0"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        // The store named here exists and is readable, so the failure can come from the arguments
        // alone. Exit code 2 keeps wrong usage apart from 1, which stands for errors found or a
        // command that failed.
        const Result r = gen(QStringList{"--store", store} + args);
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.startsWith(QLatin1String("orvane-gen: ")));
    }

    // A missing table or store is a failure (1), and nothing is listed.
    void failures()
    {
        const Result missing = gen({"--store", store, "check", "2", "99"});
        QCOMPARE(missing.code, 1);
        QCOMPARE(missing.out, QString());
        QVERIFY(missing.err.contains(QLatin1String("no table with TableID 99")));
        const Result noStore = gen({"--store", dir.filePath(QStringLiteral("none.mdb")), "check"});
        QCOMPARE(noStore.code, 1);
        QVERIFY(noStore.err.contains(QLatin1String("none.mdb")));
        // SQLite by default makes an empty database when the file to open is missing. A mistyped
        // store name must therefore not leave a new file behind, which the user would later take
        // for a store without tables.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.mdb"))));
    }

    // show prints its table's findings on its error stream and the panes as before.
    void showGoesOn()
    {
        const Result r = gen({"--store", store, "show", "1", "--pane", "vo"});
        // Table 1 has errors, and check exits with 1 for it, yet show exits with 0: to show,
        // findings are remarks beside the text and no failure.
        QCOMPARE(r.code, 0);
        auto s = Store::open(store);
        // The expected pane is generated inside the test process from the same store and the
        // default templates, so the comparison covers the whole text and follows any change of the
        // templates without an edit here.
        QCOMPARE(r.out, RunGeneration(*s, faulty, Templates::defaults()).text(OutputKind::VO));
        // Compares standard error of show with standard output of check for the same table, so the
        // two commands must word and order their findings alike. The clean table below must leave
        // standard error empty.
        QCOMPARE(r.err, gen({"--store", store, "check", "1"}).out);
        const Result quiet = gen({"--store", store, "show", "2"});
        QCOMPARE(quiet.code, 0);
        QCOMPARE(quiet.err, QString());
    }

    // Tables imported from ordinary Oracle scripts get no error: only what the generated code
    // really cannot do is one.
    void importedScripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("errors"); // TableName.FieldName of each error line
        // Mixes the forms an export tool and a hand-written script use: quoted and bare names,
        // keys declared in the column, as a named constraint and over two columns, SQL*Plus lines,
        // storage clauses, types with and without sizes, and columns named type, version and
        // description. One comment contains the words "not null" and another runs over two lines,
        // so text inside quotes must not be read as a declaration or an end of line.
        const QString hr = QStringLiteral(
            "REM exported as SQL Developer does\n"
            "SET DEFINE OFF;\n"
            "CREATE TABLE \"HR\".\"REGIONS\"\n"
            "   (\t\"REGION_ID\" NUMBER CONSTRAINT \"REGION_ID_NN\" NOT NULL ENABLE,\n"
            "\t\"REGION_NAME\" VARCHAR2(25 BYTE),\n"
            "\t CONSTRAINT \"REG_ID_PK\" PRIMARY KEY (\"REGION_ID\")\n"
            "   ) SEGMENT CREATION IMMEDIATE PCTFREE 10 TABLESPACE \"USERS\" ;\n"
            "CREATE TABLE departments (department_id NUMBER(4) PRIMARY KEY, department_name VARCHAR2(30) NOT NULL,\n"
            "  manager_id NUMBER(6), location_id NUMBER(4));\n"
            "CREATE TABLE employees (\n"
            "  employee_id NUMBER(6) CONSTRAINT emp_emp_id_pk PRIMARY KEY, first_name VARCHAR2(20),\n"
            "  last_name VARCHAR2(25) NOT NULL, email VARCHAR2(25 CHAR) NOT NULL, hire_date DATE NOT NULL,\n"
            "  salary NUMBER(8,2), department_id NUMBER(4) REFERENCES departments(department_id),\n"
            "  status CHAR(1) DEFAULT 'A', type VARCHAR2(10), description NVARCHAR2(200), notes CLOB, photo BLOB,\n"
            "  created_at TIMESTAMP, updated_at TIMESTAMP(3), version INTEGER, rating FLOAT, guid RAW(16),\n"
            "  score BINARY_DOUBLE, amount NUMBER, tz TIMESTAMP(6) WITH TIME ZONE,\n"
            "  duration INTERVAL DAY(2) TO SECOND(6), big NUMBER(18));\n"
            "COMMENT ON COLUMN employees.first_name IS 'First name of the employee. A not null column.';\n"
            "COMMENT ON COLUMN employees.email IS 'Email id\n of the employee';\n"
            "CREATE TABLE job_history (employee_id NUMBER(6) NOT NULL, start_date DATE NOT NULL,\n"
            "  end_date DATE NOT NULL, job_id VARCHAR2(10) NOT NULL,\n"
            "  CONSTRAINT jhist_pk PRIMARY KEY (employee_id, start_date));\n");
        QTest::newRow("HR-style") << hr << QStringList();
        // Here the key comes from a later ALTER TABLE, one column has a quoted Chinese name, and a
        // trigger body holds semicolons of its own and ends with a line holding just a slash. The
        // import has to get past the sequence and the trigger and still apply what belongs to the
        // table.
        const QString app = QStringLiteral(
            "-- 用户表\n"
            "create table t_user (\n"
            "  user_id    varchar2(36) not null,\n"
            "  user_name  varchar2(50) not null,\n"
            "  \"用户名称\"  nvarchar2(50),\n"
            "  is_active  number(1) default 1 not null,\n"
            "  last_login date,\n"
            "  remark     varchar2(4000)\n"
            ");\n"
            "alter table t_user add constraint pk_t_user primary key (user_id);\n"
            "comment on column t_user.user_name is '登录名。唯一';\n"
            "create sequence seq_user start with 1;\n"
            "create or replace trigger trg_user before insert on t_user for each row\n"
            "begin\n  :new.user_id := sys_guid();\nend;\n/\n");
        QTest::newRow("application, lower case") << app << QStringList();
        // A doubled quote in the comment of a NOT NULL column would stand in the edit page's
        // Save script as a lone quote; the import writes it as ’ (with a warning), so no error.
        QTest::newRow("quote in a required field's comment")
            << app + QStringLiteral("comment on column t_user.user_name is 'the user''s login';\n")
            << QStringList();
    }
    // Takes a script through init, import and check in a fresh store, then collects the second
    // column of the lines marked error. Warnings are allowed and not compared, so a row with an
    // empty errors list says "no error", not "no finding".
    void importedScripts()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, errors);
        QTemporaryDir work;
        const QString db = work.filePath(QStringLiteral("imported.mdb"));
        const QString sql = work.filePath(QStringLiteral("schema.sql"));
        QFile file(sql);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written as UTF-8 bytes, since one script holds Chinese names and comments; the import
        // reads the file from disk just as a user's script.
        file.write(script.toUtf8());
        file.close();
        QCOMPARE(gen({"--store", db, "init"}).code, 0);
        const Result imported = gen({"--store", db, "import", sql});
        QVERIFY2(imported.code == 0, qPrintable(imported.err));
        const Result r = gen({"--store", db, "check", "--all"});
        QStringList found;
        for (const QString &line : Lines(r.out)) {
            const QStringList cols = line.split(QLatin1Char('\t'));
            // value() gives an empty string when a column is missing, so a line with too few
            // columns is passed over here instead of stopping the test on an index out of range.
            if (cols.value(2) == QLatin1String("error"))
                found << cols.value(1);
        }
        // Prints the whole listing when the comparison fails, because the field names alone would
        // not tell which rule fired. The exit code is then held to the same list: 0 without
        // errors, even if warnings were printed.
        QVERIFY2(found == errors, qPrintable(r.out));
        QCOMPARE(r.code, errors.isEmpty() ? 0 : 1);
    }

    // export writes every file of a table with errors, and prints the findings of each table.
    // (The tab in the shared store's field name is one it refuses: see codeNamesStopExportAndSync.)
    void exportGoesOn()
    {
        QTemporaryDir local;
        const QString path = local.filePath(QStringLiteral("errors.mdb"));
        {
            // The block ends the life of the store object before the executable opens the same
            // file. The other tests that fill a store of their own do the same.
            auto s = Store::create(path);
            const qint64 f = addTable(*s, QStringLiteral("FAULTY"), QStringLiteral("Faulty"));
            s->insertField(Field(f, 1, QStringLiteral("FaultyID"), QStringLiteral("int"), true));
            // A Java keyword is an error of check, but its characters are those of an identifier,
            // so export still writes the file. That is the difference this test rests on: check
            // exits with 1 and export with 0 for the same store.
            s->insertField(Field(f, 2, QStringLiteral("class"), QStringLiteral("double")));
            const qint64 c = addTable(*s, QStringLiteral("CLEAN"), QStringLiteral("Clean"));
            s->insertField(Field(c, 1, QStringLiteral("CleanID"), QStringLiteral("int"), true));
        }
        const QString out = local.filePath(QStringLiteral("out"));
        const Result r = gen({"--store", path, "export", "--all", "--out", out});
        QCOMPARE(r.code, 0);
        // Folders are named after ClassName and the script inside after TableName, hence
        // Faulty/FaultyDAO.java but Clean/CLEAN.sql. Looking into both folders shows that the
        // errors of one table hold back neither its own files nor those of the other.
        QVERIFY(QFile::exists(QDir(out).filePath(QStringLiteral("Faulty/FaultyDAO.java"))));
        QVERIFY(QFile::exists(QDir(out).filePath(QStringLiteral("Clean/CLEAN.sql"))));
        const Result check = gen({"--store", path, "check"});
        QCOMPARE(check.code, 1);
        QCOMPARE(r.err, check.out);
    }

    // Every name export refuses is an error of check, with export's own reason, so that a clean
    // check of the tables means an export of them that takes their names. The store holds a
    // clean table (TableID 1) and the hostile one or two after it.
    void checkRefusesWhatExportRefuses_data()
    {
        QTest::addColumn<QStringList>("names"); // TableName|ClassName of each hostile table
        QTest::addColumn<QString>("exportError"); // stderr of export --all; empty: it succeeds
        QTest::addColumn<QStringList>("checkErrors"); // TableID<TAB>message of check's export findings
        // Endings shared by the expected messages. Both commands give the same reason, but export
        // quotes the name in single quotes and ends with this text, while check uses double quotes
        // and ends with the next one.
        const QString nothing = "; nothing written\n";
        const QString refuses = ": export refuses the table and writes nothing.";
        const struct {
            // className is the raw name put into the store and shown is the escaped form both
            // commands must print, so U+200B appears as a backslash followed by u200B, and one
            // backslash as two. The special characters are added as QChar; for NUL this is needed,
            // as a QString made from a C string would end there.
            const char *tag;
            QString className;
            const char *shown;
            const char *reason;
        } classNames[] = {
            {"zero-width space", QString("Bad") + QChar(0x200B) + "Name", "Bad\\u200BName",
             "holds a control or format character (U+200B)"},
            {"right-to-left override", QString("Bad") + QChar(0x202E) + "Name", "Bad\\u202EName",
             "holds a control or format character (U+202E)"},
            {"zero-width no-break space (BOM)", QString("Bad") + QChar(0xFEFF) + "Name", "Bad\\uFEFFName",
             "holds a control or format character (U+FEFF)"},
            {"DEL", QString("Bad\x7FName"), "Bad\\x7FName", "holds a control or format character (U+007F)"},
            {"NUL", QString("Bad") + QChar(0) + "Name", "Bad\\x00Name", "holds a control or format character (U+0000)"},
            {"two dots", "Up..Name", "Up..Name", "would leave its folder"},
            {"slash", "Up/Name", "Up/Name", "would leave its folder"},
            {"backslash, doubled in both messages", "Up\\Name", "Up\\\\Name", "would leave its folder"},
            {"export's own prefix", ".orvane-x", ".orvane-x", "starts with .orvane-, which export keeps for its own folders"},
        };
        for (const auto &c : classNames)
            QTest::newRow(qPrintable(QString("ClassName with %1").arg(c.tag)))
                << QStringList{"T2|" + c.className}
                << QString("orvane-gen: table 2: ClassName '%1' %2").arg(c.shown, c.reason) + nothing
                << QStringList{QString("2\tClassName \"%1\" %2").arg(c.shown, c.reason) + refuses};
        QTest::newRow("TableName with a tab")
            << QStringList{"T\tX|Fine"}
            << "orvane-gen: table 2: TableName 'T\\tX' holds a control or format character (U+0009)" + nothing
            << QStringList{"2\tTableName \"T\\tX\" holds a control or format character (U+0009)" + refuses};
        // Takes the name as %1 and the other table's TableID as %2. Check reports such a clash
        // once for each of the two tables, each naming the other, whereas export stops at the
        // later table and names the earlier one.
        const QString twice = "ClassName \"%1\" is chosen twice (table %2 has it too): the two are one folder where "
                              "letter case or Unicode normalisation does not count, and an export of both refuses "
                              "them and writes nothing.";
        QTest::newRow("ClassNames that differ by case")
            << QStringList{"T2|clean"}
            << "orvane-gen: table 2: ClassName 'clean' is chosen twice (table 1 has it too)" + nothing
            << QStringList{"1\t" + twice.arg("Clean", "2"), "2\t" + twice.arg("clean", "1")};
        // Two spellings of one visible name: é as the single character U+00E9, and e followed by
        // the combining accent U+0301. The strings differ in length, 4 against 5 UTF-16 units, and
        // become equal once normalised. The accent is a mark and no control character, so messages
        // print it as it is.
        const QString composed = QString("Caf") + QChar(0xE9);
        const QString decomposed = QString("Cafe") + QChar(0x301);
        QTest::newRow("ClassNames that differ by normalisation")
            << QStringList{"T2|" + composed, "T3|" + decomposed}
            << "orvane-gen: table 3: ClassName '" + decomposed + "' is chosen twice (table 2 has it too)" + nothing
            << QStringList{"2\t" + twice.arg(composed, "3"), "3\t" + twice.arg(decomposed, "2")};
        // The counterpart to the refusals: letters outside ASCII are no reason to refuse a name,
        // neither as folder nor as script name. The accented name stands alone this time, so it
        // has nothing to clash with.
        QTest::newRow("Chinese and accented names pass") << QStringList{QString::fromUtf8("用户|用户"), "T3|" + composed}
                                                         << QString() << QStringList{};
    }
    void checkRefusesWhatExportRefuses()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, exportError);
        QFETCH(QStringList, checkErrors);
        QTemporaryDir local;
        const QString path = local.filePath("names.mdb");
        {
            auto s = Store::create(path);
            const qint64 id = addTable(*s, "CLEAN", "Clean");
            s->insertField(Field(id, 1, "CleanID", "int", true));
            for (const QString &n : names) {
                // The part before the first bar is the TableName and everything after it the
                // ClassName. With the clean table inserted first, the hostile ones get TableIDs 2
                // and 3, which the expected messages name.
                const qint64 t = addTable(*s, n.section('|', 0, 0), n.section('|', 1));
                s->insertField(Field(t, 1, "ID", "int", true));
            }
        }
        const Result e = gen({"--store", path, "export", "--all", "--out", local.filePath("out")});
        const Result c = gen({"--store", path, "check", "--all"});
        QStringList found;
        for (const QString &line : Lines(c.out)) {
            const QStringList cols = line.split('\t');
            QCOMPARE(cols.size(), 4);
            // Keeps the findings about export and drops the others the same tables may have, such
            // as warnings on their fields. A finding of the right text but the wrong severity gets
            // a suffix, so the comparison below fails and says why.
            if (line.contains("export refuses") || line.contains("an export of both"))
                found << cols[0] + '\t' + cols[3] + (cols[2] == "error" ? "" : " (not an error)");
        }
        QCOMPARE(found, checkErrors);
        if (exportError.isEmpty()) {
            QCOMPARE(e.code, 0);
        } else {
            QCOMPARE(e.code, 1);
            QCOMPARE(c.code, 1);
            // The findings export prints before it refuses are check's; its own line is the last.
            QCOMPARE(Lines(e.err).last() + '\n', exportError);
            // Not even the target folder may exist after a refusal. The names thus have to be
            // checked for all chosen tables before the first folder is made, since the clean table
            // 1 alone could have been written.
            QVERIFY(!QFileInfo::exists(local.filePath("out")));
        }
    }

    // Every refusal sync makes of the metadata alone is an error of check with sync's own
    // reason: a PackName whose folders it refuses, and two tables that write one file. Check,
    // export and sync run over one store: table 1 clean, the hostile ones after it.
    void checkRefusesWhatSyncRefuses_data()
    {
        QTest::addColumn<QStringList>("tables");      // TableName|ClassName|PackName of each hostile table
        QTest::addColumn<QString>("syncError");       // sync's last line on stderr; PROJECT: its folder
        QTest::addColumn<QStringList>("checkErrors"); // TableID<TAB>message of check's sync findings
        QTest::addColumn<QString>("exportError");     // export's last line; empty: it succeeds
        const QString refuses = ": sync refuses the table and writes nothing.";
        // Export refuses a package whose part is no Java identifier too (with its own reason); the
        // characters Java ignores inside a name (U+200B, DEL) it takes.
        const struct {
            const char *tag;
            QString packName;
            const char *shown;
            const char *reason;
            // A null pointer and an empty string differ here: null means export takes the package
            // and no error is expected, while "" is the empty part of com..dao, which export
            // quotes as ''. The rows below test the pointer and not the text.
            const char *notJava; // the part export names, or none
        } packNames[] = {
            {"zero-width space", QString("com.dao.a") + QChar(0x200B) + "b", "com.dao.a\\u200Bb",
             "holds a control or format character (U+200B)", nullptr},
            {"right-to-left override", QString("com.dao.") + QChar(0x202E) + "x", "com.dao.\\u202Ex",
             "holds a control or format character (U+202E)", "\\u202Ex"},
            {"zero-width no-break space (BOM)", QString("com.dao.") + QChar(0xFEFF) + "x", "com.dao.\\uFEFFx",
             "holds a control or format character (U+FEFF)", "\\uFEFFx"},
            {"DEL", QString("com.dao.x\x7F"), "com.dao.x\\x7F", "holds a control or format character (U+007F)", nullptr},
            {"tab", QString("com.dao.x\ty"), "com.dao.x\\ty", "holds a control or format character (U+0009)", "x\\ty"},
            {"an empty part", QString("com..dao"), "com..dao", "has an empty part", ""},
            {"a slash", QString("com.dao.x/y"), "com.dao.x/y", "would leave its folder", "x/y"},
        };
        // One bad package is refused by sync and export for different reasons. For com.dao.x, a
        // tab and y, sync complains of the control character U+0009 in the whole name, while
        // export names the part that is no Java identifier. Check is compared with the wording of
        // sync.
        for (const auto &c : packNames) {
            QString shown = QString::fromUtf8(c.shown);
            shown.replace("\\\\", "\\");
            QString notJava = c.notJava ? QString::fromUtf8(c.notJava) : QString();
            notJava.replace("\\\\", "\\");
            QTest::newRow(qPrintable(QString("PackName with %1").arg(c.tag)))
                << QStringList{"HOSTILE|Hostile|" + c.packName}
                << QString("orvane-gen: table 2: PackName '%1' %2; nothing written").arg(shown, c.reason)
                << QStringList{QString("2\tPackName \"%1\" %2").arg(shown, c.reason) + refuses}
                << (c.notJava ? QString("orvane-gen: table 2: PackName '%1' has a part that is not a Java identifier "
                                        "('%2'); nothing written")
                                    .arg(shown, notJava)
                              : QString());
        }
        // %1 is the path as the table in question would write it. For TableNames Abc and ABC the
        // finding of table 2 names sql/Abc.sql and that of table 3 sql/ABC.sql, though a file
        // system that ignores case holds one file for both.
        const QString both = "Tables 2 and 3 both write \"%1\" in a project: sync refuses them and writes nothing.";
        const struct {
            const char *tag;
            QString first, second;
        } tableNames[] = {
            {"that differ by case", "Abc", "ABC"},
            {"that are equal", "K", "K"},
            {"that differ by Greek case", QString::fromUtf8("Σx"), QString::fromUtf8("σx")},
        };
        // Sync names the path in the spelling of the second table. Export is expected to succeed,
        // because the classes One and Two give each script a folder of its own; the clash exists
        // just in a project, where the scripts share the folder sql.
        for (const auto &c : tableNames)
            QTest::newRow(qPrintable(QString("TableNames %1").arg(c.tag)))
                << QStringList{c.first + "|One|com.dao.x", c.second + "|Two|com.dao.x"}
                << QString("orvane-gen: table 2 and table 3 both write PROJECT/sql/%1.sql; nothing written").arg(c.second)
                << QStringList{"2\t" + both.arg("sql/" + c.first + ".sql"), "3\t" + both.arg("sql/" + c.second + ".sql")}
                << QString();
        // Export refuses the second folder of one ClassName as well.
        QTest::newRow("two tables of one class")
            << QStringList{"UserInfo|UserInfo|com.dao.x", "UserInfo2|UserInfo|com.dao.x"}
            << "orvane-gen: table 2 and table 3 both write PROJECT/src/main/java/com/dao/x/UserInfo.java; nothing written"
            << QStringList{"2\t" + both.arg("src/main/java/com/dao/x/UserInfo.java"),
                           "3\t" + both.arg("src/main/java/com/dao/x/UserInfo.java")}
            << "orvane-gen: table 3: ClassName 'UserInfo' is chosen twice (table 2 has it too); nothing written";
        QTest::newRow("Chinese names pass") << QStringList{QString::fromUtf8("用户|用户|com.dao.用户")} << QString()
                                            << QStringList{} << QString();
    }
    // Runs the three commands on one store and compares each with its own column of the row.
    // Export and sync are judged separately, since some of these names stop sync alone. Export
    // writes beside the project and not into it, so the project folder shows what sync did.
    void checkRefusesWhatSyncRefuses()
    {
        QFETCH(QStringList, tables);
        QFETCH(QString, syncError);
        QFETCH(QStringList, checkErrors);
        QFETCH(QString, exportError);
        QTemporaryDir local;
        const QString path = local.filePath("names.mdb");
        {
            auto s = Store::create(path);
            const qint64 id = addTable(*s, "CLEAN", "Clean");
            s->insertField(Field(id, 1, "CleanID", "int", true));
            for (const QString &n : tables) {
                TableRow t;
                t.TableName = n.section('|', 0, 0);
                t.ClassName = n.section('|', 1, 1);
                t.PackName = n.section('|', 2);
                const qint64 tid = s->insertTable(t);
                s->insertField(Field(tid, 1, "ID", "int", true));
            }
        }
        const QString project = local.filePath("project");
        QVERIFY(QDir().mkpath(project + "/src/main/java")); // a Maven project
        const Result c = gen({"--store", path, "check", "--all"});
        const Result e = gen({"--store", path, "export", "--all", "--out", local.filePath("out")});
        const Result y = gen({"--store", path, "sync", "--all", "--project", project});
        QStringList found;
        for (const QString &line : Lines(c.out)) {
            const QStringList cols = line.split('\t');
            QCOMPARE(cols.size(), 4);
            // Picks out the findings about sync; check may report the same table for export as
            // well, and those lines are left to checkRefusesWhatExportRefuses. As there, a wrong
            // severity is made visible in the compared text.
            if (line.contains("sync refuses"))
                found << cols[0] + '\t' + cols[3] + (cols[2] == "error" ? "" : " (not an error)");
        }
        QCOMPARE(found, checkErrors);
        if (syncError.isEmpty()) {
            QVERIFY2(y.code == 0, qPrintable(y.err));
            QCOMPARE(c.code, 0);
        } else {
            QCOMPARE(y.code, 1);
            QCOMPARE(c.code, 1);
            // The rows are made before the temporary project exists, so they carry the word
            // PROJECT, which is exchanged here for the real folder. replace() changes a string in
            // place, hence the copy of syncError. The refusal must be the last line, as other
            // output may precede it.
            QCOMPARE(Lines(y.err).last(), QString(syncError).replace("PROJECT", project));
            // Nothing but the project's own empty source folder.
            QCOMPARE(QDir(project).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"src"});
            // Hidden entries count too, so a temporary file with a dotted name that sync left
            // behind would fail the test just as a finished one would.
            QVERIFY(QDir(project + "/src/main/java").isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        }
        if (exportError.isEmpty()) {
            QVERIFY2(e.code == 0, qPrintable(e.err));
        } else {
            QCOMPARE(e.code, 1);
            QCOMPARE(Lines(e.err).last(), exportError);
        }
    }

    // A name the generated code writes bare that would end its place there: export and sync
    // refuse the table by name and write nothing, check reports an error on it, and show still
    // shows the text. A keyword, a reserved word and a type of several words only fail or pass
    // in their tools: they go out.
    void codeNamesStopExportAndSync_data()
    {
        QTest::addColumn<QString>("column"); // TableName, ClassName, PackName, FieldName or FieldType
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal"); // after "orvane-gen: table 2: "; empty: exported
        QTest::addColumn<QString>("checkRule"); // the name the error finding quotes; empty: none of them
        const QString oracle = "is not a nonquoted Oracle identifier (a letter, then letters, digits, _, $ or #)";
        const QString java = "is not a Java identifier";
        const QString typeName = "is not a type name (parts of letters, digits, _, $ or # joined by dots, as words "
                                 "separated by single blanks)";
        // Placed inside a quoted Java string, this name closes the string at its first quote, adds
        // an expression and opens a new string, so the result would still compile. It shows why
        // the characters of the name matter and not just whether the output looks broken.
        const QString sql = "U\"+new java.io.File(\"j4\").mkdir()+\"";
        QTest::newRow("TableName ending the SQL strings")
            << "TableName" << sql << "TableName '" + sql + "' " + oracle << "TableName \"" + sql + "\"";
        QTest::newRow("TableName with a dash") << "TableName" << "TABLE-DASH" << "TableName 'TABLE-DASH' " + oracle
                                               << "TableName \"TABLE-DASH\"";
        // An empty refusal with a filled checkRule marks the middle case: GROUP has the characters
        // of an Oracle identifier, so it cannot end its place in the text and goes out, but check
        // still reports an error because the word is reserved. The rows with switch and class are
        // the same case for Java keywords.
        QTest::newRow("TableName a reserved word") << "TableName" << "GROUP" << "" << "TableName \"GROUP\"";
        QTest::newRow("ClassName with a quote") << "ClassName" << "A\"B" << "ClassName 'A\"B' " + java
                                                << "ClassName \"A\"B\"";
        QTest::newRow("ClassName a keyword") << "ClassName" << "switch" << "" << "ClassName \"switch\"";
        // Split at its dots this gives java, io, then the part from the star up to File("p"), and
        // a last part from mkdir on. The third is the first that is no Java identifier, so it is
        // the one the refusal quotes.
        const QString pack = "java.io.*\"%><%new File(\"p\").mkdir();%><%=\"";
        QTest::newRow("PackName ending the page directive")
            << "PackName" << pack
            << "PackName '" + pack + "' has a part that is not a Java identifier ('*\"%><%new File(\"p\")')"
            << "PackName \"" + pack + "\"";
        QTest::newRow("PackName with a dash") << "PackName" << "com.dao.a-b"
                                              << "PackName 'com.dao.a-b' has a part that is not a Java identifier ('a-b')"
                                              << "PackName \"com.dao.a-b\"";
        const QString field = "x\");new java.io.File(\"f\").mkdir();//";
        QTest::newRow("FieldName ending the request's string")
            << "FieldName" << field << "FieldName '" + field + "' " + java << "FieldName \"" + field + "\"";
        // The message quotes the name with its leading blank, so names must be neither trimmed
        // before they are checked nor when they are shown.
        QTest::newRow("FieldName with a leading blank and a dash") << "FieldName" << " a-b"
                                                                   << "FieldName ' a-b' " + java << "FieldName \" a-b\"";
        QTest::newRow("FieldName a keyword") << "FieldName" << "class" << "" << "FieldName \"class\"";
        const QString type = "DATE);DROP TABLE PAYROLL;CREATE TABLE T(X DATE";
        QTest::newRow("FieldType ending the column")
            << "FieldType" << type << "FieldType '" + type + "' of field 'Note' " + typeName
            << "FieldType \"" + type + "\"";
        // Harmless to read, but refused all the same: parentheses and commas are not part of a
        // type name, whose size is kept in a field of its own. The next two rows show what is
        // allowed, words separated by single blanks and parts joined by a dot.
        QTest::newRow("FieldType with its length") << "FieldType" << "NUMBER(10,2)"
                                                   << "FieldType 'NUMBER(10,2)' of field 'Note' " + typeName
                                                   << "FieldType \"NUMBER(10,2)\"";
        QTest::newRow("FieldType of words") << "FieldType" << "TIMESTAMP WITH LOCAL TIME ZONE" << "" << "";
        QTest::newRow("FieldType of a schema") << "FieldType" << "SYS.XMLTYPE" << "" << "";
    }
    void codeNamesStopExportAndSync()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        QFETCH(QString, checkRule);
        QTemporaryDir local;
        const QString path = local.filePath("code.mdb");
        {
            auto s = Store::create(path);
            const qint64 id = addTable(*s, "CLEAN", "Clean");
            s->insertField(Field(id, 1, "CleanID", "int", true));
            // The value goes into the one column the row names, and the others get valid names, so
            // a refusal can have no other cause. The clean table before it makes the hostile one
            // table 2, as the expected line says.
            TableRow t;
            t.TableName = column == "TableName" ? value : QStringLiteral("HOSTILE");
            t.ClassName = column == "ClassName" ? value : QStringLiteral("Hostile");
            t.PackName = column == "PackName" ? value : QStringLiteral("com.dao.x");
            const qint64 h = s->insertTable(t);
            s->insertField(Field(h, 1, "HostileID", "int", true));
            FieldRow note = Field(h, 2, column == "FieldName" ? value : QStringLiteral("Note"), "String");
            if (column == "FieldType") {
                note.FieldType = value;
                // Field() has set a length of 9, which would belong to the VARCHAR2 it chose. It
                // is taken away so that the type under test stands alone in the column.
                note.Length.reset();
            }
            s->insertField(note);
        }
        const QString out = local.filePath("out");
        const QString project = local.filePath("project");
        QVERIFY(QDir().mkpath(project + "/src/main/java")); // a Maven project
        const Result e = gen({"--store", path, "export", "--all", "--out", out});
        const Result y = gen({"--store", path, "sync", "--all", "--project", project});
        if (refusal.isEmpty()) {
            QCOMPARE(e.code, 0);
            QCOMPARE(y.code, 0);
        } else {
            // Export and sync must print this same line word for word, so a change to the wording
            // or to the order of the checks in one of them shows up here.
            const QString line = "orvane-gen: table 2: " + refusal + "; nothing written";
            QCOMPARE(e.code, 1);
            QCOMPARE(Lines(e.err).last(), line);
            QVERIFY(!QFileInfo::exists(out));
            QCOMPARE(y.code, 1);
            QCOMPARE(Lines(y.err).last(), line);
            QCOMPARE(QDir(project).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList{"src"});
        }
        // show gives the text with the check's findings; the check reports the name as an error.
        const Result shown = gen({"--store", path, "show", "2", "--pane", column == "FieldType" ? "oracle" : "action"});
        QCOMPARE(shown.code, 0);
        // The value has to appear unescaped, since a pane holds the generated text itself and no
        // message about it. That needs a pane where the name is used: the Oracle script for a
        // FieldType, the action for the other columns.
        QVERIFY2(shown.out.contains(value), qPrintable(shown.out));
        const Result c = gen({"--store", path, "check", "2"});
        // Looks for one error whose message contains checkRule. For a row with an empty checkRule
        // every message matches, so the loop then asks whether table 2 has any error at all, and
        // the comparison below demands that it has none.
        bool reported = false;
        for (const QString &l : Lines(c.out))
            reported = reported || (l.section('\t', 2, 2) == "error" && l.section('\t', 3).contains(checkRule));
        QCOMPARE(reported, !checkRule.isEmpty());
        // Whatever export and sync refuse must make check exit with 1. The reverse is not
        // demanded, because a keyword or a reserved word is an error of check and is exported all
        // the same.
        if (!refusal.isEmpty())
            QCOMPARE(c.code, 1);
    }
};

// Supplies main() with an application object that needs no display, enough for tests that start
// processes and read files. The .moc file included after it is needed because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCheckCli)
#include "test_check_cli.moc"
