import java.io.File;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.math.BigDecimal;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.PreparedStatement;
import java.sql.ResultSet;
import java.sql.ResultSetMetaData;
import java.sql.Statement;
import java.sql.Timestamp;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.servlet.http.HttpServletRequest;
import javax.servlet.http.HttpServletResponse;
import org.apache.struts.action.Action;
import org.apache.struts.action.ActionForward;
import org.apache.struts.action.ActionMapping;
import org.w3c.dom.Document;
import org.w3c.dom.Element;

/**
 * Runs one request through a generated action against H2: the table is created with the
 * generated Oracle script and holds one seeded record; the action is found through the
 * generated struts-config.xml, and its forwards come from there too.
 *
 * Usage: ActionProof DIR ACT KEYFIELD [SECONDKEYFIELD]
 * DIR is the export folder of one table; ACT is an "Act" value, "none" for a request without
 * one, "BadOrder" for a list request whose "Order" is not a plain column name, or "BadNumber"
 * for an Add whose number fields hold a text that is no number ("12,5").
 * The database URL comes from the system property orvane.proof.url.
 */
public class ActionProof {
    static void check(boolean ok, String what) {
        if (!ok)
            throw new AssertionError(what);
    }

    static String read(File f) throws Exception {
        return new String(Files.readAllBytes(f.toPath()), StandardCharsets.UTF_8);
    }

    /** A column of the generated CREATE TABLE. */
    static final class Column {
        String name;       // upper case, as created
        String property;   // the value object's property (setter name without "set")
        Class<?> javaType;
        String role = "plain"; // key, second or plain
    }

    final File dir;
    final String className;
    final String act;
    final String keyField;
    final String secondKeyField;
    final String url = System.getProperty("orvane.proof.url");
    String tableName;
    final List<Column> columns = new ArrayList<>();
    Class<?> voClass;
    Connection con;

    ActionProof(String[] args) {
        dir = new File(args[0]);
        className = dir.getName();
        act = args[1];
        keyField = args[2];
        secondKeyField = args.length > 3 ? args[3] : "";
    }

    File only(String suffix) {
        File[] files = dir.listFiles((d, n) -> n.endsWith(suffix));
        check(files != null && files.length == 1, "expected one " + suffix + " file in " + dir);
        return files[0];
    }

    void createTable() throws Exception {
        String create = OracleCheck.split(read(only(".sql")))[0];
        Matcher t = Pattern.compile("CREATE TABLE (\\S+)\\(").matcher(create);
        check(t.find(), "no CREATE TABLE");
        tableName = t.group(1);
        try (Statement st = con.createStatement()) {
            st.execute(create);
        }
        Matcher pkg = Pattern.compile("^\\s*package\\s+([\\w.]+)\\s*;", Pattern.MULTILINE).matcher(read(new File(dir, className + ".java")));
        check(pkg.find(), "no package in the value object");
        voClass = Class.forName(pkg.group(1) + "." + className);
        Matcher col = Pattern.compile("^\\s*\"([^\"]+)\"", Pattern.MULTILINE).matcher(create);
        while (col.find()) {
            Column c = new Column();
            c.name = col.group(1);
            for (Method m : voClass.getMethods())
                if (m.getName().startsWith("set") && m.getParameterCount() == 1
                    && m.getName().substring(3).toUpperCase(Locale.ROOT).equals(c.name)) {
                    c.property = m.getName().substring(3);
                    c.javaType = m.getParameterTypes()[0];
                }
            check(c.property != null, "no setter for column " + c.name);
            if (c.property.equals(keyField))
                c.role = "key";
            else if (c.property.equals(secondKeyField))
                c.role = "second";
            columns.add(c);
        }
    }

    /** The value of a column in the seeded record (generation 0) or in a request (1). */
    static Object value(Column c, int generation) {
        if (c.javaType == int.class)
            return c.role.equals("key") ? 5 : (generation == 0 ? 2 : 3) + (c.role.equals("plain") ? 10 : 0);
        // long and BigDecimal values beyond int's range, the amounts with a fraction.
        if (c.javaType == long.class)
            return c.role.equals("key") ? 5_000_000_005L : (generation == 0 ? 3_000_000_002L : 3_000_000_013L);
        if (c.javaType == BigDecimal.class)
            return new BigDecimal(generation == 0 ? "9876543210.25" : "-12345678901.125");
        if (c.javaType == Timestamp.class)
            return Timestamp.valueOf(generation == 0 ? "2020-01-02 03:04:05" : "2021-05-06 07:08:09");
        if (c.role.equals("key"))
            return "000005";
        return (c.role.equals("second") ? "R" : "v") + generation;
    }

