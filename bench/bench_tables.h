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

// A SQL*Plus-style script of `tables` tables × 30 columns, with comments, keys, foreign keys,
// defaults and storage clauses, as `import` reads it.
inline QByteArray ImportScript(int tables)
{
    static const char *const types[] = {"VARCHAR2(40 BYTE)", "NUMBER(9)", "NUMBER(12,2)", "DATE DEFAULT SYSDATE",
                                        "TIMESTAMP(6)", "CHAR(1) DEFAULT 'N' CHECK (FLAG IN ('Y','N'))", "NVARCHAR2(80)",
                                        "CLOB", "INTEGER", "VARCHAR2(200 CHAR)"};
    QString s = QStringLiteral("REM benchmark schema\nSET DEFINE OFF\nPROMPT creating ...\n\n");
    for (int t = 1; t <= tables; ++t) {
        const QString name = QStringLiteral("T_BENCH_%1").arg(t);
        s += QStringLiteral("-- table %1\nCREATE TABLE SHOP.%2 (\n  ID NUMBER(9) NOT NULL,\n  CODE VARCHAR2(20 BYTE) NOT NULL,\n")
                 .arg(t)
                 .arg(name);
        for (int c = 3; c <= 30; ++c)
            s += QStringLiteral("  C%1 %2%3,\n").arg(c).arg(QString::fromLatin1(types[c % 10])).arg(c % 4 == 0 ? " NOT NULL" : "");
        s += QStringLiteral("  CONSTRAINT PK_%1 PRIMARY KEY (ID, CODE) USING INDEX TABLESPACE SHOP_IDX,\n"
                            "  CONSTRAINT FK_%1 FOREIGN KEY (C5) REFERENCES T_BENCH_1 (ID)\n"
                            ") TABLESPACE SHOP_DATA PCTFREE 10 STORAGE (INITIAL 64K NEXT 1M) LOGGING;\n")
                 .arg(name);
        s += QStringLiteral("COMMENT ON TABLE SHOP.%1 IS '基准表 %2';\n").arg(name).arg(t);
        s += QStringLiteral("COMMENT ON COLUMN SHOP.%1.ID IS '编号';\nCOMMENT ON COLUMN SHOP.%1.CODE IS '代码';\n").arg(name);
        for (int c = 3; c <= 30; ++c)
            s += QStringLiteral("COMMENT ON COLUMN SHOP.%1.C%2 IS '字段 %2。说明 ''%2''\n第二行';\n").arg(name).arg(c);
        s += QLatin1Char('\n');
    }
    return s.toUtf8();
}

} // namespace orvane::bench
