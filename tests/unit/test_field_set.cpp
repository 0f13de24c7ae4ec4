// The one rule that splits a table's field rows into the sets the generators walk.

#include "model/field_set.h"

#include <QTest>

using namespace orvane;

class TestFieldSet : public QObject {
    Q_OBJECT

private slots:
    // Each data row names three flags and the answer expected from each of the five sets.
    void membershipByFlags_data()
    {
        QTest::addColumn<bool>("prim");
        QTest::addColumn<bool>("nextPrim");
        QTest::addColumn<bool>("otherFlags"); // YNNull and FKey, which no set looks at
        // Expected membership in AllFields, NonKeyFields, PlainFields, KeyFields, SecondKeyFields.
        QTest::addColumn<QList<bool>>("member");
        QTest::newRow("no flag") << false << false << false << QList<bool>{true, true, true, false, false};
        QTest::newRow("key") << true << false << false << QList<bool>{true, false, false, true, false};
        QTest::newRow("second key") << false << true << false << QList<bool>{true, true, false, false, true};
        // Prim alone keeps a row out of NonKeyFields: with both flags the row is in KeyFields and
        // SecondKeyFields at once, while NextPrim without Prim, one row up, still counts as
        // non-key.
        QTest::newRow("key and second key") << true << true << false << QList<bool>{true, false, false, true, true};
        QTest::newRow("nullable foreign key") << false << false << true << QList<bool>{true, true, true, false, false};
    }
    void membershipByFlags()
    {
        QFETCH(bool, prim);
        QFETCH(bool, nextPrim);
        QFETCH(bool, otherFlags);
        QFETCH(QList<bool>, member);
        FieldRow row;
        row.Prim = prim;
        row.NextPrim = nextPrim;
        // One column drives both flags, so the nullable foreign key must get the same five answers
        // as the row without a flag.
        row.YNNull = otherFlags;
        row.FKey = otherFlags;
        const FieldSet sets[] = {FieldSet::AllFields, FieldSet::NonKeyFields, FieldSet::PlainFields,
                                 FieldSet::KeyFields, FieldSet::SecondKeyFields};
        // The index is all that ties an expectation to its set, so sets and member must keep the
        // same order; a failure prints it, and set 2 means PlainFields.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(InFieldSet(row, sets[i]) == member[i], qPrintable(QStringLiteral("set %1").arg(i)));
    }
};

QTEST_GUILESS_MAIN(TestFieldSet)
#include "test_field_set.moc"
