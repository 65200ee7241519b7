// The game's application object: keys, tutorial flags, first start and hook answers.
#include "ModelTestSupport.h"

#include "framework/app/MakerSettings.h"
#include "game/AppSettings.h"
#include "framework/text/TextProvider.h"
#include "game/HalcyraAppFeatures.h"
#include "model/catalogue/AppTextProvider.h"

namespace {

class HalcyraAppTest : public modeltest::AppFixture { };

TEST_F(HalcyraAppTest, KeysOfTheGamesPreferences)
{
    EXPECT_EQ(HalcyraApp::GetNumRoundsKey(), "settings/numrounds");
    // Player numbers go into the key as they are, starting from 0, so they must not be shifted by
    // one when keys are built.
    EXPECT_EQ(HalcyraApp::GetPlayerNameKey(0), "players/0/name");
    EXPECT_EQ(HalcyraApp::GetPlayerColorKey(7), "players/7/color");
    // Category keys use a short preferences name, "war" here, and not the name of the enumerator.
    // Stored settings depend on these strings, so a changed key would leave the old values unread.
    EXPECT_EQ(HalcyraApp::GetCategorySelectedKey(Category::Id::WarAndPeace), "categories/war/selected");
    EXPECT_EQ(HalcyraApp::GetCategorySelectedKey(Category::Id::User), "categories/user/selected");
    EXPECT_EQ(HalcyraApp::GetHiScoreKey(GameMode::Id::SoloStandard), "hiscores/solostandard");
    EXPECT_EQ(HalcyraApp::GetHiScoreKey(GameMode::Id::MultiStandard), "hiscores/multistandard");
    EXPECT_EQ(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "misc/tutorialdone");
}

TEST_F(HalcyraAppTest, TutorialFlags)
{
    prefs.SetString("misc/tutorialdone", "yes");
    StartApp();
    EXPECT_TRUE(app->GetTutorialDone());
    EXPECT_EQ(app->GetTutorialMode(), HalcyraApp::TutorialType::None);
    EXPECT_FALSE(app->IsInTutorial());
    app->SetTutorialDone(false);
    // The setter writes to the preferences at once, as the words "yes" and "no".
    EXPECT_EQ(prefs.GetString("misc/tutorialdone"), "no");
    app->SetTutorialDone(true);
    EXPECT_EQ(prefs.GetString("misc/tutorialdone"), "yes");
    // Every mode other than None counts as being in a tutorial. The done flag is still "yes" at
    // this point, so the answer depends on the mode alone.
    for (auto mode : { HalcyraApp::TutorialType::SinglePlayer, HalcyraApp::TutorialType::Multiplayer,
                       HalcyraApp::TutorialType::Tutorial }) {
        app->SetTutorialMode(mode);
        EXPECT_TRUE(app->IsInTutorial());
    }
    EXPECT_EQ(app->GetLastSelectedUserCardIndex(), 0);
    app->SetLastSelectedUserCardIndex(4);
    EXPECT_EQ(app->GetLastSelectedUserCardIndex(), 4);
    // Choosing a user card must not leave an entry beneath the key of the tutorial flag.
    EXPECT_FALSE(prefs.HasKey("misc/tutorialdone/4"));
}

TEST_F(HalcyraAppTest, OnlyYesReadsAsTutorialDone)
{
    // The comparison respects case, so "Yes" reads as not done.
    prefs.SetString("misc/tutorialdone", "Yes");
    StartApp();
    EXPECT_FALSE(app->GetTutorialDone());
    EXPECT_EQ(prefs.GetString("misc/tutorialdone"), "Yes"); // read, not rewritten
}

TEST_F(HalcyraAppTest, FirstStartBuildsTheModelInTheStoredLanguage)
{
    // The language is stored before the app starts, because the category names are expected in
    // Spanish straight after the start.
    prefs.SetString("settings/language", "es");
    StartApp();
    EXPECT_EQ(HalcyraApp::Instance(), app.get());
    EXPECT_EQ(app->GetLanguage(), VestrelLanguage::Spanish);
    EXPECT_EQ(Bags().GetCategory(Category::Id::Art)->GetName(),
              AppTextProvider::GetCategoryName(Category::Id::Art, VestrelLanguage::Spanish));
    // Seven is the six categories of the built-in catalogue plus User.
    EXPECT_EQ(Config().GetCategories().size(), 7u);
    // The offered languages come from the game's feature class.
    std::vector<VestrelLanguage> offered = VestrelApp::GetAvailableLanguageCodes();
    EXPECT_EQ(offered, HalcyraAppFeatures().GetAvailableLanguages());
}

TEST(HalcyraAppFeaturesTest, OffersFourLanguagesInOrder)
{
    HalcyraAppFeatures features;
    // The order is part of the check. It differs from the catalogue's columns, where French comes
    // before Simplified Chinese, so a position in this list cannot serve as a column number.
    EXPECT_EQ(features.GetAvailableLanguages(), (std::vector { VestrelLanguage::English, VestrelLanguage::Spanish,
                                                               VestrelLanguage::SimplifiedChinese, VestrelLanguage::French }));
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
    EXPECT_EQ(feedback, "FeedbackDesc");
    EXPECT_EQ(app->GetAppText("AppName"), AppTextProvider::GetAppSpecificText("AppName"));
    // An unknown key gives an empty text, not the key itself and not an error.
    EXPECT_EQ(app->GetAppText("NoSuchKey"), "");
    std::string shareText;
    std::string appName;
    app->GetShareInfo("12", shareText, appName);
    EXPECT_EQ(appName, TextProvider::GetText("AppName"));
    // The comparison above would also pass if both names were empty.
    EXPECT_FALSE(appName.empty());
    // The shared text is the ShareApp text, the passed string, a space, a line break and the store
    // link, in that order. The space before the break is expected too.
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
    // This test builds its own app in place of StartApp so that the override is in force. Awake
    // has to succeed before Start is called.
    MarkedTextsApp marked;
    ASSERT_TRUE(marked.Awake());
    marked.Start();
    EXPECT_EQ(marked.GetAndroidPackageName(), AppSettings::ANDROID_PACKAGE_NAME);
    std::string shareText;
    std::string appName;
    marked.GetShareInfo("12", shareText, appName);
    // The brackets prove that the name came through the overridden GetAppText. A name read
    // directly from the game's text table would have none.
    EXPECT_EQ(appName, "<AppName>");
    EXPECT_EQ(shareText, TextProvider::GetText("ShareApp") + "12 \n" + MakerSettings::STORE_APP_DETAILS_URL + "?id="
                             + AppSettings::ANDROID_PACKAGE_NAME);
}

// The framework's texts that name the makers' address reach the game's own.
TEST_F(HalcyraAppTest, MakersAddressInTheFrameworksTextsIsTheGames)
{
    StartApp();
    EXPECT_EQ(TextProvider::GetText("AppEmail"), "halcyra@vestrel.com");
    // The address is looked for inside a longer text, so the surrounding wording may change
    // without breaking the test.
    EXPECT_NE(TextProvider::GetText("AboutHelpUs").find("halcyra@vestrel.com"), std::string::npos);
}

TEST_F(HalcyraAppTest, NoMatchConfigBeforeFirstStart)
{
    // The app is only constructed here, without Awake or Start. Both getters then give null, so
    // code that may run this early has to check for it.
    HalcyraApp fresh;
    EXPECT_EQ(fresh.GetMatchConfig(), nullptr);
    EXPECT_EQ(fresh.GetBagManager(), nullptr);
}

}
