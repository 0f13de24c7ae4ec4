// One import command: its scripts, tables and columns mapped to store rows, the warnings.
#include "import/ddl_import.h"

#include "import/ddl_parser.h"
#include "import/ddl_source.h"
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
// Checked once in the ImportRun constructor, which refuses a longer name; the texts under the
// other limits here come from the script and are cut by Mapper::fit.
constexpr qsizetype kPackNameLimit = TextLimit(StoreTable::Tables, "PackName");
constexpr qsizetype kFieldTypeLimit = TextLimit(StoreTable::Fields, "FieldType");
constexpr qsizetype kCNameLimit = TextLimit(StoreTable::Fields, "CName");
constexpr qsizetype kFieldDescaLimit = TextLimit(StoreTable::Fields, "Desca");
constexpr qsizetype kDefaultLimit = TextLimit(StoreTable::Fields, "Default");

// The first `limit` characters (code points, as the store counts them).
QString CutTo(const QString &text, qsizetype limit)
{
    // Counts the characters begun so far. Low surrogates are passed over because the high
    // surrogate before them was counted already, so a pair counts as one.
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate())
            continue;
        // The test comes before the increment: with limit 2, "abc" reaches 'c' with n at 2 and
        // gives "ab". The cut falls in front of a whole character, so a surrogate pair is not
        // split. Text of exactly `limit` characters runs out of the loop and comes back whole.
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
        // One blank for one character; runs are not collapsed, so "a\r\nb" gives "a b" but
        // "a\n\nb" keeps two blanks.
        out += (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) ? QChar(QLatin1Char(' ')) : c;
    }
    return out;
}

// The display name: the comment up to its first line break, '。', '；' or ". ".
QString CNameOf(const QString &comment)
{
    // Without an end mark the whole comment is the name.
    qsizetype end = comment.size();
    for (qsizetype i = 0; i < comment.size(); ++i) {
        const QChar c = comment[i];
        // A '.' ends the name only before a blank: "Rate 1.5. Set monthly" gives "Rate 1.5", and a
        // dot at the very end of the comment stays.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x3002) || c == QChar(0xFF1B)
            || (c == QLatin1Char('.') && i + 1 < comment.size() && comment[i + 1] == QLatin1Char(' '))) {
            end = i;
            break;
        }
    }
    // Only tabs can still be left for OneLine here, as a line break has ended the name already. A
    // comment that starts with a line break gives an empty name.
    return OneLine(comment.left(end)).trimmed();
}

// CName and Desca stand in "//" comments of the generated classes and pages, where javac reads
// \u escapes before comments, and CName also in a quoted script string of the edit page. The
// generators escape them there now; the import still writes a backslash and a quote (in CName)
// as the full-width backslash and the typographic apostrophe, which read the same, so that a
// script imported again gives the display names it always gave.
QString CodeSafe(const QString &text, bool quote)
{
    // Both replacements put one character for one, so the length stays the same and the caller can
    // cut to the store's limit afterwards.
    QString out = text;
    out.replace(QLatin1Char('\\'), QChar(0xFF3C));
    if (quote)
        out.replace(QLatin1Char('\''), QChar(0x2019));
    return out;
}

// Turns one TableDef into the row and field rows to store, adding its warnings on the way. It
// holds references only, so it must not outlive the run's state; ImportRun::next makes a fresh one
// for each table.
struct Mapper {
    const ImportOptions &options;
    WarningList &warnings;
    qsizetype &nullableWhole; // whole-number columns made BigDecimal, counted over the command

    void warn(const TableDef &t, int line, const QString &column, const QString &what,
              WarningKind kind = WarningKind::Other)
    {
        // An empty column makes the message point to the table alone, see ImportMessage::text.
        warnings << Warning{t.fileIndex, ImportMessage{t.file, line, t.name, column, what}, kind};
    }

