// Window and renderer set-up.
#include "engine/sdl/SdlWindow.h"

#include "engine/Log.h"
#include "engine/render/FrameCapture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace engine {

bool IsSoftwareRasteriser(std::string_view glRenderer)
{
    // Mesa's llvmpipe, softpipe and swrast, Google's SwiftShader, Windows'
    // GDI fallback and its Direct3D one (under WSL). A graphics chip's name
    // may mention LLVM (AMD's shader compiler), never these.
    static constexpr std::string_view NAMES[] = { "llvmpipe", "softpipe", "software rasterizer", "swiftshader",
                                                  "swrast", "gdi generic", "basic render driver" };
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return std::any_of(std::begin(NAMES), std::end(NAMES),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

bool HasGraphicsDevice(const std::string& devices)
{
#if defined(__linux__) && !defined(__ANDROID__)
    // Mesa's drivers for graphics chips open a DRM node (dri/card0,
    // dri/renderD128), NVIDIA's own driver nvidiactl, WSL's GPU driver dxg.
    // Without any of them every GL driver draws on the processor.
    std::error_code error;
    for (const char* node : { "nvidiactl", "dxg" })
        if (std::filesystem::exists(devices + "/" + node, error))
            return true;
    std::filesystem::directory_iterator dri(devices + "/dri", error);
    return !error && dri != std::filesystem::directory_iterator();
#else
    (void)devices;
    return true;
#endif
}

namespace {

// SDL's software renderer for a window. Its window surface goes straight to
// the window, not through yet another GL context.
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window)
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// What the GL driver behind a GL renderer calls itself ("llvmpipe (LLVM
// 15.0.6, 256 bits)", "Mesa Intel(R) UHD Graphics 620"); empty for any other
// renderer. The renderer's context is the current one once it is made.
std::string GlRendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0
        || !SDL_GL_GetCurrentContext())
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : std::string();
}

}

// Sets up something to draw on, either a window with a renderer or a memory surface with a
// software renderer, and centres the canvas in it between bars. Create ends by calling
// UpdateLayout, which must run again whenever the output size changes, because BeginFrame and the
// capture use the stored viewport. A frame runs from BeginFrame through the drawing to Present.
// The renderer is destroyed first because it draws into the window or the surface.
SdlWindow::~SdlWindow()
{
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    if (surface)
        SDL_FreeSurface(surface);
}

bool SdlWindow::Create(const Options& options)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    bool noDisplay = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    int width = options.width > 0 ? options.width : DEFAULT_WIDTH;
    int height = options.height > 0 ? options.height : DEFAULT_HEIGHT;

    if (!options.headless && !noDisplay) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log(std::string("Window could not be created (") + SDL_GetError() + "); drawing off screen");
        } else {
            SDL_SetWindowMinimumSize(window, 200, 200);
            Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
            // Unless the player names a renderer (SDL_RENDER_DRIVER), the
            // accelerated one draws, but not where the graphics are drawn on
            // the processor anyway: there a GL driver compiles a shader for
            // every new way of drawing (megabytes of compiler pages) and
            // copies each frame out, and SDL's own software renderer draws
            // the same picture with less of both.
            bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
            if (!named && !HasGraphicsDevice()) {
                // Loading a GL driver only to hear that it is a software one
                // would cost more than the whole rest of the start.
                renderer = CreateSoftwareRenderer(window);
                if (renderer)
                    Log("No graphics device; the game draws with SDL's software renderer");
            }
            if (!renderer)
                renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
            std::string rasteriser = renderer && !named ? GlRendererName(renderer) : std::string();
            if (IsSoftwareRasteriser(rasteriser)) {
                SDL_DestroyRenderer(renderer);
                renderer = CreateSoftwareRenderer(window);
                Log("The GL driver (" + rasteriser + ") draws in software; so does the game, with SDL's renderer");
                if (!renderer)
                    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
            }
            if (!renderer) {
                Log(std::string("No hardware renderer (") + SDL_GetError() + "); using the software renderer");
                renderer = CreateSoftwareRenderer(window);
            }
            if (!renderer) {
                Log(std::string("No renderer for the window (") + SDL_GetError() + "); drawing off screen");
                SDL_DestroyWindow(window);
                window = nullptr;
            }
        }
    }
    if (!renderer) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) {
            Log(std::string("Off-screen surface could not be created: ") + SDL_GetError());
            return false;
        }
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            Log(std::string("Software renderer could not be created: ") + SDL_GetError());
            return false;
        }
    }
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log(std::string("Drawing with the ") + (info.name ? info.name : "unknown") + " renderer"
        // SDL's software renderer says it waits for vsync but never does;
        // the main loop holds its pace.
        + (surface ? " off screen" : (!software && (info.flags & SDL_RENDERER_PRESENTVSYNC)) ? ", vsync on" : ""));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    UpdateLayout();
    return true;
}

