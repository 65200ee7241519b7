// The framework's text lookup: own texts by language with the English
// fallback, the game answering unknown keys, and the texts composed per call.
#include "framework/text/TextProvider.h"

#include "framework/app/MakerSettings.h"
#include "engine/text/Utf8.h"
#include "framework/text/TextTable.h"
#include "TextTestSupport.h"
#include "../util/ScopedTimeZone.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using texttest::TextTest;

// Sets a language with Use(), asks TextProvider for a key and compares the whole text, its start
// or end, or the line breaks in it. Tests on the TextTest fixture each get a fresh application,
// store and device, and change them between two lookups to see that the next text follows. The two
// suites written with plain TEST do without the fixture, and one of them requires that no
// application exists. A language stays set until the next Use(), so a test that compares languages
// has to switch before each lookup.
constexpr VestrelLanguage EN = VestrelLanguage::English;
constexpr VestrelLanguage ES = VestrelLanguage::Spanish;
constexpr VestrelLanguage FR = VestrelLanguage::French;
constexpr VestrelLanguage ZH = VestrelLanguage::SimplifiedChinese;
constexpr VestrelLanguage DE = VestrelLanguage::German;

// Serves the failure messages alone, so what it returns never decides whether a test passes.
std::string Code(VestrelLanguage language)
{
    return VestrelLanguageTools::LanguageToString(language, "en");
}

// Splits at each line break and drops it: "ab\ncd" finds end 2, pushes "ab", moves start to 3, and
// the last push adds "cd". Text without a break gives one entry and empty text gives one empty
// entry, so lines[0] always exists. A break at the very end yields an empty last line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Holds bare pointers, so the strings put in must outlive the table, as the literals used here do.
struct TextCase {
    const char* key;
    VestrelLanguage language;
    const char* expected;
};

// The rows mix keys that have a text in the language asked for with keys that fall back one by
// one: German gets its own "Einstellungen", while Latvian and Unknown get "Settings" and Korean
// gets "Reject".
TEST_F(TextTest, OwnTextsByLanguageAndTheEnglishFallback)
{
    const TextCase cases[] = {
        { "SettingsTitle", FR, "Paramètres" },
        { "SettingsLanguage", FR, "Langue" },
        { "SettingsLanguage", ZH, "语言" },
        { "No", ES, "No" },
        { "No", FR, "Non" },
        { "Yes", ES, "Sí" },
        { "AboutTitle", FR, "À propos" },
        { "IosToastTitle", ZH, "提示" },
        { "FeedbackContactDesc", ZH, "我们渴望改进。你愿意发送邮件告诉我们你的想法吗？按钮会打开你的邮件程序。" },
        { "LogCopiedToClipboard", ES, "La información de depuración ha sido copiada al portapapeles" },
        { "LogCopiedToClipboard", FR, "Les informations de débogage ont été copiées dans le presse-papiers" },
        { "AboutViewDetails", ES, "(ver detalles)" },
        { "AboutContentSarabun", ZH, "· Sarabun字体" },
        { "AboutThisAppUses", ZH, "本应用程序使用：" },
        { "SettingsTitle", DE, "Einstellungen" },
        { "AboutContentRoboto", DE, "· Schriftart Roboto" },
        { "AboutContentRoboto", VestrelLanguage::Korean, "· Roboto font" },
        { "SettingsTitle", VestrelLanguage::Latvian, "Settings" },
        { "SettingsTitle", VestrelLanguage::Unknown, "Settings" },
        { "AgreementReject", VestrelLanguage::Korean, "Reject" },
        { "AdProviderName", FR, "AdMob" },
    };
    for (const TextCase& c : cases) {
        Use(c.language);
        EXPECT_EQ(TextProvider::GetText(c.key), c.expected) << c.key << " in " << Code(c.language);
    }
    // The counter starts at 0 with the fixture's new application, so this also requires that
    // Awake() and SetLanguage() ask for no game text.
    EXPECT_EQ(app->appTextCalls, 0) << "framework keys never reach the game";
}

