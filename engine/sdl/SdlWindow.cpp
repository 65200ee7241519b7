// Window, renderer and letterbox set-up.
#include "engine/sdl/SdlWindow.h"

#include "engine/Log.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {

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
            SDL_SetWindowMinimumSize(window, 180, 320);
            Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
            if (!renderer) {
                Log(std::string("No hardware renderer (") + SDL_GetError() + "); using the software renderer");
                renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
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
        + (surface ? " off screen" : ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync on" : "")));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    UpdateLayout();
    return true;
}

SDL_Rect SdlWindow::Letterbox(int w, int h)
{
    if (w <= 0 || h <= 0)
        return { 0, 0, 0, 0 };
    // Fit by width when the area is taller than the canvas, else by height.
    long long wide = (long long)w * CANVAS_HEIGHT, tall = (long long)h * CANVAS_WIDTH;
    SDL_Rect r;
    if (wide <= tall) {
        r.w = w;
        r.h = int((long long)w * CANVAS_HEIGHT / CANVAS_WIDTH);
    } else {
        r.h = h;
        r.w = int((long long)h * CANVAS_WIDTH / CANVAS_HEIGHT);
    }
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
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
    viewport = Letterbox(drawableWidth, drawableHeight);
}

void SdlWindow::BeginFrame()
{
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 16, 16, 20, 255);
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &viewport);
}

void SdlWindow::Present() { SDL_RenderPresent(renderer); }

bool SdlWindow::SaveScreenshot(const std::string& path, std::string* error)
{
    auto report = [&](const std::string& why) {
        if (error)
            *error = why;
        else
            Log("Screenshot " + path + " could not be written: " + why);
    };
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, viewport.w, viewport.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        report(SDL_GetError());
        return false;
    }
    // The rectangle is relative to the viewport, which is the canvas.
    SDL_Rect area { 0, 0, viewport.w, viewport.h };
    bool ok = SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok)
        report(std::string("the screen could not be read: ") + SDL_GetError());
    if (ok) {
        // Opaque pixels only: a PNG with stray alpha looks washed out.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        SDL_LockSurface(shot);
        for (int y = 0; y < shot->h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < shot->w; ++x)
                row[x] |= 0xFF000000u;
        }
        SDL_UnlockSurface(shot);
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok)
            report(IMG_GetError());
    }
    SDL_FreeSurface(shot);
    return ok;
}

}
