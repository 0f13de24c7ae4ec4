#pragma once

// The names an export makes folders and files of (a table's ClassName and TableName) and what it
// refuses in them: one rule, which export applies and the check reports, so that a clean check
// means an export that does not refuse the names.

#include <QString>

namespace orvane {

// Folders and files of this prefix are the export's own; no table may be named so.
inline constexpr char kExportOwnPrefix[] = ".orvane-";

// Why `name` may not name an export's folder or file, in the words export puts after the quoted
// name: "would leave its folder" (a separator, "..", "."), "holds a control or format character
// (U+200B)" (NUL, DEL, line breaks, bidirectional and zero-width marks, the BOM) or "starts with
// .orvane-, which export keeps for its own folders". Empty when it may, and for an empty name,
// which each caller words itself.
QString ExportNameRefusal(const QString &name);

// Names with the same key are one folder on a file system that ignores case or Unicode
// normalisation: the case-folded NFC form.
QString FolderKey(const QString &name);

} // namespace orvane