    // Cuts a text to the store's limit, with a warning when that loses something.
    QString fit(const QString &text, qsizetype limit, const QString &what, const TableDef &t, int line,
                const QString &column)
    {
        // Text that just fits passes without a warning; only a real loss is reported.
        if (CharacterCount(text) <= limit)
            return text;
        warn(t, line, column, ImportText::tr("%1 cut to %2 characters, the store's limit").arg(what, QString::number(limit)),
             WarningKind::Cut);
        return CutTo(text, limit);
    }

    // Whether a column of the script is one the import leaves out: binary, and not in the key.
    static bool binaryAt(const TableDef &t, qsizetype c) { return c >= 0 && IsBinaryType(t.column(c).type.name); }

    // The names of a key's columns as the script writes them.
    static QStringList namesOf(const TableDef &t, const QStringList &keys)
    {
        QStringList names;
        for (const QString &key : keys) {
            const qsizetype c = t.columnIndex(key);
            // A key column the table does not have is shown by its lookup key, so that the message
            // still names it.
            names << (c >= 0 ? t.columnName(c) : key);
        }
        return names;
    }

    // The primary key; without one, or with one the generated code cannot hold, the first unique
    // constraint of one or two NOT NULL columns; else none.
    std::pair<QStringList, int> keyOf(const TableDef &t)
    {
        if (!t.primaryKey.isEmpty()) {
            QStringList binary;
            for (const QString &key : t.primaryKey)
                if (const qsizetype c = t.columnIndex(key); binaryAt(t, c))
                    binary << t.columnName(c);
            // Two columns at most, because a field row has just the two marks Prim and NextPrim.
            if (t.primaryKey.size() <= 2 && binary.isEmpty())
                return {t.primaryKey, t.primaryKeyLine};
            // The binary column is reported before the length: a key of three columns, one of them
            // binary, gives this message only.
            if (!binary.isEmpty())
                warn(t, t.primaryKeyLine, QString(),
                     ImportText::tr("the primary key holds the binary column %1, which the generated code reads and "
                                    "writes as text: imported without that key")
                         .arg(binary.join(QStringLiteral(", "))),
                     WarningKind::LongKey);
            else
                warn(t, t.primaryKeyLine, QString(),
                     ImportText::tr("a primary key of %1 columns (%2): imported without a key, since the generated "
                                    "delete and update by two of them would touch every row sharing those two")
                         .arg(QString::number(t.primaryKey.size()), namesOf(t, t.primaryKey).join(QStringLiteral(", "))),
                     WarningKind::LongKey);
            if (const std::optional<std::pair<QStringList, int>> unique = uniqueKey(t))
                return *unique;
            // No NoKey warning here: the LongKey warning above has told the user already, and
            // Summary would otherwise count the table under both kinds.
            return {};
        }
        if (const std::optional<std::pair<QStringList, int>> unique = uniqueKey(t))
            return *unique;
        warn(t, t.line, QString(),
             ImportText::tr("no primary key and no unique constraint of NOT NULL columns: imported without a key, "
                            "which the generated code needs; give the script a PRIMARY KEY and import it again "
                            "(%1), or set Prim (and NextPrim) on the key's columns in the window")
                 .arg(options.replaceName),
             WarningKind::NoKey);
        return {};
    }

