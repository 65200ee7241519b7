// Cached, linearly scaled text measuring over the canvas' measureText.
#include "engine/web/WebTextMeasurer.h"

#include "engine/web/WebPlatform.h"

namespace engine {

namespace {
constexpr size_t MAX_CACHED_WIDTHS = 8192;
}

WebTextMeasurer::WebTextMeasurer()
    : lineHeightRatio(WebPlatform::LineHeightRatio()), ascentRatio(WebPlatform::AscentRatio())
{
}

float WebTextMeasurer::Width(std::string_view utf8, float fontSize) const
{
    if (utf8.empty() || fontSize <= 0)
        return 0;
    std::string key(utf8);
    auto it = widths.find(key);
    if (it == widths.end()) {
        if (widths.size() >= MAX_CACHED_WIDTHS)
            widths.clear();
        it = widths.emplace(std::move(key), WebPlatform::MeasureText(utf8)).first;
    }
    return it->second * fontSize / REFERENCE_SIZE;
}

float WebTextMeasurer::LineHeight(float fontSize) const { return fontSize > 0 ? fontSize * lineHeightRatio : 0; }

}