void SdlWindow::UpdateLayout()
{
    if (!renderer)
        return;
    SDL_GetRendererOutputSize(renderer, &drawableWidth, &drawableHeight);
    pixelRatio = 1;
    if (window) {
        int pointsW = 0, pointsH = 0;
        SDL_GetWindowSize(window, &pointsW, &pointsH);
        if (pointsW > 0)
            pixelRatio = float(drawableWidth) / float(pointsW);
    }
    viewport = { 0, 0, std::max(0, drawableWidth), std::max(0, drawableHeight) };
}

// Fills the whole drawable, bars included, with the bar colour, then sets the canvas viewport so
// that later coordinates count from the canvas's corner.
void SdlWindow::BeginFrame()
{
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 16, 16, 20, 255);
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &viewport);
}

void SdlWindow::Present() { SDL_RenderPresent(renderer); }

namespace {

// An SDL stream that appends what is written to a byte vector.
size_t AppendToVector(SDL_RWops* stream, const void* data, size_t size, size_t count)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(stream->hidden.unknown.data1);
    const auto* from = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    // SDL expects the number of items written, not bytes; a smaller number would count as a failed
    // write.
    return count;
}

int CloseVectorStream(SDL_RWops* stream)
{
    // Only the stream is freed; the vector belongs to whoever asked for the capture.
    SDL_FreeRW(stream);
    return 0;
}

}

// Reads the current frame back and encodes it as PNG in memory. It belongs after the drawing and
// before Present, since the back buffer's contents are not dependable once presented. The output
// is emptied first and is only meaningful when this returns true.
bool SdlWindow::CapturePng(std::vector<unsigned char>& png, std::string& error)
{
    png.clear();
    if (!renderer || drawableWidth <= 0 || drawableHeight <= 0) {
        error = "the window has no drawable area";
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, drawableWidth, drawableHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    // The whole drawable; the canvas viewport comes back after.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    SDL_RenderSetViewport(renderer, &viewport);
    if (!ok)
        error = std::string("the screen could not be read: ") + SDL_GetError();
    if (ok) {
        // Opaque pixels only: a PNG with stray alpha looks washed out.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        SDL_LockSurface(shot);
        for (int y = 0; y < shot->h; ++y) {
            // Rows are found through the pitch, which may be larger than the width times four.
            // Alpha is the top byte in this format, so the mask sets just that.
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < shot->w; ++x)
                row[x] |= 0xFF000000u;
        }
        SDL_UnlockSurface(shot);
        SDL_RWops* stream = SDL_AllocRW();
        if (!stream) {
            ok = false;
            error = SDL_GetError();
        } else {
            stream->type = SDL_RWOPS_UNKNOWN;
            stream->write = AppendToVector;
            stream->close = CloseVectorStream;
            stream->hidden.unknown.data1 = &png;
            // The final 1 has the stream closed by the call, which runs CloseVectorStream, so it
            // must not be freed here again.
            ok = IMG_SavePNG_RW(shot, stream, 1) == 0;
            if (!ok)
                error = IMG_GetError();
        }
    }
    SDL_FreeSurface(shot);
    return ok;
}

// The file is written only if the capture succeeded, and either step leaves its reason in the same
// string. A caller that passes an error pointer gets that reason instead of a log line.
bool SdlWindow::SaveScreenshot(const std::string& path, std::string* error)
{
    std::string why;
    std::vector<unsigned char> png;
    bool ok = CapturePng(png, why) && WriteFileChecked(path, png, why);
    if (!ok) {
        if (error)
            *error = why;
        else
            Log("Screenshot " + path + " could not be written: " + why);
    }
    return ok;
}

}