    // The first unique constraint of one or two NOT NULL columns, none of them binary.
    std::optional<std::pair<QStringList, int>> uniqueKey(const TableDef &t)
    {
        // The first constraint that qualifies wins, so the order of `uniques` decides between
        // several.
        for (const UniqueDef &u : t.uniques) {
            if (u.columns.size() > 2)
                continue;
            bool notNull = true;
            QStringList names;
            for (const QString &key : u.columns) {
                const qsizetype c = t.columnIndex(key);
                // The test of `c` has to stand before columnNotNull, which takes a valid index.
                // One column that is missing, nullable or binary rules out the whole constraint;
                // `names` is still filled, but used only when the constraint is taken.
                notNull = notNull && c >= 0 && t.columnNotNull(c) && !binaryAt(t, c);
                names << (c >= 0 ? t.columnName(c) : key);
            }
            if (!notNull)
                continue;
            const QString constraint = u.name.isEmpty() ? ImportText::tr("the unique constraint on (%1)").arg(names.join(QStringLiteral(", ")))
                                                        : ImportText::tr("the unique constraint %1 (%2)").arg(ShownName(u.name), names.join(QStringLiteral(", ")));
            warn(t, u.line, QString(),
                 ImportText::tr("no primary key: %1 of NOT NULL columns gives the key").arg(constraint),
                 WarningKind::UniqueKey);
            // Again the lookup keys and not `names`, which serve the message alone.
            return std::pair<QStringList, int>{u.columns, u.line};
        }
        return std::nullopt;
    }

    // Oracle keeps the case of a quoted name; the generated SQL writes names unquoted, which
    // Oracle reads in upper case: one warning per table for all its names that differ.
    void quotedCase(const TableDef &t)
    {
        // Two lists in step: the names as the script has them, and what Oracle makes of them
        // unquoted. A quoted "Emp" adds "Emp" and EMP; a quoted "EMP" adds nothing, since both
        // readings agree.
        QStringList written;
        QStringList read;
        auto check = [&](bool quoted, const QString &name) {
            if (quoted && name != name.toUpper()) {
                written << QLatin1Char('"') + name + QLatin1Char('"');
                read << name.toUpper();
            }
        };
        check(t.quoted, t.name);
        for (qsizetype i = 0; i < t.columnCount(); ++i)
            check(t.columnQuoted(i), t.columnName(i));
        if (!written.isEmpty())
            warn(t, t.line, QString(),
                 ImportText::tr("quoted names not in upper case: %1; Oracle keeps their case, but the generated SQL "
                                "writes them unquoted, so Oracle looks for %2")
                     .arg(written.join(QStringLiteral(", ")), read.join(QStringLiteral(", "))),
                 WarningKind::QuotedCase);
    }

