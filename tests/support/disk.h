#pragma once

// What a folder holds, to compare before and after a command, and small file helpers.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

namespace orvane::test {

// A file's content as Snapshot shows it.
inline QByteArray ContentHash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Every entry below dir, hidden ones and links included (links are not followed), with its
// content: "nothing written" means this stays the same.
inline QMap<QString, QByteArray> Snapshot(const QString &dir)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray content;
        if (info.isSymLink()) {
            content = "link " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            content = "folder";
        } else {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                content = ContentHash(f.readAll());
        }
        entries.insert(path, content);
    }
    return entries;
}

// Snapshot with paths relative to dir, so that two folders compare.
inline QMap<QString, QByteArray> RelativeSnapshot(const QString &dir)
{
    QMap<QString, QByteArray> entries;
    const QMap<QString, QByteArray> all = Snapshot(dir);
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        entries.insert(QDir(dir).relativeFilePath(it.key()), it.value());
    return entries;
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace orvane::test