    static String text(Object v) {
        if (v instanceof Timestamp)
            return v.toString().replaceAll("\\.0$", "");
        // A number as its digits: FLOAT columns come back as Double, NUMBER as BigDecimal.
        if (v instanceof Double)
            v = new BigDecimal(v.toString());
        if (v instanceof BigDecimal)
            return ((BigDecimal) v).stripTrailingZeros().toPlainString();
        return String.valueOf(v);
    }

    void seed() throws Exception {
        StringBuilder names = new StringBuilder();
        StringBuilder marks = new StringBuilder();
        for (Column c : columns) {
            names.append(names.length() > 0 ? "," : "").append(c.name);
            marks.append(marks.length() > 0 ? "," : "").append("?");
        }
        try (PreparedStatement ps = con.prepareStatement("insert into " + tableName + " (" + names + ") values (" + marks + ")")) {
            for (int i = 0; i < columns.size(); i++)
                ps.setObject(i + 1, value(columns.get(i), 0));
            ps.executeUpdate();
        }
    }

    List<Map<String, Object>> rows() throws Exception {
        List<Map<String, Object>> out = new ArrayList<>();
        try (Statement st = con.createStatement(); ResultSet rs = st.executeQuery("select * from " + tableName)) {
            ResultSetMetaData md = rs.getMetaData();
            while (rs.next()) {
                Map<String, Object> row = new HashMap<>();
                for (int i = 1; i <= md.getColumnCount(); i++)
                    row.put(md.getColumnName(i), rs.getObject(i));
                out.add(row);
            }
        }
        return out;
    }

    Column column(String role) {
        for (Column c : columns)
            if (c.role.equals(role))
                return c;
        return null;
    }

    ActionMapping mapping() throws Exception {
        Document doc = ConfigCheck.parse(new File(dir, "struts-config.xml"));
        String path = "/" + className.toLowerCase(Locale.ROOT);
        Element mappings = ConfigCheck.children(doc.getDocumentElement(), "action-mappings").get(0);
        for (Element a : ConfigCheck.children(mappings, "action")) {
            if (!a.getAttribute("path").equals(path))
                continue;
            ActionMapping m = new ActionMapping();
            m.setPath(path);
            m.setType(a.getAttribute("type"));
            for (Element f : ConfigCheck.children(a, "forward"))
                m.addForward(new ActionForward(f.getAttribute("name"), f.getAttribute("path")));
            return m;
        }
        throw new AssertionError("no mapping for " + path);
    }

    static HttpServletRequest request(Map<String, String[]> params, Map<String, Object> attributes) {
        return (HttpServletRequest) Proxy.newProxyInstance(
            ActionProof.class.getClassLoader(), new Class<?>[] {HttpServletRequest.class}, (proxy, m, a) -> {
                switch (m.getName()) {
                case "getParameter": {
                    String[] v = params.get((String) a[0]);
                    return v == null ? null : v[0];
                }
                case "getParameterValues": return params.get((String) a[0]);
                case "getParameterMap": return params;
                case "getParameterNames": return Collections.enumeration(params.keySet());
                case "getAttribute": return attributes.get((String) a[0]);
                case "setAttribute": attributes.put((String) a[0], a[1]); return null;
                case "removeAttribute": attributes.remove((String) a[0]); return null;
                case "getAttributeNames": return Collections.enumeration(attributes.keySet());
                case "getMethod": return "POST";
                case "toString": return "stand-in request " + params.keySet();
                case "hashCode": return System.identityHashCode(proxy);
                case "equals": return proxy == a[0];
                default:
                    Class<?> r = m.getReturnType();
                    if (r == boolean.class) return false;
                    if (r == int.class) return 0;
                    if (r == long.class) return 0L;
                    return null;
                }
            });
    }

