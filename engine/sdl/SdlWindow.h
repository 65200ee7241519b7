// The game's window and renderer: a resizable, HiDPI-aware portrait window
// with a hardware renderer and vsync (SDL's software renderer when there is
// none: no graphics device, or a GL driver that draws on the processor), or, on a
// machine without a display, an off-screen surface with the software
// renderer. The canvas takes the whole drawable area, whatever its shape.
#pragma once

#include "engine/Geometry.h"

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether a GL driver, by the name it gives (GL_RENDERER), draws on the
// processor rather than on a graphics chip.
bool IsSoftwareRasteriser(std::string_view glRenderer);
// Whether the system has a device a GL driver could draw on (on Linux, a
// node under `devices` that a chip's driver opens); true where it cannot tell.
bool HasGraphicsDevice(const std::string& devices = "/dev");

class SdlWindow {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

    struct Options {
        int width = DEFAULT_WIDTH;
        int height = DEFAULT_HEIGHT;
        std::string title;
        // No window: draw into a surface (forced under the offscreen and dummy video drivers).
        bool headless = false;
        bool vsync = true;
    };

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Needs SDL_Init(SDL_INIT_VIDEO). Logs and returns false when neither a
    // window nor a surface renderer can be made.
    bool Create(const Options& options);

    SDL_Window* Window() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }
    bool Headless() const { return surface != nullptr; }
    bool Software() const { return software; }

    // Reads the drawable's size and pixel ratio again after a resize.
    void UpdateLayout();
    // Size of the drawable area in pixels (HiDPI included).
    int DrawableWidth() const { return drawableWidth; }
    int DrawableHeight() const { return drawableHeight; }
    // The canvas area in drawable pixels: the whole drawable.
    const SDL_Rect& Viewport() const { return viewport; }
    // Drawable pixels per window point (2 on a HiDPI screen).
    float PixelRatio() const { return pixelRatio; }

    // Clears the whole drawable and sets the canvas viewport.
    void BeginFrame();
    void Present();
    // Encodes the whole drawable as drawn so far (call before Present) as a
    // PNG: exactly what the window shows. False with the
    // reason in `error`.
    bool CapturePng(std::vector<unsigned char>& png, std::string& error);
    // CapturePng written to a file, every write checked. On failure the
    // reason goes to `error`, or to the log when it is null.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    bool software = false;
    int drawableWidth = 0;
    int drawableHeight = 0;
    float pixelRatio = 1;
    SDL_Rect viewport {};
};

}
