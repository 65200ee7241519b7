// Language codes and the mapping from device locales to languages.
#include "framework/text/VestrelLanguage.h"

#include "engine/Services.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"

#include <array>
#include <cctype>
#include <utility>

namespace {

// Translates between VestrelLanguage values, their stored text codes, their packaging codes and
// device locale strings. Two constant tables drive this: one has a row per language and is read by
// position or scanned by code, the other maps device language codes to languages. A device locale
// goes through Convert, which normalises it and picks the language, treating Chinese separately.
// The remaining functions answer wording questions about a language or refresh labels, and no
// state is kept here between calls.
struct LanguageCodes {
    // Repeats the row's position in the table. StringToLanguage returns this field, while
    // FindCodes goes by position alone, so the two must agree.
    VestrelLanguage language;
    const char* code;  // nullptr: the caller's default text
    const char* plist; // "" where the language has no packaging code
};

// Rows must stand in the order of the enumeration's values, without gaps, because FindCodes uses
// the value as the index: French is 9 and its row is at index 9. A new language needs its row at
// the matching place and a larger array size.
constexpr std::array<LanguageCodes, 31> LANGUAGE_CODES = { {
    { VestrelLanguage::Bengali, "bn", "bn" },
    { VestrelLanguage::Bulgarian, "bg", "" },
    { VestrelLanguage::Catalan, "ca", "ca" },
    { VestrelLanguage::SimplifiedChinese, "zhHans", "zh-Hans" },
    { VestrelLanguage::TraditionalChinese, "zhHant", "zh-Hant" },
    { VestrelLanguage::Croatian, "hr", "hr" },
    { VestrelLanguage::Czech, "cs", "cs" },
    { VestrelLanguage::Dutch, "nl", "nl" },
    { VestrelLanguage::English, nullptr, "en" },
    { VestrelLanguage::French, "fr", "fr" },
    { VestrelLanguage::German, "de", "de" },
    { VestrelLanguage::Greek, "el", "el" },
    { VestrelLanguage::Hindi, "hi", "hi" },
    { VestrelLanguage::Hungarian, "hu", "hu" },
    { VestrelLanguage::Indonesian, "id", "id" },
    { VestrelLanguage::Italian, "it", "it" },
    { VestrelLanguage::Japanese, "ja", "ja" },
    { VestrelLanguage::Korean, "ko", "ko" },
    { VestrelLanguage::Latvian, nullptr, "" },
    { VestrelLanguage::Norwegian, "no", "nb" },
    { VestrelLanguage::Polish, "pl", "pl" },
    { VestrelLanguage::Portuguese, "pt", "pt" },
    { VestrelLanguage::Romanian, "ro", "ro" },
    { VestrelLanguage::Russian, "ru", "ru" },
    { VestrelLanguage::Serbian, "sr", "" },
    { VestrelLanguage::Slovak, "sk", "sk" },
    { VestrelLanguage::Spanish, "es", "es" },
    { VestrelLanguage::Thai, "th", "th" },
    { VestrelLanguage::Turkish, "tr", "tr" },
    { VestrelLanguage::Ukrainian, "uk", "uk" },
    { VestrelLanguage::Unknown, nullptr, "" },
} };

const LanguageCodes* FindCodes(VestrelLanguage language)
{
    auto index = static_cast<std::size_t>(language);
    // A negative value cast to std::size_t becomes huge, so this one test rejects values on both
    // sides of the range.
    if (index >= LANGUAGE_CODES.size())
        return nullptr;
    return &LANGUAGE_CODES[index];
}

// The device languages the framework maps, by ISO 639 code. Chinese is handled
// apart (script and region decide the variant). Croatian and Hindi are found
// only by the plug-in's extended detection, Serbian under its device name
// Serbo-Croatian ("sh") as well as "sr".
constexpr std::array<std::pair<const char*, VestrelLanguage>, 29> DEVICE_LANGUAGES = { {
    { "bg", VestrelLanguage::Bulgarian },  { "ca", VestrelLanguage::Catalan },   { "cs", VestrelLanguage::Czech },
    { "nl", VestrelLanguage::Dutch },      { "en", VestrelLanguage::English },   { "fr", VestrelLanguage::French },
    { "de", VestrelLanguage::German },     { "el", VestrelLanguage::Greek },     { "hu", VestrelLanguage::Hungarian },
    { "id", VestrelLanguage::Indonesian }, { "in", VestrelLanguage::Indonesian }, { "it", VestrelLanguage::Italian },
    { "ja", VestrelLanguage::Japanese },   { "ko", VestrelLanguage::Korean },    { "lv", VestrelLanguage::Latvian },
    { "no", VestrelLanguage::Norwegian },  { "nb", VestrelLanguage::Norwegian }, { "nn", VestrelLanguage::Norwegian },
    { "pl", VestrelLanguage::Polish },     { "pt", VestrelLanguage::Portuguese }, { "ro", VestrelLanguage::Romanian },
    { "ru", VestrelLanguage::Russian },    { "sh", VestrelLanguage::Serbian },   { "sr", VestrelLanguage::Serbian },
    { "sk", VestrelLanguage::Slovak },     { "es", VestrelLanguage::Spanish },   { "th", VestrelLanguage::Thai },
    { "tr", VestrelLanguage::Turkish },    { "uk", VestrelLanguage::Ukrainian },
} };

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char may hold for non-ASCII bytes.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}

