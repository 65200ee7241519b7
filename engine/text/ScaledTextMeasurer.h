// Text measuring for a backend whose fonts measure at any size: each text's
// width is measured once at a reference size, remembered, and scaled
// linearly to the size asked for; the line height is a fixed share of the
// font size. The backend answers only the reference measurement.
#pragma once

#include "engine/text/TextMeasurer.h"

#include <string>
#include <unordered_map>

namespace engine {

class ScaledTextMeasurer : public TextMeasurer {
public:
    static constexpr float REFERENCE_SIZE = 100;

    float Width(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override { return fontSize > 0 ? fontSize * lineHeightRatio : 0; }

protected:
    explicit ScaledTextMeasurer(float lineHeightRatio) : lineHeightRatio(lineHeightRatio) {}

    // The advance width of `utf8` (one line, not empty) at REFERENCE_SIZE.
    virtual float ReferenceWidth(std::string_view utf8) const = 0;

private:
    float lineHeightRatio;
    // Reference widths; cleared when it grows past its bound.
    mutable std::unordered_map<std::string, float> widths;
};

}
