// Loaded with LD_PRELOAD into orvane-gen: holds the program still just before one of its store
// statements, so that a test can write the store from another process in the middle of a
// command. The SQLite driver prepares every statement through sqlite3_prepare16_v2, so that
// is wrapped; every other call goes on untouched. Does nothing unless ORVANE_PAUSE_SQL is set.
//
//   ORVANE_PAUSE_SQL=TEXT  the first statement whose SQL contains TEXT (ASCII) is held
//   ORVANE_PAUSE_DIR=DIR   there DIR/paused is made, and the program waits until DIR/resume
//                          exists (at most a minute) before it prepares the statement

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

using Prepare16 = int (*)(void *, const void *, int, void **, const void **);

bool exists(const std::string &path) { return ::access(path.c_str(), F_OK) == 0; }

// The statement's ASCII characters; others become '?'.
std::string narrow(const void *sql, int bytes)
{
    std::string text;
    const auto *units = static_cast<const char16_t *>(sql);
    for (int i = 0; bytes < 0 ? units[i] != 0 : i < bytes / 2; ++i)
        text += units[i] < 128 ? char(units[i]) : '?';
    return text;
}

void pauseIfAsked(const void *sql, int bytes)
{
    static bool done = false;
    const char *wanted = std::getenv("ORVANE_PAUSE_SQL");
    const char *dir = std::getenv("ORVANE_PAUSE_DIR");
    if (done || !wanted || !*wanted || !dir || !*dir || narrow(sql, bytes).find(wanted) == std::string::npos)
        return;
    done = true;
    const std::string paused = std::string(dir) + "/paused", resume = std::string(dir) + "/resume";
    if (FILE *f = std::fopen(paused.c_str(), "w"))
        std::fclose(f);
    for (int waited = 0; waited < 60000 && !exists(resume); waited += 5)
        ::usleep(5000);
}

} // namespace

extern "C" int sqlite3_prepare16_v2(void *db, const void *sql, int bytes, void **statement, const void **tail)
{
    // The driver loads SQLite with its plugin, out of RTLD_NEXT's reach: asked for by name.
    static const auto real = [] {
        void *sqlite = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        void *f = sqlite ? dlsym(sqlite, "sqlite3_prepare16_v2") : nullptr;
        if (!f) {
            std::fprintf(stderr, "fault_pause: no sqlite3_prepare16_v2: %s\n", dlerror());
            _exit(98);
        }
        return reinterpret_cast<Prepare16>(f);
    }();
    pauseIfAsked(sql, bytes);
    return real(db, sql, bytes, statement, tail);
}
