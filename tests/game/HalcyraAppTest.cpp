// The game's application object: keys, tutorial flags, first start and hook answers.
#include "model/ModelTestSupport.h"

#include "engine/PosixLocale.h"
#include "engine/text/TextScript.h"
#include "framework/app/MakerSettings.h"
#include "game/AppSettings.h"
#include "game/HalcyraApp.h"
#include "framework/text/TextProvider.h"
#include "game/HalcyraAppFeatures.h"
#include "model/catalogue/AppTextProvider.h"
#include "model/catalogue/CatalogueData.h"
#include "model/catalogue/GameLanguages.h"

#include <map>

namespace {

// Starts the game's application object on an in-memory setup and checks what it reads from and
// writes to the preferences, which language it picks and which matches leave a high score. Most
// tests fill the preferences first and then call StartApp, because the app takes its language,
// players and categories from the store while starting; values set later go through the app or the
// configuration and are looked up in the store again. Match tests build a Match from the shared
// configuration and the recording listener, set it to ChangePlayer and play turns until it reports
// Finish. The parameterized tests run the same path once per device locale or per stored score.
class HalcyraAppTest : public modeltest::StartedAppFixture<HalcyraApp> {
protected:
    // Passed to the matches as their listener; the high score test counts the "handover" calls it
    // collects.
    modeltest::RecordingListener screen;
};

// The keys are compared as literal text because saved values are found by them: a changed key
// would leave what players have already stored unread. The words in them need not match the
// enumerators, as WarAndPeace is stored under "war".
TEST_F(HalcyraAppTest, KeysOfTheGamesPreferences)
{
    EXPECT_EQ(HalcyraApp::GetNumRoundsKey(), "settings/numrounds");
    EXPECT_EQ(HalcyraApp::GetPlayerNameKey(0), "players/0/name");
    EXPECT_EQ(HalcyraApp::GetPlayerColorKey(7), "players/7/color");
    EXPECT_EQ(HalcyraApp::GetCategorySelectedKey(Category::Id::WarAndPeace), "categories/war/selected");
    EXPECT_EQ(HalcyraApp::GetCategorySelectedKey(Category::Id::User), "categories/user/selected");
    EXPECT_EQ(HalcyraApp::GetHiScoreKey(GameMode::Id::SoloStandard), "hiscores/solostandard");
    EXPECT_EQ(HalcyraApp::GetHiScoreKey(GameMode::Id::MultiStandard), "hiscores/multistandard");
    EXPECT_EQ(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "misc/tutorialdone");
}

TEST_F(HalcyraAppTest, TutorialFlags)
{
    // Stored before StartApp, so the flag is already there when the app first reads it.
    prefs.SetString("misc/tutorialdone", "yes");
    StartApp();
    EXPECT_TRUE(app->GetTutorialDone());
    EXPECT_EQ(app->GetTutorialMode(), HalcyraApp::TutorialType::None);
    EXPECT_FALSE(app->IsInTutorial());
    // The setter writes through to the store at once, as "yes" or "no", with no separate save
    // step.
    app->SetTutorialDone(false);
    EXPECT_EQ(prefs.GetString("misc/tutorialdone"), "no");
    app->SetTutorialDone(true);
    EXPECT_EQ(prefs.GetString("misc/tutorialdone"), "yes");
    // Each of these three modes must count as being in a tutorial, not just the one named
    // Tutorial; None, checked above, does not.
    for (auto mode : { HalcyraApp::TutorialType::SinglePlayer, HalcyraApp::TutorialType::Multiplayer,
                       HalcyraApp::TutorialType::Tutorial }) {
        app->SetTutorialMode(mode);
        EXPECT_TRUE(app->IsInTutorial());
    }
    EXPECT_EQ(app->GetLastSelectedUserCardIndex(), 0);
    app->SetLastSelectedUserCardIndex(4);
    EXPECT_EQ(app->GetLastSelectedUserCardIndex(), 4);
    // The index 4 set above must not leak into the store as a sub-key of the tutorial flag.
    EXPECT_FALSE(prefs.HasKey("misc/tutorialdone/4"));
}

TEST_F(HalcyraAppTest, OnlyYesReadsAsTutorialDone)
{
    // Differs from the accepted value by its capital letter alone, so the comparison has to be
    // exact: "Yes" reads as not done.
    prefs.SetString("misc/tutorialdone", "Yes");
    StartApp();
    EXPECT_FALSE(app->GetTutorialDone());
    EXPECT_EQ(prefs.GetString("misc/tutorialdone"), "Yes"); // read, not rewritten
}

TEST_F(HalcyraAppTest, FirstStartBuildsTheModelInTheStoredLanguage)
{
    prefs.SetString("settings/language", "es");
    StartApp();
    EXPECT_EQ(HalcyraApp::Instance(), app.get());
    EXPECT_EQ(app->GetLanguage(), VestrelLanguage::Spanish);
    // The expected name is asked for in Spanish explicitly, so the check does not depend on
    // whichever language is current.
    EXPECT_EQ(Bags().GetCategory(Category::Id::Art)->GetName(),
              AppTextProvider::GetCategoryName(Category::Id::Art, VestrelLanguage::Spanish));
    // With no category keys stored, seven categories are selected by default.
    EXPECT_EQ(Config().GetCategories().size(), 7u);
    // The offered languages come from the game's feature class.
    std::vector<VestrelLanguage> offered = VestrelApp::GetAvailableLanguageCodes();
    // Vector equality compares the order as well as the contents.
    EXPECT_EQ(offered, HalcyraAppFeatures().GetAvailableLanguages());
}

// A device in one of the game's languages starts the game in it on a fresh
// store, named the way the system names it (the locale variables, through
// the desktop's reading of them): the stored code, the model built in it, the
// script its texts are drawn in. A language the game does not offer keeps
// the framework's texts and reads the game's in English.
struct DeviceLanguageCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits, without blanks or dashes.
    const char* name;
    const char* lang; // the LANG variable
    VestrelLanguage language;
    // The code expected under settings/language after the start.
    const char* stored;
    // The Art category's name in the game's own texts; "Art" where the game falls back to English.
    const char* artName;
    engine::TextScript script;
};

