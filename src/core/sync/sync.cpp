#include "sync/sync.h"

#include "run/run.h"
#include "run/table_pool.h"
#include "store/store.h"
#include "sync/combined_config.h"
#include "sync/layout.h"
#include "sync/placement.h"
#include "sync/project_record.h"
#include "sync/merge.h"
#include "sync/project_folder.h"
#include "sync/spool.h"
#include "text/text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace orvane {

namespace {

const QString kBase = QStringLiteral(".orvane/base/");
// A file whose new text is not the generated one (merged, or with conflict markers) gets its
// base here first: a sync stopped between the file and its base finishes from it.
const QString kPending = QStringLiteral(".orvane/pending/");
// Stands while a sync writes: the next one then clears what a stopped one left half-made.
const QString kWriting = QStringLiteral(".orvane/writing");
const QString kRecord = QStringLiteral(".orvane/project.ini");

// One file as the plan leaves it: only what writing it needs, its texts in the spool, so that
// a large project is planned file by file without holding every text at once.
struct PlannedFile {
    QString path;
    SyncStatus status = SyncStatus::Unchanged;
    bool writeFile = false;
    Spool::Ref result;                    // writeFile: the file's new bytes
    int mode = -1;                        // the replaced file's mode, or -1 for a new file
    std::optional<Spool::Ref> newBase;    // the base to write, when it changes
    std::optional<Spool::Ref> pending;    // written before the file: a result that is not the base
    bool hadPending = false;              // a pending base stands for it, to be removed
};

std::optional<QByteArray> fileOf(const PathState &s)
{
    return s.kind == PathState::File ? std::optional<QByteArray>(s.bytes) : std::nullopt;
}

QByteArray pendingText(const QByteArray &result, const QByteArray &generated)
{
    return QCryptographicHash::hash(result, QCryptographicHash::Sha256).toHex() + '\n' + generated;
}

class Sync {
public:
    Sync(const Store &store, const SyncRequest &request) : m_store(store), m_request(request) {}

    SyncResult run()
    {
        try {
            plan();
            if (!m_request.check)
                apply();
        } catch (const SyncFailure &f) {
            m_result.error = f.message;
            m_result.refusal = f.refusal;
        } catch (const StoreError &e) {
            m_result.error = e.message() + QStringLiteral("; nothing written");
        }
        m_result.error = EscapeControls(m_result.error);
        if (m_result.refusal)
            m_result.refusal->message = m_result.error;
        return m_result;
    }

private:
    QString full(const QString &rel) const { return QDir(m_request.projectDir).filePath(rel); }

    [[noreturn]] void refuse(const PathState &s, qint64 tableId = -1) const
    {
        ExportRefusal r;
        r.kind = s.refusalKind;
        r.tableId = tableId;
        r.message = full(s.refusal) + QStringLiteral("; nothing written");
        r.path = full(s.refusalPath);
        throw SyncFailure{r.message, r};
    }

    PathState lookChecked(const QString &rel, qint64 tableId = -1)
    {
        PathState s = m_folder->look(rel);
        if (s.kind == PathState::Refused)
            refuse(s, tableId);
        return s;
    }

    void openProject()
    {
        const QString &dir = m_request.projectDir;
        QFileInfo info(dir);
        if (!info.isDir())
            throw SyncFailure{QStringLiteral("%1: not a folder; nothing written").arg(EscapeText(dir))};
        m_folder = std::make_unique<ProjectFolder>(dir);
        const PathState own = m_folder->look(QStringLiteral(".orvane"), false);
        if (own.kind == PathState::File)
            throw SyncFailure{QStringLiteral("%1: not a folder; nothing written").arg(EscapeText(full(QStringLiteral(".orvane"))))};
        if (own.kind == PathState::Refused && !m_folder->folderExists(QStringLiteral(".orvane")))
            refuse(own);
        // Nothing is made before the plan stands: a project without .orvane is locked as a
        // folder until the sync writes.
        if (!m_folder->lock(false))
            throw SyncFailure{QStringLiteral("%1: another sync is running in this project; nothing written").arg(EscapeText(dir))};
    }

