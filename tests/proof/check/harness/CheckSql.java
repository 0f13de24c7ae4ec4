import java.io.File;
import java.lang.reflect.Field;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.Statement;

/**
 * Runs a table's generated SQL against H2 in Oracle mode (URL in the property orvane.jdbc.url).
 *
 *   CheckSql script FILE        the Oracle script: its CREATE TABLE, then its select
 *   CheckSql dao FILE CLASS     the script's CREATE TABLE, then the data-access class's findAll;
 *                               the class reports SQL failures in its static Msg
 *
 * Exit code 0 when everything ran, 1 with the database's message when not.
 */
public class CheckSql {
    public static void main(String[] args) throws Exception {
        String script = new String(Files.readAllBytes(new File(args[1]).toPath()), StandardCharsets.UTF_8);
        int at = script.indexOf("\nselect ");
        String create = at < 0 ? script : script.substring(0, at);
        String select = at < 0 ? "" : script.substring(at + 1);
        try (Connection con = DriverManager.getConnection(System.getProperty("orvane.jdbc.url"), "sa", "");
             Statement st = con.createStatement()) {
            try {
                st.execute(create);
                if (args[0].equals("script"))
                    st.executeQuery(select).close();
            } catch (java.sql.SQLException e) {
                System.out.println("refused: " + e.getMessage());
                System.exit(1);
            }
            if (args[0].equals("dao")) {
                Class<?> dao = Class.forName(args[2]);
                dao.getMethod("findAll").invoke(null);
                Field msg = dao.getField("Msg");
                String text = (String) msg.get(null);
                if (text != null && !text.isEmpty()) {
                    System.out.println("refused: " + text);
                    System.exit(1);
                }
            }
        }
        System.out.println("ran: " + args[1]);
    }
}
