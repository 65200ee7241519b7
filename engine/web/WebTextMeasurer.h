// Text measuring with the browser's fonts (measureText of the canvas), so the
// layout wraps and shrinks text exactly as it is drawn: widths are measured
// once at a reference size, remembered, and scaled linearly.
#pragma once

#include "engine/text/ScaledTextMeasurer.h"

namespace engine {

class WebTextMeasurer : public ScaledTextMeasurer {
public:
    WebTextMeasurer();

    // Distance from the top of the line box to the baseline at `fontSize`.
    float Ascent(float fontSize) const { return fontSize * ascentRatio; }

protected:
    float ReferenceWidth(std::string_view utf8) const override;

private:
    float ascentRatio;
};

}
