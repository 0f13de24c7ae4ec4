#pragma once

#include <QStringList>
#include <QTextStream>

namespace orvane {

// orvane-gen without the process around it: arguments after the program name in, exit code out.
// 0 success, 1 an error (one line on err), 2 a usage error.
int RunCli(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace orvane
