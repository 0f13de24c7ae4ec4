#pragma once

// The names the generated code, Jasper, the imported packages and Oracle declare themselves,
// which a table's names must not take (only the check's own files include this).

#include "model/records.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <initializer_list>

namespace orvane::rules {

const QSet<QString> &JspNames();
const QSet<QString> &DaoObjectMethodLocals();
const QSet<QString> &DaoKeyMethodLocals();
const QSet<QString> &DaoKeyMethodFields();
// Class name -> the code that names it without its package (a text to translate).
const QHash<QString, const char *> &UsedTypes();
const QSet<QString> &FindEditNames();
QSet<QString> Latin1Set(std::initializer_list<const char *> names);
const QSet<QString> &JavaUtilTypes();
const QSet<QString> &StrutsActionTypes();
const QSet<QString> &ServletHttpTypes();
const QSet<QString> &ServletPageTypes();
// Where the generated code imports a class of the same simple name as «ClassName»; empty when nowhere.
QString ImportClash(const TableRow &t);
const QSet<QString> &JavaScriptReserved();

struct OracleType {
    int min, max;
};

// The lengths Oracle allows for the types that take one.
const QHash<QString, OracleType> &OracleLengths();
const QSet<QString> &OracleTypesWithoutLength();
const QSet<QString> &OracleTypesNeedingLength();

} // namespace orvane::rules
