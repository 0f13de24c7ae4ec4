#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <atomic>
#include <mutex>

namespace orvane {

// The texts a sync has planned and not yet written, kept on disk instead of in memory: an
// unnamed file (O_TMPFILE) in the project folder, on the file system the files go to, which no
// name ever shows and which goes with the process however it ends. Where the file system has no
// such files or no room for them, the texts are kept in memory, as they would be without it.
// put() may be called from any thread.
class Spool {
public:
    explicit Spool(const QString &folder);
    ~Spool();
    Spool(const Spool &) = delete;
    Spool &operator=(const Spool &) = delete;

    // Where one text is kept.
    struct Ref {
        qint64 at = 0;
        qint64 size = 0;
    };
    Ref put(const QByteArray &bytes);
    // The text as it was put; throws SyncFailure when the file cannot be read back.
    QByteArray get(const Ref &ref) const;
    // The text is not needed any more: the disk blocks that hold only it are given back, so
    // that the spool and the files written from it need little more room than the files.
    void release(const Ref &ref);

private:
    int m_fd = -1;
    std::atomic<qint64> m_end{0};
    mutable std::mutex m_mutex;      // for the texts kept in memory
    QHash<qint64, QByteArray> m_memory; // by their place: the texts the file could not take
};

} // namespace orvane
