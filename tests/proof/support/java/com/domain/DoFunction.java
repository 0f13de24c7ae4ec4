package com.domain;

import java.sql.Connection;
import java.sql.PreparedStatement;
import java.sql.ResultSet;
import java.sql.SQLException;
import org.tarnel.dbconn.DbConn;

/**
 * Stand-in for the target application's paging class. The caller sets the rows per page and
 * the current page; getPages() counts the rows of a table under a condition with SQL and
 * derives the number of pages; getStartRow() is the first row of the current page, from 1.
 * The condition is SQL text that follows " where 1=1 ", as the data-access class uses it.
 */
public class DoFunction {
    private int rowOfPage = 20;
    private int curPage = 1;
    private int row = 0;
    private int pages = 0;

    public void setRowOfPage(int rowOfPage) {
        this.rowOfPage = rowOfPage;
    }

    public int getRowOfPage() {
        return rowOfPage;
    }

    public void setCurPage(int curPage) {
        this.curPage = curPage;
    }

    public int getCurPage() {
        return curPage;
    }

    public int getStartRow() {
        return (curPage - 1) * rowOfPage + 1;
    }

    /** Counts the rows of tableName under condition; returns the number of pages of rowOfPage rows. */
    public int getPages(int rowOfPage, String tableName, String condition) {
        this.rowOfPage = rowOfPage;
        String sql = "select count(*) from " + tableName + " where 1=1 " + (condition == null ? "" : condition);
        DbConn dbConn = new DbConn();
        Connection con = dbConn.getConnection();
        if (con == null)
            throw new IllegalStateException("DoFunction: no connection for " + sql);
        try (PreparedStatement ps = con.prepareStatement(sql); ResultSet rs = ps.executeQuery()) {
            rs.next();
            row = rs.getInt(1);
        } catch (SQLException e) {
            throw new IllegalStateException("DoFunction: " + e.getMessage() + ": " + sql, e);
        } finally {
            dbConn.freeConnection(con);
        }
        pages = rowOfPage > 0 ? (row + rowOfPage - 1) / rowOfPage : 0;
        return pages;
    }

    /** The number of rows that the last getPages() counted. */
    public int getRow() {
        return row;
    }

    public int getPages() {
        return pages;
    }
}
