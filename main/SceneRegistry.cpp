// The game's scene registry wiring.
#include "main/SceneRegistry.h"

#include "engine/Log.h"
#include "engine/gallery/Gallery.h"
#include "engine/scene/SceneManager.h"
#include "framework/app/ScreensGallerySection.h"
#include "framework/legal/AboutScene.h"
#include "framework/legal/AgreementScene.h"
#include "framework/legal/AppsScene.h"
#include "framework/legal/FeedbackScene.h"
#include "framework/text/SettingsScene.h"
#include "framework/ui/ColourChooserGallerySection.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "game/audio/SoundGallerySection.h"
#include "match/GameScene.h"
#include "match/Tutorial.h"
#include "model/Player.h"
#include "model/SavedMatch.h"
#include "setup/SetupScenes.h"

const std::string SceneRegistry::DEFAULT_SCENE = Scenes::START;
const std::string SceneRegistry::FALLBACK_SCENE = "Gallery";

void SceneRegistry::RegisterAll()
{
    engine::Gallery::Register();
    // The gallery's "Sounds" section plays each of the game's effects on demand.
    SoundGallerySection::Register();
    // The framework's screens: settings, about, feedback, app list, agreement,
    // and a gallery section that opens each of them.
    SettingsScene::Register();
    AboutScene::Register();
    FeedbackScene::Register();
    AppsScene::Register();
    AgreementScene::Register();
    ScreensGallerySection::Register();
    // The framework's colour chooser, which no screen of the game opens, on
    // the players' colours.
    std::vector<engine::Color> colours;
    for (int i = 0; i < Player::GetNumberOfAvailableColors(); ++i)
        colours.push_back(Player::GetAvailableColor(i));
    ColourChooserGallerySection::Register(std::move(colours));
    SetupScenes::Register();
    GameScene::Register();
    // Every match screen carries the guided tutorial, which runs on the first play.
    Tutorial::Register();
}

std::string SceneRegistry::FirstScene(const std::string& requested)
{
    if (!requested.empty())
        return requested;
    // A match a reload, a crash or a closed window interrupted: the run goes
    // straight back to it (the player did not choose to leave it).
    // (An unreadable one is dropped here, with its log line, and the start
    // screen opens.)
    if (SavedMatch::Load()) {
        HalcyraApp::SetMatchToResume(true);
        return Scenes::GAME;
    }
    if (engine::SceneManager::IsRegistered(DEFAULT_SCENE))
        return DEFAULT_SCENE;
    engine::Log("Scene \"" + DEFAULT_SCENE + "\" is not built yet; opening \"" + FALLBACK_SCENE + "\"");
    return FALLBACK_SCENE;
}
