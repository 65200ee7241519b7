// Entry point of the browser build: opens the browser store, the backend and
// the engine, creates the application object on a node that survives scene
// loads, loads the first scene and returns; the page's animation frames run
// the game from then on.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/StartupTrace.h"
#include "engine/audio/Mixer.h"
#include "engine/web/WebBackend.h"
#include "engine/web/WebPlatform.h"
#include "engine/web/WebPreferences.h"
#include "game/audio/HalcyraAudioManager.h"
#include "main/GameStart.h"

int main()
{
    // "?trace=1" prints where the start's time goes to the console after the first frame.
    if (engine::WebPlatform::QueryParameter("trace") == "1")
        engine::StartupTrace::Enable();
    engine::StartupTrace::Phase("store open");
    const engine::ProductInfo& product = HalcyraProduct();
    // Everything lives for as long as the page.
    static engine::WebPreferences prefs(engine::WebPreferences::BrowserStorage(product.storageKey),
                                        product.storageFormat);
    engine::Services::InstallPrefs(&prefs);

    // "?scene=Gallery" opens that scene first, as --scene does on the desktop.
    std::string requested = engine::WebPlatform::QueryParameter("scene");
    std::string first = GameStart::FirstScene(requested);
    if (first.empty()) {
        engine::Log("No scene named \"" + requested + "\"; the start screen opens");
        first = GameStart::FirstScene("");
    }
    static engine::WebBackend backend;
    GameStart::PrepareBackend(backend);
    // The sounds are synthesised once the start screen is on screen, one
    // clip at a time when the page is idle, not before it (the page has no
    // helper thread to do it beside the start, and the start screen's first
    // taps come first); a clip played before then is made as it plays, and
    // nothing plays before a touch.
    backend.AfterFirstFrame([] {
        HalcyraAudioManager::CreateInstance(&engine::Mixer::Default(), HalcyraAudioManager::Synthesis::Later);
        backend.WhenIdle([] { return HalcyraAudioManager::SynthesiseNextClipOfInstance(); });
    });

    engine::StartupTrace::Phase("engine and app object");
    static engine::Engine engine(backend.Measurer(), backend.Pictures());
    GameStart::OpenFirstScene(first);
    backend.Start(engine, engine::Mixer::Default());
    engine::StartupTrace::Phase("until the first frame");
    return 0;
}
