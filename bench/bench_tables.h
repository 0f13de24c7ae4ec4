#pragma once

// The tables the benchmark programs generate from: one shape, so that their figures compare.

#include "store/store.h"

namespace orvane::bench {

// A table of `fields` columns: an int key, a String second key, then String, int and Timestamp
// columns in turn, every name and display name numbered.
inline void AddTable(Store &store, int index, int fields)
{
    TableRow t;
    t.TableName = QStringLiteral("T_BENCH_%1").arg(index);
    t.ClassName = QStringLiteral("Bench%1").arg(index);
    t.PackName = QStringLiteral("com.dao.bench");
    t.HeadInfo = QStringLiteral("// bench");
    const qint64 id = store.insertTable(t);
    static const char *const types[] = {"String", "int", "Timestamp"};
    for (int i = 0; i < fields; ++i) {
        FieldRow f;
        f.TableID = id;
        f.Seq = i + 1;
        f.FieldName = QStringLiteral("Field%1").arg(i);
        f.CName = QStringLiteral("字段%1").arg(i);
        f.JavaType = QString::fromLatin1(types[i % 3]);
        f.FieldType = i % 3 == 2 ? QStringLiteral("DATE") : QStringLiteral("VARCHAR2");
        f.Length = 20;
        f.Prim = i == 0;
        f.NextPrim = i == 1;
        f.YNNull = i % 2 == 0;
        store.insertField(f);
    }
}

} // namespace orvane::bench
