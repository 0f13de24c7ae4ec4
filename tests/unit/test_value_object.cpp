/*
 * Checks the Java source text of a value object class as it is built from a table's fields:
 * members, constructors, accessors and toString. The generators are first called one by one with
 * hand-made rows, and then RunGeneration builds the whole pane from the default templates. A
 * failure in the whole pane alone therefore points to the framing lines or the order of the
 * pieces. The expected texts are mostly compared in full, so a change in spacing fails as surely
 * as a change in code. The slots share no state and each builds its own input.
 */
#include "fixtures.h"
#include "run/run.h"
#include "generators/java/value_object.h"

#include <QTest>

using namespace orvane;
using orvane::test::ContextOf;
using orvane::test::Field;
using orvane::test::MakeTable;

// Besides the fields of the table, every generated class has a public Msg string. It comes from
// the generators and not from the rows, so it appears in each expected text, even where there are
// no fields.
class TestValueObject : public QObject {
    Q_OBJECT
private slots:
    // One field of each kind of JavaType, each generator's text in full.
    void generatorTexts_data()
    {
        // The member and the getter's body are the parts with a column of their own. The rest of
        // the accessor text is the same for all types and is put together in the test from the
        // type name.
        QTest::addColumn<QString>("javaType");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("getterBody");
        // The one type with a body of its own: the getter returns an empty string for null and
        // trims everything else. Its lines are indented by one space more than a plain return.
        QTest::newRow("String: three-line body") << "String" << "        private String  name;\n"
                                                 << "                 if(name!=null)\n"
                                                    "                        return name.trim();\n"
                                                    "                 else return \"\";\n";
        QTest::newRow("int") << "int" << "        private int  name;\n"
                             << "                return name;\n";
        // An object type in Java like String, but the getter returns it as it is, null included.
        QTest::newRow("Timestamp") << "Timestamp" << "        private Timestamp  name;\n"
                                   << "                return name;\n";
        QTest::newRow("long") << "long" << "        private long  name;\n"
                              << "                return name;\n";
        QTest::newRow("BigDecimal") << "BigDecimal" << "        private BigDecimal  name;\n"
                                    << "                return name;\n";
        // The comparison with String is case-sensitive, so this spelling is treated as any other
        // type and is copied into the Java text unchanged.
        QTest::newRow("lower-case string takes the plain body") << "string" << "        private string  name;\n"
                                                                << "                return name;\n";
        // An empty type is not refused. The one space before it and the two after it remain, which
        // gives the three spaces between private and the name.
        QTest::newRow("empty type") << "" << "        private   name;\n"
                                    << "                return name;\n";
    }
    // Uses a single field called name, so that a row differs from the others by its type alone.
    void generatorTexts()
    {
        QFETCH(QString, javaType);
        QFETCH(QString, member);
        QFETCH(QString, getterBody);
        const FieldRows rows{Field("name", javaType)};
        // Msg comes before the table's fields among the members, but after them among the
        // accessors below.
        QCOMPARE(GenerateVoMembers(rows), "        public String Msg;\n" + member);
        // The field's name is put behind get and set as it is, without a capital: name gives
        // getname and setname.
        QCOMPARE(GenerateVoAccessors(rows), "        public " + javaType + " getname(){\n" + getterBody
                                                + "        }\n"
                                                  "        public void setname(" + javaType + " name){\n"
                                                  "                this.name=name;\n"
                                                  "        }\n"
                                                  "        public String getMsg(){\n"
                                                  "                return Msg;\n"
                                                  "        }\n"
                                                  "        public void setMsg(String Msg){\n"
                                                  "                this.Msg=Msg;\n"
                                                  "        }\n");
    }

    // Takes two fields, since a single one would not show the separator between parameters or the
    // order of the assignments.
    void constructorsAndToString()
    {
        const FieldRows rows{Field("id", "int"), Field("Title", "String")};
        const GenerationContext ctx = ContextOf(MakeTable("Item"), rows);
        // Parameters are joined by a comma without a space, with two spaces between type and name.
        // The text ends at the last brace without a line break, unlike the other generators, so
        // the line break has to come from whatever surrounds it.
        QCOMPARE(GenerateVoConstructors(ctx, rows),
                 QString("        public Item(int  id,String  Title){\n"
                         "                this.id = id;\n"
                         "                this.Title = Title;\n"
                         "                this.Msg=\"\";\n"
                         "        }\n"
                         "        public Item(){\n"
                         "                this.Msg=\"\";\n"
                         "        }"));
        // Each field adds a comma after its value, and Msg, which comes last, adds none. The
        // doubled backslash puts the two characters of an escape into the Java source, not a real
        // line break, and the closing brace stands at the margin.
        QCOMPARE(GenerateVoToString(rows),
                 QString("        public String toString(){\n"
                         "                StringBuffer stringBuffer = new StringBuffer(getClass().getName()+\"::\\n\");\n"
                         "                stringBuffer.append(\"id=\"+id+\",\");\n"
                         "                stringBuffer.append(\"Title=\"+Title+\",\");\n"
                         "                stringBuffer.append(\"Msg=\"+Msg);\n"
                         "                return stringBuffer.toString();\n"
                         "}\n"));
    }

