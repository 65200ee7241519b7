// The game's own texts: fixed rows by language, the English fallback, no
// pre-broken lines and the empty answers for unknown keys and ids.
#include "model/catalogue/AppTextProvider.h"

#include "engine/MemoryPreferences.h"
#include "engine/NullDevice.h"
#include "engine/Services.h"
#include "ModelTestSupport.h"
#include "model/Player.h"
#include "model/catalogue/AppTexts.h"
#include "model/catalogue/GameLanguages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace {

// Calls to AppTextProvider without a language argument follow the language of the running
// application, so the fixture keeps one TestModelApp alive for the test and switches its language
// with Use(). The preferences live in memory and belong to the single test.
class AppTextProviderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store is installed before the application is built, so a preference read during
        // construction already finds it.
        engine::Services::InstallPrefs(&prefs);
        app = std::make_unique<modeltest::TestModelApp>();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the application goes while its preferences are still installed.
        // The global pointer is then cleared, because prefs is a member and dies with the fixture.
        app.reset();
        engine::Services::InstallPrefs(nullptr);
    }
    void Use(VestrelLanguage language) { app->SetLanguage(language); }

    // Installed by address, so it must outlive the application. Being declared before app, it is
    // also destroyed after it.
    engine::MemoryPreferences prefs;
    std::unique_ptr<modeltest::TestModelApp> app;
};

constexpr VestrelLanguage EN = VestrelLanguage::English;
constexpr VestrelLanguage ES = VestrelLanguage::Spanish;
constexpr VestrelLanguage FR = VestrelLanguage::French;
constexpr VestrelLanguage ZH = VestrelLanguage::SimplifiedChinese;

// One row of a table test: the text expected for a key while the application runs in the given
// language.
struct KeyCase {
    const char* key;
    VestrelLanguage language;
    const char* expected;
};

TEST_F(AppTextProviderTest, InterfaceTextsWhoseFormTheScreensRelyOn)
{
    // The first-turn line is split in two. English and French need both halves ("First turn." and
    // "starts playing"), while Spanish and Chinese carry the verb in the first half and leave the
    // ending empty. The comparison is exact, so the curved apostrophe in "Carte d’utilisateur"
    // matters: a straight one would fail.
    const KeyCase cases[] = {
        { "AppName", EN, "Halcyra" },
        { "AppName", ZH, "Halcyra" },
        { "CardDescription", FR, "Description" },
        { "CardDescription", ZH, "描述" },
        { "GameResultInCorrect", FR, "Incorrect" },
        { "GameResultInCorrect", ZH, "错误" },
        { "PlayerColor", EN, "Color" },
        { "PlayerColor", ES, "Color" },
        { "PlayerColor", FR, "Couleur" },
        { "PlayerColor", ZH, "颜色" },
        { "GameTutorial", FR, "Tutoriel" },
        { "StartTutorial", ZH, "教程" },
        { "GameFirstTurnDesc", EN, "First turn." },
        { "GameFirstTurnDesc", ES, "Primer turno. Empieza" },
        { "GameFirstTurnDesc", FR, "Premier tour." },
        { "GameFirstTurnDesc", ZH, "第一回合，先开始的玩家是" },
        { "GameFirstTurnDescEnd", EN, "starts playing" },
        { "GameFirstTurnDescEnd", ES, "" },
        { "GameFirstTurnDescEnd", FR, "commence" },
        { "GameFirstTurnDescEnd", ZH, "" },
        { "UserCardTitle", FR, "Carte d’utilisateur" },
        { "UserCardListTitle", FR, "Cartes d’utilisateur" },
        { "UserCardTitle", ZH, "用户卡片" },
        { "UserCardListTitle", ZH, "用户卡片" },
        { "TutorialFinished", FR, "Vous avez terminé le tutoriel. Vous pouvez maintenant jouer une vraie partie." },
        { "TutorialPlace", EN,
          "Place the card chronologically in one of the spots. Touch the top circle and see what happens" },
        { "CategoriesNotEnoughCards", ES, "No hay cartas suficientes para comenzar la partida" },
        { "AboutThanks", EN, "" },
        { "AboutThanks", ES, "" },
    };
    for (const KeyCase& c : cases) {
        // The switch happens on a running application, so the provider has to look at the current
        // language with each call.
        Use(c.language);
        EXPECT_EQ(AppTextProvider::GetAppSpecificText(c.key), c.expected)
            << c.key << " in " << VestrelLanguageTools::LanguageToString(c.language, "en");
    }
}