    void run() throws Exception {
        con = DriverManager.getConnection(url, "sa", "");
        createTable();
        seed();
        ActionMapping mapping = mapping();
        Column key = column("key");
        Column second = column("second");
        check(key != null, "no key column " + keyField);

        Map<String, String[]> params = new LinkedHashMap<>();
        boolean badNumber = act.equals("BadNumber");
        if (badNumber)
            params.put("Act", new String[] {"Add"});
        else if (!act.equals("none") && !act.equals("BadOrder"))
            params.put("Act", new String[] {act});
        if (act.equals("BadOrder"))
            params.put("Order", new String[] {"1 desc"});
        boolean byKey = act.equals("FindEdit") || act.equals("Detail") || act.equals("Edit") || act.equals("Del");
        if (byKey) {
            params.put(key.property, new String[] {text(value(key, 0))});
            if (second != null)
                params.put(second.property, new String[] {text(value(second, 0))});
        }
        if (act.equals("Add") || act.equals("Edit"))
            for (Column c : columns)
                if (c.role.equals("plain") || (act.equals("Add") && c.role.equals("second")))
                    params.put(c.property, new String[] {text(value(c, 1))});
        int numbers = 0;
        if (badNumber)
            for (Column c : columns)
                if (c.role.equals("plain") && isNumber(c.javaType)) {
                    params.put(c.property, new String[] {"12,5"});
                    numbers++;
                }
        check(!badNumber || numbers > 0, "BadNumber needs a number field beside the keys");

        Map<String, Object> attributes = new HashMap<>();
        HttpServletRequest req = request(params, attributes);
        HttpServletResponse resp = (HttpServletResponse) Proxy.newProxyInstance(
            ActionProof.class.getClassLoader(), new Class<?>[] {HttpServletResponse.class}, (p, m, a) -> null);
        Action action = (Action) Class.forName(mapping.getType()).getDeclaredConstructor().newInstance();
        if (badNumber) {
            // The action stops with the parse error before anything reaches the database.
            try {
                action.execute(mapping, null, req, resp);
                throw new AssertionError("an Add with \"12,5\" in a number field did not throw");
            } catch (NumberFormatException expectedError) {
                check(rows().size() == 1, "rows after the refused Add: " + rows().size());
                System.out.println("ok: " + className + " BadNumber threw " + expectedError);
                return;
            }
        }
        ActionForward forward = action.execute(mapping, null, req, resp);

        Map<String, String> expected = new HashMap<>();
        expected.put("FindAdd", "FindAdd");
        expected.put("Add", "FindEdit");
        expected.put("FindEdit", "FindEdit");
        String want = expected.getOrDefault(act, "List");
        String diagnosis = " (Msg: " + attributes.get("Msg") + ")";
        check(forward != null, "no forward" + diagnosis);
        check(forward.getName().equals(want), "forward " + forward.getName() + ", expected " + want + diagnosis);
        for (String a : new String[] {"OrderInput", "CurPageInput", "ConditionInput"})
            check(attributes.get(a) instanceof String, "attribute " + a + " not set");

        List<Map<String, Object>> rows = rows();
        Object bean = attributes.get(className);
        Method getKey = voClass.getMethod("get" + key.property);
        switch (act) {
        case "Add": {
            check(rows.size() == 2, "rows after Add: " + rows.size() + diagnosis);
            check(bean != null, "no stored value object in the request");
            Object newKey = getKey.invoke(bean);
            check(!text(newKey).equals(text(value(key, 0))), "Add kept the seeded key " + newKey);
            boolean found = false;
            for (Map<String, Object> row : rows)
                if (text(row.get(key.name)).trim().equals(text(newKey).trim())) {
                    found = true;
                    for (Column c : columns)
                        if (!c.role.equals("key"))
                            check(text(row.get(c.name)).equals(text(value(c, 1))),
                                  "stored " + c.name + " = " + row.get(c.name));
                }
            check(found, "no stored row with the new key " + newKey);
            break;
        }
        case "FindEdit":
        case "Detail":
            check(bean != null, act + " put no record into the request");
            check(text(getKey.invoke(bean)).equals(text(value(key, 0))), "found key " + getKey.invoke(bean));
            break;
        case "Edit":
            check(rows.size() == 1, "rows after Edit: " + rows.size());
            for (Column c : columns)
                if (c.role.equals("plain"))
                    check(text(rows.get(0).get(c.name)).equals(text(value(c, 1))),
                          "after Edit " + c.name + " = " + rows.get(0).get(c.name) + diagnosis);
            break;
        case "Del":
            check(rows.isEmpty(), "rows after Del: " + rows.size() + diagnosis);
            break;
        default:
            check(rows.size() == 1, "rows: " + rows.size());
        }
        if (want.equals("List")) {
            Object list = attributes.get("a" + className);
            check(list instanceof Object[], "no list a" + className + diagnosis);
            int listed = ((Object[]) list).length;
            check(listed == rows.size(), "listed " + listed + " of " + rows.size() + " rows");
            check(attributes.get("PageInput") instanceof String, "no PageInput");
            check(attributes.get("PagesControl") != null, "no PagesControl");
        }
        System.out.println("ok: " + className + " " + act + " -> " + forward);
    }

    static boolean isNumber(Class<?> type) {
        return type == int.class || type == long.class || type == BigDecimal.class;
    }

    public static void main(String[] args) throws Exception {
        new ActionProof(args).run();
    }
}
