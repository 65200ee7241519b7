// Drawing cost of the SDL backend: a match frame with the timeline filled
// with cards (pictures, descriptions, years, gap selectors) at the full
// 1080 x 1920 size on the software renderer, which is what a machine without
// a graphics card uses; once with the text lines cached, once from cold.
#include "engine/Engine.h"
#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/render/CanvasTransform.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlBackend.h"
#include "framework/app/AppHost.h"
#include "game/HalcyraApp.h"
#include "match/GameScene.h"
#include "match/InterfaceGame.h"
#include "match/ScrollController.h"
#include "match/SlotCardController.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "model/Card.h"
#include "model/CardPictures.h"
#include "model/Match.h"
#include "engine/sdl/FontStack.h"
#include "engine/sdl/SdlDrawListRenderer.h"
#include "engine/sdl/SdlPictureSource.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/sdl/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Each benchmark builds its own (gone when the benchmark returns): the engine's
// single instances (scene manager, store, app, text measurer) belong to one
// world at a time, and a world left standing would skew a later benchmark.
struct FrameFixture {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    FontStack fonts;
    std::unique_ptr<TextRasterizer> rasterizer;
    std::unique_ptr<SdlPictureSource> pictures;
    std::unique_ptr<TextTextureCache> texts;
    std::unique_ptr<SdlDrawListRenderer> renderer;
    DrawList list;

    FrameFixture()
    {
        TTF_Init();
        fonts.Open();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        rasterizer = std::make_unique<TextRasterizer>(fonts);
        pictures = std::make_unique<SdlPictureSource>(sdl, fonts);
        pictures->SetEmoji(CardPictures::Emoji());
        texts = std::make_unique<TextTextureCache>(sdl, *rasterizer, true);
        renderer = std::make_unique<SdlDrawListRenderer>(sdl, *pictures, *texts);
        BuildTimelineFrame();
    }
    ~FrameFixture()
    {
        renderer.reset();
        texts.reset();
        pictures.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        fonts.Close();
        TTF_Quit();
    }

    // What the match screen shows mid-match: header with player and score,
    // a scrolling timeline of seven laid cards with gap selectors between
    // them, the drawn card and the scroll buttons.
    void BuildTimelineFrame()
    {
        const char* icons[] = { "pisatower", "cannon", "tennis", "basketball", "titanic", "microphone", "berlinwall" };
        const char* texts[] = { "The building of the Leaning Tower of Pisa begins", "The Battle of Lepanto takes place",
                                "The first Wimbledon Championship is held", "Basketball is invented",
                                "The RMS Titanic sinks", "The Woodstock festival takes place",
                                "The Berlin Wall falls" };
        const char* years[] = { "1173", "1571", "1877", "1891", "1912", "1969", "1989" };
        list.AddRect({ 0, 0, 1080, 1920 }, Color::FromBytes(38, 50, 56));
        list.AddRect({ 0, 0, 1080, 180 }, Color::FromBytes(65, 108, 182));
        list.AddText("Ana — 5 puntos 🏆", 56, { 40, 50, 600, 76 }, Color::White());
        list.AddCircle({ 940, 40, 100, 100 }, Color::FromBytes(239, 70, 96));
        list.PushClip({ 0, 200, 1080, 1300 });
        for (int i = 0; i < 7; ++i) {
            float y = 210 + i * 180.0f;
            list.AddRoundedRect({ 60, y, 960, 150 }, 24, Color::White());
            list.AddRoundedRect({ 60, y, 24, 150 }, 12, Color::FromBytes(146, 38, 143));
            std::optional<Picture> p = pictures->Load(std::string("Cards\\") + icons[i]);
            if (p)
                list.AddPicture(p->texture, {}, { 100, y + 15, 120, 120 }, Color::White());
            list.AddText(texts[i], 36, { 250, y + 20, 700, 50 }, Color::FromBytes(33, 33, 33));
            list.AddText("中文 · Español · Français", 30, { 250, y + 70, 700, 42 }, Color::FromBytes(90, 90, 90));
            list.AddText(years[i], 44, { 880, y + 90, 120, 60 }, Color::FromBytes(0, 162, 47));
            list.AddCircle({ 500, y + 150, 60, 60 }, Color::FromBytes(0, 168, 143, 230));
            list.AddText("+", 48, { 518, y + 152, 30, 60 }, Color::White());
        }
        list.PopClip();
        list.AddRoundedRect({ 240, 1540, 600, 300 }, 36, Color::FromBytes(255, 255, 255, 240), 4, { 540, 1690 });
        list.AddText("Instant messaging app WhatsApp is released", 34, { 270, 1600, 560, 48 },
                     Color::FromBytes(33, 33, 33), 4, { 540, 1690 });
        list.AddRoundedRect({ 40, 1780, 120, 120 }, 60, Color::FromBytes(0, 0, 0, 120));
        list.AddRoundedRect({ 920, 1780, 120, 120 }, 60, Color::FromBytes(0, 0, 0, 120));
    }

    void DrawFrame()
    {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        renderer->Draw(list);
        SDL_RenderPresent(sdl);
    }
};

void BM_SdlTimelineFrameCachedText(benchmark::State& state)
{
    FrameFixture f;
    f.DrawFrame();
    for (auto _ : state)
        f.DrawFrame();
    state.counters["commands"] = double(f.list.Commands().size());
}
BENCHMARK(BM_SdlTimelineFrameCachedText)->Unit(benchmark::kMillisecond);

void BM_SdlTimelineFrameColdText(benchmark::State& state)
{
    FrameFixture f;
    for (auto _ : state) {
        f.texts->Clear();
        f.DrawFrame();
    }
}
BENCHMARK(BM_SdlTimelineFrameColdText)->Unit(benchmark::kMillisecond);

}