    // The row is built as for a new table. When the store has the table already, ImportRun::next
    // puts the stored row in place of `table` and keeps only the field rows made here.
    ImportedTable map(const TableDef &t)
    {
        ImportedTable out;
        out.file = t.file;
        out.line = t.line;
        out.table.TableName = t.name;
        out.table.ClassName =
            fit(ClassNameOf(t.name), kClassNameLimit, ImportText::tr("ClassName"), t, t.line, QString());
        // Tested after the cut, on the name that will be stored. 2024_SALES, for example, becomes
        // 2024Sales, and a Java name cannot begin with a digit. The table is imported all the
        // same.
        if (!IsJavaIdentifier(out.table.ClassName))
            warn(t, t.line, QString(),
                 ImportText::tr("ClassName '%1' is no Java name: change it before generating").arg(ShownName(out.table.ClassName)),
                 WarningKind::NotJava);
        out.table.PackName = options.packName;
        if (t.comment)
            out.table.Desca = fit(OneLine(*t.comment), kTableDescaLimit, ImportText::tr("table comment (Desca)"), t,
                                  t.commentLine, QString());

        const auto [primaryKey, keyLine] = keyOf(t);
        // keyOf gives two columns at most, so the places are 0 and 1, which become Prim and
        // NextPrim below; other columns look up as -1.
        QHash<QString, qsizetype> keyIndex; // column key -> its place in the key
        for (qsizetype k = 0; k < primaryKey.size(); ++k)
            keyIndex.insert(primaryKey[k], k);
        // The script's primary key makes its columns NOT NULL, whether or not they are the key here.
        QSet<QString> inPrimaryKey(t.primaryKey.begin(), t.primaryKey.end());
        quotedCase(t);

        // Advanced for kept columns only, so a column left out makes no gap: of A, a binary B and
        // C, the fields A and C get Seq 1 and 2.
        qint64 seq = 1;
        QStringList leftOut, failingInsert;
        out.fields.reserve(t.columnCount());
        for (qsizetype i = 0; i < t.columnCount(); ++i) {
            const ColumnDef c = t.column(i);
            const qsizetype keyAt = keyIndex.value(c.key, -1);
            // Asks for the script's primary key, not the key chosen by keyOf: a binary column of a
            // primary key that was refused is still imported as a plain field.
            if (IsBinaryType(c.type.name) && !inPrimaryKey.contains(c.key)) {
                leftOut << c.name;
                // The generated insert does not name a column left out here, so Oracle would put
                // NULL into it; with NOT NULL and no DEFAULT the insert is refused.
                if (c.notNull && !c.defaultText)
                    failingInsert << c.name;
                continue;
            }
            FieldRow f;
            f.Seq = seq++;
            f.FieldName = c.name;
            if (!IsJavaIdentifier(c.name))
                warn(t, c.line, c.name, ImportText::tr("no Java name: the generated classes will not compile with it"),
                     WarningKind::NotJava);
            // The order within the key matters: for a key (DEPT, EMP), DEPT gets Prim and EMP gets
            // NextPrim, whatever the order of the columns in the table.
            f.Prim = keyAt == 0;
            f.NextPrim = keyAt == 1;
            // A primary key implies NOT NULL in Oracle even where the column does not say so. The
            // last test covers the columns of a primary key that was refused: with a key of three
            // columns none has a keyAt from it, yet none may be NULL.
            const bool notNull = c.notNull || keyAt >= 0 || inPrimaryKey.contains(c.key);
            // The mapping depends on the key marks and on whether NULL can occur, so both have to
            // be settled before this call.
            MappedType m = MapOracleType(c.type, f.Prim || f.NextPrim, !notNull);
            // Counted only; forEachWarning tells the total in one line at the end.
            if (m.nullableWhole)
                ++nullableWhole;
            // as_const keeps the range loop from detaching the Qt container.
            for (const QString &w : std::as_const(m.warnings))
                warn(t, c.line, c.name, w, WarningKind::Type);
            if (c.identityAlways && (f.Prim || f.NextPrim))
                warn(t, c.line, c.name,
                     ImportText::tr("GENERATED ALWAYS AS IDENTITY on a key: the generated insertMax writes its own key "
                                    "value, which Oracle refuses for this column (GENERATED BY DEFAULT takes it)"),
                     WarningKind::Identity);
            f.FieldType = fit(m.fieldType, kFieldTypeLimit, ImportText::tr("FieldType"), t, c.line, c.name);
            f.Length = m.length;
            f.Scale = m.scale;
            f.JavaType = m.javaType;
            f.YNNull = !notNull;
            f.FKey = c.foreignKey;
            // Put on one line before it is measured, so that a "\r\n" counts as the one blank that
            // is stored.
            if (c.defaultText)
                f.Default = fit(OneLine(*c.defaultText), kDefaultLimit, QStringLiteral("DEFAULT"), t, c.line, c.name);
            if (c.isVirtual)
                warn(t, c.line, c.name, ImportText::tr("virtual column: the data-access class writes it like any other"),
                     WarningKind::NotKept);
            if (c.comment) {
                // Taken from the raw comment: its line breaks mark the end of the name, and
                // OneLine would have turned them into blanks.
                const QString cname = CNameOf(*c.comment);
                const QString desca = OneLine(*c.comment);
                // The quote is replaced in CName only. The comment "User's id. Key" gives the
                // CName "User’s id" with a warning, while Desca keeps "User's id. Key" and gives
                // none. A backslash in the first sentence is changed in both and warned of twice.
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
                // Cut last, so that the limit applies to the text as it is stored.
                f.CName = fit(safeCName, kCNameLimit, ImportText::tr("CName"), t, c.commentLine, c.name);
                f.Desca = fit(safeDesca, kFieldDescaLimit, ImportText::tr("comment (Desca)"), t, c.commentLine, c.name);
            }
            out.fields << f;
        }
        // One warning for the whole table, naming all such columns: Summary counts warnings of
        // this kind as tables.
        if (!leftOut.isEmpty()) {
            QString what = ImportText::tr("binary columns left out: %1 (the generated code would read and write their "
                                          "bytes as text, and a save would corrupt them)")
                               .arg(leftOut.join(QStringLiteral(", ")));
            if (!failingInsert.isEmpty())
                what += ImportText::tr("; %1 NOT NULL without DEFAULT: the generated insert fails")
                            .arg(failingInsert.join(QStringLiteral(", ")));
            warn(t, t.line, QString(), what, WarningKind::Binary);
        }
        return out;
    }
};

