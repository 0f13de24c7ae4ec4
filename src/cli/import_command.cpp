#include "import_command.h"

#include "import/ddl_import.h"
#include "store/store.h"

namespace orvane {

namespace {

const char kImportUsage[] = R"(Usage:
  orvane-gen [--store FILE] import FILE... [--package NAME] [--encoding NAME] [--replace] [--dry-run]

Reads table definitions from Oracle DDL scripts into the store, in one transaction.
  --package NAME    PackName of new tables (default com.dao)
  --encoding NAME   encoding of the scripts (default UTF-8; e.g. GB18030, GBK)
  --replace         a table already in the store (or defined twice) gets the last definition's
                    columns; its table row stays as it is
  --dry-run         print what would be imported and change nothing
)";

struct Usage {
    QString message;
};

// Options that other commands take with a value: skipped when looking for the command word.
bool TakesValue(const QString &option)
{
    for (const char *o : {"--store", "--pane", "--out", "--import", "--list-head", "--list-bottom", "--package",
                          "--encoding"})
        if (option == QLatin1String(o))
            return true;
    return false;
}

QString CommandOf(const QStringList &args)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (TakesValue(args[i]))
            ++i;
        else if (!args[i].startsWith(QLatin1String("--")) && args[i] != QLatin1String("-h"))
            return args[i];
    }
    return QString();
}

QString Flag(bool on, const char *name) { return on ? QLatin1String(name) : QString(); }

void PrintDryRun(const ImportPreview &p, QTextStream &out)
{
    for (const ImportedTable &t : p.tables) {
        out << t.table.TableName << '\t' << t.table.ClassName << '\t' << t.table.PackName << '\t'
            << (t.replaces() ? QStringLiteral("replaces the columns of TableID %1").arg(t.table.TableID)
                             : QStringLiteral("new"))
            << '\t' << t.fields.size() << " columns\t" << t.file << ':' << t.line << "\tDesca=" << t.table.Desca << '\n';
        for (const FieldRow &f : t.fields) {
            QStringList flags;
            for (const QString &s : {Flag(f.Prim, "Prim"), Flag(f.NextPrim, "NextPrim"), Flag(f.YNNull, "YNNull"),
                                     Flag(f.FKey, "FKey")})
                if (!s.isEmpty())
                    flags << s;
            out << "  " << (f.Seq ? QString::number(*f.Seq) : QString()) << '\t' << f.FieldName << '\t' << f.FieldType
                << '\t' << f.lengthText() << '\t' << f.JavaType << '\t' << flags.join(QLatin1Char(' ')) << '\t'
                << "Default=" << f.Default << '\t' << "CName=" << f.CName << '\t' << "Desca=" << f.Desca << '\n';
        }
    }
}

int Run(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString storePath;
    QStringList files;
    ImportOptions options;
    bool dryRun = false;
    bool seenCommand = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        auto value = [&]() {
            if (i + 1 >= args.size())
                throw Usage{QStringLiteral("option %1 needs a value").arg(a)};
            return args[++i];
        };
        if (a == QLatin1String("--store"))
            storePath = value();
        else if (a == QLatin1String("--package"))
            options.packName = value();
        else if (a == QLatin1String("--encoding"))
            options.encoding = value();
        else if (a == QLatin1String("--replace"))
            options.replace = true;
        else if (a == QLatin1String("--dry-run"))
            dryRun = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << kImportUsage;
            return 0;
        } else if (a.startsWith(QLatin1String("--")))
            throw Usage{QStringLiteral("import takes no option %1").arg(a)};
        else if (!seenCommand)
            seenCommand = true; // the word "import"
        else
            files << a;
    }
    if (files.isEmpty())
        throw Usage{QStringLiteral("import needs at least one FILE")};
    if (!options.encoding.isEmpty() && !IsKnownEncoding(options.encoding))
        throw Usage{QStringLiteral("unknown encoding '%1'").arg(options.encoding)};

    try {
        const auto store = Store::open(storePath.isEmpty() ? DefaultStorePath() : storePath);
        const ImportPreview preview = PreviewImportFiles(files, options, store->tables());
        for (const ImportMessage &w : preview.warnings)
            err << w.text() << '\n';
        if (dryRun) {
            PrintDryRun(preview, out);
            return 0;
        }
        const QList<qint64> ids = store->writeImport(preview.storeRows());
        for (qsizetype i = 0; i < ids.size(); ++i)
            out << ids[i] << '\t' << preview.tables[i].table.TableName << '\t' << preview.tables[i].fields.size() << '\n';
        return 0;
    } catch (const ImportError &e) {
        // FILE:LINE: message, as compilers write it; messages without a place get the program's name.
        err << (e.where().file.isEmpty() ? QStringLiteral("orvane-gen: ") : QString()) << e.message() << '\n';
        return 1;
    } catch (const StoreError &e) {
        err << "orvane-gen: " << e.message() << '\n';
        return 1;
    }
}

} // namespace

std::optional<int> RunImportCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (CommandOf(arguments) != QLatin1String("import"))
        return std::nullopt;
    try {
        return Run(arguments, out, err);
    } catch (const Usage &u) {
        err << "orvane-gen: " << u.message << "\nTry 'orvane-gen import --help'.\n";
        return 2;
    }
}

} // namespace orvane
