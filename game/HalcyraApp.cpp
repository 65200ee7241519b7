// The game's application object: hooks, game model, tutorial flags, keys and high scores.
#include "game/HalcyraApp.h"

#include "engine/Services.h"
#include "engine/StartupTrace.h"
#include "engine/text/TextScript.h"
#include "framework/app/ShellPlatform.h"
#include "framework/text/TextProvider.h"
#include "framework/text/VestrelLanguage.h"
#include "framework/util/VestrelToast.h"
#include "framework/util/VestrelTools.h"
#include "game/AppSettings.h"
#include "game/HalcyraAppFeatures.h"
#include "game/HalcyraCredits.h"
#include "game/HalcyraTheme.h"
#include "model/BagManager.h"
#include "model/DailyDeck.h"
#include "model/Match.h"
#include "model/MatchConfig.h"
#include "model/MatchHistory.h"
#include "model/UserCardStore.h"
#include "model/catalogue/AppTextProvider.h"
#include "model/catalogue/GameLanguages.h"
#include "model/catalogue/TextPack.h"
#include "model/Tools.h"

#include <algorithm>
#include <vector>

namespace {

// Every HalcyraApp that exists, so Instance() can tell one from another kind of app.
std::vector<HalcyraApp*>& Live()
{
    static std::vector<HalcyraApp*> apps;
    return apps;
}

}

HalcyraApp::HalcyraApp()
{
    // The framework asks for the game's feature class at first start.
    VestrelTools::RegisterAppFeaturesFactory([] { return std::make_unique<HalcyraAppFeatures>(); });
    Live().push_back(this);
}

HalcyraApp::~HalcyraApp()
{
    std::vector<HalcyraApp*>& apps = Live();
    apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
}

HalcyraApp* HalcyraApp::Instance()
{
    // The application object is one of the live HalcyraApps, or another kind.
    VestrelApp* app = VestrelApp::Instance();
    for (HalcyraApp* candidate : Live()) {
        if (static_cast<VestrelApp*>(candidate) == app)
            return candidate;
    }
    return nullptr;
}

bool HalcyraApp::Awake()
{
    if (!VestrelApp::Awake())
        return false;
    RegisterAsModelHost();
    return true;
}

void HalcyraApp::SetTutorialDone(bool value)
{
    engine::Services::Prefs().SetString(ROUTE_MISC_TUTORIALDONE, value ? YES : NO);
    tutorialDone = value;
}

std::string HalcyraApp::GetNumRoundsKey()
{
    return SETTINGS + SEPARATOR + NUM_ROUNDS;
}

std::string HalcyraApp::GetPlayerNameKey(int index)
{
    return PLAYERS + SEPARATOR + std::to_string(index) + SEPARATOR + PLAYER_NAME;
}

std::string HalcyraApp::GetPlayerColorKey(int index)
{
    return PLAYERS + SEPARATOR + std::to_string(index) + SEPARATOR + PLAYER_COLOR;
}

std::string HalcyraApp::GetCategorySelectedKey(Category::Id category)
{
    return CATEGORIES + SEPARATOR + Category::GetPreferencesName(category) + SEPARATOR + SELECTED;
}

std::string HalcyraApp::GetHiScoreKey(GameMode::Id mode)
{
    return HISCORES + SEPARATOR + GameMode::IdToString(mode);
}

int HalcyraApp::GetHiScore(GameMode::Id mode)
{
    return engine::Services::Prefs().GetInt(GetHiScoreKey(mode), 0);
}

bool HalcyraApp::UpdateHiScores(const Match& match)
{
    if (match.GetMatchConfig().GetGameMode() != GameMode::Id::SoloStandard)
        return false;
    int score = match.GetSinglePlayerScore();
    // Equalling the record is not a new record.
    if (GetHiScore(GameMode::Id::SoloStandard) >= score)
        return false;
    engine::Services::Prefs().SetInt(GetHiScoreKey(GameMode::Id::SoloStandard), score);
    return true;
}

std::string HalcyraApp::Today()
{
    return DailyDeck::DateKey(engine::Services::Device().Now());
}

bool HalcyraApp::RecordFinishedMatch(const Match& match)
{
    // The record and the high score in one go: a crash between them cannot
    // keep one without the other.
    engine::PreferencesTransaction transaction(engine::Services::Prefs());
    MatchHistory(engine::Services::Prefs()).Add(match.MakeRecord(Today(), true));
    const bool beaten = UpdateHiScores(match);
    transaction.Commit();
    return beaten;
}