    // A table without fields still gives a text from every generator, built around Msg alone.
    void noRows()
    {
        const GenerationContext ctx = ContextOf(MakeTable("Empty"), {});
        QCOMPARE(GenerateVoMembers({}), QString("        public String Msg;\n"));
        QCOMPARE(GenerateVoConstructors(ctx, {}), QString("        public Empty(){\n"
                                                          "                this.Msg=\"\";\n"
                                                          "        }\n"
                                                          "        public Empty(){\n"
                                                          "                this.Msg=\"\";\n"
                                                          "        }"));
        QVERIFY(GenerateVoAccessors({}).startsWith("        public String getMsg(){\n"));
        // The one append left is the one for Msg, which shows that the others come one from each
        // row.
        QCOMPARE(GenerateVoToString({}).count("append("), 1);
    }

    // The whole pane as the user sees it: framing lines, generators, one empty line after
    // members, accessors and toString, none after the constructors.
    void wholePane()
    {
        // The input is filled by hand, so that package, head text and class name are all known
        // values that can be found again in the framing lines.
        TableInput in;
        in.table.PackName = "com.dao.shop";
        // Text outside ASCII goes in and is expected back, so a conversion on the way that loses
        // characters would fail here.
        in.table.HeadInfo = QString::fromUtf8("/* 商店 */");
        in.table.ClassName = "Shop";
        // ShopID is given with a third argument of true, and its lines still have the same form as
        // those of a plain int field.
        in.allFields = {Field("ShopID", "int", true), Field("Name", "String")};
        const QString vo = RunGeneration(in, Templates::defaults()).text(OutputKind::VO);
        // The import of Timestamp is part of the frame and is there although neither field uses
        // it. The two closing braces at the end belong to toString and to the class.
        COMPARE_TEXT(vo, QString::fromUtf8(
                         "package  com.dao.shop;\n"
                         "/* 商店 */\n"
                         "import java.sql.Timestamp;\n"
                         "public class Shop implements java.io.Serializable{\n"
                         "        public String Msg;\n"
                         "        private int  ShopID;\n"
                         "        private String  Name;\n"
                         "\n"
                         "        public Shop(int  ShopID,String  Name){\n"
                         "                this.ShopID = ShopID;\n"
                         "                this.Name = Name;\n"
                         "                this.Msg=\"\";\n"
                         "        }\n"
                         "        public Shop(){\n"
                         "                this.Msg=\"\";\n"
                         "        }\n"
                         "        public int getShopID(){\n"
                         "                return ShopID;\n"
                         "        }\n"
                         "        public void setShopID(int ShopID){\n"
                         "                this.ShopID=ShopID;\n"
                         "        }\n"
                         "        public String getName(){\n"
                         "                 if(Name!=null)\n"
                         "                        return Name.trim();\n"
                         "                 else return \"\";\n"
                         "        }\n"
                         "        public void setName(String Name){\n"
                         "                this.Name=Name;\n"
                         "        }\n"
                         "        public String getMsg(){\n"
                         "                return Msg;\n"
                         "        }\n"
                         "        public void setMsg(String Msg){\n"
                         "                this.Msg=Msg;\n"
                         "        }\n"
                         "\n"
                         "        public String toString(){\n"
                         "                StringBuffer stringBuffer = new StringBuffer(getClass().getName()+\"::\\n\");\n"
                         "                stringBuffer.append(\"ShopID=\"+ShopID+\",\");\n"
                         "                stringBuffer.append(\"Name=\"+Name+\",\");\n"
                         "                stringBuffer.append(\"Msg=\"+Msg);\n"
                         "                return stringBuffer.toString();\n"
                         "}\n"
                         "\n"
                         "}\n"));
    }

    // Covers the frame when its values are missing: the lines stay in place and only their content
    // is empty.
    void emptyHeadInfoStillGivesItsLine()
    {
        TableInput in;
        in.table.ClassName = "X";
        const QString vo = RunGeneration(in, Templates::defaults()).text(OutputKind::VO);
        // The empty package leaves two spaces before the semicolon. The empty head text leaves its
        // own empty line, so the import is on the third line here just as in the full pane.
        QVERIFY(vo.startsWith("package  ;\n\nimport java.sql.Timestamp;\npublic class X implements"));
    }
};

// Runs the tests without creating an application object, so the generators have to work without
// one.
QTEST_APPLESS_MAIN(TestValueObject)
#include "test_value_object.moc"
