// Language codes, device locales and the choice of the language at first start.
#include "framework/text/VestrelLanguage.h"

#include "../app/FoundationTestSupport.h"
#include "engine/PosixLocale.h"

#include <map>

namespace {

// Covers two stages: converting between languages, codes and locale names, and the choice an
// application makes when it first starts. The conversions are direct calls with table rows. For
// the choice, locales, plug-in answer, stored code and offered languages must all be in place
// before StartApp, because the start reads them and writes the chosen code to the preferences,
// where the test looks for it. The environment cases put one step in front, turning fake variables
// into the device's locale list.
TEST(VestrelLanguageToolsTest, EveryCodeReadsBackAsItsLanguage)
{
    for (int value = 0; value <= static_cast<int>(VestrelLanguage::Unknown); ++value) {
        auto language = static_cast<VestrelLanguage>(value);
        std::string code = VestrelLanguageTools::LanguageToString(language, "en");
        SCOPED_TRACE(code);
        // These three have no code in the table, so they come out as whatever default the caller
        // passes, here "en".
        bool hasOwnCode = language != VestrelLanguage::English && language != VestrelLanguage::Latvian
            && language != VestrelLanguage::Unknown;
        if (hasOwnCode) {
            // With Unknown as the default, a code missing from the table cannot pass as a match.
            // Reading back also proves the codes distinct, since two languages sharing one could
            // not both return.
            EXPECT_EQ(VestrelLanguageTools::StringToLanguage(code, VestrelLanguage::Unknown), language);
        } else {
            EXPECT_EQ(code, "en");
        }
    }
    // A default other than "en" shows that the caller's value is returned and not a built-in
    // English code. The number 99 lies outside the enumeration and is treated like Unknown.
    EXPECT_EQ(VestrelLanguageTools::LanguageToString(static_cast<VestrelLanguage>(99), "dflt"), "dflt");
    EXPECT_EQ(VestrelLanguageTools::LanguageToString(VestrelLanguage::Unknown, "dflt"), "dflt");
}

TEST(VestrelLanguageToolsTest, CodesAndTextsOutsideTheTable)
{
    struct Case {
        const char* text;
        VestrelLanguage expected;
    };
    // Matching is exact: capitals, a hyphen or a trailing blank make another code. "zh" is an
    // extra spelling that can be read but is not written back, as Simplified Chinese is stored as
    // "zhHans".
    const Case cases[] = {
        { "zh", VestrelLanguage::SimplifiedChinese }, { "zhHans", VestrelLanguage::SimplifiedChinese },
        { "zhHant", VestrelLanguage::TraditionalChinese }, { "no", VestrelLanguage::Norwegian },
        // Not in the table: the caller's default.
        { "en", VestrelLanguage::Unknown }, { "xx", VestrelLanguage::Unknown }, { "", VestrelLanguage::Unknown },
        { "ES", VestrelLanguage::Unknown }, { "zh-Hans", VestrelLanguage::Unknown }, { "es ", VestrelLanguage::Unknown },
    };
    for (const Case& c : cases)
        EXPECT_EQ(VestrelLanguageTools::StringToLanguage(c.text, VestrelLanguage::Unknown), c.expected) << c.text;
}

TEST(VestrelLanguageToolsTest, PackagingCodes)
{
    // Packaging codes are a separate set from the stored ones: "zh-Hans" against "zhHans", and
    // "nb" against "no".
    EXPECT_EQ(VestrelLanguageTools::GetPListLanguageCode(VestrelLanguage::SimplifiedChinese), "zh-Hans");
    EXPECT_EQ(VestrelLanguageTools::GetPListLanguageCode(VestrelLanguage::Norwegian), "nb");
    EXPECT_EQ(VestrelLanguageTools::GetPListLanguageCode(VestrelLanguage::English), "en");
    // Serbian has a stored code but no packaging code, and an empty string reports that.
    EXPECT_EQ(VestrelLanguageTools::GetPListLanguageCode(VestrelLanguage::Serbian), "");
    EXPECT_EQ(VestrelLanguageTools::GetPListLanguageCode(VestrelLanguage::Unknown), "");
}

TEST(VestrelLanguageToolsTest, DeviceLocales)
{
    struct Case {
        const char* locale;
        VestrelLanguage expected;
    };
    // Only the language part counts, in either case and with either separator. Chinese also looks
    // further: zh-HK is Traditional by its region, but in zh-Hans-HK the script decides and gives
    // Simplified. Latvian is recognised here although it has no code to be stored under.
    const Case cases[] = {
        { "es_ES", VestrelLanguage::Spanish },
        { "es-419", VestrelLanguage::Spanish },
        { "fr_CA.UTF-8", VestrelLanguage::French },
        { "EN_us", VestrelLanguage::English },
        { "pt_BR", VestrelLanguage::Portuguese },
        { "nb_NO", VestrelLanguage::Norwegian },
        { "zh", VestrelLanguage::SimplifiedChinese },
        { "zh_CN", VestrelLanguage::SimplifiedChinese },
        { "zh-Hans-HK", VestrelLanguage::SimplifiedChinese },
        { "zh_TW", VestrelLanguage::TraditionalChinese },
        { "zh-HK", VestrelLanguage::TraditionalChinese },
        { "zh-Hant", VestrelLanguage::TraditionalChinese },
        { "lv_LV", VestrelLanguage::Latvian },
        { "sr_RS@latin", VestrelLanguage::Serbian },
        { "uk_UA.UTF-8", VestrelLanguage::Ukrainian },
        // Found only by the plug-in's extended detection, or not at all.
        { "hi_IN", VestrelLanguage::Unknown },
        { "hr_HR", VestrelLanguage::Unknown },
        { "sv_SE", VestrelLanguage::Unknown },
        { "C", VestrelLanguage::Unknown },
        { "", VestrelLanguage::Unknown },
    };
    for (const Case& c : cases)
        EXPECT_EQ(VestrelLanguageTools::Convert(c.locale), c.expected) << c.locale;
}

TEST(VestrelToolsPluginTest, OnlyHindiAndCroatianCodesAreActedUpon)
{
    // The source of the device language is set through a static call, so this counts on no earlier
    // test having left one in place.
    EXPECT_EQ(VestrelToolsPlugin::GetExtendedSystemLanguage(), VestrelLanguage::Unknown);
    EXPECT_EQ(VestrelToolsPlugin::LanguageFromDeviceLanguageCode("hin"), VestrelLanguage::Hindi);
    EXPECT_EQ(VestrelToolsPlugin::LanguageFromDeviceLanguageCode("hrv"), VestrelLanguage::Croatian);
    // A well-formed code for another language gives the same answer as an empty one, so the caller
    // cannot tell them apart.
    EXPECT_EQ(VestrelToolsPlugin::LanguageFromDeviceLanguageCode("swe"), VestrelLanguage::Unknown);
    EXPECT_EQ(VestrelToolsPlugin::LanguageFromDeviceLanguageCode(""), VestrelLanguage::Unknown);
}

// --- The choice at first start ---

struct ChoiceCase {
    // Becomes part of the test's name, so GoogleTest needs it unique and made of plain letters and
    // digits.
    const char* name;
    // In order of preference; an empty list stands for a device that states none.
    std::vector<std::string> locales;
    const char* pluginAnswer; // nullptr: no plug-in
    const char* stored;       // nullptr: nothing stored
    // What the game offers. It can swap one Chinese script for the other, but does not limit the
    // choice otherwise.
    std::vector<VestrelLanguage> offered;
    VestrelLanguage expected;
    // Kept apart from expected so that the code written to the preferences is checked as well as
    // the language in use.
    const char* expectedStored;
};

// Joins the shared fixture with a row of parameters. GoogleTest builds a new fixture object for
// each row.
class LanguageChoiceTest : public FoundationTest, public ::testing::WithParamInterface<ChoiceCase> { };

TEST_P(LanguageChoiceTest, ChoosesAndStores)
{
    const ChoiceCase& c = GetParam();
    device.locales = c.locales;
    if (c.pluginAnswer) {
        // The lambda keeps its own copy of the answer, since the plug-in may hold it after this
        // block has ended.
        std::string answer = c.pluginAnswer;
        VestrelToolsPlugin::SetDeviceLanguageSource([answer] { return answer; });
    }
    // Written only when the row has a value, so that "nothing stored" stays different from an
    // empty code.
    if (c.stored)
        prefs.SetString(VestrelApp::ROUTE_SETTINGS_LANGUAGE, c.stored);
    UseLanguages(c.offered);

    // The start makes the choice and stores it, so this must run before the preferences are read
    // below.
    EXPECT_EQ(StartApp().GetLanguage(), c.expected);
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_SETTINGS_LANGUAGE), c.expectedStored);
}

