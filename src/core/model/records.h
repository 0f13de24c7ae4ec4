#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// One table row of the store (store/columns.h). A NULL text reads as an empty text.
struct TableRow {
    qint64 TableID = 0;
    QString TableName;
    QString PackName;
    QString HeadInfo;
    QString ClassName;
    QString Desca;

    bool operator==(const TableRow &) const = default;
};

// One field row of the store. NULL texts read as empty texts, NULL flags as false;
// the integer columns keep their NULL because "empty" and "0" differ in output.
struct FieldRow {
    qint64 ID = 0;
    std::optional<qint64> Seq;
    std::optional<qint64> TableID;
    QString FieldName;
    QString FieldType;
    QString JavaType;
    bool Prim = false;
    std::optional<qint64> Length;
    bool NextPrim = false;
    bool YNNull = false;
    QString CName;
    bool FKey = false;
    QString Desca;
    QString Default;
    std::optional<qint64> Scale;

    // `Length` as text: decimal without padding, empty when NULL.
    QString lengthText() const { return Length ? QString::number(*Length) : QString(); }

    bool operator==(const FieldRow &) const = default;
};

using FieldRows = QList<FieldRow>;

// The JavaType texts the generated code knows by name.
inline const QString kJavaInt = QStringLiteral("int");
inline const QString kJavaString = QStringLiteral("String");
inline const QString kJavaTimestamp = QStringLiteral("Timestamp");
inline const QString kJavaLong = QStringLiteral("long");
inline const QString kJavaBigDecimal = QStringLiteral("BigDecimal");

} // namespace orvane