// The labels break the texts into lines (the tutorial's bubbles at their own
// width): no interface text comes pre-broken.
TEST_F(AppTextProviderTest, NoInterfaceTextCarriesLineBreaks)
{
    for (const AppTextEntry& entry : GetAppTextEntries()) {
        for (const GameLanguage& language : GetGameLanguages()) {
            Use(language.language);
            // Read through the provider and not from the entry, so that the check covers the text
            // as a screen receives it. The key is a string_view and needs the explicit conversion.
            std::string text = AppTextProvider::GetAppSpecificText(std::string(entry.key));
            EXPECT_EQ(text.find('\n'), std::string::npos) << entry.key << " in " << language.code;
        }
    }
}

// A missing translation would show an empty label; only the endings of the
// first-turn line and the thanks are meant to be empty, where the language's
// sentence needs no ending and where no translators are thanked.
TEST_F(AppTextProviderTest, EveryKeyHasATextInEachLanguageUnlessMeantEmpty)
{
    // A key with the codes of the languages in which its text must be empty. The codes are
    // compared with GameLanguage::code, so they have to be spelled as there, such as "zhHans".
    struct MeantEmpty {
        std::string_view key;
        std::vector<std::string_view> codes;
    };
    const MeantEmpty meantEmpty[] = {
        { "AboutThanks", { "en", "es", "de", "it", "pt", "ja" } },
        { "GameFirstTurnDescEnd", { "es", "zhHans" } },
    };
    for (const AppTextEntry& entry : GetAppTextEntries()) {
        for (const GameLanguage& language : GetGameLanguages()) {
            bool empty = false;
            // True once a row names both the key and the language. For "GameFirstTurnDescEnd",
            // "es" gives true, while "fr" matches no row and stays false, so French must have a
            // text.
            for (const MeantEmpty& m : meantEmpty)
                empty = empty || (m.key == entry.key && std::ranges::find(m.codes, language.code) != m.codes.end());
            // Checked in both directions: a missing translation fails, and so does a text added
            // where the table expects none. The entry is read directly, so no language fallback of
            // the provider comes in between.
            EXPECT_EQ(entry.texts.In(language).empty(), empty) << entry.key << " in " << language.code;
        }
    }
    // The groups in the message add up to the total: 64 + 3 + 2 + 1 + 5 + 29 + 5 + 7 + 10 + 2 + 11
    // + 1 + 2 + 2 = 144. Whoever adds or removes a key has to change both the number and its
    // group.
    EXPECT_EQ(GetAppTextEntries().size(), 144u)
        << "64 interface keys, 3 of the misses list, the high score line and the best before it, the thanks, 5 words "
           "for the about screen's credits, 29 of the user card screens (hints, marks, deck file messages with the forms for one card and for "
           "cards already there, the file chooser, the download, deleting chosen cards and undoing a deletion, the "
           "hint to create some), 5 of sharing a result, 7 of today's timeline, 10 of the statistics screen, the 2 "
           "verdicts a screen reader hears, the 11 \"click\" forms of the texts that name the gesture, the note "
           "that a language's texts could not be loaded, and the 2 tutorial steps that name a gap by its side on a "
           "timeline that runs across, with their 2 click forms";
}

