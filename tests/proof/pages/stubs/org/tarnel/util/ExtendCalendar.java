package org.tarnel.util;

// Stand-in for the target application's calendar helper: the edit page only creates one.
public class ExtendCalendar {
    public ExtendCalendar() {
    }
}
