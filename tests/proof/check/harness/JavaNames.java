import java.io.BufferedOutputStream;
import java.io.OutputStream;

/**
 * Prints, for every code point from 0 to U+10FFFF, one digit: 1 when Java takes it to start an
 * identifier, 2 when to continue one (3: both), plus 4 when Java's Unicode tables do not know it.
 */
public class JavaNames {
    public static void main(String[] args) throws Exception {
        try (OutputStream out = new BufferedOutputStream(System.out)) {
            for (int c = 0; c <= 0x10FFFF; c++) {
                int d = (Character.isJavaIdentifierStart(c) ? 1 : 0) + (Character.isJavaIdentifierPart(c) ? 2 : 0)
                        + (Character.getType(c) == Character.UNASSIGNED ? 4 : 0);
                out.write('0' + d);
            }
        }
    }
}
