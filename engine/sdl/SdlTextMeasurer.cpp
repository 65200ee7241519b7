// Cached, linearly scaled text measuring over the rasterizer.
#include "engine/sdl/SdlTextMeasurer.h"

namespace engine {

namespace {
constexpr size_t MAX_CACHED_WIDTHS = 8192;
}

SdlTextMeasurer::SdlTextMeasurer(TextRasterizer& rasterizer)
    : rasterizer(rasterizer), lineHeightRatio(float(rasterizer.LineHeight(REFERENCE_SIZE)) / REFERENCE_SIZE)
{
}

float SdlTextMeasurer::Width(std::string_view utf8, float fontSize) const
{
    if (utf8.empty() || fontSize <= 0)
        return 0;
    std::string key(utf8);
    auto it = widths.find(key);
    if (it == widths.end()) {
        if (widths.size() >= MAX_CACHED_WIDTHS)
            widths.clear();
        it = widths.emplace(std::move(key), rasterizer.Width(utf8, REFERENCE_SIZE)).first;
    }
    return it->second * fontSize / REFERENCE_SIZE;
}

float SdlTextMeasurer::LineHeight(float fontSize) const { return fontSize > 0 ? fontSize * lineHeightRatio : 0; }

}