// Traditional is the only Chinese offered here, which is what moves a zh_CN device over to it.
const std::vector<VestrelLanguage> BOTH_CHINESE = { VestrelLanguage::English, VestrelLanguage::TraditionalChinese };

// For zh_TW the locale gives Traditional, and the game's list turns it into Simplified; with only
// English offered nothing is swapped and Traditional stays. German is likewise kept though not
// offered. For sv_SE the locale gives Unknown, the plug-in's "swe" gives Unknown again, and
// English is left, while "hin" rescues Hindi. A stored "xx" ends in English, not in the device's
// Spanish, so an unreadable choice does not reopen the question.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    ::testing::Values(
        ChoiceCase { "SpanishDevice", { "es_ES" }, nullptr, nullptr, GameLanguages(), VestrelLanguage::Spanish, "es" },
        ChoiceCase { "TraditionalChineseDeviceGetsSimplified", { "zh_TW" }, nullptr, nullptr, GameLanguages(),
                     VestrelLanguage::SimplifiedChinese, "zhHans" },
        ChoiceCase { "SimplifiedChineseDeviceGetsTraditionalWhenOnlyThatIsOffered", { "zh_CN" }, nullptr, nullptr,
                     BOTH_CHINESE, VestrelLanguage::TraditionalChinese, "zhHant" },
        ChoiceCase { "TraditionalStaysWhenNoChineseIsOffered", { "zh_TW" }, nullptr, nullptr,
                     { VestrelLanguage::English }, VestrelLanguage::TraditionalChinese, "zhHant" },
        ChoiceCase { "SwedishDeviceGetsEnglish", { "sv_SE" }, "swe", nullptr, GameLanguages(), VestrelLanguage::English,
                     "en" },
        ChoiceCase { "PluginAnswersHindi", { "hi_IN" }, "hin", nullptr, GameLanguages(), VestrelLanguage::Hindi, "hi" },
        ChoiceCase { "GermanDeviceKeepsGermanThoughNotOffered", { "de_DE" }, nullptr, nullptr, GameLanguages(),
                     VestrelLanguage::German, "de" },
        ChoiceCase { "LatvianIsStoredAsEnglish", { "lv_LV" }, nullptr, nullptr, GameLanguages(),
                     VestrelLanguage::English, "en" },
        ChoiceCase { "NoLocalesGetsEnglish", {}, nullptr, nullptr, GameLanguages(), VestrelLanguage::English, "en" },
        ChoiceCase { "OnlyTheFirstLocaleCounts", { "fr_FR", "es_ES" }, nullptr, nullptr, GameLanguages(),
                     VestrelLanguage::French, "fr" },
        // A stored choice wins over the device; setting the language at first
        // start writes its own code back.
        ChoiceCase { "StoredZh", { "es_ES" }, nullptr, "zh", GameLanguages(), VestrelLanguage::SimplifiedChinese,
                     "zhHans" },
        ChoiceCase { "StoredEn", { "es_ES" }, nullptr, "en", GameLanguages(), VestrelLanguage::English, "en" },
        ChoiceCase { "StoredUnknownCode", { "es_ES" }, nullptr, "xx", GameLanguages(), VestrelLanguage::English, "en" },
        ChoiceCase { "StoredLanguageNotOffered", { "es_ES" }, nullptr, "de", GameLanguages(), VestrelLanguage::German,
                     "de" }),
    [](const auto& info) { return std::string(info.param.name); });