// After the warnings, one line per kind that came more than once, so that a long list reads at
// a glance.
QList<ImportMessage> Summary(const WarningList &warnings)
{
    // A QMap runs through its keys in sorted order, so the summary follows the values of
    // WarningKind and not the order in which warnings came up. A kind seen for the first time
    // starts from 0.
    QMap<WarningKind, qsizetype> counts;
    for (qsizetype i = 0; i < warnings.size(); ++i)
        if (warnings.kindAt(i) != WarningKind::Other)
            ++counts[warnings.kindAt(i)];
    QList<ImportMessage> out;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        // A single warning of a kind stands in the list already; a count of one would only repeat
        // it.
        if (*it < 2)
            continue;
        QString what;
        // A new WarningKind needs its own case with a %1 in the text. Without one, `what` stays
        // empty and the user gets a blank line.
        switch (it.key()) {
        case WarningKind::Skipped: what = ImportText::tr("%1 statements or clauses skipped"); break;
        case WarningKind::NotUnderstood: what = ImportText::tr("%1 words in column definitions not understood: skipped"); break;
        case WarningKind::Cut: what = ImportText::tr("%1 texts cut to the store's limits"); break;
        case WarningKind::Type: what = ImportText::tr("%1 warnings about types the store or the generated code cannot keep as written"); break;
        case WarningKind::NotJava: what = ImportText::tr("%1 names that are no Java names"); break;
        case WarningKind::LongKey: what = ImportText::tr("%1 primary keys the generated code cannot hold: imported without them"); break;
        case WarningKind::Binary: what = ImportText::tr("%1 tables with binary columns left out"); break;
        case WarningKind::UniqueKey: what = ImportText::tr("%1 tables without a primary key keyed by a unique constraint"); break;
        case WarningKind::NoKey: what = ImportText::tr("%1 tables imported without a key: the generated code needs one"); break;
        case WarningKind::QuotedCase: what = ImportText::tr("%1 tables with quoted names not in upper case"); break;
        case WarningKind::Identity: what = ImportText::tr("%1 keys GENERATED ALWAYS AS IDENTITY: Oracle refuses insertMax's key values"); break;
        case WarningKind::Dynamic: what = ImportText::tr("%1 tables created by EXECUTE IMMEDIATE: not read"); break;
        case WarningKind::NotKept: what = ImportText::tr("%1 column options not kept (DEFAULT ON NULL, INVISIBLE, COLLATE, virtual columns)"); break;
        case WarningKind::Comment: what = ImportText::tr("%1 comments written otherwise (a quote or backslash)"); break;
        // Not reached, as the counting above leaves out Other; the case keeps the switch complete.
        case WarningKind::Other: break;
        }
        // With no file, table or column, text() shows the sentence alone.
        out << ImportMessage{QString(), 0, QString(), QString(), what.arg(*it)};
    }
    return out;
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


bool IsKnownEncoding(const QString &name)
{
    // Asks Qt by trying: a decoder made for a name it does not know is invalid.
    return QStringDecoder(name.toUtf8().constData()).isValid();
}

