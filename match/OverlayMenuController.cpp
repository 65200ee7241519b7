// The pause menu of the match screen.
#include "match/OverlayMenuController.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "game/Scenes.h"
#include "framework/app/VestrelApp.h"
#include "game/HalcyraApp.h"
#include "match/InterfaceGame.h"

void OverlayMenuController::Start()
{
    UpdateSoundIcons();
}

void OverlayMenuController::UpdateSoundIcons()
{
    VestrelApp* app = VestrelApp::Instance();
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

void OverlayMenuController::OnNewGame()
{
    if (HalcyraApp* app = HalcyraApp::Instance())
        if (app->GetTutorialDone())
            app->SetTutorialMode(HalcyraApp::TutorialType::None);
    VestrelApp::LoadAppScene(Scenes::CATEGORIES);
}

void OverlayMenuController::OnQuitGame()
{
    VestrelApp::LoadAppScene(Scenes::START);
}

void OverlayMenuController::OnClickSound()
{
    if (VestrelApp* app = VestrelApp::Instance())
        app->SetSoundEnabled(!app->GetSoundEnabled());
    UpdateSoundIcons();
}

void OverlayMenuController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(interfaceGame);
    map.Remap(soundOn);
    map.Remap(soundOff);
}
