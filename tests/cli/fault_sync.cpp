// Loaded with LD_PRELOAD into orvane-gen: records the sync's creations of new files, its
// syncfs calls and its renames, and stops it at one rename. Does nothing unless asked:
//
//   ORVANE_SYNC_LOG=FILE     each call appended to FILE as a line: "create NAME", "syncfs",
//                            "rename NAME TARGET" (NAME the new file, TARGET the name it takes)
//   ORVANE_SYNC_STOP=N       at the N-th rename the process stops:
//   ORVANE_SYNC_HOW=kill     killed with SIGKILL before the rename (the default), or
//   ORVANE_SYNC_HOW=ENOSPC   the rename fails with ENOSPC and renames nothing
//
// The count starts again whenever ORVANE_SYNC_STOP changes, so that a process that syncs several
// times (the window test) can aim each sync anew. Not thread-safe; the sync creates and renames
// its files from one thread.

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<int> renames{0};
char armedWith[32] = "";

void record(const char *what, const char *a = nullptr, const char *b = nullptr)
{
    const char *path = std::getenv("ORVANE_SYNC_LOG");
    if (!path || !*path)
        return;
    if (FILE *f = std::fopen(path, "a")) {
        std::fprintf(f, "%s%s%s%s%s\n", what, a ? " " : "", a ? a : "", b ? " " : "", b ? b : "");
        std::fclose(f);
    }
}

bool isNewFile(const char *name)
{
    const char *base = std::strrchr(name, '/');
    return std::strncmp(base ? base + 1 : name, ".orvane-new-", 12) == 0;
}

} // namespace

extern "C" {

int openat(int dirfd, const char *path, int flags, ...)
{
    using Real = int (*)(int, const char *, int, ...);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "openat"));
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = mode_t(va_arg(ap, int));
        va_end(ap);
    }
    const int fd = real(dirfd, path, flags, mode);
    if (fd >= 0 && (flags & O_CREAT) && isNewFile(path))
        record("create", path);
    return fd;
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = mode_t(va_arg(ap, int));
        va_end(ap);
    }
    return openat(dirfd, path, flags, mode);
}

int syncfs(int fd)
{
    using Real = int (*)(int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "syncfs"));
    const int r = real(fd);
    record("syncfs");
    return r;
}

int renameat(int olddirfd, const char *oldpath, int newdirfd, const char *newpath)
{
    using Real = int (*)(int, const char *, int, const char *);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "renameat"));
    const char *stop = std::getenv("ORVANE_SYNC_STOP");
    if (stop && std::strncmp(stop, armedWith, sizeof armedWith) != 0) {
        std::snprintf(armedWith, sizeof armedWith, "%s", stop);
        renames = 0;
    }
    if (stop && *stop && ++renames == std::atoi(stop)) {
        const char *how = std::getenv("ORVANE_SYNC_HOW");
        if (how && std::strcmp(how, "ENOSPC") == 0) {
            errno = ENOSPC;
            return -1;
        }
        ::kill(::getpid(), SIGKILL);
    }
    const int r = real(olddirfd, oldpath, newdirfd, newpath);
    if (r == 0)
        record("rename", oldpath, newpath);
    return r;
}

} // extern "C"