// Kept at namespace scope because FakeGetenv is passed as a plain function pointer and cannot
// capture anything.
std::map<std::string, std::string> environment;

const char* FakeGetenv(const char* name)
{
    // Looked up with find, since operator[] would add an empty entry and make an unset variable
    // look set. The returned pointer belongs to the map and lasts until that entry is replaced.
    auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
}

class DeviceLanguageStartTest : public modeltest::StartedAppFixture<HalcyraApp>,
                                public ::testing::WithParamInterface<DeviceLanguageCase> { };

TEST_P(DeviceLanguageStartTest, AFreshStoreStartsInTheDevicesLanguage)
{
    const DeviceLanguageCase& c = GetParam();
    // Replaces the whole map, so nothing is left from an earlier case and every locale variable
    // except LANG reads as unset.
    environment = { { "LANG", c.lang } };
    // Has to come before StartApp, which chooses the language from these locales when the store
    // holds none.
    device.locales = engine::PosixPreferredLocales(&FakeGetenv);
    ASSERT_FALSE(prefs.HasKey("settings/language"));
    StartApp();
    EXPECT_EQ(app->GetLanguage(), c.language);
    EXPECT_EQ(prefs.GetString("settings/language"), c.stored);
    EXPECT_EQ(Bags().GetCategory(Category::Id::Art)->GetName(), c.artName);
    EXPECT_EQ(engine::CurrentTextScript(), c.script);
    // The first card of the catalogue is dealt in the same language.
    const CatalogueRecord& record = GetBuiltInCatalogue()[0];
    // Bags are indexed from 0 and years from 1, so a card of year 12 lies in bag 11.
    const Bag& bag = Bags().GetBagListGame().GetBagByIndex(record.year - 1);
    ASSERT_TRUE(bag.HasCards());
    // The expected column comes from the same lookup for every language, so the Korean case is
    // compared with the fallback column that GetGameLanguage gives.
    EXPECT_EQ(bag.GetCardAtIndex(0)->GetDescription(), record.description[GetGameLanguage(c.language).column]);
}

