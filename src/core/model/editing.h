#pragma once

#include <QString>
#include <QVariant>

namespace orvane {

// What a grid cell stores for the text the user typed. The store checks the value itself,
// so text that is not recognised is passed on unchanged and the store's own error names it.

// A boolean cell: empty stores NULL; a leading part of "true" or "false" in any letter case
// stores 1 or 0; anything else is passed on as typed.
QVariant FlagFromText(const QString &typed);
// An integer cell: empty (or only blanks) stores NULL; a decimal integer stores its value;
// anything else is passed on as typed.
QVariant IntegerFromText(const QString &typed);

// Seq as a field row is stored: an empty or 0 Seq takes the row's record number
// (its 1-based position in the field grid); any other value, negative ones included, stays.
QVariant SeqToStore(const QVariant &seq, int recNo);

} // namespace orvane
