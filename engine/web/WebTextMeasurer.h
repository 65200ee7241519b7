// Text measuring with the browser's fonts (measureText of the canvas), so the
// layout wraps and shrinks text exactly as it is drawn: widths are measured
// once at a reference size, remembered, and scaled linearly.
#pragma once

#include "engine/text/TextMeasurer.h"

#include <string>
#include <unordered_map>

namespace engine {

class WebTextMeasurer : public TextMeasurer {
public:
    static constexpr float REFERENCE_SIZE = 100;

    WebTextMeasurer();

    float Width(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    // Distance from the top of the line box to the baseline at `fontSize`.
    float Ascent(float fontSize) const { return fontSize * ascentRatio; }

private:
    float lineHeightRatio;
    float ascentRatio;
    mutable std::unordered_map<std::string, float> widths;
};

}
