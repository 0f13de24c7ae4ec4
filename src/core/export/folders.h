#pragma once

// What the export's plan and its writing share about folders: descriptors, listings, and the
// look at the output folder and the table folders. Used inside src/core/export only.

#include "export/plan.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstring>
#include <optional>
#include <utility>

namespace orvane::exporting {

// The system's words for an error; strerror_r, as the export's workers write files side by side.
inline QString Reason(int error)
{
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd &operator=(Fd &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset();

private:
    int m_fd = -1;
};

// A folder below dirFd, never through a link.
Fd OpenFolder(int dirFd, const QByteArray &name);

// The names in a folder, without "." and "..". Empty when the folder cannot be read.
QList<QByteArray> NamesIn(int dirFd, int *error = nullptr);


// The output folder: whether it stood there, and open when it did.
struct OutFolder {
    bool existed = false;
    Fd fd;
};
// Refuses an output path that is not a folder or cannot be opened.
std::optional<PlanRefusal> OpenOut(const QString &outPath, OutFolder &out);

// Looks at what stands at each table's folder now and records it in the plan. An existing folder
// is replaced as a whole, keeping the files in it that are not the export's; a link, a folder
// where a file goes, a folder inside it, or (without force) one of the export's files refuse.
std::optional<PlanRefusal> LookAtTargets(int outFd, QList<ExportTable> &tables, bool force);

} // namespace orvane::exporting
