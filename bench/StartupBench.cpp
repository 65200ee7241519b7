// The start of the game without a window, phase by phase, as the executable
// runs it under the dummy video driver: the preferences file opened, SDL and
// the off-screen renderer, the fonts, the audio manager, the engine and the
// application object, the first frame (app start, scene build, layout, draw
// list) and the first software drawing of the start screen. Each iteration is
// a whole start; the counters give each phase's mean wall time in
// milliseconds, from the same trace `halcyra --trace-startup` prints.
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/sqlite/SqlitePreferences.h"
#include "engine/StartupTrace.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlBackend.h"
#include "framework/app/AppHost.h"
#include "game/HalcyraApp.h"
#include "game/HalcyraProduct.h"
#include "game/Scenes.h"
#include "game/audio/HalcyraAudioManager.h"
#include "model/CardPictures.h"
#include "setup/SetupScenes.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

void BM_StartupWithoutWindow(benchmark::State& state)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SetupScenes::Register();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "halcyra-startup-bench";
    std::filesystem::remove_all(dir);
    std::map<std::string, double> totals;
    int frames = 0;
    for (auto _ : state) {
        engine::StartupTrace::Enable();
        engine::StartupTrace::Phase("store open");
        std::unique_ptr<engine::Preferences> prefs = engine::OpenPreferencesStore(dir.string(), HalcyraProduct().storeFileName);
        engine::Services::InstallPrefs(prefs.get());
        {
            engine::SdlBackend backend;
            engine::SdlWindow::Options options;
            options.headless = true;
            if (!backend.Open(options)) {
                state.SkipWithError("the off-screen renderer could not be made");
                break;
            }
            backend.Pictures().SetEmoji(CardPictures::Emoji());
            engine::StartupTrace::Phase("engine and app object");
            engine::Engine engine(backend.Measurer(), backend.Pictures());
            engine::SceneManager* scenes = engine::SceneManager::Instance();
            scenes->GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::make_unique<HalcyraApp>());
            scenes->LoadScene(Scenes::START);
            frames = 0;
            // The first frame traces its own steps; then the frames until nothing moves.
            // The sounds are made after the first frame, as the game does.
            do {
                backend.StepFrames(engine, 1);
                if (++frames == 1) {
                    engine::StartupTrace::Phase("sound, after the first frame");
                    HalcyraAudioManager::CreateInstance(&engine::Mixer::Default());
                    engine::StartupTrace::Phase("frames until at rest");
                }
            } while (engine.NeedsRedraw() && frames < 600);
            engine::StartupTrace::Phase("first draw");
            backend.Draw(engine);
            for (const engine::StartupTrace::Line& line : engine::StartupTrace::Lines())
                totals[line.name] += line.wallSeconds * 1e3;
            engine::StartupTrace::Reset();
            engine::StartupTrace::Phase("tear-down"); // not traced: the start is over
        }
        VestrelAudioManager::Uninstall();
        engine::Services::InstallPrefs(nullptr);
    }
    for (const auto& [name, ms] : totals)
        state.counters[name] = benchmark::Counter(ms / double(state.iterations()));
    state.counters["frames"] = frames;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartupWithoutWindow)->Unit(benchmark::kMillisecond)->Iterations(40);

}
