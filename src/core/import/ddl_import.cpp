#include "import/ddl_import.h"

#include "import/ddl_parser.h"
#include "import/import_text.h"
#include "store/columns.h"
#include "text/identifiers.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace orvane {

using namespace ddl;

namespace {

// The store's limits of the texts an import fills.
constexpr qsizetype kTableDescaLimit = TextLimit(StoreTable::Tables, "Desca");
constexpr qsizetype kClassNameLimit = TextLimit(StoreTable::Tables, "ClassName");
constexpr qsizetype kPackNameLimit = TextLimit(StoreTable::Tables, "PackName");
constexpr qsizetype kFieldTypeLimit = TextLimit(StoreTable::Fields, "FieldType");
constexpr qsizetype kCNameLimit = TextLimit(StoreTable::Fields, "CName");
constexpr qsizetype kFieldDescaLimit = TextLimit(StoreTable::Fields, "Desca");
constexpr qsizetype kDefaultLimit = TextLimit(StoreTable::Fields, "Default");

// The first `limit` characters (code points, as the store counts them).
QString CutTo(const QString &text, qsizetype limit)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate())
            continue;
        if (n++ == limit)
            return text.left(i);
    }
    return text;
}

// Line breaks and tabs become single blanks: the generated code puts these texts inside
// "//" comments and script strings.
QString OneLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            continue; // "\r\n" is one line break
        out += (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) ? QChar(QLatin1Char(' ')) : c;
    }
    return out;
}

// The display name: the comment up to its first line break, '。', '；' or ". ".
QString CNameOf(const QString &comment)
{
    qsizetype end = comment.size();
    for (qsizetype i = 0; i < comment.size(); ++i) {
        const QChar c = comment[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x3002) || c == QChar(0xFF1B)
            || (c == QLatin1Char('.') && i + 1 < comment.size() && comment[i + 1] == QLatin1Char(' '))) {
            end = i;
            break;
        }
    }
    return OneLine(comment.left(end)).trimmed();
}

// CName and Desca stand in "//" comments of the generated classes and pages, where javac reads
// \u escapes before comments, and CName also in a quoted script string of the edit page: there a
// backslash or a quote (in CName) stops the code from compiling or the script from running. They
// are written as the full-width backslash and the typographic apostrophe, which read the same.
QString CodeSafe(const QString &text, bool quote)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QChar(0xFF3C));
    if (quote)
        out.replace(QLatin1Char('\''), QChar(0x2019));
    return out;
}

struct Mapper {
    const ImportOptions &options;
    QList<Warning> &warnings;

    void warn(const TableDef &t, int line, const QString &column, const QString &what)
    {
        warnings << Warning{t.fileIndex, ImportMessage{t.file, line, t.name, column, what}};
    }

    // Cuts a text to the store's limit, with a warning when that loses something.
    QString fit(const QString &text, qsizetype limit, const QString &what, const TableDef &t, int line,
                const QString &column)
    {
        if (CharacterCount(text) <= limit)
            return text;
        warn(t, line, column, ImportText::tr("%1 cut to %2 characters, the store's limit").arg(what, QString::number(limit)));
        return CutTo(text, limit);
    }

