#include "import/ddl_import.h"

#include "import/ddl_parser.h"
#include "import/import_text.h"
#include "store/columns.h"
#include "text/identifiers.h"
#include "text/text.h"

#include <QFile>
#include <QHash>
#include <QMap>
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

    void warn(const TableDef &t, int line, const QString &column, const QString &what,
              WarningKind kind = WarningKind::Other)
    {
        warnings << Warning{t.fileIndex, ImportMessage{t.file, line, t.name, column, what}, kind};
    }

    // Cuts a text to the store's limit, with a warning when that loses something.
    QString fit(const QString &text, qsizetype limit, const QString &what, const TableDef &t, int line,
                const QString &column)
    {
        if (CharacterCount(text) <= limit)
            return text;
        warn(t, line, column, ImportText::tr("%1 cut to %2 characters, the store's limit").arg(what, QString::number(limit)),
             WarningKind::Cut);
        return CutTo(text, limit);
    }

    // The primary key; without one the first unique constraint of NOT NULL columns; else none.
    std::pair<QStringList, int> keyOf(const TableDef &t)
    {
        if (!t.primaryKey.isEmpty())
            return {t.primaryKey, t.primaryKeyLine};
        for (const UniqueDef &u : t.uniques) {
            bool notNull = true;
            QStringList names;
            for (const QString &key : u.columns) {
                const ColumnDef *c = t.column(key);
                notNull = notNull && c && c->notNull;
                names << (c ? c->name : key);
            }
            if (!notNull)
                continue;
            const QString constraint = u.name.isEmpty() ? ImportText::tr("the unique constraint on (%1)").arg(names.join(QStringLiteral(", ")))
                                                        : ImportText::tr("the unique constraint %1 (%2)").arg(u.name, names.join(QStringLiteral(", ")));
            warn(t, u.line, QString(),
                 ImportText::tr("no primary key: %1 of NOT NULL columns gives the key").arg(constraint),
                 WarningKind::UniqueKey);
            return {u.columns, u.line};
        }
        warn(t, t.line, QString(),
             ImportText::tr("no primary key and no unique constraint of NOT NULL columns: imported without a key, "
                            "which the generated code needs; give the script a PRIMARY KEY and import it again "
                            "with --replace, or set Prim (and NextPrim) on the key's columns in the window"),
             WarningKind::NoKey);
        return {};
    }

    // Oracle keeps the case of a quoted name; the generated SQL writes names unquoted, which
    // Oracle reads in upper case: one warning per table for all its names that differ.
    void quotedCase(const TableDef &t)
    {
        QStringList written;
        QStringList read;
        auto check = [&](bool quoted, const QString &name) {
            if (quoted && name != name.toUpper()) {
                written << QLatin1Char('"') + name + QLatin1Char('"');
                read << name.toUpper();
            }
        };
        check(t.quoted, t.name);
        for (const ColumnDef &c : t.columns)
            check(c.quoted, c.name);
        if (!written.isEmpty())
            warn(t, t.line, QString(),
                 ImportText::tr("quoted names not in upper case: %1; Oracle keeps their case, but the generated SQL "
                                "writes them unquoted, so Oracle looks for %2")
                     .arg(written.join(QStringLiteral(", ")), read.join(QStringLiteral(", "))),
                 WarningKind::QuotedCase);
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
                 ImportText::tr("ClassName '%1' is no Java name: change it before generating").arg(ShownName(out.table.ClassName)),
                 WarningKind::NotJava);
        out.table.PackName = options.packName;
        if (t.comment)
            out.table.Desca = fit(OneLine(*t.comment), kTableDescaLimit, ImportText::tr("table comment (Desca)"), t,
                                  t.commentLine, QString());

        const auto [primaryKey, keyLine] = keyOf(t);
        QHash<QString, qsizetype> keyIndex; // column key -> its place in the key
        for (qsizetype k = 0; k < primaryKey.size(); ++k)
            keyIndex.insert(primaryKey[k], k);
        for (qsizetype k = 2; k < primaryKey.size(); ++k)
            if (const ColumnDef *c = t.column(primaryKey[k]))
                warn(t, keyLine, c->name,
                     ImportText::tr("a key of more than two columns: this column is neither Prim nor NextPrim"),
                     k == 2 ? WarningKind::LongKey : WarningKind::Other);
        quotedCase(t);

        qint64 seq = 1;
        for (const ColumnDef &c : t.columns) {
            FieldRow f;
            f.Seq = seq++;
            f.FieldName = c.name;
            if (!IsJavaIdentifier(c.name))
                warn(t, c.line, c.name, ImportText::tr("no Java name: the generated classes will not compile with it"),
                     WarningKind::NotJava);
            const qsizetype keyAt = keyIndex.value(c.key, -1);
            f.Prim = keyAt == 0;
            f.NextPrim = keyAt == 1;
            MappedType m = MapOracleType(c.type, f.Prim || f.NextPrim);
            for (const QString &w : std::as_const(m.warnings))
                warn(t, c.line, c.name, w, WarningKind::Type);
            if (c.identityAlways && (f.Prim || f.NextPrim))
                warn(t, c.line, c.name,
                     ImportText::tr("GENERATED ALWAYS AS IDENTITY on a key: the generated insertMax writes its own key "
                                    "value, which Oracle refuses for this column (GENERATED BY DEFAULT takes it)"),
                     WarningKind::Identity);
            f.FieldType = fit(m.fieldType, kFieldTypeLimit, ImportText::tr("FieldType"), t, c.line, c.name);
            f.Length = m.length;
            f.JavaType = m.javaType;
            f.YNNull = !(c.notNull || keyAt >= 0);
            f.FKey = c.foreignKey;
            if (c.defaultText)
                f.Default = fit(OneLine(*c.defaultText), kDefaultLimit, QStringLiteral("DEFAULT"), t, c.line, c.name);
            if (c.isVirtual)
                warn(t, c.line, c.name, ImportText::tr("virtual column: the data-access class writes it like any other"),
                     WarningKind::NotKept);
            if (c.comment) {
                const QString cname = CNameOf(*c.comment);
                const QString desca = OneLine(*c.comment);
                const QString safeCName = CodeSafe(cname, true);
                const QString safeDesca = CodeSafe(desca, false);
                if (safeCName != cname)
                    warn(t, c.commentLine, c.name,
                         ImportText::tr("CName: a quote or backslash of the comment written as ’ or ＼ "
                                        "(CName stands in a quoted script string and // comments of the generated code)"),
                         WarningKind::Comment);
                if (safeDesca != desca)
                    warn(t, c.commentLine, c.name,
                         ImportText::tr("comment (Desca): a backslash written as ＼ (javac reads \\u escapes even "
                                        "in the // comments the generated code puts it in)"),
                         WarningKind::Comment);
                f.CName = fit(safeCName, kCNameLimit, ImportText::tr("CName"), t, c.commentLine, c.name);
                f.Desca = fit(safeDesca, kFieldDescaLimit, ImportText::tr("comment (Desca)"), t, c.commentLine, c.name);
            }
            out.fields << f;
        }
        return out;
    }
};

