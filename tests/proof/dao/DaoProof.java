import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.math.BigDecimal;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.ResultSet;
import java.sql.Statement;
import java.sql.Timestamp;
import java.sql.Types;
import java.time.LocalDateTime;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

import com.domain.DoFunction;
import org.tarnel.dbconn.DbConn;

/**
 * Drives a generated data-access class against a real database through its public methods.
 *
 * Usage: java -Dorvane.jdbc.url=URL [-Dorvane.proof.original=true] DaoProof DDL_FILE VO_CLASS TABLE KEY
 *            KEY_LENGTH [SECOND_KEY]
 *
 * With orvane.proof.original the DDL file is the user's own script, as SQL*Plus runs it (its
 * client commands skipped), and each value fills its column as that script made it: a long
 * key starts near the top of its precision, a number gets the column's scale as fraction.
 * The value object's private fields (except Msg) are the columns; each record n gets values
 * derived from n, so every step can check what it reads back. Any failure ends the run with
 * exit code 1 and the DAO's Msg, which is where the generated code leaves swallowed SQL errors.
 */
public class DaoProof {
    static final int RECORDS = 25;
    static final String SECOND_MAIN = "main", SECOND_OTHER = "other";
    // Long keys start beyond int's range: insertMax must count on from there.
    static final long LONG_KEY_BASE = 5_000_000_000L;
    // A NUMBER(19) key from the user's script holds values up to Long.MAX_VALUE.
    static final long LONG_KEY_TOP = 9_000_000_000_000_000_000L;
    static final boolean ORIGINAL = Boolean.getBoolean("orvane.proof.original");

    final Class<?> vo, dao;
    final String table, key, second;
    final int keyLength;
    final List<Field> columns = new ArrayList<>();
    // Precision, scale and JDBC type of each column as the table was created (original script only).
    final Map<String, int[]> sizes = new HashMap<>();
    final Object access; // an instance of the DAO without a connection of its own
    String step = "start";

    DaoProof(String voName, String table, String key, int keyLength, String second) throws Exception {
        vo = Class.forName(voName);
        dao = Class.forName(voName + "DAO");
        this.table = table;
        this.key = key;
        this.keyLength = keyLength;
        this.second = second;
        for (Field f : vo.getDeclaredFields())
            if (Modifier.isPrivate(f.getModifiers()) && !f.getName().equals("Msg")) {
                f.setAccessible(true);
                columns.add(f);
            }
        access = dao.getConstructor().newInstance();
    }

    void readSizes() throws Exception {
        try (Connection con = DriverManager.getConnection(System.getProperty(DbConn.URL), "sa", "");
             ResultSet rs = con.getMetaData().getColumns(null, null, table.toUpperCase(), null)) {
            while (rs.next())
                sizes.put(rs.getString("COLUMN_NAME").toUpperCase(),
                          new int[] {rs.getInt("COLUMN_SIZE"), rs.getInt("DECIMAL_DIGITS"), rs.getInt("DATA_TYPE")});
        }
        for (Field f : columns) {
            String name = f.getName();
            expect(sizes.containsKey(name.toUpperCase()), "the script made no column " + name + " in " + table);
            if (!ORIGINAL)
                continue;
            // The user's column decides what the value object must hold.
            if (scale(name) > 0)
                expect(f.getType() == BigDecimal.class, name + " is a " + f.getType().getSimpleName()
                       + ", which drops the column's " + scale(name) + " decimals");
            boolean decimal = sizes.get(name.toUpperCase())[2] == Types.NUMERIC || sizes.get(name.toUpperCase())[2] == Types.DECIMAL;
            if (f.getType() == int.class && decimal)
                expect(precision(name) <= 9, name + " is an int, which cannot hold the column's " + precision(name) + " digits");
        }
    }

    int precision(String column) {
        return sizes.get(column.toUpperCase())[0];
    }

    int scale(String column) {
        return sizes.get(column.toUpperCase())[1];
    }

    public static void main(String[] args) throws Exception {
        if (args.length < 5 || args.length > 6) {
            System.err.println("usage: DaoProof DDL_FILE VO_CLASS TABLE KEY KEY_LENGTH [SECOND_KEY]");
            System.exit(2);
        }
        runScript(args[0]);
        DaoProof p = new DaoProof(args[1], args[2], args[3], Integer.parseInt(args[4]), args.length == 6 ? args[5] : null);
        try {
            p.run();
        } catch (AssertionError e) {
            System.err.println("FAILED at " + p.step + ": " + e.getMessage());
            System.err.println("DAO Msg: " + p.daoMsg());
            System.exit(1);
        }
        System.out.println("passed: " + args[1] + "DAO");
    }

