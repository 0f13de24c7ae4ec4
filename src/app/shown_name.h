#pragma once

#include "model/records.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace orvane {

// The name the window calls a table by: its TableName, or its ClassName while it has none.
inline QString ShownName(const TableRow &table) { return table.TableName.isEmpty() ? table.ClassName : table.TableName; }

// The name of `table` among `tables` (every table row of the store): its ShownName, with its
// ClassName when another table has the same TableName (as after a copy), or with its TableID
// when the class names agree too or do not tell it apart.
inline QString DistinctName(const TableRow &table, const QList<TableRow> &tables)
{
    bool sameName = false;
    bool sameClass = false;
    for (const TableRow &other : tables) {
        if (other.TableID == table.TableID || other.TableName != table.TableName)
            continue;
        sameName = true;
        sameClass = sameClass || other.ClassName == table.ClassName;
    }
    const QString name = ShownName(table);
    if (!sameName)
        return name;
    if (sameClass || table.ClassName.isEmpty() || table.TableName.isEmpty())
        return QCoreApplication::translate("ShownName", "%1（TableID %2）").arg(name).arg(table.TableID);
    return QCoreApplication::translate("ShownName", "%1（%2）").arg(table.TableName, table.ClassName);
}

} // namespace orvane
