// Text measuring with the real fonts for the layout: widths are measured once
// at a reference size, remembered, and scaled linearly to the size asked for.
#pragma once

#include "engine/sdl/TextRasterizer.h"
#include "engine/text/TextMeasurer.h"

#include <string>
#include <unordered_map>

namespace engine {

class SdlTextMeasurer : public TextMeasurer {
public:
    static constexpr int REFERENCE_SIZE = 100;

    explicit SdlTextMeasurer(TextRasterizer& rasterizer);

    float Width(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    TextRasterizer& rasterizer;
    float lineHeightRatio;
    // Reference widths; cleared when it grows past its bound.
    mutable std::unordered_map<std::string, float> widths;
};

}
