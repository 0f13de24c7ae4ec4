// Whole-process figures of orvane-gen, each against a reference run in the same batch: the
// export against cp -r of the tree it writes (and rm -rf + cp -r for an export over an old one),
// check and import against their time targets, one generation run in process. Command and
// reference run in turn, round after round, and each figure is the median of its rounds; a
// ratio is the median of the rounds' ratios, so that a machine whose speed drifts during the
// batch moves both sides of each ratio alike.
//   build/bench/orvane-bench-process [--rounds N] [--only TEXT] [--dir DIR] [--before GEN]
// The stores and trees go into a temporary folder (TMPDIR=/dev/shm keeps the disk out), or into
// DIR, where they are kept, and made only when missing. GEN is an orvane-gen built from an earlier
// commit: each case is then also run against GEN's run of it, with the same arguments (--jobs only
// when GEN knows it), and no more than 10 % slower is met. A GEN that refuses the store's version
// reads a copy in the newest version it opens, the same rows without the columns added since.
#include "bench_tables.h"
#include "run/run.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace orvane;

namespace {

// Ends the program with a message, once the temporary folder is gone.
struct BenchFailure {
    QString message;
};

struct Run {
    double wall = 0;     // seconds
    double cpu = 0;      // user + system seconds
    double peakMiB = 0;  // the process's largest resident size
    int code = -1;       // exit code; -1: killed
};

double now()
{
    timespec t {};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Where orvane-bench-peak writes the peak of the program it ran.
QString peakFile()
{
    static const QString path = QDir::temp().filePath(QStringLiteral("orvane-bench-peak-%1.txt").arg(::getpid()));
    return path;
}

// Runs one program to its end, its output thrown away; the times and the peak are the system's
// accounting of that one process (through orvane-bench-peak, which adds a fork to the time).
Run runProgram(const QStringList &args)
{
    std::vector<QByteArray> bytes;
    for (const QString &a : QStringList{QStringLiteral(ORVANE_BENCH_PEAK), peakFile()} + args)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    ::posix_spawn_file_actions_init(&files);
    ::posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Run r;
    const double start = now();
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        throw BenchFailure{QStringLiteral("cannot start %1").arg(args.first())};
    int status = 0;
    rusage usage {};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    r.wall = now() - start;
    r.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    QFile peak(peakFile());
    if (peak.open(QIODevice::ReadOnly))
        r.peakMiB = peak.readAll().trimmed().toDouble() / 1024.0;
    peak.close();
    peak.remove();
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Runs the steps of one side of a round: `prepare` is not timed, the programs are, one after
// the other, their times added.
Run runSteps(const std::function<void()> &prepare, const QList<QStringList> &programs)
{
    if (prepare)
        prepare();
    Run total;
    total.code = 0;
    for (const QStringList &p : programs) {
        const Run r = runProgram(p);
        total.wall += r.wall;
        total.cpu += r.cpu;
        total.peakMiB = std::max(total.peakMiB, r.peakMiB);
        if (r.code != 0)
            total.code = r.code;
    }
    return total;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Side {
    std::function<void()> prepare;
    QList<QStringList> programs;
    QList<int> codes = {0}; // the exit codes that are a success
};

struct Figures {
    double wall = 0, cpu = 0, peakMiB = 0;
};

Figures mediansOf(const std::vector<Run> &runs)
{
    std::vector<double> wall, cpu, peak;
    for (const Run &r : runs) {
        wall.push_back(r.wall);
        cpu.push_back(r.cpu);
        peak.push_back(r.peakMiB);
    }
    return {median(wall), median(cpu), median(peak)};
}

class Bench {
public:
    Bench(int rounds, QString only) : m_rounds(rounds), m_only(std::move(only)) {}

    bool wanted(const QString &name) const { return m_only.isEmpty() || name.contains(m_only); }

    // `subject` against `reference`, in turn; prints the medians and the ratio against `target`
    // (a ratio at most this is met). Returns the subject's median wall time.
    double ratio(const QString &name, const Side &subject, const QString &referenceName, const Side &reference,
                 double target)
    {
        std::vector<Run> a, b;
        std::vector<double> ratios;
        for (int i = 0; i < m_rounds; ++i) {
            a.push_back(runChecked(name, subject));
            b.push_back(runChecked(referenceName, reference));
            ratios.push_back(a.back().wall / b.back().wall);
        }
        const Figures fa = mediansOf(a), fb = mediansOf(b);
        const double r = median(ratios);
        std::printf("%-68s %8.3f s  cpu %7.3f s  peak %6.1f MiB | %-16s %8.3f s  cpu %7.3f s  peak %6.1f MiB | %5.2fx  "
                    "target <= %.2fx: %s\n",
                    qPrintable(name), fa.wall, fa.cpu, fa.peakMiB, qPrintable(referenceName), fb.wall, fb.cpu, fb.peakMiB, r,
                    target,
                    r <= target ? "met" : "NOT MET");
        std::fflush(stdout);
        return fa.wall;
    }

    // The peaks of `subject` and `reference`, run in turn: met when the subject's median peak is
    // at most `target` times the reference's. Returns the subject's medians.
    Figures peaks(const QString &name, const Side &subject, const QString &referenceName, const Side &reference,
                  double target)
    {
        std::vector<Run> a, b;
        for (int i = 0; i < m_rounds; ++i) {
            a.push_back(runChecked(name, subject));
            b.push_back(runChecked(referenceName, reference));
        }
        const Figures fa = mediansOf(a), fb = mediansOf(b);
        const double r = fb.peakMiB > 0 ? fa.peakMiB / fb.peakMiB : 0;
        std::printf("%-68s %8.3f s  cpu %7.3f s  peak %6.1f MiB | %-16s peak %6.1f MiB | %5.2fx the peak  target <= "
                    "%.2fx: %s\n",
                    qPrintable(name), fa.wall, fa.cpu, fa.peakMiB, qPrintable(referenceName), fb.peakMiB, r, target,
                    r <= target ? "met" : "NOT MET");
        std::fflush(stdout);
        return fa;
    }

    // `subject` alone against a time (and, if given, a memory) target.
    Figures alone(const QString &name, const Side &subject, double seconds, double mib = 0)
    {
        std::vector<Run> a;
        for (int i = 0; i < m_rounds; ++i)
            a.push_back(runChecked(name, subject));
        const Figures f = mediansOf(a);
        const bool met = f.wall <= seconds && (mib <= 0 || f.peakMiB < mib);
        std::printf("%-68s %8.3f s  cpu %7.3f s  peak %6.1f MiB | target <= %.3f s%s: %s\n", qPrintable(name), f.wall,
                    f.cpu, f.peakMiB, seconds, mib > 0 ? qPrintable(QStringLiteral(", < %1 MiB").arg(mib)) : "",
                    met ? "met" : "NOT MET");
        std::fflush(stdout);
        return f;
    }

private:
    Run runChecked(const QString &name, const Side &side)
    {
        const Run r = runSteps(side.prepare, side.programs);
        if (!side.codes.contains(r.code))
            throw BenchFailure{QStringLiteral("%1: exit code %2").arg(name).arg(r.code)};
        return r;
    }

    int m_rounds;
    QString m_only;
};

int cores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QString();
}

void makeStore(const QString &path, int tables)
{
    if (QFile::exists(path))
        return;
    auto store = Store::create(path);
    store->transaction([&] {
        for (int i = 1; i <= tables; ++i)
            bench::AddTable(*store, i, 30);
    });
}

void remove(const QString &path) { QDir(path).removeRecursively(); }

// `store` as a program of store `version` reads it: the store itself, or its copy in that
// version, made when missing.
QString StoreFor(const QString &store, qint64 version)
{
    if (version == Store::kSchemaVersion)
        return store;
    const QString copy = QStringLiteral("%1.version-%2").arg(store).arg(version);
    if (!QFile::exists(copy))
        Store::open(store)->copyAsVersion(copy, version);
    return copy;
}

// What an earlier orvane-gen reads and knows.
struct BuildBefore {
    qint64 version = 0; // the newest store version it opens
    bool jobs = false;  // whether it takes --jobs
};

// Found on a small store `probe` and its copies in older versions: `tables` reads a store of
// the program's own version, refuses a newer one and would upgrade an older one, so the
// versions are tried from the newest down.
BuildBefore Probe(const QString &gen, const QString &probe, const QString &out)
{
    makeStore(probe, 1);
    for (qint64 v = Store::kSchemaVersion; v >= 1; --v) {
        const QString path = StoreFor(probe, v);
        if (runProgram({gen, QStringLiteral("--store"), path, QStringLiteral("tables")}).code != 0)
            continue;
        QDir(out).removeRecursively();
        const bool jobs = runProgram({gen, QStringLiteral("--store"), path, QStringLiteral("export"), QStringLiteral("--all"),
                                      QStringLiteral("--out"), out, QStringLiteral("--jobs"), QStringLiteral("1")})
                              .code
                          == 0;
        QDir(out).removeRecursively();
        return {v, jobs};
    }
    throw BenchFailure{QStringLiteral("%1 opens no store version this build can write").arg(gen)};
}

// The names of the cases that need the store of 10,000 tables.
const char *const kLargeCases[] = {"export --all 10,000 x 30 into an empty folder",
                                   "export --all 10,000 x 30 into an empty folder vs --before",
                                   "export --all 10,000 x 30 into an empty folder, --jobs 1",
                                   "export --all 10,000 x 30 into an empty folder, --jobs 1 vs --before",
                                   "export --all 10,000 x 30 --force over an old export",
                                   "export --all 10,000 x 30 --force over an old export vs --before",
                                   "check --all 10,000 tables", "check --all 10,000 tables vs --before",
                                   "first sync --all 10,000 x 30 into an empty project"};

} // namespace

int run(int argc, char **argv);

int main(int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const BenchFailure &f) {
        std::fprintf(stderr, "orvane-bench-process: %s\n", qPrintable(f.message));
        return 1;
    } catch (const StoreError &e) {
        std::fprintf(stderr, "orvane-bench-process: %s\n", qPrintable(e.message()));
        return 1;
    }
}

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 5;
    QString only, kept, before;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            only = args[++i];
        else if (args[i] == QLatin1String("--dir") && i + 1 < args.size())
            kept = args[++i];
        else if (args[i] == QLatin1String("--before") && i + 1 < args.size())
            before = args[++i];
        else {
            std::fprintf(stderr, "usage: orvane-bench-process [--rounds N] [--only TEXT] [--dir DIR] [--before GEN]\n");
            return 2;
        }
    }
    const QString gen = QStringLiteral(ORVANE_GEN);
    QTemporaryDir temporary;
    if (kept.isEmpty() && !temporary.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    const QDir dir(kept.isEmpty() ? temporary.path() : kept);
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    const auto at = [&](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    std::printf("orvane-gen, whole processes, medians of %d rounds; %d cores, load average %s; in %s\n", rounds,
                cores(), qPrintable(loadAverage()), qPrintable(dir.absolutePath()));
    std::fflush(stdout);
    Bench bench(rounds, only);

    // Stores of 1,000 and 10,000 tables × 30 fields, and the tree each one's export writes.
    // The large store only for a case of 10,000 tables.
    const bool large = only == QLatin1String("stores")
                       || std::any_of(std::begin(kLargeCases), std::end(kLargeCases),
                                      [&](const char *c) { return bench.wanted(QString::fromLatin1(c)); });
    makeStore(at("s1k.mdb"), 1000);
    if (large)
        makeStore(at("s10k.mdb"), 10000);
    if (only == QLatin1String("stores"))
        return 0;
    const QString out = at("out");
    const BuildBefore built = before.isEmpty() ? BuildBefore{} : Probe(before, at("probe.mdb"), out);
    if (!before.isEmpty())
        std::printf("the build before reads store version %lld%s, %s --jobs\n", static_cast<long long>(built.version),
                    built.version < Store::kSchemaVersion ? " (it gets copies in that version)" : "",
                    built.jobs ? "takes" : "does not take");
    // orvane-gen's command on `store`, or the build before's on its copy of it.
    const auto genOn = [&](bool byBefore, const QString &store, QStringList args) {
        if (!byBefore)
            return QStringList{gen, QStringLiteral("--store"), store} + args;
        const qsizetype jobs = args.indexOf(QStringLiteral("--jobs"));
        if (jobs >= 0 && !built.jobs)
            args.remove(jobs, 2);
        return QStringList{before, QStringLiteral("--store"), StoreFor(store, built.version)} + args;
    };
    // The case `name` of orvane-gen, `side(false)`, against the build before's, `side(true)`.
    const auto againstBefore = [&](const QString &name, const std::function<Side(bool)> &side) {
        const QString paired = name + QStringLiteral(" vs --before");
        if (!before.isEmpty() && bench.wanted(paired))
            bench.ratio(paired, side(false), QStringLiteral("build before"), side(true), 1.1);
    };
    auto exportTo = [&](const QString &store, const QString &out, const QStringList &more = {}) {
        return genOn(false, store, QStringList{QStringLiteral("export"), QStringLiteral("--all"), QStringLiteral("--out"), out} + more);
    };
    remove(at("tree1k"));
    runProgram(exportTo(at("s1k.mdb"), at("tree1k")));
    if (large) {
        remove(at("tree10k"));
        runProgram(exportTo(at("s10k.mdb"), at("tree10k")));
    }
    const auto copy = [&](const char *tree) { return QStringList{QStringLiteral("cp"), QStringLiteral("-r"), at(tree), out}; };
    const QStringList removeOut{QStringLiteral("rm"), QStringLiteral("-rf"), out};
    const auto empty = [&] { remove(out); };
    // An old export where the new one goes, made as the reference's copy makes it.
    const auto oldExport = [&](const char *tree) {
        return [&, tree] {
            remove(out);
            runProgram(copy(tree));
        };
    };

    const struct {
        const char *name, *store, *tree;
    } sizes[] = {{"1,000", "s1k.mdb", "tree1k"}, {"10,000", "s10k.mdb", "tree10k"}};
    for (const auto &size : sizes) {
        if (!large && QLatin1String(size.name) == QLatin1String("10,000"))
            continue;
        const QString tables = QString::fromLatin1(size.name);
        const QString name = QStringLiteral("export --all %1 x 30 into an empty folder").arg(tables);
        const auto exportBy = [&](const QStringList &more) {
            return [&, more](bool byBefore) {
                return Side{empty, {genOn(byBefore, at(size.store),
                                          QStringList{QStringLiteral("export"), QStringLiteral("--all"),
                                                      QStringLiteral("--out"), out}
                                              + more)}};
            };
        };
        if (bench.wanted(name))
            bench.ratio(name, exportBy({})(false), QStringLiteral("cp -r"), {empty, {copy(size.tree)}}, 0.6);
        againstBefore(name, exportBy({}));
        const QString one = name + QStringLiteral(", --jobs 1");
        const auto oneJob = exportBy({QStringLiteral("--jobs"), QStringLiteral("1")});
        if (bench.wanted(one))
            bench.ratio(one, oneJob(false), QStringLiteral("cp -r"), {empty, {copy(size.tree)}}, 2.1);
        againstBefore(one, oneJob);
        const QString force = QStringLiteral("export --all %1 x 30 --force over an old export").arg(tables);
        const auto forced = [&](bool byBefore) {
            return Side{oldExport(size.tree), {genOn(byBefore, at(size.store),
                                                     {QStringLiteral("export"), QStringLiteral("--all"), QStringLiteral("--out"),
                                                      out, QStringLiteral("--force")})}};
        };
        if (bench.wanted(force))
            bench.ratio(force, forced(false), QStringLiteral("rm -rf + cp -r"), {oldExport(size.tree), {removeOut, copy(size.tree)}},
                        0.8);
        againstBefore(force, forced);
    }

    // A first sync writes every file and its base; what it has planned waits on disk, so that it
    // needs no more memory than an export of the same tables (at most twice its peak).
    for (const auto &size : sizes) {
        if (!large && QLatin1String(size.name) == QLatin1String("10,000"))
            continue;
        const QString name = QStringLiteral("first sync --all %1 x 30 into an empty project").arg(QString::fromLatin1(size.name));
        if (!bench.wanted(name))
            continue;
        const QString project = at("project");
        // A Maven project without sources yet: sync refuses a folder it cannot tell for a web application.
        const auto emptyProject = [&] {
            remove(project);
            QDir().mkpath(project + QStringLiteral("/src/main/java"));
        };
        bench.peaks(name,
                    {emptyProject,
                     {{gen, QStringLiteral("--store"), at(size.store), QStringLiteral("sync"), QStringLiteral("--all"),
                       QStringLiteral("--project"), project}}},
                    QStringLiteral("export --all"), {empty, {exportTo(at(size.store), out)}}, 2.0);
        remove(project);
    }

    // check --all: exit 1 when a finding is an error.
    double check1k = 0;
    for (const auto &size : sizes) {
        if (!large && QLatin1String(size.name) == QLatin1String("10,000"))
            continue;
        const QString name = QStringLiteral("check --all %1 tables").arg(QString::fromLatin1(size.name));
        const auto checkBy = [&](bool byBefore) {
            return Side{{}, {genOn(byBefore, at(size.store), {QStringLiteral("check"), QStringLiteral("--all")})}, {0, 1}};
        };
        if (bench.wanted(name) && QLatin1String(size.name) == QLatin1String("1,000")) {
            check1k = bench.alone(name, checkBy(false), 0.1).wall;
        } else if (bench.wanted(name)) {
            const double t = bench.alone(name, checkBy(false), 1.0).wall;
            if (check1k > 0)
                std::printf("%-68s %8.2fx the time of 1,000 tables (linear: about 10x)\n", "  for 10x the tables",
                            t / check1k);
        }
        againstBefore(name, checkBy);
    }

    // import of a script into a new store, made before each round.
    const struct {
        const char *name;
        int tables;
        double seconds, mib;
    } imports[] = {{"1,000", 1000, 0.5, 0}, {"10,000", 10000, 5.0, 100}};
    for (const auto &i : imports) {
        const QString name = QStringLiteral("import %1 tables x 30 columns into a new store").arg(QString::fromLatin1(i.name));
        const QString paired = name + QStringLiteral(" vs --before");
        if (!bench.wanted(name) && (before.isEmpty() || !bench.wanted(paired)))
            continue;
        const QString script = at("import.sql"), store = at("import.mdb");
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly) || f.write(bench::ImportScript(i.tables)) < 0)
            return 1;
        f.close();
        // Each program imports into a store it made itself.
        const auto importBy = [&](bool byBefore) {
            const QString program = byBefore ? before : gen;
            const auto fresh = [&, program] {
                QFile::remove(store);
                runProgram({program, QStringLiteral("--store"), store, QStringLiteral("init")});
            };
            return Side{fresh, {{program, QStringLiteral("--store"), store, QStringLiteral("import"), script}}};
        };
        if (bench.wanted(name))
            bench.alone(name, importBy(false), i.seconds, i.mib);
        againstBefore(name, importBy);
    }

    // One generation run of a table of 1,000 fields, in process, from what was read.
    const QString runName = QStringLiteral("one run, 1,000 fields (in process)");
    if (bench.wanted(runName)) {
        auto store = Store::create(at("one.mdb"));
        store->transaction([&] { bench::AddTable(*store, 1, 1000); });
        const TableInput input = TableInput::read(*store, store->tables().first().TableID);
        const Templates templates = Templates::defaults();
        std::vector<double> times;
        for (int i = 0; i < std::max(rounds, 21); ++i) {
            QElapsedTimer t;
            t.start();
            const RunResult r = RunGeneration(input, templates);
            times.push_back(double(t.nsecsElapsed()) / 1e9);
            if (r.texts[0].isEmpty())
                return 1;
        }
        const double m = median(times);
        std::printf("%-68s %8.2f ms (median of %zu) | target < 10 ms: %s\n", qPrintable(runName), m * 1e3, times.size(),
                    m < 0.010 ? "met" : "NOT MET");
    }
    std::printf("load average at the end %s\n", qPrintable(loadAverage()));
    return 0;
}
