// orvane-gen on stores that are damaged, locked, interrupted, foreign or newer: exit 1 with
// one line that says what happened, nothing written, the store left as it was.

#include "disk.h"
#include "program.h"
#include "store/store.h"
#include "store_faults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>
#include <unistd.h>

using namespace orvane;

namespace {

using Result = test::ProgramResult;

// Runs orvane-gen; with `asUser`, as any user meets read-only folders even when the test runs as root.
Result gen(const QStringList &args, bool asUser = false)
{
    // ORVANE_GEN reaches the code as a string literal from the build, so the tests run the real
    // program in a process of its own and judge it by exit code, standard output and standard
    // error.
    return test::RunProgram(QStringLiteral(ORVANE_GEN), args, {.asUser = asUser});
}

// QFile::copy refuses a target that exists, so an old copy goes first. The result of the removal
// is not looked at, because in most calls there is nothing to remove; a target that could not be
// removed shows up as a failed copy.
bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

// Each test works in a QTemporaryDir of its own and changes only copies in it, so the tests can
// run singly or in another order. What they share is the large store, which depends on
// initTestCase having run.
class TestStoreFaults : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Cases must never write to this file itself: later copies would carry the change, and a fault
    // put in by one case would turn up in the others.
    QString large; // 1,000 tables, made once and copied for each case

private slots:
    // Qt Test calls this once before the first test. If a check fails here, no test function runs,
    // so none of them meets a missing large store.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        large = dir.filePath("large.mdb");
        test::MakeLargeStore(large);
    }

    // The fault text is more than a label: faults() picks its steps by comparing it whole or by
    // its start, its end or a part of it. "unstamped, read-only file" thus both loses its stamp
    // and is made read-only. A renamed fault can silently lose its step. The words in capitals
    // stand in for paths and numbers that are known only once faults() has made its folder.
    void faults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("args"); // after --store FILE; OUT is the output folder
        QTest::addColumn<QString>("message");  // FILE stands for the store's path
        // The part in brackets is SQLite's own text for a corrupt database, so these rows also
        // depend on the wording of the SQLite library in use.
        const QString damaged = "FILE: the store is damaged (database disk image is malformed)";
        const QStringList exportAll{"export", "--all", "--out", "OUT"};
        QTest::newRow("damaged TTableName page: tables") << "TTableName page" << QStringList{"tables"} << damaged;
        // DAMAGED stands for a table whose row is on the damaged page.
        QTest::newRow("damaged TTableName page: show") << "TTableName page" << QStringList{"show", "DAMAGED"}
                                                       << damaged;
        // A failed export also says what it left changed.
        const QString nothingWritten = "; nothing written";
        QTest::newRow("damaged TTableName page: export") << "TTableName page" << exportAll << damaged + nothingWritten;
        QTest::newRow("damaged TFieldName page: show") << "TFieldName page" << QStringList{"show", "1"} << damaged;
        QTest::newRow("damaged TFieldName page: export") << "TFieldName page" << exportAll << damaged + nothingWritten;
        QTest::newRow("damaged unstamped store: tables") << "unstamped TTableName page" << QStringList{"tables"}
                                                         << damaged;
        // SCRIPT stands for a script of one new table beside the store.
        const QStringList import{"import", "SCRIPT"};
        QTest::newRow("damaged TFieldName page: import") << "TFieldName page" << import << damaged;
        QTest::newRow("damaged TFieldName page: check") << "TFieldName page" << QStringList{"check", "--all"}
                                                        << damaged;
        // A changed byte in the index on TableID: the reads by table would leave the row out (or
        // file it under another table), so every command refuses the store as damaged.
        const QString badIndex = "FILE: the store is damaged (the index TFieldName_TableID does not match the field "
                                 "rows of TFieldName)";
        // PROJECT stands for the store's folder, a project with nothing in it yet.
        const QStringList syncAll{"sync", "--all", "--project", "PROJECT"};
        // The index rows cover reading, checking, exporting, syncing and importing, because each
        // command could otherwise come to its rows by another path and miss the mismatch. Export
        // and sync also write files, so their message ends with what became of those.
        QTest::newRow("index entry's TableID: tables") << "index TableID" << QStringList{"tables"} << badIndex;
        QTest::newRow("index entry's TableID: show") << "index TableID" << QStringList{"show", "1"} << badIndex;
        QTest::newRow("index entry's TableID: check") << "index TableID" << QStringList{"check", "--all"} << badIndex;
        QTest::newRow("index entry's TableID: export") << "index TableID" << exportAll << badIndex + nothingWritten;
        QTest::newRow("index entry's TableID: sync") << "index TableID" << syncAll << badIndex + nothingWritten;
        QTest::newRow("index entry's TableID: import") << "index TableID" << QStringList{"import", "SCRIPT"} << badIndex;
        QTest::newRow("index entry's Seq: show") << "index Seq" << QStringList{"show", "1"} << badIndex;
        QTest::newRow("index entry's key: export") << "index key" << exportAll << badIndex + nothingWritten;
        QTest::newRow("index entry's key: import") << "index key" << QStringList{"import", "SCRIPT"} << badIndex;
        // A change needs its journal beside the store.
        QTest::newRow("read-only folder: import")
            << "read-only folder" << import
            << "FILE: cannot change the store: its folder is read-only; make the folder writable and try again";
        // Here the folder stays writable and only the file refuses, so the complaint comes from
        // SQLite, in brackets, rather than from the missing place for a journal as in the row
        // before.
        QTest::newRow("read-only file: import")
            << "read-only file" << import << "FILE: the store is read-only (attempt to write a readonly database)";
        // Even a command that only reads has to write here, since an unstamped store is upgraded
        // before it is used. The same command on a stamped store needs no write for that.
        QTest::newRow("unstamped store in a read-only file: tables")
            << "unstamped, read-only file" << QStringList{"tables"}
            << "FILE: needs an upgrade from store version 0, but the file is read-only; make it writable and try again";
        // The field row of this store also holds text in Length and Prim. The expected message
        // speaks of the table's make and not of those values, so the tables must be checked before
        // any row is read.
        QTest::newRow("loose store: show") << "loose" << QStringList{"show", "1"}
                                           << "FILE: not an Orvane store (table TTableName is not as Orvane makes it)";
        QTest::newRow("value of the wrong type: show")
            << "Length text" << QStringList{"show", "1"}
            << "FILE: wrong value in TFieldName row ID 7, column Length: text where an integer belongs";
        QTest::newRow("value of the wrong type: export")
            << "Length text" << exportAll
            << "FILE: wrong value in TFieldName row ID 7, column Length: text where an integer belongs; nothing written";
        // Text is read as the bytes it is: bytes that are not UTF-8 never become U+FFFD in a name.
        const QString notUtf8 = "FILE: wrong value in TTableName row TableID 2, column ClassName: text that is not "
                                "valid UTF-8 where text belongs";
        QTest::newRow("ClassName not UTF-8: tables") << "ClassName not UTF-8" << QStringList{"tables"} << notUtf8;
        QTest::newRow("ClassName not UTF-8: export") << "ClassName not UTF-8" << exportAll << notUtf8 + nothingWritten;
        QTest::newRow("ClassName not UTF-8: check") << "ClassName not UTF-8" << QStringList{"check", "--all"} << notUtf8;
        const QString fieldNotUtf8 =
            "FILE: wrong value in TFieldName row ID 7, column FieldName: text that is not valid UTF-8 where text belongs";
        // The bytes ED A0 80 have the shape of a three-byte UTF-8 sequence but give U+D800, half
        // of a surrogate pair, which UTF-8 does not allow. A decoder that looks only at the shape
        // of the bytes would let this name through.
        QTest::newRow("FieldName not UTF-8 (a surrogate): show") << "FieldName not UTF-8" << QStringList{"show", "1"}
                                                                 << fieldNotUtf8;
        // The commands of many tables read every table's fields in one statement: the same refusals.
        QTest::newRow("FieldName not UTF-8: export") << "FieldName not UTF-8" << exportAll << fieldNotUtf8 + nothingWritten;
        QTest::newRow("FieldName not UTF-8: check") << "FieldName not UTF-8" << QStringList{"check", "--all"}
                                                    << fieldNotUtf8;
        const QString fieldBlob = "FILE: wrong value in TFieldName row ID 7, column FieldName: a blob where text belongs";
        // The bytes stored are plain ASCII, "ab", so they would read well as text. The refusal
        // must go by the type SQLite stored and not by whether the bytes can be decoded.
        QTest::newRow("FieldName a blob: export") << "FieldName blob" << exportAll << fieldBlob + nothingWritten;
        QTest::newRow("FieldName a blob: check") << "FieldName blob" << QStringList{"check", "--all"} << fieldBlob;
        // A trigger would run with the store's writes and change rows behind them: no write.
        const QString trigger = "FILE: not changed: the store holds trigger \"t\" on TTableName, which changes rows "
                                "behind its writes; drop it to write (reading works)";
        QTest::newRow("trigger on TTableName: import") << "trigger" << import << trigger;
        // A trigger that writes nothing (a guard) is not named.
        QTest::newRow("triggers on a table and on a view that writes the store: import")
            << "triggers" << import
            << "FILE: not changed: the store holds triggers \"a\\\\b\" on tfieldname, \"v_write\" on v, which change rows "
               "behind its writes; drop them to write (reading works)";
        // A trigger that writes nothing but skips the rows of the write (RAISE(IGNORE)).
        QTest::newRow("trigger skipping the inserts of field rows: import")
            << "skipping insert" << import
            << "FILE: not changed: a trigger on TFieldName skipped rows of the write (g); drop it to write";
        // REPLACING stands for a script of the store's table T2.
        QTest::newRow("trigger skipping the deletes of field rows: import --replace")
            << "skipping delete" << QStringList{"import", "--replace", "REPLACING"}
            << "FILE: not changed: a trigger on TFieldName skipped rows of the write (g); drop it to write";
        QTest::newRow("newer store: tables")
            << "newer" << QStringList{"tables"}
            << "FILE: made by a newer Orvane (store version 3; this program reads up to version 2); not opened";
        QTest::newRow("another program's file: tables")
            << "foreign" << QStringList{"tables"} << "FILE: not an Orvane store (application id 1234 is another program's)";
        // The path holds a line break and an escape character. Printed raw, they would split the
        // one-line message and send a control sequence to the terminal.
        QTest::newRow("control characters in the name: tables")
            << "strange name" << QStringList{"tables"} << "FILE: no such store file";
    }
    // Runs once for each row above. It builds the store and puts the fault in, adds the input
    // files the arguments ask for, and records the store's hash and the names in the folder. Then
    // it fills in the placeholders, runs the command and compares everything with the record.
    // Anything the test itself creates must come before the record, or it would count as something
    // the command left behind.
    void faults()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir local;
        QString store = local.filePath("Orvane.mdb");
        const QString out = local.filePath("out");
        if (fault == "strange name") {
            // No file is made under this name, so the command meets a path with nothing at it. The
            // hex escape ends before the bracket, which is no hex digit, so the name holds the
            // single character 0x1B followed by "[7m".
            store = local.filePath(QString("bad\nname\x1b[7m.mdb"));
        } else if (fault == "loose") {
            // The tables of an older tool of this kind: no STRICT, no CHECK, every value coerced.
            QCOMPARE(test::RawExec(store, {"CREATE TABLE TTableName (TableID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                           "TableName TEXT, PackName TEXT, HeadInfo TEXT, ClassName TEXT, Desca TEXT)",
                                           "CREATE TABLE TFieldName (ID INTEGER PRIMARY KEY AUTOINCREMENT, Seq INTEGER, "
                                           "TableID INTEGER, FieldName TEXT, FieldType TEXT, JavaType TEXT, Prim INTEGER, "
                                           "Length INTEGER, NextPrim INTEGER, YNNull INTEGER, CName TEXT, FKey INTEGER, "
                                           "Desca TEXT, \"Default\" TEXT)",
                                           "INSERT INTO TTableName (TableName, ClassName) VALUES ('T', 'C')",
                                           "INSERT INTO TFieldName (TableID, FieldName, Length, Prim) "
                                           "VALUES (1, 'F', 'long', 'yes')"}),
                     QString());
        } else {
            // The faults below are applied to a fresh copy, one after another where the name asks
            // for two. The stamp is taken off before a page is zeroed, so that step still works on
            // a whole file.
            QVERIFY(copyFile(large, store));
            if (fault.startsWith("unstamped"))
                QCOMPARE(test::Unstamp(store), QString());
            // Matching the end of the name catches both "TTableName page" and "unstamped
            // TTableName page". The result must be above zero, so a case in which no page was
            // zeroed stops here instead of testing a whole store.
            if (fault.endsWith("TTableName page"))
                QVERIFY(test::ZeroLeafPage(store, "TTableName") > 0);
            if (fault == "TFieldName page")
                QVERIFY(test::ZeroLeafPage(store, "TFieldName") > 0);
            if (fault.startsWith("index ")) {
                // The place in this list is the column number of the index entry to change: "index
                // TableID" gives 0, "index Seq" 1 and "index key" 2. The order of the list
                // therefore matters, and a new index fault needs its own entry. The 7 picks the
                // entry.
                const int column = QStringList{"index TableID", "index Seq", "index key"}.indexOf(fault);
                QCOMPARE(test::ChangeIndexEntry(store, 7, column), QString());
                // SQLite's quick_check does not compare an index with its table, so it still
                // answers ok. This shows that the file is well formed as far as that check goes,
                // and that a command has to compare index and rows itself to refuse the store.
                QCOMPARE(test::RawValue(store, "PRAGMA quick_check"), QString("ok"));
            }
            if (fault == "Length text")
                QCOMPARE(test::PutForeignValue(store, "TFieldName", "Length", 7, "long"), QString());
            // The byte FF occurs in no UTF-8 text. CAST changes only the type SQLite records and
            // does not check the bytes, so the value passes as text in a column meant for text and
            // is found only when it is read.
            if (fault == "ClassName not UTF-8")
                QCOMPARE(test::RawExec(store, {"UPDATE TTableName SET ClassName = CAST(X'55FF73' AS TEXT) WHERE TableID = 2"}),
                         QString());
            if (fault == "FieldName not UTF-8")
                QCOMPARE(test::RawExec(store, {"UPDATE TFieldName SET FieldName = CAST(X'61EDA08062' AS TEXT) WHERE ID = 7"}),
                         QString());
            if (fault == "FieldName blob")
                QCOMPARE(test::PutForeignValue(store, "TFieldName", "FieldName", 7, QByteArray("ab")), QString());
            if (fault == "trigger")
                QCOMPARE(test::RawExec(store, {"CREATE TRIGGER t AFTER INSERT ON TTableName BEGIN DELETE FROM TFieldName; END"}),
                         QString());
            // Four things are tried at once. "a\b" changes only the owner's table mine and is
            // still named, with its table in the lower case it was written in and its backslash
            // doubled in the message. v_write hangs on a view but changes TTableName, so it is
            // named too. guard only raises an error, so it must be absent from the message.
            if (fault == "triggers")
                QCOMPARE(test::RawExec(store, {"CREATE TABLE mine (x)",
                                               "CREATE TRIGGER \"a\\b\" BEFORE DELETE ON tfieldname BEGIN "
                                               "UPDATE mine SET x = OLD.ID; END",
                                               "CREATE TRIGGER guard BEFORE DELETE ON TTableName BEGIN "
                                               "SELECT RAISE(ABORT, 'kept'); END",
                                               "CREATE VIEW v AS SELECT x FROM mine",
                                               "CREATE TRIGGER v_write INSTEAD OF INSERT ON v BEGIN "
                                               "UPDATE TTableName SET Desca = NEW.x; END"}),
                         QString());
            // "skipping " is nine characters long, so mid(9) leaves "insert" or "delete" for the
            // trigger. RAISE(IGNORE) drops the row without an error: the statement succeeds
            // although nothing was written, and a program that looks only for SQL errors would
            // report a good import.
            if (fault.startsWith("skipping "))
                QCOMPARE(test::RawExec(store, {QString("create trigger g before %1 on TFieldName begin select raise(ignore); end")
                                                   .arg(fault.mid(9))}),
                         QString());
            if (fault == "newer")
                QCOMPARE(test::RawExec(store, {"PRAGMA user_version = 3"}), QString());
            if (fault == "foreign")
                QCOMPARE(test::RawExec(store, {"PRAGMA application_id = 1234"}), QString());
        }
        const QString script = local.filePath("new.sql");
        // The script is written only for rows that ask for it. The block also closes the file at
        // its end, which puts the text on disk before the program reads it.
        if (args.contains("SCRIPT")) {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("CREATE TABLE fresh_table (id NUMBER(5) PRIMARY KEY);\n");
        }
        const QString replacing = local.filePath("t2.sql");
        if (args.contains("REPLACING")) {
            QFile f(replacing);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("CREATE TABLE T2 (id NUMBER(5) PRIMARY KEY, name VARCHAR2(20));\n");
        }
        // This folder is what makes the project a Maven one, as the layout line expected below
        // says. It has to exist before the names are recorded.
        if (args.contains("PROJECT")) // the store's folder is the project: a Maven one
            QVERIFY(QDir().mkpath(local.filePath("src/main/java")));
        // Taken after the fault is in, so it is the damaged or foreign file that must come out
        // byte for byte the same.
        const QByteArray before = test::FileHash(store);
        const QStringList siblings = test::Snapshot(local.path()).keys();
        // The anchors let only an argument that is the placeholder as a whole be replaced. Without
        // them a temporary path that happens to contain OUT, put in by an earlier step, could be
        // changed by a later one.
        args.replaceInStrings(QRegularExpression("^OUT$"), out);
        args.replaceInStrings(QRegularExpression("^SCRIPT$"), script);
        args.replaceInStrings(QRegularExpression("^PROJECT$"), local.path());
        args.replaceInStrings(QRegularExpression("^REPLACING$"), replacing);
        // Which rows sit on the zeroed page depends on the file's layout, so the table is looked
        // for: TableID goes up from 1 until reading its row gives an error. If all 1,000 rows can
        // be read, id ends at 1001 and the check below fails, since show would then have no damage
        // to meet.
        if (args.contains("DAMAGED")) {
            int id = 1;
            while (id <= 1000 && !test::RawValue(store, QString("SELECT TableName FROM TTableName WHERE TableID = %1").arg(id))
                                     .startsWith("<error"))
                ++id;
            QVERIFY(id <= 1000);
            args.replaceInStrings(QRegularExpression("^DAMAGED$"), QString::number(id));
        }

        // Root may write whatever the permission bits say, so the read-only cases have to run the
        // program as an ordinary user or they would succeed under root.
        const bool asUser = fault.contains("read-only");
        // One fault locks the folder and the others lock the file. In the folder case the store
        // itself stays writable, and only making a new file beside it fails.
        const QString readOnly = fault == "read-only folder" ? local.path() : store;
        const QFile::Permissions writable = QFileInfo(readOnly).permissions();
        if (asUser)
            QVERIFY(QFile::setPermissions(readOnly, writable & ~(QFile::WriteOwner | QFile::WriteUser
                                                                  | QFile::WriteGroup | QFile::WriteOther)));
        const Result r = gen(QStringList{"--store", store} + args, asUser);
        // The old permissions come back before anything is compared. A failed comparison leaves
        // the function at once, and the temporary folder could then not be emptied if it were
        // still read-only.
        if (asUser)
            QVERIFY(QFile::setPermissions(readOnly, writable));
        QCOMPARE(r.code, 1);
        // The message must show control characters as visible escapes: the line break in the
        // strange name appears as a backslash and an n, the escape character as \x1B. In the other
        // cases the path stays as it is.
        QString shownStore = store;
        shownStore.replace('\n', "\\n").replace(QChar(0x1b), "\\x1B");
        QCOMPARE(r.err, "orvane-gen: " + QString(message).replace("FILE", shownStore) + "\n");
        // Sync says first which layout it found the project in.
        QCOMPARE(r.out, args.first() == "sync" ? "layout: Maven (java src/main/java, web src/main/webapp, sql sql)\n"
                                               : QString());
        QCOMPARE(test::FileHash(store), before);
        QCOMPARE(test::Snapshot(local.path()).keys(), siblings); // no output, no copy, no journal left
    }

    // A store refused for writing because of a trigger is read as any other: every reading
    // command works, and the trigger stays as its owner made it.
    void triggerLeavesReadsAlone()
    {
        QTemporaryDir local;
        const QString store = local.filePath("Orvane.mdb");
        // The store made here holds the table UserInfo, which the export below must write out. The
        // trigger is added only afterwards, so it cannot touch the rows put in by create.
        QVERIFY(Store::create(store, true));
        const QString trigger = "CREATE TRIGGER t AFTER INSERT ON TTableName BEGIN DELETE FROM TFieldName; END";
        QCOMPARE(test::RawExec(store, {trigger}), QString());
        const QByteArray before = test::FileHash(store);
        // The commands run one after another on the same store, and its hash is compared once at
        // the end, so a change by any one of them is caught.
        for (const QStringList &args : {QStringList{"tables"}, QStringList{"show", "1"}, QStringList{"check", "--all"},
                                        QStringList{"export", "--all", "--out", local.filePath("out")}}) {
            const Result r = gen(QStringList{"--store", store} + args);
            QVERIFY2(r.code == 0, qPrintable(args.join(' ') + ": " + r.err));
        }
        QVERIFY(QFileInfo::exists(local.filePath("out/UserInfo/UserInfo.java")));
        QCOMPARE(test::FileHash(store), before);
        QCOMPARE(test::RawValue(store, "SELECT sql FROM sqlite_master WHERE name = 't'"), trigger);
    }

    // A file system out of inodes: the store opens, its journal cannot be made. Run in a mount
    // namespace of its own (as any user, through a user namespace), on a tmpfs of three inodes.
    void journalOnAFileSystemOutOfInodes()
    {
        QTemporaryDir local;
        const QString mountPoint = local.filePath("tiny");
        QVERIFY(QDir().mkpath(mountPoint));
        const QString script = local.filePath("new.sql");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("CREATE TABLE fresh_table (id NUMBER(5) PRIMARY KEY);\n");
        // The file object lives on to the end of the test, so without this close the script could
        // still sit in its buffer while the shell below reads the file.
        f.close();
        // The three inodes go to the root folder of the tmpfs, the store and the file fill. The
        // last is made only after init, which may need a free inode for a while itself. The touch
        // of more must fail, which proves that none is left. Code 77 means no mount, 78 a failed
        // preparation, 79 an inode too many. The closing tables command prints to standard error,
        // so its list follows the import's message, while the exit code stays the import's.
        const QString steps = "mount -t tmpfs -o size=1m,nr_inodes=3 tmpfs \"$1\" || exit 77; "
                              "\"$0\" --store \"$1/s.mdb\" init --example >/dev/null || exit 78; "
                              "touch \"$1/fill\" || exit 78; "
                              "touch \"$1/more\" 2>/dev/null && exit 79; "
                              "\"$0\" --store \"$1/s.mdb\" import \"$2\"; code=$?; "
                              "\"$0\" --store \"$1/s.mdb\" tables >&2; exit $code";
        // Mounting needs root rights. An ordinary user gets them inside a new user namespace,
        // where the user is mapped to root; the two calls to prepend put --user first, then
        // --map-root-user, then --mount.
        QStringList unshare{"--mount"};
        if (::geteuid() != 0)
            unshare.prepend("--map-root-user"), unshare.prepend("--user");
        // With sh -c the arguments after the script text become $0, $1 and $2: the program, the
        // mount point and the SQL file. Passed this way, the paths need no quoting inside the
        // script text.
        const Result r = test::RunProgram("unshare", unshare + QStringList{"sh", "-c", steps, ORVANE_GEN, mountPoint, script});
        if (r.code == 77 || r.code == -1)
            QSKIP(qPrintable("no tmpfs can be mounted here: " + r.err));
        // These codes mean that the setting was not reached, so they fail with a message of their
        // own and are not mistaken for a wrong answer from the import.
        QVERIFY2(r.code != 78 && r.code != 79, qPrintable("the tiny file system is not as planned: " + r.err));
        QCOMPARE(r.code, 1);
        const QString store = mountPoint + "/s.mdb";
        QCOMPARE(r.err, "orvane-gen: " + store + ": cannot create the journal " + store
                            + "-journal beside the store: the file system has no free inodes\n"
                              "1\tUserInfo\tUserInfo\tcom.dao.user\n");
    }

    // Another program holds the store longer than the wait.
    void lockedStore()
    {
        QTemporaryDir local;
        const QString store = local.filePath("Orvane.mdb");
        QVERIFY(copyFile(large, store));
        const QString holder = "lock-holder";
        {
            // The connection and its query live in this block so that both are gone before
            // removeDatabase is called; Qt warns about a connection still in use otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", holder);
            db.setDatabaseName(store);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // An exclusive transaction shuts out readers too when SQLite works with a rollback
            // journal. A plain BEGIN would take no lock yet, and the tables command could read on.
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            QVERIFY(q.exec("UPDATE TTableName SET Desca = 'being changed' WHERE TableID = 1"));
            // The run ends before the next statement starts, so the lock is held for as long as
            // the command is willing to wait. The rollback then comes before the comparisons and
            // leaves the store as it was copied.
            const Result r = gen({"--store", store, "tables"});
            QVERIFY(q.exec("ROLLBACK"));
            db.close();
            QCOMPARE(r.code, 1);
            QCOMPARE(r.err, QString("orvane-gen: %1 is locked by another program; try again\n").arg(store));
            QCOMPARE(r.out, QString());
        }
        QSqlDatabase::removeDatabase(holder);
        QCOMPARE(test::IntegrityCheck(store), QString("ok"));
        QCOMPARE(gen({"--store", store, "tables"}).code, 0);
    }

    // A write was cut off (a crash, kill -9, power loss) and left its journal; the next reader
    // must play it back, which a read-only folder or file does not allow.
    void interruptedWriteNeedsRecovery_data()
    {
        QTest::addColumn<bool>("readOnlyFolder"); // else the file is read-only
        QTest::addColumn<QString>("message");
        QTest::newRow("read-only folder")
            << true << "FILE needs recovery from an interrupted write, but its folder is read-only; make the folder "
                       "writable and try again";
        QTest::newRow("read-only file")
            << false << "FILE needs recovery from an interrupted write, but the file is read-only; make it writable "
                        "and try again";
    }
    void interruptedWriteNeedsRecovery()
    {
        QFETCH(bool, readOnlyFolder);
        QFETCH(QString, message);
        QTemporaryDir local;
        const QString work = local.filePath("work.mdb");
        QVERIFY(copyFile(large, work));
        const QString crashed = local.filePath("crashed");
        QVERIFY(QDir().mkdir(crashed));
        const QString store = crashed + "/Orvane.mdb";
        // What a crash leaves: the file and its journal as they are in the middle of a write
        // that is larger than the cache, copied before the write ends.
        const QString writer = "writer";
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", writer);
            db.setDatabaseName(work);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // With a cache of two pages the update of all field rows does not fit in memory, so
            // SQLite writes changed pages to the file before the transaction ends, after saving
            // the old ones in the journal. With the usual cache the file could still be unchanged
            // when it is copied, and there would be nothing to recover.
            QVERIFY(q.exec("PRAGMA cache_size = 2"));
            QVERIFY(q.exec("BEGIN"));
            QVERIFY(q.exec("UPDATE TFieldName SET CName = 'half written'"));
            QVERIFY(QFile::copy(work, store));
            // SQLite finds a journal by its name, the store's path with "-journal" added, so the
            // copy must be named after the copied store and not after work.mdb.
            QVERIFY(QFile::copy(work + "-journal", store + "-journal"));
            // Undoing the write brings work.mdb back to its old content, which makes it the model
            // for the recovered store at the end of the test.
            QVERIFY(q.exec("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(writer);
        // SQLite takes an empty journal for no journal, so without this check the case could pass
        // over a store that needs no recovery.
        QVERIFY(QFileInfo(store + "-journal").size() > 0);

        const QString target = readOnlyFolder ? crashed : store;
        const QFile::Permissions writable = QFileInfo(target).permissions();
        QVERIFY(QFile::setPermissions(target, writable & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther)));
        const Result r = gen({"--store", store, "tables"}, true);
        QVERIFY(QFile::setPermissions(target, writable));
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, "orvane-gen: " + QString(message).replace("FILE", store) + "\n");
        QCOMPARE(r.out, QString());
        // The journal holds the only copy of the overwritten pages. If the refused command removed
        // it, the half-written store could not be put right any more.
        QVERIFY(QFile::exists(store + "-journal"));

        // Once it may write, the next reader recovers the store as it was before the write.
        const Result again = gen({"--store", store, "show", "1", "--pane", "vo"});
        QCOMPARE(again.code, 0);
        // Playing the journal back ends with its removal, so its absence shows that this reader
        // did the recovery and did not just read past it.
        QVERIFY(!QFile::exists(store + "-journal"));
        QCOMPARE(test::IntegrityCheck(store), QString("ok"));
        QCOMPARE(test::RawValue(store, "SELECT count(*) FROM TFieldName WHERE CName = 'half written'"), QString("0"));
        QCOMPARE(again.out, gen({"--store", work, "show", "1", "--pane", "vo"}).out);
    }

    // An upgrade keeps a copy first: where it cannot, the store is left as it is.
    void upgradeInAReadOnlyFolder()
    {
        QTemporaryDir local;
        const QString folder = local.filePath("read-only");
        QVERIFY(QDir().mkdir(folder));
        const QString store = folder + "/Orvane.mdb";
        QVERIFY(copyFile(large, store));
        QCOMPARE(test::Unstamp(store), QString());
        const QByteArray before = test::FileHash(store);
        const QFile::Permissions writable = QFileInfo(folder).permissions();
        // The execute bits stay on because a folder without them cannot be entered: the program
        // would then fail to open the store at all and never get as far as the copy.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner | QFile::ExeUser));
        const Result r = gen({"--store", store, "tables"}, true);
        QVERIFY(QFile::setPermissions(folder, writable));
        QCOMPARE(r.code, 1);
        // The reason comes from strerror, as its wording belongs to the system and its locale.
        // Both values go in with one call to arg, so a percent sign followed by a digit in the
        // path is not taken for a placeholder.
        QCOMPARE(r.err, QString("orvane-gen: %1: needs an upgrade from store version 0, but the copy kept before it "
                                "cannot be made (%1.version-0.bak: %2); nothing changed\n")
                            .arg(store, QString::fromLocal8Bit(std::strerror(EACCES))));
        QCOMPARE(r.out, QString());
        QCOMPARE(test::FileHash(store), before);
        // The store must be alone in the folder: neither a started copy nor a journal may stay
        // behind. The keys of a snapshot are full paths, which is why the store's path can be
        // compared as it is.
        QCOMPARE(test::Snapshot(folder).keys(), QStringList{store});
    }

    // Several inits of one file at once: one makes it, the others refuse, and the store made is
    // the one left (a losing init never removes the winner's file).
    void initsAtOnce()
    {
        QTemporaryDir local;
        const QString store = local.filePath("Orvane.mdb");
        // Whether the inits really meet depends on timing, so the race is run twenty times, each
        // time from an empty place.
        for (int round = 0; round < 20; ++round) {
            QFile::remove(store);
            std::vector<std::unique_ptr<QProcess>> inits;
            // All four are started before the first is waited for, so that they overlap. They are
            // held by pointer because a QProcess can be neither copied nor moved into the vector.
            for (int i = 0; i < 4; ++i) {
                inits.push_back(std::make_unique<QProcess>());
                inits.back()->start(QStringLiteral(ORVANE_GEN), {"--store", store, "init", "--example"});
            }
            int made = 0;
            for (auto &p : inits) {
                QVERIFY(p->waitForFinished(60000));
                const QString err = QString::fromUtf8(p->readAllStandardError());
                if (p->exitCode() == 0)
                    ++made;
                else
                    QCOMPARE(err, QString("orvane-gen: %1: file exists already; not overwritten\n").arg(store));
            }
            // Two successes would mean that one init wrote over the other's store, and none that
            // they got in each other's way. The listing after it shows that the winner's file is
            // complete and not just present.
            QCOMPARE(made, 1);
            const Result r = gen({"--store", store, "tables"});
            QVERIFY2(r.code == 0, qPrintable(QString("round %1: %2").arg(round).arg(r.err)));
            QCOMPARE(r.out, QString("1\tUserInfo\tUserInfo\tcom.dao.user\n"));
            QCOMPARE(test::Snapshot(local.path()).keys(), QStringList{store});
        }
    }

    // Commands that write the store, killed at random moments: the store is whole afterwards,
    // as it was before the command or as the command makes it, never half of it.
    void killedWritesLeaveWholeStores_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("init") << "init";
        QTest::newRow("import") << "import";
    }
    void killedWritesLeaveWholeStores()
    {
        QFETCH(QString, command);
        QTemporaryDir local;
        const QString store = local.filePath("Orvane.mdb");
        const QString script = local.filePath("many.sql");
        {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The script is this long so that an import takes long enough to be hit in the middle.
            // It is written for the init case too, where the command does not use it.
            for (int i = 0; i < 20000; ++i)
                f.write(QString("CREATE TABLE imp_%1 (id NUMBER(9) PRIMARY KEY, name VARCHAR2(40), born DATE);\n")
                            .arg(i)
                            .toUtf8());
        }
        const QStringList args = command == "init" ? QStringList{"--store", store, "init", "--example"}
                                                   : QStringList{"--store", store, "import", script};
        // Puts the folder back to the start: everything but the script goes, hidden files
        // included, and import gets a fresh copy of the large store. A journal left by a killed
        // run must not stay, as SQLite could play it back into the new copy.
        auto prepare = [&] {
            for (const QString &f : QDir(local.path()).entryList(QDir::Files | QDir::Hidden))
                if (local.filePath(f) != script)
                    QFile::remove(local.filePath(f));
            if (command == "import")
                QVERIFY(copyFile(large, store));
        };
        prepare();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(gen(args).code, 0);
        // One undisturbed run gives the span in which to kill. The lower limit of 20 ms keeps that
        // span from shrinking to almost nothing when the command is very quick.
        const qint64 runMs = std::max<qint64>(clock.elapsed(), 20);
        // The two lists that may be found after a kill: whole is what the finished command leaves,
        // before what was there at the start. They are read from real runs, so the test needs no
        // list of tables of its own.
        const QString whole = gen({"--store", store, "tables"}).out;
        prepare();
        const QString before = command == "import" ? gen({"--store", store, "tables"}).out : QString();

        int kills = 0;
        QElapsedTimer limit;
        limit.start();
        while (kills < 20 && limit.elapsed() < 60000) {
            prepare();
            QProcess p;
            test::StartProgram(p, QStringLiteral(ORVANE_GEN), args);
            QVERIFY(p.waitForStarted());
            // The wait goes a fifth beyond the measured time so that the last moments of the
            // command are hit as well. With a run of 100 ms, bounded(121) gives 0 to 120 ms.
            QThread::msleep(QRandomGenerator::global()->bounded(int(runMs * 6 / 5) + 1));
            if (p.state() == QProcess::Running) {
                // On Unix this sends SIGKILL, which a program cannot catch, so nothing in it gets
                // the chance to tidy up. The store has to be whole through the order of its writes
                // alone.
                p.kill();
                ++kills;
            }
            p.waitForFinished(60000);
            if (command == "init" && !QFileInfo::exists(store)) {
                // Nothing at the store's place: a new init makes it.
                QCOMPARE(gen(args).code, 0);
                continue;
            }
            // This is also the first reader after the kill, so a journal left behind is played
            // back here before the tables are listed. The integrity check comes after it and sees
            // the recovered file.
            const Result r = gen({"--store", store, "tables"});
            QVERIFY2(r.code == 0, qPrintable(QString("after kill %1: %2").arg(kills).arg(r.err)));
            QVERIFY2(r.out == before || r.out == whole, qPrintable(QString("after kill %1: %2 tables")
                                                                       .arg(kills)
                                                                       .arg(r.out.count('\n'))));
            QCOMPARE(test::IntegrityCheck(store), QString("ok"));
        }
        // The loop also ends after 60 seconds. On a slow machine or with a very quick command that
        // could leave too few kills to mean anything, so fewer than ten count as a failure.
        QVERIFY2(kills >= 10, qPrintable(QString("only %1 kills in the time given").arg(kills)));
    }

    // A store of the first Orvane carries no stamp: the first command copies and stamps it.
    void unstampedStoreIsUpgraded()
    {
        QTemporaryDir local;
        const QString store = local.filePath("Orvane.mdb");
        QVERIFY(copyFile(large, store));
        QCOMPARE(test::Unstamp(store), QString());
        const QByteArray before = test::FileHash(store);
        const Result r = gen({"--store", store, "tables"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out.count('\n'), 1000);
        // The copy must equal the file as it was before the command, byte for byte, so it has to
        // be made before the stamp is written. Its name carries the version it was made from, 0
        // for a store without a stamp.
        QCOMPARE(test::FileHash(store + ".version-0.bak"), before);
        // Compared with the constants of Store rather than with numbers, so this test keeps up
        // when the schema version is raised.
        QCOMPARE(test::RawValue(store, "PRAGMA user_version"), QString::number(Store::kSchemaVersion));
        QCOMPARE(test::RawValue(store, "PRAGMA application_id"), QString::number(Store::kApplicationId));
        QCOMPARE(test::IntegrityCheck(store), QString("ok"));
        // A second run reads the store that is now stamped and must list the same tables, so the
        // upgrade changed nothing that this command shows.
        QCOMPARE(gen({"--store", store, "tables"}).out, r.out);
    }
};

// This main makes a QCoreApplication and no window system is needed, so the tests also run on a
// machine without a display.
QTEST_GUILESS_MAIN(TestStoreFaults)
#include "test_store_faults.moc"