// After the warnings, one line per kind that came more than once, so that a long list reads at
// a glance.
QList<ImportMessage> Summary(const QList<Warning> &warnings)
{
    QMap<WarningKind, qsizetype> counts;
    for (const Warning &w : warnings)
        if (w.kind != WarningKind::Other)
            ++counts[w.kind];
    QList<ImportMessage> out;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (*it < 2)
            continue;
        QString what;
        switch (it.key()) {
        case WarningKind::Skipped: what = ImportText::tr("%1 statements or clauses skipped"); break;
        case WarningKind::NotUnderstood: what = ImportText::tr("%1 words in column definitions not understood: skipped"); break;
        case WarningKind::Cut: what = ImportText::tr("%1 texts cut to the store's limits"); break;
        case WarningKind::Type: what = ImportText::tr("%1 warnings about types the store or the generated code cannot keep as written"); break;
        case WarningKind::NotJava: what = ImportText::tr("%1 names that are no Java names"); break;
        case WarningKind::LongKey: what = ImportText::tr("%1 keys of more than two columns: only the first two are keys"); break;
        case WarningKind::UniqueKey: what = ImportText::tr("%1 tables without a primary key keyed by a unique constraint"); break;
        case WarningKind::NoKey: what = ImportText::tr("%1 tables imported without a key: the generated code needs one"); break;
        case WarningKind::QuotedCase: what = ImportText::tr("%1 tables with quoted names not in upper case"); break;
        case WarningKind::Identity: what = ImportText::tr("%1 keys GENERATED ALWAYS AS IDENTITY: Oracle refuses insertMax's key values"); break;
        case WarningKind::Dynamic: what = ImportText::tr("%1 tables created by EXECUTE IMMEDIATE: not read"); break;
        case WarningKind::NotKept: what = ImportText::tr("%1 column options not kept (DEFAULT ON NULL, INVISIBLE, COLLATE, virtual columns)"); break;
        case WarningKind::Comment: what = ImportText::tr("%1 comments written otherwise (a quote or backslash)"); break;
        case WarningKind::Other: break;
        }
        out << ImportMessage{QString(), 0, QString(), QString(), what.arg(*it)};
    }
    return out;
}