// Regional variants share one language: de_DE and de_CH both store "de", pt_BR and pt_PT both
// store "pt". zh_CN is stored under the game's own code "zhHans". Korean is stored as "ko"
// although it is not offered, while the category name is English and the script Latin.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceLanguageStartTest,
    ::testing::Values(
        DeviceLanguageCase { "German", "de_DE.UTF-8", VestrelLanguage::German, "de", "Kunst", engine::TextScript::Latin },
        DeviceLanguageCase { "SwissGerman", "de_CH.UTF-8", VestrelLanguage::German, "de", "Kunst",
                             engine::TextScript::Latin },
        DeviceLanguageCase { "Italian", "it_IT.UTF-8", VestrelLanguage::Italian, "it", "Arte", engine::TextScript::Latin },
        DeviceLanguageCase { "BrazilianPortuguese", "pt_BR.UTF-8", VestrelLanguage::Portuguese, "pt", "Arte",
                             engine::TextScript::Latin },
        DeviceLanguageCase { "EuropeanPortuguese", "pt_PT.UTF-8", VestrelLanguage::Portuguese, "pt", "Arte",
                             engine::TextScript::Latin },
        DeviceLanguageCase { "Japanese", "ja_JP.UTF-8", VestrelLanguage::Japanese, "ja", "芸術",
                             engine::TextScript::Japanese },
        DeviceLanguageCase { "Chinese", "zh_CN.UTF-8", VestrelLanguage::SimplifiedChinese, "zhHans", "艺术",
                             engine::TextScript::SimplifiedChinese },
        DeviceLanguageCase { "KoreanNotOffered", "ko_KR.UTF-8", VestrelLanguage::Korean, "ko", "Art",
                             engine::TextScript::Latin }),
    [](const auto& info) { return std::string(info.param.name); });

// The order matters as well as the set, because the settings screen lists its language entries in
// it. The class answers without a started app.
TEST(HalcyraAppFeaturesTest, OffersEightLanguagesInOrder)
{
    HalcyraAppFeatures features;
    EXPECT_EQ(features.GetAvailableLanguages(),
              (std::vector { VestrelLanguage::English, VestrelLanguage::Spanish, VestrelLanguage::SimplifiedChinese,
                             VestrelLanguage::French, VestrelLanguage::German, VestrelLanguage::Italian,
                             VestrelLanguage::Portuguese, VestrelLanguage::Japanese }));
    EXPECT_EQ(features.GetDocumentTypes(), "");
    EXPECT_FALSE(features.SupportsOpeningDocumentsInPlace());
}

TEST_F(HalcyraAppTest, HookAnswers)
{
    StartApp();
    EXPECT_EQ(app->GetSceneToReturnFromAbout(), "Settings");
    EXPECT_EQ(app->GetAppUrlPart(), "halcyra");
    EXPECT_EQ(app->GetCurrentPrivacyPolicyVersion(), 1);
    EXPECT_EQ(app->GetAppColor(), "474747");
    EXPECT_FALSE(app->GetAndroidPackageName().empty());
    std::string feedback;
    app->GetFeedbackInfo(feedback);
    // The hook hands back a text key, not the text; the feedback screen shows what the text
    // provider returns for it.
    EXPECT_EQ(feedback, "FeedbackDesc");
    EXPECT_EQ(app->GetAppText("AppName"), AppTextProvider::GetAppSpecificText("AppName"));
    // An unknown key gives an empty string rather than the key itself.
    EXPECT_EQ(app->GetAppText("NoSuchKey"), "");
    std::string shareText;
    std::string appName;
    app->GetShareInfo("12", shareText, appName);
    EXPECT_EQ(appName, TextProvider::GetText("AppName"));
    EXPECT_FALSE(appName.empty());
    // The score goes straight after the ShareApp text, then a blank, a line break and the store
    // link, so "12" yields "...12 ", with the link on the next line.
    EXPECT_EQ(shareText, TextProvider::GetText("ShareApp") + "12 \n" + app->GetAppShareLink());
    EXPECT_FALSE(app->GetAppAboutBlocks().empty());
    EXPECT_FALSE(app->HasBackgroundMusic());
    EXPECT_FALSE(app->HasAmbientSounds());
    EXPECT_FALSE(app->AllowExternalGallery());
}

// Answers every game text with its key in brackets, to show which texts pass
// through the text provider.
class MarkedTextsApp : public HalcyraApp {
public:
    std::string GetAppText(const std::string& id) override { return "<" + id + ">"; }
};

TEST_F(HalcyraAppTest, ShareInfoTakesItsTextsFromTheTextProviderAndTheStoreLinkFromTheSettings)
{
    // Started by hand instead of through StartApp: while another app is the running instance, a
    // second one's Awake returns false.
    MarkedTextsApp marked;
    ASSERT_TRUE(marked.Awake());
    marked.Start();
    EXPECT_EQ(marked.GetAndroidPackageName(), AppSettings::ANDROID_PACKAGE_NAME);
    std::string shareText;
    std::string appName;
    marked.GetShareInfo("12", shareText, appName);
    // The brackets show that the name went through the running app's GetAppText override and was
    // not taken directly from the game's text table.
    EXPECT_EQ(appName, "<AppName>");
    EXPECT_EQ(shareText, TextProvider::GetText("ShareApp") + "12 \n" + MakerSettings::STORE_APP_DETAILS_URL + "?id="
                             + AppSettings::ANDROID_PACKAGE_NAME);
}

