// What the game asks of the device it runs on: screen, safe area, version,
// the user's languages, the URL opener, clipboard, toasts, the data folder,
// time and quitting; where the system keeps no files of the game's, handing
// files to the player and taking files from them.
// The SDL backend and the headless test backend each provide one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether the build has folders of files at all. The browser build has none
// (emscripten without a file system: OffersFiles() is true there), so what
// reads and writes files is left out of it by `if (!BUILD_HAS_FILES)`.
#if defined(__EMSCRIPTEN__)
inline constexpr bool BUILD_HAS_FILES = false;
#else
inline constexpr bool BUILD_HAS_FILES = true;
#endif

struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0; // in screen pixels, origin bottom-left
};

// A file handed to the player (Device::OfferFile).
struct OfferedFile {
    std::string name;     // the file name the player sees ("screenshot.png")
    std::string mimeType; // "image/png"
    std::string_view bytes;
    // With `share`, the system's share sheet is offered first, carrying
    // `text` and `title`; otherwise, or without one, the file is downloaded.
    bool share = false;
    std::string text;
    std::string title;
};

// What became of an offered file.
enum class FileOffer {
    Shared,           // the share sheet took it
    Cancelled,        // the player closed the share sheet
    Downloaded,       // saved as a download
    DownloadedCopied, // saved as a download, and `text` is on the clipboard
    Failed,
};

struct LocalDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The system clock's time now, in the local time zone (what a device's Now
// answers where the C library keeps the time).
LocalDateTime SystemLocalTime();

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

    // True where files reach the player through OfferFile rather than a
    // folder of DataDirectory() (the browser).
    virtual bool OffersFiles() const { return false; }
    // Hands a file to the player. `done` runs later, at the start of a frame,
    // with what became of it (a share sheet answers after the player chose);
    // it is never run where OffersFiles() is false. The bytes are copied at
    // once.
    virtual void OfferFile(const OfferedFile& file, std::function<void(FileOffer)> done)
    {
        (void)file;
        (void)done;
    }
    // True where the system has a file chooser the game can open.
    virtual bool CanChooseFiles() const { return false; }
    // Opens the file chooser for files ending in `extension` (".tsv", or ""
    // for any); what the player chooses arrives as received files
    // (InputState::receivedFiles) in a later frame.
    virtual void ChooseFiles(const std::string& extension) { (void)extension; }
    // Fetches a file served beside the game (the browser build's language
    // texts): `done` gets its bytes, or nothing when it cannot be had. It
    // runs at once when the page holds the file already (fetched while the
    // game's code loaded), else at the start of a later frame. Where nothing
    // is served beside the game, done(nothing) at once.
    virtual void FetchPageFile(const std::string& name, std::function<void(std::optional<std::string>)> done)
    {
        (void)name;
        done(std::nullopt);
    }
    virtual void Quit() = 0;

    // --- What the system around the game is told, or tells ---
    // Says `text` to a screen reader (the page's live region); nothing where
    // none follows the game.
    virtual void Announce(const std::string& text) { (void)text; }
    // The language the game's texts are in now, as a BCP 47 tag ("en",
    // "zh-Hans"): the page's `lang`, so a screen reader reads them right.
    virtual void SetLanguage(const std::string& tag) { (void)tag; }
    // The pointer is over something a click acts on (a hand cursor) or not.
    virtual void SetPointerCursor(bool overClickable) { (void)overClickable; }
    // The device has a touch screen: texts name the gesture "touch", else "click".
    virtual bool HasTouch() const { return true; }
    // The system asks for less motion (the page's prefers-reduced-motion).
    virtual bool PrefersReducedMotion() const { return false; }
    // The address the game was loaded from, for what the player shares to
    // link to; "" where it was installed rather than loaded (the desktop).
    virtual std::string PageAddress() const { return {}; }

    virtual LocalDateTime Now() const = 0;
    // Seconds since start-up, not scaled, not paused.
    virtual double RealtimeSinceStartup() const = 0;
    // Seconds the current frame covers.
    virtual float DeltaTime() const = 0;
};

}
