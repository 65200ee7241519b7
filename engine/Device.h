// What the game asks of the device it runs on: screen, safe area, version,
// the user's languages, the URL opener, clipboard, toasts, the data folder,
// time and quitting.
// The SDL backend and the headless test backend each provide one.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0; // in screen pixels, origin bottom-left
};

struct LocalDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Device {
public:
    virtual ~Device() = default;

    virtual int ScreenWidth() const = 0;  // pixels
    virtual int ScreenHeight() const = 0; // pixels
    virtual float Dpi() const = 0;
    virtual SafeArea GetSafeArea() const = 0;

    virtual std::string AppVersion() const = 0;
    virtual std::string ProductName() const = 0;

    // The user's preferred locales, most preferred first, as language[_COUNTRY]
    // codes ("es_ES", "zh_CN", "zh-Hant", "en"); empty when unknown.
    virtual std::vector<std::string> PreferredLocales() const = 0;

    // Opens an address (web page, "mailto:") with the system; false on failure.
    virtual bool OpenURL(const std::string& url) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string GetClipboardText() const = 0;
    virtual void ShowToast(const std::string& text) = 0;
    // The folder that holds the user's files (the store, exported card
    // files); empty when the run keeps nothing on disk.
    virtual std::string DataDirectory() const = 0;
    virtual void Quit() = 0;

    virtual LocalDateTime Now() const = 0;
    // Seconds since start-up, not scaled, not paused.
    virtual double RealtimeSinceStartup() const = 0;
    // Seconds the current frame covers.
    virtual float DeltaTime() const = 0;
};

}
