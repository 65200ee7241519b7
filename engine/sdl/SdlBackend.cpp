// SDL set-up and the main loop.
#include "engine/sdl/SdlBackend.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/StartupTrace.h"
#include "engine/input/EventSystem.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/SceneManager.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace engine {

namespace {

constexpr float SCRIPT_STEP_SECONDS = 1.0f / 60.0f;
// After a scripted step the game gets this long to come to rest.
constexpr float SETTLE_LIMIT_SECONDS = 3.0f;
// When idle the loop still wakes this often so a clock on screen stays right.
constexpr int IDLE_WAKE_MS = 1000;
constexpr Uint32 HEADLESS_NAP_MS = 100;
constexpr int MINIMIZED_WAKE_MS = 250;
// Without vsync an animating loop is held to about 60 frames a second.
constexpr Uint32 FRAME_MS = 16;
// A scripted drag moves over this many frames (a fifth of a second).
constexpr int DRAG_FRAMES = 12;

// Script positions are canvas units from the top-left corner.
bool OnCanvas(Vec2 p)
{
    return p.x >= 0 && p.y >= 0 && p.x < SdlWindow::CANVAS_WIDTH && p.y < SdlWindow::CANVAS_HEIGHT;
}

// The viewport is a whole number of pixels, so the canvas' last row or column
// may scale to just past it: keep such positions on its last pixel.
Vec2 InViewport(Vec2 p, const SDL_Rect& v)
{
    return { std::clamp(p.x, 0.0f, std::max(0.0f, float(v.w) - 0.5f)),
             std::clamp(p.y, 0.0f, std::max(0.0f, float(v.h) - 0.5f)) };
}

}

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
    window.BeginFrame();
    renderer->Draw(engine.GetDrawList());
    const SDL_Rect& v = window.Viewport();
    renderer->DrawToast(device->ToastText(), device->ToastAlpha(), v.w, v.h);
}

