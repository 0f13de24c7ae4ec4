#pragma once

// What the fixture-store programs of the proof and end-to-end tests share, and the command tests
// that fill stores of their own: a table written from a short column list or from field names,
// and the program's frame (one file argument, one transaction).

#include "store/store.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <initializer_list>

namespace orvane::test {

struct Col {
    const char *name;
    const char *cname;
    const char *javaType;
    const char *fieldType;
    int length;
    bool prim, nextPrim, nullable;
    const char *desca = "";
};

inline void AddTable(Store &store, const char *tableName, const char *className, const char *packName,
                     std::initializer_list<Col> cols, const QString &headInfo = QString())
{
    TableRow t;
    t.TableName = QString::fromUtf8(tableName);
    t.ClassName = QString::fromUtf8(className);
    t.PackName = QString::fromUtf8(packName);
    t.HeadInfo = headInfo;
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
        f.Desca = QString::fromUtf8(c.desca);
        store.insertField(f);
    }
}

// A table T_«CLASSNAME» in `packName` of `fields`: the first an int key, NUMBER(keyLength), the
// others Strings, VARCHAR2(40); each field's CName is its name in lower case.
inline qint64 AddKeyedTable(Store &store, const QString &className, const QString &packName, const QStringList &fields,
                            int keyLength)
{
    TableRow t;
    t.TableName = QStringLiteral("T_") + className.toUpper();
    t.ClassName = className;
    t.PackName = packName;
    const qint64 id = store.insertTable(t);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        FieldRow f;
        f.TableID = id;
        f.Seq = i + 1;
        f.FieldName = fields[i];
        f.CName = fields[i].toLower();
        f.JavaType = i == 0 ? QStringLiteral("int") : QStringLiteral("String");
        f.FieldType = i == 0 ? QStringLiteral("NUMBER") : QStringLiteral("VARCHAR2");
        f.Length = i == 0 ? keyLength : 40;
        f.Prim = i == 0;
        store.insertField(f);
    }
    return id;
}

// A table of `fields` numbered fields F0, F1, ...: int and String by turns, F0 the key.
inline qint64 AddNumberedTable(Store &store, const QString &tableName, const QString &className, int fields,
                               const QString &packName = QStringLiteral("com.dao.x"),
                               const QString &headInfo = QString())
{
    TableRow t;
    t.TableName = tableName;
    t.ClassName = className;
    t.PackName = packName;
    t.HeadInfo = headInfo;
    const qint64 id = store.insertTable(t);
    for (int i = 0; i < fields; ++i) {
        FieldRow f;
        f.TableID = id;
        f.Seq = i + 1;
        f.FieldName = QStringLiteral("F%1").arg(i);
        f.JavaType = i % 2 ? QStringLiteral("String") : QStringLiteral("int");
        f.Prim = i == 0;
        store.insertField(f);
    }
    return id;
}

// main() of a fixture-store program: `program FILE` makes a new store and fills it in one
// transaction; 2 on a wrong command line, 1 when the store refuses.
inline int FixtureStoreMain(int argc, char *argv[], const char *program, const std::function<void(Store &)> &fill)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", program);
        return 2;
    }
    try {
        auto store = Store::create(QString::fromLocal8Bit(argv[1]));
        store->transaction([&] { fill(*store); });
    } catch (const StoreError &e) {
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(e.message()));
        return 1;
    }
    return 0;
}

} // namespace orvane::test
