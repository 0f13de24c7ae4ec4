#pragma once

// Small builders shared by the core tests.

#include "metadata/records.h"

#include <QString>

namespace orvane::test {

inline FieldRow Field(const QString &name, const QString &javaType, bool prim = false, bool nextPrim = false)
{
    FieldRow f;
    f.FieldName = name;
    f.JavaType = javaType;
    f.Prim = prim;
    f.NextPrim = nextPrim;
    return f;
}

} // namespace orvane::test
