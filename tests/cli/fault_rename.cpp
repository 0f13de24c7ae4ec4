// Loaded with LD_PRELOAD into orvane-gen or a window test: hits one of the export's renames, so
// that a test reaches the failures between the first and the last folder swap. The export
// renames through syscall(SYS_renameat2, ...), so syscall is wrapped; every other call goes on
// untouched. Does nothing unless ORVANE_FAULT_RENAME is set.
//
//   ORVANE_FAULT_RENAME=N    the N-th renameat2 into a name without a leading dot is hit: the
//                            export's staging, probe and kept folders have dotted names, so
//                            these are the table folders' swaps (and the moves of files that
//                            arrived in an old folder while it was swapped)
//   ORVANE_FAULT_ERRNO=E     that rename fails with E (EIO when unset) and renames nothing
//   ORVANE_FAULT_PLANT=PATH  instead, an empty file is made at PATH, relative to the folder the
//                            rename goes into, and then the rename is made: another program's
//                            file that turns up just before the swap
//   ORVANE_FAULT_REPLACE=NAME instead, the folder NAME in the folder the rename goes into is
//                            moved to NAME.old and a new folder NAME made, holding one empty
//                            file, other.txt; then the rename is made: another program that
//                            replaces a table folder after the export's last look at it
//
// The count starts again whenever ORVANE_FAULT_RENAME changes, so that a test process that
// exports several times (the window test) can aim each export anew. Not thread-safe; the
// export renames from one thread.

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Syscall = long (*)(long, ...);

[[noreturn]] void misuse(const char *what, const char *value)
{
    std::fprintf(stderr, "fault_rename: %s: '%s'\n", what, value);
    _exit(98);
}

int errnoOf(const char *name)
{
    static const struct {
        const char *name;
        int value;
    } known[] = {{"EIO", EIO}, {"ENOSPC", ENOSPC}, {"EXDEV", EXDEV}, {"EBUSY", EBUSY},
                 {"EROFS", EROFS}, {"EPERM", EPERM}, {"EACCES", EACCES}};
    if (!name || !*name)
        return EIO;
    for (const auto &k : known)
        if (std::strcmp(k.name, name) == 0)
            return k.value;
    misuse("unknown ORVANE_FAULT_ERRNO", name);
}

// Whether this rename is the one to hit.
bool isTarget(const char *newName)
{
    static char armedWith[32] = "";
    static long seen = 0;
    const char *armed = std::getenv("ORVANE_FAULT_RENAME");
    if (!armed || !*armed)
        return false;
    char *end = nullptr;
    const long n = std::strtol(armed, &end, 10);
    if (*end || n <= 0 || std::strlen(armed) >= sizeof armedWith)
        misuse("ORVANE_FAULT_RENAME is not a count from 1", armed);
    if (std::strcmp(armed, armedWith) != 0) {
        std::strcpy(armedWith, armed);
        seen = 0;
    }
    if (!newName || newName[0] == '.')
        return false;
    return ++seen == n;
}

} // namespace

extern "C" long syscall(long number, ...) noexcept
{
    static std::atomic<Syscall> real{nullptr};
    if (!real)
        real = reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"));

    // The six argument registers, read as the C library's own syscall reads them.
    va_list ap;
    va_start(ap, number);
    long a[6];
    for (long &x : a)
        x = va_arg(ap, long);
    va_end(ap);

    if (number == SYS_renameat2 && isTarget(reinterpret_cast<const char *>(a[3]))) {
        if (const char *replace = std::getenv("ORVANE_FAULT_REPLACE"); replace && *replace) {
            const int dir = int(a[2]);
            char moved[4096];
            std::snprintf(moved, sizeof moved, "%s.old", replace);
            if (::renameat(dir, replace, dir, moved) != 0 || ::mkdirat(dir, replace, 0755) != 0)
                misuse("cannot replace ORVANE_FAULT_REPLACE", replace);
            std::snprintf(moved, sizeof moved, "%s/other.txt", replace);
            const int fd = ::openat(dir, moved, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0)
                misuse("cannot fill ORVANE_FAULT_REPLACE", replace);
            ::close(fd);
            return real.load()(number, a[0], a[1], a[2], a[3], a[4], a[5]);
        }
        const char *plant = std::getenv("ORVANE_FAULT_PLANT");
        if (!plant || !*plant) {
            errno = errnoOf(std::getenv("ORVANE_FAULT_ERRNO"));
            return -1;
        }
        const int fd = ::openat(int(a[2]), plant, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            misuse("cannot make ORVANE_FAULT_PLANT", plant);
        ::close(fd);
    }
    return real.load()(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
