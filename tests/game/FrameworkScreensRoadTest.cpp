// The framework's screens reached the way a player reaches them: the
// settings screen from the start screen's ⚙️ (switching the language, and
// leaving without switching it), the about screen and its licence panel,
// the feedback screen and its badge, the app list and the agreement panels.
#include "WholeGameFixture.h"

#include "DebianCopyrightText.h"

#include "engine/text/TextScript.h"
#include "engine/ui/Toggle.h"
#include "framework/app/ScreensGallerySection.h"
#include "framework/legal/AboutBlockManager.h"
#include "framework/legal/Gdpr.h"
#include "engine/anim/Animator.h"
#include "framework/text/LanguageGroupController.h"
#include "framework/text/LanguageToggleController.h"
#include "framework/text/TextProvider.h"
#include "game/HalcyraCredits.h"
#include "model/BagManager.h"
#include "model/catalogue/AppTextProvider.h"
#include "model/catalogue/CatalogueData.h"

using namespace wholegame;

namespace {

const std::string SETTINGS_BUTTON = "Canvas/Settings";
const std::string FEEDBACK_BUTTON = "Canvas/Feedback";
const std::string HEART = "Canvas/Feedback/Heart";
const std::string LANGUAGES = "Canvas/Languages";
const std::string ABOUT_BUTTON = "Canvas/About";
const std::string ABOUT_ENTRIES = "Canvas/List/Viewport/Content";
const std::string DETAILS = "Canvas/Details";
const std::string DETAILS_CLOSE = "Canvas/Details/Panel/Close";
const std::string DETAILS_PARAGRAPHS = "Canvas/Details/Panel/Scroll/Viewport/Content";

class FrameworkScreensTest : public WholeGameFixture {
protected:
    // Every label bound to a text key in the scene, with the text it shows.
    std::vector<std::pair<std::string, std::string>> SceneLabels()
    {
        std::vector<std::pair<std::string, std::string>> labels;
        backend.Scenes().ForEachRoot([&](engine::Node& root) {
            for (TextProvider* label : TextProvider::FindAll(root)) {
                if (label->GetTextComponent() && !label->GetIdText().empty())
                    labels.emplace_back(label->GetIdText(), label->GetTextComponent()->GetText());
            }
        });
        return labels;
    }
    std::vector<std::string> LanguagesOn()
    {
        std::vector<std::string> on;
        auto* list = backend.Scenes().FindComponent<LanguageGroupController>();
        for (LanguageToggleController* entry : list->GetToggleControllers()) {
            if (entry->toggle->GetIsOn())
                on.push_back(entry->GetNode().GetName());
        }
        return on;
    }
    AboutBlockManager& About() { return *backend.Scenes().FindComponent<AboutBlockManager>(); }
};

TEST_F(FrameworkScreensTest, TheReduceMotionSwitchIsStoredAndShortensTheAnimations)
{
    prefs.SetString("settings/language", "en");
    Launch();
    EXPECT_FALSE(engine::Animator::IsReducedMotion());
    Tap(SETTINGS_BUTTON);
    EXPECT_EQ(TextAt("Canvas/ReduceMotion/Label"), "Reduce motion");
    Tap("Canvas/ReduceMotion");
    EXPECT_EQ(prefs.GetString("settings/reducedmotion"), "yes");
    EXPECT_TRUE(engine::Animator::IsReducedMotion());
    Tap("Canvas/ReduceMotion");
    EXPECT_EQ(prefs.GetString("settings/reducedmotion"), "no");
    EXPECT_FALSE(engine::Animator::IsReducedMotion());
    // A system that asks for less motion has it with the switch off.
    backend.Device().reducedMotion = true;
    Tap("Canvas/ReduceMotion");
    Tap("Canvas/ReduceMotion");
    EXPECT_EQ(prefs.GetString("settings/reducedmotion"), "no");
    EXPECT_TRUE(engine::Animator::IsReducedMotion()) << "the system's wish holds with the switch off";
    backend.Device().reducedMotion = false;
    engine::Animator::SetReducedMotion(false);
}

TEST_F(FrameworkScreensTest, ChoosingFrenchChangesEveryLabelAtOnceAndTheNextMatchDealsFrenchCards)
{
    prefs.SetString("settings/language", "en");
    prefs.SetString("misc/tutorialdone", "yes");
    prefs.SetString("players/0/name", "Ana");
    prefs.SetString("players/0/color", "D0021B");
    Launch();
    Config().SetNumRounds(4);
    Tap(SETTINGS_BUTTON);
    ASSERT_EQ(ActiveScene(), "Settings");
    EXPECT_EQ(LanguagesOn(), std::vector<std::string> { "Language_en" });
    EXPECT_EQ(TextAt("Canvas/TitleBar/Title"), "Settings");
    // Each language by its own name, in the game's order.
    const std::pair<const char*, const char*> offered[] = {
        { "Language_en", "English" }, { "Language_es", "Español" }, { "Language_zhHans", "中文（简体）" },
        { "Language_fr", "Français" }, { "Language_de", "Deutsch" }, { "Language_it", "Italiano" },
        { "Language_pt", "Português" }, { "Language_ja", "日本語" },
    };
    auto* list = backend.Scenes().FindComponent<LanguageGroupController>();
    ASSERT_EQ(list->GetToggleControllers().size(), std::size(offered));
    for (size_t i = 0; i < std::size(offered); ++i) {
        EXPECT_EQ(list->GetToggleControllers()[i]->GetNode().GetName(), offered[i].first);
        EXPECT_EQ(TextAt(LANGUAGES + "/" + offered[i].first + "/Label"), offered[i].second);
    }

    ASSERT_TRUE(driver.Tap(LANGUAGES + "/Language_fr")) << driver.LastError();
    driver.AdvanceFrames(1);
    EXPECT_EQ(prefs.GetString("settings/language"), "fr");
    EXPECT_EQ(LanguagesOn(), std::vector<std::string> { "Language_fr" });
    // At once, every label of the screen, not only the title.
    std::vector<std::pair<std::string, std::string>> labels = SceneLabels();
    ASSERT_GE(labels.size(), 3u);
    for (const auto& [key, shown] : labels)
        EXPECT_EQ(shown, TextProvider::GetText(key, VestrelLanguage::French)) << key;
    EXPECT_EQ(TextAt("Canvas/TitleBar/Title"), "Paramètres");
    EXPECT_EQ(TextAt("Canvas/About/Label"), "À propos");
    // The rest of the configuration stays.
    EXPECT_EQ(app->GetBagManager()->GetCategories().front()->GetName(), AppTextProvider::GetCategoryName(Category::Id::Art));
    EXPECT_EQ(Config().GetNumRounds(), 4);
    EXPECT_EQ(Config().GetPlayers().size(), 1u);

    Tap(BACK);
    ASSERT_EQ(ActiveScene(), Scenes::START);
    Tap(SINGLE);
    Tap(NEXT);
    FindGame();
    std::shared_ptr<Card> card = CurrentMatch().GetCurrentCard();
    ASSERT_NE(card, nullptr);
    bool french = false;
    for (const CatalogueRecord& record : GetBuiltInCatalogue())
        french = french || (record.year == card->GetYear() && record.description[2] == card->GetDescription());
    EXPECT_TRUE(french) << card->GetDescription();
}

// Japanese and Chinese share characters drawn in different shapes: the
// script the backends draw with follows the language chosen, live.
TEST_F(FrameworkScreensTest, ChoosingJapaneseDrawsJapaneseShapesAndDealsJapaneseCards)
{
    prefs.SetString("settings/language", "zhHans");
    prefs.SetString("misc/tutorialdone", "yes");
    Launch();
    EXPECT_EQ(engine::CurrentTextScript(), engine::TextScript::SimplifiedChinese);
    Tap(SETTINGS_BUTTON);
    ASSERT_TRUE(driver.Tap(LANGUAGES + "/Language_ja")) << driver.LastError();
    driver.AdvanceFrames(1);
    EXPECT_EQ(prefs.GetString("settings/language"), "ja");
    EXPECT_EQ(engine::CurrentTextScript(), engine::TextScript::Japanese);
    EXPECT_EQ(TextAt("Canvas/TitleBar/Title"), "設定");
    EXPECT_EQ(app->GetBagManager()->GetCategories().front()->GetName(), "芸術");
    ASSERT_TRUE(driver.Tap(LANGUAGES + "/Language_de")) << driver.LastError();
    driver.AdvanceFrames(1);
    EXPECT_EQ(engine::CurrentTextScript(), engine::TextScript::Latin);
    EXPECT_EQ(TextAt("Canvas/TitleBar/Title"), "Einstellungen");
    EXPECT_EQ(app->GetBagManager()->GetCategories().front()->GetName(), "Kunst");
}

TEST_F(FrameworkScreensTest, LeavingSettingsByTheBackKeyNeverChangesTheLanguage)
{
    prefs.SetString("settings/language", "es");
    Launch();
    // The catalogue's objects: replaced only when the catalogue is rebuilt.
    std::shared_ptr<Category> art = app->GetBagManager()->GetCategories().front();
    for (int round = 0; round < 2; ++round) {
        Tap(SETTINGS_BUTTON);
        ASSERT_EQ(ActiveScene(), "Settings");
        EXPECT_EQ(LanguagesOn(), std::vector<std::string> { "Language_es" });
        // Setting the list up is no choice: nothing was rebuilt.
        EXPECT_EQ(app->GetBagManager()->GetCategories().front(), art);
        Back();
        EXPECT_EQ(ActiveScene(), Scenes::START);
        EXPECT_EQ(prefs.GetString("settings/language"), "es");
        EXPECT_EQ(app->GetLanguage(), VestrelLanguage::Spanish);
    }
    // Nor does the way to the about screen.
    Tap(SETTINGS_BUTTON);
    Tap(ABOUT_BUTTON);
    EXPECT_EQ(ActiveScene(), "About");
    EXPECT_EQ(prefs.GetString("settings/language"), "es");
}

TEST_F(FrameworkScreensTest, DeviceLanguageTheGameDoesNotOfferShowsNoEntryOn)
{
    Launch();
    // A Korean setting (the game offers no Korean) is kept as it is chosen.
    app->SetLanguage(VestrelLanguage::Korean);
    Tap(SETTINGS_BUTTON);
    EXPECT_TRUE(LanguagesOn().empty());
    // Choosing a language from there works as always, by its name or by its radio.
    Tap(LANGUAGES + "/Language_es");
    EXPECT_EQ(prefs.GetString("settings/language"), "es");
    EXPECT_EQ(LanguagesOn(), std::vector<std::string> { "Language_es" });
    Tap(LANGUAGES + "/Language_zhHans/Background");
    EXPECT_EQ(prefs.GetString("settings/language"), "zhHans");
    EXPECT_EQ(LanguagesOn(), std::vector<std::string> { "Language_zhHans" });
    EXPECT_EQ(TextAt("Canvas/TitleBar/Title"), "设置");
}

TEST_F(FrameworkScreensTest, AboutDetailsPanelOpensClosesByKeyAndBackReturnsToSettings)
{
    Launch();
    Tap(SETTINGS_BUTTON);
    Tap(ABOUT_BUTTON);
    ASSERT_EQ(ActiveScene(), "About");
    // One entry per about block, the credits among them.
    engine::Node* content = driver.Find(ABOUT_ENTRIES);
    ASSERT_NE(content, nullptr);
    std::vector<AboutBlock> blocks = app->GetAppAboutBlocks();
    EXPECT_EQ(About().GetEntries().size(), blocks.size());
    // The English conflict clause is empty: its entry is no blank card.
    ASSERT_EQ(blocks.back().GetText(), "");
    EXPECT_FALSE(IsShown(ABOUT_ENTRIES + "/Entry" + std::to_string(blocks.size() - 1)));
    EXPECT_TRUE(IsShown(ABOUT_ENTRIES + "/Entry" + std::to_string(blocks.size() - 2)));

    // The SDL2 entry: a tap shows its licence, cut into paragraphs, from the top.
    int sdl = 0;
    while (sdl < int(blocks.size()) && blocks[sdl].GetText().rfind("· SDL2 library", 0) != 0)
        ++sdl;
    ASSERT_LT(sdl, int(blocks.size()));
    std::string entry = ABOUT_ENTRIES + "/Entry" + std::to_string(sdl);
    ASSERT_TRUE(driver.ScrollTo(entry)) << driver.LastError();
    Tap(entry);
    EXPECT_TRUE(IsShown(DETAILS));
    std::string shown;
    for (engine::Text* paragraph : About().GetDetailsBlocks())
        shown += (shown.empty() ? "" : "\n\n") + paragraph->GetText();
    // Every word of the licence, in order (its hand wrapping flows in the panel's width).
    EXPECT_EQ(debiantext::Collapsed(shown), debiantext::Collapsed(HalcyraCredits::GetDetailsText(HalcyraCredits::GetCredits()[2])));
    EXPECT_GT(About().GetDetailsBlocks().size(), 2u);

    Back();
    EXPECT_EQ(ActiveScene(), "About") << "the first back key only closes the panel";
    EXPECT_FALSE(IsShown(DETAILS));
    // The close button does the same.
    Tap(entry);
    Tap(DETAILS_CLOSE);
    EXPECT_FALSE(IsShown(DETAILS));
    Back();
    EXPECT_EQ(ActiveScene(), "Settings");
}

TEST_F(FrameworkScreensTest, PlainAboutEntryDoesNothing)
{
    Launch();
    Tap(SETTINGS_BUTTON);
    Tap(ABOUT_BUTTON);
    // The first entry (copyright) has neither details nor an address.
    Tap(ABOUT_ENTRIES + "/Entry0");
    EXPECT_FALSE(IsShown(DETAILS));
    EXPECT_TRUE(backend.Device().openedUrls.empty());
    EXPECT_EQ(ActiveScene(), "About");
}

TEST_F(FrameworkScreensTest, RatingClearsTheBadgeForGoodAndReturnsToStartBeforeTheStoreOpens)
{
    prefs.SetInt("misc/numappstarts", 6);
    Launch();
    ASSERT_TRUE(IsShown(HEART));
    Tap(FEEDBACK_BUTTON);
    ASSERT_EQ(ActiveScene(), "Feedback");
    EXPECT_EQ(TextAt("Canvas/MainDescription"), TextProvider::GetText("FeedbackDesc"));
    ASSERT_TRUE(driver.Tap("Canvas/Rate/Button")) << driver.LastError();
    // The start screen is already asked for when the store page opens.
    EXPECT_EQ(backend.Device().openedUrls, std::vector<std::string> { app->GetAppRateLink() });
    EXPECT_EQ(prefs.GetString("misc/showaskfeedback"), "no");
    Settle();
    EXPECT_EQ(ActiveScene(), Scenes::START);
    EXPECT_FALSE(IsShown(HEART));
    EXPECT_FALSE(app->ShouldShowFeedbackHeart());
}

TEST_F(FrameworkScreensTest, ContactOpensAnEscapedMailToTheMakers)
{
    prefs.SetString("settings/language", "fr");
    Launch();
    Tap(FEEDBACK_BUTTON);
    Tap("Canvas/Contact/Button");
    EXPECT_EQ(ActiveScene(), Scenes::START);
    EXPECT_EQ(prefs.GetString("misc/showaskfeedback"), "no");
    ASSERT_EQ(backend.Device().openedUrls.size(), 1u);
    // "A propos de Halcyra" with its blanks escaped, and an empty body.
    EXPECT_EQ(backend.Device().openedUrls[0],
              "mailto:" + app->GetContactEmail() + "?subject=%C3%80%20propos%20de%20" + TextProvider::GetText("AppName") + "&body=");
}

// With nothing on the system to open a page or a mail, the player is told so
// in their language and stays on the feedback screen with the badge kept.
TEST_F(FrameworkScreensTest, WhenNothingCanOpenTheLinkThePlayerIsToldAndStays)
{
    prefs.SetInt("misc/numappstarts", 6);
    prefs.SetString("settings/language", "es");
    Launch();
    backend.Device().opensUrls = false;
    Tap(FEEDBACK_BUTTON);
    Tap("Canvas/Rate/Button");
    EXPECT_EQ(ActiveScene(), "Feedback");
    Tap("Canvas/Contact/Button");
    EXPECT_EQ(ActiveScene(), "Feedback");
    EXPECT_EQ(backend.Device().openedUrls.size(), 2u);
    ASSERT_EQ(backend.Device().toasts.size(), 2u);
    EXPECT_EQ(backend.Device().toasts[0], "Ningún navegador ha podido abrir la página de Google Play");
    EXPECT_EQ(backend.Device().toasts[1], "Ningún programa de correo ha podido abrir un mensaje nuevo. Escríbenos a "
                                          + app->GetContactEmail());
    EXPECT_FALSE(prefs.HasKey("misc/showaskfeedback"));
    Back();
    EXPECT_TRUE(IsShown(HEART));
}

TEST_F(FrameworkScreensTest, FeedbackBackKeyLeavesTheBadgeAlone)
{
    prefs.SetInt("misc/numappstarts", 6);
    Launch();
    Tap(FEEDBACK_BUTTON);
    Back();
    EXPECT_EQ(ActiveScene(), Scenes::START);
    EXPECT_TRUE(IsShown(HEART));
    EXPECT_FALSE(prefs.HasKey("misc/showaskfeedback"));
}

TEST_F(FrameworkScreensTest, AppListIsEmptyAndReturnsWhereItWasOpenedFrom)
{
    Launch();
    for (auto [from, expected] : { std::pair { "", "Start" }, { "Settings", "Settings" } }) {
        app->LoadKnowOurAppsScene(from);
        Settle();
        ASSERT_EQ(ActiveScene(), "Apps");
        EXPECT_EQ(driver.Find("Canvas/List/Viewport/Content")->GetChildCount(), 2) << "only the two row templates";
        Back();
        EXPECT_EQ(ActiveScene(), expected);
    }
}

TEST_F(FrameworkScreensTest, AgreementPanelsWalkBackToTheChoiceAndStopThere)
{
    Launch();
    backend.LoadScene("Agreement");
    Settle();
    const std::string choose = "Canvas/ChooseAds", partners = "Canvas/Partners", nonPersonalized = "Canvas/NonPersonalized";
    auto shown = [&] {
        std::string panels;
        for (const std::string& panel : { choose, partners, nonPersonalized })
            panels += IsShown(panel) ? panel.substr(7) + " " : "";
        return panels;
    };
    EXPECT_EQ(shown(), "ChooseAds ");
    // No personalised advertising in a game that allows none.
    EXPECT_FALSE(IsShown(choose + "/Personalized"));
    EXPECT_EQ(TextAt("Canvas/AppName"), TextProvider::GetText("AppName"));

    Tap(choose + "/Partners");
    EXPECT_EQ(shown(), "Partners ");
    Back();
    EXPECT_EQ(shown(), "ChooseAds ");
    Tap(choose + "/NonPersonalized");
    EXPECT_EQ(shown(), "NonPersonalized ");
    Back();
    EXPECT_EQ(shown(), "ChooseAds ");
    // On the choice itself the back key does nothing: accept or reject.
    Back();
    EXPECT_EQ(shown(), "ChooseAds ");
    EXPECT_EQ(ActiveScene(), "Agreement");
    EXPECT_FALSE(backend.Device().quitRequested);

    // The policy link opens the privacy policy page.
    Tap(choose + "/NonPersonalized");
    Tap(nonPersonalized + "/DataUsage");
    EXPECT_EQ(backend.Device().openedUrls, std::vector<std::string> { app->GetPrivacyPolicyUrl() });
    // Agreeing records non-personalised advertising and leads to the start screen.
    Tap(nonPersonalized + "/Agree");
    EXPECT_EQ(Gdpr::GetGdprStatus(), Gdpr::GdprStatus::Nonpersonalized);
    EXPECT_EQ(Gdpr::GetGdprPrivacyVersion(), 1);
    EXPECT_EQ(ActiveScene(), Scenes::START);
}

TEST_F(FrameworkScreensTest, RejectingRecordsNoConsentAndQuits)
{
    Launch();
    backend.LoadScene("Agreement");
    Settle();
    Tap("Canvas/ChooseAds/Reject");
    EXPECT_TRUE(backend.Device().quitRequested);
    EXPECT_EQ(prefs.GetString(Gdpr::GDPR_KEY_CONSENT, "missing"), "");
    EXPECT_TRUE(Gdpr::GetGdprDate().has_value());
    // The game itself never asks for a consent.
    EXPECT_FALSE(Gdpr::EnsureGdprConsent());
}

}

namespace {

// The gallery opens every framework screen, the ones no road leads to too.
TEST_F(FrameworkScreensTest, GalleryOpensEachFrameworkScreen)
{
    ScreensGallerySection::Register();
    Launch();
    for (const char* scene : { "Agreement", "Apps", "Settings", "About", "Feedback" }) {
        backend.LoadScene(engine::Gallery::SCENE_NAME);
        Settle();
        std::string button = "Canvas/Scroll/Viewport/Content/Framework screens/Screens/" + std::string(scene);
        ASSERT_TRUE(driver.ScrollTo(button)) << driver.LastError();
        Tap(button);
        EXPECT_EQ(ActiveScene(), scene);
    }
}

}
