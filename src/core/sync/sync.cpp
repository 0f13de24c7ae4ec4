// The sync: the project's layout, the tables planned, each file merged and written now or later.
#include "sync/sync.h"

#include "generators/naming.h"
#include "generators/struts/struts.h"
#include "pipeline/pipeline.h"
#include "run/run.h"
#include "store/store.h"
#include "sync/combined_config.h"
#include "sync/config_merge.h"
#include "sync/encoding.h"
#include "sync/layout.h"
#include "sync/placement.h"
#include "sync/project_record.h"
#include "sync/merge.h"
#include "sync/project_folder.h"
#include "text/text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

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
// The base before the last sync that wrote the file, after a line with the hashes of the file
// before and after that sync: a file found as it was before is merged against this base.
const QString kPrevious = QStringLiteral(".orvane/previous/");
// A deletion already reported: from then on it is only counted.
const QString kDeleted = QStringLiteral(".orvane/deleted/");
// Each table's file paths at its last sync, one a line in the order of the panes: a path that
// changes (a new ClassName, PackName or TableName) moves its file.
const QString kTables = QStringLiteral(".orvane/tables/");
// A user's own struts-config.xml merged by its elements: the tables' actions it holds (one line
// "action ID PATH" each) and the generated paths whose action is the user's ("user PATH").
const QString kConfigState = QStringLiteral(".orvane/struts-config");
const QByteArray kDeletedText = "deleted by the user; reported once\n";
// Keeps the lock and what an unfinished sync leaves out of version control, so that the rest of
// .orvane (the bases, the record) can be committed with the sources.
const QString kIgnore = QStringLiteral(".orvane/.gitignore");
const QByteArray kIgnoreText = "# Orvane's lock and an unfinished sync's files; commit the rest of .orvane\n"
                               "lock\nwriting\npending/\n.orvane-new-*\n";
const QString kUtf8 = QStringLiteral("UTF-8");

// One file as the plan leaves it: only what writing it needs, so that a large project is
// planned file by file without holding every text at once.
struct PlannedFile {
    QString path;
    SyncStatus status = SyncStatus::Unchanged;
    bool writeFile = false;
    QByteArray result;                  // writeFile: the file's new bytes
    int mode = -1;                      // the replaced file's mode, or -1 for a new file
    std::optional<QByteArray> newBase;  // the base to write, when it changes
    std::optional<QByteArray> pending;  // written before the file: its result and base
    std::optional<QByteArray> previous; // written with the base: the base it replaces
    bool hadPending = false;            // a pending base stands for it, to be removed
    bool markDeleted = false;           // a deletion reported now, counted from then on
    // A plan written later: the file as the plan found it (absent: none), which it must still be.
    std::optional<QByteArray> seen;
};

std::optional<QByteArray> fileOf(const PathState &s)
{
    return s.kind == PathState::File ? std::optional<QByteArray>(s.bytes) : std::nullopt;
}

