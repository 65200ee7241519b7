// Text measuring over the canvas' measureText.
#include "engine/web/WebTextMeasurer.h"

#include "engine/web/WebPlatform.h"

namespace engine {

// Feeds browser measurements to ScaledTextMeasurer. Both ratios are read once, at construction, so
// the platform script must be set up by then.
WebTextMeasurer::WebTextMeasurer()
    : ScaledTextMeasurer(WebPlatform::LineHeightRatio()), ascentRatio(WebPlatform::AscentRatio())
{
}

float WebTextMeasurer::ReferenceWidth(std::string_view utf8) const { return WebPlatform::MeasureText(utf8); }

}