    void chooseLayout()
    {
        m_record = ReadProjectRecord(*m_folder);
        ProjectLayout layout = m_record.exists ? m_record.layout : FindLayout(*m_folder);
        const ProjectLayout before = layout;
        const std::array<std::pair<const QString *, QString *>, 3> given = {{
            {&m_request.javaRoot, &layout.javaRoot},
            {&m_request.webRoot, &layout.webRoot},
            {&m_request.sqlRoot, &layout.sqlRoot},
        }};
        const char *names[] = {"java", "web", "sql"};
        for (size_t i = 0; i < given.size(); ++i) {
            if (given[i].first->isEmpty())
                continue;
            QString error;
            const std::optional<QString> root = CheckedRoot(*given[i].first, error);
            if (!root)
                throw SyncFailure{QStringLiteral("--%1-root %2; nothing written").arg(QLatin1String(names[i]), error)};
            if (*root != *given[i].second && m_record.exists)
                m_result.notes << QStringLiteral("%1 root: %2 (was %3)")
                                      .arg(QLatin1String(names[i]), *root, *given[i].second);
            *given[i].second = *root;
        }
        if (!m_record.exists) {
            const QString found = layout == before && !before.name.isEmpty() ? before.name + QLatin1Char(' ') : QString();
            m_result.notes << QStringLiteral("layout: %1(java %2, web %3, sql %4)")
                                  .arg(found, layout.javaRoot, layout.webRoot, layout.sqlRoot);
        }
        m_layout = layout;
    }

    // The tables of this command and of the project, planned by the export's plan with the
    // project's placer: names checked, paths made and checked against each other.
    void readTables(QList<TablePlan> &tables, QList<TablePlan> &projectTables, QList<TableRow> &storeTables)
    {
        storeTables = m_store.tables();
        QSet<qint64> inStore;
        for (const TableRow &t : std::as_const(storeTables))
            inStore.insert(t.TableID);
        QList<qint64> ids = m_request.tableIds;
        if (m_request.allTables)
            for (const TableRow &t : std::as_const(storeTables))
                ids << t.TableID;
        QSet<qint64> chosen(ids.cbegin(), ids.cend());
        for (const qint64 id : std::as_const(m_record.tableIds)) {
            if (inStore.contains(id))
                ids << id;
            else
                m_result.notes << QStringLiteral("table %1 is no longer in the store: it leaves the project, its files stay")
                                      .arg(id);
        }
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

        ExportRequest request;
        request.tableIds = ids;
        const ExportPlan plan =
            PlanTables(m_store, request, ProjectLayoutPlacer(m_layout, [this](const QString &rel) { return full(rel); }));
        if (plan.refusal)
            throw SyncFailure{plan.refusal->message, plan.refusal};
        for (const TablePlan &t : plan.tables) {
            m_projectIds << t.table.TableID;
            projectTables << t;
            // With every table, the chosen ones are the project's: not held twice.
            if (!m_request.allTables && chosen.contains(t.table.TableID))
                tables << t;
            if (m_configPath.isEmpty())
                m_configPath = t.pathOf(Pane::Config);
        }
    }

    // `kept`: where the spool holds `generated` already.
    void planFile(const QString &path, const QByteArray &generated, qint64 tableId,
                  std::optional<Spool::Ref> kept = std::nullopt)
    {
        const PathState project = lookChecked(path, tableId);
        const std::optional<QByteArray> storedBase = fileOf(lookChecked(kBase + path, tableId));
        std::optional<QByteArray> base = storedBase;
        PlannedFile f;
        f.path = path;
        const PathState pending = lookChecked(kPending + path, tableId);
        if (pending.kind == PathState::File) {
            f.hadPending = true;
            // Written before the file: it counts only when the file holds what was to be written.
            const qsizetype eol = pending.bytes.indexOf('\n');
            if (eol > 0 && project.kind == PathState::File
                && QCryptographicHash::hash(project.bytes, QCryptographicHash::Sha256).toHex() == pending.bytes.left(eol))
                base = pending.bytes.mid(eol + 1);
        }
        FileDecision d = DecideFile(fileOf(project), base, generated, m_request.adopt);
        f.status = d.status;
        f.writeFile = d.writeFile;
        f.mode = project.kind == PathState::File ? int(project.mode) : -1;
        // The base it gets: the generated text, or the pending one it was judged by.
        const std::optional<QByteArray> target = d.writeBase ? std::optional<QByteArray>(generated) : base;
        // A check writes nothing: its texts need no keeping.
        const bool keep = !m_request.check;
        auto spooled = [&](const QByteArray &bytes) {
            if (!keep)
                return Spool::Ref{};
            return kept && bytes == generated ? *kept : m_spool->put(bytes);
        };
        if (d.writeFile)
            f.result = spooled(d.result);
        if (target && target != storedBase)
            f.newBase = d.writeFile && keep && *target == d.result ? f.result : spooled(*target);
        if (d.writeFile && d.result != generated)
            f.pending = keep ? m_spool->put(pendingText(d.result, generated)) : Spool::Ref{};

        SyncedFile s;
        s.path = path;
        s.status = d.status;
        if (d.writeFile) {
            ++m_result.written;
            if (m_request.diff)
                s.diff = UnifiedDiff(path, project.bytes, d.result, project.kind == PathState::File);
        }
        m_result.files << s;
        m_planned << std::move(f);
    }

