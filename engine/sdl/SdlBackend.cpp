// SDL set-up and the main loop.
#include "engine/sdl/SdlBackend.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/StartupTrace.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptPlayer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace engine {

namespace {

constexpr float SCRIPT_STEP_SECONDS = ScriptPlayer::FRAME_SECONDS;
constexpr Uint32 HEADLESS_NAP_MS = 100;
constexpr int MINIMIZED_WAKE_MS = 250;
// Without vsync an animating loop is held to about 60 frames a second.
constexpr Uint32 FRAME_MS = 16;

}

// The window as a script player's target: each frame handles the window's
// events (close, resize), runs the engine with the script's input instead of
// the mouse's, and in a visible window draws it in real time so the run can
// be watched.
class SdlBackend::ScriptFrames final : public ScriptTarget {
public:
    ScriptFrames(SdlBackend& backend, Engine& engine, const std::function<void()>& afterFrame)
        : backend(backend), engine(engine), afterFrame(afterFrame)
    {
    }

    int WindowWidth() const override { return backend.device->ScreenWidth(); }
    int WindowHeight() const override { return backend.device->ScreenHeight(); }

    void Frame(const InputState& scripted) override
    {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            backend.HandleEvent(e);
        if (backend.quit)
            return;
        Uint32 frameStart = SDL_GetTicks();
        if (firstFrame)
            StartupTrace::Phase("first frame");
        firstFrame = false;
        backend.device->BeginFrame(false);
        // Drain what the translator holds, but play only the script.
        backend.input.TakeFrame();
        InputState frame = scripted;
        frame.windowWidth = WindowWidth();
        frame.windowHeight = WindowHeight();
        engine.Frame(frame);
        if (afterFrame)
            afterFrame();
        backend.UpdateTextInput(engine);
        if (backend.window.Headless())
            return; // off screen nothing is seen between shots
        if (!backend.minimized && (backend.forceDraw || engine.NeedsRedraw())) {
            backend.TracedDraw(engine);
            backend.TracedPresent();
            backend.forceDraw = false;
        }
        // The frame in which the first scene comes to rest shows nothing new:
        // the start is over at once, not a frame's pause later.
        if (!backend.restReported && !engine.NeedsRedraw())
            return;
        Uint32 spent = SDL_GetTicks() - frameStart;
        if (spent < FRAME_MS)
            SDL_Delay(FRAME_MS - spent);
    }

    bool AtRest() const override { return !engine.NeedsRedraw(); }
    bool WantsTextInput() const override { return engine.WantsTextInput(); }

    bool SaveScreenshot(const std::string& path, std::string& error) override
    {
        backend.Render(engine);
        return backend.window.SaveScreenshot(path, &error);
    }

    bool Stopped() const override { return backend.quit || backend.device->QuitRequested(); }

private:
    SdlBackend& backend;
    Engine& engine;
    const std::function<void()>& afterFrame;
    bool firstFrame = true;
};