    ImportedTable map(const TableDef &t)
    {
        ImportedTable out;
        out.file = t.file;
        out.line = t.line;
        out.table.TableName = t.name;
        out.table.ClassName =
            fit(ClassNameOf(t.name), kClassNameLimit, ImportText::tr("ClassName"), t, t.line, QString());
        if (!IsJavaIdentifier(out.table.ClassName))
            warn(t, t.line, QString(),
                 ImportText::tr("ClassName '%1' is no Java name: change it before generating").arg(out.table.ClassName));
        out.table.PackName = options.packName;
        if (t.comment)
            out.table.Desca = fit(OneLine(*t.comment), kTableDescaLimit, ImportText::tr("table comment (Desca)"), t,
                                  t.commentLine, QString());

        for (qsizetype k = 2; k < t.primaryKey.size(); ++k) {
            for (const ColumnDef &c : t.columns)
                if (c.key == t.primaryKey[k])
                    warn(t, t.primaryKeyLine, c.name,
                         ImportText::tr("a key of more than two columns: this column is neither Prim nor NextPrim"));
        }

        qint64 seq = 1;
        for (const ColumnDef &c : t.columns) {
            FieldRow f;
            f.Seq = seq++;
            f.FieldName = c.name;
            if (!IsJavaIdentifier(c.name))
                warn(t, c.line, c.name, ImportText::tr("no Java name: the generated classes will not compile with it"));
            const qsizetype keyIndex = t.primaryKey.indexOf(c.key);
            f.Prim = keyIndex == 0;
            f.NextPrim = keyIndex == 1;
            MappedType m = MapOracleType(c.type, f.Prim || f.NextPrim);
            for (const QString &w : std::as_const(m.warnings))
                warn(t, c.line, c.name, w);
            f.FieldType = fit(m.fieldType, kFieldTypeLimit, ImportText::tr("FieldType"), t, c.line, c.name);
            f.Length = m.length;
            f.JavaType = m.javaType;
            f.YNNull = !(c.notNull || keyIndex >= 0);
            f.FKey = c.foreignKey;
            if (c.defaultText)
                f.Default = fit(OneLine(*c.defaultText), kDefaultLimit, QStringLiteral("DEFAULT"), t, c.line, c.name);
            if (c.isVirtual)
                warn(t, c.line, c.name, ImportText::tr("virtual column: the data-access class writes it like any other"));
            if (c.comment) {
                const QString cname = CNameOf(*c.comment);
                const QString desca = OneLine(*c.comment);
                const QString safeCName = CodeSafe(cname, true);
                const QString safeDesca = CodeSafe(desca, false);
                if (safeCName != cname)
                    warn(t, c.commentLine, c.name,
                         ImportText::tr("CName: a quote or backslash of the comment written as ’ or ＼ "
                                        "(CName stands in a quoted script string and // comments of the generated code)"));
                if (safeDesca != desca)
                    warn(t, c.commentLine, c.name,
                         ImportText::tr("comment (Desca): a backslash written as ＼ (javac reads \\u escapes even "
                                        "in the // comments the generated code puts it in)"));
                f.CName = fit(safeCName, kCNameLimit, ImportText::tr("CName"), t, c.commentLine, c.name);
                f.Desca = fit(safeDesca, kFieldDescaLimit, ImportText::tr("comment (Desca)"), t, c.commentLine, c.name);
            }
            out.fields << f;
        }
        return out;
    }
};

QString Decode(const ImportFile &file, const QString &encoding)
{
    const QByteArray name = encoding.isEmpty() ? QByteArrayLiteral("UTF-8") : encoding.toUtf8();
    QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        throw ImportError(ImportMessage{QString(), 0, QString(), QString(), ImportText::tr("unknown encoding '%1'").arg(encoding)});
    // No script holds a NUL byte, though UTF-8 and GB18030 take it: a UTF-16 file read in them
    // would otherwise pass for a script without tables.
    const QByteArray upper = name.toUpper();
    const bool wide = upper.startsWith("UTF-16") || upper.startsWith("UTF16") || upper.startsWith("UTF-32")
                      || upper.startsWith("UTF32") || upper.startsWith("UCS");
    const qsizetype nul = wide ? -1 : file.bytes.indexOf('\0');
    if (nul >= 0)
        throw ImportError(ImportMessage{file.name, int(QByteArrayView(file.bytes).first(nul).count('\n')) + 1, QString(),
                                        QString(),
                                        ImportText::tr("a NUL byte: not a text script in the encoding %1 (a UTF-16 "
                                                       "file needs --encoding UTF-16)")
                                            .arg(QString::fromUtf8(name))});
    QString text = decoder(file.bytes);
    if (!decoder.hasError())
        return text;
    // Find the line: line feeds stand alone in UTF-8, GB18030, GBK and the other byte encodings.
    int line = 1;
    qsizetype start = 0;
    while (start <= file.bytes.size()) {
        qsizetype end = file.bytes.indexOf('\n', start);
        if (end < 0)
            end = file.bytes.size();
        QStringDecoder one(name.constData(), QStringConverter::Flag::Stateless);
        const QString ignored = one(QByteArrayView(file.bytes).sliced(start, end - start));
        Q_UNUSED(ignored);
        if (one.hasError())
            break;
        if (end == file.bytes.size())
            break;
        start = end + 1;
        ++line;
    }
    throw ImportError(ImportMessage{file.name, line, QString(), QString(),
                                    ImportText::tr("bytes invalid for the encoding %1").arg(QString::fromUtf8(name))});
}

} // namespace

QString ImportMessage::text() const
{
    QString out;
    if (!file.isEmpty())
        out += file + (line > 0 ? QLatin1Char(':') + QString::number(line) : QString()) + QStringLiteral(": ");
    if (!table.isEmpty() && !column.isEmpty())
        out += table + QLatin1Char('.') + column + QStringLiteral(": ");
    else if (!table.isEmpty() || !column.isEmpty())
        out += table + column + QStringLiteral(": ");
    return out + what;
}

QList<std::pair<TableRow, FieldRows>> ImportPreview::storeRows() const
{
    QList<std::pair<TableRow, FieldRows>> rows;
    rows.reserve(tables.size());
    for (const ImportedTable &t : tables)
        rows.append({t.table, t.fields});
    return rows;
}

