// Writes the store that the end-to-end test generates its application from: one table with an
// int key, one with a String key and a String second key, with text columns wide enough for
// the values the test stores. Usage: orvane-e2e-store FILE
#include "store/store.h"

#include <QCoreApplication>
#include <cstdio>

using namespace orvane;

namespace {

struct Col {
    const char *name;
    const char *cname;
    const char *javaType;
    const char *fieldType;
    int length;
    bool prim, nextPrim, nullable;
};

void addTable(Store &store, const char *tableName, const char *className, const char *packName,
              std::initializer_list<Col> cols)
{
    TableRow t;
    t.TableName = QString::fromUtf8(tableName);
    t.ClassName = QString::fromUtf8(className);
    t.PackName = QString::fromUtf8(packName);
    const qint64 id = store.insertTable(t);
    qint64 seq = 1;
    for (const Col &c : cols) {
        FieldRow f;
        f.Seq = seq++;
        f.TableID = id;
        f.FieldName = QString::fromUtf8(c.name);
        f.CName = QString::fromUtf8(c.cname);
        f.JavaType = QString::fromUtf8(c.javaType);
        f.FieldType = QString::fromUtf8(c.fieldType);
        f.Length = c.length;
        f.Prim = c.prim;
        f.NextPrim = c.nextPrim;
        f.YNNull = c.nullable;
        store.insertField(f);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-e2e-store FILE\n");
        return 2;
    }
    try {
        auto store = Store::create(QString::fromLocal8Bit(argv[1]));
        store->transaction([&] {
            addTable(*store, "ACCOUNT", "Account", "com.dao.account",
                     {{"AccountID", "账号", "int", "NUMBER", 10, true, false, false},
                      {"Owner", "户主", "String", "VARCHAR2", 80, false, false, false},
                      {"Balance", "余额", "int", "NUMBER", 10, false, false, true}});
            addTable(*store, "NOTE", "Note", "com.dao.note",
                     {{"Code", "编码", "String", "VARCHAR2", 80, true, false, false},
                      {"Lang", "语言", "String", "VARCHAR2", 20, false, true, false},
                      {"Body", "内容", "String", "VARCHAR2", 200, false, false, true},
                      {"Remark", "备注", "String", "VARCHAR2", 200, false, false, true}});
        });
    } catch (const StoreError &e) {
        std::fprintf(stderr, "orvane-e2e-store: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
