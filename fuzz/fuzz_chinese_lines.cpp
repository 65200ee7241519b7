// The Chinese and Japanese line breaker on any text and line length: it only
// adds line breaks, never more than one per line's worth of characters.
#include "FuzzCheck.h"

#include "engine/text/Utf8.h"
#include "framework/util/VestrelTools.h"

#include <algorithm>
#include <string>

namespace {

std::string WithoutBreaks(std::string_view text)
{
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != '\n'; });
    return out;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    int charsPerLine = 1 + data[0] % 40;
    std::string_view text = fuzz::AsText(data + 1, size - 1);
    std::string lines = VestrelTools::FormatChineseOrJapaneseText(text, charsPerLine);
    FUZZ_CHECK(WithoutBreaks(lines) == WithoutBreaks(text));
    std::size_t added = static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'))
        - static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    std::size_t characters = engine::Utf8::CountCodePoints(text);
    FUZZ_CHECK(added <= characters / static_cast<std::size_t>(charsPerLine) + 1);
    return 0;
}
