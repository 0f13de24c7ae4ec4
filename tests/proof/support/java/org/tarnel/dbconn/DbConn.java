package org.tarnel.dbconn;

import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.SQLException;

/**
 * Stand-in for the target application's connection pool: every getConnection() opens a real
 * JDBC connection, freeConnection() closes it. The database is chosen by system properties,
 * so a test can point the generated code at any database:
 * orvane.jdbc.url (required), orvane.jdbc.user and orvane.jdbc.password.
 *
 * Like a pool that cannot serve, getConnection() answers null when the connection fails;
 * the generated code checks for that.
 */
public class DbConn {
    public static final String URL = "orvane.jdbc.url";
    public static final String USER = "orvane.jdbc.user";
    public static final String PASSWORD = "orvane.jdbc.password";

    private static int open = 0;

    public Connection getConnection() {
        String url = System.getProperty(URL);
        if (url == null || url.isEmpty()) {
            System.err.println("DbConn: system property " + URL + " is not set");
            return null;
        }
        try {
            Connection con = DriverManager.getConnection(url, System.getProperty(USER, "sa"),
                                                         System.getProperty(PASSWORD, ""));
            synchronized (DbConn.class) {
                open++;
            }
            return con;
        } catch (SQLException e) {
            System.err.println("DbConn: cannot connect to " + url + ": " + e.getMessage());
            return null;
        }
    }

    public void freeConnection(Connection con) {
        if (con == null)
            return;
        try {
            if (!con.isClosed()) {
                con.close();
                synchronized (DbConn.class) {
                    open--;
                }
            }
        } catch (SQLException e) {
            System.err.println("DbConn: cannot close a connection: " + e.getMessage());
        }
    }

    /** Connections handed out and not yet freed: lets a test find a leak. */
    public static synchronized int openConnections() {
        return open;
    }
}