// Texts that name the gesture: "touch" on a touch screen, "click" without
// one, in every language; a key without a click form reads the same on both.
TEST_F(AppTextProviderTest, TextsNamingTheGestureSayClickOnADeviceWithoutTouch)
{
    // The device is a local object installed by address. The checks below are all EXPECT and none
    // is ASSERT, so a failed one still reaches the last line, which takes the pointer back.
    engine::NullDevice device;
    engine::Services::InstallDevice(&device);
    struct Case {
        VestrelLanguage language;
        std::vector<std::string> touch; // the words of the touch forms (lower case)
        std::string click;              // and the word of the click forms
    };
    // Takes the text by value because it lowers it in place, so "Touch" is found by "touch". The
    // words passed in must be in lower case already. It searches for parts of words: "tipp" also
    // finds "tippen".
    auto has = [](std::string text, const std::vector<std::string>& words) {
        // Works byte by byte. The cast is needed because std::tolower is undefined for negative
        // values, which the bytes of UTF-8 characters beyond ASCII have where char is signed.
        for (char& ch : text)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return text.find(w) != std::string::npos; });
    };
    for (const Case& c : { Case { EN, { "touch", "tap" }, "click" }, Case { ES, { "toca", "toque", "tócala" }, "clic" },
                           Case { FR, { "appuyez", "touchez" }, "cliquez" }, Case { ZH, { "触碰", "点按" }, "点击" },
                           Case { VestrelLanguage::German, { "tipp" }, "klick" },
                           Case { VestrelLanguage::Italian, { "tocca", "tocchi" }, "clic" },
                           Case { VestrelLanguage::Portuguese, { "toque" }, "clique" },
                           Case { VestrelLanguage::Japanese, { "タップ" }, "クリック" } }) {
        Use(c.language);
        for (const char* key : { "TutorialPlace", "TutorialFirstCard", "TutorialMinimize", "UserCardsNoneYet" }) {
            // The same key is asked twice with only hasTouch changed in between, so the provider
            // must consult the device at the time of the call.
            device.hasTouch = true;
            std::string touch = AppTextProvider::GetAppSpecificText(key);
            device.hasTouch = false;
            std::string click = AppTextProvider::GetAppSpecificText(key);
            EXPECT_TRUE(has(touch, c.touch)) << key << ": " << touch;
            EXPECT_TRUE(has(click, { c.click })) << key << ": " << click;
            // Finding the click word is not enough: a half-changed text could contain both
            // gestures.
            EXPECT_FALSE(has(click, c.touch)) << key << ": " << click;
        }
        // hasTouch is still false here. Naming the application's own language must give the same
        // text as leaving it out.
        EXPECT_EQ(AppTextProvider::GetAppSpecificText("GameNew"), AppTextProvider::GetAppSpecificText("GameNew", c.language));
    }
    // Every click form belongs to a text of its own, and every text that says
    // "touch" or "tap" has a click form.
    Use(EN);
    for (const AppTextEntry& entry : GetAppTextEntries()) {
        std::string_view key = entry.key;
        device.hasTouch = false;
        // The space after "tap" keeps words that merely begin with it, such as "tape", from
        // counting as the gesture.
        EXPECT_FALSE(has(AppTextProvider::GetAppSpecificText(std::string(key)), { "touch", "tap " })) << key;
        // The length test comes first because size() - 5 is unsigned and would wrap for shorter
        // keys. A key of just "Click" is left out too, as nothing would remain of it.
        // "TutorialPlaceClick" would be cut from 18 characters to the 13 of "TutorialPlace".
        if (key.size() > 5 && key.substr(key.size() - 5) == "Click") {
            device.hasTouch = true;
            // An unknown key reads as an empty text, so a text that is not empty proves that the
            // base key exists. Touch is switched on first to get the base text itself and not its
            // click form.
            EXPECT_FALSE(AppTextProvider::GetAppSpecificText(std::string(key.substr(0, key.size() - 5))).empty()) << key;
        }
    }
    engine::Services::InstallDevice(nullptr);
}

// The score line shows GameScore where the pause menu shows GameCurrentScore.
TEST_F(AppTextProviderTest, BothScoreKeysReadTheSameInEveryLanguage)
{
    for (VestrelLanguage language : { EN, ES, FR, ZH }) {
        Use(language);
        // Compares the two keys with each other and not with fixed words, so the wording may
        // change as long as both change together.
        EXPECT_EQ(AppTextProvider::GetAppSpecificText("GameScore"), AppTextProvider::GetAppSpecificText("GameCurrentScore"));
    }
}

