// The start screen's controller.
#include "setup/InterfaceStart.h"

#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "game/Scenes.h"
#include "model/MatchConfig.h"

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
    // 3. Register and fade in.
    AnnounceSceneStarted();
}

void InterfaceStart::OnSceneBack()
{
    // The only screen where the back key leaves the game.
    engine::Services::Device().Quit();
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
    VestrelLanguage language = App().GetLanguage();
    bool translated = language == VestrelLanguage::Spanish || language == VestrelLanguage::English
        || language == VestrelLanguage::SimplifiedChinese || language == VestrelLanguage::French;
    feedbackHeart->SetActive(show && translated);
}
