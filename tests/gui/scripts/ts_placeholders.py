#!/usr/bin/env python3
"""ts_placeholders.py FILE.ts...: every finished translation keeps the placeholders of its source.

A translation that drops a %1 loses a value (a name, a number) from the message; one that adds
a %3 the code never fills shows "%3" to the user. %n (a plural's count) counts too, in every
plural form. Exits 1 and names each message that differs.
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d{1,2}|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def faults(path):
    out = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue  # the completeness check speaks for these
            source = message.findtext("source")
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            want = placeholders(source)
            for form in forms:
                got = placeholders(form)
                if got != want:
                    comment = message.findtext("comment")
                    out.append("%s: %s%s\n  %r\n  %r (has %s, needs %s)"
                               % (path, name, " (%s)" % comment if comment else "", source, form,
                                  " ".join("%" + p for p in got) or "none",
                                  " ".join("%" + p for p in want) or "none"))
    return out


def main():
    found = [f for path in sys.argv[1:] for f in faults(path)]
    for f in found:
        print(f)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
