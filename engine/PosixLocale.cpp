// The messages locale and LANGUAGE list of a POSIX environment.
#include "engine/PosixLocale.h"

#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// "C", "POSIX" and the C locale with a codeset ("C.UTF-8") name no language.
bool IsCLocale(std::string_view locale)
{
    std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX";
}

const char* SystemGetenv(const char* name) { return std::getenv(name); }

}

std::vector<std::string> PosixPreferredLocales(const char* (*getenv)(const char* name))
{
    std::string locale;
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* value = getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // No locale at all is the C locale too.
    if (locale.empty() || IsCLocale(locale))
        return {};
    std::vector<std::string> result;
    if (const char* list = getenv("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            size_t colon = rest.find(':');
            std::string_view entry = rest.substr(0, colon);
            if (!entry.empty())
                result.emplace_back(entry);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    result.push_back(locale);
    return result;
}

std::vector<std::string> PosixPreferredLocales() { return PosixPreferredLocales(&SystemGetenv); }

}
