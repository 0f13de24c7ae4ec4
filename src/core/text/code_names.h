#pragma once

// The names of a table that the generated code writes bare: ClassName, PackName and FieldName
// into Java source and its strings, PackName into the pages' import directive, TableName
// unquoted into the data-access SQL (a Java string) and the Oracle script, FieldType into the
// script. A character beyond those of the name's kind ends the place it stands in and makes
// code of the rest, so export and sync refuse the table (naming it, writing nothing), and the
// check reports each as an error: one rule for all three.
//
// Each function says why, in the words a refusal puts after the quoted name; it is empty when
// the name keeps to its place, and for an empty name, which the check's own rules report.

#include <QString>

namespace orvane {

// Trimmed, not a nonquoted Oracle identifier (reserved words and length are the check's alone).
QString TableNameBreak(const QString &tableName);
// Not made of a Java identifier's characters (a keyword is, and only fails to compile).
QString ClassNameBreak(const QString &className);
// Trimmed, a dot-separated part (itself trimmed) that is not made of them.
QString PackNameBreak(const QString &packName);
// Trimmed, not made of them.
QString FieldNameBreak(const QString &fieldName);
// Trimmed, not an Oracle type name (IsOracleTypeName).
QString FieldTypeBreak(const QString &fieldType);

} // namespace orvane