SdlBackend::NodeQuery SdlBackend::FindNode(const std::string& path) const
{
    NodeQuery q;
    SceneManager* scenes = SceneManager::Instance();
    Node* node = scenes ? scenes->Find(path) : nullptr;
    if (!node) {
        // Name the deepest part of the path that exists and what it holds,
        // so a script writer sees at once where the path goes wrong.
        std::string found;
        size_t end = path.find('/');
        while (scenes && end != std::string::npos && scenes->Find(path.substr(0, end)))
            end = path.find('/', end + 1);
        size_t good = end == std::string::npos ? path.rfind('/') : path.rfind('/', end - 1);
        if (!scenes)
            return q;
        Node* parent = good != std::string::npos ? scenes->Find(path.substr(0, good)) : &scenes->GetSceneRoot();
        if (parent) {
            q.reason = good != std::string::npos ? " (\"" + path.substr(0, good) + "\" holds:" : " (the scene holds:";
            for (int i = 0; i < parent->GetChildCount() && i < 12; ++i)
                q.reason += (i ? ", " : " ") + parent->GetChild(i).GetName();
            if (parent->GetChildCount() == 0)
                q.reason += " nothing";
            q.reason += ")";
        }
        return q;
    }
    q.status = NodeQuery::Status::Hidden;
    if (!node->IsActiveInHierarchy()) {
        q.reason = "is inactive";
        return q;
    }
    if (node->GetWorldAlpha() <= 0) {
        q.reason = "is fully transparent";
        return q;
    }
    // The part of the node that clipping ancestors (scroll views) leave visible.
    Rect visible = node->GetWorldRect();
    for (Node* n = node->GetParent(); n; n = n->GetParent()) {
        for (auto& c : n->GetComponents()) {
            if (c->IsEnabled() && c->ClipsChildren())
                visible = visible.Intersect(n->GetWorldRect());
        }
    }
    const SDL_Rect& v = window.Viewport();
    CanvasTransform canvas = CanvasTransform::ForWindow(v.w, v.h);
    q.rect = canvas.ToWindow(visible).Intersect(Rect { 0, 0, float(v.w), float(v.h) });
    if (q.rect.Empty()) {
        q.reason = "is clipped away, off the screen or has no size";
        return q;
    }
    // A player could not reach a node that something else covers.
    Node* hit = EventSystem::Raycast(*scenes, canvas.ToCanvas(q.rect.Center()));
    if (!hit || !hit->IsDescendantOf(*node)) {
        q.status = NodeQuery::Status::Covered;
        q.coveredBy = hit ? hit->GetPath() : std::string();
        return q;
    }
    q.status = NodeQuery::Status::Found;
    return q;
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
    if (!options.findNode)
        options.findNode = [this](const std::string& path) { return FindNode(path); };
    bool scripted = options.script.has_value() || !options.screenshotPath.empty() || options.quitAtRest;
    if (scripted)
        device->SetFixedStep(SCRIPT_STEP_SECONDS);
    const std::vector<InputScript::Step> noSteps;
    const std::vector<InputScript::Step>& steps = options.script ? options.script->Steps() : noSteps;
    size_t nextStep = 0;
    int exitCode = 0;
    // The script waits for the game to come to rest (or for a wait step) before each step.
    double restDeadline = SETTLE_LIMIT_SECONDS;
    double waitUntil = -1;
    bool sleptLast = false;
    bool firstFrame = true;
    bool toastShown = false;
    // A scripted drag in progress: frames moved so far (-1: none).
    int dragFrame = -1;
    Vec2 dragFrom, dragTo;

    auto fail = [&](const InputScript::Step& step, const std::string& why) {
        std::fprintf(stderr, "Script line %d: %s\n", step.line, why.c_str());
        exitCode = 1;
        scripted = false;
        quit = true;
    };
    // The start-up trace ends when the first scene has come to rest; the
    // first draw and present are phases of their own.
    int drawsTraced = 0;
    auto draw = [&] {
        if (drawsTraced == 0)
            StartupTrace::Phase("first draw");
        Render(engine);
    };
    auto present = [&] {
        if (drawsTraced++ == 0)
            StartupTrace::Phase("first present");
        window.Present();
        if (drawsTraced == 1)
            StartupTrace::Phase("frames until at rest");
    };
    // True when the run ends here.
    bool restReported = false;
    auto atRest = [&] {
        if (restReported)
            return false;
        restReported = true;
        // Off screen nothing has been drawn yet; the first picture is part of the start.
        if (drawsTraced == 0 && (options.quitAtRest || StartupTrace::Enabled())) {
            draw();
            present();
        }
        StartupTrace::Finish(std::cerr);
        return options.quitAtRest;
    };
    std::string saveError;
    auto save = [&](const std::string& path) {
        Render(engine);
        return window.SaveScreenshot(path, &saveError);
    };

    while (!quit) {
        bool toastVisible = device->ToastAlpha() > 0;
        bool busy = firstFrame || scripted || engine.NeedsRedraw() || input.HasPending() || toastVisible || forceDraw;
        SDL_Event e;
        if (minimized && !scripted) {
            // Nobody sees the game: let it run slowly until it is shown again.
            if (SDL_WaitEventTimeout(&e, MINIMIZED_WAKE_MS))
                HandleEvent(e);
            sleptLast = true;
        } else if (!busy) {
            // Nothing moves: sleep until the player does something. Without a
            // window SDL can only wait by polling every millisecond, and nobody
            // but a signal can reach us, so nap instead.
            if (window.Headless())
                SDL_Delay(HEADLESS_NAP_MS);
            else if (SDL_WaitEventTimeout(&e, IDLE_WAKE_MS))
                HandleEvent(e);
            sleptLast = true;
        }
        while (SDL_PollEvent(&e))
            HandleEvent(e);
        if (quit)
            break;

        Uint32 frameStart = SDL_GetTicks();
        device->BeginFrame(sleptLast);
        sleptLast = false;
        if (firstFrame)
            StartupTrace::Phase("first frame");
        engine.Frame(input.TakeFrame());
        if (options.afterFrame)
            options.afterFrame();
        UpdateTextInput(engine);
        firstFrame = false;
        if (device->QuitRequested())
            break;

        if (scripted && dragFrame >= 0) {
            // One move per frame, then the release.
            if (++dragFrame <= DRAG_FRAMES) {
                input.QueueMove(dragFrom + (dragTo - dragFrom) * (float(dragFrame) / DRAG_FRAMES));
            } else {
                input.QueueUp(dragTo);
                dragFrame = -1;
            }
            if (window.Headless())
                continue;
        } else if (scripted) {
            double now = device->RealtimeSinceStartup();
            bool resting = !engine.NeedsRedraw() && !input.HasPending();
            bool ready = waitUntil >= 0 ? now >= waitUntil : (resting || now >= restDeadline);
            if (ready && nextStep == 0 && waitUntil < 0 && atRest())
                break;
            if (ready) {
                waitUntil = -1;
                restDeadline = now + SETTLE_LIMIT_SECONDS;
                if (nextStep < steps.size()) {
                    const InputScript::Step& step = steps[nextStep++];
                    switch (step.kind) {
                    case InputScript::Step::Kind::TapNode: {
                        NodeQuery q = options.findNode ? options.findNode(step.text) : NodeQuery {};
                        if (q.status == NodeQuery::Status::Missing)
                            fail(step, "no node \"" + step.text + "\" in the scene" + q.reason);
                        else if (q.status == NodeQuery::Status::Hidden)
                            fail(step, "node \"" + step.text + "\" " + q.reason);
                        else if (q.status == NodeQuery::Status::Covered)
                            fail(step, "node \"" + step.text + "\" is covered by "
                                     + (q.coveredBy.empty() ? std::string("something that takes no taps")
                                                            : "\"" + q.coveredBy + "\""));
                        else
                            input.QueueTap(q.rect.Center());
                        break;
                    }
                    case InputScript::Step::Kind::TapPoint: {
                        const SDL_Rect& v = window.Viewport();
                        float k = float(v.w) / SdlWindow::CANVAS_WIDTH;
                        if (!OnCanvas(step.point))
                            fail(step, "point outside the 1080 x 1920 canvas");
                        else
                            input.QueueTap(InViewport(step.point * k, v));
                        break;
                    }
                    case InputScript::Step::Kind::Drag: {
                        const SDL_Rect& v = window.Viewport();
                        float k = float(v.w) / SdlWindow::CANVAS_WIDTH;
                        dragFrom = InViewport(step.point * k, v);
                        dragTo = (step.point + step.delta) * k;
                        if (!OnCanvas(step.point))
                            fail(step, "drag starts outside the 1080 x 1920 canvas");
                        else {
                            input.QueueDown(dragFrom);
                            dragFrame = 0;
                        }
                        break;
                    }
                    case InputScript::Step::Kind::Back:
                        input.QueueKey(Key::Back);
                        break;
                    case InputScript::Step::Kind::Type:
                        if (!engine.WantsTextInput())
                            fail(step, "no text input has focus to type \"" + step.text + "\"");
                        else
                            input.QueueText(step.text);
                        break;
                    case InputScript::Step::Kind::Wait:
                        waitUntil = now + step.seconds;
                        break;
                    case InputScript::Step::Kind::Shot:
                        if (!save(step.text))
                            fail(step, "screenshot " + step.text + " could not be written: " + saveError);
                        break;
                    }
                } else {
                    // The script is done: the final screenshot ends the run.
                    if (!options.screenshotPath.empty()) {
                        if (!save(options.screenshotPath)) {
                            std::fprintf(stderr, "Screenshot %s could not be written: %s\n",
                                         options.screenshotPath.c_str(), saveError.c_str());
                            exitCode = 1;
                        }
                        break;
                    }
                    scripted = false;
                    device->SetFixedStep(0);
                    if (window.Headless())
                        break;
                }
            }
            // Off screen nothing is seen between shots; skip the drawing.
            if (window.Headless())
                continue;
        }

        bool toastNow = device->ToastAlpha() > 0;
        if (!minimized && (forceDraw || engine.NeedsRedraw() || toastNow || toastShown)) {
            draw();
            present();
            forceDraw = false;
        } else if (!scripted && !engine.NeedsRedraw() && !input.HasPending()) {
            atRest();
        }
        toastShown = toastNow;
        // The present waits for vsync on most screens; otherwise hold the pace here.
        Uint32 spent = SDL_GetTicks() - frameStart;
        // A scripted run in a window keeps real time so it can be watched.
        if (!window.Headless() && spent < FRAME_MS && (window.Software() || engine.NeedsRedraw() || scripted))
            SDL_Delay(FRAME_MS - spent);
    }
    return exitCode;
}

}