SdlBackend::Session::~Session()
{
    if (ttf)
        TTF_Quit();
    if (sdl)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlBackend::~SdlBackend()
{
    if (device)
        Services::InstallDevice(nullptr);
    if (Services::Capture() == this)
        Services::InstallCapture(nullptr);
    // The members go in reverse order: textures and fonts, then the window,
    // then SDL itself.
}

bool SdlBackend::Open(const SdlWindow::Options& options)
{
    StartupTrace::Phase("SDL init");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Chinese compositions often pass the 32 bytes of the plain editing event.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log(std::string("SDL video could not start: ") + SDL_GetError());
        return false;
    }
    session.sdl = true;
    if (TTF_Init() != 0) {
        Log(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    session.ttf = true;
    StartupTrace::Phase("window and renderer");
    if (!window.Create(options))
        return false;
    StartupTrace::Phase("text, pictures, device");
    if (!fonts.Open())
        Log("No font found; text will not be drawn");
    rasterizer = std::make_unique<TextRasterizer>(fonts);
    measurer = std::make_unique<SdlTextMeasurer>(*rasterizer);
    pictures = std::make_unique<SdlPictureSource>(window.Renderer(), fonts);
    texts = std::make_unique<TextTextureCache>(window.Renderer(), *rasterizer, window.Software());
    renderer = std::make_unique<SdlDrawListRenderer>(window.Renderer(), *pictures, *texts);
    device = std::make_unique<SdlDevice>(window.Window());
    Services::InstallDevice(device.get());
    Services::InstallCapture(this);
    // Text events only while a text input has focus.
    SDL_StopTextInput();
    ApplyLayout();
    return true;
}

void SdlBackend::ApplyLayout()
{
    window.UpdateLayout();
    const SDL_Rect& v = window.Viewport();
    // A minimised window has no drawable area; the game keeps its last size.
    if (v.w <= 0 || v.h <= 0)
        return;
    input.SetMapping(window.PixelRatio(), Vec2 { float(v.x), float(v.y) }, v.w, v.h, window.DrawableWidth(),
                     window.DrawableHeight());
    device->SetScreenSize(v.w, v.h, window.PixelRatio());
    texts->SetBudget(TextTextureCache::BudgetFor(window.DrawableWidth(), window.DrawableHeight()));
    forceDraw = true;
}

void SdlBackend::HandleEvent(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        quit = true;
        return;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
            ApplyLayout();
            return;
        }
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
            minimized = true;
            return;
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED
            || e.window.event == SDL_WINDOWEVENT_SHOWN) {
            minimized = false;
            forceDraw = true;
            return;
        }
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            quit = true;
            return;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // FIXME: a lost device also loses picture textures; only text is rebuilt.
        texts->Clear();
        forceDraw = true;
        return;
    default:
        break;
    }
    input.Handle(e);
}

void SdlBackend::UpdateTextInput(Engine& engine)
{
    bool wanted = engine.WantsTextInput();
    if (wanted) {
        // The IME box goes under the input, in window points.
        Rect r = engine.TextInputRect();
        const SDL_Rect& v = window.Viewport();
        float k = 1.0f / window.PixelRatio();
        SDL_Rect box { int((r.x + v.x) * k), int((r.y + v.y) * k), int(r.width * k), int(r.height * k) };
        SDL_SetTextInputRect(&box);
    }
    if (wanted != textInputOn) {
        if (wanted)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
        textInputOn = wanted;
    }
}

void SdlBackend::Render(Engine& engine)
{
    // Han characters take the shapes of the script the game's texts are in;
    // lines drawn in the other shapes are drawn again.
    if (TextScriptGeneration() != drawnScriptGeneration) {
        drawnScriptGeneration = TextScriptGeneration();
        if (fonts.SetScript(CurrentTextScript()))
            texts->Clear();
    }
    window.BeginFrame();
    renderer->Draw(engine.GetDrawList());
}

void SdlBackend::TracedDraw(Engine& engine)
{
    if (drawsTraced == 0)
        StartupTrace::Phase("first draw");
    Render(engine);
}

void SdlBackend::TracedPresent()
{
    if (drawsTraced++ == 0)
        StartupTrace::Phase("first present");
    window.Present();
    if (drawsTraced == 1)
        StartupTrace::Phase("frames until at rest");
}

bool SdlBackend::ReportRest(Engine& engine, bool quitAtRest)
{
    if (restReported)
        return false;
    restReported = true;
    // Off screen nothing has been drawn yet; the first picture is part of the start.
    if (drawsTraced == 0 && (quitAtRest || StartupTrace::Enabled())) {
        TracedDraw(engine);
        TracedPresent();
    }
    std::cerr << StartupTrace::Finish() << std::flush;
    return quitAtRest;
}

TapQuery SdlBackend::FindNode(const std::string& path) const
{
    SceneManager* scenes = SceneManager::Instance();
    if (!scenes)
        return {};
    const SDL_Rect& v = window.Viewport();
    return QueryTap(*scenes, path, v.w, v.h);
}

