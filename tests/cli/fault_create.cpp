// Loaded with LD_PRELOAD into orvane-gen: makes the creation of one file fail, as a full disk
// would, and counts the files made, so that a test sees how far an export got. The export
// creates each file with openat(..., O_CREAT | O_EXCL ...), from any of its threads, so openat
// is wrapped; every other call goes on untouched. Does nothing unless the variables are set.
//
//   ORVANE_FAULT_CREATE=NAME   a file whose last path part is NAME fails to be created with
//                              ORVANE_FAULT_ERRNO (ENOSPC when unset; or EIO) and is not made
//   ORVANE_FAULT_CREATED=FILE  at exit the number of files made with O_CREAT is written to FILE

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

using OpenAt = int (*)(int, const char *, int, ...);

std::atomic<long> created{0};

bool isTarget(const char *path)
{
    const char *name = std::getenv("ORVANE_FAULT_CREATE");
    if (!name || !*name || !path)
        return false;
    const char *last = std::strrchr(path, '/');
    return std::strcmp(last ? last + 1 : path, name) == 0;
}

int faultErrno()
{
    const char *e = std::getenv("ORVANE_FAULT_ERRNO");
    return e && std::strcmp(e, "EIO") == 0 ? EIO : ENOSPC;
}

int openAt(const char *symbol, int dir, const char *path, int flags, mode_t mode)
{
    static std::atomic<OpenAt> real{nullptr};
    static std::atomic<OpenAt> real64{nullptr};
    std::atomic<OpenAt> &slot = std::strcmp(symbol, "openat") == 0 ? real : real64;
    if (!slot)
        slot = reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, symbol));
    if ((flags & O_CREAT) && isTarget(path)) {
        errno = faultErrno();
        return -1;
    }
    const int fd = slot.load()(dir, path, flags, mode);
    if (fd >= 0 && (flags & O_CREAT))
        ++created;
    return fd;
}

struct Report {
    ~Report()
    {
        const char *file = std::getenv("ORVANE_FAULT_CREATED");
        if (!file || !*file)
            return;
        if (FILE *f = std::fopen(file, "w")) {
            std::fprintf(f, "%ld\n", created.load());
            std::fclose(f);
        }
    }
} report;

} // namespace

extern "C" int openat(int dir, const char *path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list ap;
        va_start(ap, flags);
        mode = mode_t(va_arg(ap, int));
        va_end(ap);
    }
    return openAt("openat", dir, path, flags, mode);
}

extern "C" int openat64(int dir, const char *path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list ap;
        va_start(ap, flags);
        mode = mode_t(va_arg(ap, int));
        va_end(ap);
    }
    return openAt("openat64", dir, path, flags, mode);
}
