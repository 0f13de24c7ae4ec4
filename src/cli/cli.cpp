#include "cli.h"

#include "check_command.h"

#include "run/run.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <optional>

namespace orvane {

namespace {

const char kUsage[] = R"(Usage:
  orvane-gen [--store FILE] init [--example]
  orvane-gen [--store FILE] tables
  orvane-gen [--store FILE] show TABLE [--pane NAME] [TEMPLATE OPTIONS]
  orvane-gen [--store FILE] export (TABLE... | --all) --out DIR [--force] [TEMPLATE OPTIONS]
  orvane-gen [--store FILE] check [TABLE... | --all]
  orvane-gen --help | --version

TABLE is a TableID (see 'tables'). NAME is one of: vo dao list edit action config select oracle.

Options:
  --store FILE        the metadata store (default: Orvane.mdb beside the program,
                      or in the user's data folder when that directory is read-only)
  --example           init: add an example table definition
  --pane NAME         show: only this pane
  --out DIR           export: write DIR/<ClassName>/<files>
  --force             export: replace existing files
  --all               export, check: every table of the store

Template options (replace the built-in default texts):
  --import FILE       import block of the data-access class
  --list-head FILE    head of the list and edit pages
  --list-bottom FILE  bottom of the list and edit pages
)";

struct UsageError {
    QString message;
};
struct Failure {
    QString message;
};

struct Options {
    QString store;
    QString command;
    QStringList positional;
    QString pane;
    QString out;
    QString importFile, listHeadFile, listBottomFile;
    bool example = false, force = false, all = false, help = false, version = false;
};

Options parse(const QStringList &args)
{
    Options o;
    auto valueOf = [&](qsizetype &i) {
        if (i + 1 >= args.size())
            throw UsageError{QStringLiteral("option %1 needs a value").arg(args[i])};
        return args[++i];
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--store"))
            o.store = valueOf(i);
        else if (a == QLatin1String("--pane"))
            o.pane = valueOf(i);
        else if (a == QLatin1String("--out"))
            o.out = valueOf(i);
        else if (a == QLatin1String("--import"))
            o.importFile = valueOf(i);
        else if (a == QLatin1String("--list-head"))
            o.listHeadFile = valueOf(i);
        else if (a == QLatin1String("--list-bottom"))
            o.listBottomFile = valueOf(i);
        else if (a == QLatin1String("--example"))
            o.example = true;
        else if (a == QLatin1String("--force"))
            o.force = true;
        else if (a == QLatin1String("--all"))
            o.all = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            o.help = true;
        else if (a == QLatin1String("--version"))
            o.version = true;
        else if (a.startsWith(QLatin1String("--")))
            throw UsageError{QStringLiteral("unknown option %1").arg(a)};
        else if (o.command.isEmpty())
            o.command = a;
        else
            o.positional << a;
    }
    return o;
}

void requireNone(const Options &o, const QString &command, bool pane, bool out, bool templates, bool exportFlags,
                 bool example)
{
    auto refuse = [&](bool given, const char *option) {
        if (given)
            throw UsageError{QStringLiteral("%1 takes no %2").arg(command, QLatin1String(option))};
    };
    refuse(!pane && !o.pane.isEmpty(), "--pane");
    refuse(!out && !o.out.isEmpty(), "--out");
    refuse(!templates && !o.importFile.isEmpty(), "--import");
    refuse(!templates && !o.listHeadFile.isEmpty(), "--list-head");
    refuse(!templates && !o.listBottomFile.isEmpty(), "--list-bottom");
    refuse(!exportFlags && o.force, "--force");
    refuse(!exportFlags && o.all, "--all");
    refuse(!example && o.example, "--example");
}

qint64 tableIdOf(const QString &text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    if (!ok)
        throw UsageError{QStringLiteral("TABLE must be a TableID (a number), not '%1'").arg(text)};
    return id;
}

QString readTemplate(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Failure{QStringLiteral("%1: cannot read the template: %2").arg(path, f.errorString())};
    return QString::fromUtf8(f.readAll());
}

Templates templatesOf(const Options &o)
{
    Templates t = Templates::defaults();
    if (!o.importFile.isEmpty())
        t.import = readTemplate(o.importFile);
    if (!o.listHeadFile.isEmpty())
        t.listHead = readTemplate(o.listHeadFile);
    if (!o.listBottomFile.isEmpty())
        t.bottom = readTemplate(o.listBottomFile);
    return t;
}

QString storePath(const Options &o) { return o.store.isEmpty() ? DefaultStorePath() : o.store; }

std::unique_ptr<Store> openStore(const Options &o)
{
    try {
        return Store::open(storePath(o));
    } catch (const StoreError &e) {
        throw Failure{e.message()};
    }
}

RunResult runFor(const Store &store, qint64 id, const Templates &templates)
{
    RunResult r = RunGeneration(store, id, templates);
    if (!r.ok())
        throw Failure{r.error};
    return r;
}

int cmdInit(const Options &o, QTextStream &out)
{
    requireNone(o, QStringLiteral("init"), false, false, false, false, true);
    if (!o.positional.isEmpty())
        throw UsageError{QStringLiteral("init takes no arguments")};
    const QString path = storePath(o);
    try {
        Store::create(path, o.example);
    } catch (const StoreError &e) {
        throw Failure{e.message()};
    }
    out << "created " << path << '\n';
    return 0;
}

int cmdTables(const Options &o, QTextStream &out)
{
    requireNone(o, QStringLiteral("tables"), false, false, false, false, false);
    if (!o.positional.isEmpty())
        throw UsageError{QStringLiteral("tables takes no arguments")};
    const auto store = openStore(o);
    try {
        for (const TableRow &t : store->tables())
            out << t.TableID << '\t' << t.TableName << '\t' << t.ClassName << '\t' << t.PackName << '\n';
    } catch (const StoreError &e) {
        throw Failure{e.message()};
    }
    return 0;
}

int cmdShow(const Options &o, QTextStream &out, QTextStream &err)
{
    requireNone(o, QStringLiteral("show"), true, false, true, false, false);
    if (o.positional.size() != 1)
        throw UsageError{QStringLiteral("show takes exactly one TABLE")};
    const qint64 id = tableIdOf(o.positional.first());
    const PaneInfo *only = nullptr;
    if (!o.pane.isEmpty() && !(only = FindPane(o.pane)))
        throw UsageError{QStringLiteral("unknown pane '%1'").arg(o.pane)};
    const Templates templates = templatesOf(o);
    const auto store = openStore(o);
    const RunResult r = runFor(*store, id, templates);
    PrintTableFindings(err, *store, id, TablesForCheck(*store));
    if (only) {
        out << r.text(only->pane);
        return 0;
    }
    for (const PaneInfo &p : Panes())
        out << "==> " << p.name << " <==\n" << r.text(p.pane);
    return 0;
}

// A name that becomes a folder or file name must stay inside the output folder.
void checkName(const QString &kind, const QString &name, qint64 id)
{
    if (name.isEmpty())
        throw Failure{QStringLiteral("table %1: empty %2; nothing written").arg(id).arg(kind)};
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."))
        || name == QLatin1String(".") || name.contains(QChar(0)))
        throw Failure{QStringLiteral("table %1: %2 '%3' would leave its folder; nothing written")
                          .arg(id)
                          .arg(kind, name)};
}

// Export stages every file as a temporary beside its target and renames them all only when
// every table has been generated and written, so a failure anywhere leaves nothing behind.
// No fsync: generated files can always be made again.
class StagedFiles {
public:
    ~StagedFiles() { discard(); }

