// Writes the store that the end-to-end test generates its application from: one table with an
// int key, one with a String key and a String second key, one with a String key alone, one
// with a long key and long and BigDecimal fields, one with a long key and a String second key,
// with text columns wide enough for the values the test stores, and one whose display texts
// hold what would end their places in the code. Usage: orvane-e2e-store FILE
#include "fixture_store.h"

using namespace orvane;
using orvane::test::AddTable;

int main(int argc, char *argv[])
{
    return test::FixtureStoreMain(argc, argv, "orvane-e2e-store", [](Store &store) {
        AddTable(store, "ACCOUNT", "Account", "com.dao.account",
                 {{"AccountID", "账号", "int", "NUMBER", 10, true, false, false},
                  {"Owner", "户主", "String", "VARCHAR2", 80, false, false, false},
                  {"Balance", "余额", "int", "NUMBER", 10, false, false, true}});
        AddTable(store, "NOTE", "Note", "com.dao.note",
                 {{"Code", "编码", "String", "VARCHAR2", 80, true, false, false},
                  {"Lang", "语言", "String", "VARCHAR2", 20, false, true, false},
                  {"Body", "内容", "String", "VARCHAR2", 200, false, false, true},
                  {"Remark", "备注", "String", "VARCHAR2", 200, false, false, true}});
        // A String key alone: the list page's link carries it into its script by itself.
        AddTable(store, "LABEL", "Label", "com.dao.label",
                 {{"Tag", "标签", "String", "VARCHAR2", 80, true, false, false},
                  {"Caption", "说明", "String", "VARCHAR2", 200, false, false, true}});
        // A long key and long and BigDecimal fields, for values beyond int's range and with a
        // fraction; FLOAT(53) keeps the fraction that a NUMBER(p) column would drop.
        AddTable(store, "LEDGER", "Ledger", "com.dao.ledger",
                 {{"EntryID", "分录号", "long", "NUMBER", 18, true, false, false},
                  {"Account", "科目", "String", "VARCHAR2", 40, false, false, false},
                  {"Units", "数量", "long", "NUMBER", 18, false, false, false},
                  {"Amount", "金额", "BigDecimal", "FLOAT", 53, false, false, true}});
        // Values as wide as their columns: NUMBER(12,2), a DATE, a TIMESTAMP(6), and a NUMBER
        // without a Length, whose input has no MaxLength.
        {
            TableRow t;
            t.TableName = QStringLiteral("MEASURE");
            t.ClassName = QStringLiteral("Measure");
            t.PackName = QStringLiteral("com.dao.measure");
            const qint64 id = store.insertTable(t);
            struct Column {
                const char *name, *cname, *javaType, *fieldType;
                std::optional<qint64> length, scale;
            };
            const Column columns[] = {{"MeasureID", "编号", "int", "NUMBER", 9, std::nullopt},
                                      {"Amount", "金额", "BigDecimal", "NUMBER", 12, 2},
                                      {"Taken", "日期", "Timestamp", "DATE", 7, std::nullopt},
                                      {"Stamp", "时间", "Timestamp", "TIMESTAMP", 6, std::nullopt},
                                      {"Weight", "重量", "BigDecimal", "NUMBER", std::nullopt, std::nullopt}};
            qint64 seq = 1;
            for (const Column &c : columns) {
                FieldRow f;
                f.TableID = id;
                f.Seq = seq;
                f.FieldName = QString::fromUtf8(c.name);
                f.CName = QString::fromUtf8(c.cname);
                f.JavaType = QString::fromUtf8(c.javaType);
                f.FieldType = QString::fromUtf8(c.fieldType);
                f.Length = c.length;
                f.Scale = c.scale;
                f.Prim = seq == 1;
                f.YNNull = seq++ > 1;
                store.insertField(f);
            }
        }
        // A long key with a String second key.
        AddTable(store, "TRANSFER", "Transfer", "com.dao.transfer",
                 {{"TransferID", "转账号", "long", "NUMBER", 18, true, false, false},
                  {"Branch", "网点", "String", "VARCHAR2", 10, false, true, false},
                  {"Fee", "手续费", "BigDecimal", "FLOAT", 53, false, false, true}});
        // Display texts that would be code if written raw: an escaped and a real line break
        // after a // comment, "%>" in the edit page's opening block (after the last field too).
        AddTable(store, "MEMO", "Memo", "com.dao.memo",
                 {{"MemoID", "编号", "int", "NUMBER", 9, true, false, false},
                  {"Topic", "题目\nnew java.io.File(\"j2\").mkdir();\r\n%>x", "String", "VARCHAR2", 80, false, false, false,
                   "a\nnew java.io.File(\"j3\").mkdir();"},
                  {"Note", "x\\u000anew java.io.File(\"j1\").mkdir();//", "String", "VARCHAR2", 200, false, false, true,
                   "y\\u000dnew java.io.File(\"j3\").mkdir();"},
                  {"Due", "到期%>", "Timestamp", "DATE", 7, false, false, true, "%><%new java.io.File(\"j4\").mkdir();%>"}});
    });
}
