#include "import_command.h"
#include "listing.h"

#include "import/ddl_import.h"
#include "store/store.h"
#include "text/text.h"

#include <new>

namespace orvane {

namespace {

QString Flag(bool on, const char *name) { return on ? QLatin1String(name) : QString(); }

void PrintDryRun(const ImportPreview &p, QTextStream &out)
{
    for (const ImportedTable &t : p.tables) {
        out << ListingField(t.table.TableName) << '\t' << ListingField(t.table.ClassName) << '\t'
            << ListingField(t.table.PackName) << '\t'
            << (t.replaces() ? QStringLiteral("replaces the columns of TableID %1").arg(t.table.TableID)
                             : QStringLiteral("new"))
            << '\t' << t.fields.size() << " columns\t" << ListingField(t.file) << ':' << t.line << "\tDesca="
            << ListingField(t.table.Desca) << '\n';
        for (const FieldRow &f : t.fields) {
            QStringList flags;
            for (const QString &s : {Flag(f.Prim, "Prim"), Flag(f.NextPrim, "NextPrim"), Flag(f.YNNull, "YNNull"),
                                     Flag(f.FKey, "FKey")})
                if (!s.isEmpty())
                    flags << s;
            out << "  " << (f.Seq ? QString::number(*f.Seq) : QString()) << '\t' << ListingField(f.FieldName) << '\t'
                << ListingField(f.FieldType) << '\t' << f.lengthText() << '\t' << ListingField(f.JavaType) << '\t'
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
    QList<qint64> ids;
    try {
        QList<ImportFile> scripts;
        for (const QString &path : files)
            scripts << ReadImportFile(path);
        if (dryRun) {
            preview = PreviewImport(scripts, options, store.tables());
        } else {
            // The preview is taken inside the write transaction: another import that commits
            // meanwhile is waited for and seen, so that --replace finds its tables.
            store.transaction([&] {
                preview = PreviewImport(scripts, options, store.tables());
                ids = store.writeImport(preview.storeRows());
            });
        }
    } catch (const std::bad_alloc &) {
        throw ImportError(ImportMessage{QString(), 0, QString(), QString(),
                                        QStringLiteral("not enough memory to read the scripts: nothing imported")});
    }
    for (const ImportMessage &w : preview.warnings)
        err << EscapeControls(w.text()) << '\n';
    if (dryRun) {
        PrintDryRun(preview, out);
        return 0;
    }
    for (qsizetype i = 0; i < ids.size(); ++i)
        out << ids[i] << '\t' << ListingField(preview.tables[i].table.TableName) << '\t'
            << preview.tables[i].fields.size() << '\n';
    return 0;
}

} // namespace orvane