QByteArray hashOf(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// The hash of the file's new bytes and the status it was written with, then its new base.
QByteArray pendingText(const QByteArray &result, SyncStatus status, const QByteArray &generated)
{
    return hashOf(result) + ' ' + QByteArray::number(int(status)) + '\n' + generated;
}

// A pending base that holds for `file`: the base, and the status the stopped sync wrote it with.
struct PendingBase {
    QByteArray base;
    std::optional<SyncStatus> status;
};
std::optional<PendingBase> pendingFor(const QByteArray &pending, const QByteArray &file)
{
    const qsizetype eol = pending.indexOf('\n');
    if (eol <= 0)
        return std::nullopt;
    const QList<QByteArray> head = pending.left(eol).split(' ');
    if (head.first() != hashOf(file))
        return std::nullopt;
    PendingBase p;
    p.base = pending.mid(eol + 1);
    bool ok = false;
    const int status = head.size() > 1 ? head.at(1).toInt(&ok) : -1;
    if (ok && status >= 0 && status < kSyncStatusCount)
        p.status = SyncStatus(status);
    return p;
}

// Whether the table has the two fields its selection fragment calls: without them the fragment
// cannot compile in the project.
bool hasSelectionFields(const TableInput &input)
{
    auto trimmed = [](const QString &name) {
        qsizetype end = name.size();
        while (end > 0 && name.at(end - 1).unicode() <= 0x20)
            --end;
        return name.left(end);
    };
    bool id = false, name = false;
    for (const FieldRow &f : input.allFields) {
        const QString n = trimmed(f.FieldName);
        id = id || n == input.table.ClassName + QStringLiteral("ID");
        name = name || n == input.table.ClassName + QStringLiteral("Name");
    }
    return id && name;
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
        ProjectLayout layout = m_record.layout;
        if (!m_record.exists) {
            const FoundLayout found = FindLayout(*m_folder);
            const bool bothGiven = !m_request.javaRoot.isEmpty() && !m_request.webRoot.isEmpty();
            if (!found.refusal.isEmpty() && !bothGiven)
                throw SyncFailure{QStringLiteral("%1; nothing written").arg(found.refusal)};
            if (!found.webApp && !bothGiven) {
                m_result.needsRoots = true;
                throw SyncFailure{QStringLiteral("%1: does not look like a web application; give --java-root and "
                                                 "--web-root; nothing written")
                                      .arg(EscapeText(m_request.projectDir))};
            }
            layout = found.layout;
        }
        // A refused root in the record is repaired by giving it.
        const QString *givenRoots[] = {&m_request.javaRoot, &m_request.webRoot, &m_request.sqlRoot};
        for (size_t i = 0; i < m_record.rootErrors.size(); ++i)
            if (!m_record.rootErrors[i].isEmpty() && givenRoots[i]->isEmpty())
                throw SyncFailure{m_record.rootErrors[i]};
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

    void chooseEncoding()
    {
        m_encoding = m_record.encoding.isEmpty() ? kUtf8 : m_record.encoding;
        if (!m_request.encoding.isEmpty()) {
            if (!IsKnownFileEncoding(m_request.encoding))
                throw SyncFailure{QStringLiteral("--encoding %1: not an encoding this system knows; nothing written")
                                      .arg(EscapeText(m_request.encoding))};
            if (m_request.encoding.compare(m_encoding, Qt::CaseInsensitive) != 0)
                m_result.notes << SyncText::tr("encoding: %1 (was %2)").arg(m_request.encoding, m_encoding);
            m_encoding = m_request.encoding;
        }
        m_result.encoding = m_encoding;
    }

    // The template files given now are recorded; those not given are read as recorded.
    void chooseTemplates()
    {
        m_templates = m_request.templates;
        m_templateFiles = m_record.templateFiles;
        QString *texts[] = {&m_templates.import, &m_templates.listHead, &m_templates.bottom};
        const QDir dir(m_request.projectDir);
        for (size_t i = 0; i < m_templateFiles.size(); ++i) {
            const QString &given = m_request.templateFiles[i];
            if (!given.isEmpty()) {
                if (HasControls(given))
                    throw SyncFailure{QStringLiteral("%1: a template file's name with control characters cannot be "
                                                     "recorded; nothing written")
                                          .arg(EscapeText(given))};
                // Inside the project: relative to it, so that the project can move.
                const QString absolute = QFileInfo(given).absoluteFilePath();
                const QString relative = dir.relativeFilePath(absolute);
                const bool inside = !relative.startsWith(QLatin1String("../")) && relative != QLatin1String("..")
                                    && !QDir::isAbsolutePath(relative);
                m_templateFiles[i] = inside ? relative : absolute;
                continue;
            }
            if (m_templateFiles[i].isEmpty())
                continue;
            const QString path = dir.absoluteFilePath(m_templateFiles[i]);
            const TemplateFile t = ReadTemplateFile(path);
            if (!t.ok())
                throw SyncFailure{QStringLiteral("%1 (a template file of the project): %2; nothing written")
                                      .arg(EscapeText(path), t.reason)};
            *texts[i] = t.text;
        }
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
        return generation;
    }

    // The fields a selection fragment calls, looked at as each table is generated.
    QString seen(const TableInput &input, const QList<TableRow> &storeTables)
    {
        {
            const std::lock_guard<std::mutex> lock(m_selectionMutex);
            m_selectionCompiles.insert(input.table.TableID, hasSelectionFields(input));
        }
        return m_request.onTable ? m_request.onTable(input, storeTables) : QString();
    }

    void handOver(int index, GeneratedFiles &&files) override
    {
        const TablePlan &table = m_tables.at(index);
        bool selectionCompiles = true;
        {
            const std::lock_guard<std::mutex> lock(m_selectionMutex);
            selectionCompiles = m_selectionCompiles.value(table.table.TableID, true);
        }
        // The paths of the table's last sync: a file whose path changed moves.
        const QString recordPath = kTables + QString::number(table.table.TableID);
        const PathState recorded = lookChecked(recordPath, table.table.TableID);
        const QList<QByteArray> lastPaths = recorded.bytes.split('\n');
        QByteArray paths;
        int at = 0;
        for (const OutputKindInfo &k : OutputKinds()) {
            if (k.shared)
                continue;
            const QString path = table.pathOf(k.kind);
            const QString last = QString::fromUtf8(lastPaths.value(at++));
            if (k.kind == OutputKind::Select && !selectionCompiles) {
                paths += path.toUtf8() + '\n';
                ++m_result.skipped; // a fragment that cannot compile stays out of the project
                continue;
            }
            // Only the table's names move files; new roots are the user's choice of place.
            const bool moves = recorded.kind == PathState::File && !last.isEmpty() && last != path && m_record.exists
                               && m_record.layout == m_layout;
            const bool settled = planFile(path, files[size_t(k.kind)], table.table.TableID, false, moves ? last : QString());
            paths += (settled ? path : last).toUtf8() + '\n';
        }
        if (recorded.kind != PathState::File || recorded.bytes != paths) {
            m_tableRecords.append({recordPath, paths});
            if (m_request.diff)
                m_result.ownDiff += UnifiedDiff(recordPath, recorded.bytes, paths, recorded.kind == PathState::File);
        }
    }

    // The file's bytes as UTF-8 text for the merge, in the encoding it declares or the project's.
    // Empty `encoding` back: decoded; else the encoding it is not in.
    std::optional<QByteArray> decoded(const QString &path, const QByteArray &bytes, QString &encoding) const
    {
        const QString declared = DeclaredEncoding(path, bytes);
        encoding = declared.isEmpty() ? m_encoding : declared;
        if (encoding.compare(kUtf8, Qt::CaseInsensitive) == 0) // as it is, once it is valid
            return IsUtf8(bytes) ? std::optional<QByteArray>(bytes) : std::nullopt;
        if (!IsKnownFileEncoding(encoding))
            return std::nullopt;
        const std::optional<QString> text = DecodeStrictly(bytes, encoding);
        if (!text)
            return std::nullopt;
        return text->toUtf8();
    }

    // `usersAsBase`: the user's file is its own base, so that what `generated` adds to it is
    // the only change (the struts-config.xml merged by its elements the first time).
    // `movedFrom`: the file's path at the table's last sync, when its names changed since.
    // Returns false for a move that cannot be made now (the old file stays): the table keeps
    // the old path on record, so that the next sync moves it.
    bool planFile(const QString &path, const QByteArray &generated, qint64 tableId, bool usersAsBase = false,
                  const QString &movedFrom = QString())
    {
        PathState project = lookChecked(path, tableId);
        std::optional<QByteArray> storedBase = fileOf(lookChecked(kBase + path, tableId));
        PlannedFile f;
        f.path = path;
        SyncedFile s;
        s.path = path;
        // A move: the old file, merged with its base and the new text, goes to the new path; the
        // old file and its base go. A new path Orvane already wrote (a move stopped part-way)
        // is merged as it stands, and what is left at the old path goes.
        bool moving = false, clearOld = false;
        if (!movedFrom.isEmpty()) {
            const PathState oldBase = lookChecked(kBase + movedFrom, tableId);
            const bool newIsOrvanes = storedBase || lookChecked(kPending + path, tableId).kind == PathState::File;
            if (oldBase.kind == PathState::File && project.kind == PathState::Absent && !newIsOrvanes) {
                project = lookChecked(movedFrom, tableId);
                storedBase = oldBase.bytes;
                moving = true;
            }
            clearOld = oldBase.kind == PathState::File && (moving || newIsOrvanes);
        }
        std::optional<QByteArray> base = storedBase;
        std::optional<SyncStatus> stoppedWith; // the status a stopped sync wrote this file with
        const PathState pending = lookChecked(kPending + path, tableId);
        if (pending.kind == PathState::File) {
            f.hadPending = true;
            // Written before the file: it counts only when the file holds what was to be written.
            if (project.kind == PathState::File)
                if (const std::optional<PendingBase> p = pendingFor(pending.bytes, project.bytes)) {
                    base = p->base;
                    if (p->base == generated)
                        stoppedWith = p->status;
                }
        }
        // Again as it was before the last sync wrote it (a checkout of older sources): the last
        // sync's changes are merged in again, from the base before it.
        bool reverted = false;
        PathState previous;
        // A file as its base is not reverted: the record is read only for a file that differs.
        bool previousRead = false;
        if (project.kind == PathState::File && storedBase && project.bytes != *storedBase) {
            previous = lookChecked(kPrevious + path, tableId);
            previousRead = true;
        }
        // Not while a stopped sync's pending base stands: its record of the file is this sync's.
        if (!f.hadPending) {
            const qsizetype eol = previous.bytes.indexOf('\n');
            if (previous.kind == PathState::File && eol > 0) {
                const QList<QByteArray> hashes = previous.bytes.left(eol).split(' ');
                if (hashes.size() == 2 && hashes[0] != hashes[1] && hashes[0] == hashOf(project.bytes)) {
                    base = previous.bytes.mid(eol + 1);
                    reverted = true;
                }
            }
        }
        std::optional<QByteArray> text; // the project's file as UTF-8
        QString readIn = m_encoding;
        if (project.kind == PathState::File)
            text = decoded(path, project.bytes, readIn);
        FileDecision d;
        if (project.kind == PathState::File && !text)
            d.status = SyncStatus::NotUtf8;
        else
            d = DecideFile(text, usersAsBase ? text : base, generated, m_request.adopt);
        if (usersAsBase && d.status == SyncStatus::Updated)
            d.status = SyncStatus::Merged;
        if (moving && text && !d.writeFile && (d.status == SyncStatus::Kept || d.status == SyncStatus::Unchanged)) {
            // Nothing to merge, but the file goes to its new path as it is.
            d.writeFile = true;
            d.result = *text;
            d.writeBase = true;
        }
        if (moving && d.writeFile && d.status != SyncStatus::Conflict)
            d.status = SyncStatus::Moved;
        s.encoding = readIn;
        if (d.writeFile) {
            // Written in what the result declares, else in the project's encoding.
            const QString declared = DeclaredEncoding(path, d.result);
            const QString writeIn = declared.isEmpty() ? m_encoding : declared;
            const std::optional<QByteArray> bytes = IsKnownFileEncoding(writeIn)
                                                        ? EncodeStrictly(QString::fromUtf8(d.result), writeIn)
                                                        : std::nullopt;
            if (!bytes) {
                d = FileDecision();
                d.status = SyncStatus::NotUtf8;
                s.encoding = writeIn;
            } else {
                d.result = *bytes;
            }
        }
        // A file that grants no one write permission is locked by its version control: left as
        // it is, whoever runs the sync.
        if (d.writeFile && project.kind == PathState::File && (project.mode & 0222) == 0) {
            d = FileDecision();
            d.status = SyncStatus::ReadOnly;
        }
        // The old path is cleared only once what it held has a place: written to the new path, or
        // deleted by the user already.
        const bool held = moving && !d.writeFile && project.kind == PathState::File;
        if (held)
            clearOld = false;
        if (clearOld) {
            m_moves << movedFrom;
            s.from = movedFrom;
            if (m_request.diff) // what goes at the old path, as a patch removes it
                for (const QString &prefix : {QString(), kBase, kPrevious, kDeleted}) {
                    const PathState old = prefix.isEmpty() && moving ? project : lookChecked(prefix + movedFrom, tableId);
                    if (old.kind == PathState::File)
                        m_result.ownDiff += UnifiedDiff(prefix + movedFrom, old.bytes, {}, true, false);
                }
        }
        if (reverted && (d.status == SyncStatus::Updated || d.status == SyncStatus::Merged))
            d.status = SyncStatus::Reverted;
        if (stoppedWith && !d.writeFile && (d.status == SyncStatus::Kept || d.status == SyncStatus::Unchanged))
            d.status = *stoppedWith; // finished now: reported as what it became
        if (d.status == SyncStatus::Deleted) {
            if (lookChecked(kDeleted + path, tableId).kind == PathState::File)
                s.counted = true;
            else
                f.markDeleted = true;
        }
        f.status = d.status;
        f.writeFile = d.writeFile;
        f.mode = project.kind == PathState::File ? int(project.mode) : -1;
        if (m_writeLater && d.writeFile)
            f.seen = moving ? std::nullopt : fileOf(project); // a moved file's new path was absent
        // The base it gets: the generated text, or the pending one it was judged by.
        const std::optional<QByteArray> target = d.writeBase ? std::optional<QByteArray>(generated) : base;
        if (target && target != storedBase)
            f.newBase = target;
        // Every file goes in with its pending base first: a file a stopped sync put in place is
        // known as Orvane's by it.
        if (d.writeFile)
            f.pending = pendingText(d.result, d.status, generated);
        if (d.writeFile && project.kind == PathState::File && base && f.newBase)
            f.previous = hashOf(project.bytes) + ' ' + hashOf(d.result) + '\n' + *base;
        if (m_request.diff) {
            if (f.newBase)
                m_result.ownDiff += UnifiedDiff(kBase + path, moving ? QByteArray() : storedBase.value_or(QByteArray()),
                                                *f.newBase, storedBase.has_value() && !moving);
            if (f.previous) {
                if (!previousRead)
                    previous = lookChecked(kPrevious + path, tableId);
                m_result.ownDiff += UnifiedDiff(kPrevious + path, previous.bytes, *f.previous, previous.kind == PathState::File);
            }
            if (f.markDeleted)
                m_result.ownDiff += UnifiedDiff(kDeleted + path, {}, kDeletedText, false);
        }

        s.status = d.status;
        if (d.writeFile) {
            ++m_result.written;
            if (m_request.diff)
                s.diff = UnifiedDiff(path, project.bytes, d.result, project.kind == PathState::File && !moving);
        }
        f.result = std::move(d.result);
        m_result.files << s;
        m_planned << std::move(f);
        return !held;
    }

    void planFiles()
    {
        openProject();
        chooseLayout();
        chooseEncoding();
        chooseTemplates();
        m_interrupted = lookChecked(kWriting).kind == PathState::File;
        // One consistent read: the names checked are the names generated, each table's files
        // planned in table order as they are handed over; with the project's templates.
        GenerationRequest generation = m_request;
        generation.templates = m_templates;
        generation.onTable = [this](const TableInput &input, const QList<TableRow> &storeTables) {
            return seen(input, storeTables);
        };
        generation.onNoted = [this](const QString &note) {
            if (m_request.onTable && m_request.onNoted)
                m_request.onNoted(note);
        };
        try {
            GenerateTables(m_store, generation, *this);
        } catch (const PlanRefused &refused) {
            throw SyncFailure{refused.refusal.message, refused.refusal};
        }
        QList<TableRow> configTables;
        for (const TablePlan &t : std::as_const(m_projectTables))
            configTables << t.table;
        if (!m_projectTables.isEmpty())
            planConfig(configTables);
        planOwnFiles();
    }

    ConfigParts configParts(const QList<TableRow> &tables) const
    {
        auto paneLines = [](const QString &item) {
            PaneText pane;
            pane.append(item);
            QStringList lines = pane.text().split(QLatin1Char('\n'));
            for (QString &l : lines)
                l += QLatin1Char('\n');
            return lines;
        };
        auto lineWith = [](const QStringList &lines, const QString &part) {
            for (const QString &l : lines)
                if (l.contains(part))
                    return l;
            return QString();
        };
        const QStringList head = paneLines(StrutsConfigHead()), tail = paneLines(StrutsConfigTail());
        ConfigParts parts;
        parts.formBeansOpen = lineWith(head, QStringLiteral("<form-beans>"));
        parts.formBean = lineWith(head, QStringLiteral("<form-bean "));
        parts.formBeansClose = lineWith(head, QStringLiteral("</form-beans>"));
        parts.actionMappingsOpen = lineWith(head, QStringLiteral("<action-mappings>"));
        parts.actionMappingsClose = lineWith(tail, QStringLiteral("</action-mappings>"));
        parts.allBaseAction = lineWith(tail, QStringLiteral("/allBaseAction"));
        for (const TableRow &t : tables) {
            QStringList lines = paneLines(StrutsConfigAction(MakeContext(TableInput::of(t, {}), m_templates)));
            // The element's lines, without the empty ones the generator puts after it.
            while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
                lines.removeLast();
            parts.actions.append({t.TableID, QLatin1Char('/') + LowerClassName(t.ClassName), lines.join(QString())});
        }
        return parts;
    }

    // The project's struts-config.xml. One Orvane did not write is the user's: the generated
    // elements are merged into it by their elements, and from then on into what the sync wrote.
    void planConfig(const QList<TableRow> &tables)
    {
        const QString &path = m_configPath;
        // Kept beside the record and written with the pending bases, so that a sync stopped
        // once the file is in place leaves the knowledge of which actions are Orvane's.
        const PathState state = lookChecked(kConfigState);
        m_configStateBefore = state.kind == PathState::File ? std::optional<QByteArray>(state.bytes) : std::nullopt;
        readConfigState(state.bytes);
        const PathState project = lookChecked(path);
        const PathState base = lookChecked(kBase + path);
        // What the sync wrote last: the base, or the pending base of a sync stopped after it.
        std::optional<QByteArray> wrote = fileOf(base);
        if (!wrote && project.kind == PathState::File)
            if (const PathState pending = lookChecked(kPending + path); pending.kind == PathState::File)
                if (const std::optional<PendingBase> p = pendingFor(pending.bytes, project.bytes))
                    wrote = p->base;
        auto merged = [&](const ConfigMerge &m, bool ofBase) {
            if (!m.error.isEmpty())
                throw SyncFailure{QStringLiteral("%1:%2 (not well-formed XML); nothing written")
                                      .arg(EscapeText(full(ofBase ? kBase + path : path)), m.error)};
            m_configByElements = true;
            m_configActions = m.generated;
            m_configUsers = m.usersPaths;
            return m.text.toUtf8();
        };
        if (project.kind == PathState::File && (!wrote || m_configByElements)) {
            QString encoding;
            const std::optional<QByteArray> text = decoded(path, project.bytes, encoding);
            if (text && !wrote) {
                const QString file = QString::fromUtf8(WithLf(*text));
                planFile(path, merged(MergeIntoUsersConfig(file, configParts(tables), m_configUsers), false), -1, true);
                return;
            }
            if (text && m_configByElements) {
                const QString was = QString::fromUtf8(WithLf(*wrote));
                planFile(path,
                         merged(RegenerateUsersConfig(was, configParts(tables), m_configActions, m_configUsers,
                                                      QString::fromUtf8(WithLf(*text))),
                                true),
                         -1);
                return;
            }
        }
        planFile(path, CombinedStrutsConfig(tables, m_templates).toUtf8(), -1);
    }

    void readConfigState(const QByteArray &text)
    {
        m_configByElements = false;
        m_configActions.clear();
        m_configUsers.clear();
        for (const QByteArray &line : text.split('\n')) {
            const QString l = QString::fromUtf8(line);
            if (l == QLatin1String("by-elements"))
                m_configByElements = true;
            else if (l.startsWith(QLatin1String("action ")))
                m_configActions.append({l.section(QLatin1Char(' '), 1, 1).toLongLong(), l.section(QLatin1Char(' '), 2)});
            else if (l.startsWith(QLatin1String("user ")))
                m_configUsers << l.mid(5);
        }
    }

    QByteArray configStateText() const
    {
        if (!m_configByElements)
            return {};
        // Action paths hold no line breaks: they are made from class names, or matched to one.
        QByteArray text = "by-elements\n";
        for (const auto &[id, actionPath] : m_configActions)
            text += "action " + QByteArray::number(id) + ' ' + actionPath.toUtf8() + '\n';
        for (const QString &user : m_configUsers)
            text += "user " + user.toUtf8() + '\n';
        return text;
    }

    // What the sync makes of its own files beside the bases: the record and the ignore rules.
    void planOwnFiles()
    {
        ProjectRecord record;
        record.exists = true;
        record.layout = m_layout;
        record.tableIds = m_projectIds;
        record.encoding = m_encoding;
        record.templateFiles = m_templateFiles;
        m_recordText = ProjectRecordText(record);
        if (m_configByElements) {
            const QByteArray state = configStateText();
            if (state != m_configStateBefore) {
                m_configState = state;
                if (m_request.diff)
                    m_result.ownDiff += UnifiedDiff(kConfigState, m_configStateBefore.value_or(QByteArray()), state,
                                                    m_configStateBefore.has_value());
            }
        }
        const PathState before = lookChecked(kRecord);
        m_recordChanged = before.kind != PathState::File || before.bytes != m_recordText;
        const PathState ignore = lookChecked(kIgnore);
        m_writeIgnore = ignore.kind == PathState::Absent;
        if (m_request.diff) {
            if (m_writeIgnore)
                m_result.ownDiff += UnifiedDiff(kIgnore, {}, kIgnoreText, false);
            if (m_recordChanged)
                m_result.ownDiff += UnifiedDiff(kRecord, before.bytes, m_recordText, before.kind == PathState::File);
        }
        QString gitError;
        if (IgnoredByGit(m_request.projectDir, kRecord, gitError))
            m_result.notes << SyncText::tr("warning: git ignores .orvane/, where the sync keeps what it merges "
                                           "against; commit .orvane/ with the sources, or a clone or a checkout "
                                           "of older sources loses your changes or the generator's");
    }

    void apply()
    {
        bool anything = m_recordChanged || m_interrupted || m_writeIgnore || !m_tableRecords.isEmpty() || !m_moves.isEmpty()
                        || m_configState.has_value();
        for (const PlannedFile &f : std::as_const(m_planned))
            anything = anything || f.writeFile || f.hadPending || f.newBase || f.markDeleted;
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
            // In three steps, each whole on disk before the next begins: the pending bases, the
            // files, their bases. So a base never runs ahead of its file, and a file in place
            // has its pending base.
            int done = 0;
            if (m_configState)
                m_folder->stage(kConfigState, *m_configState);
            for (const PlannedFile &f : std::as_const(m_planned)) {
                if (f.pending)
                    m_folder->stage(kPending + f.path, *f.pending);
                // With the pending base: the file it describes may be in place from now on.
                if (f.previous)
                    m_folder->stage(kPrevious + f.path, *f.previous);
            }
            m_folder->commit(done);
            for (const PlannedFile &f : std::as_const(m_planned))
                if (f.writeFile)
                    m_folder->stage(f.path, f.result, f.mode);
            m_folder->commit(written);
            // The new files are in place with their pending bases: what stood at the old paths goes.
            for (const QString &old : std::as_const(m_moves))
                for (const QString &prefix : {QString(), kBase, kPrevious, kDeleted, kPending})
                    m_folder->remove(prefix + old);
            for (const PlannedFile &f : std::as_const(m_planned)) {
                if (f.newBase)
                    m_folder->stage(kBase + f.path, *f.newBase);
                if (f.markDeleted)
                    m_folder->stage(kDeleted + f.path, kDeletedText);
            }
            if (m_writeIgnore)
                m_folder->stage(kIgnore, kIgnoreText);
            for (const auto &[path, text] : std::as_const(m_tableRecords))
                m_folder->stage(path, text);
            // The record last: a sync stopped before its files are in place leaves the project's
            // tables as they were.
            if (m_recordChanged)
                m_folder->stage(kRecord, m_recordText);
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
            for (const QString &prefix : {QString(), kBase, kPending, kPrevious, kDeleted, kTables}) {
                const QString path = prefix + f.path;
                folders.insert(path.left(std::max<qsizetype>(0, path.lastIndexOf(QLatin1Char('/')))));
            }
        folders.insert(QStringLiteral(".orvane"));
        folders.insert(QStringLiteral(".orvane/tables"));
        for (const QString &folder : std::as_const(folders))
            m_folder->removeLeftovers(folder);
    }

    const Store &m_store;
    const SyncRequest m_request;
    const bool m_writeLater;
    SyncResult m_result;
    std::unique_ptr<ProjectFolder> m_folder;
    ProjectRecord m_record;
    ProjectLayout m_layout;
    QList<qint64> m_projectIds;
    QList<TablePlan> m_projectTables; // the tables of the project after this sync
    QList<TablePlan> m_tables;        // those of them this sync generates
    QString m_configPath;
    QList<PlannedFile> m_planned;
    std::mutex m_selectionMutex;
    QHash<qint64, bool> m_selectionCompiles; // by table, as it was generated
    QStringList m_moves; // old paths of moved files: the file, its base and its records go
    QList<std::pair<QString, QByteArray>> m_tableRecords; // .orvane/tables/ID, when it changes
    bool m_interrupted = false;
    QString m_encoding;
    Templates m_templates;
    std::array<QString, 3> m_templateFiles;
    bool m_configByElements = false;
    ConfigActions m_configActions;
    QStringList m_configUsers;
    std::optional<QByteArray> m_configStateBefore, m_configState; // .orvane/struts-config, when it changes
    QByteArray m_recordText;
    bool m_recordChanged = false;
    bool m_writeIgnore = false;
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
        // By name: files of one status in different encodings are counted apart.
        QStringList names;
        QList<int> counts;
        for (const SyncedFile &f : files) {
            if (f.status != SyncStatus(i))
                continue;
            const QString name = f.statusName();
            const qsizetype at = names.indexOf(name);
            if (at < 0) {
                names << name;
                counts << 1;
            } else {
                ++counts[at];
            }
        }
        for (qsizetype k = 0; k < names.size(); ++k)
            parts << QStringLiteral("%1 %2").arg(counts[k]).arg(names[k]);
    }
    if (skipped)
        parts << QStringLiteral("%1 selection %2 skipped").arg(skipped).arg(skipped == 1 ? "fragment" : "fragments");
    return parts.isEmpty() ? QStringLiteral("no files") : parts.join(QStringLiteral(", "));
}

} // namespace orvane
