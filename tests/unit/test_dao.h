#pragma once

// Expected texts for the data-access tests, written line by line in the generators' notation:
// a line at level n starts with n times eight blanks, and «Name» stands for a context value.

#include "fixtures.h"
#include "model/context.h"

#include <QStringList>
#include <QTest>

namespace orvane::test {

inline const char *const NULLLOG = "log.error(\"error:得到一个null的连接\");";
inline const char *const NULLTHROW = "throw new NullPointerException(\"error:得到一个null的连接\");";
inline const char *const ERRLOG = "log.error(sqlException.getMessage()+sql,sqlException);";
inline const char *const MSG = "Msg+=sqlException.getMessage().replaceAll(\"\\\"\",\"'\").replaceAll(\"\\n\",\"'\"); ";
inline const char *const MSG_TIGHT = "Msg+=sqlException.getMessage().replaceAll(\"\\\"\",\"'\").replaceAll(\"\\n\",\"'\");";
inline const char *const MSG_SQL =
    "Msg+=sqlException.getMessage().replaceAll(\"\\\"\",\"'\").replaceAll(\"\\n\",\"'\")+sql; ";

// A table with an int key and no second key.
inline GenerationContext OneKey()
{
    FieldRow key = Field("DeptID", "int", true);
    key.Length = 10;
    return ContextOf(MakeTable("Dept", "T_DEPT", "com.dao.dept"), {key});
}

// A table with a String key and an int second key.
inline GenerationContext TwoKeys()
{
    FieldRow key = Field("Code", "String", true);
    key.Length = 8;
    return ContextOf(MakeTable("Product", "PRODUCT", "com.dao.product"), {key, Field("Version", "int", false, true)});
}

// Rows A ("int"), B ("String"), C ("Timestamp").
inline FieldRows ABC() { return {Field("A", "int"), Field("B", "String"), Field("C", "Timestamp")}; }

// The opening lines of an instance method (a connection of its own or the caller's).
inline Lines InstancePrologue()
{
    return Lines()(3, "DbConn dbConn = new DbConn();")(3, "Connection con = null;")(3, "PreparedStatement ps = null;")(
        3, "String sql = \"\";")(3, "try {")(4, "if (updateCon == null) con = dbConn.getConnection();")(
        4, "else con = updateCon;")(4, "if (con==null){")(5, NULLLOG)(5, NULLTHROW)(4, "}");
}

// The opening lines of a static finder.
inline Lines StaticPrologue()
{
    return Lines()(2, "DbConn dbConn = new DbConn();")(2, "Connection con = null;")(2, "PreparedStatement ps = null;")(
        2, "String sql = \"\";")(3, "try {")(3, "con = dbConn.getConnection();")(3, "if (con==null){")(4, NULLLOG)(
        4, NULLTHROW)(3, "}");
}

} // namespace orvane::test
