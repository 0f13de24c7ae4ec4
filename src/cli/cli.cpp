/*
 * Runs one orvane-gen command line. parse splits the arguments into a command, its words and its
 * options; dispatch picks the command's function, which checks them before it touches the store
 * and then calls the core. Results go to `out`, findings and failures to `err`. Failures travel as
 * exceptions up to RunCli, which alone turns them into messages and exit codes: 2 for a wrong
 * call, 1 for a failure. Commands note in Changed what they did on disk, so a failed output can
 * still report it.
 */
#include "cli.h"
#include "check_command.h"
#include "import_command.h"
#include "listing.h"

#include "export/export.h"
#include "import/ddl_import.h"
#include "model/templates.h"
#include "run/run.h"
#include "store/store.h"
#include "sync/sync.h"
#include "text/text.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QMap>
#include <algorithm>

namespace orvane {

namespace {

// dispatch fills %1 with the pane names through QString::arg, so a further % followed by a digit
// in this text would be taken for a place to fill.
const char kUsage[] = R"(Usage:
  orvane-gen [--store FILE] init [--example]
  orvane-gen [--store FILE] tables
  orvane-gen [--store FILE] show TABLE [--pane NAME] [TEMPLATE OPTIONS]
  orvane-gen [--store FILE] export (TABLE... | --all) --out DIR [--force] [--jobs N] [TEMPLATE OPTIONS]
  orvane-gen [--store FILE] import FILE... [--package NAME] [--encoding NAME] [--replace] [--dry-run]
  orvane-gen [--store FILE] check [TABLE... | --all] [--jobs N]
  orvane-gen [--store FILE] sync (TABLE... | --all) --project DIR [--java-root PATH] [--web-root PATH]
             [--sql-root PATH] [--encoding NAME] [--check] [--diff] [--adopt] [--jobs N]
             [TEMPLATE OPTIONS]
  orvane-gen --help | --version

TABLE is a TableID (see 'tables'). NAME is one of: %1.
import reads the tables of Oracle DDL scripts into the store, in one transaction. check prints
one line per finding in the metadata and exits with 1 when one is an error. sync merges the
generated files into a project's own source tree, keeping your edits (exit 1 on a conflict).

Options:
  --store FILE        the metadata store (default: Orvane.mdb beside the program,
                      or in the user's data folder when that directory is read-only)
  --example           init: add an example table definition
  --pane NAME         show: only this pane
  --out DIR           export: write DIR/<ClassName>/<files>
  --force             export: replace existing files
  --jobs N            export, sync, check: work on the tables on N threads (default: one per
                      core; the files and messages are the same for any N)
  --all               export, check: every table of the store
  --package NAME      import: PackName of new tables (default com.dao)
  --encoding NAME     import: encoding of the scripts (default UTF-8; e.g. GB18030, GBK);
                      sync: the project's files (recorded; default UTF-8)
  --replace           import: a table already in the store, or defined twice, gets the last
                      definition's columns; its table row stays as it is
  --dry-run           import: print what would be imported and change nothing
  --project DIR       sync: the project folder
  --java-root PATH    sync: the Java sources, relative to DIR (found, then remembered)
  --web-root PATH     sync: the web pages, relative to DIR (found, then remembered)
  --sql-root PATH     sync: the Oracle scripts, relative to DIR (default sql)
  --check             sync: write nothing; exit 1 when a file would be written or is in conflict
  --diff              sync: print a unified diff of each file it writes
  --adopt             sync: take files Orvane did not write as your edited versions (each
                      difference from the generated text is written as a conflict)

Template options (replace the built-in default texts; each a file of at most 1 MiB):
  --import FILE       import block of the data-access class
  --list-head FILE    head of the list and edit pages
  --list-bottom FILE  bottom of the list and edit pages
                      (sync records them in the project and uses them until others are given)
)";

// The command line itself is wrong. RunCli adds the pointer to --help and exits with 2.
struct UsageError {
    QString message;
};
// The call was right but the work failed. RunCli puts the program's name before the message and
// exits with 1.
struct Failure {
    QString message;
};
// A failure whose message starts with its place, FILE:LINE:, as compilers write it.
struct PlacedFailure {
    // Printed without the program's name, so that the place stays at the start of the line.
    QString message;
};

// Every option; those with a value take the next argument.
struct KnownOption {
    const char *name;
    bool hasValue;
};
// parse refuses a name that is not here before any command sees it, so a new option needs a row
// here and a place in the allowOnly list of each command that takes it. Names are compared whole:
// "--jobs=4" is unknown, "--jobs 4" is right.
constexpr KnownOption kOptions[] = {
    {"--store", true},      {"--pane", true},        {"--out", true},       {"--import", true},
    {"--list-head", true},  {"--list-bottom", true}, {"--package", true},   {"--encoding", true},
    {"--example", false},   {"--force", false},      {"--all", false},      {"--replace", false},
    {"--dry-run", false},   {"--help", false},       {"--version", false},  {"--project", true},
    {"--java-root", true},  {"--web-root", true},    {"--sql-root", true},  {"--check", false},
    {"--diff", false},      {"--adopt", false},      {"--jobs", true},
};

// `command` is the first word that is neither an option nor an option's value; later words go to
// `positional` in their order.
struct Options {
    QString command;
    QStringList positional;
    QMap<QString, QString> given; // option name -> value ("" for a flag)

