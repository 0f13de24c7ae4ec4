// The planned texts of a sync, kept in an unnamed file until they are written.
#include "sync/spool.h"

#include "sync/project_folder.h"
#include "text/text.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace orvane {

Spool::Spool(const QString &folder)
{
    m_fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

Spool::~Spool()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Spool::Ref Spool::put(const QByteArray &bytes)
{
    // Each text has its own place in the file, so that threads write side by side.
    const Ref ref{m_end.fetch_add(bytes.size()), bytes.size()};
    if (bytes.isEmpty())
        return ref; // read back as empty: nothing to keep
    const char *data = bytes.constData();
    qint64 left = m_fd >= 0 ? bytes.size() : -1, at = ref.at;
    while (left > 0) {
        const ssize_t n = ::pwrite(m_fd, data, size_t(left), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data += n;
        left -= n;
        at += n;
    }
    if (left != 0) {
        // No such file, or no room on the project's disk: this text stays in memory.
        const std::lock_guard lock(m_mutex);
        m_memory.insert(ref.at, bytes);
    }
    return ref;
}

QByteArray Spool::get(const Ref &ref) const
{
    if (ref.size == 0)
        return QByteArray();
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_memory.constFind(ref.at);
        if (it != m_memory.cend())
            return *it;
    }
    QByteArray bytes(ref.size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < ref.size) {
        const ssize_t n = ::pread(m_fd, bytes.data() + done, size_t(ref.size - done), off_t(ref.at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw SyncFailure{QStringLiteral("cannot read back the planned files: %1")
                                  .arg(QString::fromLocal8Bit(std::strerror(n < 0 ? errno : EIO)))};
        done += n;
    }
    return bytes;
}

void Spool::release(const Ref &ref)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_memory.remove(ref.at) > 0 || m_fd < 0)
            return;
    }
    // Whole blocks inside the text only: a block it shares with a neighbour stays.
    constexpr qint64 kBlock = 4096;
    const qint64 from = (ref.at + kBlock - 1) / kBlock * kBlock, to = (ref.at + ref.size) / kBlock * kBlock;
    if (to > from)
        ::fallocate(m_fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, off_t(from), off_t(to - from));
}

} // namespace orvane
