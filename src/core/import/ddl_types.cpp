// The mapping of an Oracle type to the store's Length and JavaType.
#include "import/ddl_types.h"

#include "import/import_text.h"
#include "model/records.h"
#include "text/text.h"

namespace orvane::ddl {

namespace {

// The length Oracle reports for types that are written without one, used when such a column is
// a key: the data-access class pads a non-int key to its Length.
qint64 ReportedLength(const QString &type)
{
    if (type == QLatin1String("BINARY_FLOAT"))
        return 4;
    if (type == QLatin1String("BINARY_DOUBLE"))
        return 8;
    if (type == QLatin1String("ROWID"))
        return 10;
    if (type == QLatin1String("FLOAT"))
        return 126;
    if (type == QLatin1String("NUMBER"))
        return 22;
    return 4000;
}

} // namespace

bool IsBinaryType(const QString &fieldType)
{
    return fieldType == QLatin1String("BLOB") || fieldType == QLatin1String("RAW")
           || fieldType == QLatin1String("LONG RAW") || fieldType == QLatin1String("BFILE");
}

MappedType MapOracleType(const OracleType &type, bool key, bool nullable)
{
    MappedType m;
    const QString &name = type.name;
    m.fieldType = name;
    const std::optional<qint64> p = type.precision;
    const qint64 s = type.scale.value_or(0);

    // A whole number of up to 9 digits is an int, up to 18 a long; a key of more digits is a long
    // all the same (a generated key must be int, long or String); any other number a BigDecimal,
    // which holds every value.
    const bool decimal = name == QLatin1String("DECIMAL") || name == QLatin1String("NUMERIC") || name == QLatin1String("DEC");
    const bool floating = name == QLatin1String("FLOAT") || name == QLatin1String("BINARY_FLOAT")
                          || name == QLatin1String("BINARY_DOUBLE");
    if (name == QLatin1String("NUMBER") || decimal || floating) {
        m.length = p;
        if (!floating && s != 0) {
            m.scale = s;
            // NUMBER(*,s): Oracle's own precision, which the script writes as "*" again.
            if (type.starPrecision)
                m.length.reset();
        }
        const bool whole = name == QLatin1String("NUMBER") && s == 0;
        if (whole && p && *p <= 9) {
            m.javaType = kJavaInt;
        } else if (whole && p && *p <= 18) {
            m.javaType = kJavaLong;
        } else if (whole && key) {
            m.javaType = kJavaLong;
            m.warnings << (p ? ImportText::tr("NUMBER(%1) key read as long: values beyond 9,223,372,036,854,775,807 do not fit").arg(*p)
                             : ImportText::tr("NUMBER key without precision read as long: values beyond "
                                              "9,223,372,036,854,775,807 do not fit"));
        } else if (key) {
            // The generated code takes no BigDecimal key.
            m.javaType = kJavaString;
            m.warnings << ImportText::tr("the key travels as text (String)");
        } else {
            m.javaType = kJavaBigDecimal;
        }
        if (floating && s != 0)
            m.warnings << ImportText::tr("scale %1 dropped: the script writes a scale for NUMBER, DECIMAL, DEC and NUMERIC only").arg(s);
        if (m.scale && (*m.scale < -84 || *m.scale > 127)) {
            m.warnings << ImportText::tr("scale %1 is outside -84 to 127, what Oracle allows: dropped").arg(*m.scale);
            m.scale.reset();
        }
    } else if (name == QLatin1String("INTEGER") || name == QLatin1String("INT") || name == QLatin1String("SMALLINT")) {
        m.fieldType = QStringLiteral("NUMBER");
        m.length = 38;
        m.javaType = kJavaInt;
        if (!nullable)
            m.warnings << ImportText::tr("%1 is NUMBER(38): values beyond the range of int are lost").arg(name);
    } else if (name == QLatin1String("DATE")) {
        m.length = 7;
        m.javaType = kJavaTimestamp;
    } else if (name == QLatin1String("TIMESTAMP")) {
        m.length = p.value_or(6);
        m.javaType = kJavaTimestamp;
    } else if (name == QLatin1String("VARCHAR2") || name == QLatin1String("NVARCHAR2") || name == QLatin1String("CHAR")
               || name == QLatin1String("NCHAR") || name == QLatin1String("VARCHAR")) {
        m.javaType = kJavaString;
        const bool fixed = name == QLatin1String("CHAR") || name == QLatin1String("NCHAR");
        // CHAR and NCHAR without a length hold one character, as Oracle makes them.
        m.length = p ? p : (fixed ? std::optional<qint64>(1) : std::nullopt);
        if (!m.length)
            m.warnings << ImportText::tr("%1 without a length: the script writes it so and Oracle refuses it").arg(name);
        if (type.charSemantics)
            m.warnings << ImportText::tr("CHAR length semantics: written back as %1 bytes").arg(p.value_or(1));
    } else {
        m.javaType = kJavaString;
        // A type name is any word of the script: cut as every name a message echoes.
        m.warnings << ImportText::tr("%1 read as String").arg(name.isEmpty() ? ImportText::tr("a column without a type") : ShownName(name));
        if (type.otherArguments)
            m.warnings << ImportText::tr("its arguments are not kept: the script writes %1 without them").arg(ShownName(name));
        if (type.innerPrecision) {
            // TIMESTAMP(3) WITH TIME ZONE: the script puts a Length after the whole type.
            m.warnings << ImportText::tr("precision %1 dropped: the script cannot write it back inside the type").arg(p.value_or(0));
        } else {
            m.length = p;
            if (s != 0)
                m.warnings << ImportText::tr("scale %1 dropped: the script writes a scale for NUMBER, DECIMAL, DEC and NUMERIC only").arg(s);
        }
    }

    if (nullable && (m.javaType == kJavaInt || m.javaType == kJavaLong)) {
        m.javaType = kJavaBigDecimal;
        m.nullableWhole = true;
    }
    if (key && m.javaType == kJavaTimestamp) {
        m.javaType = kJavaString;
        m.warnings << ImportText::tr("the key travels as text (String)");
    }
    if (m.length && (*m.length > 2147483647 || *m.length < 0)) {
        m.warnings << ImportText::tr("length %1 is beyond what the store holds: dropped").arg(*m.length);
        m.length.reset();
    }
    if (key && m.javaType == kJavaString && !m.length) {
        m.length = ReportedLength(m.fieldType);
        m.warnings << ImportText::tr("the key needs a Length for its padding: %1 taken; the script writes %2(%1)")
                          .arg(QString::number(*m.length), m.fieldType);
    }
    return m;
}

} // namespace orvane::ddl
