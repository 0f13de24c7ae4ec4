// A project's folder as the sync sees it: what stands at a path, durable writes.
#include "sync/project_folder.h"

#include "text/text.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

// Reads and changes files below one project folder through an open descriptor, without following
// symbolic links below it. folderKind classifies folders and remembers the answers in m_folders,
// on which look and the removal methods rely; openFolder walks down one name at a time for the
// methods that change something. A file is replaced by write alone, or together with others by
// stage and then commit, in both cases as a new file under kNewPrefix that is renamed into place.
// discard drops what was staged but not committed. Failed writes throw SyncFailure, while look
// reports its refusals in the PathState.
const QByteArray ProjectFolder::kNewPrefix = QByteArrayLiteral(".orvane-new-");

namespace {

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Owns a descriptor and closes it on the way out, also when a SyncFailure is thrown. It must not
// be copied, or the descriptor would be closed twice; a negative value means nothing to close.
struct FdGuard {
    int fd = -1;
    ~FdGuard()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QString parentOf(const QString &rel)
{
    const qsizetype at = rel.lastIndexOf(QLatin1Char('/'));
    return at < 0 ? QString() : rel.left(at);
}

QByteArray nameOf(const QString &rel) { return QFile::encodeName(rel.mid(rel.lastIndexOf(QLatin1Char('/')) + 1)); }

// Reads a regular file of about `size` bytes; one read call when it has not grown meanwhile.
bool readAll(int fd, QByteArray &bytes, qint64 size)
{
    // One byte more than expected lets the first read prove the end: a file of 100 bytes gets a
    // buffer of 101, read returns 100, and the loop stops.
    bytes.resize(qsizetype(size) + 1);
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        have += n;
        // Less than asked: the end of a regular file.
        if (n == 0 || have < bytes.size()) {
            bytes.resize(have);
            return true;
        }
    }
}

// One write may take only part of the bytes, so the loop moves on by what was taken. A return of 0
// makes no progress and is reported as a full disk.
void writeAll(int fd, const QByteArray &bytes, const QString &path)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw SyncFailure{QStringLiteral("%1: cannot write: %2").arg(path, reason(n < 0 ? errno : ENOSPC))};
        data += n;
        left -= n;
    }
}

// A new file beside `rel` in the folder `dirFd`, named `temp`: the prefix of new files and a
// random part. Returns it open for writing.
int createNew(int dirFd, const QString &rel, QByteArray &temp)
{
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = ProjectFolder::kNewPrefix + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        // Created, never opened: a name that exists, a link included, is never written through.
        fd = ::openat(dirFd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throw SyncFailure{QStringLiteral("%1: cannot create a new file beside it: %2").arg(EscapeText(rel), reason(errno))};
    return fd;
}

// The bytes of `rel`, and its mode when one is given (negative: the new file's own).
void fill(int fd, const QByteArray &bytes, int mode, const QString &rel)
{
    writeAll(fd, bytes, rel);
    // The mode comes after the bytes because writing can clear the set-user-ID and set-group-ID
    // bits. Unlike the 0666 in createNew, it is not cut down by the umask.
    if (mode >= 0 && ::fchmod(fd, mode_t(mode)) != 0)
        throw SyncFailure{QStringLiteral("%1: cannot keep its mode: %2").arg(EscapeText(rel), reason(errno))};
}

} // namespace

ProjectFolder::ProjectFolder(const QString &dir) : m_path(dir)
{
    m_fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        throw SyncFailure{QStringLiteral("%1: cannot open the project folder: %2").arg(dir, reason(errno))};
    // The empty path is where folderKind's recursion ends; without this entry it would call itself
    // for ever, as the parent of the empty path is empty again.
    m_folders.insert(QString(), {FolderKind::Folder, {}});
}

ProjectFolder::~ProjectFolder()
{
    // Comes first, while m_fd is still open, since removing the staged files goes through it.
    // Closing the descriptors afterwards also ends a lock taken on them.
    discard();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    if (m_fd >= 0)
        ::close(m_fd);
}