TEST_F(AppTextProviderTest, CategoryAndSubcategoryNamesByLanguage)
{
    using S = Subcategory::Id;
    struct SubcategoryCase {
        S id;
        VestrelLanguage language;
        const char* expected;
    };
    // Film and game releases share one word in English, "Releases", but not in Spanish
    // ("Estrenos", "Lanzamientos") or Chinese. The two ids therefore need texts of their own and
    // cannot be merged on the strength of the English rows.
    const SubcategoryCase subcategories[] = {
        { S::Formula1, EN, "Formula One" },        { S::Formula1, ZH, "F1" },
        { S::MovieShowRelease, EN, "Releases" },   { S::ConsoleGameRelease, EN, "Releases" },
        { S::MovieShowRelease, ES, "Estrenos" },   { S::ConsoleGameRelease, ES, "Lanzamientos" },
        { S::MovieShowRelease, ZH, "上映" },       { S::ConsoleGameRelease, ZH, "发售" },
        { S::MovieShowRelease, FR, "Sorties" },    { S::Airlines, EN, "Aviation" },
        { S::Comic, FR, "BD" },                    { S::USA, ES, "EE. UU." },
        { S::SocialWork, ZH, "社会工作" },         { S::Politics, FR, "Politique" },
    };
    for (const SubcategoryCase& c : subcategories) {
        Use(c.language);
        EXPECT_EQ(AppTextProvider::GetSubcategoryName(c.id), c.expected) << Subcategory::IdToName(c.id);
    }

    Use(FR);
    EXPECT_EQ(AppTextProvider::GetCategoryName(Category::Id::Cinema), "Films et séries TV");
    EXPECT_EQ(AppTextProvider::GetCategoryName(Category::Id::User), "Cartes d’utilisateur");
    EXPECT_EQ(AppTextProvider::GetCategoryDescription(Category::Id::Sports), "Événements sportifs");
    Use(ZH);
    EXPECT_EQ(AppTextProvider::GetCategoryName(Category::Id::WarAndPeace), "战争与和平");
    EXPECT_EQ(AppTextProvider::GetCategoryDescription(Category::Id::User), "自定义卡片");
    Use(ES);
    EXPECT_EQ(AppTextProvider::GetCategoryName(Category::Id::ScienceTechnology), "Ciencia y tecnología");
    EXPECT_EQ(AppTextProvider::GetCategoryDescription(Category::Id::WarAndPeace),
              "Eventos importantes relacionados con guerras y política");
}

// A Korean device runs the framework's screens in Korean; the game's own
// texts, which the game does not offer in Korean, are English.
TEST_F(AppTextProviderTest, LanguagesWithoutGameTextsReadEnglish)
{
    for (VestrelLanguage language : { VestrelLanguage::Korean, VestrelLanguage::TraditionalChinese,
                                      VestrelLanguage::Dutch, VestrelLanguage::Unknown }) {
        Use(language);
        EXPECT_EQ(AppTextProvider::GetCategoryName(Category::Id::Sports), "Sport");
        EXPECT_EQ(AppTextProvider::GetCategoryDescription(Category::Id::Art), "Important events related to art");
        EXPECT_EQ(AppTextProvider::GetSubcategoryName(Subcategory::Id::MovieShowRelease), "Releases");
        // This key tells the fallback apart from a neighbouring language: Simplified Chinese has
        // an empty ending here, so Traditional Chinese must have taken the English text.
        EXPECT_EQ(AppTextProvider::GetAppSpecificText("GameFirstTurnDescEnd"), "starts playing");
        // English texts are never wrapped, not even for the other ideogram languages.
        EXPECT_EQ(AppTextProvider::GetAppSpecificText("TutorialPermanent"),
                  "The card was placed correctly and it will be placed permanently. Touch to finish");
        EXPECT_EQ(AppTextProvider::GetAppSpecificText("AboutThanks"), "");
    }
}

