// Colour texts, colour forms, comparison and contrast colours.
#include "framework/util/VestrelColorTools.h"

#include "framework/app/VestrelApp.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Converts colours between hexadecimal text, float channels and bytes, compares them, and picks
// black or white to stand on a background. Reading text goes through ParseFields, two characters
// per channel; writing goes through AppendByte, after ChannelToByte for float channels. Comparing
// with a name writes the colour out first and then compares texts. Contrast colours are looked up
// in one static list shared by every caller, worked out from the background's luminance on a miss,
// and then added to that list.
constexpr const char* HEX_DIGITS = "0123456789ABCDEF";

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// One two-character field as a hexadecimal number; blanks around the digits
// are tolerated (" F" reads as 15).
std::optional<int> ParseField(std::string_view field)
{
    while (!field.empty() && IsBlank(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && IsBlank(field.back()))
        field.remove_suffix(1);
    if (field.empty())
        return std::nullopt;
    int value = 0;
    for (char c : field) {
        int digit = HexValue(c);
        if (digit < 0)
            return std::nullopt;
        // Each digit moves the earlier ones up one hexadecimal place: "1F" gives 1, then 1 × 16 +
        // 15 = 31. Two characters cannot exceed 255.
        value = value * 16 + digit;
    }
    return value;
}

// Parses count fields of two characters from the start of hex.
bool ParseFields(std::string_view hex, int count, int* out)
{
    for (int i = 0; i < count; ++i) {
        // substr throws when its start lies past the end, so callers check the length before
        // asking for count fields.
        auto value = ParseField(hex.substr(static_cast<std::size_t>(i) * 2, 2));
        if (!value)
            return false;
        out[i] = *value;
    }
    return true;
}

// channel × 255 truncated toward zero, reduced to its low 8 bits. Values that
// do not fit an int (infinities, NaN) count as 0 rather than overflow.
std::uint8_t ChannelToByte(float channel)
{
    double scaled = static_cast<double>(channel) * 255.0;
    // The range test must come before the cast, because converting a double outside int's range is
    // undefined in C++.
    if (!std::isfinite(scaled) || scaled <= std::numeric_limits<int>::min() || scaled >= std::numeric_limits<int>::max())
        return 0;
    // Wraps instead of clamping: 0.5 gives 127, 1.5 gives 382 and so 126, and -0.1 gives -25 and
    // so 231.
    return static_cast<std::uint8_t>(static_cast<unsigned>(static_cast<int>(scaled)) & 0xFFu);
}

void AppendByte(std::string& text, std::uint8_t value)
{
    text += HEX_DIGITS[value >> 4];
    text += HEX_DIGITS[value & 0x0F];
}

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

double Linear(double channel)
{
    // Undoes the sRGB curve, since the luminance weights apply to linear light: a straight line
    // near black, a power above it. 0.5 comes out as about 0.214.
    if (channel <= 0.03928)
        return channel / 12.92;
    return std::pow((channel + 0.055) / 1.055, 2.4);
}

}

std::unique_ptr<std::vector<std::pair<std::string, engine::Color>>> VestrelColorTools::cacheContrastColors;

engine::Color VestrelColorTools::StringToColor(std::string_view hex)
{
    // Returns before the log line, so short or empty texts pass silently and only bad digits are
    // logged.
    if (hex.size() < 6)
        return engine::Color::Clear();
    int rgb[3];
    if (!ParseFields(hex, 3, rgb)) {
        VestrelApp::AddLineToLog("VestrelColorTools. Not a colour text: " + std::string(hex));
        return engine::Color::Clear();
    }
    return engine::Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
}

std::string VestrelColorTools::ColorToString(const engine::Color& colour)
{
    std::string text;
    text.reserve(6);
    AppendByte(text, ChannelToByte(colour.r));
    AppendByte(text, ChannelToByte(colour.g));
    AppendByte(text, ChannelToByte(colour.b));
    return text;
}

engine::Color32 VestrelColorTools::StringToColor32(std::string_view hex)
{
    if (hex.size() < 8)
        return engine::Color32();
    int rgba[4];
    if (!ParseFields(hex, 4, rgba)) {
        VestrelApp::AddLineToLog("VestrelColorTools. Not a colour text: " + std::string(hex));
        return engine::Color32();
    }
    return engine::Color32(static_cast<std::uint8_t>(rgba[0]), static_cast<std::uint8_t>(rgba[1]),
                           static_cast<std::uint8_t>(rgba[2]), static_cast<std::uint8_t>(rgba[3]));
}