enum class Utf16Order { None, LittleEndian, BigEndian };

// Text in UTF-16 has a NUL in nearly every other byte while it is ASCII: low bytes first (LE)
// or high bytes first (BE). Judged from the start of the file.
Utf16Order GuessUtf16(QByteArrayView bytes)
{
    const qsizetype pairs = qMin<qsizetype>(bytes.size(), 64 * 1024) / 2;
    if (pairs < 2)
        return Utf16Order::None;
    qsizetype evenNul = 0;
    qsizetype oddNul = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        evenNul += bytes[2 * i] == '\0';
        oddNul += bytes[2 * i + 1] == '\0';
    }
    if (oddNul * 10 >= pairs * 3 && evenNul * 20 < pairs)
        return Utf16Order::LittleEndian;
    if (evenNul * 10 >= pairs * 3 && oddNul * 20 < pairs)
        return Utf16Order::BigEndian;
    return Utf16Order::None;
}

QByteArray Utf16Name(Utf16Order order) { return order == Utf16Order::BigEndian ? "UTF-16BE" : "UTF-16LE"; }

// Bytes above ASCII that make valid UTF-8: checked in pieces, so that a large script is not
// decoded a second time at once.
bool IsNonAsciiUtf8(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    constexpr qsizetype kPiece = 1024 * 1024;
    for (qsizetype at = 0; at < bytes.size(); at += kPiece) {
        const QString ignored = utf8(bytes.sliced(at, qMin(kPiece, bytes.size() - at)));
        Q_UNUSED(ignored);
        if (utf8.hasError())
            return false;
    }
    // A sequence cut at the end: the stateless decoder of the last character says so.
    qsizetype last = qMax<qsizetype>(0, bytes.size() - 4);
    while (last < bytes.size() && (uchar(bytes[last]) & 0xC0) == 0x80)
        ++last;
    QStringDecoder end(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString tail = end(bytes.sliced(last));
    Q_UNUSED(tail);
    return !end.hasError();
}

// Most of the text is unassigned or replacement characters: what a wrong encoding makes. Its
// first million characters tell.
bool LooksGarbled(QStringView text)
{
    qsizetype bad = 0;
    qsizetype all = 0;
    for (const QChar c : text.first(qMin<qsizetype>(text.size(), 1024 * 1024))) {
        if (c.isSurrogate() || c.isSpace())
            continue;
        ++all;
        bad += c == QChar::ReplacementCharacter || c.category() == QChar::Other_NotAssigned
               || c.category() == QChar::Other_PrivateUse;
    }
    return all > 0 && bad * 2 > all;
}

struct Decoded {
    QString text;
    bool garbled = false;
    QByteArray encoding;
};

Decoded Decode(const ImportFile &file, const QString &encoding, QList<Warning> &warnings, int fileIndex)
{
    QByteArray name = encoding.isEmpty() ? QByteArrayLiteral("UTF-8") : encoding.toUtf8();
    const QByteArray upper = name.toUpper();
    const bool wide = upper.startsWith("UTF-16") || upper.startsWith("UTF16") || upper.startsWith("UTF-32")
                      || upper.startsWith("UTF32") || upper.startsWith("UCS");
    auto refuse = [&](int line, const QString &what) {
        return ImportError(ImportMessage{file.name, line, QString(), QString(), what});
    };
    const bool bom = file.bytes.startsWith("\xFF\xFE") || file.bytes.startsWith("\xFE\xFF");
    const Utf16Order order = wide || file.bytes.contains('\0') ? GuessUtf16(file.bytes) : Utf16Order::None;
    if ((upper == "UTF-16" || upper == "UTF16") && !bom && order != Utf16Order::None) {
        name = Utf16Name(order); // without a BOM the byte order is read from the text itself
    } else if (!bom && order != Utf16Order::None && (upper == "UTF-16LE" || upper == "UTF-16BE")
               && upper != Utf16Name(order)) {
        throw refuse(0, ImportText::tr("the bytes look like %1, not %2: --encoding %1 reads them")
                            .arg(QString::fromLatin1(Utf16Name(order)), QString::fromUtf8(name)));
    }
    QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        throw ImportError(ImportMessage{QString(), 0, QString(), QString(), ImportText::tr("unknown encoding '%1'").arg(ShownName(encoding))});
    // No script holds a NUL byte, though UTF-8 and GB18030 take it: a UTF-16 file read in them
    // would otherwise pass for a script without tables.
    const qsizetype nul = wide ? -1 : file.bytes.indexOf('\0');
    if (nul >= 0) {
        const int line = int(QByteArrayView(file.bytes).first(nul).count('\n')) + 1;
        if (!bom && order != Utf16Order::None)
            throw refuse(line, ImportText::tr("a NUL byte: not a text script in the encoding %1 (the bytes look like %2 "
                                              "without a BOM: --encoding %2 reads them)")
                                   .arg(QString::fromUtf8(name), QString::fromLatin1(Utf16Name(order))));
        throw refuse(line, ImportText::tr("a NUL byte: not a text script in the encoding %1 (a UTF-16 file needs "
                                          "--encoding UTF-16)")
                               .arg(QString::fromUtf8(name)));
    }
    const bool utf8 = upper == "UTF-8" || upper == "UTF8";
    if (!utf8 && !wide && IsNonAsciiUtf8(file.bytes))
        warnings << Warning{fileIndex,
                            ImportMessage{file.name, 0, QString(), QString(),
                                          ImportText::tr("the script is valid UTF-8 with characters beyond ASCII, but "
                                                         "--encoding %1 reads it otherwise: if its names or comments "
                                                         "look garbled, import it without --encoding")
                                              .arg(QString::fromUtf8(name))}};
    QString text = decoder(file.bytes);
    if (!decoder.hasError()) {
        const bool garbled = LooksGarbled(text);
        return Decoded{std::move(text), garbled, name};
    }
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
    // Names as every message shows them: escaped, and a huge one cut.
    QString out;
    if (!file.isEmpty())
        out += EscapeText(file) + (line > 0 ? QLatin1Char(':') + QString::number(line) : QString()) + QStringLiteral(": ");
    if (!table.isEmpty() && !column.isEmpty())
        out += ShownName(table) + QLatin1Char('.') + ShownName(column) + QStringLiteral(": ");
    else if (!table.isEmpty() || !column.isEmpty())
        out += ShownName(table + column) + QStringLiteral(": ");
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
    QList<bool> garbled;
    QByteArrayList encodings;
    for (qsizetype index = 0; index < files.size(); ++index) {
        const ImportFile &file = files[index];
        const Decoded decoded = Decode(file, options.encoding, schema.warnings(), int(index));
        garbled << decoded.garbled;
        encodings << decoded.encoding;
        const QString &text = decoded.text;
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
        for (qsizetype index = 0; index < files.size(); ++index) {
            if (garbled[index])
                throw ImportError(ImportMessage{files[index].name, 0, QString(), QString(),
                                                ImportText::tr("no CREATE TABLE, and most characters read in the "
                                                               "encoding %1 are unassigned or replacement characters: "
                                                               "the script is in another encoding (--encoding)")
                                                    .arg(QString::fromUtf8(encodings[index]))});
            warnings << Warning{int(index), ImportMessage{files[index].name, 0, QString(), QString(),
                                                          ImportText::tr("no CREATE TABLE in this script: nothing imported")}};
        }
    std::stable_sort(warnings.begin(), warnings.end(), [](const Warning &a, const Warning &b) {
        return a.fileIndex != b.fileIndex ? a.fileIndex < b.fileIndex : a.message.line < b.message.line;
    });
    for (const Warning &w : std::as_const(warnings))
        preview.warnings << w.message;
    preview.warnings << Summary(warnings);
    return preview;
}

} // namespace orvane
