/*
 * Tests the store, an SQLite file with a table of tables and a table of their fields, through its
 * public calls. A typical test creates a store, lets it close, changes the file behind its back
 * with a test helper or a second connection, and opens it again; it then compares the rows read,
 * the exact error text, and the file's hash before and after. A refused operation must leave the
 * file byte for byte as it was, so the hash is taken after the preparation and before the call
 * under test. The tests share one temporary directory, so a test uses file names of its own.
 */
#include "model/templates.h"
#include "run/run.h"
#include "store/store.h"
#include "store_faults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace orvane;

namespace {

// A std::nullopt as seq stores NULL, which sorts before the numbers. The flags, Length and Scale
// keep their defaults, so a test sets only what it is about.
FieldRow field(qint64 tableId, std::optional<qint64> seq, const QString &name)
{
    FieldRow f;
    f.TableID = tableId;
    f.Seq = seq;
    f.FieldName = name;
    f.JavaType = "String";
    return f;
}

// Reduces rows to their names in the order given, so one comparison checks both which rows came
// back and how they were sorted.
QStringList names(const FieldRows &rows)
{
    QStringList out;
    for (const FieldRow &r : rows)
        out << r.FieldName;
    return out;
}

} // namespace

class TestStore : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString &name) { return dir.filePath(name); }