void HalcyraApp::RecordAbandonedMatch(const Match& match)
{
    // Leaving the daily timeline uses the day's try: it is kept as played.
    if (match.GetMatchConfig().IsDaily())
        MatchHistory(engine::Services::Prefs()).Add(match.MakeRecord(match.GetMatchConfig().GetDailyDate(), false));
}

void HalcyraApp::GetShareInfo(const std::string& result, std::string& shareText, std::string& appName)
{
    // A player of the page shares the page; an installed game, its store entry.
    std::string link = engine::Services::Device().PageAddress();
    if (link.empty())
        link = GetAppShareLink();
    shareText = TextProvider::GetText("ShareApp") + result + " \n" + link;
    appName = TextProvider::GetText("AppName");
}

std::vector<AboutBlock> HalcyraApp::GetFontCredits() { return { TextProvider::GetOpenSansCredit() }; }

std::vector<AboutBlock> HalcyraApp::GetAppAboutBlocks()
{
    std::vector<AboutBlock> credits = HalcyraCredits::GetAboutBlocks();
    return TextProvider::GetAboutBlocks(TextProvider::GetText("AppName"), TextProvider::GetText("AboutThanks"), credits);
}

void HalcyraApp::OnLanguageChanged()
{
    ApplyLanguage();
    RequestLanguageTexts();
}

void HalcyraApp::ApplyLanguage()
{
    // Japanese and Chinese draw the same characters in different shapes.
    engine::SetTextScript(GetGameLanguage(GetLanguage()).script);
    if (bagManager)
        bagManager->Initialize();
}

void HalcyraApp::RequestLanguageTexts()
{
    VestrelLanguage wanted = GetLanguage();
    auto asking = std::make_shared<bool>(true);
    TextPack::Request(wanted, [asking, wanted](bool ready) {
        HalcyraApp* app = HalcyraApp::Instance();
        if (!app || app->GetLanguage() != wanted)
            return;
        if (!ready) {
            // A long toast: it may come with the first screen. (At the start
            // the toast may not be there yet.)
            VestrelToast::GetOrCreate();
            engine::Services::ShowToast(
                Tools::Fill(TextProvider::GetText("LanguageTextsMissing"), { std::string(GetGameLanguage(wanted).ownName) }),
                false);
            return;
        }
        // Answered during the call: the caller goes on in the language.
        if (*asking)
            return;
        app->ApplyLanguage();
        std::vector<TextProvider*> labels;
        for (engine::Node* root : ShellPlatform::Get().GetSceneRoots()) {
            std::vector<TextProvider*> found = TextProvider::FindAll(*root);
            labels.insert(labels.end(), found.begin(), found.end());
        }
        VestrelLanguageTools::ReloadSceneTexts(labels);
    });
    *asking = false;
}

std::string HalcyraApp::GetLanguageLabel(VestrelLanguage language)
{
    return IsGameLanguage(language) ? std::string(GetGameLanguage(language).ownName)
                                    : VestrelApp::GetLanguageLabel(language);
}

std::string HalcyraApp::GetAppText(const std::string& id)
{
    return AppTextProvider::GetAppSpecificText(id);
}

void HalcyraApp::OnUpdateDetected(const std::string&, const std::string&)
{
    // Nothing of the game's stored data changes between versions.
}

std::string HalcyraApp::GetAndroidPackageName()
{
    return AppSettings::ANDROID_PACKAGE_NAME;
}

std::string HalcyraApp::GetContactEmail()
{
    return AppSettings::CONTACT_EMAIL;
}

void HalcyraApp::FirstTimeSpecificInitialization()
{
    // 1. The flag only; nothing is written.
    tutorialDone = engine::Services::Prefs().GetString(ROUTE_MISC_TUTORIALDONE, NO) == YES;
    // 2. + 3. The configuration, then the catalogue of the language chosen
    // already, whose script the backends draw with.
    engine::SetTextScript(GetGameLanguage(GetLanguage()).script);
    RequestLanguageTexts();
    engine::StartupTrace::Span span("catalogue and bags");
    matchConfig = std::make_unique<MatchConfig>();
    bagManager = std::make_unique<BagManager>();
    bagManager->Initialize();
    // 4. The selection needs the registered categories.
    matchConfig->LoadFromPreferences(*bagManager);
    // 5. A store from before the kept card numbers is counted once, here,
    // and keeps them from then on; a store that has them is not written.
    UserCardStore::StoreCounts();
}

const Theme& HalcyraApp::GetTheme() const { return HalcyraTheme::Get(); }
