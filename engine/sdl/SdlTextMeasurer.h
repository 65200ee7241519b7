// Text measuring with the real fonts for the layout: widths are measured once
// at a reference size, remembered, and scaled linearly to the size asked for.
#pragma once

#include "engine/sdl/TextRasterizer.h"
#include "engine/text/ScaledTextMeasurer.h"

namespace engine {

class SdlTextMeasurer : public ScaledTextMeasurer {
public:
    explicit SdlTextMeasurer(TextRasterizer& rasterizer);

protected:
    float ReferenceWidth(std::string_view utf8) const override;

private:
    TextRasterizer& rasterizer;
};

}