std::string VestrelLanguageTools::LanguageToString(VestrelLanguage language, std::string_view defaultValue)
{
    const LanguageCodes* codes = FindCodes(language);
    // The null code has to be caught here, since a std::string cannot be built from a null
    // pointer.
    if (!codes || !codes->code)
        return std::string(defaultValue);
    return codes->code;
}

VestrelLanguage VestrelLanguageTools::StringToLanguage(std::string_view text, VestrelLanguage defaultLanguage)
{
    // The table holds only "zhHans" and "zhHant", so the bare code needs its own case.
    if (text == "zh")
        return VestrelLanguage::SimplifiedChinese;
    for (const LanguageCodes& codes : LANGUAGE_CODES) {
        // The null test comes first because comparing a string_view with a null pointer is
        // undefined. The comparison is case-sensitive: "zhhans" gives the default.
        if (codes.code && text == codes.code)
            return codes.language;
    }
    return defaultLanguage;
}

std::string VestrelLanguageTools::GetPListLanguageCode(VestrelLanguage language)
{
    const LanguageCodes* codes = FindCodes(language);
    return codes ? codes->plist : "";
}

VestrelLanguage VestrelLanguageTools::Convert(std::string_view deviceLocale)
{
    // A locale is language[-_]Script/REGION[.encoding][@modifier]: "zh_TW", "zh-Hant-HK", "pt_BR.UTF-8".
    std::string locale = Lower(deviceLocale.substr(0, deviceLocale.find_first_of(".@")));
    std::size_t cut = locale.find_first_of("-_");
    std::string language = locale.substr(0, cut);
    // Without a separator cut is npos, and substr(npos) would throw, hence the empty string.
    // "pt_BR.UTF-8" arrives here as "pt_br" and splits into "pt" and "_br".
    std::string rest = cut == std::string::npos ? "" : locale.substr(cut);
    // Rest holds the subtags, each with its leading separator; pad the end so
    // a subtag can be found whole.
    for (char& c : rest)
        if (c == '_')
            c = '-';
    // "zh_TW" now has the rest "-tw-", and a bare "zh" has "-".
    rest += '-';

    if (language == "zh") {
        if (rest.find("-hant-") != std::string::npos)
            return VestrelLanguage::TraditionalChinese;
        // Script is tested before region, so "zh-Hans-HK" is Simplified although "-hk-" would also
        // match below.
        if (rest.find("-hans-") != std::string::npos)
            return VestrelLanguage::SimplifiedChinese;
        for (const char* region : { "-tw-", "-hk-", "-mo-" }) {
            if (rest.find(region) != std::string::npos)
                return VestrelLanguage::TraditionalChinese;
        }
        // Reached by "zh" alone and by other regions, such as "zh_CN".
        return VestrelLanguage::SimplifiedChinese;
    }
    // The whole language part must match, so a longer code never matches by its first two letters.
    // "hr", "hi" and "bn" have no entry and end as Unknown.
    for (const auto& [code, value] : DEVICE_LANGUAGES) {
        if (language == code)
            return value;
    }
    return VestrelLanguage::Unknown;
}

VestrelLanguage VestrelLanguageTools::GetDeviceLanguage()
{
    std::vector<std::string> locales = engine::Services::Device().PreferredLocales();
    // Calling front() on an empty vector is undefined. Later locales are not tried when the first
    // one converts to Unknown.
    if (locales.empty())
        return VestrelLanguage::Unknown;
    return Convert(locales.front());
}

bool VestrelLanguageTools::IsIdeogram(VestrelLanguage language)
{
    return language == VestrelLanguage::SimplifiedChinese || language == VestrelLanguage::TraditionalChinese
        || language == VestrelLanguage::Japanese;
}

// Negative counts read as plural in every language, -1 included.
bool VestrelLanguageTools::TakesSingular(long long count, VestrelLanguage language)
{
    if (language == VestrelLanguage::French)
        return count == 0 || count == 1;
    return count == 1;
}

bool VestrelLanguageTools::IsCurrentlyIdeogram()
{
    VestrelApp* app = VestrelApp::Instance();
    return app && IsIdeogram(app->GetLanguage());
}

void VestrelLanguageTools::ReloadSceneTexts(const std::vector<TextProvider*>& sceneTexts)
{
    // Null entries are skipped, so the list may contain them.
    for (TextProvider* text : sceneTexts) {
        if (text)
            text->UpdateText();
    }
}
