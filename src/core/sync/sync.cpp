// The sync: the project's layout, the tables planned, each file merged and written now or later.
#include "sync/sync.h"

#include "pipeline/pipeline.h"
#include "run/run.h"
#include "store/store.h"
#include "sync/combined_config.h"
#include "sync/layout.h"
#include "sync/merge.h"
#include "sync/placement.h"
#include "sync/project_folder.h"
#include "sync/spool.h"
#include "sync/project_record.h"
#include "text/text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QSet>

#include <algorithm>
#include <utility>

namespace orvane {

namespace {

// The notes are English, as orvane-gen prints them; the window shows them in its language.
struct SyncText {
    Q_DECLARE_TR_FUNCTIONS(orvane::Sync)
};

} // namespace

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
    // A plan written later: the file as the plan found it (absent: none), which it must still be.
    std::optional<QByteArray> seen;
};

std::optional<QByteArray> fileOf(const PathState &s)
{
    return s.kind == PathState::File ? std::optional<QByteArray>(s.bytes) : std::nullopt;
}

QByteArray pendingText(const QByteArray &result, const QByteArray &generated)
{
    return QCryptographicHash::hash(result, QCryptographicHash::Sha256).toHex() + '\n' + generated;
}

class Sync : public TableWriter {
public:
    // `writeLater`: the plan is written after a while (the window asks first), so each file to be
    // written is kept as the plan found it, to be looked at again before anything is written.
    Sync(const Store &store, const SyncRequest &request, bool writeLater = false)
        : m_store(store), m_request(request), m_writeLater(writeLater)
    {
    }

    SyncResult run()
    {
        makePlan();
        if (m_result.ok() && !m_request.check)
            write();
        return m_result;
    }

    // The plan, as a check reports it; a refusal or failure is its error.
    void makePlan()
    {
        guarded([this] { planFiles(); });
    }
    // Writes what was planned.
    void write()
    {
        guarded([this] {
            if (m_writeLater) {
                try {
                    lookAgain();
                } catch (const SyncFailure &) {
                    m_result.written = 0; // the plan's count: none of them was written
                    throw;
                }
            }
            apply();
        });
    }
    const SyncResult &result() const { return m_result; }

private:
    template <typename Step> void guarded(Step step)
    {
        try {
            step();
        } catch (const SyncFailure &f) {
            m_result.error = f.message;
            m_result.refusal = f.refusal;
        } catch (const StoreError &e) {
            m_result.error = e.message() + QStringLiteral("; nothing written");
        }
        m_result.error = EscapeControls(m_result.error);
        if (m_result.refusal)
            m_result.refusal->message = m_result.error;
    }

    // Before a plan made a while ago is written: every file it writes must still be as the plan
    // found it, or the user's edit made since would be lost.
    void lookAgain()
    {
        m_folder->lookAfresh();
        for (const PlannedFile &f : std::as_const(m_planned)) {
            if (!f.writeFile)
                continue;
            const PathState now = lookChecked(f.path);
            if (fileOf(now) != f.seen)
                throw SyncFailure{QStringLiteral("%1 changed since the sync was planned; nothing written").arg(EscapeText(full(f.path)))};
        }
    }

    QString full(const QString &rel) const { return QDir(m_request.projectDir).filePath(rel); }