    void plan()
    {
        openProject();
        if (!m_request.check)
            m_spool = std::make_unique<Spool>(m_request.projectDir);
        chooseLayout();
        QList<TablePlan> tables, projectTables;
        QList<TableRow> storeTables;
        m_interrupted = lookChecked(kWriting).kind == PathState::File;
        {
            // One consistent read: the names checked are the names generated. Each table's
            // fields are read as it is generated, its files planned at once.
            Store::ReadSnapshot snapshot(m_store);
            readTables(tables, projectTables, storeTables);
            // The fields are read and the files planned here, in table order; each table is looked
            // at and generated on the workers.
            const QList<TablePlan> &chosen = m_request.allTables ? projectTables : tables;
            TablesFields fields = FieldsOfPlanned(m_store, chosen);
            // Every table's files but the shared configuration, and that one: a list grown as it
            // goes would hold up to twice the room for many tables.
            const qsizetype files = chosen.size() * (kPaneCount - 1) + 1;
            m_planned.reserve(files);
            m_result.files.reserve(files);
            struct Slot {
                PackedFields fields;
                QString note;
                std::array<QByteArray, kPaneCount> texts;
                std::array<Spool::Ref, kPaneCount> kept; // the texts, when the spool holds them
            };
            std::vector<Slot> pending(size_t(chosen.size()));
            RunTables(
                m_request.jobs, int(chosen.size()),
                [&](int i) { pending[size_t(i)].fields = fields.takePacked(chosen.at(i).table.TableID); },
                [&](int i) {
                    Slot &slot = pending[size_t(i)];
                    const TableInput input = TableInput::of(chosen.at(i).table, slot.fields.unpack());
                    if (m_request.onTable)
                        slot.note = m_request.onTable(input, storeTables);
                    slot.texts = GenerateFiles(input, m_request.templates);
                    // Into the spool here, on the thread that made them, which then frees them:
                    // freed on another thread, the texts of many tables stay as room in the
                    // heaps of the workers.
                    if (m_spool)
                        for (size_t p = 0; p < slot.texts.size(); ++p) {
                            QByteArray text = std::exchange(slot.texts[p], {});
                            if (Pane(p) != Pane::Config) // the project's one file is made of all tables
                                slot.kept[p] = m_spool->put(text);
                        }
                },
                [&](int i, bool failed) {
                    Slot slot = std::exchange(pending[size_t(i)], {});
                    if (m_request.onTable && m_request.onNoted)
                        m_request.onNoted(slot.note);
                    if (failed)
                        return;
                    const TablePlan &table = chosen.at(i);
                    for (const PaneInfo &p : Panes())
                        if (p.pane != Pane::Config) {
                            const size_t at = size_t(p.pane);
                            if (m_spool)
                                planFile(table.pathOf(p.pane), m_spool->get(slot.kept[at]), table.table.TableID,
                                         slot.kept[at]);
                            else
                                planFile(table.pathOf(p.pane), slot.texts[at], table.table.TableID);
                        }
                });
        }
        QList<TableRow> configTables;
        for (const TablePlan &t : std::as_const(projectTables))
            configTables << t.table;
        if (!projectTables.isEmpty())
            planFile(m_configPath, CombinedStrutsConfigUtf8(configTables, m_request.templates), -1);
    }

