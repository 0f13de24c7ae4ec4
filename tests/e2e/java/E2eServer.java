import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.PrintWriter;
import java.io.StringReader;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Proxy;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.sql.Connection;
import java.sql.Driver;
import java.sql.DriverManager;
import java.sql.DriverPropertyInfo;
import java.sql.PreparedStatement;
import java.sql.ResultSet;
import java.sql.ResultSetMetaData;
import java.sql.SQLException;
import java.sql.SQLFeatureNotSupportedException;
import java.sql.Statement;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.logging.Logger;
import javax.servlet.ServletException;
import javax.servlet.http.HttpServlet;
import javax.servlet.http.HttpServletRequest;
import javax.servlet.http.HttpServletResponse;
import javax.xml.parsers.DocumentBuilder;
import javax.xml.parsers.DocumentBuilderFactory;
import org.apache.catalina.Context;
import org.apache.catalina.connector.Connector;
import org.apache.catalina.startup.Tomcat;
import org.apache.struts.action.Action;
import org.apache.struts.action.ActionForward;
import org.apache.struts.action.ActionMapping;
import org.apache.tomcat.util.scan.StandardJarScanner;
import org.tarnel.dbconn.DbConn;
import org.xml.sax.InputSource;
import org.w3c.dom.Element;
import org.w3c.dom.NodeList;

/**
 * Runs the generated application: an embedded Tomcat on 127.0.0.1 (a free port) serves the
 * generated pages through Jasper, "*.do" goes through a small front controller that reads the
 * generated struts-config.xml files, and the data lives in H2 in Oracle mode, its tables made
 * by the generated Oracle scripts. Every SQL text the application sends is recorded.
 *
 * Usage: E2eServer WEBDIR BASEDIR EXPORTDIR
 *    or: E2eServer --project WEBDIR BASEDIR SQLDIR   (a project kept by orvane-gen sync: its one
 *        WEBDIR/WEB-INF/struts-config.xml, its scripts in SQLDIR)
 * Prints "PORT n" once it serves, and stops when its standard input closes.
 *
 * Besides the application, /__test/ lets the test see the database: rows?table=T (the rows
 * as JSON), sql (the recorded statements as JSON; clear=1 forgets them), msg?dao=CLASS (the
 * static Msg of a data-access class, as JSON), and a POST to seed
 * (table, cols, then the values row by row as repeated v; NULL_MARK for null).
 */
public class E2eServer {
    static final String H2_URL = "jdbc:h2:mem:e2e;MODE=Oracle;DB_CLOSE_DELAY=-1";
    static final String LOG_PREFIX = "jdbc:orvane-log:";
    static final String NULL_MARK = "\u0000NULL";

    static final List<String> statements = new ArrayList<>();

    static synchronized void record(String entry) {
        statements.add(entry);
    }

    /** A JDBC driver in front of H2 that records each statement text and each failure. */
    public static class RecordingDriver implements Driver {
        public boolean acceptsURL(String url) { return url != null && url.startsWith(LOG_PREFIX); }

        public Connection connect(String url, Properties info) throws SQLException {
            if (!acceptsURL(url))
                return null;
            Connection real = DriverManager.getConnection(url.substring(LOG_PREFIX.length()), info);
            return (Connection) wrap(real, Connection.class);
        }

        static Object wrap(Object target, Class<?> type) {
            InvocationHandler h = (proxy, method, args) -> {
                String name = method.getName();
                boolean sqlArg = args != null && args.length > 0 && args[0] instanceof String
                                 && (name.startsWith("prepare") || name.startsWith("execute") || name.equals("addBatch"));
                if (sqlArg)
                    record((String) args[0]);
                try {
                    Object result = method.invoke(target, args);
                    if (name.equals("createStatement"))
                        return wrap(result, Statement.class);
                    if (result instanceof PreparedStatement)
                        return wrap(result, PreparedStatement.class);
                    return result;
                } catch (InvocationTargetException e) {
                    if (e.getCause() instanceof SQLException)
                        record("ERROR " + e.getCause().getMessage());
                    throw e.getCause();
                }
            };
            return Proxy.newProxyInstance(E2eServer.class.getClassLoader(), new Class<?>[] {type}, h);
        }

        public DriverPropertyInfo[] getPropertyInfo(String url, Properties info) { return new DriverPropertyInfo[0]; }
        public int getMajorVersion() { return 1; }
        public int getMinorVersion() { return 0; }
        public boolean jdbcCompliant() { return false; }
        public Logger getParentLogger() throws SQLFeatureNotSupportedException { throw new SQLFeatureNotSupportedException(); }
    }

    /** Struts' part, as far as the generated actions need it: path -> action, forward -> page. */
    public static class FrontController extends HttpServlet {
        final Map<String, ActionMapping> mappings = new HashMap<>();
        final Map<String, Action> actions = new HashMap<>();