QString ClassNameOf(const QString &tableName)
{
    // Anything but letters and digits separates parts and is dropped, so different tables can get
    // the same name: JOB_HISTORY and JOB__HISTORY both give JobHistory.
    QString out;
    qsizetype i = 0;
    while (i < tableName.size()) {
        while (i < tableName.size() && !tableName[i].isLetterOrNumber())
            ++i;
        const qsizetype start = i;
        while (i < tableName.size() && tableName[i].isLetterOrNumber())
            ++i;
        // Only separators were left, as in "T_": there is no further part.
        if (start == i)
            break;
        const QString part = tableName.mid(start, i - start);
        // A part written in one case (T, USER, history) gets one capital; UserInfo keeps its own.
        const bool mixed = part != part.toUpper() && part != part.toLower();
        // USER and user both give User, while a mixed part changes in its first letter only:
        // userINFO gives UserINFO. A part of digits alone counts as written in one case and comes
        // out unchanged.
        out += part.left(1).toUpper() + (mixed ? part.mid(1) : part.mid(1).toLower());
    }
    return out;
}

// Stops at the first file that cannot be opened; no ImportScripts is returned then, and the
// sources opened before it are released.
ImportScripts ImportScripts::open(const QStringList &paths)
{
    ImportScripts scripts;
    for (const QString &path : paths) {
        try {
            scripts.m_sources.push_back(ScriptSource::open(path));
        } catch (const ImportError &) {
            // Reads the earlier files to their end first: a fault in one of them is thrown from
            // here and takes the place of the error of opening, so the user hears of the files in
            // their order.
            for (const auto &before : scripts.m_sources)
                before->drain();
            throw;
        }
    }
    return scripts;
}

ImportScripts::ImportScripts(const QList<ImportFile> &files)
{
    for (const ImportFile &f : files)
        m_sources.push_back(std::make_unique<ScriptSource>(f.name, f.bytes));
}

// Defaulted here and not in the header, which only declares ScriptSource: destroying the
// unique_ptrs needs the complete type.
ImportScripts::ImportScripts(ImportScripts &&) noexcept = default;
ImportScripts &ImportScripts::operator=(ImportScripts &&) noexcept = default;
ImportScripts::~ImportScripts() = default;

// What lives on between the calls of next. The options and the store's rows are copies, so the
// caller's own may go away or change once the run is constructed.
struct ImportRun::State {
    explicit State(const ImportOptions &o) : options(o), schema(o.replace, o.replaceName) {}

    ImportOptions options;
    Schema schema;
    QHash<QString, QList<TableRow>> stored; // the store's rows by TableName in upper case
    // Only moves forward; a table is handed out once.
    qsizetype next = 0;                     // the place in schema.tables() of the next table
    qsizetype nullableWhole = 0;            // whole-number columns mapped to BigDecimal so far
};

