import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.math.BigDecimal;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.PreparedStatement;
import java.sql.ResultSet;
import java.sql.Statement;
import java.util.Arrays;

import org.tarnel.dbconn.DbConn;

/**
 * Real data through the generated data-access classes of an imported script, on H2 in Oracle
 * mode: the tables made by Orvane's own Oracle script keep a scale, a NULL and both key columns;
 * in a table made by the user's script, a binary column the import left out is untouched by an
 * update. Usage: RealDataProof MEASURE_SQL SESSION_ATTR_SQL USER_SCRIPT PACKAGE
 */
public class RealDataProof {
    static String pkg;

    public static void main(String[] args) throws Exception {
        pkg = args[3];
        try {
            System.setProperty(DbConn.URL, "jdbc:h2:mem:real_orvane;MODE=Oracle;DB_CLOSE_DELAY=-1");
            runScript(args[0]);
            runScript(args[1]);
            scaleAndNull();
            twoColumnKey();
            System.setProperty(DbConn.URL, "jdbc:h2:mem:real_user;MODE=Oracle;DB_CLOSE_DELAY=-1");
            runScript(args[2]);
            binaryUntouched();
        } catch (AssertionError e) {
            System.err.println("FAILED: " + e.getMessage());
            System.exit(1);
        }
        System.out.println("passed: scale, NULL, both key columns, binary column untouched");
    }

    static void expect(boolean ok, String what) {
        if (!ok)
            throw new AssertionError(what);
    }

    // Statements end with ";" at a line's end, or, in a generated script, the next one begins
    // with a line "select "; "--" lines are comments.
    static void runScript(String file) throws Exception {
        StringBuilder text = new StringBuilder();
        for (String line : Files.readAllLines(Paths.get(file), StandardCharsets.UTF_8))
            if (!line.trim().startsWith("--"))
                text.append(line).append('\n');
        try (Connection con = DriverManager.getConnection(System.getProperty(DbConn.URL), "sa", "");
             Statement st = con.createStatement()) {
            for (String sql : text.toString().replace("\nselect ", ";\nselect ").split(";\\s*\n"))
                if (!sql.trim().isEmpty())
                    st.execute(sql);
        }
    }

    static Class<?> cls(String name) throws Exception { return Class.forName(pkg + "." + name); }

    static Object vo(String name) throws Exception { return cls(name).getConstructor().newInstance(); }

    static void set(Object vo, String field, Object value) throws Exception {
        Class<?> type = vo.getClass().getDeclaredField(field).getType();
        vo.getClass().getMethod("set" + field, type).invoke(vo, value);
    }

    static Object get(Object vo, String field) throws Exception {
        return vo.getClass().getMethod("get" + field).invoke(vo);
    }

    static Object call(String dao, String method, Object... args) throws Exception {
        Class<?> c = cls(dao);
        for (Method m : c.getMethods())
            if (m.getName().equals(method) && m.getParameterCount() == args.length) {
                boolean fits = true;
                for (int i = 0; i < args.length; ++i) {
                    Class<?> p = m.getParameterTypes()[i];
                    fits &= p.isPrimitive() ? args[i] instanceof Integer && p == int.class : p.isInstance(args[i]);
                }
                if (!fits)
                    continue;
                try {
                    Object target = java.lang.reflect.Modifier.isStatic(m.getModifiers()) ? null : c.getConstructor().newInstance();
                    return m.invoke(target, args);
                } catch (InvocationTargetException e) {
                    throw new AssertionError(method + " threw " + e.getCause());
                }
            }
        throw new AssertionError(dao + " has no " + method + " for these arguments");
    }

    static String msg(String dao) throws Exception { return String.valueOf(cls(dao).getField("Msg").get(null)); }

    static void expectNumber(Object actual, String wanted, String what) {
        expect(actual instanceof BigDecimal && ((BigDecimal) actual).compareTo(new BigDecimal(wanted)) == 0,
               what + " reads back as " + actual + ", not " + wanted);
    }

