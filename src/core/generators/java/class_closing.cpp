// The closing brace of a generated class.
#include "generators/java/class_closing.h"

#include "text/emitter.h"

namespace orvane {

QString GenerateClassClosing(const GenerationContext &)
{
    Emitter e;
    e.line(0, "}");
    return e.textWithoutLastBreak();
}

} // namespace orvane
