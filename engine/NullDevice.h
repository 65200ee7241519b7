// A device without a window: fixed screen, settable fields, and a record of
// what it was asked to open, copy, show or hand over. Tests drive it directly;
// with `offersFiles` set it stands for a device that keeps no files (the
// browser): offered files are recorded and answered when a test says so.
#pragma once

#include "engine/Device.h"
#include "engine/Services.h"
#include "engine/ToastPresenter.h"

#include <utility>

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
    // Recorded; answers `opensUrls` (a test sets it false for a system with
    // nothing to open an address with).
    bool OpenURL(const std::string& url) override
    {
        openedUrls.push_back(url);
        return opensUrls;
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
    bool OffersFiles() const override { return offersFiles; }
    void OfferFile(const OfferedFile& file, std::function<void(FileOffer)> done) override
    {
        Offer offer { file, std::string(file.bytes), std::move(done) };
        offer.file.bytes = {};
        offers.push_back(std::move(offer));
    }
    bool CanChooseFiles() const override { return offersFiles; }
    void ChooseFiles(const std::string& extension) override { chooserExtensions.push_back(extension); }
    // Recorded for the tests.
    void Announce(const std::string& text) override { announcements.push_back(text); }
    void SetLanguage(const std::string& tag) override { languageTag = tag; }
    void SetPointerCursor(bool overClickable) override { handCursor = overClickable; }
    bool HasTouch() const override { return hasTouch; }
    bool PrefersReducedMotion() const override { return reducedMotion; }

    // Gives every offer not yet answered the answer `outcome`.
    void AnswerOffers(FileOffer outcome)
    {
        for (Offer& offer : offers) {
            if (offer.done)
                std::exchange(offer.done, nullptr)(outcome);
        }
    }

    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 160.0f;
    SafeArea safeArea { 0, 0, 1080, 1920 };
    std::string appVersion = "1.0.0";
    std::string productName;
    std::vector<std::string> locales;
    std::vector<std::string> openedUrls;
    bool opensUrls = true;
    std::string clipboard;
    std::vector<std::string> toasts;
    std::string dataDirectory;
    bool quitRequested = false;
    std::vector<std::string> announcements;
    std::string languageTag;
    bool handCursor = false;
    bool hasTouch = true;
    bool reducedMotion = false;
    LocalDateTime now;
    double realtime = 0.0;
    float deltaTime = 1.0f / 60.0f;

    struct Offer {
        OfferedFile file; // its `bytes` are in `bytes`
        std::string bytes;
        std::function<void(FileOffer)> done;
    };
    bool offersFiles = false;
    std::vector<Offer> offers;
    std::vector<std::string> chooserExtensions;
};

}
