#include "generators/java/dao.h"

#include "generators/java/dao_lines.h"

namespace orvane {

namespace dao {

QString NullLog() { return QStringLiteral(R"(log.error("error:得到一个null的连接");)"); }
QString NullThrow() { return QStringLiteral(R"(throw new NullPointerException("error:得到一个null的连接");)"); }
QString ErrLog() { return QStringLiteral("log.error(sqlException.getMessage()+sql,sqlException);"); }
QString Msg() { return QStringLiteral(R"(Msg+=sqlException.getMessage().replaceAll("\"","'").replaceAll("\n","'"); )"); }
QString MsgTight() { return QStringLiteral(R"(Msg+=sqlException.getMessage().replaceAll("\"","'").replaceAll("\n","'");)"); }
QString MsgSql() { return QStringLiteral(R"(Msg+=sqlException.getMessage().replaceAll("\"","'").replaceAll("\n","'")+sql; )"); }

QString InstancePrologue()
{
    Lines l;
    l(3, QStringLiteral("DbConn dbConn = new DbConn();"));
    l(3, QStringLiteral("Connection con = null;"));
    l(3, QStringLiteral("PreparedStatement ps = null;"));
    l(3, QStringLiteral(R"(String sql = "";)"));
    l(3, QStringLiteral("try {"));
    l(4, QStringLiteral("if (updateCon == null) con = dbConn.getConnection();"));
    l(4, QStringLiteral("else con = updateCon;"));
    l(4, QStringLiteral("if (con==null){"));
    l(5, NullLog());
    l(5, NullThrow());
    l(4, QStringLiteral("}"));
    return l.text();
}

QString StaticPrologue()
{
    Lines l;
    l(2, QStringLiteral("DbConn dbConn = new DbConn();"));
    l(2, QStringLiteral("Connection con = null;"));
    l(2, QStringLiteral("PreparedStatement ps = null;"));
    l(2, QStringLiteral(R"(String sql = "";)"));
    l(3, QStringLiteral("try {"));
    l(3, QStringLiteral("con = dbConn.getConnection();"));
    l(3, QStringLiteral("if (con==null){"));
    l(4, NullLog());
    l(4, NullThrow());
    l(3, QStringLiteral("}"));
    return l.text();
}

} // namespace dao

QString GenerateDaoHead(const GenerationContext &ctx)
{
    const QString &dao = ctx.DaoClassName;
    QString s;
    s += QStringLiteral("public class ") + dao + QStringLiteral(" {\n");
    s += QStringLiteral("\tprivate static Log log = LogFactory.getLog(\"") + ctx.PackName + QLatin1Char('.') + dao
         + QStringLiteral("\");\n");
    s += QStringLiteral("\tpublic static String Msg=\"\";\n");
    s += QStringLiteral("\tConnection updateCon = null;\n");
    s += QStringLiteral("\tpublic ") + dao + QStringLiteral("() {\n");
    s += QStringLiteral("                        Msg=\"\";\n"); // 24 blanks, no tab
    s += QStringLiteral("\t}\n");
    s += QStringLiteral("\tpublic ") + dao + QStringLiteral("(Connection con) {\n");
    s += QStringLiteral("\t\tthis.updateCon = con;\n");
    s += QStringLiteral("\t\t Msg=\"\";\n");
    s += QStringLiteral("\t}\n");
    return s;
}

QString FieldNameList(const FieldRows &rows)
{
    QStringList names;
    names.reserve(rows.size());
    for (const FieldRow &r : rows)
        names << r.FieldName;
    return names.join(QLatin1Char(','));
}

} // namespace orvane
