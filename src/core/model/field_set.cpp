// The one field order and the field sets a generator reads.
#include "model/field_set.h"

namespace orvane {

// Gives the comparison that sorts field rows and the flag test that picks them for a set.
bool InFieldOrder(const FieldRow &a, const FieldRow &b)
{
    if (a.Seq.has_value() != b.Seq.has_value())
        return !a.Seq.has_value();
    // Equal or two NULL Seqs fall through to ID, so (2, ID 3) precedes (2, ID 5).
    if (a.Seq && *a.Seq != *b.Seq)
        return *a.Seq < *b.Seq;
    return a.ID < b.ID;
}

bool InFieldSet(const FieldRow &row, FieldSet set)
{
    switch (set) {
    case FieldSet::AllFields:
        return true;
    case FieldSet::NonKeyFields:
        return !row.Prim;
    case FieldSet::PlainFields:
        return !row.Prim && !row.NextPrim;
    case FieldSet::KeyFields:
        return row.Prim;
    // A row with both flags set is in KeyFields too.
    case FieldSet::SecondKeyFields:
        return row.NextPrim;
    }
    return false;
}

} // namespace orvane
