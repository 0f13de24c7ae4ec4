/*
 * Turns script files into stored tables, or with dryRun into a printed preview. ImportRun is the
 * source either way: each successful call of next yields one table, which goes into the preview or
 * through a callback into the store's transaction. Printing waits until that work has ended, so a
 * run that throws leaves neither warnings nor a listing behind.
 */
#include "import_command.h"
#include "listing.h"

#include "import/ddl_import.h"
#include "store/store.h"
#include "text/text.h"

#include <new>
#include <optional>

namespace orvane {

namespace {

// Length, and after a comma the Scale where there is one ("*" standing for no Length).
QString SizeText(const FieldRow &f)
{
    if (!f.Scale)
        return f.lengthText();
    // Scale 2 without a Length gives "*,2", so the scale cannot be mistaken for a length.
    return (f.Length ? f.lengthText() : QStringLiteral("*")) + QLatin1Char(',') + QString::number(*f.Scale);
}

QString Flag(bool on, const char *name) { return on ? QLatin1String(name) : QString(); }

void PrintDryRun(const ImportPreview &p, QTextStream &out)
{
    for (const ImportedTable &t : p.tables) {
        out << ListingField(t.table.TableName) << '\t' << ListingField(t.table.ClassName) << '\t'
            << ListingField(t.table.PackName) << '\t'
            << (t.replaces() ? QStringLiteral("replaces the columns of TableID %1").arg(t.table.TableID)
                             : QStringLiteral("new"))
            << '\t' << Counted(t.fields.size(), "column", "columns") << '\t' << ListingField(t.file) << ':' << t.line << "\tDesca="
            << ListingField(t.table.Desca) << '\n';
        for (const FieldRow &f : t.fields) {
            QStringList flags;
            // Flag returns an empty string for an unset flag, and those are dropped here: Prim and
            // FKey alone print as "Prim FKey".
            for (const QString &s : {Flag(f.Prim, "Prim"), Flag(f.NextPrim, "NextPrim"), Flag(f.YNNull, "YNNull"),
                                     Flag(f.FKey, "FKey")})
                if (!s.isEmpty())
                    flags << s;
            // A NULL Seq prints as nothing, but its tab stays, so the later columns keep their
            // positions.
            out << "  " << (f.Seq ? QString::number(*f.Seq) : QString()) << '\t' << ListingField(f.FieldName) << '\t'
                << ListingField(f.FieldType) << '\t' << SizeText(f) << '\t' << ListingField(f.JavaType) << '\t'
                << flags.join(QLatin1Char(' ')) << '\t' << "Default=" << ListingField(f.Default) << '\t'
                << "CName=" << ListingField(f.CName) << '\t' << "Desca=" << ListingField(f.Desca) << '\n';
        }
    }
}

} // namespace

int RunImportCommand(Store &store, const QStringList &files, const ImportOptions &options, bool dryRun,
                     QTextStream &out, QTextStream &err)
{
    ImportPreview preview;
    std::optional<ImportRun> run;
    // What the listing after the warnings tells of each table written.
    struct Written {
        qint64 id;
        QString name;
        qsizetype columns;
    };
    QList<Written> written;
    try {
        ImportScripts scripts = ImportScripts::open(files);
        if (dryRun) {
            run.emplace(scripts, options, store.tables());
            for (ImportedTable t; run->next(t);)
                preview.tables << std::move(t);
        } else {
            // The preview is taken inside the write transaction: another import that commits
            // meanwhile is waited for and seen, so that --replace finds its tables. Each table
            // is mapped as it is written, so that the field rows of one are held at a time.
            store.transaction([&] {
                run.emplace(scripts, options, store.tables());
                QList<qint64> ids = store.writeImport([&](TableRow &row, FieldRows &fields) {
                    ImportedTable t;
                    if (!run->next(t))
                        return false;
                    row = std::move(t.table);
                    fields = std::move(t.fields);
                    // Taken from row and fields because t has been moved from by now. The id 0
                    // holds the place until writeImport returns.
                    written << Written{0, row.TableName, fields.size()};
                    return true;
                });
                // IDs are matched to names by position, so writeImport has to return them in the
                // order the callback delivered the tables.
                for (qsizetype i = 0; i < ids.size(); ++i)
                    written[i].id = ids[i];
            });
        }
    } catch (const std::bad_alloc &) {
        // Only reading and writing are inside the try. Running out of memory while printing comes
        // after the commit, when "nothing imported" would be untrue.
        throw ImportError(ImportMessage{QString(), 0, QString(), QString(),
                                        QStringLiteral("not enough memory to read the scripts: nothing imported")});
    }
    // Both branches fill run or leave by an exception, so it holds a value here. Warnings do not
    // change the exit code.
    run->forEachWarning([&](const ImportMessage &w) { err << EscapeControls(w.text()) << '\n'; });
    if (dryRun) {
        PrintDryRun(preview, out);
        return 0;
    }
    for (const Written &w : std::as_const(written))
        out << w.id << '\t' << ListingField(w.name) << '\t' << w.columns << '\n';
    return 0;
}

} // namespace orvane
