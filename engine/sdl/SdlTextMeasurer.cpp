// Text measuring over the rasterizer.
#include "engine/sdl/SdlTextMeasurer.h"

namespace engine {

// Supplies the scaled measurer with line height and text widths, both taken from the rasterizer at
// REFERENCE_SIZE.
SdlTextMeasurer::SdlTextMeasurer(TextRasterizer& rasterizer)
    : ScaledTextMeasurer(float(rasterizer.LineHeight(int(REFERENCE_SIZE))) / REFERENCE_SIZE), rasterizer(rasterizer)
{
}

float SdlTextMeasurer::ReferenceWidth(std::string_view utf8) const
{
    return rasterizer.Width(utf8, int(REFERENCE_SIZE));
}

}
