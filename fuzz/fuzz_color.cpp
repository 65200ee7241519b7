// Colour strings as stored and typed: any text reads as some colour without
// fault, and a well-formed one writes back as the same digits.
#include "FuzzCheck.h"

#include "engine/text/TextLayout.h"
#include "framework/util/VestrelColorTools.h"

#include <cctype>
#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text = fuzz::AsText(data, size);
    engine::Color colour = VestrelColorTools::StringToColor(text);
    FUZZ_CHECK(std::isfinite(colour.r) && std::isfinite(colour.g) && std::isfinite(colour.b) && std::isfinite(colour.a));
    FUZZ_CHECK(colour.r >= 0 && colour.r <= 1 && colour.a >= 0 && colour.a <= 1);
    engine::Color32 colour32 = VestrelColorTools::StringToColor32(text);
    (void)VestrelColorTools::IsSameColor(colour, text);
    (void)VestrelColorTools::IsSameColor(colour32, text);
    (void)engine::TextLayout::ParseColor(text);

    // Six or eight hexadecimal digits come back as the same digits, upper case.
    bool hex = (size == 6 || size == 8);
    for (char c : text)
        hex = hex && std::isxdigit(static_cast<unsigned char>(c));
    if (hex) {
        std::string upper;
        for (char c : text)
            upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Eight digits are a Color32 with alpha; six a Color, written back without it.
        if (size == 8)
            FUZZ_CHECK(VestrelColorTools::Color32ToString(colour32) == upper);
        else
            FUZZ_CHECK(VestrelColorTools::ColorToString(colour) == upper);
        FUZZ_CHECK(VestrelColorTools::IsSameColor(colour, VestrelColorTools::ColorToString(colour)));
    }
    return 0;
}