bool SdlBackend::CapturePng(std::vector<unsigned char>& png, std::string& error)
{
    if (Engine* engine = Engine::Instance())
        Render(*engine);
    return window.CapturePng(png, error);
}

void SdlBackend::StepFrames(Engine& engine, int count)
{
    device->SetFixedStep(SCRIPT_STEP_SECONDS);
    for (int i = 0; i < count; ++i) {
        device->BeginFrame(false);
        engine.Frame(input.TakeFrame());
    }
}

int SdlBackend::Run(Engine& engine, RunOptions options)
{
    if (options.script || !options.screenshotPath.empty() || options.quitAtRest) {
        device->SetFixedStep(SCRIPT_STEP_SECONDS);
        ScriptFrames frames(*this, engine, options.afterFrame);
        ScriptPlayer player(frames);
        // The start-up trace ends when the first scene has come to rest.
        bool quitAtRest = options.quitAtRest;
        player.SetFirstRest([this, &engine, quitAtRest] { return ReportRest(engine, quitAtRest); });
        ScriptPlayer::Result result = player.Play(options.script ? *options.script : InputScript {}, options.screenshotPath);
        if (result.exitCode != 0) {
            std::fprintf(stderr, "%s\n", result.message.c_str());
            return result.exitCode;
        }
        // A screenshot ends the run; so does a script off screen, where nobody could play on.
        if (result.stopped || !options.screenshotPath.empty() || window.Headless())
            return 0;
        device->SetFixedStep(0);
        forceDraw = true;
    }

    bool sleptLast = false;
    bool firstFrame = true;
    bool napping = false;
    while (!quit) {
        bool busy = firstFrame || engine.NeedsRedraw() || input.HasPending() || forceDraw;
        SDL_Event e;
        napping = false;
        if (minimized && busy) {
            // Nobody sees the game: let it run slowly until it is shown again.
            if (SDL_WaitEventTimeout(&e, MINIMIZED_WAKE_MS))
                HandleEvent(e);
            sleptLast = true;
        } else if (!busy) {
            // Nothing moves: no frame runs until the player does something or
            // the engine's next wake (a timed wait ending) has come.
            double wake = engine.NextWake();
            double left = wake - device->SecondsNow();
            if (window.Headless()) {
                // Without a window SDL can only wait by polling every
                // millisecond, and nobody but a signal can reach us: nap, and
                // run a frame only once the wake is due.
                if (left > 0) {
                    SDL_Delay(Uint32(std::min<double>(HEADLESS_NAP_MS, std::ceil(left * 1000))));
                    napping = left * 1000 > HEADLESS_NAP_MS;
                }
            } else if (std::isinf(wake)) {
                if (SDL_WaitEvent(&e))
                    HandleEvent(e);
            } else if (left > 0 && SDL_WaitEventTimeout(&e, int(std::min(std::ceil(left * 1000), 1e9)))) {
                HandleEvent(e);
            }
            sleptLast = true;
        }
        while (SDL_PollEvent(&e))
            HandleEvent(e);
        if (quit)
            break;
        if (napping && !input.HasPending() && !forceDraw)
            continue;

        Uint32 frameStart = SDL_GetTicks();
        if (firstFrame)
            StartupTrace::Phase("first frame");
        device->BeginFrame(sleptLast);
        sleptLast = false;
        engine.Frame(input.TakeFrame());
        if (options.afterFrame)
            options.afterFrame();
        UpdateTextInput(engine);
        firstFrame = false;
        if (device->QuitRequested())
            break;

        if (!minimized && (forceDraw || engine.NeedsRedraw())) {
            TracedDraw(engine);
            TracedPresent();
            forceDraw = false;
        } else if (!engine.NeedsRedraw() && !input.HasPending()) {
            ReportRest(engine, false);
        }
        // The present waits for vsync on most screens; otherwise hold the pace here.
        Uint32 spent = SDL_GetTicks() - frameStart;
        if (!window.Headless() && spent < FRAME_MS && (window.Software() || engine.NeedsRedraw()))
            SDL_Delay(FRAME_MS - spent);
    }
    return 0;
}

}
