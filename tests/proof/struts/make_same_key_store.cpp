// Writes a store of two tables whose keys have the same column name, as many schemas have
// (every table keyed ID). Usage: orvane-proof-samekey-store FILE
#include "store/store.h"

#include <QCoreApplication>
#include <cstdio>

using namespace orvane;

namespace {

// Fills a new store with CUSTOMER and SUPPLIER, two tables that differ only in table and class
// name. main opens one transaction and calls addTable once for each; addTable inserts the table
// row, then a key field and a text field that carry the returned id.
void addTable(Store &store, const QString &tableName, const QString &className)
{
    TableRow t;
    t.TableName = tableName;
    t.ClassName = className;
    t.PackName = QStringLiteral("com.dao.shop");
    const qint64 id = store.insertTable(t);
    FieldRow key;
    key.Seq = 1;
    key.TableID = id;
    // Fixed here rather than passed in, so both tables get the same key name; a name per table
    // would remove the clash this store exists to provide.
    key.FieldName = QStringLiteral("ID");
    key.JavaType = QStringLiteral("int");
    key.FieldType = QStringLiteral("NUMBER");
    key.Length = 10;
    key.Prim = true;
    store.insertField(key);
    FieldRow name;
    name.Seq = 2;
    name.TableID = id;
    name.FieldName = QStringLiteral("Name");
    name.JavaType = QStringLiteral("String");
    name.FieldType = QStringLiteral("VARCHAR2");
    name.Length = 40;
    name.YNNull = true;
    store.insertField(name);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-proof-samekey-store FILE\n");
        return 2;
    }
    try {
        auto store = Store::create(QString::fromLocal8Bit(argv[1]));
        store->transaction([&] {
            addTable(*store, QStringLiteral("CUSTOMER"), QStringLiteral("Customer"));
            addTable(*store, QStringLiteral("SUPPLIER"), QStringLiteral("Supplier"));
        });
    } catch (const StoreError &e) {
        // A StoreError from create or from either addTable call ends here, with exit code 1.
        std::fprintf(stderr, "orvane-proof-samekey-store: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