private slots:
    void accessSaysWhetherTheStoreMayChange_data()
    {
        QTest::addColumn<QString>("setup");
        // The enum travels through the data table as its int value and is cast back to int for the
        // comparison.
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("writable") << "writable" << int(StoreAccess::Limit::None) << "";
        // Another program's write lock: still a store that may be changed, and no wait for it.
        QTest::newRow("locked by another connection") << "locked" << int(StoreAccess::Limit::None) << "";
        // As root these need the test of the window that runs as a user (test_stores).
        QTest::newRow("file read-only") << "file" << int(StoreAccess::Limit::FileReadOnly)
                                        << "the store is read-only: the file may not be written";
        QTest::newRow("folder read-only") << "folder" << int(StoreAccess::Limit::FolderReadOnly)
                                          << "the store is read-only: its folder";
        // A trigger that changes rows behind the store's writes: every write would refuse.
        QTest::newRow("row-changing trigger") << "trigger" << int(StoreAccess::Limit::RowChangers)
                                              << "not changed: the store holds trigger \"t\" on TTableName";
    }
    void accessSaysWhetherTheStoreMayChange()
    {
        QFETCH(QString, setup);
        QFETCH(int, limit);
        QFETCH(QString, reason);
        // This test takes write permission from the folder and lists its files, so it needs a
        // folder of its own and not the one the other tests share.
        QTemporaryDir local;
        const QString file = local.filePath("Orvane.mdb");
        Store::create(file);
        if (setup == "trigger")
            QCOMPARE(test::RawExec(file, {"CREATE TRIGGER t AFTER INSERT ON TTableName BEGIN DELETE FROM TFieldName; END"}),
                     QString());
        // Taken after the trigger is in the file, since creating it changes the bytes. The later
        // change of permissions does not touch the contents and so not the hash.
        const QByteArray before = test::FileHash(file);
        if (setup == "file")
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (setup == "folder")
            QFile::setPermissions(local.path(), QFile::ReadOwner | QFile::ExeOwner);
        const QString target = setup == "folder" ? local.path() : file;
        // Mode bits do not stop root. AT_EACCESS asks with the effective user, the one that counts
        // when a file is opened; if writing is still allowed, the expected limit cannot occur and
        // the test is skipped. The folder gets its permissions back first, so that it can be
        // removed.
        if ((setup == "file" || setup == "folder")
            && ::faccessat(AT_FDCWD, QFile::encodeName(target).constData(), W_OK, AT_EACCESS) == 0) {
            QFile::setPermissions(local.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this process writes read-only files (root): test_stores checks this as a user");
        }
        {
            // The nested blocks set the order of the clean-up: the queries end before their
            // connection is closed, and the handle `other` is gone before removeDatabase, which Qt
            // requires to find the connection unused.
            auto store = Store::open(file);
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            {
                other.setDatabaseName(file);
                QVERIFY(other.open());
                QSqlQuery lock(other);
                // BEGIN IMMEDIATE takes SQLite's write lock without writing a byte, so the store
                // sees a busy file whose contents do not change.
                if (setup == "locked")
                    QVERIFY(lock.exec("BEGIN IMMEDIATE"));
                const StoreAccess access = store->access();
                // The lock is released before the comparisons, because a failing QCOMPARE leaves
                // the function at once.
                if (setup == "locked")
                    lock.exec("ROLLBACK");
                QCOMPARE(int(access.limit), limit);
                QCOMPARE(access.writable(), limit == int(StoreAccess::Limit::None));
                // The message is compared as a beginning, after the path, so the folder row may
                // stop at "its folder" whatever follows. A writable store must give no reason at
                // all.
                QVERIFY2(reason.isEmpty() ? access.reason.isEmpty() : access.reason.startsWith(file + ": " + reason),
                         qPrintable(access.reason));
                // The store waits for a busy store again afterwards, as before.
                QSqlQuery q(store->database());
                // busy_timeout belongs to a connection, so it is asked through the store's own. It
                // must be 5000 milliseconds again after access(), or later writes would fail at
                // once when another program holds the lock.
                QVERIFY(q.exec("PRAGMA busy_timeout") && q.next());
                QCOMPARE(q.value(0).toInt(), 5000);
            }
            other.close();
        }
        QSqlDatabase::removeDatabase("other");
        // Without write permission on the folder, the QTemporaryDir could not delete the file in
        // it.
        QFile::setPermissions(local.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Asking changed nothing and left no journal.
        QCOMPARE(test::FileHash(file), before);
        QCOMPARE(QDir(local.path()).entryList(QDir::Files), QStringList{"Orvane.mdb"});
    }

    void createThenOpen()
    {
        const QString p = path("new.mdb");
        {
            // The second argument asks for the example table. The block closes this store, so what
            // follows is read from the file and not from the state of the first object.
            auto store = Store::create(p, true);
            QCOMPARE(store->tables().size(), 1);
        }
        auto store = Store::open(p);
        const QList<TableRow> tables = store->tables();
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables[0].ClassName, QString("UserInfo"));
        QCOMPARE(tables[0].PackName, QString("com.dao.user"));
        const FieldRows all = store->fields(tables[0].TableID, FieldSet::AllFields);
        QVERIFY(all.size() >= 4);
        QCOMPARE(store->fields(tables[0].TableID, FieldSet::KeyFields).first().JavaType, QString("int"));
        QCOMPARE(store->fields(tables[0].TableID, FieldSet::SecondKeyFields).first().JavaType, QString("String"));
    }

    void createRefusesExistingFile()
    {
        const QString p = path("existing.mdb");
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me");
        f.close();
        // An existing file is refused whatever it holds; here it is not even a database. The hash
        // then shows that its seven bytes are still there.
        QVERIFY_THROWS_EXCEPTION(StoreError, Store::create(p));
        QCOMPARE(test::FileHash(p), QCryptographicHash::hash("keep me", QCryptographicHash::Sha256));
    }

    void openErrorsNameTheFileAndChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::newRow("missing") << "missing.mdb" << QByteArray();
        QTest::newRow("not a database") << "junk.mdb" << QByteArray("this is not SQLite at all, just text\n");
        // QByteArray("") is empty but not null, so this row does create a file, of zero bytes.
        // SQLite itself takes such a file for a new, empty database, so the refusal has to come
        // from the store.
        QTest::newRow("empty file") << "empty.mdb" << QByteArray("");
    }
    void openErrorsNameTheFileAndChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString p = path(name);
        if (!content.isNull()) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QByteArray before = test::FileHash(p);
        try {
            Store::open(p);
            QFAIL("open succeeded");
        } catch (const StoreError &e) {
            QVERIFY2(e.message().contains(p), qPrintable(e.message()));
        }
        // SQLite creates a file that is not there when it opens one in its default mode. This
        // check shows that the failed open left none behind.
        QCOMPARE(QFile::exists(p), !content.isNull());
        QCOMPARE(test::FileHash(p), before);
    }

    void openRefusesOtherSqliteDatabases()
    {
        const QString p = path("other.sqlite");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(p);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // The table has the name of one of the store's own but other columns, so a test for
            // the name alone would accept this file.
            QVERIFY(q.exec("CREATE TABLE TTableName (TableID INTEGER)"));
            db.close();
        }
        // The name "other" is used by another test as well. Removing the connection frees the
        // name, and the block above has already destroyed the handle and the query that used it.
        QSqlDatabase::removeDatabase("other");
        const QByteArray before = test::FileHash(p);
        QVERIFY_THROWS_EXCEPTION(StoreError, Store::open(p));
        QCOMPARE(test::FileHash(p), before);
    }

    // The store itself refuses what does not fit its columns, with its own message.
    void refusesValuesThatDoNotFit_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        const QString tableName = "INSERT INTO TTableName (TableName) VALUES (?)";
        const QString headInfo = "INSERT INTO TTableName (HeadInfo) VALUES (?)";
        const QString seq = "INSERT INTO TFieldName (Seq) VALUES (?)";
        const QString length = "INSERT INTO TFieldName (Length) VALUES (?)";
        const QString prim = "INSERT INTO TFieldName (Prim) VALUES (?)";
        const QString desca = "INSERT INTO TFieldName (Desca) VALUES (?)";
        QTest::newRow("50 characters") << tableName << QVariant(QString(50, 'x')) << true << "";
        // These 50 characters are 150 bytes in UTF-8. SQLite's length() counts characters of a
        // text, so they fit a limit of 50.
        QTest::newRow("50 Chinese characters") << tableName << QVariant(QString(50, QChar(0x540d))) << true << "";
        QTest::newRow("51 characters") << tableName << QVariant(QString(51, 'x')) << false << "TableName";
        QTest::newRow("HeadInfo 255") << headInfo << QVariant(QString(255, 'x')) << true << "";
        QTest::newRow("HeadInfo 256") << headInfo << QVariant(QString(256, 'x')) << false << "HeadInfo";
        QTest::newRow("field Desca 256") << desca << QVariant(QString(256, 'x')) << false << "Desca";
        // A STRICT table converts a text to an integer when nothing is lost, so "12" is stored as
        // 12, while "abc" and 1.5 are type errors.
        QTest::newRow("Seq as digits") << seq << QVariant(QString("12")) << true << "";
        QTest::newRow("Seq as text") << seq << QVariant(QString("abc")) << false << "Seq";
        QTest::newRow("Seq fraction") << seq << QVariant(1.5) << false << "Seq";
        // 2^40 is a valid SQLite integer, so STRICT lets it pass. It is the CHECK on the range of
        // 32 bits that refuses it.
        QTest::newRow("Seq beyond 32 bits") << seq << QVariant(qint64(1) << 40) << false << "Seq";
        QTest::newRow("Length as text") << length << QVariant(QString("ten")) << false << "Length";
        QTest::newRow("Prim 1") << prim << QVariant(1) << true << "";
        // NULL IN (0, 1) is NULL, and a CHECK fails only on false, so NULL passes. That is why the
        // reading side has to cope with NULL flags.
        QTest::newRow("Prim NULL") << prim << QVariant() << true << "";
        QTest::newRow("Prim 2") << prim << QVariant(2) << false << "Prim";
        QTest::newRow("Prim as word") << prim << QVariant(QString("yes")) << false << "Prim";
    }
    void refusesValuesThatDoNotFit()
    {
        QFETCH(QString, sql);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        auto store = Store::create(path(QString("limits-%1.mdb").arg(QTest::currentDataTag()).replace(' ', '_')));
        // The statement goes through the store's connection but past its methods, so it is the
        // schema that answers.
        QSqlQuery q(store->database());
        QVERIFY(q.prepare(sql));
        q.addBindValue(value);
        QCOMPARE(q.exec(), accepted);
        // The schema's constraint names begin with the column's name, and SQLite's own type errors
        // name the column too, so the message can be checked for it in both cases.
        if (!accepted)
            QVERIFY2(q.lastError().text().contains(message), qPrintable(q.lastError().text()));
    }

    void fieldSetsTreatNullFlagsAsFalse()
    {
        auto store = Store::create(path("flags.mdb"));
        const qint64 t = store->insertTable(TableRow{});
        QSqlQuery q(store->database());
        // Flags written as NULL, the way an emptied grid cell stores them.
        QVERIFY(q.prepare("INSERT INTO TFieldName (Seq, TableID, FieldName, Prim, NextPrim) VALUES (?, ?, ?, ?, ?)"));
        const struct {
            int seq;
            const char *name;
            QVariant prim, next;
        } rows[] = {
            {1, "nulls", QVariant(), QVariant()},
            {2, "key", 1, QVariant()},
            {3, "second", QVariant(), 1},
            {4, "zeros", 0, 0},
        };
        // One prepared statement serves the four rows: after an exec(), addBindValue starts again
        // at the first placeholder.
        for (const auto &r : rows) {
            q.addBindValue(r.seq);
            q.addBindValue(t);
            q.addBindValue(QString(r.name));
            q.addBindValue(r.prim);
            q.addBindValue(r.next);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        QCOMPARE(names(store->fields(t, FieldSet::AllFields)), (QStringList{"nulls", "key", "second", "zeros"}));
        // In SQL, Prim = 0 is not true for NULL, so a plain comparison would lose the row "nulls"
        // here and in PlainFields. "second" belongs here because only Prim counts; PlainFields
        // leaves it out for its NextPrim.
        QCOMPARE(names(store->fields(t, FieldSet::NonKeyFields)), (QStringList{"nulls", "second", "zeros"}));
        QCOMPARE(names(store->fields(t, FieldSet::PlainFields)), (QStringList{"nulls", "zeros"}));
        QCOMPARE(names(store->fields(t, FieldSet::KeyFields)), QStringList{"key"});
        QCOMPARE(names(store->fields(t, FieldSet::SecondKeyFields)), QStringList{"second"});
        const FieldRow nulls = store->fields(t, FieldSet::AllFields).first();
        QVERIFY(!nulls.Prim && !nulls.NextPrim && !nulls.YNNull && !nulls.FKey);
        // A NULL number is not turned into 0, as a NULL flag is turned into false: Length stays
        // without a value and its text is empty.
        QVERIFY(!nulls.Length);
        QCOMPARE(nulls.lengthText(), QString());
        QCOMPARE(nulls.CName, QString());
    }

    void fieldSetsAreOrderedBySeqNullFirstThenId()
    {
        auto store = Store::create(path("order.mdb"));
        const qint64 a = store->insertTable(TableRow{});
        const qint64 b = store->insertTable(TableRow{});
        // The rows go in out of order on purpose. Sorted, they are the two NULLs, then -2, 0, 5
        // and 5; rows with the same Seq keep the order of their IDs, so "five" comes before
        // "fiveAgain".
        store->insertField(field(a, 5, "five"));
        store->insertField(field(a, std::nullopt, "null1"));
        // With Seq 1 this row would stand between "zero" and "five" if a read did not keep to its
        // table.
        store->insertField(field(b, 1, "otherTable"));
        store->insertField(field(a, -2, "minus"));
        store->insertField(field(a, 5, "fiveAgain"));
        store->insertField(field(a, std::nullopt, "null2"));
        store->insertField(field(a, 0, "zero"));
        QCOMPARE(names(store->fields(a, FieldSet::AllFields)),
                 (QStringList{"null1", "null2", "minus", "zero", "five", "fiveAgain"}));
        // The field grid orders its own SELECT: the same order.
        QSqlQuery q(store->database());
        QVERIFY(q.exec(QString("SELECT FieldName FROM %1 WHERE TableID = %2 %3")
                           .arg(Store::sqlName(StoreTable::Fields))
                           .arg(a)
                           .arg(Store::fieldRowsOrderBy())));
        QStringList grid;
        while (q.next())
            grid << q.value(0).toString();
        QCOMPARE(grid, (QStringList{"null1", "null2", "minus", "zero", "five", "fiveAgain"}));
        QCOMPARE(names(store->fields(b, FieldSet::AllFields)), QStringList{"otherTable"});
        // A TableID that is not in the store gives an empty list and no error, so a caller that
        // must tell the two apart has to ask table() first.
        QVERIFY(store->fields(12345, FieldSet::AllFields).isEmpty());
    }

    void deleteTableRemovesExactlyItsRows()
    {
        auto store = Store::create(path("delete.mdb"));
        const qint64 a = store->insertTable(TableRow{});
        const qint64 b = store->insertTable(TableRow{});
        store->insertField(field(a, 1, "a1"));
        store->insertField(field(a, 2, "a2"));
        store->insertField(field(b, 1, "b1"));
        store->insertField(field(999, 1, "orphan")); // a row of no table: nothing removes it
        store->deleteTable(a);
        QVERIFY(!store->table(a));
        QVERIFY(store->table(b));
        // The schema declares no foreign key, so SQLite would not remove a1 and a2 along with
        // their table; deleteTable has to do it.
        QVERIFY(store->fields(a).isEmpty());
        QCOMPARE(names(store->fields(b)), QStringList{"b1"});
        QCOMPARE(names(store->fields(999)), QStringList{"orphan"});
    }

    void deleteFieldRemovesExactlyItsRow()
    {
        auto store = Store::create(path("delete-field.mdb"));
        const qint64 t = store->insertTable(TableRow{});
        store->insertField(field(t, 1, "keep1"));
        const qint64 gone = store->insertField(field(t, 2, "gone"));
        // lastInsertedKey() speaks of the latest insert, so it is asked before "keep2" goes in.
        QCOMPARE(store->lastInsertedKey(), gone);
        store->insertField(field(t, 3, "keep2"));
        store->deleteField(gone);
        QCOMPARE(names(store->fields(t)), (QStringList{"keep1", "keep2"}));
        // Deleting a row that is not there is no error. This differs from a row that is there and
        // that a trigger keeps from being deleted, which refuses the write in
        // skippedRowsRefuseTheWrite.
        store->deleteField(gone); // already gone: nothing else changes
        QCOMPARE(store->fields(t).size(), 2);
    }

    void copyTableCopiesEveryColumn()
    {
        auto store = Store::create(path("copy.mdb"));
        TableRow t;
        // Both kinds of quote are in the name, so a copy that pasted it into the SQL text without
        // care would fail or change it.
        t.TableName = "O'Brien's \"table\"";
        t.ClassName = "Obrien";
        t.PackName = "com.dao.o";
        const qint64 source = store->insertTable(t);
        FieldRow f = field(source, 7, "Name");
        f.FieldType = "VARCHAR2";
        f.Length = 20;
        f.Prim = true;
        f.YNNull = true;
        f.FKey = true;
        f.CName = QString::fromUtf8("名称");
        f.Desca = "d";
        f.Default = "x";
        store->insertField(f);
        store->insertField(field(source, std::nullopt, "First"));

        const qint64 copy = store->copyTable(source);
        QVERIFY(copy != source);
        // table() gives something that may be empty; dereferencing it is right here because
        // copyTable has just returned this key.
        const TableRow c = *store->table(copy);
        QCOMPARE(c.TableName, t.TableName);
        // Of the table row's texts checked here only TableName is carried over; ClassName and
        // PackName start empty in the copy. The field rows below are copied whole.
        QCOMPARE(c.ClassName, QString());
        QCOMPARE(c.PackName, QString());
        const FieldRows rows = store->fields(copy, FieldSet::AllFields);
        QCOMPARE(names(rows), (QStringList{"First", "Name"}));
        // "First" has no Seq and sorts ahead, although it was inserted second, so "Name" is at
        // index 1.
        const FieldRow &n = rows[1];
        QCOMPARE(n.Seq, std::optional<qint64>(7));
        QCOMPARE(n.FieldType, QString("VARCHAR2"));
        QCOMPARE(n.Length, std::optional<qint64>(20));
        // NextPrim was not set in the source. Checking that it is still false shows that the flags
        // are copied one by one and not all switched on.
        QVERIFY(n.Prim && n.YNNull && n.FKey && !n.NextPrim);
        QCOMPARE(n.CName, f.CName);
        QCOMPARE(n.Desca, QString("d"));
        QCOMPARE(n.Default, QString("x"));
        QCOMPARE(store->fields(source, FieldSet::AllFields).size(), 2);
    }

    void copyOfMissingTableLeavesNothing()
    {
        auto store = Store::create(path("copy-missing.mdb"));
        // The store is new and has no tables, so 42 is unknown. The check after it shows that no
        // empty copy was left behind.
        QVERIFY_THROWS_EXCEPTION(StoreError, store->copyTable(42));
        QVERIFY(store->tables().isEmpty());
    }

    void failedTransactionLeavesNothing()
    {
        auto store = Store::create(path("rollback.mdb"));
        // The first insert succeeds and the second breaks the limit of 50 characters. The
        // StoreError has to come out of transaction() and the first insert has to be undone with
        // it, so the store ends with no table.
        QVERIFY_THROWS_EXCEPTION(StoreError, store->transaction([&] {
            store->insertTable(TableRow{});
            TableRow tooLong;
            tooLong.TableName = QString(51, 'x');
            store->insertTable(tooLong);
        }));
        QVERIFY(store->tables().isEmpty());
        // The store stays usable after the rollback.
        store->insertTable(TableRow{});
        QCOMPARE(store->tables().size(), 1);
    }

    // A trigger that writes nothing may still skip the rows of a write (RAISE(IGNORE) in a BEFORE
    // trigger) without an error: each statement's change count tells, and the whole write is
    // undone. A trigger that skips no row leaves the write alone.
    void skippedRowsRefuseTheWrite_data()
    {
        QTest::addColumn<QStringList>("triggers");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("message"); // FILE: the store's path; empty: the write is made
        // Builds a trigger that drops rows silently. For example, skip("g", "INSERT",
        // "TFieldName", "NEW.Seq = 2") gives CREATE TRIGGER g BEFORE INSERT ON TFieldName WHEN
        // NEW.Seq = 2 BEGIN SELECT RAISE(IGNORE); END. Without a condition the WHEN part is left
        // out and the trigger fires for every row.
        auto skip = [](const QString &name, const QString &when, const QString &table, const QString &condition = {}) {
            return QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 %4BEGIN SELECT RAISE(IGNORE); END")
                .arg(name, when, table, condition.isEmpty() ? QString() : "WHEN " + condition + " ");
        };
        const QString fields = "FILE: not changed: a trigger on TFieldName skipped rows of the write (g); drop it to write";
        const QString tables = "FILE: not changed: a trigger on TTableName skipped rows of the write (g); drop it to write";
        QTest::newRow("insert on TTableName: import of a new table")
            << QStringList{skip("g", "INSERT", "TTableName")} << "import new" << tables;
        QTest::newRow("insert on TFieldName: import of a new table")
            << QStringList{skip("g", "INSERT", "TFieldName")} << "import new" << fields;
        // Of the three rows imported only the one with Seq 2 is skipped. Two rows do arrive, so it
        // is not enough to see that something was written.
        QTest::newRow("insert on TFieldName of one row: import of a new table")
            << QStringList{skip("g", "INSERT", "TFieldName", "NEW.Seq = 2")} << "import new" << fields;
        // SQLite compares table names without regard to case, so a trigger made on "tfieldname"
        // acts on TFieldName. The store must find it all the same and show its own spelling in the
        // message.
        QTest::newRow("delete on TFieldName: import in place of a table")
            << QStringList{skip("g", "DELETE", "tfieldname")} << "import replace" << fields;
        QTest::newRow("insert on TFieldName: import in place of a table")
            << QStringList{skip("g", "INSERT", "TFieldName")} << "import replace" << fields;
        QTest::newRow("delete on TFieldName: delete a field") << QStringList{skip("g", "DELETE", "TFieldName")}
                                                              << "delete field" << fields;
        QTest::newRow("delete on TFieldName: delete a table") << QStringList{skip("g", "DELETE", "TFieldName")}
                                                              << "delete table" << fields;
        QTest::newRow("delete on TTableName: delete a table") << QStringList{skip("g", "DELETE", "TTableName")}
                                                              << "delete table" << tables;
        QTest::newRow("insert on TTableName: copy a table") << QStringList{skip("g", "INSERT", "TTableName")}
                                                            << "copy table" << tables;
        QTest::newRow("insert on TFieldName: copy a table") << QStringList{skip("g", "INSERT", "TFieldName")}
                                                            << "copy table" << fields;
        // Only the triggers of the kind of write are named.
        QTest::newRow("two triggers on the insert, one on the delete")
            << QStringList{skip("h", "INSERT", "TFieldName"), skip("d", "DELETE", "TFieldName"),
                           skip("\"g x\"", "INSERT", "TFieldName", "NEW.Seq > 1")}
            << "import new" << "FILE: not changed: triggers on TFieldName skipped rows of the write (g x, h); drop them to write";
        // The imported rows have Seq 1 to 3, so the condition is never true and the write has to
        // go through with the trigger in place.
        QTest::newRow("a trigger that skips no row") << QStringList{skip("g", "INSERT", "TFieldName", "NEW.Seq = 99")}
                                                     << "import new" << QString();
        // After the insert the row is already in the table, and RAISE(IGNORE) only ends the
        // trigger's own program. Nothing is lost, so this must not be refused.
        QTest::newRow("RAISE(IGNORE) after the insert") << QStringList{"CREATE TRIGGER g AFTER INSERT ON TFieldName BEGIN "
                                                                       "SELECT RAISE(IGNORE); END"}
                                                        << "import replace" << QString();
    }
    void skippedRowsRefuseTheWrite()
    {
        QFETCH(QStringList, triggers);
        QFETCH(QString, write);
        QFETCH(QString, message);
        const QString file = path(QStringLiteral("skipped-%1.mdb").arg(QTest::currentDataTag()).replace(' ', '-').replace(':', '_'));
        Store::create(file, true);
        QCOMPARE(test::RawExec(file, triggers), QString());
        const QByteArray before = test::FileHash(file);
        auto store = Store::open(file);
        const FieldRows example = store->fields(1);
        // The example table has five fields; the case "delete field" relies on this when it takes
        // the third one.
        QCOMPARE(example.size(), 5);
        TableRow fresh;
        fresh.TableName = "Fresh";
        // The TableID 0 in these rows is only a filler: writeImport files them under the table
        // they come with, as the reads at the end show.
        const FieldRows three{field(0, 1, "a"), field(0, 2, "b"), field(0, 3, "c")};
        // This row carries TableID 1, so writeImport replaces the fields of that table. `fresh`
        // above has no key set and becomes a new table.
        TableRow inPlace = *store->table(1);
        QString error;
        try {
            if (write == "import new")
                store->writeImport({{fresh, three}});
            else if (write == "import replace")
                store->writeImport({{inPlace, three}});
            else if (write == "delete field")
                store->deleteField(example[2].ID);
            else if (write == "delete table")
                store->deleteTable(1);
            else if (write == "copy table")
                store->copyTable(1);
            else
                QFAIL("no such write");
        } catch (const StoreError &e) {
            error = e.message();
        }
        QCOMPARE(error, QString(message).replace("FILE", file));
        if (!message.isEmpty()) {
            // The store is closed before the hash is taken, so the file is seen as the undone
            // write left it for good. An import in place has both deletes and inserts to take
            // back.
            store.reset();
            QCOMPARE(test::FileHash(file), before);
            return;
        }
        // Made as without the trigger.
        if (write == "import new")
            QCOMPARE(names(store->fields(store->tables().last().TableID)), (QStringList{"a", "b", "c"}));
        else
            QCOMPARE(names(store->fields(1)), (QStringList{"a", "b", "c"}));
    }

    // Stores made by other programs, by a newer Orvane or by hand are refused, and left as they are.
    void openChecksStampAndSchema_data()
    {
        QTest::addColumn<QStringList>("statements"); // run on a fresh store, behind its back
        QTest::addColumn<QString>("message");
        // Two statements kept in one text and split at "; " below. The columns keep their names,
        // but STRICT and the CHECKs are gone, so a test for the column names would not notice.
        // Dropping the table also drops its index, yet the message is about the table: that is
        // what gets reported first.
        const QString loose = QStringLiteral("DROP TABLE TFieldName; CREATE TABLE TFieldName (ID INTEGER PRIMARY KEY "
                                             "AUTOINCREMENT, Seq INTEGER, TableID INTEGER, FieldName TEXT, FieldType TEXT, "
                                             "JavaType TEXT, Prim INTEGER, Length INTEGER, NextPrim INTEGER, YNNull INTEGER, "
                                             "CName TEXT, FKey INTEGER, Desca TEXT, \"Default\" TEXT)");
        QTest::newRow("loose tables, no STRICT or CHECK")
            << QStringList(loose.split("; ")) << "not an Orvane store (table TFieldName is not as Orvane makes it)";
        // CREATE TABLE AS SELECT takes over column names and values, but no key, no CHECK and no
        // STRICT. The index is dropped first, because it would otherwise follow the renamed table.
        QTest::newRow("a CHECK taken out")
            << QStringList{"DROP INDEX TFieldName_TableID", "ALTER TABLE TFieldName RENAME TO Old",
                           "CREATE TABLE TFieldName AS SELECT * FROM Old"}
            << "not an Orvane store (table TFieldName is not as Orvane makes it)";
        QTest::newRow("index missing") << QStringList{"DROP INDEX TFieldName_TableID"}
                                       << "not an Orvane store (index TFieldName_TableID is missing)";
        QTest::newRow("another program's file") << QStringList{"PRAGMA application_id = 1234"}
                                                << "not an Orvane store (application id 1234 is another program's)";
        // One above the current version, 2. When Store::kSchemaVersion goes up, this row and both
        // numbers in its message have to go up with it.
        QTest::newRow("newer store") << QStringList{"PRAGMA user_version = 3"}
                                     << "made by a newer Orvane (store version 3; this program reads up to version 2); "
                                        "not opened";
        // Without Scale and with both stamps at 0 the file looks like a store from before the
        // stamps, which would be upgraded. The index that is gone must stop it before the upgrade
        // starts.
        QTest::newRow("unstamped, other schema") << QStringList{"ALTER TABLE TFieldName DROP COLUMN Scale",
                                                                "PRAGMA application_id = 0", "PRAGMA user_version = 0",
                                                                "DROP INDEX TFieldName_TableID"}
                                                 << "not an Orvane store (index TFieldName_TableID is missing)";
    }
    void openChecksStampAndSchema()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, message);
        const QString p = path(QString("schema-%1.mdb").arg(QTest::currentDataTag()).replace(' ', '_'));
        {
            auto store = Store::create(p, true);
        }
        QCOMPARE(test::RawExec(p, statements), QString());
        const QByteArray before = test::FileHash(p);
        try {
            Store::open(p);
            QFAIL("open succeeded");
        } catch (const StoreError &e) {
            // The whole message is compared, with the path in front, so a change of wording in the
            // store shows here.
            QCOMPARE(e.message(), QString("%1: %2").arg(p, message));
        }
        QCOMPARE(test::FileHash(p), before);
        // An upgrade begins with a copy under this name. A refused store must not get one, even
        // where its stamp reads version 0.
        QVERIFY(!QFile::exists(p + ".version-0.bak"));
    }

    // Opening compares a store's schema with the text it makes: the text stores in use carry,
    // byte for byte, or every one of them is refused as not an Orvane store.
    void schemaIsTheTextStoresCarry()
    {
        const QString p = path("schema-text.mdb");
        Store::create(p);
        // sqlite_master keeps a CREATE statement as it was written, blanks and line breaks
        // included. Tidying the layout of the SQL in the store is therefore a change of the
        // schema, and this comparison catches it.
        QCOMPARE(test::RawValue(p, "SELECT sql FROM sqlite_master WHERE name = 'TTableName'"), QString(R"(CREATE TABLE TTableName (
    TableID   INTEGER PRIMARY KEY AUTOINCREMENT,
    TableName TEXT CONSTRAINT "TableName: at most 50 characters" CHECK (length(TableName) <= 50),
    PackName  TEXT CONSTRAINT "PackName: at most 50 characters" CHECK (length(PackName) <= 50),
    HeadInfo  TEXT CONSTRAINT "HeadInfo: at most 255 characters" CHECK (length(HeadInfo) <= 255),
    ClassName TEXT CONSTRAINT "ClassName: at most 50 characters" CHECK (length(ClassName) <= 50),
    Desca     TEXT CONSTRAINT "Desca: at most 50 characters" CHECK (length(Desca) <= 50)
) STRICT)"));
        // The line that starts with ", Scale" is how SQLite's ALTER TABLE ADD COLUMN leaves the
        // text: it puts the new column straight before the closing parenthesis. New stores carry
        // the same odd layout, so that they and the upgraded ones compare equal.
        QCOMPARE(test::RawValue(p, "SELECT sql FROM sqlite_master WHERE name = 'TFieldName'"), QString(R"(CREATE TABLE TFieldName (
    ID        INTEGER PRIMARY KEY AUTOINCREMENT,
    Seq       INTEGER CONSTRAINT "Seq: a 32-bit integer" CHECK (Seq BETWEEN -2147483648 AND 2147483647),
    TableID   INTEGER CONSTRAINT "TableID: a 32-bit integer" CHECK (TableID BETWEEN -2147483648 AND 2147483647),
    FieldName TEXT CONSTRAINT "FieldName: at most 50 characters" CHECK (length(FieldName) <= 50),
    FieldType TEXT CONSTRAINT "FieldType: at most 50 characters" CHECK (length(FieldType) <= 50),
    JavaType  TEXT CONSTRAINT "JavaType: at most 50 characters" CHECK (length(JavaType) <= 50),
    Prim      INTEGER CONSTRAINT "Prim: true or false" CHECK (Prim IN (0, 1)),
    Length    INTEGER CONSTRAINT "Length: a 32-bit integer" CHECK (Length BETWEEN -2147483648 AND 2147483647),
    NextPrim  INTEGER CONSTRAINT "NextPrim: true or false" CHECK (NextPrim IN (0, 1)),
    YNNull    INTEGER CONSTRAINT "YNNull: true or false" CHECK (YNNull IN (0, 1)),
    CName     TEXT CONSTRAINT "CName: at most 50 characters" CHECK (length(CName) <= 50),
    FKey      INTEGER CONSTRAINT "FKey: true or false" CHECK (FKey IN (0, 1)),
    Desca     TEXT CONSTRAINT "Desca: at most 255 characters" CHECK (length(Desca) <= 255),
    "Default" TEXT CONSTRAINT "Default: at most 50 characters" CHECK (length("Default") <= 50)
, Scale     INTEGER CONSTRAINT "Scale: an integer from -84 to 127" CHECK (Scale BETWEEN -84 AND 127)) STRICT)"));
        QCOMPARE(test::RawValue(p, "SELECT sql FROM sqlite_master WHERE name = 'TFieldName_TableID'"),
                 QString("CREATE INDEX TFieldName_TableID ON TFieldName (TableID, Seq)"));
    }

    void createStampsTheStore()
    {
        const QString p = path("stamp.mdb");
        Store::create(p);
        QCOMPARE(test::RawValue(p, "PRAGMA application_id"), QString::number(Store::kApplicationId));
        QCOMPARE(test::RawValue(p, "PRAGMA user_version"), QString::number(Store::kSchemaVersion));
        // Opening a current store changes nothing.
        const QByteArray before = test::FileHash(p);
        // The store returned is not kept, so it is closed again before the file is hashed.
        Store::open(p);
        QCOMPARE(test::FileHash(p), before);
    }

    // A store of the first Orvane: no stamp, the same schema. It is copied, then stamped.
    void unstampedStoreIsUpgradedAfterACopy()
    {
        const QString p = path("old.mdb");
        Store::create(p, true);
        QCOMPARE(test::Unstamp(p), QString());
        // Taken once the stamp is off, since the copy must hold the file as the upgrade found it.
        const QByteArray before = test::FileHash(p);
        {
            auto store = Store::open(p);
            QCOMPARE(store->tables().size(), 1);
            QCOMPARE(names(store->fields(store->tables()[0].TableID)).size(), 5);
        }
        QCOMPARE(test::FileHash(p + ".version-0.bak"), before);
        QCOMPARE(test::RawValue(p, "PRAGMA application_id"), QString::number(Store::kApplicationId));
        QCOMPARE(test::RawValue(p, "PRAGMA user_version"), QString::number(Store::kSchemaVersion));
        QCOMPARE(test::IntegrityCheck(p), QString("ok"));
        // Once upgraded, opening makes no second copy; an older copy is never overwritten.
        Store::open(p);
        // The second open found the stamps up to date. Had it made a copy, the first name would
        // have been taken and the copy would stand here under the second.
        QVERIFY(!QFile::exists(p + ".version-0-2.bak"));
        // Taken back once more, the store needs another upgrade. Its copy goes to the name with
        // -2, and the first copy still has the first hash.
        QCOMPARE(test::Unstamp(p), QString());
        Store::open(p);
        QCOMPARE(test::FileHash(p + ".version-0.bak"), before);
        QVERIFY(QFile::exists(p + ".version-0-2.bak"));
    }

    // A store that the build before Scale made (init --example, then an import): upgraded in
    // place after a byte-for-byte copy, every row as it was, and every pane of every table what
    // a new store of the same rows gives.
    void version1StoreIsUpgradedInPlace()
    {
        const QString old = path("version1.mdb"), fresh = path("version2.mdb"), made = path("made-as-version1.mdb");
        // The test works on a copy, because opening the file upgrades it and the original has to
        // stay at version 1 for the next run and for the copy test below.
        QVERIFY(QFile::copy(QStringLiteral(ORVANE_VERSION1_STORE), old));
        // QFile::copy takes the permissions over as well. The original may be read-only, and the
        // upgrade has to write.
        QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(test::RawValue(old, "PRAGMA user_version"), QStringLiteral("1"));
        // The store the tests make as one of version 1 carries the same schema text.
        Store::create(made);
        // Checks the helper against a real file of version 1, so that a store brought back by
        // ToVersion1 can stand for one in other tests.
        QCOMPARE(test::ToVersion1(made), QString());
        for (const char *name : {"TTableName", "TFieldName", "TFieldName_TableID"}) {
            const QString sql = QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(name);
            QCOMPARE(test::RawValue(made, sql), test::RawValue(old, sql));
        }
        const QByteArray before = test::FileHash(old);

        auto upgraded = Store::open(old);
        QCOMPARE(test::FileHash(old + ".version-1.bak"), before);
        QCOMPARE(test::RawValue(old, "PRAGMA user_version"), QStringLiteral("2"));
        QCOMPARE(test::IntegrityCheck(old), QStringLiteral("ok"));
        // The same rows in a new store of this build.
        auto store = Store::create(fresh);
        const QList<TableRow> tables = upgraded->tables();
        QCOMPARE(tables.size(), 3);
        store->transaction([&] {
            for (const TableRow &t : tables) {
                // A new store counts its keys up from 1. They match the old ones only if the rows
                // go in by the same order and without gaps; checking the returned keys makes sure
                // of that, so the rows can be compared whole, keys included.
                QCOMPARE(store->insertTable(t), t.TableID);
                for (const FieldRow &f : upgraded->fields(t.TableID, FieldSet::AllFields)) {
                    // The upgrade adds the column without a value, so an old row reads back with
                    // no Scale.
                    QVERIFY(!f.Scale);
                    QCOMPARE(store->insertField(f), f.ID);
                }
            }
        });
        // One text comes from the upgrade, the other from a new store. They must be equal, as
        // opening accepts only one text for the current version.
        QCOMPARE(test::RawValue(old, "SELECT sql FROM sqlite_master WHERE name = 'TFieldName'"),
                 test::RawValue(fresh, "SELECT sql FROM sqlite_master WHERE name = 'TFieldName'"));
        QCOMPARE(store->tables(), tables);
        for (const TableRow &t : tables) {
            QCOMPARE(upgraded->fields(t.TableID, FieldSet::AllFields), store->fields(t.TableID, FieldSet::AllFields));
            const RunResult a = RunGeneration(*upgraded, t.TableID, Templates::defaults());
            const RunResult b = RunGeneration(*store, t.TableID, Templates::defaults());
            QVERIFY2(a.ok() && b.ok(), qPrintable(a.error + b.error));
            for (int pane = 0; pane < kOutputKindCount; ++pane)
                QCOMPARE(a.texts[size_t(pane)], b.texts[size_t(pane)]);
        }
    }

    // A copy for a program that reads version 1: the schema text the builds before Scale made,
    // their stamp, the rows without Scale; the store itself unchanged, no file replaced.
    void copyAsVersion1IsAStoreOfVersion1()
    {
        const QString p = path("newer.mdb"), copy = path("newer-as-version1.mdb"), taken = path("taken.mdb");
        auto store = Store::create(p, true);
        const qint64 tableId = store->tables().first().TableID;
        // The only row with a Scale, so the copy has something to lose: version 1 has no column
        // for the 2.
        FieldRow scaled = field(tableId, 9, "AMOUNT");
        scaled.Scale = 2;
        store->insertField(scaled);
        const FieldRows rows = store->fields(tableId, FieldSet::AllFields);
        const QByteArray before = test::FileHash(p);

        store->copyAsVersion(copy, 1);
        QCOMPARE(test::FileHash(p), before);
        QCOMPARE(test::RawValue(copy, "PRAGMA user_version"), QStringLiteral("1"));
        QCOMPARE(test::RawValue(copy, "PRAGMA application_id"), QString::number(Store::kApplicationId));
        for (const char *name : {"TTableName", "TFieldName", "TFieldName_TableID"}) {
            const QString sql = QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(name);
            // The copy is measured against a real file of version 1 and not against a text kept
            // here, since a program of that version compares the schema it finds.
            QCOMPARE(test::RawValue(copy, sql), test::RawValue(QStringLiteral(ORVANE_VERSION1_STORE), sql));
        }
        // Opened by this build, the copy is upgraded as any store of version 1 is.
        const QByteArray copied = test::FileHash(copy);
        auto reopened = Store::open(copy);
        QCOMPARE(test::FileHash(copy + ".version-1.bak"), copied);
        // What should come back: the same rows and keys with Scale emptied. The upgrade brings the
        // column back, but not the value that the copy could not hold.
        FieldRows unscaled = rows;
        for (FieldRow &f : unscaled)
            f.Scale.reset();
        QCOMPARE(reopened->fields(tableId, FieldSet::AllFields), unscaled);
        QCOMPARE(reopened->tables(), store->tables());

        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. Even an empty file counts as taken.
        QVERIFY(QFile(taken).open(QIODevice::WriteOnly));
        const QByteArray empty = test::FileHash(taken);
        QVERIFY_THROWS_EXCEPTION(StoreError, store->copyAsVersion(taken, 1));
        QCOMPARE(test::FileHash(taken), empty);
        // A version above the current one is refused before the target is created, as the next
        // check shows.
        QVERIFY_THROWS_EXCEPTION(StoreError, store->copyAsVersion(path("none.mdb"), Store::kSchemaVersion + 1));
        QVERIFY(!QFile::exists(path("none.mdb")));
    }

    // The copy never replaces a file and never writes through a link: it takes the next free name.
    void upgradeCopyTakesAFreeName()
    {
        const QString p = path("old-taken.mdb");
        Store::create(p, true);
        QCOMPARE(test::Unstamp(p), QString());
        const QByteArray before = test::FileHash(p);
        // The link's target does not exist, and QFile::exists follows links, so it would call this
        // name free. Writing to it would then create "elsewhere". The next name is held by a
        // directory, so the copy lands on the third.
        QVERIFY(QFile::link(path("elsewhere"), p + ".version-0.bak"));
        QVERIFY(QDir().mkdir(p + ".version-0-2.bak"));
        Store::open(p);
        QCOMPARE(test::FileHash(p + ".version-0-3.bak"), before);
        QVERIFY(!QFile::exists(path("elsewhere")));
    }

    // Values a program without the schema's rules wrote: an error naming table, row and column,
    // never a converted value.
    void valuesOfTheWrongTypeAreErrors_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("found");
        QTest::newRow("Length as text") << "TFieldName" << "Length" << QVariant("long")
                                        << "column Length: text where an integer belongs";
        QTest::newRow("Length as a real") << "TFieldName" << "Length" << QVariant(1e300)
                                          << "column Length: a real number where an integer belongs";
        QTest::newRow("Seq beyond 32 bits") << "TFieldName" << "Seq" << QVariant(qint64(1) << 40)
                                            << "column Seq: the integer 1099511627776 where a 32-bit integer belongs";
        QTest::newRow("Prim as a word") << "TFieldName" << "Prim" << QVariant("yes")
                                        << "column Prim: text where an integer belongs";
        QTest::newRow("Prim 2") << "TFieldName" << "Prim" << QVariant(2) << "column Prim: the integer 2 where 0 or 1 belongs";
        QTest::newRow("FieldName as a number") << "TFieldName" << "FieldName" << QVariant(7)
                                               << "column FieldName: the integer 7 where text belongs";
        QTest::newRow("ClassName as a blob") << "TTableName" << "ClassName" << QVariant(QByteArray("\x01\x02", 2))
                                             << "column ClassName: a blob where text belongs";
    }
    void valuesOfTheWrongTypeAreErrors()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, found);
        const QString p = path(QString("types-%1.mdb").arg(QTest::currentDataTag()).replace(' ', '_'));
        qint64 tableId = 0, fieldId = 0;
        {
            // The block closes the store before the value is put into the file, and the later open
            // starts with nothing remembered.
            auto store = Store::create(p);
            tableId = store->insertTable(TableRow{});
            store->insertField(field(tableId, 1, "first"));
            fieldId = store->insertField(field(tableId, 2, "second"));
        }
        const qint64 row = table == "TTableName" ? tableId : fieldId;
        QCOMPARE(test::PutForeignValue(p, table, column, row, value), QString());
        // Opening succeeds in spite of the value: it compares stamp and schema, which are in
        // order, while values are checked when they are read.
        auto store = Store::open(p);
        const QString where = table == "TTableName" ? QString("TTableName row TableID %1").arg(row)
                                                    : QString("TFieldName row ID %1").arg(row);
        const QString expected = QString("%1: wrong value in %2, %3").arg(p, where, found);
        try {
            if (table == "TTableName") {
                store->tables();
                QFAIL("tables() read the value");
            }
            store->fields(tableId);
            QFAIL("fields() read the value");
        } catch (const StoreError &e) {
            QCOMPARE(e.message(), expected);
        }
        // Reading the list of tables and reading the one table are two calls; both have to refuse
        // the row.
        if (table == "TTableName")
            QVERIFY_THROWS_EXCEPTION(StoreError, store->table(tableId));
        // The reads that failed let go of the file: a write still goes through.
        store->insertTable(TableRow{});
    }

    // The fields of many tables from one statement are, table by table, what the read of each
    // table alone gives, in whatever order the tables are taken: every column, NULL and empty
    // texts apart, tables without fields, a TableID not in the store.
    void fieldsOfTablesAreEachTablesOwn_data()
    {
        QTest::addColumn<QList<int>>("order"); // indexes into the tables made below; 4: no such table
        QTest::newRow("store order") << QList<int>{0, 1, 2, 3};
        QTest::newRow("backwards") << QList<int>{3, 2, 1, 0};
        QTest::newRow("mixed, with a missing table") << QList<int>{2, 4, 0, 3, 1};
        QTest::newRow("one table") << QList<int>{1};
    }
    void fieldsOfTablesAreEachTablesOwn()
    {
        QFETCH(QList<int>, order);
        const QString p = path(QString("many-%1.mdb").arg(QTest::currentDataTag()).replace(' ', '_'));
        QList<qint64> ids;
        {
            auto store = Store::create(p);
            for (int t = 0; t < 4; ++t)
                ids << store->insertTable(TableRow{});
            // A fifth entry with a TableID that no table has, 100 above the last. Index 4 in
            // `order` picks it, and its list of fields must simply be empty.
            ids << ids.last() + 100;
            // This row fills the columns with awkward values: text outside the 16-bit range, a
            // negative Length, an empty Desca, quotes in Default and the lowest Scale allowed,
            // -84.
            FieldRow full = field(ids[0], 2, QString::fromUtf8("名称 😀"));
            full.FieldType = "VARCHAR2";
            full.Prim = full.NextPrim = full.YNNull = full.FKey = true;
            full.Length = -7;
            full.CName = QString::fromUtf8("中文");
            full.Desca = "";
            full.Default = "'x'";
            full.Scale = -84;
            store->insertField(full);
            store->insertField(field(ids[0], std::nullopt, "nullSeq"));
            store->insertField(field(ids[0], 2, "sameSeq"));
            store->insertField(field(ids[2], 1, "c1"));
            // The name has a NUL character in the middle. A read that stopped at the first NUL
            // would return "with" only.
            store->insertField(field(ids[2], 1, QString("with") + QChar(0) + "nul"));
            // Seq runs from 40 down to 1 while the IDs go up, so rows returned in the order of
            // insertion would come out exactly backwards.
            for (int f = 0; f < 40; ++f)
                store->insertField(field(ids[3], 40 - f, QString("d%1").arg(f)));
            // Table 1 has no fields.
        }
        auto store = Store::open(p);
        // As a local declared before `many`, the snapshot is still there at the last take() and
        // ends after `many` is destroyed. Both ways of reading are compared inside it.
        Store::ReadSnapshot snapshot(*store);
        QList<qint64> chosen;
        for (const int i : order)
            chosen << ids[i];
        TablesFields many = store->fieldsOfTables(chosen);
        for (const qint64 id : std::as_const(chosen)) {
            const FieldRows taken = many.take(id), alone = store->fields(id);
            QCOMPARE(names(taken), names(alone));
            QVERIFY(taken == alone);
            for (qsizetype i = 0; i < taken.size(); ++i) {
                // For QString, == treats null and empty as equal, so the comparison of the rows
                // cannot tell NULL from "". isNull() does.
                QCOMPARE(taken[i].Desca.isNull(), alone[i].Desca.isNull());
                QCOMPARE(taken[i].Default.isNull(), alone[i].Default.isNull());
            }
        }
    }

    // A Scale outside Oracle's range, which the schema's CHECK keeps out, is refused by both reads.
    void scaleOutsideItsRangeIsAnError()
    {
        const QString p = path("scale-range.mdb");
        qint64 tableId = 0, fieldId = 0;
        {
            auto store = Store::create(p);
            tableId = store->insertTable(TableRow{});
            FieldRow f = field(tableId, 1, "amount");
            // The highest value allowed is stored in the normal way and read back, so the range is
            // shown to include its end.
            f.Scale = 127;
            store->insertField(f);
            QCOMPARE(store->fields(tableId).value(0).Scale, std::optional<qint64>(127));
            fieldId = store->insertField(field(tableId, 2, "rate"));
        }
        QCOMPARE(test::RawExec(p, {"PRAGMA ignore_check_constraints = ON",
                                   QString("UPDATE TFieldName SET Scale = 128 WHERE ID = %1").arg(fieldId)}),
                 QString());
        auto store = Store::open(p);
        const QString expected = QString("%1: wrong value in TFieldName row ID %2, column Scale: the integer 128 where an "
                                         "integer from -84 to 127 belongs")
                                     .arg(p)
                                     .arg(fieldId);
        // Makes sure that the read does throw; the try block after it looks only at the text of
        // the message.
        QVERIFY_THROWS_EXCEPTION(StoreError, store->fields(tableId));
        try {
            store->fields(tableId);
        } catch (const StoreError &e) {
            QCOMPARE(e.message(), expected);
        }
        Store::ReadSnapshot snapshot(*store);
        // This call itself goes through; the bad value is reported by take().
        TablesFields many = store->fieldsOfTables({tableId});
        try {
            many.take(tableId);
            QFAIL("the many-table read took Scale 128");
        } catch (const StoreError &e) {
            QCOMPARE(e.message(), expected);
        }
    }

    // A value the strict read refuses, in one table of many: that table fails with the message
    // of its read alone, when it is taken; the tables before and after it are read all the same.
    void fieldsOfTablesFailAtTheTableThatFails_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QVariant>("length"); // the bad row's Length
        QTest::addColumn<QString>("why");
        const QString text = "text where an integer belongs";
        QTest::newRow("in store order") << QList<int>{0, 1, 2} << QVariant("long") << text;
        QTest::newRow("the bad one first") << QList<int>{1, 2, 0} << QVariant("long") << text;
        QTest::newRow("the bad one last") << QList<int>{2, 0, 1} << QVariant("long") << text;
        // An integer the column cannot hold, which a 64-bit read would take as it stands.
        QTest::newRow("2^33 in an Int32 column") << QList<int>{0, 1, 2} << QVariant(qint64(1) << 33)
                                                 << "the integer 8589934592 where a 32-bit integer belongs";
        QTest::newRow("-2^33 in an Int32 column, bad one last")
            << QList<int>{2, 0, 1} << QVariant(-(qint64(1) << 33)) << "the integer -8589934592 where a 32-bit integer belongs";
    }
    void fieldsOfTablesFailAtTheTableThatFails()
    {
        QFETCH(QList<int>, order);
        QFETCH(QVariant, length);
        QFETCH(QString, why);
        const QString p = path(QString("bad-many-%1.mdb").arg(QTest::currentDataTag()).replace(' ', '_'));
        QList<qint64> ids;
        qint64 bad = 0;
        {
            auto store = Store::create(p);
            for (int t = 0; t < 3; ++t) {
                ids << store->insertTable(TableRow{});
                store->insertField(field(ids[t], 1, "first"));
                const qint64 second = store->insertField(field(ids[t], 2, "second"));
                store->insertField(field(ids[t], 3, "third"));
                // The bad row is the middle one of the middle table, so there are good rows before
                // and after it in its own table as well as in its neighbours.
                if (t == 1)
                    bad = second;
            }
        }
        QCOMPARE(test::PutForeignValue(p, "TFieldName", "Length", bad, length), QString());
        auto store = Store::open(p);
        Store::ReadSnapshot snapshot(*store);
        const QString expected = QString("%1: wrong value in TFieldName row ID %2, column Length: %3").arg(p).arg(bad).arg(why);
        // The strict read of the table alone says the same.
        try {
            store->fields(ids[1]);
            QFAIL("the strict read took the bad row");
        } catch (const StoreError &e) {
            QCOMPARE(e.message(), expected);
        }
        QList<qint64> chosen;
        for (const int i : order)
            chosen << ids[i];
        TablesFields many = store->fieldsOfTables(chosen);
        for (const int i : order) {
            // The other tables must come back complete even when the bad one was taken first. The
            // rows of the bad table that were not read, such as "third", must not turn up in the
            // next table.
            if (i != 1) {
                QCOMPARE(names(many.take(ids[i])), (QStringList{"first", "second", "third"}));
                continue;
            }
            try {
                many.take(ids[i]);
                QFAIL("the bad table was read");
            } catch (const StoreError &e) {
                QCOMPARE(e.message(), expected);
            }
        }
    }

    // A damaged page ends no read early: every read of it is an error saying so.
    void damagedPagesAreErrors_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("TTableName") << "TTableName";
        QTest::newRow("TFieldName") << "TFieldName";
    }
    void damagedPagesAreErrors()
    {
        QFETCH(QString, table);
        const QString p = path(QString("damaged-%1.mdb").arg(table));
        test::MakeLargeStore(p);
        // The result is checked so that the test does not go on with a file in which no page was
        // damaged.
        QVERIFY(test::ZeroLeafPage(p, table) > 0);
        const QString message = QString("%1: the store is damaged (database disk image is malformed)").arg(p);
        // Opening does not touch the damaged page and succeeds. It is the read that has to fail,
        // with an error and not with a shorter list.
        auto store = Store::open(p);
        try {
            if (table == "TTableName") {
                store->tables();
                QFAIL("tables() read the damaged page");
            }
            store->fields(1);
            QFAIL("fields() read the damaged page");
        } catch (const StoreError &e) {
            QCOMPARE(e.message(), message);
        }
        if (table == "TFieldName") {
            try {
                // fieldsOfTables and take stand in one statement inside the try, so the error may
                // come from either of them.
                store->fieldsOfTables({1, 2, 3}).take(1);
                QFAIL("fieldsOfTables() read the damaged page");
            } catch (const StoreError &e) {
                QCOMPARE(e.message(), message);
            }
        }
        QVERIFY_THROWS_EXCEPTION(StoreError, store->checkIntegrity());
        // An import writes nothing into it, wherever the damage is.
        const QByteArray before = test::FileHash(p);
        TableRow fresh;
        fresh.TableName = "fresh";
        try {
            // The import adds a table that has nothing to do with the damaged rows and is refused
            // all the same. Only the beginning of the message is compared, as the detail in the
            // parentheses depends on where the damage is.
            store->writeImport({{fresh, {field(0, 1, "id")}}});
            QFAIL("writeImport wrote into a damaged store");
        } catch (const StoreError &e) {
            QVERIFY2(e.message().startsWith(p + ": the store is damaged ("), qPrintable(e.message()));
        }
        QCOMPARE(test::FileHash(p), before);
    }

    // In the style of every message (and of `tables`): \xHH below U+0100, else \uHHHH.
    void messagesAreOneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line breaks and tab") << "a\nb\r\tc" << "a\\nb\\r\\tc";
        QTest::newRow("escape sequence") << "x\x1b[31my" << "x\\x1B[31my";
        // The NUL is appended as a QChar, since a C string literal would end there.
        QTest::newRow("DEL and NUL") << QString("d\x7f") + QChar(0) << "d\\x7F\\x00";
        QTest::newRow("right-to-left override") << QString("evil") + QChar(0x202e) + "fdp.exe" << "evil\\u202Efdp.exe";
        QTest::newRow("zero-width space and line separator") << QString("a") + QChar(0x200b) + QChar(0x2028) + "b"
                                                              << "a\\u200B\\u2028b";
        QTest::newRow("Chinese and emoji stay") << QString::fromUtf8("表名 😀") << QString::fromUtf8("表名 😀");
    }
    void messagesAreOneLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(StoreError(text).message(), shown);
        // what() must carry the same escaped text, in UTF-8, for handlers that know only
        // std::exception.
        QCOMPARE(QString::fromStdString(StoreError(text).what()), shown);
    }
};

// Gives the tests a QCoreApplication without any GUI. The moc file is included after it because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