    bool has(const char *name) const { return given.contains(QLatin1String(name)); }
    // Empty for an option that was not given. parse refuses empty values, so for an option with a
    // value, empty can only mean absent.
    QString value(const char *name) const { return given.value(QLatin1String(name)); }
};

Options parse(const QStringList &args)
{
    Options o;
    // Options may stand before, between or after the words: "--all export --out d" and "export
    // --out d --all" give the same result.
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString a = args[i];
        // Rewritten before the test for two dashes, or it would be taken for a word. It also makes
        // -h and --help count as one option given twice.
        if (a == QLatin1String("-h"))
            a = QStringLiteral("--help");
        // A word with a single dash is no option: "-5" goes on as a command or a TABLE. A bare
        // "--" is looked up as an option and refused.
        if (!a.startsWith(QLatin1String("--"))) {
            if (o.command.isEmpty())
                o.command = a;
            else
                o.positional << a;
            continue;
        }
        const KnownOption *known = nullptr;
        for (const KnownOption &s : kOptions)
            if (a == QLatin1String(s.name))
                known = &s;
        if (!known)
            throw UsageError{QStringLiteral("unknown option %1").arg(ShownName(a))};
        QString value;
        if (known->hasValue) {
            if (i + 1 >= args.size())
                throw UsageError{QStringLiteral("option %1 needs a value").arg(a)};
            // The next argument is taken whatever it looks like: after "--out --force" the folder
            // is named "--force" and the flag is not set.
            value = args[++i];
            // A quoted shell variable that is not set arrives as an empty argument. Let through,
            // it would look to value() like an option not given.
            if (value.isEmpty())
                throw UsageError{QStringLiteral("option %1 needs a value, not an empty one").arg(a)};
        }
        if (o.given.contains(a))
            throw UsageError{QStringLiteral("option %1 is given twice").arg(a)};
        o.given.insert(a, value);
    }
    return o;
}

// Refuses every option that `command` does not take; --store goes with every command.
void allowOnly(const Options &o, const char *command, std::initializer_list<const char *> allowed)
{
    // --help and --version need no place in the lists, since dispatch answers them before a
    // command runs. The map is sorted by name, so of several refused options the first by name is
    // reported.
    for (auto it = o.given.cbegin(); it != o.given.cend(); ++it) {
        if (it.key() == QLatin1String("--store"))
            continue;
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char *a) { return it.key() == QLatin1String(a); }))
            throw UsageError{QStringLiteral("%1 takes no %2").arg(QLatin1String(command), it.key())};
    }
}

// Checks only the form: a decimal number that fits 64 bits. Whether the table exists is for the
// store to say.
qint64 tableIdOf(const QString &text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    if (!ok)
        throw UsageError{QStringLiteral("TABLE must be a TableID (a number), not '%1'").arg(ShownName(text))};
    return id;
}

