// The Chinese and Japanese line breaker on any text and line length: it only
// adds line breaks (each may take the place of the one space that followed it),
// never more than one per line's worth of characters.
#include "FuzzCheck.h"

#include "engine/text/Utf8.h"
#include "framework/util/VestrelTools.h"

#include <algorithm>
#include <string>

namespace {

std::string Without(std::string_view text, std::string_view dropped)
{
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [&](char c) { return dropped.find(c) == std::string_view::npos; });
    return out;
}

std::size_t Count(std::string_view text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    int charsPerLine = 1 + data[0] % 40;
    std::string_view text = fuzz::AsText(data + 1, size - 1);
    std::string lines = VestrelTools::FormatChineseOrJapaneseText(text, charsPerLine);
    FUZZ_CHECK(Without(lines, "\n ") == Without(text, "\n "));
    FUZZ_CHECK(Count(lines, '\n') >= Count(text, '\n'));
    std::size_t added = Count(lines, '\n') - Count(text, '\n');
    FUZZ_CHECK(Count(lines, ' ') <= Count(text, ' ') && Count(text, ' ') - Count(lines, ' ') <= added);
    std::size_t characters = engine::Utf8::CountCodePoints(text);
    FUZZ_CHECK(added <= characters / static_cast<std::size_t>(charsPerLine) + 1);
    return 0;
}
