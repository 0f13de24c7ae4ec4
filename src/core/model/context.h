#pragma once

#include "model/templates.h"

#include <QString>

namespace orvane {

// The values every generator reads, made once per run before the first generator runs
// (MakeContext). A run starts from these start-up values, so one table's output never
// depends on the table generated before it.
struct GenerationContext {
    QString ClassName;
    QString TableName;
    QString PackName;
    QString HeadInfo; // the table's file header, written under the package line
    QString DaoClassName;
    QString KeyField;
    QString KeyLength = QStringLiteral("5");
    QString KeyJavaType;
    QString SecondKeyField;
    QString SecondKeyJavaType;
    bool ImportBigDecimal = false; // a field of the run is a BigDecimal
    Templates templates; // the DAO's import block, the pages' head and bottom
};

} // namespace orvane
