// The project's record, .orvane/project.ini: its layout and the tables synced into it.
#include "sync/project_record.h"

#include "sync/project_folder.h"

#include <QDir>
#include <QSettings>

namespace orvane {

namespace {
const QString kIniPath = QStringLiteral(".orvane/project.ini");
}

// Works in two passes: the values are taken as recorded, then each root goes through CheckedRoot.
// A missing file returns the defaults with exists false, on which chooseLayout searches for a
// layout instead.
ProjectRecord ReadProjectRecord(ProjectFolder &project)
{
    ProjectRecord r;
    // Must come before QSettings, which opens the file by its path and would follow a link that
    // look() refuses.
    const PathState s = project.look(kIniPath, false);
    if (s.kind == PathState::Refused)
        throw SyncFailure{s.refusal + QStringLiteral("; nothing written")};
    if (s.kind == PathState::Absent)
        return r;
    QSettings ini(QDir(project.path()).filePath(kIniPath), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw SyncFailure{QStringLiteral("%1: cannot read it; nothing written").arg(kIniPath)};
    r.exists = true;
    r.layout.javaRoot = ini.value(QStringLiteral("layout/java")).toString();
    r.layout.webRoot = ini.value(QStringLiteral("layout/web")).toString();
    r.layout.sqlRoot = ini.value(QStringLiteral("layout/sql")).toString();
    // An entry that is no number, or repeats an earlier one, is dropped: "3, x, 3, 5" gives 3 and
    // 5.
    for (const QString &id : ini.value(QStringLiteral("project/tables")).toStringList()) {
        bool ok = false;
        const qint64 n = id.trimmed().toLongLong(&ok);
        if (ok && !r.tableIds.contains(n))
            r.tableIds << n;
    }
    r.encoding = ini.value(QStringLiteral("project/encoding")).toString();
    const char *templateKeys[] = {"templates/import", "templates/list-head", "templates/list-bottom"};
    for (size_t i = 0; i < r.templateFiles.size(); ++i)
        r.templateFiles[i] = ini.value(QLatin1String(templateKeys[i])).toString();
    QString *roots[] = {&r.layout.javaRoot, &r.layout.webRoot, &r.layout.sqlRoot};
    // A refused root is kept as an error rather than thrown, because chooseLayout lets a root
    // given in the request replace it.
    for (size_t i = 0; i < r.rootErrors.size(); ++i) {
        QString error;
        const std::optional<QString> checked = CheckedRoot(*roots[i], error);
        if (!checked)
            r.rootErrors[i] = QStringLiteral("%1: %2; nothing written").arg(kIniPath, error);
        else
            *roots[i] = *checked;
    }
    return r;
}

// planOwnFiles compares this text byte for byte with the file on disk, so any change to the format
// makes the next sync rewrite the record.
QByteArray ProjectRecordText(const ProjectRecord &record)
{
    // In QSettings' INI syntax, written here so that the caller can write the file durably like
    // every other; values are quoted (roots hold no control characters, they were checked).
    auto escape = [](const QString &v) -> QString {
        QString out = v;
        // Backslashes first, or those added before quotes would be doubled: a"b becomes a\"b.
        out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QLatin1Char('"') + out + QLatin1Char('"');
    };
    QStringList ids;
    for (const qint64 id : record.tableIds)
        ids << QString::number(id);
    // One arg() call fills all four places at once, so a root containing "%2" stays as it is.
    QString text = QStringLiteral("[layout]\njava=%1\nweb=%2\nsql=%3\n\n[project]\ntables=%4\n")
                       .arg(escape(record.layout.javaRoot), escape(record.layout.webRoot),
                            escape(record.layout.sqlRoot), ids.isEmpty() ? QStringLiteral("@Invalid()") : ids.join(QStringLiteral(", ")));
    // UTF-8 is left out, since chooseEncoding takes an empty encoding as UTF-8.
    if (!record.encoding.isEmpty() && record.encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
        text += QStringLiteral("encoding=%1\n").arg(escape(record.encoding));
    // Same order as the keys in ReadProjectRecord, whose "templates/" prefix is the section name
    // here.
    const char *templateKeys[] = {"import", "list-head", "list-bottom"};
    QString templates;
    for (size_t i = 0; i < record.templateFiles.size(); ++i)
        if (!record.templateFiles[i].isEmpty())
            templates += QStringLiteral("%1=%2\n").arg(QLatin1String(templateKeys[i]), escape(record.templateFiles[i]));
    if (!templates.isEmpty())
        text += QStringLiteral("\n[templates]\n") + templates;
    return text.toUtf8();
}

} // namespace orvane