// The fixture's GetAppText answers "game:" plus the key it received, so the expected strings show
// that a key arrives there unchanged, a trailing blank or an empty key included. "AppName" is the
// one key it answers with an unmarked text.
TEST_F(TextTest, KeysTheTableDoesNotHoldAreTheGames)
{
    Use(FR);
    EXPECT_EQ(TextProvider::GetText("AppName"), "Halcyra");
    EXPECT_EQ(TextProvider::GetText("GameNew"), "game:GameNew");
    EXPECT_EQ(TextProvider::GetText("CategoriesTitle"), "game:CategoriesTitle");
    // Keys compare exactly: another case or a trailing blank is another key.
    EXPECT_EQ(TextProvider::GetText("settingstitle"), "game:settingstitle");
    EXPECT_EQ(TextProvider::GetText("SettingsTitle "), "game:SettingsTitle ");
    EXPECT_EQ(TextProvider::GetText(""), "game:");
}

// Uses plain TEST so that no fixture creates an application. A table key then still gives its
// English text, a key of the game gives an empty string, and a template around the app's name
// keeps its fixed part, here "About " with the trailing blank.
TEST(TextProviderWithoutApp, FrameworkTextsInEnglishAndNothingForTheGames)
{
    // An application still alive from another test would answer the lookups below, so the test
    // stops here if there is one.
    ASSERT_EQ(VestrelApp::Instance(), nullptr);
    EXPECT_EQ(TextProvider::GetText("Share"), "Share");
    EXPECT_EQ(TextProvider::GetText("GameNew"), "");
    EXPECT_EQ(TextProvider::GetText("AppFeedbackSubject"), "About ");
}

// Every key answers from the table in every language, and no template leaves a
// placeholder unfilled (a misspelt one in a translation would show as "{...}").
TEST_F(TextTest, EveryKeyComposesInEveryLanguage)
{
    std::span<const TextKeyDefinition> keys = GetTextKeyDefinitions();
    // The 58 texts of the framework's screens, the feedback screen's main text
    // the opening of the share text, the two lines that tell the player
    // whether changes are being saved, where a shared picture was kept, and
    // the four outcomes of a picture shared where no file is kept, and the
    // two toasts for a link nothing could open, and the settings' reduce-motion switch.
    EXPECT_EQ(keys.size(), 70u);
    // Walks the enum by number, Unknown included. This relies on the languages being numbered from
    // 0 without gaps and on Unknown coming last: a language placed after it would not be visited.
    for (int value = 0; value <= static_cast<int>(VestrelLanguage::Unknown); ++value) {
        VestrelLanguage language = static_cast<VestrelLanguage>(value);
        Use(language);
        for (const TextKeyDefinition& key : keys) {
            std::string text = TextProvider::GetText(std::string(key.key));
            // Matches either brace on its own, so half a placeholder is caught as well.
            EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << key.key << " in " << value << ": " << text;
            // With position 0, rfind can match only at the start, which makes this a prefix test.
            // A marked game text inserted further inside a composed text would not be noticed
            // here.
            EXPECT_EQ(text.rfind("game:", 0), std::string::npos) << key.key;
        }
    }
}

