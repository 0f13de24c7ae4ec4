// Orvane's own Oracle script, read back by the import, gives back what the store said.
#include "import/ddl_import.h"
#include "run/run.h"
#include "store/store.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

// Types the script writes back as Oracle reads them; `bare`: may stand without a Length, which
// then reads back as none (CHAR, NCHAR and TIMESTAMP would read back as Oracle's defaults).
struct TypeCase {
    const char *name;
    int maxLength;
    bool bare;
};
const TypeCase kTypes[] = {
    {"NUMBER", 38, true},   {"VARCHAR2", 4000, true}, {"NVARCHAR2", 2000, true}, {"CHAR", 2000, false},
    {"NCHAR", 1000, false}, {"DATE", 7, true},        {"TIMESTAMP", 9, false},   {"RAW", 2000, true},
    {"FLOAT", 126, true},   {"CLOB", 0, true},        {"BLOB", 0, true},         {"LONG", 0, true},
};

// Binary columns the import leaves out (kept in a key, which Orvane's keys never are here).
bool Binary(const QString &type) { return type == QLatin1String("RAW") || type == QLatin1String("BLOB"); }

class Random {
public:
    explicit Random(quint32 seed) : m_r(seed) {}
    int below(int n) { return int(m_r.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // An unquoted Oracle name: a letter, then letters, digits, _, $ and #.
    QString tableName()
    {
        static const QString first = QStringLiteral("ABCXYZabcxyz用户表");
        static const QString rest = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_$#订单");
        QString s(first[below(int(first.size()))]);
        for (int n = below(30); n > 0; --n)
            s += rest[below(int(rest.size()))];
        return s;
    }
    // A column name: the script quotes it upper-cased, so anything but '"' will do.
    QString fieldName()
    {
        static const QString chars = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_ $#-名称");
        QString s;
        for (int n = 1 + below(20); n > 0; --n)
            s += chars[below(int(chars.size()))];
        return s.trimmed().isEmpty() ? QStringLiteral("c") : s;
    }

private:
    QRandomGenerator m_r;
};

// A random table: returns its TableID.
qint64 AddRandomTable(Store &store, Random &r, QSet<QString> &names)
{
    TableRow t;
    do
        t.TableName = r.tableName();
    while (names.contains(t.TableName.toUpper()));
    names.insert(t.TableName.toUpper());
    t.ClassName = QStringLiteral("C");
    const qint64 id = store.insertTable(t);
    const int count = 1 + r.below(12);
    QSet<QString> fieldNames;
    const int key = r.chance(70) ? r.below(count) : -1;
    // The second key is the database's too: a column of the key constraint.
    const int second = key >= 0 && count > 1 && r.chance(40) ? (key + 1 + r.below(count - 1)) % count : -1;
    for (int i = 0; i < count; ++i) {
        FieldRow f;
        f.TableID = id;
        f.Seq = r.chance(10) ? std::nullopt : std::optional<qint64>(r.below(20));
        do
            f.FieldName = r.fieldName();
        while (fieldNames.contains(f.FieldName.toUpper()));
        fieldNames.insert(f.FieldName.toUpper());
        const TypeCase *type = &kTypes[r.below(int(std::size(kTypes)))];
        // Oracle keeps LONG and LOB columns out of keys.
        while ((i == key || i == second) && (type->maxLength == 0 || Binary(type->name)))
            type = &kTypes[r.below(int(std::size(kTypes)))];
        f.FieldType = QString::fromLatin1(type->name);
        if (type->maxLength > 0 && (!type->bare || r.chance(80)))
            f.Length = 1 + r.below(type->maxLength);
        f.JavaType = QStringLiteral("String");
        f.YNNull = r.chance(50);
        // A flag the script does not write.
        f.FKey = r.chance(20);
        if (i == key || i == second) {
            f.Prim = i == key;
            f.NextPrim = i == second;
            f.YNNull = false; // a key column is NOT NULL in Oracle
            if (!f.Length && f.FieldType != QLatin1String("NUMBER"))
                f.Length = 1 + r.below(type->maxLength); // a key that is no int needs its Length
        }
        store.insertField(f);
    }
    return id;
}

// The part of the Oracle pane before its select statement.
QString CreateTableOf(const QString &pane)
{
    const qsizetype at = pane.indexOf(QStringLiteral("\nselect "));
    return at < 0 ? pane : pane.left(at + 1);
}

} // namespace

class TestImportRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void randomStores_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 60; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomStores()
    {
        QFETCH(quint32, seed);
        Random r(seed);
        QTemporaryDir dir;
        auto source = Store::create(dir.filePath(QStringLiteral("source.mdb")));
        QSet<QString> names;
        source->transaction([&] {
            for (int n = 1 + r.below(8); n > 0; --n)
                AddRandomTable(*source, r, names);
        });

        // Every table's script, in one file each, as `show --pane oracle` writes them.
        QList<ImportFile> files;
        const QList<TableRow> tables = source->tables();
        for (const TableRow &t : tables) {
            const RunResult run = RunGeneration(*source, t.TableID, Templates::defaults());
            QVERIFY2(run.ok(), qPrintable(run.error));
            files << ImportFile{t.TableName + QStringLiteral(".sql"), CreateTableOf(run.text(OutputKind::Oracle)).toUtf8()};
        }
        auto target = Store::create(dir.filePath(QStringLiteral("target.mdb")));
        const ImportPreview preview = PreviewImport(files, ImportOptions{}, target->tables());
        const QList<qint64> ids = target->writeImport(preview.storeRows());
        QCOMPARE(ids.size(), tables.size());

        for (qsizetype i = 0; i < tables.size(); ++i) {
            const std::optional<TableRow> back = target->table(ids[i]);
            QVERIFY(back);
            QCOMPARE(back->TableName, tables[i].TableName);
            FieldRows want = source->fields(tables[i].TableID, FieldSet::AllFields);
            want.removeIf([](const FieldRow &f) { return Binary(f.FieldType); });
            const FieldRows got = target->fields(ids[i], FieldSet::AllFields);
            QCOMPARE(got.size(), want.size());
            const FieldRows keys = source->fields(tables[i].TableID, FieldSet::KeyFields);
            const QString key = keys.isEmpty() ? QString() : keys.first().FieldName;
            for (qsizetype k = 0; k < want.size(); ++k) {
                const FieldRow &w = want[k], &g = got[k];
                const QString where = QStringLiteral("%1.%2").arg(tables[i].TableName, w.FieldName);
                QCOMPARE(g.FieldName, w.FieldName.toUpper());
                QCOMPARE(g.FieldType, w.FieldType);
                if (w.FieldType != QLatin1String("DATE"))
                    QVERIFY2(g.Length == w.Length, qPrintable(where + ": " + g.lengthText() + " for " + w.lengthText()));
                QVERIFY2(g.YNNull == w.YNNull, qPrintable(where));
                QVERIFY2(g.Prim == (!key.isEmpty() && w.FieldName == key), qPrintable(where));
                QVERIFY2(g.NextPrim == w.NextPrim, qPrintable(where));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestImportRoundTrip)
#include "test_import_roundtrip.moc"
