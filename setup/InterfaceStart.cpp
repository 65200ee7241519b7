// The start screen's controller.
#include "setup/InterfaceStart.h"

#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/text/TextProvider.h"
#include "framework/util/VestrelShare.h"
#include "game/Scenes.h"
#include "model/DailyDeck.h"
#include "model/DailyShare.h"
#include "model/MatchConfig.h"
#include "model/Tools.h"
#include "model/catalogue/AppTextProvider.h"
#include "model/catalogue/GameLanguages.h"

#include <cassert>

namespace {

HalcyraApp& App()
{
    HalcyraApp* app = HalcyraApp::Instance();
    assert(app && "the start screen runs under the game's application object");
    return *app;
}

}

void InterfaceStart::Start()
{
    HalcyraApp& app = App();
    // 1. The badge asking for feedback.
    ShowFeedbackHeart(app.ShouldShowFeedbackHeart());
    // 2. The tutorial is offered again once it was started.
    if (buttonTutorial)
        buttonTutorial->SetActive(app.GetTutorialDone());
    // 3. Today's timeline: to play, or played.
    RefreshDaily();
    // 4. Register and fade in.
    AnnounceSceneStarted();
}

void InterfaceStart::Update()
{
    InterfaceScene::Update();
    // The countdown moves on with the minute whenever a frame runs.
    if (IsDailyResultShown() && engine::Services::Device().Now().minute != shownMinute)
        ShowDailyResult();
}

void InterfaceStart::OnSceneBack()
{
    if (IsDailyResultShown()) {
        CloseDailyResult();
        return;
    }
    // The only screen where the back key leaves the game.
    engine::Services::Device().Quit();
}

void InterfaceStart::RefreshDaily()
{
    if (!dailyLabel)
        return;
    const bool open = MatchHistory(engine::Services::Prefs()).CanPlayDaily(HalcyraApp::Today());
    // The label's key, so a language change keeps the right one.
    if (auto* key = dailyLabel->GetNode().GetComponent<TextProvider>()) {
        key->SetIdText(open ? "StartDaily" : "StartDailyDone");
        key->UpdateText();
    }
}

void InterfaceStart::OnClickDaily()
{
    HalcyraApp& app = App();
    const std::string today = HalcyraApp::Today();
    MatchHistory history(engine::Services::Prefs());
    if (!history.CanPlayDaily(today)) {
        ShowDailyResult();
        return;
    }
    // A first play learns the game with the tutorial, as the other modes do.
    if (!app.GetTutorialDone()) {
        StartTutorial(HalcyraApp::TutorialType::Tutorial);
        return;
    }
    // The day's try is used as the match begins: a match left, a closed
    // window or a crash does not open the day again.
    history.BeginDaily(today);
    app.SetTutorialMode(HalcyraApp::TutorialType::None);
    app.GetMatchConfig()->SetDailyMode(today);
    VestrelApp::LoadAppScene(Scenes::GAME);
}

void InterfaceStart::OnClickStatistics() { VestrelApp::LoadAppScene(Scenes::STATISTICS); }

bool InterfaceStart::IsDailyResultShown() const { return dailyPanel && dailyPanel->IsActiveSelf(); }

void InterfaceStart::CloseDailyResult()
{
    if (dailyPanel)
        dailyPanel->SetActive(false);
}

void InterfaceStart::ShowDailyResult()
{
    if (!dailyPanel)
        return;
    const engine::LocalDateTime now = engine::Services::Device().Now();
    const std::string today = DailyDeck::DateKey(now);
    MatchHistory history(engine::Services::Prefs());
    const std::optional<DailyResult> result = history.Daily(today);
    dailyPanel->SetActive(true);
    shownMinute = now.minute;
    if (dailyDate)
        dailyDate->SetText(today);
    if (result) {
        dailyScore->SetText(DailyShare::Score(*result));
        dailyMarks->SetText(DailyShare::Marks(result->marks));
    } else {
        // The clock was set back to a day before one already played.
        dailyScore->SetText(AppTextProvider::GetAppSpecificText("DailyNoTry"));
        dailyMarks->SetText("");
    }
    dailyNext->SetText(Tools::Fill(AppTextProvider::GetAppSpecificText("DailyNext"), { DailyShare::TimeToNextDay(now) }));
}

void InterfaceStart::OnClickShareDaily()
{
    const std::optional<DailyResult> result = MatchHistory(engine::Services::Prefs()).Daily(HalcyraApp::Today());
    if (!result || !dailyPanel)
        return;
    VestrelShare* share = dailyPanel->GetComponent<VestrelShare>();
    if (!share)
        share = &dailyPanel->AddComponent<VestrelShare>();
    share->ShareScreenshot(DailyShare::Text(*result));
}

void InterfaceStart::OnClickSinglePlayer()
{
    HalcyraApp& app = App();
    if (!app.GetTutorialDone()) {
        StartTutorial(HalcyraApp::TutorialType::SinglePlayer);
        return;
    }
    app.SetTutorialMode(HalcyraApp::TutorialType::None);
    app.GetMatchConfig()->SetSinglePlayerMode();
    VestrelApp::LoadAppScene(Scenes::CATEGORIES);
}

void InterfaceStart::OnClickMultiplayer()
{
    HalcyraApp& app = App();
    if (!app.GetTutorialDone()) {
        StartTutorial(HalcyraApp::TutorialType::Multiplayer);
        return;
    }
    app.SetTutorialMode(HalcyraApp::TutorialType::None);
    app.GetMatchConfig()->SetMultiplayerMode();
    VestrelApp::LoadAppScene(Scenes::PLAYERS);
}

void InterfaceStart::OnClickTutorial() { StartTutorial(HalcyraApp::TutorialType::Tutorial); }

void InterfaceStart::OnClickSettings() { VestrelApp::LoadAppScene(Scenes::SETTINGS); }

void InterfaceStart::OnClickFeedback() { App().LoadFeedbackScene(); }

void InterfaceStart::StartTutorial(HalcyraApp::TutorialType mode)
{
    HalcyraApp& app = App();
    // Set before the tutorial is played through, so leaving it half-way does
    // not force it on the next play.
    app.SetTutorialDone(true);
    app.SetTutorialMode(mode);
    // A multiplayer mode left from a visit to the players screen cannot be
    // played with fewer than two players: the hand-overs would name nobody.
    MatchConfig* config = app.GetMatchConfig();
    if (config && !config->IsSinglePlayer() && config->GetPlayers().size() < 2)
        config->SetSinglePlayerMode();
    VestrelApp::LoadAppScene(Scenes::GAME);
}

void InterfaceStart::ShowFeedbackHeart(bool show)
{
    if (!feedbackHeart)
        return;
    // The feedback screen asks in the player's language only where the game
    // is written in it.
    feedbackHeart->SetActive(show && IsGameLanguage(App().GetLanguage()));
}
