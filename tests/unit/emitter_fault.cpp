// Writes one line through the emitter, faulty or not, so that a test can watch the program stop
// on a generator's fault: `orvane-emitter-fault unbound|unclosed|cut|none`.
#include "text/emitter.h"

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const char *which = argc > 1 ? argv[1] : "";
    orvane::Emitter e;
    e.set("Bound", QStringLiteral("v"));
    if (std::strcmp(which, "unbound") == 0)
        e.line(1, "a «Missing» b");
    else if (std::strcmp(which, "unclosed") == 0)
        e.line(1, "a «Bound");
    else if (std::strcmp(which, "cut") == 0)
        e.line(1, "名\xE5\x90");
    else if (std::strcmp(which, "none") == 0)
        e.line(1, "a «Bound» b");
    else
        return 2;
    const QByteArray out = e.text().toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}
