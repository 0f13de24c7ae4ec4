#include "export/export.h"

#include "run/run.h"
#include "store/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace orvane {

namespace {

struct Failure {
    QString message;
};

QString reason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A name that becomes a folder or file name must stay inside the output folder.
void checkName(const QString &kind, const QString &name, qint64 id)
{
    if (name.isEmpty())
        throw Failure{QStringLiteral("table %1: empty %2; nothing written").arg(id).arg(kind)};
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."))
        || name == QLatin1String(".") || name.contains(QChar(0)))
        throw Failure{QStringLiteral("table %1: %2 '%3' would leave its folder; nothing written")
                          .arg(id)
                          .arg(kind, name)};
}

// Every file is staged as a temporary beside its target and all are renamed only when every
// table has been generated and written, so a failure anywhere leaves nothing behind.
// No fsync: generated files can always be made again.
class StagedFiles {
public:
    ~StagedFiles() { discard(); }

    void write(const QString &path, const QByteArray &bytes)
    {
        createFolders(QFileInfo(path).absolutePath());
        const QString temporary = path + QStringLiteral(".orvane-tmp");
        // Plain POSIX calls: one open, write and close per file, which matters for 8,000 files.
        const QByteArray name = QFile::encodeName(temporary);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0)
            throw Failure{QStringLiteral("%1: cannot write: %2").arg(temporary, reason())};
        m_staged << Staged{temporary, path};
        const char *data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, data, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                const QString why = reason();
                ::close(fd);
                throw Failure{QStringLiteral("%1: cannot write: %2").arg(path, why)};
            }
            data += n;
            left -= n;
        }
        if (::close(fd) != 0)
            throw Failure{QStringLiteral("%1: cannot write: %2").arg(path, reason())};
    }

    void commit()
    {
        for (const Staged &f : std::as_const(m_staged)) {
            if (std::rename(QFile::encodeName(f.temporary).constData(), QFile::encodeName(f.path).constData()) != 0)
                throw Failure{QStringLiteral("%1: cannot write: %2").arg(f.path, reason())};
        }
        m_staged.clear();
        m_createdFolders.clear();
    }

private:
    struct Staged {
        QString temporary;
        QString path;
    };

    void createFolders(const QString &dir)
    {
        if (m_knownFolders.contains(dir))
            return;
        if (QFileInfo(dir).isDir()) {
            m_knownFolders.insert(dir);
            return;
        }
        QStringList missing;
        for (QString d = dir; !d.isEmpty() && !QFileInfo::exists(d); d = QFileInfo(d).absolutePath()) {
            missing.prepend(d);
            if (QFileInfo(d).absolutePath() == d)
                break;
        }
        if (!QDir().mkpath(dir))
            throw Failure{QStringLiteral("%1: cannot create the folder").arg(dir)};
        m_createdFolders += missing;
        m_knownFolders.insert(dir);
    }

    void discard()
    {
        for (const Staged &f : std::as_const(m_staged))
            QFile::remove(f.temporary);
        for (auto it = m_createdFolders.crbegin(); it != m_createdFolders.crend(); ++it)
            QDir().rmdir(*it);
    }

    QList<Staged> m_staged;
    QStringList m_createdFolders;
    QSet<QString> m_knownFolders;
};

QList<TableRow> tablesOf(const Store &store, const ExportRequest &request)
{
    if (request.allTables)
        return store.tables();
    QList<TableRow> tables;
    QList<qint64> seen;
    for (const qint64 id : request.tableIds) {
        if (seen.contains(id))
            continue;
        seen << id;
        const std::optional<TableRow> t = store.table(id);
        if (!t)
            throw Failure{QStringLiteral("no table with TableID %1 in %2").arg(id).arg(store.path())};
        tables << *t;
    }
    return tables;
}

ExportResult exportTables(const Store &store, const ExportRequest &request, const ExportProgress &progress)
{
    const QList<TableRow> tables = tablesOf(store, request);

    // Names and existing files are checked for every table before anything is generated.
    QSet<QString> classNames;
    const QDir outDir(request.outDir);
    auto targetOf = [&](const TableRow &t, Pane pane) {
        GenerationContext names;
        names.ClassName = t.ClassName;
        names.TableName = t.TableName;
        return QDir(outDir.filePath(t.ClassName)).filePath(ExportFileName(pane, names));
    };
    for (const TableRow &t : tables) {
        checkName(QStringLiteral("ClassName"), t.ClassName, t.TableID);
        checkName(QStringLiteral("TableName"), t.TableName, t.TableID);
        if (classNames.contains(t.ClassName))
            throw Failure{QStringLiteral("table %1: ClassName '%2' is chosen twice; nothing written")
                              .arg(t.TableID)
                              .arg(t.ClassName)};
        classNames.insert(t.ClassName);
        for (const PaneInfo &p : Panes()) {
            const QString path = targetOf(t, p.pane);
            if (!request.force && QFileInfo::exists(path))
                throw Failure{QStringLiteral("%1: exists already (use --force to replace); nothing written").arg(path)};
        }
    }

    const int total = int(tables.size());
    auto cancelled = [&](int done) { return progress && !progress(done, total); };
    if (cancelled(0))
        throw Failure{QStringLiteral("export cancelled; nothing written")};
    // One table at a time, so memory stays that of one table.
    StagedFiles staged;
    int done = 0;
    for (const TableRow &t : tables) {
        const RunResult r = RunGeneration(store, t.TableID, request.templates);
        if (!r.ok())
            throw Failure{r.error};
        for (const PaneInfo &p : Panes())
            staged.write(targetOf(t, p.pane), r.text(p.pane).toUtf8());
        if (cancelled(++done))
            throw Failure{QStringLiteral("export cancelled; nothing written")};
    }
    staged.commit();
    ExportResult result;
    result.tablesWritten = total;
    result.filesWritten = total * kPaneCount;
    return result;
}

} // namespace

ExportResult ExportTables(const Store &store, const ExportRequest &request, const ExportProgress &progress)
{
    try {
        return exportTables(store, request, progress);
    } catch (const Failure &f) {
        ExportResult r;
        r.error = f.message;
        return r;
    } catch (const StoreError &e) {
        ExportResult r;
        r.error = e.message();
        return r;
    }
}

} // namespace orvane
