#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orvane {

namespace ddl {
class ScriptSource;
}

// Reading table definitions from Oracle DDL scripts. Two steps, so that a front end can show
// what it would store before it stores anything:
//   ImportPreview p = PreviewImportFiles(paths, options, store.tables()); // reads, maps, checks
//   store.writeImport(p.storeRows());                                  // one transaction
// or, holding one table's field rows at a time, for a command of many tables (ImportRun).
// Nothing here touches the store.

// A script's bytes and the name that messages use for it (the path as the user gave it).
struct ImportFile {
    QString name;
    QByteArray bytes;
};

struct ImportOptions {
    QString packName = QStringLiteral("com.dao");
    QString encoding;     // empty: UTF-8, with or without BOM
    bool replace = false; // a table already in the store or defined twice: the last definition wins
    // How messages name the choice that sets `replace`: the command line's option, or a front
    // end's own control.
    QString replaceName = QStringLiteral("--replace");
};

// Where a warning or an error points: FILE:LINE: TABLE.COLUMN: what (the parts that are known).
struct ImportMessage {
    QString file;
    int line = 0;
    QString table;
    QString column;
    QString what;

    QString text() const;
};

// A script that cannot be read, or a definition the store cannot take; nothing is imported.
class ImportError : public std::runtime_error {
public:
    explicit ImportError(const ImportMessage &m) : std::runtime_error(m.text().toStdString()), m_message(m) {}
    const ImportMessage &where() const { return m_message; }
    QString message() const { return m_message.text(); }

private:
    ImportMessage m_message;
};

struct ImportedTable {
    QString file;
    int line = 0; // of its CREATE TABLE
    // The row as it will be stored. TableID 0: a new table; otherwise the store's row that the
    // import replaces the field rows of (kept as it is: ClassName, PackName, HeadInfo, Desca).
    TableRow table;
    // Field rows as they will be stored: Seq 1, 2, ...; ID and TableID are set by the store.
    FieldRows fields;

    bool replaces() const { return table.TableID != 0; }
};

struct ImportPreview {
    QList<ImportedTable> tables; // in the order of their (last) definitions
    QList<ImportMessage> warnings;

    // What Store::writeImport takes.
    QList<std::pair<TableRow, FieldRows>> storeRows() const;
};

// The scripts of one command, read in pieces while they are split into statements.
class ImportScripts {
public:
    // Opens the files; one that cannot be opened is an ImportError naming it (after the faults
    // of reading the files before it, as if each were read whole in turn).
    static ImportScripts open(const QStringList &paths);
    // Scripts a caller holds.
    explicit ImportScripts(const QList<ImportFile> &files);
    ImportScripts(ImportScripts &&) noexcept;
    ImportScripts &operator=(ImportScripts &&) noexcept;
    ~ImportScripts();

    qsizetype size() const { return qsizetype(m_sources.size()); }
    ddl::ScriptSource &at(qsizetype index) { return *m_sources[size_t(index)]; }

private:
    ImportScripts() = default;
    std::vector<std::unique_ptr<ddl::ScriptSource>> m_sources;
};

// One command from its scripts to the rows it stores, a table at a time: it holds the compact
// definitions of all the tables read, never every field row at once.
//   ImportRun run(scripts, options, store.tables()); // reads and checks all; throws ImportError
//   while (run.next(table)) ...                       // each table, mapped as it is taken
//   run.warnings()                                    // once all are taken
// The tables, messages and refusals are those of PreviewImport, which is built on it.
class ImportRun {
public:
    ImportRun(ImportScripts &scripts, const ImportOptions &options, const QList<TableRow> &storeTables);
    ~ImportRun();
    ImportRun(const ImportRun &) = delete;
    ImportRun &operator=(const ImportRun &) = delete;

    // The next table in the order of their (last) definitions; false after the last.
    bool next(ImportedTable &table);
    // After the last table: each warning in the order of files and lines, then one line for each
    // kind that came more than once.
    void forEachWarning(const std::function<void(const ImportMessage &)> &take);

private:
    struct State;
    std::unique_ptr<State> d;
};

// Whether `name` is an encoding the import can decode (UTF-8, GB18030, GBK, ... as ICU knows them).
bool IsKnownEncoding(const QString &name);

// Decodes, splits and maps every file, in order, as one command: ImportRun to its end. `storeTables` are the rows
// already in the store: a TableName among them (compared without regard to case, as the
// generated script writes names unquoted) is an error unless options.replace.
// Throws ImportError for the first fault.
ImportPreview PreviewImport(const QList<ImportFile> &files, const ImportOptions &options,
                            const QList<TableRow> &storeTables);

// PreviewImport of the files at these paths, read as they are split: what a front end calls
// with the files the user chose. Messages name the files by these paths.
ImportPreview PreviewImportFiles(const QStringList &paths, const ImportOptions &options,
                                 const QList<TableRow> &storeTables);

// UpperCamelCase of a table name, as ClassName: job_history -> JobHistory, T_USER -> TUser.
QString ClassNameOf(const QString &tableName);

} // namespace orvane
