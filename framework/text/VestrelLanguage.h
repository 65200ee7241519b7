// The thirty languages the framework knows, their text codes, and the
// conversions between codes, device locales and languages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TextProvider;

enum class VestrelLanguage {
    Bengali = 0,
    Bulgarian = 1,
    Catalan = 2,
    SimplifiedChinese = 3,
    TraditionalChinese = 4,
    Croatian = 5,
    Czech = 6,
    Dutch = 7,
    English = 8,
    French = 9,
    German = 10,
    Greek = 11,
    Hindi = 12,
    Hungarian = 13,
    Indonesian = 14,
    Italian = 15,
    Japanese = 16,
    Korean = 17,
    Latvian = 18,
    Norwegian = 19,
    Polish = 20,
    Portuguese = 21,
    Romanian = 22,
    Russian = 23,
    Serbian = 24,
    Slovak = 25,
    Spanish = 26,
    Thai = 27,
    Turkish = 28,
    Ukrainian = 29,
    Unknown = 30,
};

class VestrelLanguageTools {
public:
    // The stored code ("es", "zhHans", ...); defaultValue for English, Latvian,
    // Unknown and anything outside the enumeration.
    static std::string LanguageToString(VestrelLanguage language, std::string_view defaultValue);

    // The language whose code is exactly text ("zh" also reads as
    // SimplifiedChinese); defaultLanguage for any other text, "en" included.
    static VestrelLanguage StringToLanguage(std::string_view text, VestrelLanguage defaultLanguage);

    // The packaging code ("zh-Hans", "nb", ...); "" where a language has none.
    static std::string GetPListLanguageCode(VestrelLanguage language);

    // The language of a device locale ("es_ES", "zh-Hant", "zh_TW", "pt-BR");
    // Unknown for languages without a mapping and for "".
    static VestrelLanguage Convert(std::string_view deviceLocale);

    // The device's language: the first of the device's preferred locales.
    static VestrelLanguage GetDeviceLanguage();

    // Whether the language is written in ideograms (both Chinese variants and
    // Japanese): no spaces between words or sentences, lines break between characters.
    static bool IsIdeogram(VestrelLanguage language);
    // The same for the current language of the application; false when there
    // is no application.
    static bool IsCurrentlyIdeogram();
    // Whether a count reads in the singular: 1, and in French also 0 ("0 point").
    static bool TakesSingular(long long count, VestrelLanguage language);

    // Refreshes each label from the current language.
    static void ReloadSceneTexts(const std::vector<TextProvider*>& sceneTexts);
};
