// The pause menu of the match screen.
#include "match/OverlayMenuController.h"

#include "model/MatchConfig.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "framework/app/VestrelApp.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "match/InterfaceGame.h"

// Shows the sound icon that fits the setting, closes the pause menu and takes the player out of
// the match. OnNewGame and OnQuitGame both go through Leave, which either parks the destination in
// pending and shows the confirm node, or passes it straight to LeaveNow. ConfirmLeave picks the
// parked destination up again, while CancelLeave drops it. Abandoning the match and loading the
// next scene happen in LeaveNow alone.
void OverlayMenuController::Start()
{
    UpdateSoundIcons();
}

void OverlayMenuController::UpdateSoundIcons()
{
    VestrelApp* app = VestrelApp::Instance();
    // Without an app the sound counts as on.
    bool enabled = !app || app->GetSoundEnabled();
    if (soundOn)
        soundOn->SetActive(enabled);
    if (soundOff)
        soundOff->SetActive(!enabled);
}

void OverlayMenuController::OnResume()
{
    if (interfaceGame)
        interfaceGame->ShowMenu(false);
    else
        GetNode().SetActive(false);
}

void OverlayMenuController::OnNewGame() { Leave(Leave::NewGame); }

void OverlayMenuController::OnQuitGame() { Leave(Leave::Quit); }

// The method hides the enum of the same name, so the parameter's type has to be written with the
// word enum.
void OverlayMenuController::Leave(enum Leave to)
{
    if (confirm && interfaceGame && interfaceGame->IsMultiplayerMatchUnderWay()) {
        pending = to;
        confirm->SetActive(true);
        return;
    }
    LeaveNow(to);
}

void OverlayMenuController::ConfirmLeave()
{
    // Copied before CancelLeave resets pending to None: LeaveNow would abandon the match for None
    // too, but load no scene.
    enum Leave to = pending;
    CancelLeave();
    LeaveNow(to);
}

void OverlayMenuController::CancelLeave()
{
    pending = Leave::None;
    if (confirm)
        confirm->SetActive(false);
}

bool OverlayMenuController::IsConfirmShown() const { return confirm && confirm->IsActiveSelf(); }

void OverlayMenuController::LeaveNow(enum Leave to)
{
    // Left unfinished on purpose: the next start does not take it up.
    Match::Abandon();
    if (to == Leave::NewGame) {
        HalcyraApp* app = HalcyraApp::Instance();
        if (app && app->GetTutorialDone())
            app->SetTutorialMode(HalcyraApp::TutorialType::None);
        // Today's timeline has no categories to choose: a new game starts
        // from the start screen.
        const MatchConfig* config = app ? app->GetMatchConfig() : nullptr;
        // Without an app or a config this goes to the categories.
        VestrelApp::LoadAppScene(config && config->IsDaily() ? Scenes::START : Scenes::CATEGORIES);
    } else if (to == Leave::Quit) {
        VestrelApp::LoadAppScene(Scenes::START);
    }
}

void OverlayMenuController::OnClickSound()
{
    if (VestrelApp* app = VestrelApp::Instance())
        app->SetSoundEnabled(!app->GetSoundEnabled());
    UpdateSoundIcons();
}

// Points the references at the clone's own objects, so that a cloned menu does not switch the
// original's nodes.
void OverlayMenuController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(interfaceGame);
    map.Remap(soundOn);
    map.Remap(soundOff);
    map.Remap(confirm);
}
