// The window on a damaged store: it says so, shows nothing of it and writes nothing.

#include "gui_support.h"
#include "store_faults.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

using namespace orvane;
using namespace orvane::gui;

// Runs the main window and the grid model against stores that were damaged or altered on purpose,
// and checks what they report and what they leave alone. Tests of damage copy one large sound
// store into a directory of their own, spoil the copy and then open it. The test of a single bad
// value builds a small store instead and alters it while the window is open. In the window tests a
// DialogWatcher collects the message boxes, so the wording and number of the messages can be
// compared after each action.
class TestWindowFaults : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Shared by the tests and only ever copied: damage done to it directly would carry over into
    // later rows.
    QString large;

private slots:
    void initTestCase()
    {
        large = dir.filePath("large.mdb");
        test::MakeLargeStore(large);
    }

    void damagedStoreIsNotShown_data()
    {
        QTest::addColumn<QString>("table"); // whose page is zeroed; the index: one byte of an entry changed
        QTest::addColumn<bool>("stamped");
        QTest::addColumn<QString>("reason");
        // SQLite's own wording for a page it cannot parse. The index row expects another reason,
        // since there the entries have to be compared with the field rows.
        const QString malformed = "database disk image is malformed";
        QTest::newRow("TTableName page") << "TTableName" << true << malformed;
        QTest::newRow("TFieldName page") << "TFieldName" << true << malformed;
        QTest::newRow("TTableName page, unstamped store") << "TTableName" << false << malformed;
        QTest::newRow("entry of the index on TableID")
            << "TFieldName_TableID" << true << "the index TFieldName_TableID does not match the field rows of TFieldName";
    }
    void damagedStoreIsNotShown()
    {
        QFETCH(QString, table);
        QFETCH(bool, stamped);
        QFETCH(QString, reason);
        QTemporaryDir local;
        const QString path = local.filePath("Orvane.mdb");
        QVERIFY(QFile::copy(large, path));
        if (!stamped)
            QCOMPARE(test::Unstamp(path), QString());
        // Each kind of damage is checked to have happened; otherwise the test would go on with a
        // sound store.
        if (table == "TFieldName_TableID")
            QCOMPARE(test::ChangeIndexEntry(path, 7, 0), QString());
        else
            QVERIFY(test::ZeroLeafPage(path, table) > 0);
        // Hashed after the damage and before the window opens, so a later difference can only come
        // from the window.
        const QByteArray before = test::FileHash(path);
        const QString message = path + ": the store is damaged (" + reason + ")";

        // Created before the window to catch the message on opening, and outlives it to catch one
        // on closing.
        DialogWatcher dialogs;
        {
            MainWindow form(path);
            form.show();
            Settle();
            // The user's words in the box, the store's own under 详细信息.
            QCOMPARE(dialogs.texts, QStringList{QStringLiteral("无法打开元数据文件 %1。").arg(QDir::toNativeSeparators(path))});
            QCOMPARE(dialogs.details, QStringList{message});
            QVERIFY(!form.store());
            QCOMPARE(form.tables()->rowCount(), 0);
            QCOMPARE(form.fields()->rowCount(), 0);
            // Generate, copy and insert find no store, and say why.
            form.generate();
            form.copyTable();
            form.tables()->insert();
            // One message from opening plus one each from generate, copyTable and insert makes 4;
            // the loop starts at 1 to skip the first.
            QCOMPARE(dialogs.texts.size(), 4);
            for (int i = 1; i < 4; ++i) {
                QVERIFY2(dialogs.texts[i].startsWith(QStringLiteral("没有打开元数据文件")), qPrintable(dialogs.texts[i]));
                QCOMPARE(dialogs.details[i], message);
            }
            QVERIFY(form.pane("reVO")->toPlainText().startsWith(QString::fromUtf8("在这里生成java VO")));
            form.close();
        }
        QCOMPARE(dialogs.texts.size(), 4);
        QCOMPARE(test::FileHash(path), before);
        QCOMPARE(QDir(local.path()).entryList(QDir::Files), QStringList{"Orvane.mdb"});
    }

    // A value another program wrote against the schema's rules: the run's strict read refuses
    // it, and Generate says so in the user's words and fills nothing.
    void generateOnUnreadableRow()
    {
        QTemporaryDir local;
        const QString path = local.filePath("Orvane.mdb");
        const QList<qint64> ids = MakeTwoTables(path);
        DialogWatcher dialogs;
        MainWindow form(path);
        form.show();
        Settle();
        // No message so far, so the single one expected below must come from generate().
        QVERIFY2(dialogs.texts.isEmpty(), qPrintable(dialogs.all()));
        QCOMPARE(form.fieldTableId(), ids[0]);
        // Written while the window is open: opening would have refused the store.
        QCOMPARE(test::PutForeignValue(path, "TFieldName", "Length", 1, "long"), QString());
        form.generate();
        QCOMPARE(dialogs.texts, QStringList{QStringLiteral("无法读取这个表的定义，代码没有生成。")});
        QVERIFY2(dialogs.details[0].contains("Length"), qPrintable(dialogs.details[0]));
        QCOMPARE(form.pane("reVO")->toPlainText(), QString());
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("paneState"))->text(), QString());
        auto *findings = form.findChild<QListWidget *>(QStringLiteral("findingsList"));
        QCOMPARE(findings->count(), 1);
        QCOMPARE(findings->item(0)->text(), QStringLiteral("无法读取这个表的定义，没有检查。"));
    }

    // The grids' own reads: a damaged page ends Qt's fetch early, which the model reports.
    void gridModelReportsDamagedPages_data()
    {
        QTest::addColumn<StoreTable>("which");
        QTest::newRow("TTableName") << StoreTable::Tables;
        QTest::newRow("TFieldName") << StoreTable::Fields;
    }
    void gridModelReportsDamagedPages()
    {
        QFETCH(StoreTable, which);
        const QString table = Store::sqlName(which);
        QTemporaryDir local;
        const QString path = local.filePath("Orvane.mdb");
        QVERIFY(QFile::copy(large, path));
        {
            // This block closes the sound store before its file is changed, so no open connection
            // can answer from cached pages.
            auto store = Store::open(path);
            StoreTableModel sound(*store, which, nullptr);
            QVERIFY(sound.selectAll());
            QCOMPARE(sound.rowCount(), table == "TTableName" ? 1000 : 1999);
        }
        QVERIFY(test::ZeroLeafPage(path, table) > 0);
        // Opening still succeeds here; the damage shows only once selectAll() reads the rows.
        auto store = Store::open(path);
        StoreTableModel model(*store, which, nullptr);
        QVERIFY(!model.selectAll());
        // Rows read before the bad page may remain in the model, so the count is only known to
        // fall short.
        QVERIFY(model.rowCount() < (table == "TTableName" ? 1000 : 1999));
        QCOMPARE(store->errorFrom(model.lastError()).message(),
                 path + ": the store is damaged (database disk image is malformed)");
    }
};

QTEST_MAIN(TestWindowFaults)
#include "test_window_faults.moc"
