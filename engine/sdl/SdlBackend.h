// The desktop backend as one object: SDL set-up, the window, fonts, text,
// pictures, input and device, and the main loop that feeds the engine and
// draws its list only when something changed. Scripted plays (with
// screenshots) go through the engine's ScriptPlayer; interactive sessions run
// the loop here. Installs itself as the frame capture while open.
#pragma once

#include "engine/sdl/FontStack.h"
#include "engine/input/HitTest.h"
#include "engine/render/FrameCapture.h"
#include "engine/script/InputScript.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlDrawListRenderer.h"
#include "engine/sdl/SdlInputTranslator.h"
#include "engine/sdl/SdlPictureSource.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/sdl/TextTextureCache.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;

class SdlBackend : public FrameCapture {
public:
    struct RunOptions {
        std::optional<InputScript> script;
        // Saved when the script has ended (or at once without a script); then the run ends.
        std::string screenshotPath;
        // Called after every frame (the game's own per-frame work, if any).
        std::function<void()> afterFrame;
        // Ends the run once the first scene has come to rest, drawn and
        // presented (to time the start from outside).
        bool quitAtRest = false;
    };

    SdlBackend() = default;
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Initialises SDL video and fonts and creates the window (or the
    // off-screen surface). False, with a log line, when that is impossible.
    bool Open(const SdlWindow::Options& options);

    TextMeasurer& Measurer() { return *measurer; }
    SdlPictureSource& Pictures() { return *pictures; }
    SdlDevice& Device() { return *device; }
    SdlWindow& Window() { return window; }

    // Runs frames until the window closes, the game quits or the script and
    // its screenshot are done (in a window, a script without a screenshot
    // hands over to the player when it ends). Returns the process exit code:
    // 0, or 1 when a step could not be carried out or a screenshot not be
    // written (the reason goes to stderr).
    int Run(Engine& engine, RunOptions options);

    // For measurements and tools that drive frames themselves: runs `count`
    // frames of 1/60 s with the queued input, and draws the current list
    // (without presenting it).
    void StepFrames(Engine& engine, int count);
    void QueueTap(Vec2 windowPosition) { input.QueueTap(windowPosition); }
    void Draw(Engine& engine) { Render(engine); }

    // Whether a tap could reach the node at `path` in the running scene, by
    // the engine's one rule (QueryTap), in this window's canvas area.
    TapQuery FindNode(const std::string& path) const;

    // FrameCapture: draws the running engine's list and encodes the whole
    // window, bars included.
    bool CapturePng(std::vector<unsigned char>& png, std::string& error) override;

private:
    class ScriptFrames;

    // Drawing and presenting that mark the start-up trace's first draw and present.
    void TracedDraw(Engine& engine);
    void TracedPresent();
    // Once, when the first scene has come to rest: finishes the start-up
    // trace (drawing first off screen when nothing was drawn yet). True when
    // the run should end there (quitAtRest).
    bool ReportRest(Engine& engine, bool quitAtRest);

    void HandleEvent(const SDL_Event& e);
    void ApplyLayout();
    void UpdateTextInput(Engine& engine);
    void Render(Engine& engine);

    // Shuts SDL and SDL_ttf down after everything made with them is gone.
    struct Session {
        bool sdl = false;
        bool ttf = false;
        ~Session();
    };
    Session session;
    SdlWindow window;
    FontStack fonts;
    // The text script's generation the fonts were last set for.
    std::uint32_t drawnScriptGeneration = 0;
    std::unique_ptr<TextRasterizer> rasterizer;
    std::unique_ptr<SdlTextMeasurer> measurer;
    std::unique_ptr<SdlPictureSource> pictures;
    std::unique_ptr<TextTextureCache> texts;
    std::unique_ptr<SdlDrawListRenderer> renderer;
    std::unique_ptr<SdlDevice> device;
    SdlInputTranslator input;
    bool quit = false;
    bool forceDraw = true;
    bool textInputOn = false;
    bool minimized = false;
    int drawsTraced = 0;
    bool restReported = false;
};

}
