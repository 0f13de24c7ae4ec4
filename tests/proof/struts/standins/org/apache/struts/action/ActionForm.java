package org.apache.struts.action;

/** Stand-in for the Struts 1.1 form bean base class. */
public abstract class ActionForm implements java.io.Serializable {
}
