// Drawing cost of the SDL backend: a match frame with the timeline filled
// with cards (pictures, descriptions, years, gap selectors) at the full
// 1080 x 1920 size on the software renderer, which is what a machine without
// a graphics card uses; once with the text lines cached, once from cold.
#include "engine/render/DrawList.h"
#include "engine/sdl/FontStack.h"
#include "engine/sdl/SdlDrawListRenderer.h"
#include "engine/sdl/SdlPictureSource.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/sdl/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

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

FrameFixture& Fixture()
{
    static FrameFixture fixture;
    return fixture;
}

void BM_SdlTimelineFrameCachedText(benchmark::State& state)
{
    FrameFixture& f = Fixture();
    f.DrawFrame();
    for (auto _ : state)
        f.DrawFrame();
    state.counters["commands"] = double(f.list.Commands().size());
}
BENCHMARK(BM_SdlTimelineFrameCachedText)->Unit(benchmark::kMillisecond);

void BM_SdlTimelineFrameColdText(benchmark::State& state)
{
    FrameFixture& f = Fixture();
    for (auto _ : state) {
        f.texts->Clear();
        f.DrawFrame();
    }
}
BENCHMARK(BM_SdlTimelineFrameColdText)->Unit(benchmark::kMillisecond);

}