// The framework's texts that name the makers' address reach the game's own.
TEST_F(HalcyraAppTest, MakersAddressInTheFrameworksTextsIsTheGames)
{
    StartApp();
    EXPECT_EQ(TextProvider::GetText("AppEmail"), "halcyra@vestrel.com");
    EXPECT_NE(TextProvider::GetText("AboutHelpUs").find("halcyra@vestrel.com"), std::string::npos);
}

// Reading the missing flag answers false without writing "no", so a store where the tutorial was
// never decided stays distinguishable from one where it was set back.
TEST_F(HalcyraAppTest, FirstStartOnAnEmptyStoreLeavesTheTutorialFlagUnwritten)
{
    StartApp();
    EXPECT_FALSE(app->GetTutorialDone());
    EXPECT_FALSE(prefs.HasKey("misc/tutorialdone"));
}

// The game is the model's host: the configuration it loads and stores goes
// under the game's own keys.
TEST_F(HalcyraAppTest, IsTheModelsHostWithTheGamesKeys)
{
    prefs.SetString("players/0/name", "Ann");
    prefs.SetString("players/0/color", "2ECC71");
    prefs.SetString("categories/war/selected", "no");
    StartApp();
    EXPECT_EQ(ModelHost::Instance(), app.get());
    ASSERT_EQ(Config().GetPlayers().size(), 1u);
    EXPECT_EQ(Config().GetPlayers()[0].GetName(), "Ann");
    // Storing "no" for a category removes it from the selection that the configuration loads.
    EXPECT_EQ(std::count(Config().GetCategories().begin(), Config().GetCategories().end(), Category::Id::WarAndPeace), 0);
    // Changing the configuration writes to the store through the host at once.
    Config().SetNumRounds(7);
    EXPECT_EQ(prefs.GetInt("settings/numrounds"), 7);
    // The catalogue's language follows the app's language after the start too, not just the one
    // read at launch.
    app->SetLanguage(VestrelLanguage::French);
    EXPECT_EQ(app->GetCatalogueLanguage(), VestrelLanguage::French);
    // A copy placed in a later scene is discarded and does not take over.
    HalcyraApp copy;
    EXPECT_FALSE(copy.Awake());
    EXPECT_EQ(ModelHost::Instance(), app.get());
}

TEST_F(HalcyraAppTest, MultiplayerMatchNeitherStoresNorConsultsAHighScore)
{
    StartApp();
    Config().SetMultiplayerMode();
    Config().AddPlayer(Player("P0", Player::GetAvailableColor(0)));
    Config().AddPlayer(Player("P1", Player::GetAvailableColor(1)));
    Config().SetNumRounds(1);
    // Cleared after the setup, so the read counts below cover the match alone and not what the
    // start has read.
    prefs.reads.clear();
    Match match(Config(), screen);
    match.SetState(Match::State::ChangePlayer);
    // One round with two players takes two turns, one each, before the match finishes.
    modeltest::PlayTurn(match, true);
    modeltest::PlayTurn(match, true);
    ASSERT_EQ(match.GetState(), Match::State::Finish);
    EXPECT_FALSE(prefs.HasKey("hiscores/multistandard"));
    EXPECT_FALSE(prefs.HasKey("hiscores/solostandard"));
    EXPECT_EQ(prefs.reads.count("hiscores/solostandard"), 0u);
    EXPECT_EQ(prefs.reads.count("hiscores/multistandard"), 0u);
}

TEST_F(HalcyraAppTest, TutorialAndEmptyMatchesKeepNoRecord)
{
    StartApp();
    Config().SetCategories({ Category::Id::User }); // no user card: finished at once with 0
    { Match empty(Config(), screen); }
    EXPECT_FALSE(prefs.HasKey("hiscores/solostandard"));
    Config().SetCategories({ Category::Id::WarAndPeace });
    // Both turns below are right and no record is stored, so in normal play the score would be
    // kept; the tutorial mode is what must prevent it.
    app->SetTutorialMode(HalcyraApp::TutorialType::SinglePlayer);
    Match tutorial(Config(), screen);
    tutorial.SetState(Match::State::ChangePlayer);
    modeltest::PlayTurn(tutorial, true);
    modeltest::PlayTurn(tutorial, true);
    EXPECT_EQ(tutorial.GetState(), Match::State::Finish);
    EXPECT_FALSE(prefs.HasKey("hiscores/solostandard"));
    app->SetTutorialMode(HalcyraApp::TutorialType::None);
}

