// The desktop device: screen size of the canvas area, display density, the
// user's locales, URL opener, clipboard, toasts (handed to the engine's), and the
// clocks. In scripted runs the clocks advance by a fixed step per frame so
// a script plays the same way on any machine.
#pragma once

#include "engine/Device.h"
#include "engine/ProductInfo.h"

#include <SDL.h>

#include <string>

namespace engine {

class SdlDevice : public Device {
public:

    explicit SdlDevice(SDL_Window* window = nullptr);

    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    float Dpi() const override;
    SafeArea GetSafeArea() const override;
    std::string AppVersion() const override { return appVersion; }
    std::string ProductName() const override { return productName; }
    std::vector<std::string> PreferredLocales() const override;
    bool OpenURL(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() const override;
    void ShowToast(const std::string& text) override;
    std::string DataDirectory() const override { return dataDirectory; }
    void Quit() override { quitRequested = true; }
    // The system's hand over what a click acts on.
    void SetPointerCursor(bool overClickable) override;
    // A touch screen is attached.
    bool HasTouch() const override;
    LocalDateTime Now() const override;
    double RealtimeSinceStartup() const override { return realtime; }
    float DeltaTime() const override { return deltaTime; }

    void SetScreenSize(int width, int height, float pixelRatio);
    // The name and version the device reports.
    void SetProduct(const ProductInfo& product)
    {
        productName = product.name;
        appVersion = product.version;
    }
    void SetDataDirectory(std::string dir) { dataDirectory = std::move(dir); }
    // The system's folder for the user's files of this product (created when
    // missing), or "" when the system has none. Needs no window.
    static std::string DefaultDataDirectory(const ProductInfo& product);
    // Every later frame covers exactly `seconds` (0 = real time).
    void SetFixedStep(float seconds) { fixedStep = seconds; }

    // Starts a frame: advances the clocks. After an idle sleep the frame
    // covers at most one nominal frame, so an animation started by the event
    // that woke the game does not skip its beginning.
    void BeginFrame(bool afterIdle);
    // The clock of RealtimeSinceStartup read now, between frames.
    double SecondsNow() const
    {
        return realtime + double(SDL_GetPerformanceCounter() - lastCounter) / double(SDL_GetPerformanceFrequency());
    }

    bool QuitRequested() const { return quitRequested; }

private:
    SDL_Window* window;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float pixelRatio = 1;
    std::string productName;
    std::string appVersion = "1.0.0";
    std::string clipboardFallback;
    std::string dataDirectory;
    bool quitRequested = false;
    // Made on first use, kept for the run (SDL frees its cursors at SDL_Quit).
    SDL_Cursor* handCursor = nullptr;
    bool handCursorTried = false;
    float fixedStep = 0;
    Uint64 lastCounter = 0;
    double realtime = 0;
    float deltaTime = 1.0f / 60.0f;
};

}
