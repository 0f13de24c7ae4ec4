#pragma once

#include "model/records.h"
#include "store/columns.h"

#include <QList>
#include <QString>
#include <array>
#include <iterator>
#include <utility>

namespace orvane {

struct FieldsCursor;

// One table's field rows as Store::fieldsOfTables read them, made into FieldRows by unpack() on
// any thread: the reading thread only copies the values into one buffer, and the thread that
// uses the rows makes (and later frees) their strings, so the read is not held up by either.
class PackedFields {
public:
    PackedFields() = default;
    // Rows already made (a table read on its own).
    explicit PackedFields(FieldRows rows) : m_made(std::move(rows)), m_isMade(true) {}

    // The rows, equal to what Store::fields gives for the table.
    FieldRows unpack() const;

    // The packed form, as the store's read fills it. One column's value: an integer in `n`, or a text of `size` characters at `n` in m_chars.
    struct Value {
        qint64 n = 0;
        qsizetype size = -1; // -1: NULL
    };
    // The values of one row, column by column in the order of kFieldRowColumns.
    using Row = std::array<Value, std::size(kFieldRowColumns)>;

private:
    friend struct FieldsCursor;
    QList<Row> m_rows;
    QString m_chars; // every text of the rows, one after another
    FieldRows m_made;
    bool m_isMade = false;
};

} // namespace orvane
