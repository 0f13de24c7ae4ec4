// The export as the window calls it: progress, cancel and the result, without the executable.
#include "export/export.h"
#include "store/store.h"
#include "text/text.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

class TestExportApi : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<Store> store;

    QStringList entriesOf(const QString &path) const
    {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        store = Store::create(dir.filePath("Orvane.mdb"), true);
        TableRow t;
        t.TableName = "SECOND";
        t.ClassName = "Second";
        store->insertTable(t);
        t.TableName = "DUP";
        t.ClassName = "userinfo"; // one folder with UserInfo where case does not count
        store->insertTable(t);
    }

    void progressCountsTables()
    {
        ExportRequest request;
        request.tableIds = {1, 2};
        request.outDir = dir.filePath("progress");
        QList<std::pair<int, int>> calls;
        const ExportResult r = ExportTables(*store, request, [&](int done, int total) {
            calls << std::pair{done, total};
            return true;
        });
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.tablesWritten, 2);
        QCOMPARE(r.filesWritten, 16);
        QCOMPARE(calls, (QList<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
        QCOMPARE(entriesOf(request.outDir), (QStringList{"Second", "UserInfo"}));
    }

    // Cancelling at any point before the folders are swapped writes nothing, also no folder.
    void cancelWritesNothing_data()
    {
        QTest::addColumn<int>("cancelAt");
        QTest::newRow("before the first table") << 0;
        QTest::newRow("after the first table") << 1;
        QTest::newRow("after the last table") << 2;
    }
    void cancelWritesNothing()
    {
        QFETCH(int, cancelAt);
        ExportRequest request;
        request.tableIds = {1, 2};
        request.outDir = dir.filePath(QString("cancel-%1/out").arg(cancelAt));
        const ExportResult r = ExportTables(*store, request, [&](int done, int) { return done < cancelAt; });
        QCOMPARE(r.error, QString("export cancelled; nothing written"));
        QCOMPARE(r.tablesWritten, 0);
        QVERIFY(!QFileInfo::exists(dir.filePath(QString("cancel-%1").arg(cancelAt))));
    }

    void refusalIsOneLineOfResult()
    {
        ExportRequest request;
        request.allTables = true;
        request.outDir = dir.filePath("refused");
        const ExportResult r = ExportTables(*store, request);
        QCOMPARE(r.error, QString("table 3: ClassName 'userinfo' is chosen twice (table 1 has it too); nothing written"));
        QVERIFY(!QFileInfo::exists(request.outDir));
    }

    void escapeControls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "a\\b 页" << "a\\b 页";
        QTest::newRow("line ends and tab") << "a\r\nb\tc" << "a\\r\\nb\\tc";
        QTest::newRow("C0, DEL and C1") << QString("\x01\x7f") + QChar(0x85) << "\\x01\\x7F\\x85";
        QTest::newRow("format characters") << QString(QChar(0x202E)) + QChar(0x200B) + QChar(0xFEFF)
                                           << "\\u202E\\u200B\\uFEFF";
        QTest::newRow("line separator") << QString(QChar(0x2028)) << "\\u2028";
        QTest::newRow("half a surrogate pair") << QString(QChar(0xD800)) + "x" << "\\uD800x";
        QTest::newRow("whole surrogate pair") << QString::fromUcs4(U"\U0001F600") << QString::fromUcs4(U"\U0001F600");
    }
    void escapeControls()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(EscapeControls(text), shown);
        QCOMPARE(HasControls(text), text != shown);
    }
};

QTEST_GUILESS_MAIN(TestExportApi)
#include "test_export_api.moc"
