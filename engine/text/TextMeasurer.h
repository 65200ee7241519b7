// How the layout learns the size of text. The headless backend installs a
// deterministic approximation (ApproximateTextMeasurer); the SDL backend
// measures with its real fonts. The result unit is the unit of `fontSize`:
// the layout measures in canvas units and the backend may scale a measurement
// made at one reference size linearly.
#pragma once

#include <string_view>

namespace engine {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // Advance width of a single line of UTF-8 text (no "\n" inside) at
    // `fontSize`. Invalid UTF-8 bytes count as U+FFFD.
    virtual float Width(std::string_view utf8, float fontSize) const = 0;
    // Distance between the tops of two consecutive lines at `fontSize`.
    virtual float LineHeight(float fontSize) const = 0;
};

}
