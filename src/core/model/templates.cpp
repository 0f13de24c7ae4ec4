#include "model/templates.h"

#include <QStringList>

namespace orvane {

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
    return Templates{DefaultImportTemplate(), DefaultListHeadTemplate(), DefaultBottomTemplate()};
}

} // namespace orvane
