#include <QTest>
class TestImportRoundTrip : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(TestImportRoundTrip)
#include "test_import_roundtrip.moc"
