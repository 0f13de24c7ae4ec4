// Reading a script's bytes and decoding them: the size limit, the encoding, the pieces.
#include "import/ddl_source.h"

#include "import/import_text.h"
#include "text/text.h"

#include <QStringDecoder>
#include <QSysInfo>
#include <algorithm>
#include <optional>

namespace orvane::ddl {

namespace {

// Far above any schema script, yet a device such as /dev/zero or a wrong file cannot fill the
// memory. Pipes stay allowed: a script may come from another program through <(…).
constexpr qint64 kScriptLimit = 256LL * 1024 * 1024;

// How much of a script is read and decoded at a time.
constexpr qsizetype kPiece = 1024 * 1024;

int InvalidLine(const QByteArray &bytes, const QByteArray &name);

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

Decoded Decode(const ImportFile &file, const QString &encoding, WarningList &warnings, int fileIndex)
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
    const int line = InvalidLine(file.bytes, name);
    throw ImportError(ImportMessage{file.name, line, QString(), QString(),
                                    ImportText::tr("bytes invalid for the encoding %1").arg(QString::fromUtf8(name))});
}


// Encodings in which a line feed byte is always a character of its own and ends nothing that
// goes on after it: a script in them is decoded line by line as well as at once. Others (the
// wide ones, and those that shift between character sets) are decoded at once.
bool InPieces(const QByteArray &upper)
{
    static const char *const exact[] = {"UTF-8", "UTF8", "GB18030", "GBK", "GB2312", "CP936", "BIG5", "BIG5-HKSCS",
                                        "CP950", "SHIFT_JIS", "SJIS", "CP932", "EUC-JP", "EUC-KR", "CP949",
                                        "LATIN1", "US-ASCII", "ASCII", "KOI8-R", "KOI8-U"};
    for (const char *e : exact)
        if (upper == e)
            return true;
    for (const char *prefix : {"ISO-8859-", "WINDOWS-125", "CP125"})
        if (upper.startsWith(prefix))
            return true;
    return false;
}

// The line of the first line of `bytes` that `name` cannot decode, counted from 1: line feeds
// stand alone in UTF-8, GB18030, GBK and the other byte encodings.
int InvalidLine(const QByteArray &bytes, const QByteArray &name)
{
    int line = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QStringDecoder one(name.constData(), QStringConverter::Flag::Stateless);
        const QString ignored = one(QByteArrayView(bytes).sliced(start, end - start));
        Q_UNUSED(ignored);
        if (one.hasError())
            break;
        if (end == bytes.size())
            break;
        start = end + 1;
        ++line;
    }
    return line;
}

// LooksGarbled over text that comes in pieces.
class GarbledCount {
public:
    void add(QStringView text)
    {
        for (const QChar c : text.first(qMin<qsizetype>(text.size(), kWindow - m_seen))) {
            if (c.isSurrogate() || c.isSpace())
                continue;
            ++m_all;
            m_bad += c == QChar::ReplacementCharacter || c.category() == QChar::Other_NotAssigned
                     || c.category() == QChar::Other_PrivateUse;
        }
        m_seen += qMin<qsizetype>(text.size(), kWindow - m_seen);
    }
    bool garbled() const { return m_all > 0 && m_bad * 2 > m_all; }

private:
    static constexpr qsizetype kWindow = 1024 * 1024;
    qsizetype m_seen = 0;
    qsizetype m_all = 0;
    qsizetype m_bad = 0;
};