// --jobs N: the threads that generate the tables; 0 (not given) is one per core.
int jobsOf(const Options &o)
{
    if (!o.has("--jobs"))
        return 0;
    bool ok = false;
    const int jobs = o.value("--jobs").toInt(&ok);
    // A given 0 is refused, because 0 is how this function says that no number was given.
    if (!ok || jobs < 1 || jobs > 1024)
        throw UsageError{QStringLiteral("--jobs takes a number of threads from 1 to 1024, not '%1'").arg(o.value("--jobs"))};
    return jobs;
}

QString readTemplate(const QString &path)
{
    TemplateFile file = ReadTemplateFile(path);
    if (!file.ok())
        throw Failure{QStringLiteral("%1: cannot read the template: %2").arg(EscapeText(path), file.reason)};
    return std::move(file.text);
}

Templates templatesOf(const Options &o)
{
    // Each option replaces one text, and the others keep their defaults.
    Templates t = Templates::defaults();
    if (o.has("--import"))
        t.import = readTemplate(o.value("--import"));
    if (o.has("--list-head"))
        t.listHead = readTemplate(o.value("--list-head"));
    if (o.has("--list-bottom"))
        t.bottom = readTemplate(o.value("--list-bottom"));
    return t;
}

QString storePath(const Options &o) { return o.has("--store") ? o.value("--store") : DefaultStorePath(); }

// What a command changed on disk, for a failure that comes after it (the output cannot be
// written): the user must not take exit 1 for "nothing happened".
struct Changed {
    // Stays empty until a command has changed something. It is set before the command prints its
    // result, so it is there if that output fails.
    QString what;
};

int cmdInit(const Options &o, QTextStream &out, Changed &changed)
{
    allowOnly(o, "init", {"--example"});
    if (!o.positional.isEmpty())
        throw UsageError{QStringLiteral("init takes no arguments")};
    const QString path = storePath(o);
    Store::create(path, o.has("--example"));
    // Reached only when create did not throw, so a failed init never claims a new store.
    changed.what = QStringLiteral("the store was created");
    out << "created " << EscapeText(path) << '\n';
    return 0;
}

int cmdTables(const Options &o, QTextStream &out)
{
    allowOnly(o, "tables", {});
    if (!o.positional.isEmpty())
        throw UsageError{QStringLiteral("tables takes no arguments")};
    const auto store = Store::open(storePath(o));
    // A store that the other commands refuse as damaged is not listed as sound either.
    const Store::ReadSnapshot snapshot(*store);
    // One table a line, fields parted by tabs: TableID, TableName, ClassName, PackName.
    for (const TableRow &t : store->tables())
        out << t.TableID << '\t' << ListingField(t.TableName) << '\t' << ListingField(t.ClassName) << '\t'
            << ListingField(t.PackName) << '\n';
    return 0;
}

int cmdShow(const Options &o, QTextStream &out, QTextStream &err)
{
    allowOnly(o, "show", {"--pane", "--import", "--list-head", "--list-bottom"});
    if (o.positional.size() != 1)
        throw UsageError{QStringLiteral("show takes exactly one TABLE")};
    const qint64 id = tableIdOf(o.positional.first());
    const OutputKindInfo *only = nullptr;
    // The assignment inside the test is meant: `only` stays null without --pane and points to the
    // one pane to print with it. An unknown name gives null and is refused.
    if (o.has("--pane") && !(only = FindOutputKind(o.value("--pane"))))
        throw UsageError{QStringLiteral("unknown pane '%1'").arg(ShownName(o.value("--pane")))};
    // Read before the store is opened, so an unreadable template file is reported first.
    const Templates templates = templatesOf(o);
    const auto store = Store::open(storePath(o));
    // One read: the findings are those of the table generated.
    const RunInput read = ReadRunInput(*store, {id});
    // A reference into `read`, which must live as long as `input` is used.
    const TableInput &input = read.tables.first();
    const RunResult r = RunGeneration(input, templates);
    // The findings go to the error stream, so redirected output holds only generated text. They do
    // not change the exit code.
    PrintTableFindings(err, input, TableGroups(read.storeTables));
    if (only) {
        // A single pane is printed without a heading, so the output can be saved as the file
        // itself.
        out << r.text(only->kind);
        return 0;
    }
    for (const OutputKindInfo &p : OutputKinds())
        out << "==> " << p.name << " <==\n" << r.text(p.kind);
    return 0;
}