std::string VestrelColorTools::Color32ToString(const engine::Color32& colour)
{
    std::string text;
    text.reserve(8);
    AppendByte(text, colour.r);
    AppendByte(text, colour.g);
    AppendByte(text, colour.b);
    AppendByte(text, colour.a);
    return text;
}

engine::Color32 VestrelColorTools::ColorToColor32(const engine::Color& colour, std::uint8_t alpha)
{
    return engine::Color32(ChannelToByte(colour.r), ChannelToByte(colour.g), ChannelToByte(colour.b), alpha);
}

engine::Color VestrelColorTools::Color32ToColor(const engine::Color32& colour)
{
    return engine::Color(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f);
}

engine::Color VestrelColorTools::GetColor(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

bool VestrelColorTools::Color32Is0000(const engine::Color32& colour) { return colour.ToWord() == 0; }

bool VestrelColorTools::IsSameColor(const engine::Color& colour, std::string_view colorName)
{
    // The colour is written as six upper-case digits, so its alpha plays no part and a name with a
    // leading "#" or alpha digits never matches.
    return ToUpper(colorName) == ColorToString(colour);
}

bool VestrelColorTools::IsSameColor(const engine::Color32& colour, std::string_view colorName)
{
    return ToUpper(colorName) == Color32ToString(colour);
}

bool VestrelColorTools::IsSameColor(const engine::Color& a, const engine::Color& b)
{
    double dr = double(a.r) - b.r, dg = double(a.g) - b.g, db = double(a.b) - b.b, da = double(a.a) - b.a;
    // One 8-bit step is 1/255, whose square is about 1.5e-5, so neighbouring byte colours stay
    // distinct while small float rounding is absorbed.
    return dr * dr + dg * dg + db * db + da * da < 1e-10;
}

int VestrelColorTools::GetColorIndex(const engine::Color& colour, const std::vector<engine::Color>& colorList)
{
    for (std::size_t i = 0; i < colorList.size(); ++i) {
        if (IsSameColor(colour, colorList[i]))
            return static_cast<int>(i);
    }
    return -1;
}

engine::Color VestrelColorTools::GetContrastColor(const std::string& backgroundColorName)
{
    engine::Color cached;
    if (CacheGet(backgroundColorName, cached))
        return cached;
    engine::Color colour = GetSuitableContrastedColor(backgroundColorName);
    // CacheAdd does not look for an existing key, so the lookup above is what keeps repeated
    // requests from adding entries. "ffffff" and "FFFFFF" are separate keys with the same answer.
    CacheAdd(backgroundColorName, colour);
    return colour;
}

engine::Color VestrelColorTools::GetSuitableContrastedColor(std::string_view backgroundColorName)
{
    // Relative luminance of the accessibility guidelines, on linearised channels.
    engine::Color c = StringToColor(backgroundColorName);
    double luminance = 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
    // Grey "808080" has a luminance of about 0.216 and gets white, "888888" about 0.246 and gets
    // black. A malformed background counts as black, so it gets white.
    return luminance >= 0.235 ? engine::Color::Black() : engine::Color::White();
}

void VestrelColorTools::EnsureCache()
{
    if (!cacheContrastColors)
        cacheContrastColors = std::make_unique<std::vector<std::pair<std::string, engine::Color>>>();
}

void VestrelColorTools::CacheAdd(const std::string& name, const engine::Color& colour)
{
    EnsureCache();
    cacheContrastColors->emplace_back(name, colour);
}

bool VestrelColorTools::CacheGet(std::string_view name, engine::Color& colour)
{
    EnsureCache();
    for (const auto& [key, value] : *cacheContrastColors) {
        // The first match wins, so a later entry under the same name is never returned; on a miss,
        // colour is left as it was.
        if (key == name) {
            colour = value;
            return true;
        }
    }
    return false;
}

std::size_t VestrelColorTools::CacheSize()
{
    EnsureCache();
    return cacheContrastColors->size();
}