// Where to end a piece of a byte encoding: after the last line feed of `rest`, whose last `added`
// bytes were just read; a line longer than that is cut before the start of a character in
// UTF-8 and waits for its end in the others. 0: wait for more.
qsizetype ByteCut(const QByteArray &rest, qsizetype added, bool utf8)
{
    const qsizetype feed = QByteArrayView(rest).last(added).lastIndexOf('\n');
    if (feed >= 0)
        return rest.size() - added + feed + 1;
    if (!utf8)
        return 0;
    qsizetype cut = rest.size() - 1;
    while (cut > 0 && (uchar(rest[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

// The same in UTF-16, whose pieces begin at an even byte: anywhere between two characters.
qsizetype Utf16Cut(const QByteArray &rest, bool big)
{
    qsizetype cut = rest.size() & ~qsizetype(1);
    if (cut >= 2) {
        const uchar a = uchar(rest[cut - 2]), b = uchar(rest[cut - 1]);
        if (QChar::isHighSurrogate(char16_t(big ? (a << 8) | b : (b << 8) | a)))
            cut -= 2; // not inside a surrogate pair
    }
    return cut;
}

// InvalidLine over bytes that come in pieces: the line feed bytes split them into the same
// stretches from the script's start, each decoded alone until one fails.
class InvalidLineScan {
public:
    explicit InvalidLineScan(const QByteArray &name)
        : m_name(name), m_encoding(QStringConverter::encodingForName(name.constData()))
    {
    }

    void add(QByteArrayView bytes, bool end)
    {
        if (m_done)
            return;
        for (qsizetype start = 0;;) {
            const qsizetype feed = bytes.indexOf('\n', start);
            if (feed < 0) {
                m_stretch += bytes.sliced(start);
                break;
            }
            m_stretch += bytes.sliced(start, feed - start);
            if (fails()) {
                m_done = true;
                return;
            }
            m_stretch.clear();
            ++m_line;
            start = feed + 1;
        }
        if (end)
            m_done = true; // the last stretch: its line, whether it fails or not
    }
    int line() const { return m_line; }

private:
    bool fails() const
    {
        QStringDecoder one = m_encoding ? QStringDecoder(*m_encoding, QStringConverter::Flag::Stateless)
                                        : QStringDecoder(m_name.constData(), QStringConverter::Flag::Stateless);
        const QString ignored = one(m_stretch);
        Q_UNUSED(ignored);
        return one.hasError();
    }

    QByteArray m_name;
    std::optional<QStringConverter::Encoding> m_encoding; // the same, found once
    QByteArray m_stretch;
    int m_line = 1;
    bool m_done = false;
};

} // namespace

std::unique_ptr<ScriptSource> ScriptSource::open(const QString &path)
{
    std::unique_ptr<ScriptSource> s(new ScriptSource(path));
    s->m_file = std::make_unique<QFile>(path);
    if (!s->m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        s->refuse(s->m_file->errorString());
    if (s->m_file->size() > kScriptLimit)
        s->refuse(ImportText::tr("larger than 256 MiB"));
    return s;
}

void ScriptSource::refuse(const QString &why)
{
    m_unreadable = true;
    throw ImportError(ImportMessage{m_name, 0, QString(), QString(), ImportText::tr("cannot read: %1").arg(why)});
}

QByteArray ScriptSource::read(qsizetype size)
{
    if (!m_file) {
        const qsizetype n = qMin(size, m_bytes.size() - m_at);
        const QByteArray out = m_bytes.sliced(m_at, n);
        m_at += n;
        return out;
    }
    QByteArray out(size, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < size) {
        const qint64 n = m_file->read(out.data() + got, size - got);
        if (n < 0)
            refuse(m_file->errorString());
        if (n == 0)
            break;
        got += n;
        m_read += n;
        if (m_read > kScriptLimit)
            refuse(ImportText::tr("larger than 256 MiB"));
    }
    out.truncate(got);
    return out;
}

void ScriptSource::drain()
{
    if (!m_file)
        return;
    while (!read(kPiece).isEmpty()) {
    }
}

ScriptRead ReadScript(ScriptSource &source, const QString &encoding, WarningList &warnings, int fileIndex,
                      const std::function<void(QStringView text, bool last)> &take)
{
    QByteArray name = encoding.isEmpty() ? QByteArrayLiteral("UTF-8") : encoding.toUtf8();
    const QByteArray upper = name.toUpper();
    const bool utf16 = upper == "UTF-16" || upper == "UTF16" || upper == "UTF-16LE" || upper == "UTF-16BE";
    if ((!utf16 && !InPieces(upper)) || !QStringDecoder(name.constData()).isValid()) {
        QByteArray bytes;
        for (QByteArray piece = source.read(kPiece); !piece.isEmpty(); piece = source.read(kPiece))
            bytes += piece;
        const Decoded decoded = Decode(ImportFile{source.name(), bytes}, encoding, warnings, fileIndex);
        bytes = QByteArray();
        take(decoded.text, true);
        return ScriptRead{decoded.garbled, decoded.encoding};
    }
    QByteArray bytes = source.read(kPiece);
    const QByteArray head = bytes.first(qMin<qsizetype>(bytes.size(), 64 * 1024)); // what UTF-16's byte order is judged from
    const bool bom = head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF");
    // UTF-16 is cut between two characters, in the byte order of the whole.
    enum class Units { Bytes, Little, Big } units = Units::Bytes;
    if (utf16) {
        const Utf16Order order = GuessUtf16(head);
        if ((upper == "UTF-16" || upper == "UTF16") && !bom && order != Utf16Order::None) {
            name = Utf16Name(order); // without a BOM the byte order is read from the text itself
        } else if (!bom && order != Utf16Order::None && (upper == "UTF-16LE" || upper == "UTF-16BE")
                   && upper != Utf16Name(order)) {
            source.drain();
            throw ImportError(ImportMessage{source.name(), 0, QString(), QString(),
                                            ImportText::tr("the bytes look like %1, not %2: --encoding %1 reads them")
                                                .arg(QString::fromLatin1(Utf16Name(order)), QString::fromUtf8(name))});
        }
        const QByteArray chosen = name.toUpper();
        const bool big = chosen == "UTF-16BE"
                         || (chosen != "UTF-16LE"
                             && (head.startsWith("\xFE\xFF")
                                 || (!bom && QSysInfo::ByteOrder == QSysInfo::BigEndian)));
        units = big ? Units::Big : Units::Little;
    }
    QStringDecoder first(name.constData(), QStringConverter::Flag::Stateless);
    // A piece after the first may begin with U+FEFF, which is a character there, not a BOM.
    const char *laterName = units == Units::Bytes ? name.constData() : units == Units::Big ? "UTF-16BE" : "UTF-16LE";
    QStringDecoder later(laterName, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const bool utf8Read = upper == "UTF-8" || upper == "UTF8";
    bool high = false; // a byte beyond ASCII
    bool validUtf8 = true;
    qint64 lines = 0; // line feeds before the piece
    // The line that an invalid byte is said to stand on: in UTF-16, where a line feed byte may be
    // half of any character, the pieces between line feed bytes are tried from the script's
    // start, as when it is read whole.
    std::optional<InvalidLineScan> scan;
    if (units != Units::Bytes)
        scan.emplace(name);
    std::optional<ImportError> invalid; // bytes the encoding cannot decode; a NUL after them still comes first
    std::optional<ImportError> failed;  // what `take` threw
    GarbledCount garbled;
    QByteArray rest; // read, but not yet up to a line break
    bool firstPiece = true;
    for (bool end = false; !end; bytes = source.read(kPiece)) {
        end = bytes.isEmpty();
        if (scan)
            scan->add(bytes, end);
        QByteArray piece;
        if (end) {
            piece = std::move(rest);
        } else {
            rest += bytes;
            const qsizetype cut = units == Units::Bytes ? ByteCut(rest, bytes.size(), utf8Read)
                                                        : Utf16Cut(rest, units == Units::Big);
            if (cut == 0)
                continue;
            piece = rest.first(cut);
            rest.remove(0, cut);
        }
        // No script holds a NUL byte, though UTF-8 and GB18030 take it: a UTF-16 file read in
        // them would otherwise pass for a script without tables.
        if (const qsizetype nul = units == Units::Bytes ? piece.indexOf('\0') : -1; nul >= 0) {
            const int line = int(lines + QByteArrayView(piece).first(nul).count('\n')) + 1;
            const Utf16Order order = GuessUtf16(head);
            source.drain();
            if (!bom && order != Utf16Order::None)
                throw ImportError(ImportMessage{
                    source.name(), line, QString(), QString(),
                    ImportText::tr("a NUL byte: not a text script in the encoding %1 (the bytes look like %2 without a "
                                   "BOM: --encoding %2 reads them)")
                        .arg(QString::fromUtf8(name), QString::fromLatin1(Utf16Name(order)))});
            throw ImportError(ImportMessage{source.name(), line, QString(), QString(),
                                            ImportText::tr("a NUL byte: not a text script in the encoding %1 (a UTF-16 "
                                                           "file needs --encoding UTF-16)")
                                                .arg(QString::fromUtf8(name))});
        }
        if (invalid) {
            lines += piece.count('\n');
            continue;
        }
        if (units == Units::Bytes && !utf8Read
            && std::any_of(piece.begin(), piece.end(), [](char c) { return uchar(c) >= 0x80; })) {
            high = true;
            if (validUtf8) {
                const QString ignored = utf8(piece);
                Q_UNUSED(ignored);
                validUtf8 = !utf8.hasError();
            }
        }
        QStringDecoder &decoder = firstPiece ? first : later;
        firstPiece = false;
        const QString text = decoder(piece);
        if (decoder.hasError()) {
            invalid = ImportError(ImportMessage{source.name(), scan ? 0 : int(lines) + InvalidLine(piece, name), QString(),
                                                QString(),
                                                ImportText::tr("bytes invalid for the encoding %1").arg(QString::fromUtf8(name))});
            lines += piece.count('\n');
            continue;
        }
        lines += piece.count('\n');
        garbled.add(text);
        if (!failed) {
            try {
                take(text, end);
            } catch (const ImportError &e) {
                failed = e;
            }
        }
    }
    if (invalid) {
        ImportMessage m = invalid->where();
        if (scan)
            m.line = scan->line();
        throw ImportError(m);
    }
    if (failed)
        throw *failed;
    if (units == Units::Bytes && !utf8Read && high && validUtf8)
        warnings << Warning{fileIndex,
                            ImportMessage{source.name(), 0, QString(), QString(),
                                          ImportText::tr("the script is valid UTF-8 with characters beyond ASCII, but "
                                                         "--encoding %1 reads it otherwise: if its names or comments "
                                                         "look garbled, import it without --encoding")
                                              .arg(QString::fromUtf8(name))}};
    return ScriptRead{garbled.garbled(), name};
}

} // namespace orvane::ddl
