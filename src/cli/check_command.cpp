#include "check_command.h"

#include "store/store.h"
#include "text/text.h"

namespace orvane {

namespace {

// A name or message as one column of a line: no tabs or line breaks inside.
QString Column(const QString &text)
{
    QString s = Trimmed(text);
    for (QChar &c : s)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return s;
}

Findings CheckStored(const Store &store, qint64 tableId, const QList<TableRow> &allTables)
{
    const std::optional<TableRow> table = store.table(tableId);
    if (!table)
        throw StoreError(QStringLiteral("no table with TableID %1 in %2").arg(tableId).arg(store.path()));
    return CheckTable(*table, store.fields(tableId, FieldSet::AllFields), allTables);
}

int Usage(QTextStream &err, const QString &message)
{
    err << "orvane-gen: " << message << "\nTry 'orvane-gen --help'.\n";
    return 2;
}

} // namespace

QString FindingLine(const Finding &f)
{
    QString where = Column(f.TableName);
    if (f.hasField())
        where += QLatin1Char('.') + Column(f.FieldName);
    return QString::number(f.TableID) + QLatin1Char('\t') + where + QLatin1Char('\t') + SeverityName(f.severity)
           + QLatin1Char('\t') + Column(f.message);
}

void PrintTableFindings(QTextStream &err, const Store &store, qint64 tableId, const QList<TableRow> &allTables)
{
    try {
        for (const Finding &f : CheckStored(store, tableId, allTables))
            err << FindingLine(f) << '\n';
    } catch (const StoreError &e) {
        err << "orvane-gen: check: " << e.message() << '\n';
    }
}

QList<TableRow> TablesForCheck(const Store &store)
{
    try {
        return store.tables();
    } catch (const StoreError &) {
        return {};
    }
}

int RunCheckCommand(const QString &storePath, const QStringList &tables, bool all, QTextStream &out,
                    QTextStream &err)
{
    if (all && !tables.isEmpty())
        return Usage(err, QStringLiteral("check takes TABLE... or --all, not both"));
    QList<qint64> ids;
    for (const QString &text : tables) {
        bool ok = false;
        const qint64 id = text.toLongLong(&ok);
        if (!ok)
            return Usage(err, QStringLiteral("TABLE must be a TableID (a number), not '%1'").arg(text));
        if (!ids.contains(id))
            ids << id;
    }
    try {
        const auto store = Store::open(storePath);
        const QList<TableRow> allTables = store->tables();
        if (ids.isEmpty())
            for (const TableRow &t : allTables)
                ids << t.TableID;
        else
            std::sort(ids.begin(), ids.end());
        // Every table is read before anything is printed, so a missing table prints no half list.
        Findings findings;
        for (const qint64 id : std::as_const(ids))
            findings += CheckStored(*store, id, allTables);
        SortFindings(findings);
        for (const Finding &f : std::as_const(findings))
            out << FindingLine(f) << '\n';
        return HasError(findings) ? 1 : 0;
    } catch (const StoreError &e) {
        err << "orvane-gen: " << e.message() << '\n';
        return 1;
    }
}

} // namespace orvane
