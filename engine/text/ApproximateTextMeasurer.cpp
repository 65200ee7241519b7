// Half an em per narrow code point, one per wide one.
#include "engine/text/ApproximateTextMeasurer.h"

#include "engine/text/Utf8.h"

namespace engine {

float ApproximateTextMeasurer::Width(std::string_view utf8, float fontSize) const
{
    float ems = 0;
    for (std::size_t pos = 0; pos < utf8.size();)
        ems += Utf8::IsWide(Utf8::Next(utf8, pos)) ? WIDE_EM : NARROW_EM;
    return ems * fontSize;
}

}