TEST_F(AppTextProviderTest, UnknownKeysAndIdentifiersGiveEmptyTexts)
{
    Use(FR);
    // Keys match exactly: "appname" differs from "AppName" only in case and "AppName " only by the
    // space at its end, yet both count as unknown.
    for (const char* key : { "", "appname", "AppName ", "SettingsTitle", "FeedbackDesc", "ShareApp", "Zzz" })
        EXPECT_EQ(AppTextProvider::GetAppSpecificText(key), "") << '"' << key << '"';
    // Ids are tried beyond both ends. The negative one would slip past a signed check that looked
    // at the upper bound alone.
    EXPECT_EQ(AppTextProvider::GetSubcategoryName(static_cast<Subcategory::Id>(58)), "");
    EXPECT_EQ(AppTextProvider::GetSubcategoryName(static_cast<Subcategory::Id>(-1)), "");
    EXPECT_EQ(AppTextProvider::GetCategoryName(static_cast<Category::Id>(7)), "");
    EXPECT_EQ(AppTextProvider::GetCategoryDescription(static_cast<Category::Id>(7)), "");
    EXPECT_EQ(AppTextProvider::GetCategoryDescription(static_cast<Category::Id>(-1)), "");
}

// A plain TEST without the fixture, so that no application exists to supply a language.
TEST(AppTextProviderWithoutApp, ReadsEnglish)
{
    // An assertion and not an expectation: with a host left over from another test, its language
    // would decide the texts and the checks below would prove nothing about the default. The
    // fixture's TearDown destroys its application for the same reason of isolation.
    ASSERT_EQ(ModelHost::Instance(), nullptr);
    EXPECT_EQ(AppTextProvider::GetCategoryName(Category::Id::Cinema), "Movies and TV shows");
    EXPECT_EQ(AppTextProvider::GetAppSpecificText("PlayersTitle"), "Players");
}

TEST(AppTextProviderExplicitLanguage, IgnoresTheApplicationLanguage)
{
    // No application is created here, and without one the default is English, so the French and
    // Chinese texts can come only from the argument.
    EXPECT_EQ(AppTextProvider::GetSubcategoryName(Subcategory::Id::Chess, FR), "Échecs");
    EXPECT_EQ(AppTextProvider::GetAppSpecificText("TutorialPermanent", ZH), "被正确放置的卡片将永久保留。点击屏幕结束教程");
    EXPECT_EQ(AppTextProvider::GetCategoryName(Category::Id::Art, VestrelLanguage::Italian), "Arte");
    // The English fallback applies to a language passed explicitly as well, not only to the
    // application's.
    EXPECT_EQ(AppTextProvider::GetCategoryName(Category::Id::Art, VestrelLanguage::Korean), "Art");
}

}

namespace {

// The numbered stand-in of an empty name, in every language: the number
// takes the place of "{0}", and a name with anything to show is kept.
TEST(PlayerShownNameTest, EmptyNamesBecomeNumberedPlayersInEveryLanguage)
{
    const std::pair<VestrelLanguage, std::string> expected[] = {
        { VestrelLanguage::English, "Player 2" }, { VestrelLanguage::Spanish, "Jugador 2" },
        { VestrelLanguage::French, "Joueur 2" }, { VestrelLanguage::SimplifiedChinese, "玩家2" } };
    for (const auto& [language, text] : expected) {
        std::string pattern = AppTextProvider::GetAppSpecificText("PlayerStandIn", language);
        std::size_t at = pattern.find("{0}");
        // Must stop the test: replace() with npos as its position would throw.
        ASSERT_NE(at, std::string::npos) << pattern;
        // 3 is the length of "{0}". The pattern decides on the spacing, so English gives "Player
        // 2" and Chinese "玩家2" without a space.
        EXPECT_EQ(pattern.replace(at, 3, "2"), text);
    }
    // The index counts from zero and the shown number from one: index 1 reads "Player 2".
    EXPECT_EQ(Player::ShownName("", 1), "Player 2");
    // A name made only of blanks counts as empty.
    EXPECT_EQ(Player::ShownName(" \t", 0), "Player 1");
    // With a visible character the name comes back unchanged, including the blanks around it, and
    // the index plays no part.
    EXPECT_EQ(Player::ShownName(" Ana ", 4), " Ana ");
}

}
