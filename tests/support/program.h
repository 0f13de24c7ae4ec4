#pragma once

// Runs a program of the build the way a script does and keeps what it printed.

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <unistd.h>

namespace orvane::test {

struct ProgramResult {
    int code = -1; // -1: killed or did not finish
    QString out;
    QString err;
};

struct ProgramOptions {
    QString workDir = {};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // As root, drop the powers that let root write into read-only folders, so that the program
    // meets them as any user does.
    bool asUser = false;
    int timeoutMs = 60000;
};

// The threads a test asks export and sync for: ORVANE_TEST_JOBS (0, the default of one per
// core, when unset). The tests that export run a second time with it set to 1 (their _jobs1
// variant in CTest), so that both ways give what the test expects.
inline int TestJobs() { return qEnvironmentVariableIntValue("ORVANE_TEST_JOBS"); }

// An export or sync of orvane-gen gets --jobs TestJobs(), when set, just after the command word,
// so that the rest of the command line is the test's own; a test that gives --jobs keeps it.
inline QStringList WithTestJobs(const QString &program, QStringList args)
{
    if (TestJobs() == 0 || QFileInfo(program).fileName() != QLatin1String("orvane-gen")
        || args.contains(QLatin1String("--jobs")))
        return args;
    qsizetype at = 0;
    while (at + 1 < args.size() && args[at] == QLatin1String("--store"))
        at += 2;
    if (at < args.size() && (args[at] == QLatin1String("export") || args[at] == QLatin1String("sync"))) {
        args.insert(at + 1, QStringLiteral("--jobs"));
        args.insert(at + 2, QString::number(TestJobs()));
    }
    return args;
}

// Starts the program in p as RunProgram does, for callers that act while it runs.
inline void StartProgram(QProcess &p, const QString &program, const QStringList &given, const ProgramOptions &o = {})
{
    const QStringList args = WithTestJobs(program, given);
    p.setProcessEnvironment(o.env);
    if (!o.workDir.isEmpty())
        p.setWorkingDirectory(o.workDir);
    if (o.asUser && ::geteuid() == 0)
        p.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--bounding-set=-dac_override,-dac_read_search"), program} + args);
    else
        p.start(program, args);
}

inline ProgramResult RunProgram(const QString &program, const QStringList &args, const ProgramOptions &o = {})
{
    QProcess p;
    StartProgram(p, program, args, o);
    p.waitForFinished(o.timeoutMs);
    ProgramResult r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace orvane::test