// Far above any schema script, yet a device such as /dev/zero or a wrong file cannot fill the
// memory. Pipes stay allowed: a script may come from another program through <(…).
constexpr qint64 kScriptLimit = 256LL * 1024 * 1024;

ImportFile ReadImportFile(const QString &path)
{
    QFile f(path);
    auto refuse = [&](const QString &why) {
        return ImportError(ImportMessage{path, 0, QString(), QString(), ImportText::tr("cannot read: %1").arg(why)});
    };
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw refuse(f.errorString());
    if (f.size() > kScriptLimit)
        throw refuse(ImportText::tr("larger than 256 MiB"));
    QByteArray bytes;
    QByteArray chunk(1024 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(chunk.data(), chunk.size());
        if (n < 0)
            throw refuse(f.errorString());
        if (n == 0)
            break;
        bytes.append(chunk.constData(), n);
        if (bytes.size() > kScriptLimit)
            throw refuse(ImportText::tr("larger than 256 MiB"));
    }
    return ImportFile{path, bytes};
}

bool IsKnownEncoding(const QString &name)
{
    return QStringDecoder(name.toUtf8().constData()).isValid();
}

ImportPreview PreviewImportFiles(const QStringList &paths, const ImportOptions &options,
                                 const QList<TableRow> &storeTables)
{
    QList<ImportFile> files;
    for (const QString &path : paths)
        files << ReadImportFile(path);
    return PreviewImport(files, options, storeTables);
}

QString ClassNameOf(const QString &tableName)
{
    QString out;
    qsizetype i = 0;
    while (i < tableName.size()) {
        while (i < tableName.size() && !tableName[i].isLetterOrNumber())
            ++i;
        const qsizetype start = i;
        while (i < tableName.size() && tableName[i].isLetterOrNumber())
            ++i;
        if (start == i)
            break;
        const QString part = tableName.mid(start, i - start);
        // A part written in one case (T, USER, history) gets one capital; UserInfo keeps its own.
        const bool mixed = part != part.toUpper() && part != part.toLower();
        out += part.left(1).toUpper() + (mixed ? part.mid(1) : part.mid(1).toLower());
    }
    return out;
}

ImportPreview PreviewImport(const QList<ImportFile> &files, const ImportOptions &options,
                            const QList<TableRow> &storeTables)
{
    if (CharacterCount(options.packName) > kPackNameLimit)
        throw ImportError(ImportMessage{QString(), 0, QString(), QString(),
                                        ImportText::tr("package name longer than %1 characters, the store's limit").arg(kPackNameLimit)});
    Schema schema(options.replace);
    for (qsizetype index = 0; index < files.size(); ++index) {
        const ImportFile &file = files[index];
        const QString text = Decode(file, options.encoding);
        try {
            SplitStatements(text, [&](const Statement &st) { schema.apply(st, int(index), file.name, text); });
        } catch (const LexError &e) {
            throw ImportError(ImportMessage{file.name, e.line, QString(), QString(), e.message});
        }
    }

    QHash<QString, QList<const TableRow *>> stored;
    for (const TableRow &t : storeTables)
        stored[t.TableName.toUpper()] << &t;

    ImportPreview preview;
    QList<Warning> &warnings = schema.warnings();
    Mapper mapper{options, warnings};
    for (const TableDef &def : schema.tables()) {
        ImportedTable table = mapper.map(def);
        const auto hit = stored.constFind(def.name.toUpper());
        if (hit != stored.constEnd()) {
            const TableRow &row = *hit->first();
            if (!options.replace)
                throw ImportError(ImportMessage{def.file, def.line, def.name, QString(),
                                                ImportText::tr("table is in the store already (TableID %1); --replace "
                                                               "replaces its columns")
                                                    .arg(row.TableID)});
            if (hit->size() > 1)
                warnings << Warning{def.fileIndex, ImportMessage{def.file, def.line, def.name, QString(),
                                                                 ImportText::tr("%1 tables of the store have this name: "
                                                                                "the columns of TableID %2 are replaced")
                                                                     .arg(QString::number(hit->size()),
                                                                          QString::number(row.TableID))}};
            table.table = row;
        }
        preview.tables << std::move(table);
    }
    if (preview.tables.isEmpty())
        for (qsizetype index = 0; index < files.size(); ++index)
            warnings << Warning{int(index), ImportMessage{files[index].name, 0, QString(), QString(),
                                                          ImportText::tr("no CREATE TABLE in this script: nothing imported")}};
    std::stable_sort(warnings.begin(), warnings.end(), [](const Warning &a, const Warning &b) {
        return a.fileIndex != b.fileIndex ? a.fileIndex < b.fileIndex : a.message.line < b.message.line;
    });
    for (const Warning &w : std::as_const(warnings))
        preview.warnings << w.message;
    return preview;
}

} // namespace orvane
