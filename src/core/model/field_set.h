#pragma once

#include "model/records.h"

namespace orvane {

// The field rows a generator walks; each keeps the table's field order.
enum class FieldSet {
    AllFields,       // every row of the table
    NonKeyFields,    // Prim false
    PlainFields,     // Prim false and NextPrim false
    KeyFields,       // Prim true (the key lookup)
    SecondKeyFields, // NextPrim true (the second-key lookup)
};

// The field order of every run and every read of a table's fields: Seq ascending with NULL
// first, ties by ID (the order the rows were added).
bool InFieldOrder(const FieldRow &a, const FieldRow &b);

// Whether a row belongs to a field set by its flags (a NULL flag has been read as false).
bool InFieldSet(const FieldRow &row, FieldSet set);

} // namespace orvane
