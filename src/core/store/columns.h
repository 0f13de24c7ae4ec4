#pragma once

// The store's two tables and their columns, with what each column takes and which member of the
// row it fills: the schema's CHECKs, the strict reads, the packed read, the writes, the import's
// cuts and the window's editors are all made from this list. A new column goes here (in the order
// of its CREATE TABLE) and into the row struct of model/records.h; the schema then needs a new
// version and its upgrade (store_schema.cpp).

#include "model/records.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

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

// The member of a row that a column fills: a key, an integer that may be NULL, a flag or a text.
using RowMember = std::variant<qint64 TableRow::*, QString TableRow::*, qint64 FieldRow::*,
                               std::optional<qint64> FieldRow::*, bool FieldRow::*, QString FieldRow::*>;

struct StoreColumn {
    const char *name;
    ColumnKind kind;
    int maxChars; // Text: the most characters the store takes
    RowMember member;
    // Int32: the values the store takes, when fewer than 32 bits allow.
    qint64 min = INT32_MIN, max = INT32_MAX;
    // The store version that brought the column: its upgrade adds it after the others.
    int since = 1;

    constexpr bool narrowed() const { return min != INT32_MIN || max != INT32_MAX; }
};

inline constexpr StoreColumn kTableRowColumns[] = {
    {"TableID", ColumnKind::Key, 0, &TableRow::TableID},
    {"TableName", ColumnKind::Text, 50, &TableRow::TableName},
    {"PackName", ColumnKind::Text, 50, &TableRow::PackName},
    {"HeadInfo", ColumnKind::Text, 255, &TableRow::HeadInfo},
    {"ClassName", ColumnKind::Text, 50, &TableRow::ClassName},
    {"Desca", ColumnKind::Text, 50, &TableRow::Desca},
};

inline constexpr StoreColumn kFieldRowColumns[] = {
    {"ID", ColumnKind::Key, 0, &FieldRow::ID},
    {"Seq", ColumnKind::Int32, 0, &FieldRow::Seq},
    {"TableID", ColumnKind::Int32, 0, &FieldRow::TableID},
    {"FieldName", ColumnKind::Text, 50, &FieldRow::FieldName},
    {"FieldType", ColumnKind::Text, 50, &FieldRow::FieldType},
    {"JavaType", ColumnKind::Text, 50, &FieldRow::JavaType},
    {"Prim", ColumnKind::Flag, 0, &FieldRow::Prim},
    {"Length", ColumnKind::Int32, 0, &FieldRow::Length},
    {"NextPrim", ColumnKind::Flag, 0, &FieldRow::NextPrim},
    {"YNNull", ColumnKind::Flag, 0, &FieldRow::YNNull},
    {"CName", ColumnKind::Text, 50, &FieldRow::CName},
    {"FKey", ColumnKind::Flag, 0, &FieldRow::FKey},
    {"Desca", ColumnKind::Text, 255, &FieldRow::Desca},
    {"Default", ColumnKind::Text, 50, &FieldRow::Default},
    {"Scale", ColumnKind::Int32, 0, &FieldRow::Scale, -84, 127, 2}, // Oracle's range of scales
};

// The columns of a table, in the order of its CREATE TABLE (the key first).
constexpr std::span<const StoreColumn> StoreColumns(StoreTable table)
{
    if (table == StoreTable::Tables)
        return kTableRowColumns;
    return kFieldRowColumns;
}

// The place of a column in its table's list; -1 for a column that is not there.
constexpr int ColumnIndex(StoreTable table, std::string_view column)
{
    const std::span<const StoreColumn> columns = StoreColumns(table);
    for (size_t i = 0; i < columns.size(); ++i)
        if (column == columns[i].name)
            return int(i);
    return -1;
}

// The most characters the store takes in a text column; 0 for a column that is not text or
// not there.
constexpr int TextLimit(StoreTable table, std::string_view column)
{
    const int i = ColumnIndex(table, column);
    if (i < 0)
        return 0;
    const StoreColumn &c = StoreColumns(table)[size_t(i)];
    return c.kind == ColumnKind::Text ? c.maxChars : 0;
}

// One visitor of several lambdas, one for each type of member.
template <typename... F> struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

namespace detail {
template <typename M> struct MemberOf;
template <typename C, typename T> struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

template <typename Row> constexpr bool fills(const StoreColumn &c)
{
    return std::visit(
        [&](auto member) {
            using M = MemberOf<decltype(member)>;
            using T = typename M::Type;
            if constexpr (!std::is_same_v<typename M::Class, Row>) {
                return false;
            } else {
                switch (c.kind) {
                case ColumnKind::Key: return std::is_same_v<T, qint64>;
                case ColumnKind::Int32: return std::is_same_v<T, std::optional<qint64>>;
                case ColumnKind::Flag: return std::is_same_v<T, bool>;
                case ColumnKind::Text: return std::is_same_v<T, QString>;
                }
                return false;
            }
        },
        c.member);
}

template <typename Row> constexpr bool allFill(std::span<const StoreColumn> columns)
{
    for (const StoreColumn &c : columns)
        if (!fills<Row>(c))
            return false;
    return columns.front().kind == ColumnKind::Key;
}
} // namespace detail

// Each column fills a member of its own table's row, of the type its kind reads, the key first.
static_assert(detail::allFill<TableRow>(kTableRowColumns) && detail::allFill<FieldRow>(kFieldRowColumns));

// Calls `visit` with the member of `row` that `column` fills (a qint64, a std::optional<qint64>,
// a bool or a QString, const when the row is).
template <typename Row, typename Visit> void WithMember(Row &row, const StoreColumn &column, Visit &&visit)
{
    std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<typename detail::MemberOf<decltype(member)>::Class, std::remove_const_t<Row>>)
                visit(row.*member);
        },
        column.member);
}

static_assert(TextLimit(StoreTable::Tables, "HeadInfo") == 255 && TextLimit(StoreTable::Fields, "Seq") == 0);

} // namespace orvane