    // Statements end with ";" at the end of a line, or, as in a generated Oracle script that has
    // no semicolons, a new statement begins with a line "select "; "--" lines are comments.
    static void runScript(String file) throws Exception {
        StringBuilder text = new StringBuilder();
        for (String line : Files.readAllLines(Paths.get(file), StandardCharsets.UTF_8))
            if (!line.trim().startsWith("--") && !(ORIGINAL && isClientCommand(line)))
                text.append(line).append('\n');
        try (Connection con = DriverManager.getConnection(System.getProperty(DbConn.URL), "sa", "");
             Statement st = con.createStatement()) {
            for (String sql : text.toString().replace("\nselect ", ";\nselect ").split(";\\s*\n"))
                if (!sql.trim().isEmpty())
                    st.execute(sql);
        }
    }

    // SQL*Plus commands of an export script; they end at the line's end, not at a semicolon.
    static boolean isClientCommand(String line) {
        String word = line.trim().split("\\s+", 2)[0].toLowerCase();
        return word.equals("prompt") || word.equals("set") || word.equals("spool") || word.equals("show");
    }

    void run() throws Exception {
        List<Object> stored = new ArrayList<>();

        // Orvane's own script keeps the scale too: the value object must hold what its column does.
        step = "the columns of the script";
        readSizes();

        step = "insertMax";
        Object start = null;
        if (typeOf(key) == long.class) {
            start = record(0, 0);
            expect(((Long) call(access, "insertAll", start)) == 1L, "insertAll of the start key did not return 1");
        }
        for (int n = 1; n <= RECORDS; n++) {
            Object r = record(n, 0);
            set(r, key, typeOf(key) == int.class ? (Object) 0 : typeOf(key) == long.class ? (Object) 0L : null); // insertMax must fill it
            expect(((Long) call(access, "insertMax", r)) == 1L, "record " + n + ": insertMax did not return 1");
            expect(keyOf(n).equals(get(r, key)),
                   "record " + n + ": insertMax put key " + get(r, key) + " into the object, expected " + keyOf(n));
            stored.add(r);
        }
        if (start != null) {
            expectSame(find(0), start, "the record of the start key");
            long removed = (Long) dao.getMethod("executeUpdate", String.class)
                               .invoke(access, "delete from " + table + " where " + key + "=" + literal(keyOf(0)));
            expect(removed == 1L, "executeUpdate removed " + removed + " records of the start key");
        }
        expectNoMsg();

        step = "find";
        for (int n = 1; n <= RECORDS; n++)
            expectSame(find(n), stored.get(n - 1), "record " + n);
        expect(find(RECORDS + 1) == null, "a key that was never stored was found");
        if (second != null)
            expect(find(keyOf(1), secondOf(RECORDS)) == null, "record 1 was found under another second key");
        expectNoMsg();

        step = "update";
        Object changed = record(7, 1);
        expect((Boolean) call(access, "update", changed), "update of record 7 did not change one record");
        expectSame(find(7), changed, "record 7 after update");
        expectSame(find(8), stored.get(7), "record 8 after the update of record 7");
        stored.set(6, changed);
        if (second != null) {
            Object stranger = record(9, 1);
            set(stranger, second, secondOf(RECORDS));
            expect(!(Boolean) call(access, "update", stranger), "update matched record 9 under another second key");
            expectSame(find(9), stored.get(8), "record 9 after an update under another second key");
        }
        expectNoMsg();

        step = "findAll";
        Object[] all = (Object[]) dao.getMethod("findAll").invoke(null);
        expect(all.length == RECORDS, "findAll returned " + all.length + " records");
        for (int i = 0; i < RECORDS; i++)
            expectSame(all[i], stored.get(RECORDS - 1 - i), "findAll position " + i + " (key descending)");
        expectNoMsg();

        step = "findByCond with paging";
        String order = "order by " + key + " ASC";
        DoFunction paging = new DoFunction();
        paging.setRowOfPage(10);
        paging.setCurPage(2);
        expect(paging.getPages(paging.getRowOfPage(), table, "") == 3, "DoFunction counts not 3 pages");
        expect(paging.getRow() == RECORDS, "DoFunction counts " + paging.getRow() + " rows");
        expect(paging.getStartRow() == 11, "page 2 does not start at row 11");
        Object[] page = findByCond(paging, order);
        expect(page.length == 10, "page 2 holds " + page.length + " records");
        for (int i = 0; i < 10; i++)
            expectSame(page[i], stored.get(10 + i), "page 2 position " + i);
        paging.setCurPage(3);
        page = findByCond(paging, order);
        expect(page.length == 5, "the last page holds " + page.length + " records, not 5");
        expectSame(page[0], stored.get(20), "page 3 position 0");
        paging.setCurPage(1);
        page = findByCond(paging, " and " + key + " > " + literal(keyOf(20)) + " " + order);
        expect(page.length == 5, "page 1 of keys above record 20 holds " + page.length + " records");
        expectSame(page[4], stored.get(24), "page 1 of keys above record 20, position 4");
        expectNoMsg();

        step = "findByCond";
        Object[] found = (Object[]) dao.getMethod("findByCond", String.class).invoke(null, order);
        expect(found.length == RECORDS, "findByCond returned " + found.length + " of " + RECORDS + " records");
        for (int i = 0; i < RECORDS; i++)
            expectSame(found[i], stored.get(i), "findByCond position " + i);
        found = (Object[]) dao.getMethod("findByCond", String.class)
                    .invoke(null, " and " + key + " <= " + literal(keyOf(3)) + " " + order);
        expect(found.length == 3, "findByCond of the first three keys returned " + found.length + " records");
        expectNoMsg();

        step = "insertAll and executeUpdate";
        Object extra = record(90, 0);
        expect(((Long) call(access, "insertAll", extra)) == 1L, "insertAll did not return 1");
        expectSame(find(90), extra, "the record stored by insertAll");
        long removed = (Long) dao.getMethod("executeUpdate", String.class)
                           .invoke(access, "delete from " + table + " where " + key + "=" + literal(keyOf(90)));
        expect(removed == 1L, "executeUpdate removed " + removed + " records");
        expect(find(90) == null, "the record of insertAll is still there after executeUpdate");
        expectNoMsg();

        step = "caller's connection";
        DbConn pool = new DbConn();
        Connection own = pool.getConnection();
        Object bound = dao.getConstructor(Connection.class).newInstance(own);
        Object again = record(12, 2);
        expect((Boolean) call(bound, "update", again), "update on the caller's connection did not change one record");
        expect(!own.isClosed(), "the DAO closed the connection that its caller gave it");
        pool.freeConnection(own);
        expectSame(find(12), again, "record 12 after the update on the caller's connection");
        stored.set(11, again);
        expectNoMsg();

        step = "delete over a key array";
        String[] keys = {text(keyOf(1)), text(keyOf(2)), text(keyOf(3)), text(keyOf(RECORDS))};
        boolean deleted = second == null
                              ? (Boolean) dao.getMethod("delete", String[].class).invoke(access, (Object) keys)
                              : (Boolean) dao.getMethod("delete", String[].class, String.class)
                                    .invoke(access, keys, text(secondOf(1)));
        expect(deleted, "the array delete did not answer true");
        for (int n = 1; n <= 3; n++)
            expect(find(n) == null, "record " + n + " is still there after the array delete");
        if (second != null)
            expectSame(find(RECORDS), stored.get(RECORDS - 1), "record " + RECORDS + " (another second key)");
        else
            expect(find(RECORDS) == null, "record " + RECORDS + " is still there after the array delete");
        expectSame(find(4), stored.get(3), "record 4 after the array delete");
        expectNoMsg();

        step = "connections";
        expect(DbConn.openConnections() == 0, DbConn.openConnections() + " connections were not freed");
    }