// Many rows combine a template with a part from elsewhere: "About Halcyra" takes the name from the
// application, AppEmail its contact address, the rating texts the store's name. Changing the
// fixture's default appName or contactEmail therefore breaks these rows.
TEST_F(TextTest, ComposedTextsFollowTheirParts)
{
    const std::string email = app->contactEmail;
    const TextCase cases[] = {
        { "StoreName", EN, "Google Play" },
        { "SoundUserAdd", EN, "Add new sound (mp3, wav, ogg)" },
        { "SoundUserAdd", ZH, "添加新声音 (mp3, wav, ogg)" },
        { "FeedbackRateDesc", EN,
          "Rate the app in Google Play, which opens in your browser: it helps us improve it and reach more people." },
        { "FeedbackRateDesc", ES,
          "Valóranos en Google Play, que se abre en tu navegador: nos ayuda a mejorar la app y a llegar a más gente." },
        { "FeedbackRateDesc", FR,
          "Notez l’appli sur Google Play, qui s’ouvre dans votre navigateur\u00A0: cela nous aide à l’améliorer et à "
          "toucher plus de monde." },
        { "FeedbackRateDesc", ZH, "在Google Play上为本应用评分（将在浏览器中打开）：这能帮助我们改进游戏，让更多人了解它。" },
        { "FeedbackContactFailed", FR,
          "Aucune messagerie n’a pu ouvrir un nouveau message. Écrivez-nous à makers@example.org" },
        { "AppFeedbackSubject", EN, "About Halcyra" },
        { "AppFeedbackSubject", FR, "À propos de Halcyra" },
        { "AppFeedbackSubject", ZH, "关于Halcyra" },
        { "AppEmail", DE, "makers@example.org" },
        { "AboutConflict", EN, "" },
        { "AboutConflict", FR, "En cas de divergence, les termes rédigés en anglais prévalent." },
        { "AboutConflict", ES, "En caso de discrepancia prevalecerán los términos redactados en inglés." },
        { "AboutWarranty", EN,
          "Unless required by applicable law or agreed to in writing, software distributed under the License is "
          "distributed on an \"AS IS\" BASIS, WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or "
          "implied." },
        { "ConsentPanelPartnersDataUsage", EN, "How Halcyra uses your data." },
        { "ShareApp", EN, "I'm playing Halcyra! " },
        { "FeedbackDesc", ES,
          "¿Te gusta Halcyra? Valóralo en Google Play o escríbenos: tu opinión nos ayuda a mejorarlo." },
        { "ConsentPanelDiscoverPartners", ES, "Descubre cómo Halcyra y nuestros socios recopilan y usan los datos." },
        // The system lets the user change the consent, so the start sentence
        // and one blank come first (none in Chinese).
        { "ConsentPanelCanChangeChoice", EN,
          "You can change your choice for Halcyra at any time under Settings › About. Our partners will collect data "
          "and use a unique identifier on your device to show you ads." },
        { "ConsentPanelCanChangeChoice", ZH,
          "你可以随时在“设置 › 关于”中更改对Halcyra的选择。我们的合作伙伴将收集数据，并使用你设备上的唯一标识符向你展示广告。" },
        { "ConsentPanelNonPersonalizedUniqueIdentifier", EN,
          "We’ll partner with Google and use a unique identifier on your device to respect your data usage choice. "
          "You can change your choice for Halcyra at any time under Settings › About." },
    };
    for (const TextCase& c : cases) {
        Use(c.language);
        EXPECT_EQ(TextProvider::GetText(c.key), c.expected) << c.key << " in " << Code(c.language);
    }

    // These expected texts are joined at run time, and a const char* in the table would point into
    // a temporary string already gone when the loop reads it. The address ends the English text
    // but stands mid-sentence in Chinese, so its place has to come from the translation.
    Use(EN);
    EXPECT_EQ(TextProvider::GetText("AboutHelpUs"), "Found a bug? Please help us fix it at\n" + email);
    Use(ZH);
    EXPECT_EQ(TextProvider::GetText("AboutHelpUs"), "发现了bug？请通过" + email + "邮件联系我们以帮助修复它。");
}

