// What every fuzz target shares: a check that reports the broken property and
// aborts (so libFuzzer keeps the input), and a splitter of the input bytes.
#pragma once

#include "engine/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#define FUZZ_CHECK(condition)                                                                                         \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);                      \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The input cut at every `separator` byte, at most `maxParts` parts (the last
// one keeps the rest).
inline std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t maxParts)
{
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < maxParts) {
        std::size_t at = text.find(separator);
        if (at == std::string_view::npos)
            break;
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}

}

// Bad input makes the game log a line per oddity; written to stderr, those
// lines would cost more than the parsing under test.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::SetLogStderrLevel(engine::LogLevel::Error);
    return 0;
}

