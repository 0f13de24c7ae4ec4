package org.tarnel.util;

/** Stand-in so that the generated "import org.tarnel.util.*;" names an existing package. */
public class ExtendCalendar {
}
