// Entry point of the browser build: opens the browser store, the backend and
// the engine, creates the application object on a node that survives scene
// loads, loads the first scene and returns; the page's animation frames run
// the game from then on.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/StartupTrace.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebBackend.h"
#include "engine/web/WebPlatform.h"
#include "engine/web/WebPreferences.h"
#include "framework/app/AppHost.h"
#include "game/audio/HalcyraAudioManager.h"
#include "game/HalcyraApp.h"
#include "game/main/SceneRegistry.h"

#include <memory>

namespace {

constexpr const char* APP_VERSION = "1.0.0";

}

int main()
{
    // "?trace=1" prints where the start's time goes to the console after the first frame.
    if (engine::WebPlatform::QueryParameter("trace") == "1")
        engine::StartupTrace::Enable();
    engine::StartupTrace::Phase("store open");
    // Everything lives for as long as the page.
    static engine::WebPreferences prefs;
    engine::Services::InstallPrefs(&prefs);

    engine::StartupTrace::Phase("scene registry");
    SceneRegistry::RegisterAll();
    static engine::WebBackend backend;
    backend.Device().SetAppVersion(APP_VERSION);
    // The sounds are synthesised once the start screen is on screen, not
    // before it (the page has no helper thread to do it beside the start);
    // nothing plays before the player's first touch anyway.
    backend.AfterFirstFrame([] { HalcyraAudioManager::CreateInstance(&engine::Mixer::Default()); });

    engine::StartupTrace::Phase("engine and app object");
    static engine::Engine engine(backend.Measurer(), backend.Pictures());
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    engine::Node& host = scenes->GetPersistentRoot().AddChild("App");
    host.AddComponent<AppHost>(std::make_unique<HalcyraApp>());
    // "?scene=Gallery" opens that scene first, as --scene does on the desktop.
    std::string first = SceneRegistry::FirstScene(engine::WebPlatform::QueryParameter("scene"));
    if (!engine::SceneManager::IsRegistered(first)) {
        engine::Log("No scene named \"" + first + "\"; the start screen opens");
        first = SceneRegistry::FirstScene("");
    }
    scenes->LoadScene(first);
    backend.Start(engine, engine::Mixer::Default());
    engine::StartupTrace::Phase("until the first frame");
    return 0;
}
