// The about screen's CPU cost with the real fonts measuring every line: the
// frame that builds the screen with its list of entries, and the frame that
// opens the longest licence (the Apache License of the Open Sans entry) in
// the details panel, each of which must fit in one 60 Hz frame.
#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/FontStack.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/text/TextMeasurerService.h"
#include "framework/app/AppHost.h"
#include "framework/legal/AboutBlockManager.h"
#include "framework/legal/AboutScene.h"
#include "game/HalcyraApp.h"

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Each benchmark builds its own (gone when the benchmark returns): the engine's
// single instances (scene manager, store, app, text measurer) belong to one
// world at a time, and a world left standing would skew a later benchmark.
struct AboutFixture {
    engine::MemoryPreferences prefs;
    engine::FontStack fonts;
    std::unique_ptr<engine::TextRasterizer> rasterizer;
    std::unique_ptr<engine::SdlTextMeasurer> measurer;
    std::unique_ptr<engine::HeadlessBackend> backend;

    AboutFixture()
    {
        engine::Services::InstallPrefs(&prefs);
        backend = std::make_unique<engine::HeadlessBackend>();
        TTF_Init();
        fonts.Open();
        rasterizer = std::make_unique<engine::TextRasterizer>(fonts);
        measurer = std::make_unique<engine::SdlTextMeasurer>(*rasterizer);
        engine::InstallTextMeasurer(measurer.get());
        AboutScene::Register();
        backend->Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::make_unique<HalcyraApp>());
        backend->Frame();
    }
    ~AboutFixture()
    {
        // The engine takes its measurer with it; the fonts go after it.
        backend.reset();
        measurer.reset();
        rasterizer.reset();
        fonts.Close();
        TTF_Quit();
        engine::Services::InstallPrefs(nullptr);
    }

    AboutBlockManager& Manager() { return *backend->Scenes().FindComponent<AboutBlockManager>(); }
};

void BM_AboutScreenOpen(benchmark::State& state)
{
    AboutFixture f;
    for (auto _ : state) {
        // The frame that replaces the scene: built, started, laid out, drawn.
        f.backend->LoadScene(AboutScene::NAME);
        benchmark::DoNotOptimize(&f.Manager());
    }
}
BENCHMARK(BM_AboutScreenOpen)->Unit(benchmark::kMillisecond);

void BM_AboutLicencePanelOpen(benchmark::State& state)
{
    AboutFixture f;
    f.backend->LoadScene(AboutScene::NAME);
    std::string apache;
    for (const AboutBlock& block : HalcyraApp::Instance()->GetAppAboutBlocks()) {
        if (block.GetDetailsText().size() > apache.size())
            apache = block.GetDetailsText();
    }
    state.counters["bytes"] = double(apache.size());
    for (auto _ : state) {
        // A tap on the entry: the paragraphs made, then the frame that lays
        // them out and draws the panel.
        f.Manager().OnShowDetails(apache);
        f.backend->Frame();
        state.PauseTiming();
        f.Manager().CloseDetailsOverlay();
        f.backend->Frame();
        state.ResumeTiming();
    }
    state.counters["blocks"] = double(f.Manager().GetDetailsBlocks().size());
}
BENCHMARK(BM_AboutLicencePanelOpen)->Unit(benchmark::kMillisecond);

}
