// The framework's key/value text format: one "key:value" pair per line, read
// back with a moving position. Values are texts, decimal integers, the flags
// "true"/"false", colour texts, or a file as Base64.
#pragma once

#include "engine/Color.h"

#include <cstddef>
#include <string>
#include <string_view>

class VestrelDataImporterExporter {
public:
    static inline const std::string DATA_LINE_SEPARATOR = "\n";
    static inline const std::string BOOL_VALUE_TRUE = "true";
    static inline const std::string BOOL_VALUE_FALSE = "false";
    // The key of the line naming an app identifier.
    static inline const std::string APP_KEY_ID = "app";

    // key + ":" + value + "\n".
    static std::string CreatePair(std::string_view key, std::string_view value);

    // name + ":" + value, without the line end.
    static std::string KeyValueToString(std::string_view name, std::string_view value);
    static std::string KeyValueToString(std::string_view name, const char* value); // nullptr writes ""
    static std::string KeyValueToString(std::string_view name, int value);
    static std::string KeyValueToString(std::string_view name, bool value);
    static std::string KeyValueToString(std::string_view name, const engine::Color& value);
    // The value is the Base64 of the file's bytes, "" when it cannot be read.
    static std::string KeyValueToStringFile(std::string_view name, const std::string& path);

    // The trimmed text from `from` to the next line end (or the end of data);
    // `from` moves past it. "" once the data is used up.
    static std::string ReadNextLineFromData(std::string_view data, std::size_t& from);
    // Splits at the first ":" only; false when the line has none.
    static bool ReadPairFromString(std::string_view line, std::string& key, std::string& value);

    // Reads the next line; succeeds only when its key is expectedKey, else the
    // value is defaultValue. The line is consumed either way.
    static bool ReadNextFieldFromData(std::string_view data, std::string_view expectedKey, std::size_t& from,
                                      std::string& value, std::string_view defaultValue);
    // Integers that do not parse give the default (and false).
    static bool ReadNextFieldFromData(std::string_view data, std::string_view expectedKey, std::size_t& from, int& value,
                                      int defaultValue);
    // True only for exactly "true".
    static bool ReadNextFieldFromData(std::string_view data, std::string_view expectedKey, std::size_t& from, bool& value,
                                      bool defaultValue);
    static bool ReadNextFieldFromData(std::string_view data, std::string_view expectedKey, std::size_t& from,
                                      engine::Color& value, const engine::Color& defaultValue);
};
