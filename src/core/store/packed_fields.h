#pragma once

#include "model/records.h"

#include <QList>
#include <QString>
#include <optional>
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

private:
    friend struct FieldsCursor;
    struct Text {
        qsizetype at = 0;
        qsizetype size = -1; // -1: NULL
    };
    struct Row {
        qint64 ID = 0;
        std::optional<qint64> Seq, TableID, Length;
        bool Prim = false, NextPrim = false, YNNull = false, FKey = false;
        Text FieldName, FieldType, JavaType, CName, Desca, Default;
    };
    QList<Row> m_rows;
    QString m_chars; // every text of the rows, one after another
    FieldRows m_made;
    bool m_isMade = false;
};

} // namespace orvane
