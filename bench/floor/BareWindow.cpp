// The floor of start-up on this platform: a program that does nothing but
// what any SDL game must do before its first picture shows. It opens the
// same window the game opens (540 x 960, resizable, HiDPI-aware) with an
// accelerated vsync renderer, clears it, presents once and quits. Without a
// display (SDL_VIDEODRIVER=dummy or offscreen) it clears a surface renderer
// instead, as the game does. Time it side by side with the game:
//
//   hyperfine -N 'build/rel/bare_window' 'build/rel/halcyra --quit-at-rest --data-dir /tmp/h'
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// With BARE_WINDOW_TRACE set, the wall time of each step goes to stderr.
void Step(const char* name)
{
    static bool on = std::getenv("BARE_WINDOW_TRACE") != nullptr;
    static Uint64 last = SDL_GetPerformanceCounter();
    if (!on)
        return;
    Uint64 now = SDL_GetPerformanceCounter();
    std::fprintf(stderr, "  %-22s %8.2f\n", name, double(now - last) * 1e3 / double(SDL_GetPerformanceFrequency()));
    last = now;
}

}

int main(int, char**)
{
    Step("start");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video could not start: %s\n", SDL_GetError());
        return 1;
    }
    Step("SDL init");
    const char* driver = SDL_GetCurrentVideoDriver();
    bool noDisplay = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (noDisplay) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                          : nullptr;
    }
    if (!renderer) {
        std::fprintf(stderr, "No renderer: %s\n", SDL_GetError());
        return 1;
    }
    Step("window and renderer");
    SDL_SetRenderDrawColor(renderer, 16, 16, 20, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    Step("clear and present");
    SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    if (surface)
        SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