    void write(const QString &path, const QByteArray &bytes)
    {
        createFolders(QFileInfo(path).absolutePath());
        const QString temporary = path + QStringLiteral(".orvane-tmp");
        // Plain POSIX calls: one open, write and close per file, which matters for 8,000 files.
        const QByteArray name = QFile::encodeName(temporary);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0)
            throw Failure{QStringLiteral("%1: cannot write: %2").arg(temporary, QString::fromLocal8Bit(std::strerror(errno)))};
        m_staged << Staged{temporary, path};
        const char *data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, data, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                const QString reason = QString::fromLocal8Bit(std::strerror(errno));
                ::close(fd);
                throw Failure{QStringLiteral("%1: cannot write: %2").arg(path, reason)};
            }
            data += n;
            left -= n;
        }
        if (::close(fd) != 0)
            throw Failure{QStringLiteral("%1: cannot write: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)))};
    }

    void commit()
    {
        for (const Staged &f : std::as_const(m_staged)) {
            if (std::rename(QFile::encodeName(f.temporary).constData(), QFile::encodeName(f.path).constData()) != 0)
                throw Failure{QStringLiteral("%1: cannot write: %2").arg(f.path, QString::fromLocal8Bit(std::strerror(errno)))};
        }
        m_staged.clear();
        m_createdFolders.clear();
    }

private:
    struct Staged {
        QString temporary;
        QString path;
    };

    void createFolders(const QString &dir)
    {
        if (m_knownFolders.contains(dir))
            return;
        if (QFileInfo(dir).isDir()) {
            m_knownFolders.insert(dir);
            return;
        }
        QStringList missing;
        for (QString d = dir; !d.isEmpty() && !QFileInfo::exists(d); d = QFileInfo(d).absolutePath()) {
            missing.prepend(d);
            if (QFileInfo(d).absolutePath() == d)
                break;
        }
        if (!QDir().mkpath(dir))
            throw Failure{QStringLiteral("%1: cannot create the folder").arg(dir)};
        m_createdFolders += missing;
        m_knownFolders.insert(dir);
    }

    void discard()
    {
        for (const Staged &f : std::as_const(m_staged))
            QFile::remove(f.temporary);
        for (auto it = m_createdFolders.crbegin(); it != m_createdFolders.crend(); ++it)
            QDir().rmdir(*it);
    }

    QList<Staged> m_staged;
    QStringList m_createdFolders;
    QSet<QString> m_knownFolders;
};

