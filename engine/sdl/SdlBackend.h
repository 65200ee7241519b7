// The desktop backend as one object: SDL set-up, the window, fonts, text,
// pictures, input and device, and the main loop that feeds the engine and
// draws its list only when something changed. Runs scripted plays (with
// screenshots) as well as interactive sessions.
#pragma once

#include "engine/sdl/FontStack.h"
#include "engine/sdl/InputScript.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlDrawListRenderer.h"
#include "engine/sdl/SdlInputTranslator.h"
#include "engine/sdl/SdlPictureSource.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/sdl/TextTextureCache.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;

class SdlBackend {
public:
    struct NodeQuery {
        enum class Status { Found, Missing, Hidden, Covered };
        Status status = Status::Missing;
        Rect rect; // the visible part, window pixels (the draw list's space)
        std::string coveredBy; // path of the node over it (Covered)
        std::string reason;    // why it is hidden (Hidden)
    };

    struct RunOptions {
        std::optional<InputScript> script;
        // Saved when the script has ended (or at once without a script); then the run ends.
        std::string screenshotPath;
        // Ends the run once the first scene has come to rest, drawn and
        // presented (to time the start from outside).
        bool quitAtRest = false;
        // Finds a node by path for "tap NODE-PATH"; by default FindNode.
        std::function<NodeQuery(const std::string& path)> findNode;
        // Called after every frame (the game's own per-frame work, if any).
        std::function<void()> afterFrame;
    };

    SdlBackend() = default;
    ~SdlBackend();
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
    // its screenshot are done. Returns the process exit code: 0, or 1 when a
    // step could not be carried out or a screenshot not be written.
    int Run(Engine& engine, RunOptions options);

    // For measurements and tools that drive frames themselves: runs `count`
    // frames of 1/60 s with the queued input, and draws the current list
    // (without presenting it).
    void StepFrames(Engine& engine, int count);
    void QueueTap(Vec2 windowPosition) { input.QueueTap(windowPosition); }
    void Draw(Engine& engine) { Render(engine); }

    // The node at `path` in the running scene (or among the surviving nodes):
    // hidden when it or a parent is inactive or transparent, or when clipping
    // and the canvas edge leave nothing of it; covered when a tap on the
    // middle of its visible part would reach another node.
    NodeQuery FindNode(const std::string& path) const;

private:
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
};

}
