// Vector, rotation and integer texts.
#include "framework/util/Conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Splits at single blanks; "1  2" has an empty part and so fails later.
std::vector<std::string_view> SplitAtBlanks(std::string_view data)
{
    // The parts are views into `data`, so they are valid only as long as its characters are. Empty
    // input gives one empty part and a trailing blank adds an empty last one; neither parses as a
    // number.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t blank = data.find(' ', start);
        parts.push_back(data.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos)
            break;
        start = blank + 1;
    }
    return parts;
}

// Needs exactly N numbers. On failure the leading values may already be overwritten, so use the
// array only when this returns true.
template <std::size_t N>
bool ParseFloats(std::string_view data, std::array<float, N>& values)
{
    std::vector<std::string_view> parts = SplitAtBlanks(data);
    if (parts.size() != N)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!Conversions::StringToFloat(parts[i], values[i]))
            return false;
    }
    return true;
}

}

std::string Conversions::FloatToString(float value)
{
    char buffer[32];
    // Writes the shortest text that reads back as the same float, with a point in every locale. No
    // terminator is written, so the string is built up to `end`.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return "0";
    return std::string(buffer, end);
}

bool Conversions::StringToFloat(std::string_view text, float& value)
{
    // from_chars takes a leading minus but no plus, so a plus is dropped first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    float parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be used up, so "1.5x" fails, as do "inf" and "nan", which from_chars
    // itself accepts. `value` is written only on success.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

std::string Conversions::Vector2ToString(const Vector2& value)
{
    // Reading this back relies on the separator being the single blank that SplitAtBlanks looks
    // for.
    return FloatToString(value.x) + VALUE_SEPARATOR + FloatToString(value.y);
}

std::string Conversions::Vector3ToString(const Vector3& value)
{
    return FloatToString(value.x) + VALUE_SEPARATOR + FloatToString(value.y) + VALUE_SEPARATOR + FloatToString(value.z);
}

std::string Conversions::QuaternionToString(const Quaternion& value)
{
    // x, y, z, w is also the order StringToQuaternion reads.
    return FloatToString(value.x) + VALUE_SEPARATOR + FloatToString(value.y) + VALUE_SEPARATOR + FloatToString(value.z)
        + VALUE_SEPARATOR + FloatToString(value.w);
}

Conversions::Vector2 Conversions::StringToVector2(std::string_view data, const Vector2& defaultValue)
{
    std::array<float, 2> v {};
    // All or nothing: "1 x" gives the whole default, not a vector with x = 1.
    return ParseFloats(data, v) ? Vector2 { v[0], v[1] } : defaultValue;
}

Conversions::Vector3 Conversions::StringToVector3(std::string_view data, const Vector3& defaultValue)
{
    std::array<float, 3> v {};
    return ParseFloats(data, v) ? Vector3 { v[0], v[1], v[2] } : defaultValue;
}

Conversions::Quaternion Conversions::StringToQuaternion(std::string_view data, const Quaternion& defaultValue)
{
    std::array<float, 4> v {};
    return ParseFloats(data, v) ? Quaternion { v[0], v[1], v[2], v[3] } : defaultValue;
}

int Conversions::StringToInt(std::string_view data, int defaultValue, bool* parsed)
{
    // Cleared first so that each early return reports failure; the flag tells a real "0" from a
    // default of 0.
    if (parsed)
        *parsed = false;
    // Blanks and tabs around the number are allowed here, unlike in StringToFloat.
    while (!data.empty() && (data.front() == ' ' || data.front() == '\t'))
        data.remove_prefix(1);
    while (!data.empty() && (data.back() == ' ' || data.back() == '\t'))
        data.remove_suffix(1);
    if (!data.empty() && data.front() == '+')
        data.remove_prefix(1);
    if (data.empty())
        return defaultValue;
    int value = 0;
    auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), value);
    // "12.5", "12a" and numbers beyond the range of int all give the default.
    if (error != std::errc() || end != data.data() + data.size())
        return defaultValue;
    if (parsed)
        *parsed = true;
    return value;
}

std::string Conversions::IntToString(int value) { return std::to_string(value); }