// Does the reading and the refusals before next can hand out a table, so a caller that stores
// tables one by one has stored nothing when a command is refused here. The order decides which
// error is seen: package name, then the scripts in turn, then tables already in the store, then
// scripts without a table.
ImportRun::ImportRun(ImportScripts &scripts, const ImportOptions &options, const QList<TableRow> &storeTables)
    : d(std::make_unique<State>(options))
{
    // The faults of reading any script come first, as if each were read whole before the rest.
    auto readRest = [&](qsizetype from) {
        for (qsizetype index = from; index < scripts.size(); ++index)
            scripts.at(index).drain();
    };
    if (CharacterCount(options.packName) > kPackNameLimit) {
        // Throws the fault of an unreadable script, if there is one, instead of the error about
        // the name below.
        readRest(0);
        throw ImportError(ImportMessage{QString(), 0, QString(), QString(),
                                        ImportText::tr("package name longer than %1 characters, the store's limit").arg(kPackNameLimit)});
    }
    Schema &schema = d->schema;
    QList<bool> garbled;
    QByteArrayList encodings;
    for (qsizetype index = 0; index < scripts.size(); ++index) {
        ScriptSource &source = scripts.at(index);
        // A new stream for every script, so a statement left open at the end of one file does not
        // run on into the next.
        StatementStream statements;
        try {
            // The text arrives decoded and in pieces; `last` marks the final one. Each piece goes
            // through the statement stream into the schema at once, so statements are applied in
            // script order while the file is still being read.
            const ScriptRead read = ReadScript(source, options.encoding, schema.warnings(), int(index),
                                               [&](QStringView text, bool last) {
                // A LexError knows its line but not its file; here, where the source is at hand,
                // it becomes an ImportError that names both.
                try {
                    statements.feed(text, last, [&](const Statement &st, QStringView script) {
                        schema.apply(st, int(index), source.name(), script);
                    });
                } catch (const LexError &e) {
                    throw ImportError(ImportMessage{source.name(), e.line, QString(), QString(), e.message});
                }
            });
            // One entry for each script, in step with `index`: a script that fails leaves the loop
            // by an exception, so the lists have no gaps when they are read below.
            garbled << read.garbled;
            encodings << read.encoding;
        } catch (const ImportError &) {
            // If this script itself could not be read, its error is the first of its sort and goes
            // out as it is. After a fault in the content, the later scripts are read through
            // first, since a reading fault among them takes precedence.
            if (!source.unreadable())
                readRest(index + 1);
            throw;
        }
    }

    // Looked up in upper case because Oracle reads the unquoted names of the generated SQL that
    // way. Rows whose names differ only in case, such as EMP and Emp, share one list, in the
    // store's order.
    for (const TableRow &t : storeTables)
        d->stored[t.TableName.toUpper()] << t;
    // An empty slot in the schema's list stands for no table and does not count.
    bool any = false;
    for (const std::optional<TableDef> &def : schema.tables()) {
        if (!def)
            continue;
        any = true;
        const auto hit = d->stored.constFind(def->name.toUpper());
        // Without `replace` the first such table ends the command. The `stored` branch in next
        // therefore runs only when replacing was chosen.
        if (hit != d->stored.constEnd() && !options.replace)
            throw ImportError(ImportMessage{def->file, def->line, def->name, QString(),
                                            ImportText::tr("table is in the store already (TableID %1); %2 "
                                                           "replaces its columns")
                                                .arg(QString::number(hit->first().TableID), options.replaceName)});
    }
    // Only when not one script defined a table. If another script gave one, a script without any
    // passes unmentioned here, and the garbled marks are not looked at.
    if (!any)
        for (qsizetype index = 0; index < scripts.size(); ++index) {
            const QString &name = scripts.at(index).name();
            if (garbled[index])
                throw ImportError(ImportMessage{name, 0, QString(), QString(),
                                                ImportText::tr("no CREATE TABLE, and most characters read in the "
                                                               "encoding %1 are unassigned or replacement characters: "
                                                               "the script is in another encoding (--encoding)")
                                                    .arg(QString::fromUtf8(encodings[index]))});
            // A plain script without tables is a warning, not an error, so the command ends
            // normally with nothing to store.
            schema.warnings() << Warning{int(index), ImportMessage{name, 0, QString(), QString(),
                                                                   ImportText::tr("no CREATE TABLE in this script: nothing imported")}};
        }
}

// Defined here because State is complete only in this file, and the unique_ptr needs that to
// delete it.
ImportRun::~ImportRun() = default;