        FrontController(List<File> configs) throws Exception {
            DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
            f.setFeature("http://apache.org/xml/features/nonvalidating/load-external-dtd", false);
            for (File config : configs) {
                DocumentBuilder b = f.newDocumentBuilder();
                b.setEntityResolver((publicId, systemId) -> new InputSource(new StringReader("")));
                NodeList list = b.parse(config).getElementsByTagName("action");
                for (int i = 0; i < list.getLength(); i++) {
                    Element a = (Element) list.item(i);
                    ActionMapping m = new ActionMapping();
                    m.setPath(a.getAttribute("path"));
                    m.setType(a.getAttribute("type"));
                    NodeList fw = a.getElementsByTagName("forward");
                    for (int j = 0; j < fw.getLength(); j++) {
                        Element e = (Element) fw.item(j);
                        m.addForward(new ActionForward(e.getAttribute("name"), e.getAttribute("path")));
                    }
                    mappings.put(m.getPath(), m);
                }
            }
        }

        synchronized Action action(ActionMapping m) throws Exception {
            Action a = actions.get(m.getType());
            if (a == null) {
                a = (Action) Class.forName(m.getType()).getDeclaredConstructor().newInstance();
                actions.put(m.getType(), a);
            }
            return a;
        }

        protected void service(HttpServletRequest req, HttpServletResponse resp) throws ServletException, IOException {
            // The application's pages are UTF-8; its filter would say so before any parameter is read.
            req.setCharacterEncoding("UTF-8");
            String path = req.getServletPath();
            path = path.substring(0, path.length() - ".do".length());
            ActionMapping m = mappings.get(path);
            if (m == null) {
                resp.sendError(404, "no action mapped to " + path);
                return;
            }
            ActionForward forward;
            try {
                forward = action(m).execute(m, null, req, resp);
            } catch (RuntimeException e) {
                throw e;
            } catch (Exception e) {
                throw new ServletException(e);
            }
            if (forward == null)
                throw new ServletException("action " + m.getType() + " gave no forward");
            req.getRequestDispatcher(forward.getPath()).forward(req, resp);
        }
    }

    static String json(Object v) {
        if (v == null)
            return "null";
        if (v instanceof Number)
            return v.toString();
        StringBuilder s = new StringBuilder("\"");
        for (char c : v.toString().toCharArray()) {
            if (c == '"' || c == '\\')
                s.append('\\').append(c);
            else if (c < 0x20 || c > 0x7e)
                s.append(String.format("\\u%04x", (int) c));
            else
                s.append(c);
        }
        return s.append('"').toString();
    }

    static boolean plainName(String s) {
        return s != null && s.matches("[A-Za-z_][A-Za-z0-9_]*");
    }

    /** The test's view of the database. Only the test reaches it, on 127.0.0.1. */
    public static class TestServlet extends HttpServlet {
        protected void service(HttpServletRequest req, HttpServletResponse resp) throws ServletException, IOException {
            req.setCharacterEncoding("UTF-8");
            resp.setContentType("application/json; charset=UTF-8");
            String what = req.getPathInfo() == null ? "" : req.getPathInfo();
            StringBuilder out = new StringBuilder();
            try (Connection con = DriverManager.getConnection(H2_URL, "sa", "")) {
                if (what.equals("/rows")) {
                    String table = req.getParameter("table");
                    if (!plainName(table))
                        throw new ServletException("bad table name");
                    try (Statement st = con.createStatement();
                         ResultSet rs = st.executeQuery("select * from " + table + " order by 1")) {
                        ResultSetMetaData md = rs.getMetaData();
                        out.append('[');
                        while (rs.next()) {
                            out.append(out.length() > 1 ? ",{" : "{");
                            for (int i = 1; i <= md.getColumnCount(); i++)
                                out.append(i > 1 ? "," : "").append(json(md.getColumnName(i))).append(':')
                                   .append(json(rs.getObject(i)));
                            out.append('}');
                        }
                        out.append(']');
                    }
                } else if (what.equals("/sql")) {
                    synchronized (E2eServer.class) {
                        out.append('[');
                        for (int i = 0; i < statements.size(); i++)
                            out.append(i > 0 ? "," : "").append(json(statements.get(i)));
                        out.append(']');
                        if (req.getParameter("clear") != null)
                            statements.clear();
                    }
                } else if (what.equals("/msg")) {
                    // The static message of a generated data-access class, as the next request finds it.
                    String dao = req.getParameter("dao");
                    if (dao == null || !dao.matches("[A-Za-z_][A-Za-z0-9_.]*DAO"))
                        throw new ServletException("bad class name");
                    try {
                        out.append(json(Class.forName(dao).getField("Msg").get(null)));
                    } catch (ReflectiveOperationException e) {
                        throw new ServletException(e);
                    }
                } else if (what.equals("/seed") && req.getMethod().equals("POST")) {
                    String table = req.getParameter("table");
                    String[] cols = req.getParameter("cols").split(",");
                    String[] values = req.getParameterValues("v");
                    if (!plainName(table))
                        throw new ServletException("bad table name");
                    StringBuilder marks = new StringBuilder();
                    for (String c : cols) {
                        if (!plainName(c))
                            throw new ServletException("bad column name");
                        marks.append(marks.length() > 0 ? "," : "").append('?');
                    }
                    try (Statement st = con.createStatement()) {
                        st.executeUpdate("delete from " + table);
                    }
                    int n = values == null ? 0 : values.length;
                    if (n % cols.length != 0)
                        throw new ServletException("values do not fill whole rows");
                    try (PreparedStatement ps = con.prepareStatement(
                             "insert into " + table + " (" + String.join(",", cols) + ") values (" + marks + ")")) {
                        for (int r = 0; r < n; r += cols.length) {
                            for (int c = 0; c < cols.length; c++) {
                                String v = values[r + c];
                                ps.setString(c + 1, v.equals(NULL_MARK) ? null : v);
                            }
                            ps.executeUpdate();
                        }
                    }
                    out.append(n / cols.length);
                } else {
                    resp.sendError(404);
                    return;
                }
            } catch (SQLException e) {
                throw new ServletException(e);
            }
            PrintWriter w = resp.getWriter();
            w.print(out);
        }
    }

