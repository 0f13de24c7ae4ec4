import java.io.File;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.ResultSet;
import java.sql.Statement;

/**
 * Runs generated Oracle scripts in one H2 schema in Oracle mode, one after the other: for each,
 * its CREATE TABLE, then its select, which must name every column of the new table.
 *
 * Usage: OracleCheck SCRIPT...
 */
public class OracleCheck {
    /** The CREATE TABLE statement and the select statement of a script. */
    static String[] split(String script) {
        int at = script.indexOf("\nselect ");
        if (at < 0)
            throw new AssertionError("no select statement in the script");
        return new String[] {script.substring(0, at), script.substring(at + 1)};
    }

    static int columnLines(String create) {
        int n = 0;
        for (String line : create.split("\n"))
            if (line.trim().startsWith("\""))
                n++;
        return n;
    }

    public static void main(String[] args) throws Exception {
        try (Connection con = DriverManager.getConnection("jdbc:h2:mem:oracle_proof;MODE=Oracle", "sa", "");
             Statement st = con.createStatement()) {
            for (String file : args) {
                String script = new String(Files.readAllBytes(new File(file).toPath()), StandardCharsets.UTF_8);
                String[] parts = split(script);
                st.execute(parts[0]);
                try (ResultSet rs = st.executeQuery(parts[1])) {
                    int columns = rs.getMetaData().getColumnCount();
                    if (columns != columnLines(parts[0]))
                        throw new AssertionError(file + ": select gives " + columns + " columns");
                    if (rs.next())
                        throw new AssertionError(file + ": a new table has rows");
                }
                System.out.println("ok: " + file);
            }
        }
    }
}