// The real match screen at 1080 x 1920 after fourteen turns played right
// (touch the card, press the gap where it belongs, touch again): the
// drawing of its list by the software renderer, and one engine frame in
// which nothing changes (what an idle frame costs). Set HALCYRA_BENCH_SHOT
// to a PNG path to see the frame that is measured.
namespace {

// Each benchmark builds its own (gone when the benchmark returns): the engine's
// single instances (scene manager, store, app, text measurer) belong to one
// world at a time, and a world left standing would skew a later benchmark.
struct GameFixture {
    SdlBackend backend;
    std::unique_ptr<Engine> engine;
    size_t slots = 0;

    GameFixture()
    {
        // With HALCYRA_BENCH_WINDOW set (and a display) the window's own
        // renderer is measured instead of the off-screen software one.
        bool windowed = std::getenv("HALCYRA_BENCH_WINDOW") != nullptr;
        if (!windowed)
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SdlWindow::Options options;
        options.headless = !windowed;
        options.vsync = false;
        options.width = 1080;
        options.height = 1920;
        backend.Open(options);
        backend.Pictures().SetEmoji(CardPictures::Emoji());
        Services::InstallPrefs(&prefs);
        engine = std::make_unique<Engine>(backend.Measurer(), backend.Pictures());
        SceneManager* scenes = SceneManager::Instance();
        scenes->GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::make_unique<HalcyraApp>());
        // A long solo match so the timeline can grow past the screen.
        prefs.SetInt(HalcyraApp::GetNumRoundsKey(), 24);
        GameScene::Register();
        scenes->LoadScene("Game");
        backend.StepFrames(*engine, 120);
        for (int turn = 0; turn < 14; ++turn)
            PlayCorrectTurn(*scenes);
        slots = engine->GetDrawList().Commands().size();
    }
    // Touches the card, brings the gap where it belongs to the middle and
    // presses it, then touches the card again to let it go into the timeline.
    void PlayCorrectTurn(SceneManager& scenes)
    {
        backend.QueueTap({ 540, 960 });
        backend.StepFrames(*engine, 90);
        InterfaceGame* game = scenes.FindComponent<InterfaceGame>();
        if (!game || !game->GetMatch() || !game->GetMatch()->GetCurrentCard())
            return;
        int year = game->GetMatch()->GetCurrentCard()->GetYear();
        engine::Node& container = *game->GetSlotContainer();
        for (int i = 1; i < container.GetChildCount() - 1; i += 2) {
            auto* gap = container.GetChild(i).GetComponent<SlotSelectorController>();
            if (!gap || !gap->IsShown())
                continue;
            SlotCardController* before = game->GetSlotManager()->GetCardSlot(i - 1);
            SlotCardController* after = game->GetSlotManager()->GetCardSlot(i + 1);
            if ((before && before->GetCard()->GetYear() >= year) || (after && year >= after->GetCard()->GetYear()))
                continue;
            game->GetScrollController()->CenterOnSlot(i);
            backend.StepFrames(*engine, 150);
            engine::Node& target = gap->selector ? *gap->selector : gap->GetNode();
            // Slots share their names, so tap by the node's own rect rather than by path.
            backend.QueueTap(CanvasTransform::ForWindow(1080, 1920).ToWindow(target.GetWorldRect()).Center());
            backend.StepFrames(*engine, 90);
            break;
        }
        backend.QueueTap({ 540, 960 });
        backend.StepFrames(*engine, 120);
    }

    ~GameFixture()
    {
        engine.reset();
        Services::InstallPrefs(nullptr);
    }
    MemoryPreferences prefs;
};

// Cards laid on the timeline of the running match screen; -1 when no match
// screen runs or no card is dealt (then the benchmark would measure nothing).
int LaidCards()
{
    InterfaceGame* game = SceneManager::Instance()->FindComponent<InterfaceGame>();
    if (!game || !game->GetMatch() || !game->GetMatch()->GetCurrentCard() || !game->GetSlotContainer())
        return -1;
    int cards = 0;
    engine::Node& container = *game->GetSlotContainer();
    for (int i = 0; i < container.GetChildCount(); ++i)
        cards += container.GetChild(i).GetComponent<SlotCardController>() ? 1 : 0;
    return cards;
}

void BM_SdlGameSceneDraw(benchmark::State& state)
{
    GameFixture g;
    int laid = LaidCards();
    if (laid < 2) {
        state.SkipWithError("the match screen shows no dealt card and timeline");
        return;
    }
    g.backend.Draw(*g.engine);
    if (const char* shot = std::getenv("HALCYRA_BENCH_SHOT"))
        g.backend.Window().SaveScreenshot(shot);
    for (auto _ : state) {
        g.backend.Draw(*g.engine);
        // Reading a pixel waits until a graphics card has really drawn the frame.
        Uint32 pixel = 0;
        SDL_Rect one { 0, 0, 1, 1 };
        SDL_RenderReadPixels(g.backend.Window().Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    state.counters["commands"] = double(g.engine->GetDrawList().Commands().size());
    state.counters["laidCards"] = double(laid);
}
BENCHMARK(BM_SdlGameSceneDraw)->Unit(benchmark::kMillisecond);

void BM_SdlGameSceneIdleFrame(benchmark::State& state)
{
    GameFixture g;
    for (auto _ : state)
        g.backend.StepFrames(*g.engine, 1);
}
BENCHMARK(BM_SdlGameSceneIdleFrame)->Unit(benchmark::kMicrosecond);

}
