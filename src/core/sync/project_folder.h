#pragma once

#include "pipeline/table_plan.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

#include <sys/types.h>

namespace orvane {

// A sync stops with one of these before it writes anything, or says what it had written.
struct SyncFailure {
    SyncFailure(QString m, std::optional<PlanRefusal> r = std::nullopt) : message(std::move(m)), refusal(std::move(r)) {}
    QString message;
    std::optional<PlanRefusal> refusal; // when it was refused before anything was written
};

// What stands at a path inside the project, looked at without following any link.
struct PathState {
    enum Kind { Absent, File, Refused };
    Kind kind = Absent;
    QByteArray bytes; // File: its contents
    mode_t mode = 0;  // File: its permission bits
    QString refusal;  // Refused: why, naming the path
    QString refusalPath; // the path it names
    PlanRefusal::Kind refusalKind = PlanRefusal::Kind::Unreachable;
};

// The project folder DIR, every access relative to it: folders are walked one name at a time
// and a link at any of them is refused, so that nothing outside DIR is read or written through
// one. Files are replaced durably: a new file in the same folder, synced, renamed over the old
// one, and the rename synced (for many files at once: see stage and commit).
class ProjectFolder {
public:
    explicit ProjectFolder(const QString &dir); // throws SyncFailure
    ~ProjectFolder();
    ProjectFolder(const ProjectFolder &) = delete;
    ProjectFolder &operator=(const ProjectFolder &) = delete;

    const QString &path() const { return m_path; }

    // `rel` uses "/" and names no "." or ".." (the caller checked it).
    PathState look(const QString &rel, bool read = true);
    bool folderExists(const QString &rel);
    // Replaces or creates the file; `mode` < 0: a new file's default. Throws SyncFailure.
    void write(const QString &rel, const QByteArray &bytes, int mode = -1);
    // Files written together, with two syncs to disk for all of them instead of two per file:
    // stage() creates each as a new file beside its place and fills it; commit() syncs them all
    // to disk, renames each over its place (never through a link), and syncs the renames. A
    // file is thus old or new, and when commit() returns, every one of them is new on disk.
    // `done` counts the files renamed so far, also when commit() throws SyncFailure.
    void stage(const QString &rel, const QByteArray &bytes, int mode = -1);
    void commit(int &done);
    // Removes the staged new files that were not put in place.
    void discard();
    // Makes an empty file in place (no new file beside it: it stands from its first moment) and
    // syncs its folder. Throws SyncFailure.
    void touch(const QString &rel);
    // Removes a file if it is there (never a folder). Throws SyncFailure.
    void remove(const QString &rel);
    // Removes the new files a killed sync left in an existing folder.
    void removeLeftovers(const QString &folderRel);
    // Takes DIR/.orvane/lock for as long as this object lives, or DIR itself while the project
    // has no .orvane folder yet and `create` is false (a check, or a sync still planning: they
    // make nothing); false when another sync holds it.
    bool lock(bool create);
    // Forgets what it saw of the folders: the next looks see them as they are now.
    void lookAfresh();

    // The prefix of the new files that stand beside a file while it is replaced.
    static const QByteArray kNewPrefix;

private:
    enum class FolderKind { Folder, Absent, Link, NotFolder, Unreadable };
    FolderKind folderKind(const QString &rel, QString &blocker);
    int openFolder(const QString &rel, bool create); // an fd, or throws SyncFailure

    void syncDevices(const QString &what);

    struct Staged {
        QString rel;
        QByteArray temp;
    };
    QList<Staged> m_staged;
    QHash<quint64, int> m_devices; // a folder on each file system written to, for syncfs

    QString m_path;
    int m_fd = -1;
    int m_lockFd = -1;
    struct Folder {
        FolderKind kind;
        QString blocker; // the link or file that stands on the way, for a kind that refuses
    };
    QHash<QString, Folder> m_folders; // looked at already, folders relative to DIR
};

} // namespace orvane
