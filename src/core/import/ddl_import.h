#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <utility>

namespace orvane {

// Reading table definitions from Oracle DDL scripts. Two steps, so that a front end can show
// what it would store before it stores anything:
//   ImportPreview p = PreviewImportFiles(paths, options, store.tables()); // reads, maps, checks
//   store.writeImport(p.storeRows());                                  // one transaction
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

// Reads a script file; a file that cannot be read is an ImportError naming it.
ImportFile ReadImportFile(const QString &path);

// Whether `name` is an encoding the import can decode (UTF-8, GB18030, GBK, ... as ICU knows them).
bool IsKnownEncoding(const QString &name);

// Decodes, splits and maps every file, in order, as one command. `storeTables` are the rows
// already in the store: a TableName among them (compared without regard to case, as the
// generated script writes names unquoted) is an error unless options.replace.
// Throws ImportError for the first fault.
ImportPreview PreviewImport(const QList<ImportFile> &files, const ImportOptions &options,
                            const QList<TableRow> &storeTables);

// ReadImportFile for each path, then PreviewImport: what a front end calls with the files the
// user chose. Messages name the files by these paths.
ImportPreview PreviewImportFiles(const QStringList &paths, const ImportOptions &options,
                                 const QList<TableRow> &storeTables);

// UpperCamelCase of a table name, as ClassName: job_history -> JobHistory, T_USER -> TUser.
QString ClassNameOf(const QString &tableName);

} // namespace orvane