TEST_F(TextTest, LinksAreMarkedUpInsideComposedTexts)
{
    EXPECT_EQ(TextProvider::FormatLink("here"), "<color=aqua>here</color>");
    Use(ES);
    // Compares the start alone, up to the first words after the link, so the rest of the sentence
    // may be reworded without touching this test.
    EXPECT_EQ(TextProvider::GetText("CopyLogToClipboard").rfind("Pulsa <color=aqua>aquí</color> para copiar", 0), 0u);
    Use(FR);
    EXPECT_EQ(TextProvider::GetText("CopyLogToClipboard").rfind("Touchez <color=aqua>ici</color> pour copier", 0), 0u);
    EXPECT_EQ(TextProvider::GetText("AboutPrivacyAds"),
              "AdMob\u00A0: <color=aqua>" + std::string(MakerSettings::MAKER_WEB_SITE) + "/admob-providers.html</color>");
    Use(EN);
    // Start and end are checked separately, which leaves the wording between the heading and the
    // link free.
    std::string gpgs = TextProvider::GetText("AboutGpgs");
    EXPECT_EQ(gpgs.rfind("GAMING SERVICES\nUsers can login", 0), 0u);
    EXPECT_TRUE(gpgs.ends_with("follow this link: <color=aqua>" + TextProvider::GPGS_PRIVACY_URL + "</color>"));
}

// Nothing is cached: a new version, year or app name shows at the next call.
TEST_F(TextTest, CopyrightLineIsComposedAtEveryCall)
{
    Use(EN);
    app->SetVersion("2.3");
    // The year is read from the fixture's device and not from the machine's clock, so the expected
    // line holds whenever the test runs.
    device.now.year = 2031;
    const std::string holder = MakerSettings::COPYRIGHT_HOLDER;
    EXPECT_EQ(TextProvider::GetText("AboutCopyright"), "Halcyra 2.3\n© 2031 " + holder);

    // Version, year and name change with no Use() in between, so a text kept until the next
    // language change would show here as the old line.
    app->SetVersion("2.4");
    device.now.year = 2032;
    app->appName = "Renamed";
    EXPECT_EQ(TextProvider::GetText("AboutCopyright"), "Renamed 2.4\n© 2032 " + holder);
    EXPECT_EQ(TextProvider::GetText("AppFeedbackSubject"), "About Renamed");
}

TEST_F(TextTest, ConsentStatusTextReadsTheConsentRecord)
{
    // The decision moment is shown in local time: one hour ahead of universal time here.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    Use(EN);
    // The store is still empty of consent values at this point, and a missing record has to read
    // as no consent.
    EXPECT_EQ(TextProvider::GetText("AboutInfoGdprConsent"), "You have not agreed to Ads.");

    // 2024-03-05 14:07 universal time, as ticks with the local-time mark (bit 63).
    prefs.SetString("gdpr/consent", "nonpersonalized");
    // The mark makes the signed 64-bit value negative. Adding 2^63 gives 638452444200000000, the
    // number of 100 ns steps from the start of year 1 to 14:07 on that day. Summer time in the
    // zone rule begins on the last Sunday of March, so 5 March is still one hour ahead and the
    // text shows 15:07.
    prefs.SetString("gdpr/date", "-8584919592654775808");
    EXPECT_EQ(TextProvider::GetText("AboutInfoGdprConsent"), "You have agreed to Non personalized Ads: 2024/03/05 15:07\n");
    // The record stays the same: the sentence is translated, while the date keeps its
    // year/month/day form and the closing line break.
    Use(ES);
    EXPECT_EQ(TextProvider::GetText("AboutInfoGdprConsent"), "Has aceptado anuncios no personalizados: 2024/03/05 15:07\n");

    Use(EN);
    prefs.SetString("gdpr/consent", "personalized");
    // With consent but an empty date the text stops after the colon and its blank, without the
    // line break that follows a shown date.
    prefs.SetString("gdpr/date", "");
    EXPECT_EQ(TextProvider::GetText("AboutInfoGdprConsent"), "You have agreed to Personalized Ads: ");

    // A value in another case is no consent; its date is then not shown either.
    prefs.SetString("gdpr/consent", "Personalized");
    prefs.SetString("gdpr/date", "-8584919592654775808");
    EXPECT_EQ(TextProvider::GetText("AboutInfoGdprConsent"), "You have not agreed to Ads.");
}