    static void scaleAndNull() throws Exception {
        expect(Arrays.stream(cls("Measure").getDeclaredFields()).noneMatch(f -> f.getName().equals("PHOTO")),
               "the binary column PHOTO is in the value object");
        String[][] rows = {{"1", "1234.5678", "999.97"}, {"2", "0.0001", "-0.05"}};
        for (String[] row : rows) {
            Object m = vo("Measure");
            set(m, "MEASURE_ID", Integer.parseInt(row[0]));
            set(m, "AMOUNT", new BigDecimal(row[1]));
            set(m, "RATE", new BigDecimal(row[2]));
            set(m, "NOTE", "first");
            // PARENT_ID and SORT_ORDER stay null: no parent, no order.
            expect((Long) call("MeasureDAO", "insertAll", m) == 1L, "insertAll of MEASURE " + row[0] + ": " + msg("MeasureDAO"));
        }
        for (String[] row : rows) {
            int id = Integer.parseInt(row[0]);
            Object found = call("MeasureDAO", "find", id);
            expect(found != null, "MEASURE " + id + " not found: " + msg("MeasureDAO"));
            expectNumber(get(found, "AMOUNT"), row[1], "AMOUNT of MEASURE " + id);
            expectNumber(get(found, "RATE"), row[2], "RATE of MEASURE " + id);
            expect(get(found, "PARENT_ID") == null, "PARENT_ID NULL reads back as " + get(found, "PARENT_ID"));
            expect(get(found, "SORT_ORDER") == null, "SORT_ORDER NULL reads back as " + get(found, "SORT_ORDER"));
            // An edit of another field writes the NULLs back as NULL.
            set(found, "NOTE", "edited");
            expect((Boolean) call("MeasureDAO", "update", found), "update of MEASURE " + id + ": " + msg("MeasureDAO"));
            Object again = call("MeasureDAO", "find", id);
            expect("edited".equals(get(again, "NOTE")), "the update did not change NOTE");
            expectNumber(get(again, "AMOUNT"), row[1], "AMOUNT of MEASURE " + id + " after the update");
            expect(get(again, "PARENT_ID") == null && get(again, "SORT_ORDER") == null,
                   "after the update PARENT_ID is " + get(again, "PARENT_ID") + ", SORT_ORDER " + get(again, "SORT_ORDER"));
        }
        try (Connection con = DriverManager.getConnection(System.getProperty(DbConn.URL), "sa", "");
             ResultSet rs = con.createStatement().executeQuery("SELECT COUNT(*) FROM MEASURE WHERE PARENT_ID IS NULL AND SORT_ORDER IS NULL")) {
            rs.next();
            expect(rs.getInt(1) == 2, "the database holds " + rs.getInt(1) + " rows with both NULLs, not 2");
        }
    }

    static void twoColumnKey() throws Exception {
        for (String name : new String[] {"colour", "size"}) {
            Object a = vo("SessionAttr");
            set(a, "SESSION_ID", "s-1");
            set(a, "ATTR_NAME", name);
            set(a, "ATTR_VALUE", name + " value");
            expect((Long) call("SessionAttrDAO", "insertAll", a) == 1L,
                   "insertAll of attribute " + name + " of one session: " + msg("SessionAttrDAO"));
        }
        Object size = call("SessionAttrDAO", "find", "s-1", "size");
        expect(size != null && "size value".equals(get(size, "ATTR_VALUE")), "the second attribute of the session is not found");
        expect((Boolean) call("SessionAttrDAO", "delete", "s-1", "colour"), "delete of one attribute: " + msg("SessionAttrDAO"));
        expect(call("SessionAttrDAO", "find", "s-1", "size") != null, "deleting one attribute removed the other");
    }

    static void binaryUntouched() throws Exception {
        byte[] bytes = {0, 1, 2, (byte) 0xC3, (byte) 0x28, (byte) 0xFF};
        try (Connection con = DriverManager.getConnection(System.getProperty(DbConn.URL), "sa", "");
             PreparedStatement ps = con.prepareStatement("INSERT INTO MEASURE (MEASURE_ID, AMOUNT, NOTE, PHOTO) VALUES (5, 1.5, 'x', ?)")) {
            ps.setBytes(1, bytes);
            ps.executeUpdate();
        }
        Object found = call("MeasureDAO", "find", 5);
        expect(found != null, "MEASURE 5 not found in the user's table: " + msg("MeasureDAO"));
        set(found, "NOTE", "saved");
        expect((Boolean) call("MeasureDAO", "update", found), "update in the user's table: " + msg("MeasureDAO"));
        try (Connection con = DriverManager.getConnection(System.getProperty(DbConn.URL), "sa", "");
             ResultSet rs = con.createStatement().executeQuery("SELECT PHOTO, NOTE FROM MEASURE WHERE MEASURE_ID = 5")) {
            expect(rs.next(), "MEASURE 5 is gone");
            expect("saved".equals(rs.getString(2)), "the update did not reach the user's table");
            expect(Arrays.equals(rs.getBytes(1), bytes), "the update changed PHOTO to " + Arrays.toString(rs.getBytes(1)));
        }
    }
}