    void apply()
    {
        ProjectRecord record;
        record.exists = true;
        record.layout = m_layout;
        record.tableIds = m_projectIds;
        const bool recordChanged = !m_record.exists || !(m_record.layout == m_layout) || m_record.tableIds != m_projectIds;
        bool anything = recordChanged || m_interrupted;
        for (const PlannedFile &f : std::as_const(m_planned))
            anything = anything || f.writeFile || f.hadPending || f.newBase;
        if (!anything)
            return;

        int written = 0;
        try {
            if (!m_folder->lock(true))
                throw SyncFailure{QStringLiteral("%1: another sync is running in this project").arg(EscapeText(m_request.projectDir))};
            // Before anything else, so that whatever a killed sync made after it is found.
            m_folder->touch(kWriting);
            if (m_interrupted)
                removeLeftovers();
            if (recordChanged)
                m_folder->write(kRecord, ProjectRecordText(record));
            // In three steps, each whole on disk before the next begins: the pending bases, the
            // files, their bases. So a base never runs ahead of its file.
            int done = 0;
            for (const PlannedFile &f : std::as_const(m_planned))
                if (f.pending) {
                    m_folder->stage(kPending + f.path, m_spool->get(*f.pending));
                    m_spool->release(*f.pending);
                }
            m_folder->commit(done);
            for (const PlannedFile &f : std::as_const(m_planned))
                if (f.writeFile) {
                    m_folder->stage(f.path, m_spool->get(f.result), f.mode);
                    if (!f.newBase || f.newBase->at != f.result.at)
                        m_spool->release(f.result);
                }
            m_folder->commit(written);
            for (const PlannedFile &f : std::as_const(m_planned))
                if (f.newBase) {
                    m_folder->stage(kBase + f.path, m_spool->get(*f.newBase));
                    m_spool->release(*f.newBase);
                }
            m_folder->commit(done);
            // A pending base left behind counts only for a file that holds its result, whose
            // base it is by now; the marker left behind only makes the next sync look for
            // leftovers.
            for (const PlannedFile &f : std::as_const(m_planned))
                if (f.pending || f.hadPending)
                    m_folder->remove(kPending + f.path);
            m_folder->remove(kWriting);
        } catch (const SyncFailure &failure) {
            m_folder->discard();
            m_result.error = failure.message
                             + (written ? QStringLiteral("; %1 of %2 files were written, the others left as they were; "
                                                         "sync again to finish")
                                              .arg(written)
                                              .arg(m_result.written)
                                        : QStringLiteral("; no file was written"));
            m_result.written = written;
        }
    }

    void removeLeftovers()
    {
        QSet<QString> folders;
        for (const PlannedFile &f : std::as_const(m_planned))
            for (const QString &prefix : {QString(), kBase, kPending}) {
                const QString path = prefix + f.path;
                folders.insert(path.left(std::max<qsizetype>(0, path.lastIndexOf(QLatin1Char('/')))));
            }
        folders.insert(QStringLiteral(".orvane"));
        for (const QString &folder : std::as_const(folders))
            m_folder->removeLeftovers(folder);
    }

    const Store &m_store;
    const SyncRequest &m_request;
    SyncResult m_result;
    std::unique_ptr<ProjectFolder> m_folder;
    std::unique_ptr<Spool> m_spool; // the planned texts, until they are written
    ProjectRecord m_record;
    ProjectLayout m_layout;
    QList<qint64> m_projectIds;
    QString m_configPath;
    QList<PlannedFile> m_planned;
    bool m_interrupted = false;
};

} // namespace

SyncResult SyncProject(const Store &store, const SyncRequest &request)
{
    return Sync(store, request).run();
}

int SyncResult::count(SyncStatus s) const
{
    int n = 0;
    for (const SyncedFile &f : files)
        n += f.status == s ? 1 : 0;
    return n;
}

bool SyncResult::needsUser() const
{
    for (const SyncedFile &f : files)
        if (f.status == SyncStatus::Conflict || f.status == SyncStatus::NotOrvanes || f.status == SyncStatus::NotUtf8)
            return true;
    return false;
}

QString SyncResult::summary() const
{
    QStringList parts;
    for (int i = 0; i < kSyncStatusCount; ++i) {
        const auto s = SyncStatus(i);
        if (const int n = count(s))
            parts << QStringLiteral("%1 %2").arg(n).arg(SyncStatusName(s));
    }
    return parts.isEmpty() ? QStringLiteral("no files") : parts.join(QStringLiteral(", "));
}

} // namespace orvane