// --- The device language from a POSIX environment ---

std::map<std::string, std::string> environment;

// Stands in for getenv. It is passed as a plain function pointer, which cannot carry captured
// data, so the variables live in a map at namespace scope.
const char* FakeGetenv(const char* name)
{
    // Uses find because operator[] would insert an empty entry, turning an unset variable into an
    // empty one.
    auto it = environment.find(name);
    // The pointer belongs to the map's string and is good only until that entry is changed or the
    // map is replaced.
    return it == environment.end() ? nullptr : it->second.c_str();
}

struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    std::vector<std::string> locales; // as the system states them, preferred first
    const char* expectedStored;       // what the first start stores
};

class DeviceEnvironmentTest : public FoundationTest, public ::testing::WithParamInterface<EnvironmentCase> { };

TEST_P(DeviceEnvironmentTest, LocaleVariablesInTheSystemsOrder)
{
    const EnvironmentCase& c = GetParam();
    // Replaces the whole map, so no variable from an earlier row remains.
    environment = c.variables;
    std::vector<std::string> locales = engine::PosixPreferredLocales(&FakeGetenv);
    // Checked before the start, so a wrong list shows up here and not just as a wrong language.
    EXPECT_EQ(locales, c.locales);
    device.locales = locales;
    StartApp();
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_SETTINGS_LANGUAGE), c.expectedStored);
}

