// A device without a window: fixed screen, settable fields, and a record of
// what it was asked to open, copy or show. Tests drive it directly.
#pragma once

#include "engine/Device.h"
#include "engine/Services.h"
#include "engine/ToastPresenter.h"

namespace engine {

class NullDevice : public Device {
public:
    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    float Dpi() const override { return dpi; }
    SafeArea GetSafeArea() const override { return safeArea; }
    std::string AppVersion() const override { return appVersion; }
    std::string ProductName() const override { return productName; }
    std::vector<std::string> PreferredLocales() const override { return locales; }
    bool OpenURL(const std::string& url) override
    {
        openedUrls.push_back(url);
        return true;
    }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string GetClipboardText() const override { return clipboard; }
    // Recorded, and shown by the app's toast when one is installed.
    void ShowToast(const std::string& text) override
    {
        toasts.push_back(text);
        if (ToastPresenter* presenter = Services::Toasts())
            presenter->PresentToast(text, true);
    }
    std::string DataDirectory() const override { return dataDirectory; }
    void Quit() override { quitRequested = true; }
    LocalDateTime Now() const override { return now; }
    double RealtimeSinceStartup() const override { return realtime; }
    float DeltaTime() const override { return deltaTime; }

    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 160.0f;
    SafeArea safeArea { 0, 0, 1080, 1920 };
    std::string appVersion = "1.0.0";
    std::string productName = "Halcyra";
    std::vector<std::string> locales;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    std::vector<std::string> toasts;
    std::string dataDirectory;
    bool quitRequested = false;
    LocalDateTime now;
    double realtime = 0.0;
    float deltaTime = 1.0f / 60.0f;
};

}
