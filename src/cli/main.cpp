#include "cli.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

// A closed standard stream gets /dev/null opened for reading, so that no file the program opens
// later takes its number and receives the output, and writing to it fails.
void holdStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int null = ::open("/dev/null", O_RDONLY);
            if (null >= 0 && null != fd) {
                ::dup2(null, fd);
                ::close(null);
            }
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The heap is kept once grown rather than given back after every table: an export or check of
    // many tables would otherwise shrink it and fault it in again for each one.
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
    ::mallopt(M_TOP_PAD, 16 << 20);
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    holdStandardStreams();
    // A reader that went away (`orvane-gen import x.sql | head -0`) is a failed write like a full
    // disk: exit 1 with what was done, not a silent death after the store was changed.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));

    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    // Paths pass through as UTF-8; bytes that are not would silently become another name.
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString arg = decode(QByteArrayView(argv[i]));
        if (decode.hasError()) {
            err << "orvane-gen: argument " << i << " is not valid UTF-8; give paths and names in UTF-8\n"
                << "Try 'orvane-gen --help'.\n";
            err.flush();
            return 2;
        }
        args << arg;
    }
    int code = orvane::RunCli(args, out, err);
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && code == 0) {
        err << "orvane-gen: cannot write the output\n";
        err.flush();
        code = 1;
    }
    if ((std::fflush(stderr) != 0 || std::ferror(stderr)) && code == 0)
        code = 1;
    return code;
}