    // Record n: every column gets a value derived from n and from the variant (0 as inserted,
    // others as updated); the key is n in the key's form, the second key groups the records.
    Object record(int n, int variant) throws Exception {
        Object r = vo.getConstructor().newInstance();
        for (Field f : columns) {
            String name = f.getName();
            Object value;
            if (name.equals(key))
                value = keyOf(n);
            else if (name.equals(second))
                value = secondOf(n);
            else if (f.getType() == int.class)
                value = n * 10 + variant;
            else if (f.getType() == long.class)
                value = ORIGINAL ? longBase(name) + n * 10 + variant
                                 : n * 10_000_000_019L + variant; // beyond int's range from record 1
            else if (f.getType() == BigDecimal.class)
                value = ORIGINAL || !holdsBigFraction(name) ? fitting(name, n, variant)
                                 : new BigDecimal((9_876_543_210L + n) + "." + (10 + n + variant) + "7"); // and a fraction
            else if (f.getType() == String.class)
                value = ORIGINAL ? fitting("值" + variant + "-" + n, precision(name)) : "值" + variant + "-" + n;
            else if (f.getType() == Timestamp.class)
                value = Timestamp.valueOf(LocalDateTime.of(2024, 1, 1, 0, 0).plusDays(n).plusHours(variant));
            else
                throw new AssertionError("column " + name + " has a type the proof does not know: " + f.getType());
            set(r, name, value);
        }
        return r;
    }

