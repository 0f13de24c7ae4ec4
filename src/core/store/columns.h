#pragma once

// The store's two tables and their columns, with what each column takes: the schema's CHECKs,
// the strict reads, the import's cuts and the window's editors are all made from this list.
// A new column goes here (in the order of its CREATE TABLE), into the row struct of
// model/records.h and into the reads and writes of store.cpp and store_fields.cpp; the schema
// then needs a new version and its upgrade (store_schema.cpp).

#include <span>
#include <string_view>

namespace orvane {

enum class StoreTable {
    Tables, // the table rows (TableRow)
    Fields, // the field rows (FieldRow)
};

// How a column's values are read: anything else in the file is an error, never converted.
enum class ColumnKind {
    Key,   // the row's INTEGER PRIMARY KEY
    Int32, // an integer of 32 bits, or NULL
    Flag,  // 0 or 1, or NULL (false)
    Text,  // text of at most maxChars characters, or NULL (empty)
};

struct StoreColumn {
    const char *name;
    ColumnKind kind;
    int maxChars = 0; // Text: the most characters the store takes
};

inline constexpr StoreColumn kTableRowColumns[] = {
    {"TableID", ColumnKind::Key},        {"TableName", ColumnKind::Text, 50}, {"PackName", ColumnKind::Text, 50},
    {"HeadInfo", ColumnKind::Text, 255}, {"ClassName", ColumnKind::Text, 50}, {"Desca", ColumnKind::Text, 50},
};

inline constexpr StoreColumn kFieldRowColumns[] = {
    {"ID", ColumnKind::Key},
    {"Seq", ColumnKind::Int32},
    {"TableID", ColumnKind::Int32},
    {"FieldName", ColumnKind::Text, 50},
    {"FieldType", ColumnKind::Text, 50},
    {"JavaType", ColumnKind::Text, 50},
    {"Prim", ColumnKind::Flag},
    {"Length", ColumnKind::Int32},
    {"NextPrim", ColumnKind::Flag},
    {"YNNull", ColumnKind::Flag},
    {"CName", ColumnKind::Text, 50},
    {"FKey", ColumnKind::Flag},
    {"Desca", ColumnKind::Text, 255},
    {"Default", ColumnKind::Text, 50},
};

// The columns of a table, in the order of its CREATE TABLE (the key first).
constexpr std::span<const StoreColumn> StoreColumns(StoreTable table)
{
    if (table == StoreTable::Tables)
        return kTableRowColumns;
    return kFieldRowColumns;
}

// The most characters the store takes in a text column; 0 for a column that is not text or
// not there.
constexpr int TextLimit(StoreTable table, std::string_view column)
{
    for (const StoreColumn &c : StoreColumns(table))
        if (column == c.name)
            return c.kind == ColumnKind::Text ? c.maxChars : 0;
    return 0;
}

static_assert(TextLimit(StoreTable::Tables, "HeadInfo") == 255 && TextLimit(StoreTable::Fields, "Seq") == 0);

} // namespace orvane