TEST_F(TextTest, UnreadableConsentDateIsLeftOutAndLogged)
{
    Use(EN);
    prefs.SetString("gdpr/consent", "personalized");
    // Begins with digits, so a conversion that stopped at the first other character would accept
    // it as 12. The whole string has to be a number, otherwise the text comes out as it does for
    // an empty date.
    prefs.SetString("gdpr/date", "12x");
    EXPECT_EQ(TextProvider::GetText("AboutInfoGdprConsent"), "You have agreed to Personalized Ads: ");
    const std::vector<std::string>& log = app->GetDebugLogLines();
    // Looks through all lines, since others may have been logged as well. The fixture leaves
    // debugLogEnabled false, so the line has to be kept even while the application reports debug
    // logging as off.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("Unreadable consent date") != std::string::npos;
    }));
}

TEST_F(TextTest, JapaneseFeedbackTextsAreBrokenIntoEvenLinesOfFifteen)
{
    for (const char* key : { "FeedbackContactDesc", "FeedbackRateDesc" }) {
        // Set again on each pass, because the end of the loop body leaves the language at Korean.
        Use(VestrelLanguage::Japanese);
        std::vector<std::string> lines = Lines(TextProvider::GetText(key));
        ASSERT_GE(lines.size(), 3u) << key;
        // At most 15 character widths a line (a Latin letter is half of
        // one), and even: no line much shorter than the first.
        auto cells = [](const std::string& line) {
            // Next() moves `at` past the character it returns, which is the loop's only step
            // forward. "Google Play" counts 11 times 0.5, so 5.5. Sums of halves are exact in
            // float, so the comparison with 15 needs no tolerance.
            float width = 0;
            for (std::size_t at = 0; at < line.size();)
                width += engine::Utf8::IsWide(engine::Utf8::Next(line, at)) ? 1.0f : 0.5f;
            return width;
        };
        for (const std::string& line : lines) {
            EXPECT_LE(cells(line), 15.0f) << key << ": " << line;
            // If the first line is 14 wide, every other line needs at least 9. A line longer than
            // the first is bounded only by the limit of 15.
            EXPECT_GE(cells(line) + 5, cells(lines[0])) << key << ": " << line;
        }

        // The same keys must come out unbroken in Korean, so the breaking depends on the language;
        // the check after the loop shows that it depends on the key too.
        Use(VestrelLanguage::Korean);
        EXPECT_EQ(TextProvider::GetText(key).find('\n'), std::string::npos) << key;
    }
    Use(VestrelLanguage::Japanese);
    EXPECT_EQ(TextProvider::GetText("AboutHelpUs").find('\n'), std::string::npos);
}

TEST(TextProviderLanguageNames, EachLanguageInItself)
{
    struct NameCase {
        VestrelLanguage language;
        const char* name;
    };
    // Latvian, Unknown and the bare number 99 all have to give "English", so GetLanguageName must
    // cope with a value it has no name for.
    const NameCase cases[] = {
        { VestrelLanguage::English, "English" },
        { VestrelLanguage::Spanish, "Español" },
        { VestrelLanguage::French, "Français" },
        { VestrelLanguage::SimplifiedChinese, "中文（简体）" },
        { VestrelLanguage::TraditionalChinese, "中文（正體）" },
        { VestrelLanguage::Greek, "Ελληνική" },
        { VestrelLanguage::Indonesian, "Bahasa Indonesia" },
        { VestrelLanguage::Latvian, "English" },
        { VestrelLanguage::Unknown, "English" },
        { static_cast<VestrelLanguage>(99), "English" },
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(TextProvider::GetLanguageName(c.language), c.name) << static_cast<int>(c.language);
}

}