struct HiScoreCase {
    int stored; // -1: nothing stored
    // How many of the three turns are answered correctly, which is also the expected final score.
    int correctTurns;
    // The record expected afterwards; -1 means the key must still be missing.
    int storedAfter;
};

class HiScoreTest : public HalcyraAppTest, public ::testing::WithParamInterface<HiScoreCase> { };

TEST_P(HiScoreTest, SinglePlayerRecord)
{
    const HiScoreCase& c = GetParam();
    // A negative value leaves the key out altogether, which is a different case from a stored 0.
    if (c.stored >= 0)
        prefs.SetInt("hiscores/solostandard", c.stored);
    StartApp();
    Config().SetNumRounds(3);
    Match match(Config(), screen);
    match.SetState(Match::State::ChangePlayer);
    // The right answers come first: with correctTurns 1 the turns go right, wrong, wrong and the
    // score is 1.
    for (int turn = 0; turn < 3; ++turn)
        modeltest::PlayTurn(match, turn < c.correctTurns);
    ASSERT_EQ(match.GetState(), Match::State::Finish);
    EXPECT_EQ(match.GetSinglePlayerScore(), c.correctTurns);
    // The default of -1 tells a missing key from a stored 0, whereas GetHiScore below reports both
    // as 0.
    EXPECT_EQ(prefs.GetInt("hiscores/solostandard", -1), c.storedAfter);
    EXPECT_EQ(HalcyraApp::GetHiScore(GameMode::Id::SoloStandard), std::max(c.storedAfter, 0));
    // Asking again after the write finds the record equalled, not beaten.
    EXPECT_FALSE(HalcyraApp::UpdateHiScores(match));
    // One handover per turn, even though the single player hands over to nobody else.
    EXPECT_EQ(std::count(screen.calls.begin(), screen.calls.end(), "handover"), 3);
}

// In order: 3 equals the record and it stays; 3 beats 2; 3 becomes the first record; 0 with
// nothing stored writes nothing; 1 leaves the record of 5 alone.
INSTANTIATE_TEST_SUITE_P(Cases, HiScoreTest,
                         ::testing::Values(HiScoreCase { 3, 3, 3 }, HiScoreCase { 2, 3, 3 },
                                           HiScoreCase { -1, 3, 3 }, HiScoreCase { -1, 0, -1 },
                                           HiScoreCase { 5, 1, 5 }));

TEST_F(HalcyraAppTest, UpdateHiScoresAnswers)
{
    StartApp();
    Config().SetNumRounds(1);
    Match match(Config(), screen);
    // Set after the match is built and without playing a turn: UpdateHiScores takes the score from
    // the configuration's player at the time of the call.
    Config().GetSinglePlayer().SetScore(4);
    prefs.SetInt("hiscores/solostandard", 4);
    EXPECT_FALSE(HalcyraApp::UpdateHiScores(match));
    // The record must be strictly beaten: 4 against a stored 4 answered false above, 4 against 3
    // answers true and stores 4.
    prefs.SetInt("hiscores/solostandard", 3);
    EXPECT_TRUE(HalcyraApp::UpdateHiScores(match));
    EXPECT_EQ(prefs.GetInt("hiscores/solostandard"), 4);
    Config().SetMultiplayerMode();
    // 9 would beat the stored 4, so it is the multiplayer mode, switched on after the match was
    // built, that makes the answer false.
    Config().GetSinglePlayer().SetScore(9);
    EXPECT_FALSE(HalcyraApp::UpdateHiScores(match));
    EXPECT_EQ(prefs.GetInt("hiscores/solostandard"), 4);
    EXPECT_EQ(HalcyraApp::GetHiScore(GameMode::Id::MultiStandard), 0);
}

TEST_F(HalcyraAppTest, NoMatchConfigBeforeFirstStart)
{
    // Neither Awake nor Start is called, so the model does not exist yet and both getters return
    // null; code that may run this early has to check for it.
    HalcyraApp fresh;
    EXPECT_EQ(fresh.GetMatchConfig(), nullptr);
    EXPECT_EQ(fresh.GetBagManager(), nullptr);
}

}