// LC_ALL goes before LC_MESSAGES and that before LANG; the losers are not added to the list.
// LANGUAGE is put in front of the winner: "zh_TW::de" with LANG es_ES splits at the colons, drops
// the empty entry and gives zh_TW, de, es_ES. The first leads to Traditional Chinese, which the
// start swaps for Simplified, so "zhHans" is stored. LC_ALL set to C empties the list even though
// LANG names Spanish. Swedish stays in the list but still ends as English.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceEnvironmentTest,
    ::testing::Values(
        EnvironmentCase { "LangAlone", { { "LANG", "es_ES.UTF-8" } }, { "es_ES.UTF-8" }, "es" },
        EnvironmentCase { "LcAllOverridesLang", { { "LC_ALL", "es_ES.UTF-8" }, { "LANG", "en_US.UTF-8" } },
                          { "es_ES.UTF-8" }, "es" },
        EnvironmentCase { "LcAllAlone", { { "LC_ALL", "es_ES.UTF-8" } }, { "es_ES.UTF-8" }, "es" },
        EnvironmentCase { "LcMessagesOverridesLang", { { "LC_MESSAGES", "fr_FR" }, { "LANG", "es_ES" } }, { "fr_FR" },
                          "fr" },
        EnvironmentCase { "LcAllOverridesLcMessages", { { "LC_ALL", "zh_CN.UTF-8" }, { "LC_MESSAGES", "fr_FR" } },
                          { "zh_CN.UTF-8" }, "zhHans" },
        // An empty variable counts as unset.
        EnvironmentCase { "EmptyLcAllIsSkipped", { { "LC_ALL", "" }, { "LANG", "fr_CA.UTF-8" } }, { "fr_CA.UTF-8" },
                          "fr" },
        // Other categories never name the messages language.
        EnvironmentCase { "LcCtypeIsNotTheLanguage", { { "LC_CTYPE", "es_ES" }, { "LANG", "fr_FR" } }, { "fr_FR" },
                          "fr" },
        EnvironmentCase { "LanguageListComesFirst", { { "LANGUAGE", "fr" }, { "LANG", "es_ES.UTF-8" } },
                          { "fr", "es_ES.UTF-8" }, "fr" },
        EnvironmentCase { "LanguageListInOrder", { { "LANGUAGE", "zh_TW::de" }, { "LANG", "es_ES" } },
                          { "zh_TW", "de", "es_ES" }, "zhHans" },
        // In the C locale GNU gettext ignores LANGUAGE, and C names no language.
        EnvironmentCase { "CLocaleIgnoresLanguage", { { "LC_ALL", "C" }, { "LANGUAGE", "fr" }, { "LANG", "es_ES" } },
                          {}, "en" },
        EnvironmentCase { "CUtf8IsTheCLocale", { { "LANG", "C.UTF-8" }, { "LANGUAGE", "fr" } }, {}, "en" },
        EnvironmentCase { "PosixIsTheCLocale", { { "LC_MESSAGES", "POSIX" } }, {}, "en" },
        EnvironmentCase { "NothingSet", {}, {}, "en" },
        EnvironmentCase { "NoLocaleIgnoresLanguage", { { "LANGUAGE", "fr" } }, {}, "en" },
        // Ukrainian is in the language table, so a Ukrainian device gets it.
        EnvironmentCase { "Ukrainian", { { "LANG", "uk_UA.UTF-8" } }, { "uk_UA.UTF-8" }, "uk" },
        EnvironmentCase { "SwedishStaysEnglish", { { "LANG", "sv_SE.UTF-8" } }, { "sv_SE.UTF-8" }, "en" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoundationTest, IdeogramsFollowTheCurrentLanguage)
{
    // Asked before StartApp: with no application running the answer is false.
    EXPECT_FALSE(VestrelLanguageTools::IsCurrentlyIdeogram());
    FoundationTestApp& started = StartApp();
    for (auto [language, ideogram] : std::vector<std::pair<VestrelLanguage, bool>> {
             { VestrelLanguage::SimplifiedChinese, true },
             { VestrelLanguage::TraditionalChinese, true },
             { VestrelLanguage::Japanese, true },
             { VestrelLanguage::Korean, false },
             { VestrelLanguage::English, false } }) {
        // The answer follows a change of language in the running application, without a new start.
        // Korean counts as no ideogram language.
        started.SetLanguage(language);
        EXPECT_EQ(VestrelLanguageTools::IsCurrentlyIdeogram(), ideogram) << static_cast<int>(language);
    }
}

TEST_F(FoundationTest, OfferedLanguagesAreAskedByLanguage)
{
    // These are static calls made without StartApp, so the offered languages are known before an
    // application exists.
    EXPECT_TRUE(VestrelApp::IsLanguageSupported(VestrelLanguage::French));
    EXPECT_FALSE(VestrelApp::IsLanguageSupported(VestrelLanguage::German));
    // Compares the whole list, so the order of the languages matters as well as which ones are
    // offered.
    EXPECT_EQ(VestrelApp::GetAvailableLanguageCodes(), GameLanguages());
}

}
