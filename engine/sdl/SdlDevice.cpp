// Desktop device services over SDL.
#include "engine/sdl/SdlDevice.h"

#include "engine/Log.h"
#include "engine/PosixLocale.h"
#include "engine/Services.h"

#include <algorithm>

namespace engine {

// Answers the engine's questions about screen, locale, clipboard, cursor and time through SDL,
// with a fallback where SDL has no answer. SetScreenSize supplies the size and pixel ratio that
// GetSafeArea and Dpi read later. The counter is read here so that the first BeginFrame measures
// from construction; each BeginFrame then moves it on, and both clocks advance from that one
// reading.
SdlDevice::SdlDevice(SDL_Window* window) : window(window) { lastCounter = SDL_GetPerformanceCounter(); }

float SdlDevice::Dpi() const
{
    float ddpi = 0;
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    // A display index below 0 means the lookup failed, so the first display is asked. A 96 dpi
    // display with a pixel ratio of 2 gives 192.
    if (window && SDL_GetDisplayDPI(display < 0 ? 0 : display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        return ddpi * pixelRatio;
    return 160.0f;
}

std::string SdlDevice::DefaultDataDirectory(const ProductInfo& product)
{
    char* path = SDL_GetPrefPath(product.dataMaker.c_str(), product.dataProduct.c_str());
    if (!path)
        return {};
    std::string dir = path;
    // SDL allocated the path, so it is copied first and then released with SDL's own free.
    SDL_free(path);
    return dir;
}

SafeArea SdlDevice::GetSafeArea() const
{
    return SafeArea { 0, 0, float(screenWidth), float(screenHeight) };
}

std::vector<std::string> SdlDevice::PreferredLocales() const
{
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // SDL reads LANG before LANGUAGE and never LC_ALL or LC_MESSAGES; the
    // system's own order is the one the player set.
    return PosixPreferredLocales();
#else
    std::vector<std::string> result;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales)
        return result;
    // The array ends at an entry whose language is null. Country may be null too: "en" with "US"
    // becomes "en_US", "en" alone stays "en".
    for (SDL_Locale* l = locales; l->language; ++l) {
        std::string code = l->language;
        if (l->country) {
            code += '_';
            code += l->country;
        }
        result.push_back(code);
    }
    SDL_free(locales);
    return result;
#endif
}

bool SdlDevice::OpenURL(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log("Address could not be opened: " + url + " (" + SDL_GetError() + ")");
        return false;
    }
    return true;
}

void SdlDevice::SetClipboardText(const std::string& text)
{
    // Kept even with a window, because GetClipboardText returns it whenever the system clipboard
    // holds no text.
    clipboardFallback = text;
    if (window)
        SDL_SetClipboardText(text.c_str());
}

std::string SdlDevice::GetClipboardText() const
{
    if (!window || !SDL_HasClipboardText())
        return clipboardFallback;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SdlDevice::SetPointerCursor(bool overClickable)
{
    // The flag, not the pointer, marks the attempt, so a failed creation is not repeated on every
    // call.
    if (!handCursorTried) {
        handCursorTried = true;
        handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    }
    // Without a hand (no cursors on this video driver) the arrow stays.
    if (overClickable && handCursor)
        SDL_SetCursor(handCursor);
    else if (!overClickable)
        SDL_SetCursor(SDL_GetDefaultCursor());
}

bool SdlDevice::HasTouch() const { return SDL_GetNumTouchDevices() > 0; }

void SdlDevice::ShowToast(const std::string& text)
{
    // The engine draws it (the app's toast over every scene); without one it
    // is only logged.
    Services::ShowToast(text, true);
}

LocalDateTime SdlDevice::Now() const { return SystemLocalTime(); }

void SdlDevice::SetScreenSize(int width, int height, float ratio)
{
    screenWidth = width;
    screenHeight = height;
    pixelRatio = ratio > 0 ? ratio : 1;
}

void SdlDevice::BeginFrame(bool afterIdle)
{
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = double(now - lastCounter) / double(SDL_GetPerformanceFrequency());
    lastCounter = now;
    if (fixedStep > 0) {
        deltaTime = fixedStep;
    } else {
        // A stall (window dragged, debugger) must not make the game jump.
        deltaTime = float(std::clamp(elapsed, 0.0, afterIdle ? 1.0 / 60.0 : 0.1));
    }
    // Real time takes the unclamped span: after a 2 s stall it moves on 2 s while deltaTime is at
    // most 0.1.
    realtime += fixedStep > 0 ? double(fixedStep) : elapsed;
}

}
