#pragma once

#include "model/records.h"
#include "model/templates.h"

#include <QList>
#include <QString>
#include <functional>

namespace orvane {

struct TableInput;

// Called for each table with what the run reads for it and every table row of the store (the
// same list for every table), both from the one read of the generation: a front end can look at
// exactly what is generated (the CLI checks it) without reading the store again. It runs on the
// worker threads, at the same time for different tables, so it may only read what it is given;
// what it returns goes to TableNoted.
using TableSeen = std::function<QString(const TableInput &input, const QList<TableRow> &storeTables)>;
// Gets what TableSeen made of each table, on the calling thread and in table order: the calls
// are those of a loop that looks at each table just before it generates it, so a table whose
// generation fails is noted before the failure is reported, and no table after it.
using TableNoted = std::function<void(const QString &note)>;

// The tables a command is about: by TableID, in this order, or every table of the store.
struct TableChoice {
    QList<qint64> tableIds;
    bool allTables = false;
};

// What every command that generates files is asked, whatever it writes them into (export's
// folders, sync's project): the tables, the templates, what to do with each table as it is
// generated, and the threads.
struct GenerationRequest : TableChoice {
    Templates templates = Templates::defaults();
    TableSeen onTable;  // optional
    TableNoted onNoted; // optional
    // The threads that generate the tables: 0, one per core; 1, the calling thread alone.
    // Whatever the number, the files, the messages and what a kill leaves are the same.
    int jobs = 0;
};

} // namespace orvane
