// The text mark-up parser and the line layout on any text: tags never lose or
// invent the characters between them, the layout never throws nor loops, and
// breaking into lines keeps every character.
#include "FuzzCheck.h"

#include "engine/text/ApproximateTextMeasurer.h"
#include "engine/text/TextLayout.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace engine;
    if (size > 4096)
        return 0;
    std::string_view text = fuzz::AsText(data, size);

    // 1. Segments: a text without '<' is one plain segment of itself.
    std::vector<TextLayout::Segment> segments = TextLayout::ParseMarkup(text, Color::Black());
    std::string joined;
    for (const TextLayout::Segment& segment : segments) {
        joined += segment.text;
        FUZZ_CHECK(std::isfinite(segment.color.r) && std::isfinite(segment.color.a));
    }
    FUZZ_CHECK(joined.size() <= text.size());
    FUZZ_CHECK(TextLayout::StripMarkup(text) == joined);
    if (text.find('<') == std::string_view::npos)
        FUZZ_CHECK(joined == text);
    (void)TextLayout::ParseColor(text);

    // 2. The layout, rich and plain, wrapped to a narrow width.
    static ApproximateTextMeasurer measurer;
    for (bool rich : { false, true }) {
        TextSettings settings;
        settings.richText = rich;
        settings.fontSize = 12 + static_cast<float>(size % 50);
        settings.maxWidth = 40 + static_cast<float>(size % 300);
        TextBlock block = TextLayout::Build(text, settings, measurer);
        (void)block;
    }

    // 3. Lines on a grid of cells lose no character: only spaces and breaks differ.
    auto visible = [](std::string_view t) {
        std::string kept;
        for (char c : t)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                kept += c;
        return kept;
    };
    std::string lines = TextLayout::BreakAtColumns(text, 2 + static_cast<float>(size % 13));
    FUZZ_CHECK(visible(lines) == visible(text));
    return 0;
}
