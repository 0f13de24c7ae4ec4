// The template texts: read from a file, and their built-in defaults.
#include "model/templates.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

// Loads a template from disk as text or as a fault with its reason, and builds the default texts
// used as templates. The reader opens the path once, checks and reads through that one descriptor,
// closes it, and decodes last. A fault found while the descriptor is open is kept in a local
// result instead of being returned at once, so every path after a successful open reaches the
// close.
TemplateFile ReadTemplateFile(const QString &path)
{
    using Fault = TemplateFile::Fault;
    // Must be called right after the failing call, because a later one, such as close, may
    // overwrite errno.
    auto systemText = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
    // Non-blocking, so that opening a FIFO or a device does not wait before it is refused.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return TemplateFile{QString(), Fault::Unreadable, systemText()};
    // Filled from the open descriptor, not the path, so the type and size checked belong to the
    // file that is read even if the path is replaced meanwhile.
    struct stat st {};
    QByteArray bytes;
    TemplateFile refused;
    if (::fstat(fd, &st) != 0)
        refused = TemplateFile{QString(), Fault::Unreadable, systemText()};
    else if (!S_ISREG(st.st_mode))
        refused = TemplateFile{QString(), Fault::NotRegular, QStringLiteral("not a regular file")};
    else if (st.st_size > kTemplateFileLimit)
        refused = TemplateFile{QString(), Fault::TooLarge, QStringLiteral("larger than 1 MiB")};
    else {
        // One byte more than the limit: a file that grows while it is read is still caught.
        bytes.resize(kTemplateFileLimit + 1);
        qint64 got = 0;
        // A read may return fewer bytes than asked for, so the loop goes on until end of file, an
        // error or a full buffer.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            // A signal interrupted the read before any byte arrived: try again at the same offset.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                refused = TemplateFile{QString(), Fault::Unreadable, systemText()};
            // Zero is the end of the file; an error leaves here too, with its fault already set.
            if (n <= 0)
                break;
            got += n;
        }
        // A file of exactly the limit passes; one more byte fills the buffer and is refused.
        if (got > kTemplateFileLimit)
            refused = TemplateFile{QString(), Fault::TooLarge, QStringLiteral("larger than 1 MiB")};
        // Drops the unfilled tail, which would otherwise be decoded as part of the text.
        bytes.truncate(got);
    }
    ::close(fd);
    if (!refused.ok())
        return refused;
    // Bytes that are not UTF-8 would reach the output as U+FFFD, another text than the file's.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works lazily, when its result is converted to QString; with auto here,
    // hasError() would be asked before any byte was decoded.
    QString text = decode(bytes);
    if (decode.hasError())
        return TemplateFile{QString(), Fault::NotUtf8, QStringLiteral("not valid UTF-8")};
    return TemplateFile{std::move(text), Fault::None, QString()};
}

// Lines are joined with "\n" and carry no final line break, as a pane holds them.

QString DefaultImportTemplate()
{
    return QStringList{
        QStringLiteral("import java.io.*;"),
        QStringLiteral("import java.sql.*;"),
        QStringLiteral("import java.util.Properties;"),
        QStringLiteral("import java.util.Collection;"),
        QStringLiteral("import java.util.ArrayList;"),
        QStringLiteral("import com.domain.*;"),
        QStringLiteral("import org.tarnel.dbconn.DbConn;"),
        QStringLiteral("import org.apache.commons.logging.Log;"),
        QStringLiteral("import org.apache.commons.logging.LogFactory;"),
    }.join(QLatin1Char('\n'));
}

QString DefaultListHeadTemplate()
{
    // The markup ends inside an open div, which the first line of DefaultBottomTemplate closes:
    // change the two together.
    return QStringList{
        QStringLiteral("<table width=\"100%\" height=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">"),
        QStringLiteral("  <tr valign=\"top\">"),
        QStringLiteral("\t<td colspan=\"2\"><jsp:include page=\"/topmenu.jsp\" /></td>"),
        QStringLiteral("  </tr>"),
        QStringLiteral("  <tr >"),
        QStringLiteral("\t<td><img src=\"images/topimage01.jpg\" width=\"130\" height=\"105\"></td>"),
        QStringLiteral("        <td background=\"images/topimage04.gif\" bgcolor=\"D7EBEB\"><img "
                       "src=\"images/topimage02.gif\" "),
        QStringLiteral("width=\"232\" height=\"105\"><img "),
        QStringLiteral("src=\"images/topimage03.gif\" width=\"413\" height=\"105\"></td>"),
        QStringLiteral("  </tr>"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    \t<td width=\"130\" valign=\"top\" height=\"70%\" bgcolor=\"#C3dF97\">"),
        QStringLiteral("              <jsp:include page=\"/leftmenu.jsp\" /></td>"),
        QStringLiteral("        <td width=\"911\" valign=\"top\">"),
        QStringLiteral("<div align=\"center\"><br>"),
    }.join(QLatin1Char('\n'));
}

QString DefaultBottomTemplate()
{
    // The empty item makes a blank line between the div's end and the table's.
    return QStringList{
        QStringLiteral("</div>"),
        QString(),
        QStringLiteral("</table>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    }.join(QLatin1Char('\n'));
}

Templates Templates::defaults()
{
    // Values go by position and are all QStrings, so a swapped pair would still compile.
    return Templates{DefaultImportTemplate(), DefaultListHeadTemplate(), DefaultBottomTemplate()};
}

} // namespace orvane
