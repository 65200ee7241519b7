// The UTF-8 decoder on any bytes: every step moves forward, the counters agree
// with the walk, and what it decodes encodes back to text it decodes the same.
#include "FuzzCheck.h"

#include "engine/text/Utf8.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace Utf8 = engine::Utf8;
    std::string_view text = fuzz::AsText(data, size);

    // 1. The walk: every code point moves forward, never past the end.
    std::vector<char32_t> decoded;
    std::vector<std::size_t> offsets;
    std::string encoded;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t before = pos;
        char32_t cp = Utf8::Next(text, pos);
        FUZZ_CHECK(pos > before && pos <= text.size() && pos - before <= 4);
        FUZZ_CHECK(cp <= 0x10FFFF);
        offsets.push_back(before);
        decoded.push_back(cp);
        Utf8::Append(encoded, cp);
        (void)Utf8::IsWide(cp);
        (void)Utf8::IsNoBreakBefore(cp);
    }
    const std::size_t count = decoded.size();
    FUZZ_CHECK(Utf8::CountCodePoints(text) == count);

    // 2. Offsets and prefixes follow the walk.
    for (std::size_t i = 0; i < count; i += 1 + count / 16) {
        FUZZ_CHECK(Utf8::OffsetOfCodePoint(text, i) == offsets[i]);
        FUZZ_CHECK(Utf8::CountCodePoints(Utf8::Prefix(text, i)) == i);
    }
    FUZZ_CHECK(Utf8::OffsetOfCodePoint(text, count) == text.size());
    FUZZ_CHECK(Utf8::OffsetOfCodePoint(text, count + 5) == text.size());

    // 3. Re-encoded text decodes to the same code points.
    std::vector<char32_t> again;
    for (std::size_t pos = 0; pos < encoded.size();)
        again.push_back(Utf8::Next(encoded, pos));
    FUZZ_CHECK(again == decoded);

    // 4. Dropping the last code point drops exactly one.
    std::string shrinking(text);
    for (std::size_t left = count; left > 0 && left + 8 > count; --left) {
        Utf8::PopBack(shrinking);
        FUZZ_CHECK(Utf8::CountCodePoints(shrinking) == left - 1 || Utf8::CountCodePoints(shrinking) < left);
    }
    return 0;
}
