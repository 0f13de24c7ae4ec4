package org.apache.struts.action;

/** Stand-in for a Struts 1.1 forward: a name and the page it leads to. */
public class ActionForward {
    private final String name;
    private final String path;

    public ActionForward(String name, String path) {
        this.name = name;
        this.path = path;
    }

    public String getName() { return name; }
    public String getPath() { return path; }

    public String toString() { return "ActionForward[" + name + " -> " + path + "]"; }
}
