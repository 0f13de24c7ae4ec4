#pragma once

// Runs a program of the build the way a script does and keeps what it printed.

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

// Starts the program in p as RunProgram does, for callers that act while it runs.
inline void StartProgram(QProcess &p, const QString &program, const QStringList &args, const ProgramOptions &o = {})
{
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