// What export and sync are both asked: the tables, the threads, the templates, and each
// table's findings printed as it is generated (a finding never stops them).
void fillGeneration(const Options &o, QTextStream &err, GenerationRequest &request)
{
    // The callers have already made sure that either tables or --all were given, not both and not
    // neither.
    for (const QString &p : o.positional)
        request.tableIds << tableIdOf(p);
    request.allTables = o.has("--all");
    request.jobs = jobsOf(o);
    request.templates = templatesOf(o);
    // Makes the lines for each table on the worker threads; onNoted is what puts lines on `err`.
    // It keeps a reference, so the stream must outlive the request.
    request.onTable = TableFindingsText();
    request.onNoted = [&err](const QString &lines) { err << lines; };
}

int cmdExport(const Options &o, QTextStream &out, QTextStream &err, Changed &changed)
{
    allowOnly(o, "export", {"--out", "--force", "--all", "--jobs", "--import", "--list-head", "--list-bottom"});
    if (!o.has("--out"))
        throw UsageError{QStringLiteral("export needs --out DIR")};
    // True when both or neither are given: "export 3 --all" compares true with true, a bare
    // "export" false with false. "export 3" compares false with true and goes on.
    if (o.has("--all") == !o.positional.isEmpty())
        throw UsageError{QStringLiteral("export takes TABLE... or --all")};
    ExportRequest request;
    fillGeneration(o, err, request);
    request.outDir = o.value("--out");
    request.force = o.has("--force");
    const auto store = Store::open(storePath(o));
    const ExportResult r = ExportTables(*store, request);
    // Errors of the store itself do not come this way; they are thrown as StoreError and caught in
    // RunCli.
    if (!r.ok())
        throw Failure{r.error};
    changed.what = QStringLiteral("the files were written");
    out << "wrote " << Counted(r.filesWritten, "file", "files") << " for " << Counted(r.tablesWritten, "table", "tables")
        << " to " << EscapeText(request.outDir) << '\n';
    return 0;
}