// If a is a link, then a, a/b and a/b/c are each Link with a as blocker, so a message can name the
// folder that is in the way. Answers are kept until lookAfresh, so changes made from outside are
// seen only after that call.
ProjectFolder::FolderKind ProjectFolder::folderKind(const QString &rel, QString &blocker)
{
    if (const auto it = m_folders.constFind(rel); it != m_folders.cend()) {
        blocker = it->blocker;
        return it->kind;
    }
    // The folder above first: it decides for everything below it.
    const FolderKind above = folderKind(parentOf(rel), blocker);
    if (above != FolderKind::Folder) {
        m_folders.insert(rel, {above, blocker});
        return above;
    }
    struct stat st {};
    FolderKind kind = FolderKind::Folder;
    if (::fstatat(m_fd, QFile::encodeName(rel).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        kind = errno == ENOENT ? FolderKind::Absent : FolderKind::Unreadable;
    else if (S_ISLNK(st.st_mode))
        kind = FolderKind::Link;
    else if (!S_ISDIR(st.st_mode))
        kind = FolderKind::NotFolder;
    blocker = kind != FolderKind::Folder && kind != FolderKind::Absent ? rel : QString();
    m_folders.insert(rel, {kind, blocker});
    return kind;
}

// A link that leads to a folder does not count as one.
bool ProjectFolder::folderExists(const QString &rel)
{
    QString blocker;
    return folderKind(rel, blocker) == FolderKind::Folder;
}

// The folders above are judged through folderKind, then the file itself by opening it. With read
// false the kind and mode are still found, but bytes stays empty.
PathState ProjectFolder::look(const QString &rel, bool read)
{
    PathState s;
    auto refused = [&s](const QString &path, const QString &why,
                        PlanRefusal::Kind kind = PlanRefusal::Kind::Unreachable) {
        s.kind = PathState::Refused;
        s.refusalKind = kind;
        s.refusal = why;
        s.refusalPath = path;
        return s;
    };
    QString blocker;
    switch (folderKind(parentOf(rel), blocker)) {
    case FolderKind::Folder:
        break;
    case FolderKind::Absent:
        return s;
    case FolderKind::Link:
        return refused(blocker, QStringLiteral("%1: a symbolic link; sync does not write through links").arg(blocker),
                       PlanRefusal::Kind::Link);
    case FolderKind::NotFolder:
        return refused(blocker, QStringLiteral("%1: not a folder, and a file goes inside it").arg(blocker),
                       PlanRefusal::Kind::NotAFolder);
    case FolderKind::Unreadable:
        return refused(blocker, QStringLiteral("%1: cannot look at it").arg(blocker));
    }
    const QByteArray encoded = QFile::encodeName(rel);
    // Opened without following a link at the name (O_NOFOLLOW: ELOOP), without waiting on a
    // pipe (O_NONBLOCK), then judged by what was opened.
    FdGuard fd{::openat(m_fd, encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (fd.fd < 0) {
        // Kept at once, as the fstatat below may change errno.
        const int error = errno;
        struct stat st {};
        if (error == ENOENT)
            return s;
        // ELOOP is the usual answer for a link under O_NOFOLLOW; the fstatat recognises one when
        // the system reported something else.
        if (error == ELOOP || (::fstatat(m_fd, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)))
            return refused(rel, QStringLiteral("%1: a symbolic link; sync does not write through links").arg(EscapeText(rel)),
                           PlanRefusal::Kind::Link);
        return refused(rel, QStringLiteral("%1: cannot read it: %2").arg(EscapeText(rel), reason(error)));
    }
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0)
        return refused(rel, QStringLiteral("%1: cannot look at it: %2").arg(EscapeText(rel), reason(errno)));
    if (S_ISDIR(st.st_mode))
        return refused(rel, QStringLiteral("%1: a folder stands where the file goes").arg(EscapeText(rel)),
                       PlanRefusal::Kind::FolderAtFile);
    if (!S_ISREG(st.st_mode))
        return refused(rel, QStringLiteral("%1: not a plain file").arg(EscapeText(rel)), PlanRefusal::Kind::NotPlainFile);
    s.mode = st.st_mode & 07777;
    if (read && !readAll(fd.fd, s.bytes, st.st_size))
        return refused(rel, QStringLiteral("%1: cannot read it: %2").arg(EscapeText(rel), reason(errno)));
    s.kind = PathState::File;
    return s;
}

// The caller owns the returned descriptor. Each name is opened from the folder before it with
// O_NOFOLLOW, so a link anywhere on the way fails; a single openat on the whole path would check
// only the last name.
int ProjectFolder::openFolder(const QString &rel, bool create)
{
    // A duplicate, so that the loop can close each folder as it leaves it without closing m_fd.
    int fd = ::dup(m_fd);
    if (fd < 0)
        throw SyncFailure{QStringLiteral("%1: cannot open it: %2").arg(m_path, reason(errno))};
    if (rel.isEmpty())
        return fd;
    QString walked;
    for (const QString &part : rel.split(QLatin1Char('/'))) {
        walked = walked.isEmpty() ? part : walked + QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(part);
        int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && create) {
            // EEXIST is no failure: the folder appeared in the meantime, and the open that follows
            // still checks what it is.
            if (::mkdirat(fd, name.constData(), 0777) != 0 && errno != EEXIST) {
                const int error = errno;
                ::close(fd);
                throw SyncFailure{QStringLiteral("%1: cannot create the folder: %2").arg(walked, reason(error))};
            }
            ::fsync(fd); // the new folder's name is part of the files' way
            next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // folderKind may have recorded this folder as absent, and look would then miss the
            // files put into it.
            m_folders.insert(walked, {FolderKind::Folder, {}});
        }
        const int error = errno;
        ::close(fd);
        if (next < 0) {
            if (error == ELOOP || error == ENOTDIR)
                throw SyncFailure{QStringLiteral("%1: a symbolic link or not a folder; sync does not write through links")
                                      .arg(walked)};
            throw SyncFailure{QStringLiteral("%1: cannot open the folder: %2").arg(walked, reason(error))};
        }
        fd = next;
    }
    return fd;
}

// Readers find the old file or the new one, not a half-written one, because the bytes go to a file
// beside it and the name is switched in one step. Missing folders are created on the way.
void ProjectFolder::write(const QString &rel, const QByteArray &bytes, int mode)
{
    FdGuard dir{openFolder(parentOf(rel), true)};
    const QByteArray name = nameOf(rel);
    QByteArray temp;
    FdGuard file{createNew(dir.fd, rel, temp)};
    try {
        fill(file.fd, bytes, mode, rel);
        // Before the rename, or a crash could leave the name pointing at bytes that had not
        // reached the disk.
        if (::fsync(file.fd) != 0)
            throw SyncFailure{QStringLiteral("%1: cannot sync it to disk: %2").arg(EscapeText(rel), reason(errno))};
        // rename replaces a link or file at the name itself and never writes through it.
        if (::renameat(dir.fd, temp.constData(), dir.fd, name.constData()) != 0)
            throw SyncFailure{QStringLiteral("%1: cannot put it in place: %2").arg(EscapeText(rel), reason(errno))};
    } catch (const SyncFailure &) {
        ::unlinkat(dir.fd, temp.constData(), 0);
        throw;
    }
    // Makes the rename itself last. It stands outside the try because the temporary name is gone
    // by now.
    if (::fsync(dir.fd) != 0)
        throw SyncFailure{QStringLiteral("%1: cannot sync its folder to disk: %2").arg(EscapeText(rel), reason(errno))};
}

void ProjectFolder::stage(const QString &rel, const QByteArray &bytes, int mode)
{
    FdGuard dir{openFolder(parentOf(rel), true)};
    QByteArray temp;
    FdGuard file{createNew(dir.fd, rel, temp)};
    // Recorded before the bytes are written, so that discard also removes the file when fill
    // throws.
    m_staged.append({rel, temp});
    fill(file.fd, bytes, mode, rel);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0)
        throw SyncFailure{QStringLiteral("%1: cannot look at it: %2").arg(EscapeText(rel), reason(errno))};
    // One descriptor per file system is enough for syncfs. It is a duplicate because dir closes
    // its own on return.
    if (!m_devices.contains(quint64(st.st_dev))) {
        const int fd = ::dup(dir.fd);
        if (fd < 0)
            throw SyncFailure{QStringLiteral("%1: cannot keep its folder open: %2").arg(EscapeText(rel), reason(errno))};
        m_devices.insert(quint64(st.st_dev), fd);
    }
}

// One syncfs per file system stands in for an fsync of each staged file and its folder.
void ProjectFolder::syncDevices(const QString &what)
{
    for (const int fd : std::as_const(m_devices))
        if (::syncfs(fd) != 0)
            throw SyncFailure{QStringLiteral("%1: cannot sync to disk: %2").arg(what, reason(errno))};
}

// Files go into place one by one in the order staged, not as one unit. If the second of three
// renames fails, done is 1, the first file stays in place, and the other two remain staged for
// discard.
void ProjectFolder::commit(int &done)
{
    done = 0;
    if (m_staged.isEmpty())
        return;
    // The new files' bytes reach the disk before any name points at them.
    syncDevices(m_staged.first().rel);
    while (!m_staged.isEmpty()) {
        const Staged &s = m_staged.first();
        FdGuard dir{openFolder(parentOf(s.rel), false)};
        // rename replaces a link or file at the name itself and never writes through it.
        if (::renameat(dir.fd, s.temp.constData(), dir.fd, nameOf(s.rel).constData()) != 0)
            throw SyncFailure{QStringLiteral("%1: cannot put it in place: %2").arg(s.rel, reason(errno))};
        m_staged.removeFirst();
        ++done;
    }
    // The first sync covered the bytes; this one makes the renames last.
    syncDevices(m_path);
    for (const int fd : std::as_const(m_devices))
        ::close(fd);
    m_devices.clear();
}

// Also run from the destructor, so no SyncFailure may leave it: a folder that cannot be opened is
// skipped.
void ProjectFolder::discard()
{
    for (const Staged &s : std::as_const(m_staged)) {
        QString blocker;
        if (folderKind(parentOf(s.rel), blocker) != FolderKind::Folder)
            continue;
        try {
            FdGuard dir{openFolder(parentOf(s.rel), false)};
            ::unlinkat(dir.fd, s.temp.constData(), 0);
        } catch (const SyncFailure &) {
            // Left for the next sync, which clears such files.
        }
    }
    m_staged.clear();
    for (const int fd : std::as_const(m_devices))
        ::close(fd);
    m_devices.clear();
}

void ProjectFolder::touch(const QString &rel)
{
    FdGuard dir{openFolder(parentOf(rel), true)};
    // Without O_TRUNC an existing file keeps its bytes; a missing one is created empty.
    FdGuard file{::openat(dir.fd, nameOf(rel).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666)};
    if (file.fd < 0 || ::fsync(file.fd) != 0 || ::fsync(dir.fd) != 0)
        throw SyncFailure{QStringLiteral("%1: cannot write: %2").arg(EscapeText(rel), reason(errno))};
}

// A file that is already gone counts as removed, and nothing is removed through a link above it.
void ProjectFolder::remove(const QString &rel)
{
    QString blocker;
    if (folderKind(parentOf(rel), blocker) != FolderKind::Folder)
        return;
    FdGuard dir{openFolder(parentOf(rel), false)};
    if (::unlinkat(dir.fd, nameOf(rel).constData(), 0) != 0 && errno != ENOENT)
        throw SyncFailure{QStringLiteral("%1: cannot remove it: %2").arg(EscapeText(rel), reason(errno))};
}

// Must not run between stage and commit: staged files carry the same prefix and would be removed.
// A folder that cannot be listed is left as it is.
void ProjectFolder::removeLeftovers(const QString &folderRel)
{
    QString blocker;
    if (folderKind(folderRel, blocker) != FolderKind::Folder)
        return;
    FdGuard dir{openFolder(folderRel, false)};
    // A second descriptor, because fdopendir takes over the one it gets and closedir closes it,
    // while dir.fd is still needed for the removals.
    const int listFd = ::openat(dir.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *list = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (!list) {
        if (listFd >= 0)
            ::close(listFd);
        return;
    }
    // Names are gathered first, since removing entries during readdir may upset the listing.
    QList<QByteArray> leftovers;
    while (const dirent *e = ::readdir(list))
        if (std::strncmp(e->d_name, kNewPrefix.constData(), size_t(kNewPrefix.size())) == 0)
            leftovers << QByteArray(e->d_name);
    ::closedir(list);
    for (const QByteArray &name : std::as_const(leftovers)) {
        struct stat st {};
        // Only files: nothing else is ever made under this prefix.
        if (::fstatat(dir.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(dir.fd, name.constData(), 0);
    }
}

// For use when folders may have changed on disk. The empty path is put back because folderKind
// needs it to end its recursion.
void ProjectFolder::lookAfresh()
{
    m_folders.clear();
    m_folders.insert(QString(), {FolderKind::Folder, {}});
}

bool ProjectFolder::lock(bool create)
{
    // Without create and without a .orvane folder the lock goes on the project folder itself, so
    // that nothing is created. LOCK_NB returns at once when another holder has it, instead of
    // waiting.
    if (!create && !folderExists(QStringLiteral(".orvane"))) {
        return ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    if (m_lockFd >= 0)
        return true;
    FdGuard dir{openFolder(QStringLiteral(".orvane"), true)};
    m_lockFd = ::openat(dir.fd, "lock", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_lockFd < 0)
        throw SyncFailure{QStringLiteral("%1/.orvane/lock: cannot open it: %2").arg(m_path, reason(errno))};
    return ::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0;
}

} // namespace orvane
