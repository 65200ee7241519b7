// Cached, linearly scaled text measuring.
#include "engine/text/ScaledTextMeasurer.h"

namespace engine {

namespace {
// Measures each text once through ReferenceWidth and answers other sizes by proportion: 250 at the
// reference size of 100 becomes 60 at size 24. A full cache is emptied whole.
constexpr size_t MAX_CACHED_WIDTHS = 8192;
}

float ScaledTextMeasurer::Width(std::string_view utf8, float fontSize) const
{
    if (utf8.empty() || fontSize <= 0)
        return 0;
    std::string key(utf8);
    auto it = widths.find(key);
    if (it == widths.end()) {
        if (widths.size() >= MAX_CACHED_WIDTHS)
            widths.clear();
        it = widths.emplace(std::move(key), ReferenceWidth(utf8)).first;
    }
    return it->second * fontSize / REFERENCE_SIZE;
}

}