int cmdSync(const Options &o, QTextStream &out, QTextStream &err, Changed &changed)
{
    allowOnly(o, "sync", {"--project", "--all", "--java-root", "--web-root", "--sql-root", "--check", "--diff",
                          "--adopt", "--jobs", "--import", "--list-head", "--list-bottom", "--encoding"});
    if (!o.has("--project"))
        throw UsageError{QStringLiteral("sync needs --project DIR")};
    if (o.has("--all") == !o.positional.isEmpty())
        throw UsageError{QStringLiteral("sync takes TABLE... or --all")};
    SyncRequest request;
    fillGeneration(o, err, request);
    request.projectDir = o.value("--project");
    // An option not given leaves an empty path here, which leaves the choice of the root to the
    // sync.
    request.javaRoot = o.value("--java-root");
    request.webRoot = o.value("--web-root");
    request.sqlRoot = o.value("--sql-root");
    request.check = o.has("--check");
    request.diff = o.has("--diff");
    request.adopt = o.has("--adopt");
    // The order must match the slots of templateFiles. fillGeneration has already read the texts;
    // the paths go along as well, and an empty one shows that the option was not given.
    const char *templateOptions[] = {"--import", "--list-head", "--list-bottom"};
    for (size_t i = 0; i < request.templateFiles.size(); ++i)
        request.templateFiles[i] = o.value(templateOptions[i]);
    request.encoding = o.value("--encoding");
    const auto store = Store::open(storePath(o));
    const SyncResult r = SyncProject(*store, request);
    // Printed before the result is tested, so the notes are seen when the sync fails too.
    for (const QString &note : r.notes)
        out << EscapeControls(note) << '\n';
    if (!r.ok()) {
        if (r.written > 0)
            changed.what = QStringLiteral("some files were written");
        throw Failure{r.error};
    }
    // With --check, `written` counts the files that would be written, so nothing on disk has
    // changed.
    if (!request.check && r.written > 0)
        changed.what = QStringLiteral("the files were written");
    // A diff holds each file's bytes as written, in the file's encoding.
    auto rawDiff = [&out](const QByteArray &diff) {
        // The text printed so far may still sit in the stream's buffer. Without the flush, the raw
        // bytes would reach the device ahead of the line that names their file.
        out.flush();
        // A stream that writes to a string has no device; the diff is then decoded as UTF-8.
        if (QIODevice *device = out.device())
            device->write(diff);
        else
            out << QString::fromUtf8(diff);
    };
    bool notInEncoding = false, readOnly = false;
    for (const SyncedFile &f : r.files) {
        // Noted before unlisted files are skipped, so the hints below take account of them too.
        notInEncoding = notInEncoding || f.status == SyncStatus::NotUtf8;
        readOnly = readOnly || f.status == SyncStatus::ReadOnly;
        if (!f.listed())
            continue;
        out << f.statusName() << '\t'
            << (f.from.isEmpty() ? EscapeControls(f.path) : EscapeControls(f.from) + QStringLiteral(" -> ") + EscapeControls(f.path))
            << '\n';
        if (!f.diff.isEmpty())
            rawDiff(f.diff);
    }
    if (!r.ownDiff.isEmpty())
        rawDiff(r.ownDiff);
    if (readOnly)
        out << "read-only: make it writable or lock it in your version control, then sync again\n";
    // Given only when the project was read as UTF-8, since the hint says that the files are not.
    // The comparison ignores case, so "utf-8" counts as well.
    if (notInEncoding && r.encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0)
        out << "not UTF-8: give the project's encoding with --encoding ENC (GBK, GB18030, ...)\n";
    out << r.summary() << '\n';
    // Files that wait for the user give 1 with and without --check, after the whole list has been
    // printed.
    if (r.needsUser())
        return 1;
    // Writing files is success in a plain sync and a pending change under --check: two files to
    // write give 0 without it and 1 with it. Adopted files are tested on their own, so they count
    // as pending even when `written` is 0.
    return request.check && (r.written > 0 || r.count(SyncStatus::Adopted) > 0) ? 1 : 0;
}

int cmdCheck(const Options &o, QTextStream &out)
{
    allowOnly(o, "check", {"--all", "--jobs"});
    // Unlike export and sync, check may be given neither: `ids` then stays empty, as it does with
    // --all, and RunCheckCommand takes that as every table.
    if (o.has("--all") && !o.positional.isEmpty())
        throw UsageError{QStringLiteral("check takes TABLE... or --all, not both")};
    QList<qint64> ids;
    for (const QString &p : o.positional)
        ids << tableIdOf(p);
    const int jobs = jobsOf(o);
    const auto store = Store::open(storePath(o));
    return RunCheckCommand(*store, ids, jobs, out);
}

int cmdImport(const Options &o, QTextStream &out, QTextStream &err, Changed &changed)
{
    allowOnly(o, "import", {"--package", "--encoding", "--replace", "--dry-run"});
    if (o.positional.isEmpty())
        throw UsageError{QStringLiteral("import needs at least one FILE")};
    // Qt treats a null string as equal to an empty one, so this finds any empty argument among the
    // names.
    if (o.positional.contains(QString()))
        throw UsageError{QStringLiteral("import needs FILE names, not an empty one")};
    ImportOptions options;
    // Set only when given, so that ImportOptions keeps its own default package.
    if (o.has("--package"))
        options.packName = o.value("--package");
    options.encoding = o.value("--encoding");
    options.replace = o.has("--replace");
    // Tested before the store is opened, so a mistyped name counts as a wrong call and exits with
    // 2.
    if (!options.encoding.isEmpty() && !IsKnownEncoding(options.encoding))
        throw UsageError{QStringLiteral("unknown encoding '%1'").arg(ShownName(options.encoding))};
    const auto store = Store::open(storePath(o));
    try {
        const int code = RunImportCommand(*store, o.positional, options, o.has("--dry-run"), out, err);
        // A dry run changes nothing, so a failed output afterwards must not say that tables were
        // imported.
        if (!o.has("--dry-run"))
            changed.what = QStringLiteral("the tables were imported");
        return code;
    } catch (const ImportError &e) {
        // Without a file the error has no place to show and gets the program's name instead.
        // Otherwise its message starts with the script's place and is printed as it is.
        if (e.where().file.isEmpty())
            throw Failure{e.message()};
        throw PlacedFailure{e.message()};
    }
}