int cmdExport(const Options &o, QTextStream &out, QTextStream &err)
{
    requireNone(o, QStringLiteral("export"), false, true, true, true, false);
    if (o.out.isEmpty())
        throw UsageError{QStringLiteral("export needs --out DIR")};
    if (o.all == !o.positional.isEmpty())
        throw UsageError{QStringLiteral("export takes TABLE... or --all")};
    QList<qint64> ids;
    for (const QString &p : o.positional) {
        const qint64 id = tableIdOf(p);
        if (!ids.contains(id))
            ids << id;
    }
    const Templates templates = templatesOf(o);
    const auto store = openStore(o);
    QList<TableRow> tables;
    try {
        if (o.all) {
            tables = store->tables();
        } else {
            for (const qint64 id : ids) {
                const std::optional<TableRow> t = store->table(id);
                if (!t)
                    throw Failure{QStringLiteral("no table with TableID %1 in %2").arg(id).arg(store->path())};
                tables << *t;
            }
        }
    } catch (const StoreError &e) {
        throw Failure{e.message()};
    }

    // Names and existing files are checked for every table before anything is generated.
    QSet<QString> classNames;
    const QDir outDir(o.out);
    auto targetOf = [&](const TableRow &t, Pane pane) {
        GenerationContext names;
        names.ClassName = t.ClassName;
        names.TableName = t.TableName;
        return QDir(outDir.filePath(t.ClassName)).filePath(ExportFileName(pane, names));
    };
    for (const TableRow &t : std::as_const(tables)) {
        checkName(QStringLiteral("ClassName"), t.ClassName, t.TableID);
        checkName(QStringLiteral("TableName"), t.TableName, t.TableID);
        if (classNames.contains(t.ClassName))
            throw Failure{QStringLiteral("table %1: ClassName '%2' is chosen twice; nothing written")
                              .arg(t.TableID)
                              .arg(t.ClassName)};
        classNames.insert(t.ClassName);
        for (const PaneInfo &p : Panes()) {
            const QString path = targetOf(t, p.pane);
            if (!o.force && QFileInfo::exists(path))
                throw Failure{QStringLiteral("%1: exists already (use --force to replace); nothing written").arg(path)};
        }
    }

    // One table at a time, so memory stays that of one table.
    StagedFiles staged;
    const QList<TableRow> checked = TablesForCheck(*store);
    for (const TableRow &t : std::as_const(tables)) {
        const RunResult r = runFor(*store, t.TableID, templates);
        PrintTableFindings(err, *store, t.TableID, checked);
        for (const PaneInfo &p : Panes())
            staged.write(targetOf(t, p.pane), r.text(p.pane).toUtf8());
    }
    staged.commit();
    out << "wrote " << tables.size() * kPaneCount << " files for " << tables.size() << " tables to " << o.out << '\n';
    return 0;
}

} // namespace

int RunCli(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    try {
        const Options o = parse(arguments);
        if (o.help) {
            out << kUsage;
            return 0;
        }
        if (o.version) {
            out << "orvane-gen " << QCoreApplication::applicationVersion() << '\n';
            return 0;
        }
        if (o.command == QLatin1String("init"))
            return cmdInit(o, out);
        if (o.command == QLatin1String("tables"))
            return cmdTables(o, out);
        if (o.command == QLatin1String("show"))
            return cmdShow(o, out, err);
        if (o.command == QLatin1String("export"))
            return cmdExport(o, out, err);
        if (o.command == QLatin1String("check")) {
            if (o.force)
                throw UsageError{QStringLiteral("check takes no --force")};
            requireNone(o, QStringLiteral("check"), false, false, false, true, false);
            return RunCheckCommand(storePath(o), o.positional, o.all, out, err);
        }
        if (o.command.isEmpty())
            throw UsageError{QStringLiteral("no command given")};
        throw UsageError{QStringLiteral("unknown command '%1'").arg(o.command)};
    } catch (const UsageError &e) {
        err << "orvane-gen: " << e.message << "\nTry 'orvane-gen --help'.\n";
        return 2;
    } catch (const Failure &e) {
        err << "orvane-gen: " << e.message << '\n';
        return 1;
    }
}

} // namespace orvane
