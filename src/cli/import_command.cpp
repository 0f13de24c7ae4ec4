#include "import_command.h"
#include "listing.h"

#include "import/ddl_import.h"
#include "store/store.h"
#include "text/text.h"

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
            << '\t' << Counted(t.fields.size(), "column", "columns") << '\t' << ListingField(t.file) << ':' << t.line << "\tDesca="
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
    const ImportPreview preview = PreviewImportFiles(files, options, store.tables());
    for (const ImportMessage &w : preview.warnings)
        err << EscapeControls(w.text()) << '\n';
    if (dryRun) {
        PrintDryRun(preview, out);
        return 0;
    }
    const QList<qint64> ids = store.writeImport(preview.storeRows());
    for (qsizetype i = 0; i < ids.size(); ++i)
        out << ids[i] << '\t' << ListingField(preview.tables[i].table.TableName) << '\t'
            << preview.tables[i].fields.size() << '\n';
    return 0;
}

} // namespace orvane