    [[noreturn]] void refuse(const PathState &s, qint64 tableId = -1) const
    {
        PlanRefusal r;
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
                m_result.notes << SyncText::tr("%1 root: %2 (was %3)")
                                      .arg(QLatin1String(names[i]), *root, *given[i].second);
            *given[i].second = *root;
        }
        if (!m_record.exists) {
            if (layout == before && !before.name.isEmpty())
                m_result.notes << SyncText::tr("layout: %1 (java %2, web %3, sql %4)")
                                      .arg(before.name, layout.javaRoot, layout.webRoot, layout.sqlRoot);
            else
                m_result.notes << SyncText::tr("layout: (java %1, web %2, sql %3)")
                                      .arg(layout.javaRoot, layout.webRoot, layout.sqlRoot);
        }
        m_layout = layout;
    }

    // The tables of this command and of the project, planned by the one plan (PlanTables) with the
    // project's placer: names checked, paths made and checked against each other.
    GenerationPlan plan(const Store &) override
    {
        GenerationPlan generation;
        const QList<TableRow> storeTables = m_store.tables();
        generation.storeTables = storeTables;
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
                m_result.notes << SyncText::tr("table %1 is no longer in the store: it leaves the project, its files stay")
                                      .arg(id);
        }
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

        TableChoice choice;
        choice.tableIds = ids;
        const TablesPlan plan =
            PlanTables(m_store, choice, ProjectLayoutPlacer(m_layout, [this](const QString &rel) { return full(rel); }));
        if (plan.refusal)
            throw SyncFailure{plan.refusal->message, plan.refusal};
        for (const TablePlan &t : plan.tables) {
            m_projectIds << t.table.TableID;
            m_projectTables << t;
            if (chosen.contains(t.table.TableID)) {
                m_tables << t;
                generation.tables << t.table;
            }
            if (m_configPath.isEmpty())
                m_configPath = t.pathOf(OutputKind::Config);
        }
        // Every table's own files and the shared one: a list grown as it goes would hold up to
        // twice the room for many tables.
        const qsizetype files = m_tables.size() * qsizetype(std::count_if(OutputKinds().begin(), OutputKinds().end(),
                                                                          [](const OutputKindInfo &k) { return !k.shared; }))
                                + 1;
        m_planned.reserve(files);
        m_result.files.reserve(files);
        if (m_spool)
            m_kept.resize(size_t(m_tables.size()));
        return generation;
    }

    void atWorker(int index, GeneratedFiles &files) override
    {
        // Into the spool here, on the thread that made them, which then frees them: freed on
        // another thread, the texts of many tables would stay as room in the workers' heaps.
        if (!m_spool)
            return;
        for (const OutputKindInfo &k : OutputKinds()) {
            QByteArray text = std::exchange(files[size_t(k.kind)], {});
            if (!k.shared) // the project's one file is made of all tables at the end
                m_kept[size_t(index)][size_t(k.kind)] = m_spool->put(text);
        }
    }

    void handOver(int index, GeneratedFiles &&files) override
    {
        const TablePlan &table = m_tables.at(index);
        for (const OutputKindInfo &k : OutputKinds()) {
            if (k.shared)
                continue;
            const size_t at = size_t(k.kind);
            if (m_spool)
                planFile(table.pathOf(k.kind), m_spool->get(m_kept[size_t(index)][at]), table.table.TableID,
                         m_kept[size_t(index)][at]);
            else
                planFile(table.pathOf(k.kind), files[at], table.table.TableID);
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
        if (m_writeLater && d.writeFile)
            f.seen = fileOf(project);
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

    void planFiles()
    {
        openProject();
        if (!m_request.check)
            m_spool = std::make_unique<Spool>(m_request.projectDir);
        chooseLayout();
        m_interrupted = lookChecked(kWriting).kind == PathState::File;
        // One consistent read: the names checked are the names generated, each table's files
        // planned in table order as they are handed over.
        try {
            GenerateTables(m_store, m_request, *this);
        } catch (const PlanRefused &refused) {
            throw SyncFailure{refused.refusal.message, refused.refusal};
        }
        QList<TableRow> configTables;
        for (const TablePlan &t : std::as_const(m_projectTables))
            configTables << t.table;
        if (!m_projectTables.isEmpty())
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
    const SyncRequest m_request;
    const bool m_writeLater;
    SyncResult m_result;
    std::unique_ptr<ProjectFolder> m_folder;
    std::unique_ptr<Spool> m_spool; // the planned texts, until they are written
    std::vector<std::array<Spool::Ref, kOutputKindCount>> m_kept; // each table's texts in the spool
    ProjectRecord m_record;
    ProjectLayout m_layout;
    QList<qint64> m_projectIds;
    QList<TablePlan> m_projectTables; // the tables of the project after this sync
    QList<TablePlan> m_tables;        // those of them this sync generates
    QString m_configPath;
    QList<PlannedFile> m_planned;
    bool m_interrupted = false;
};

} // namespace

struct SyncPlan::Planned {
    Sync sync;
    bool written = false;
};

SyncPlan::SyncPlan(std::unique_ptr<Planned> planned) : m(std::move(planned)) {}
SyncPlan::~SyncPlan() = default;

const SyncResult &SyncPlan::result() const { return m->sync.result(); }

SyncResult SyncPlan::write()
{
    if (!m->written && m->sync.result().ok()) {
        m->written = true;
        m->sync.write();
    }
    return m->sync.result();
}

std::unique_ptr<SyncPlan> PlanSync(const Store &store, const SyncRequest &request)
{
    SyncRequest planned = request;
    planned.check = false;
    auto p = std::unique_ptr<SyncPlan::Planned>(new SyncPlan::Planned{Sync(store, planned, true)});
    p->sync.makePlan();
    return std::unique_ptr<SyncPlan>(new SyncPlan(std::move(p)));
}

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
        if (NeedsUser(f.status))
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
