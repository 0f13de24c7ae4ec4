import java.io.File;
import java.lang.reflect.Proxy;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.Statement;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.servlet.http.HttpServletRequest;
import javax.servlet.http.HttpServletResponse;
import org.apache.struts.action.Action;
import org.apache.struts.action.ActionForward;
import org.apache.struts.action.ActionMapping;
import org.tarnel.dbconn.DbConn;

/**
 * Sends very long conditions to a compiled generated action: the list request must check them
 * without a StackOverflowError, pass the well-formed ones on to the SQL and drop the others
 * (those of more terms than the list page has search boxes too).
 * The SQL is seen through the recording driver of the test server.
 *
 * Usage: LongCondition EXPORTDIR CLASSNAME FIELD
 */
public class LongCondition {
    static final int N = 100_000;

    static void check(boolean ok, String what) {
        if (!ok)
            throw new AssertionError(what);
    }

    static String repeat(String s, int n) {
        StringBuilder b = new StringBuilder(s.length() * n);
        for (int i = 0; i < n; i++)
            b.append(s);
        return b.toString();
    }

    static HttpServletRequest request(Map<String, String> params, Map<String, Object> attributes) {
        return (HttpServletRequest) Proxy.newProxyInstance(LongCondition.class.getClassLoader(),
            new Class<?>[] {HttpServletRequest.class}, (p, m, a) -> {
                switch (m.getName()) {
                case "getParameter": return params.get((String) a[0]);
                case "getParameterValues": {
                    String v = params.get((String) a[0]);
                    return v == null ? null : new String[] {v};
                }
                case "getAttribute": return attributes.get((String) a[0]);
                case "setAttribute": attributes.put((String) a[0], a[1]); return null;
                case "getHeader": return null; // a client that names no page it comes from
                default: throw new UnsupportedOperationException(m.getName());
                }
            });
    }

    public static void main(String[] args) throws Exception {
        File dir = new File(args[0], args[1]);
        String cls = args[1];
        String field = args[2];
        DriverManager.registerDriver(new E2eServer.RecordingDriver());
        System.setProperty(DbConn.URL, E2eServer.LOG_PREFIX + E2eServer.H2_URL);
        Connection keep = DriverManager.getConnection(E2eServer.H2_URL, "sa", "");
        File sql = dir.listFiles((d, n) -> n.endsWith(".sql"))[0];
        String script = new String(Files.readAllBytes(sql.toPath()), StandardCharsets.UTF_8);
        try (Statement st = keep.createStatement()) {
            st.execute(script.substring(0, script.indexOf("\nselect ")));
        }
        String source = new String(Files.readAllBytes(new File(dir, cls + "Action.java").toPath()), StandardCharsets.UTF_8);
        Matcher pkg = Pattern.compile("package\\s+([\\w.]+);").matcher(source);
        check(pkg.find(), "no package in the action");
        Action action = (Action) Class.forName(pkg.group(1) + "." + cls + "Action").getDeclaredConstructor().newInstance();
        ActionMapping mapping = new ActionMapping();
        mapping.addForward(new ActionForward("List", "/list.jsp"));
        HttpServletResponse response = (HttpServletResponse) Proxy.newProxyInstance(LongCondition.class.getClassLoader(),
            new Class<?>[] {HttpServletResponse.class}, (p, m, a) -> null);

        String escape = " escape '\\'";
        String quotes = " and " + field + " like '%" + repeat("''", N) + "%'" + escape;
        String escaped = " and " + field + " like '%" + repeat("\\%\\_\\\\", N) + "%'" + escape;
        String term = " and " + field + " like '%a%'" + escape;
        String terms = repeat(term, N);
        // name, condition, whether it may reach the SQL
        Object[][] cases = {
            {"100,000 doubled quotes", quotes, true},
            {"100,000 escaped %, _ and \\", escaped, true},
            // At most one term per search box of the list page (the table has three fields).
            {"three terms", repeat(term, 3), true},
            {"four terms", repeat(term, 4), false},
            {"100,000 repeated terms", terms, false},
            {"100,000 doubled quotes, then one lone quote", quotes + " or '1'='1'", false},
            {"100,000 escaped characters, then a lone backslash",
             " and " + field + " like '%" + repeat("\\%", N) + "\\a%'" + escape, false},
            {"100,000 repeated terms, then or 1=1", terms + " or 1=1", false},
        };
        List<String> failures = new ArrayList<>();
        for (Object[] c : cases) {
            String name = (String) c[0];
            String condition = (String) c[1];
            boolean passes = (Boolean) c[2];
            synchronized (E2eServer.class) {
                E2eServer.statements.clear();
            }
            Map<String, String> params = new HashMap<>();
            params.put("Condition", condition);
            Map<String, Object> attributes = new HashMap<>();
            try {
                ActionForward f = action.execute(mapping, null, request(params, attributes), response);
                check(f != null && f.getName().equals("List"), name + ": forward " + f);
            } catch (StackOverflowError e) {
                failures.add(name + ": StackOverflowError");
                continue;
            }
            boolean reached = false;
            synchronized (E2eServer.class) {
                for (String s : E2eServer.statements)
                    reached |= s.contains(condition);
            }
            String pageInput = String.valueOf(attributes.get("PageInput"));
            if (reached != passes)
                failures.add(name + (passes ? ": dropped, but it is what the list page builds" : ": reached the SQL"));
            else if (passes != pageInput.contains("like '%"))
                failures.add(name + ": the page does not carry the condition as the SQL did");
            else
                System.out.println("ok: " + name + (passes ? " reached the SQL" : " dropped"));
        }

        // Control: the same check written without possessive quantifiers does overflow, so the
        // cases above do test the stack.
        boolean overflowed = false;
        try {
            quotes.matches("( and (?:" + field + ") like '%(?:[^'\\\\%_]|''|\\\\[\\\\%_])*%' escape '\\\\')*");
        } catch (StackOverflowError e) {
            overflowed = true;
        }
        check(overflowed, "control: the plain pattern did not overflow; the condition is not long enough");
        keep.close();
        if (!failures.isEmpty()) {
            failures.forEach(System.out::println);
            System.exit(1);
        }
        System.out.println("LongCondition: all cases passed");
    }
}