bool ImportRun::next(ImportedTable &table)
{
    QList<std::optional<TableDef>> &tables = d->schema.tables();
    // Skips the slots that hold no definition.
    while (d->next < tables.size() && !tables[d->next])
        ++d->next;
    if (d->next >= tables.size())
        return false;
    // The place moves on before the mapping. `def` refers into this slot, so the slot may be
    // emptied only after its last use below.
    std::optional<TableDef> &slot = tables[d->next++];
    const TableDef &def = *slot;
    WarningList &warnings = d->schema.warnings();
    Mapper mapper{d->options, warnings, d->nullableWhole};
    // Assigns the whole object, so the caller can pass the same variable again, even one it has
    // moved from.
    table = mapper.map(def);
    const auto hit = d->stored.constFind(def.name.toUpper());
    if (hit != d->stored.constEnd()) {
        // Of several rows with this name the first is taken. With EMP as TableID 3 and Emp as
        // TableID 8, the fields go to 3 and the warning names 2 tables and TableID 3.
        const TableRow &row = hit->first();
        if (hit->size() > 1)
            warnings << Warning{def.fileIndex, ImportMessage{def.file, def.line, def.name, QString(),
                                                             ImportText::tr("%1 tables of the store have this name: "
                                                                            "the columns of TableID %2 are replaced")
                                                                 .arg(QString::number(hit->size()),
                                                                      QString::number(row.TableID))}};
        // The stored row goes over the mapped one as a whole, so the ClassName, PackName and Desca
        // derived above are dropped. Its TableID makes ImportedTable::replaces true.
        table.table = row;
    }
    slot.reset(); // mapped: what it held is not needed again
    return true;
}

// Call it once next has returned false: mapping adds warnings too, and before that those of the
// remaining tables and their share of the counts are absent.
void ImportRun::forEachWarning(const std::function<void(const ImportMessage &)> &take)
{
    WarningList &warnings = d->schema.warnings();
    // Needed because warnings are added in two passes, first while reading the scripts and then
    // while mapping the tables; sorting brings those of one script together.
    warnings.sort();
    for (qsizetype i = 0; i < warnings.size(); ++i)
        take(warnings.at(i).message);
    for (const ImportMessage &m : Summary(warnings))
        take(m);
    // Said once as a count: one line per column would be most of a large schema's warnings.
    if (d->nullableWhole > 0)
        take(ImportMessage{QString(), 0, QString(), QString(),
                           ImportText::tr("%1 nullable whole-number columns as BigDecimal so that NULL stays NULL")
                               .arg(d->nullableWhole)});
}

// Copies the pairs in the order of `tables` and leaves the preview as it is, so a front end can go
// on showing it.
QList<std::pair<TableRow, FieldRows>> ImportPreview::storeRows() const
{
    QList<std::pair<TableRow, FieldRows>> rows;
    rows.reserve(tables.size());
    for (const ImportedTable &t : tables)
        rows.append({t.table, t.fields});
    return rows;
}

namespace {

// Runs the steps in the order ImportRun needs: construct, take the tables to the end, then ask for
// the warnings. An ImportError from the constructor passes through, and the caller gets no partial
// preview.
ImportPreview PreviewOf(ImportScripts &scripts, const ImportOptions &options, const QList<TableRow> &storeTables)
{
    ImportPreview preview;
    ImportRun run(scripts, options, storeTables);
    // `t` is moved from and used again, which works because next assigns it anew.
    for (ImportedTable t; run.next(t);)
        preview.tables << std::move(t);
    run.forEachWarning([&](const ImportMessage &m) { preview.warnings << m; });
    return preview;
}

} // namespace

ImportPreview PreviewImport(const QList<ImportFile> &files, const ImportOptions &options,
                            const QList<TableRow> &storeTables)
{
    ImportScripts scripts(files);
    return PreviewOf(scripts, options, storeTables);
}

ImportPreview PreviewImportFiles(const QStringList &paths, const ImportOptions &options,
                                 const QList<TableRow> &storeTables)
{
    // Opening comes before the checks of ImportRun, so a file that cannot be opened is reported
    // ahead of a package name that is too long.
    ImportScripts scripts = ImportScripts::open(paths);
    return PreviewOf(scripts, options, storeTables);
}

} // namespace orvane
