// A deterministic text measurer for tests and the headless backend: every
// narrow code point is half an em wide, every wide one (CJK, emoji) a whole
// em, and a line is 1.2 em high. Close enough to real fonts for layouts to
// look like the game's, and exact enough for tests to compute by hand.
#pragma once

#include "engine/text/TextMeasurer.h"

namespace engine {

class ApproximateTextMeasurer : public TextMeasurer {
public:
    static constexpr float NARROW_EM = 0.5f;
    static constexpr float WIDE_EM = 1.0f;
    static constexpr float LINE_EM = 1.2f;

    float Width(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override { return fontSize * LINE_EM; }
};

}
