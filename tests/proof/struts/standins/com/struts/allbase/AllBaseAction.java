package com.struts.allbase;

import java.sql.Timestamp;
import javax.servlet.http.HttpServletRequest;
import javax.servlet.http.HttpServletResponse;
import org.apache.struts.action.Action;
import org.apache.struts.action.ActionForm;
import org.apache.struts.action.ActionForward;
import org.apache.struts.action.ActionMapping;

/**
 * Stand-in for the application's base action. Its execute declares no exception because the
 * generated actions call it without handling one.
 */
public class AllBaseAction extends Action {
    public ActionForward execute(ActionMapping actionMapping, ActionForm actionForm,
                                 HttpServletRequest httpServletRequest, HttpServletResponse httpServletResponse) {
        return null;
    }

    public String nullToS(String s) {
        return s == null ? "" : s;
    }

    /** "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss[.f]"; null for a missing or empty text. */
    public Timestamp str2DBTimestamp(String s) {
        if (s == null || s.trim().isEmpty())
            return null;
        String t = s.trim();
        if (t.length() == 10)
            t += " 00:00:00";
        return Timestamp.valueOf(t);
    }

    public int getPageCount() {
        return 20;
    }

    public String PagesControl(int curPage, int pages, int allCount) {
        return "page " + curPage + " of " + pages + " (" + allCount + " rows)";
    }
}
