package org.apache.struts.action;

import java.util.LinkedHashMap;
import java.util.Map;

/** Stand-in for a Struts 1.1 action mapping: its path, type and named forwards. */
public class ActionMapping {
    private String path;
    private String type;
    private final Map<String, ActionForward> forwards = new LinkedHashMap<>();

    public String getPath() { return path; }
    public void setPath(String path) { this.path = path; }
    public String getType() { return type; }
    public void setType(String type) { this.type = type; }

    public void addForward(ActionForward forward) { forwards.put(forward.getName(), forward); }
    public Map<String, ActionForward> getForwards() { return forwards; }

    /** Like Struts: null for a name the mapping does not declare. */
    public ActionForward findForward(String name) { return forwards.get(name); }
}
