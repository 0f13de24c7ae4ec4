#pragma once

// What the sync tests share: the example Account table's files in a Maven project, and a field
// row made in one line.

#include "model/records.h"

#include <QString>

namespace orvane::test {

inline const QString kList = "src/main/webapp/main/account/AccountList.jsp";
inline const QString kForm = "src/main/webapp/main/account/AccountForm.jsp";
inline const QString kSelect = "src/main/webapp/main/account/AccountSelect.jsp";
inline const QString kDao = "src/main/java/com/dao/account/AccountDAO.java";
inline const QString kVo = "src/main/java/com/dao/account/Account.java";
inline const QString kAction = "src/main/java/com/struts/account/AccountAction.java";
inline const QString kConfig = "src/main/webapp/WEB-INF/struts-config.xml";
inline const QString kScript = "sql/ACCOUNT.sql";

// An int field is a NUMBER(10), any other a VARCHAR2(80).
inline FieldRow SyncField(qint64 tableId, qint64 seq, const QString &name, const QString &cname, const char *javaType,
                                  bool prim = false)
{
    FieldRow f;
    f.TableID = tableId;
    f.Seq = seq;
    f.FieldName = name;
    f.CName = cname;
    f.JavaType = QString::fromUtf8(javaType);
    f.FieldType = f.JavaType == "int" ? "NUMBER" : "VARCHAR2";
    f.Length = f.JavaType == "int" ? 10 : 80;
    f.Prim = prim;
    return f;
}

} // namespace orvane::test