    static void runScript(Connection keep, File f) throws Exception {
        String script = new String(Files.readAllBytes(f.toPath()), StandardCharsets.UTF_8);
        int at = script.indexOf("\nselect ");
        try (Statement st = keep.createStatement()) {
            st.execute(at < 0 ? script : script.substring(0, at));
        }
    }

    public static void main(String[] args) throws Exception {
        boolean project = args.length == 4 && args[0].equals("--project");
        if (args.length != 3 && !project) {
            System.err.println("usage: E2eServer WEBDIR BASEDIR EXPORTDIR | E2eServer --project WEBDIR BASEDIR SQLDIR");
            System.exit(2);
        }
        int a = project ? 1 : 0;
        File web = new File(args[a]).getAbsoluteFile();
        File base = new File(args[a + 1]).getAbsoluteFile();
        File export = new File(args[a + 2]).getAbsoluteFile();

        DriverManager.registerDriver(new RecordingDriver());
        System.setProperty(DbConn.URL, LOG_PREFIX + H2_URL);

        // Keep one connection open so that the in-memory database lives as long as the server.
        Connection keep = DriverManager.getConnection(H2_URL, "sa", "");
        List<File> configs = new ArrayList<>();
        if (project) {
            configs.add(new File(web, "WEB-INF/struts-config.xml"));
            File[] scripts = export.listFiles((d, n) -> n.endsWith(".sql"));
            if (scripts == null || scripts.length == 0)
                throw new IllegalStateException("no scripts in " + export);
            for (File f : scripts)
                runScript(keep, f);
        } else {
            File[] tables = export.listFiles(File::isDirectory);
            if (tables == null || tables.length == 0)
                throw new IllegalStateException("no tables exported in " + export);
            for (File dir : tables) {
                configs.add(new File(dir, "struts-config.xml"));
                for (File f : dir.listFiles((d, n) -> n.endsWith(".sql")))
                    runScript(keep, f);
            }
        }

        Tomcat tomcat = new Tomcat();
        tomcat.setBaseDir(base.getPath());
        Connector connector = new Connector("HTTP/1.1");
        connector.setPort(0);
        connector.setProperty("address", "127.0.0.1");
        tomcat.getService().addConnector(connector);
        tomcat.setConnector(connector);
        tomcat.getHost().setAppBase(base.getPath());
        Context ctx = tomcat.addWebapp("", web.getPath());
        StandardJarScanner scanner = new StandardJarScanner();
        scanner.setScanClassPath(false);
        scanner.setScanManifest(false);
        ctx.setJarScanner(scanner);
        Tomcat.addServlet(ctx, "action", new FrontController(configs));
        ctx.addServletMappingDecoded("*.do", "action");
        Tomcat.addServlet(ctx, "test", new TestServlet());
        ctx.addServletMappingDecoded("/__test/*", "test");
        tomcat.start();
        System.out.println("PORT " + connector.getLocalPort());
        System.out.flush();

        InputStream in = System.in;
        while (in.read() >= 0) {
        }
        tomcat.stop();
        tomcat.destroy();
        keep.close();
        System.exit(0);
    }
}
