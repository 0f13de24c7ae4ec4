#pragma once

#include <QString>

namespace orvane {

// The values every generator reads. A run starts from these start-up values, so one
// table's output never depends on the table generated before it.
struct GenerationContext {
    QString ClassName;
    QString TableName;
    QString PackName;
    QString DaoClassName;
    QString KeyField;
    QString KeyLength = QStringLiteral("5");
    QString KeyJavaType;
    QString SecondKeyField;
    QString SecondKeyJavaType;
};

} // namespace orvane