int dispatch(const QStringList &arguments, QTextStream &out, QTextStream &err, Changed &changed)
{
    const Options o = parse(arguments);
    // Holds wherever the option stands: "export --help" prints the usage and exports nothing.
    // parse has run by then, so an unknown option beside it is still an error.
    if (o.has("--help")) {
        QStringList names;
        for (const OutputKindInfo &k : OutputKinds())
            names << QLatin1String(k.name);
        out << QString::fromUtf8(kUsage).arg(names.join(QLatin1Char(' ')));
        return 0;
    }
    if (o.has("--version")) {
        out << "orvane-gen " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    if (o.command == QLatin1String("init"))
        return cmdInit(o, out, changed);
    if (o.command == QLatin1String("tables"))
        return cmdTables(o, out);
    if (o.command == QLatin1String("show"))
        return cmdShow(o, out, err);
    if (o.command == QLatin1String("export"))
        return cmdExport(o, out, err, changed);
    if (o.command == QLatin1String("check"))
        return cmdCheck(o, out);
    if (o.command == QLatin1String("import"))
        return cmdImport(o, out, err, changed);
    if (o.command == QLatin1String("sync"))
        return cmdSync(o, out, err, changed);
    // Tested after --help and --version, which need no command.
    if (o.command.isEmpty())
        throw UsageError{QStringLiteral("no command given")};
    throw UsageError{QStringLiteral("unknown command '%1'").arg(ShownName(o.command))};
}

QString writeError(QTextStream &stream)
{
    // The cast gives null for a stream without a device or one that is not a file, and the general
    // text is used then.
    const auto *file = qobject_cast<QFileDevice *>(stream.device());
    return file && file->error() != QFileDevice::NoError ? file->errorString() : QStringLiteral("write error");
}

} // namespace

int RunCli(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    int code = 0;
    QString message;
    Changed changed;
    bool told = false; // a failure of the command is on err already
    try {
        code = dispatch(arguments, out, err, changed);
    } catch (const UsageError &e) {
        // The message may hold the user's own words, so control characters are escaped before they
        // reach the terminal.
        err << "orvane-gen: " << EscapeControls(e.message) << "\nTry 'orvane-gen --help'.\n";
        code = 2;
        told = true;
    } catch (const Failure &e) {
        message = e.message;
    } catch (const StoreError &e) {
        message = e.message();
    } catch (const PlacedFailure &e) {
        err << EscapeControls(e.message) << '\n';
        code = 1;
        told = true;
    }
    // Failure and StoreError meet here: both only fill in `message`, and the prefix and the exit
    // code are set once for the two.
    if (!message.isEmpty()) {
        err << "orvane-gen: " << EscapeControls(message) << '\n';
        code = 1;
        told = true;
    }
    // Writes out what is still buffered; a full disk may show only now, so the status is tested
    // after it.
    out.flush();
    // Also when the command's own answer was 1 (check found errors): its output is incomplete.
    if (out.status() != QTextStream::Ok && !told) {
        // Skipped when a failure was told already, as the exit code is then set. After an export
        // whose last line could not be written, the message ends in "; the files were written".
        err << "orvane-gen: cannot write the output: " << writeError(out)
            << (changed.what.isEmpty() ? QString() : QStringLiteral("; ") + changed.what) << '\n';
        code = 1;
    }
    // If the error stream fails there is nowhere left to say so, and only the exit code can tell:
    // 0 becomes 1, while 1 and 2 stay as they are.
    err.flush();
    if (err.status() != QTextStream::Ok)
        code = code == 0 ? 1 : code;
    return code;
}

} // namespace orvane
