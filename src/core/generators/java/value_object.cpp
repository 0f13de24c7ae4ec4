#include "generators/java/value_object.h"

namespace orvane {

QString GenerateVoMembers(const FieldRows &rows)
{
    QString s = QStringLiteral("        public String Msg;\n");
    for (const FieldRow &r : rows)
        s += QStringLiteral("        private ") + r.JavaType + QStringLiteral("  ") + r.FieldName + QStringLiteral(";\n");
    return s;
}

QString GenerateVoConstructors(const GenerationContext &ctx, const FieldRows &rows)
{
    QString s = QStringLiteral("        public ") + ctx.ClassName + QStringLiteral("(");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            s += QLatin1Char(',');
        s += rows[i].JavaType + QStringLiteral("  ") + rows[i].FieldName;
    }
    s += QStringLiteral("){\n");
    for (const FieldRow &r : rows)
        s += QStringLiteral("                this.") + r.FieldName + QStringLiteral(" = ") + r.FieldName
             + QStringLiteral(";\n");
    s += QStringLiteral("                this.Msg=\"\";\n");
    s += QStringLiteral("        }\n");
    s += QStringLiteral("        public ") + ctx.ClassName + QStringLiteral("(){\n");
    s += QStringLiteral("                this.Msg=\"\";\n");
    s += QStringLiteral("        }");
    return s;
}

QString GenerateVoAccessors(const FieldRows &rows)
{
    QString s;
    for (const FieldRow &r : rows) {
        s += QStringLiteral("        public ") + r.JavaType + QStringLiteral(" get") + r.FieldName
             + QStringLiteral("(){\n");
        if (r.JavaType == QLatin1String("String")) {
            s += QStringLiteral("                 if(") + r.FieldName + QStringLiteral("!=null)\n");
            s += QStringLiteral("                        return ") + r.FieldName + QStringLiteral(".trim();\n");
            s += QStringLiteral("                 else return \"\";\n");
        } else {
            s += QStringLiteral("                return ") + r.FieldName + QStringLiteral(";\n");
        }
        s += QStringLiteral("        }\n");
        s += QStringLiteral("        public void set") + r.FieldName + QLatin1Char('(') + r.JavaType
             + QLatin1Char(' ') + r.FieldName + QStringLiteral("){\n");
        s += QStringLiteral("                this.") + r.FieldName + QLatin1Char('=') + r.FieldName
             + QStringLiteral(";\n");
        s += QStringLiteral("        }\n");
    }
    s += QStringLiteral("        public String getMsg(){\n");
    s += QStringLiteral("                return Msg;\n");
    s += QStringLiteral("        }\n");
    s += QStringLiteral("        public void setMsg(String Msg){\n");
    s += QStringLiteral("                this.Msg=Msg;\n");
    s += QStringLiteral("        }\n");
    return s;
}

QString GenerateVoToString(const FieldRows &rows)
{
    QString s = QStringLiteral("        public String toString(){\n");
    s += QStringLiteral("                StringBuffer stringBuffer = new StringBuffer(getClass().getName()+\"::\\n\");\n");
    for (const FieldRow &r : rows)
        s += QStringLiteral("                stringBuffer.append(\"") + r.FieldName + QStringLiteral("=\"+")
             + r.FieldName + QStringLiteral("+\",\");\n");
    s += QStringLiteral("                stringBuffer.append(\"Msg=\"+Msg);\n");
    s += QStringLiteral("                return stringBuffer.toString();\n");
    s += QStringLiteral("}\n");
    return s;
}

} // namespace orvane
