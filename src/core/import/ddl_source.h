#pragma once

// Reading a script's bytes and decoding them in pieces, internal to the import.

#include "import/ddl_parser.h"

#include <QByteArray>
#include <QFile>
#include <functional>
#include <memory>

namespace orvane::ddl {

// One script as the import reads it: a file, read as the split goes on, or bytes a caller holds.
class ScriptSource {
public:
    // A file that cannot be opened is an ImportError naming it.
    static std::unique_ptr<ScriptSource> open(const QString &path);
    ScriptSource(const QString &name, const QByteArray &bytes) : m_name(name), m_bytes(bytes) {}

    const QString &name() const { return m_name; }
    // The next `size` bytes, fewer only at the end; empty after it. Throws ImportError.
    QByteArray read(qsizetype size);
    // Reads the rest for its faults only: what a script cannot be read for is said before
    // anything the import finds in any script.
    void drain();
    // Whether reading it failed: that fault comes before those of the scripts after it.
    bool unreadable() const { return m_unreadable; }

private:
    explicit ScriptSource(const QString &path) : m_name(path) {}
    [[noreturn]] void refuse(const QString &why);

    QString m_name;
    std::unique_ptr<QFile> m_file; // none: the bytes
    QByteArray m_bytes;
    qsizetype m_at = 0; // in m_bytes
    qint64 m_read = 0;  // from m_file
    bool m_unreadable = false;
};

struct ScriptRead {
    bool garbled = false; // most of its first characters are unassigned or replacement characters
    QByteArray encoding;  // as it was read in
};

// Decodes a script and hands its text to `take` piece by piece, each ending at a line break, the
// last one with `last` (the pieces joined are the whole script's text). The faults of the bytes
// (a NUL, bytes invalid for the encoding) are said before any ImportError that `take` throws,
// as if the whole script had been decoded first; the warnings about its encoding go to
// `warnings`. Throws ImportError.
ScriptRead ReadScript(ScriptSource &source, const QString &encoding, WarningList &warnings, int fileIndex,
                      const std::function<void(QStringView text, bool last)> &take);

} // namespace orvane::ddl
