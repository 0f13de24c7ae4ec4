#include "model/field_set.h"

namespace orvane {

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
    case FieldSet::SecondKeyFields:
        return row.NextPrim;
    }
    return false;
}

} // namespace orvane