    // Whether the column takes 9,876,543,210 and more with a fraction of four digits: a FLOAT,
    // a NUMBER without precision, a NUMBER(p,s) wide enough.
    boolean holdsBigFraction(String column) {
        int type = sizes.get(column.toUpperCase())[2];
        boolean decimal = type == Types.NUMERIC || type == Types.DECIMAL;
        return precision(column) - scale(column) >= 14 && (!decimal || scale(column) >= 4);
    }

    // The largest of the proof's long bases that the column holds: values that int cannot.
    long longBase(String column) {
        int p = precision(column);
        return p >= 19 ? LONG_KEY_TOP : p >= 10 ? LONG_KEY_BASE : 0;
    }

    // A number with every integer digit the column allows (1234567890 for NUMBER(12,2)) and a
    // fraction of its full scale.
    BigDecimal fitting(String column, int n, int variant) {
        int p = precision(column), s = scale(column), whole = Math.min(p - s, 18);
        long integer = whole >= 4 ? Long.parseLong("123456789012345678".substring(0, whole)) + n * 10 + variant
                                  : (n * 10 + variant) % (long) Math.pow(10, Math.max(whole, 0));
        String fraction = s == 0 ? "" : String.format("%02d", (12 + n + variant) % 100);
        fraction = fraction.length() >= s ? fraction.substring(0, s) : fraction + "7".repeat(s - fraction.length());
        return new BigDecimal(integer + (s == 0 ? "" : "." + fraction));
    }

    static String fitting(String text, int length) {
        return text.length() <= length ? text : text.substring(0, length);
    }

    Object keyOf(int n) throws Exception {
        if (typeOf(key) == long.class)
            return (ORIGINAL ? longBase(key) : LONG_KEY_BASE) + n;
        return typeOf(key) == int.class ? (Object) n : String.format("%0" + keyLength + "d", n);
    }

    // Record RECORDS has a second key of its own, all others share one.
    Object secondOf(int n) throws Exception {
        String group = n == RECORDS ? SECOND_OTHER : SECOND_MAIN;
        if (typeOf(second) == long.class)
            return (ORIGINAL ? longBase(second) : LONG_KEY_BASE) + (n == RECORDS ? 2 : 1);
        return typeOf(second) == int.class ? (Object) (n == RECORDS ? 2 : 1) : group;
    }

    static String text(Object value) {
        return String.valueOf(value);
    }

    static String literal(Object value) {
        return value instanceof String ? "'" + value + "'" : String.valueOf(value);
    }

    Object find(int n) throws Exception {
        return second == null ? find(keyOf(n), null) : find(keyOf(n), secondOf(n));
    }

    Object find(Object k, Object s) throws Exception {
        if (second == null)
            return dao.getMethod("find", typeOf(key)).invoke(null, k);
        return dao.getMethod("find", typeOf(key), typeOf(second)).invoke(null, k, s);
    }

    Object[] findByCond(DoFunction paging, String condition) throws Exception {
        return (Object[]) dao.getMethod("findByCond", DoFunction.class, String.class).invoke(null, paging, condition);
    }

    Object call(Object target, String method, Object arg) throws Exception {
        try {
            return dao.getMethod(method, vo).invoke(target, arg);
        } catch (InvocationTargetException e) {
            throw new AssertionError(method + " threw " + e.getCause(), e.getCause());
        }
    }

    Class<?> typeOf(String column) throws Exception {
        return vo.getDeclaredField(column).getType();
    }

    Object get(Object r, String column) throws Exception {
        return vo.getMethod("get" + column).invoke(r);
    }

    // Through the setters, as the action fills a value object.
    void set(Object r, String column, Object value) throws Exception {
        vo.getMethod("set" + column, typeOf(column)).invoke(r, value);
    }

    // Compares through the getters, as the pages read a value object.
    void expectSame(Object actual, Object wanted, String what) throws Exception {
        expect(actual != null, what + ": not found");
        for (Field f : columns) {
            Object a = get(actual, f.getName()), w = get(wanted, f.getName());
            // A number column keeps the value, not the written scale.
            boolean same = a instanceof BigDecimal && w instanceof BigDecimal
                               ? ((BigDecimal) a).compareTo((BigDecimal) w) == 0
                               : a == null ? w == null : a.equals(w);
            expect(same, what + ": " + f.getName() + " is " + a + ", expected " + w);
        }
    }

    void expectNoMsg() throws Exception {
        expect(daoMsg().isEmpty(), "the DAO caught an SQL error");
    }

    String daoMsg() {
        try {
            return String.valueOf(dao.getField("Msg").get(null));
        } catch (ReflectiveOperationException e) {
            return "(no Msg: " + e + ")";
        }
    }

    static void expect(boolean condition, String message) {
        if (!condition)
            throw new AssertionError(message);
    }
}
