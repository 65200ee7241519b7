// Key/value text records.
#include "framework/util/VestrelDataImporterExporter.h"

#include "framework/util/Conversions.h"
#include "framework/util/VestrelColorTools.h"
#include "framework/util/VestrelTools.h"

namespace {

// Writes values as "key:value" text and reads them back in order. The typed writers turn their
// value into text and hand it to the string_view overload. The typed readers start from the text
// reader, which takes one line, splits it and checks the key, and then convert what it found. The
// position in the data is the only state and belongs to the caller; since a line with the wrong
// key is used up too, fields must be read in the order they were written.
std::string_view Trim(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}

std::string VestrelDataImporterExporter::CreatePair(std::string_view key, std::string_view value)
{
    return std::string(key) + ":" + std::string(value) + DATA_LINE_SEPARATOR;
}

std::string VestrelDataImporterExporter::KeyValueToString(std::string_view name, std::string_view value)
{
    // Neither part is escaped, so a name must hold no colon and a value no line end, or the record
    // reads back differently.
    return std::string(name) + ":" + std::string(value);
}

// Without this overload a string literal would choose the bool one, because C++ prefers the
// built-in pointer-to-bool conversion to building a string_view.
std::string VestrelDataImporterExporter::KeyValueToString(std::string_view name, const char* value)
{
    return KeyValueToString(name, std::string_view(value ? value : ""));
}

std::string VestrelDataImporterExporter::KeyValueToString(std::string_view name, int value)
{
    return KeyValueToString(name, std::string_view(std::to_string(value)));
}

std::string VestrelDataImporterExporter::KeyValueToString(std::string_view name, bool value)
{
    return KeyValueToString(name, std::string_view(value ? BOOL_VALUE_TRUE : BOOL_VALUE_FALSE));
}

std::string VestrelDataImporterExporter::KeyValueToString(std::string_view name, const engine::Color& value)
{
    // Alpha is not written; reading the text back gives alpha 1.
    return KeyValueToString(name, std::string_view(VestrelColorTools::ColorToString(value)));
}

std::string VestrelDataImporterExporter::KeyValueToStringFile(std::string_view name, const std::string& path)
{
    return KeyValueToString(name, std::string_view(VestrelTools::FileToBase64(path)));
}

std::string VestrelDataImporterExporter::ReadNextLineFromData(std::string_view data, std::size_t& from)
{
    if (from >= data.size()) {
        from = data.size();
        return "";
    }
    std::size_t end = data.find(DATA_LINE_SEPARATOR, from);
    std::string_view line = data.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
    // With "a:1\nb:2", the first call returns "a:1" and moves from 0 to 4; the second finds no
    // line end, returns "b:2" and stops at 7.
    from = end == std::string_view::npos ? data.size() : end + DATA_LINE_SEPARATOR.size();
    // Trimming also takes off the "\r" of Windows line ends; blanks next to the colon stay.
    return std::string(Trim(line));
}

bool VestrelDataImporterExporter::ReadPairFromString(std::string_view line, std::string& key, std::string& value)
{
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return false;
    key = std::string(line.substr(0, colon));
    value = std::string(line.substr(colon + 1));
    return true;
}

bool VestrelDataImporterExporter::ReadNextFieldFromData(std::string_view data, std::string_view expectedKey,
                                                        std::size_t& from, std::string& value,
                                                        std::string_view defaultValue)
{
    std::string line = ReadNextLineFromData(data, from);
    std::string key, text;
    if (!ReadPairFromString(line, key, text) || key != expectedKey) {
        value = std::string(defaultValue);
        return false;
    }
    value = std::move(text);
    return true;
}

bool VestrelDataImporterExporter::ReadNextFieldFromData(std::string_view data, std::string_view expectedKey,
                                                        std::size_t& from, int& value, int defaultValue)
{
    std::string text;
    value = defaultValue;
    if (!ReadNextFieldFromData(data, expectedKey, from, text, ""))
        return false;
    bool parsed = false;
    int number = Conversions::StringToInt(text, defaultValue, &parsed);
    if (!parsed)
        return false;
    value = number;
    return true;
}

bool VestrelDataImporterExporter::ReadNextFieldFromData(std::string_view data, std::string_view expectedKey,
                                                        std::size_t& from, bool& value, bool defaultValue)
{
    std::string text;
    if (!ReadNextFieldFromData(data, expectedKey, from, text, "")) {
        value = defaultValue;
        return false;
    }
    // Other texts, "True" and "1" included, read as false and still count as success; the default
    // is for a missing or misnamed line only.
    value = text == BOOL_VALUE_TRUE;
    return true;
}

bool VestrelDataImporterExporter::ReadNextFieldFromData(std::string_view data, std::string_view expectedKey,
                                                        std::size_t& from, engine::Color& value,
                                                        const engine::Color& defaultValue)
{
    std::string text;
    if (!ReadNextFieldFromData(data, expectedKey, from, text, "")) {
        value = defaultValue;
        return false;
    }
    // A malformed colour text does not bring in the default: StringToColor's transparent black is
    // stored and the result is true.
    value = VestrelColorTools::StringToColor(text);
    return true;
}
