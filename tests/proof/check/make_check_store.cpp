// Writes the check's proof store: the tables of check_fixtures.h, TableID 1, 2, ... in order,
// and prints "TableID<TAB>case<TAB>ClassName" per table. Usage: orvane-check-store FILE
#include "check_fixtures.h"
#include "store/store.h"

#include <QCoreApplication>
#include <cstdio>

using namespace orvane;

// Copies each fixture case into a new store inside one transaction. The table row goes in first,
// because the id that insertTable returns is what ties the case's fields to it. The exit code is 2
// for a wrong argument count, 1 when a StoreError is caught and 0 otherwise.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-check-store FILE\n");
        return 2;
    }
    try {
        auto store = Store::create(QString::fromLocal8Bit(argv[1]));
        store->transaction([&] {
            for (const checkfixtures::Case &c : checkfixtures::Cases()) {
                const qint64 id = store->insertTable(c.table);
                // Copied by value: the fixture is const, and TableID is known only once the table
                // is inserted.
                for (FieldRow f : c.fields) {
                    f.TableID = id;
                    store->insertField(f);
                }
                std::printf("%lld\t%s\t%s\n", static_cast<long long>(id), qPrintable(c.name),
                            c.table.ClassName.toUtf8().constData());
            }
        });
    } catch (const StoreError &e) {
        std::fprintf(stderr, "orvane-check-store: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
