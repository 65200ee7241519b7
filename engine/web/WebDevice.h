// The browser device: the canvas' size and pixel ratio, the languages of
// navigator.languages, links opened in a new tab, the clipboard, toasts (drawn
// by the engine over every scene), files handed to the player (the share
// sheet or a download) and taken from the file chooser, and the clocks of the
// animation frames.
#pragma once

#include "engine/Device.h"
#include "engine/ProductInfo.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebDevice : public Device {
public:
    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    float Dpi() const override;
    SafeArea GetSafeArea() const override;
    std::string AppVersion() const override { return appVersion; }
    std::string ProductName() const override { return productName; }
    std::vector<std::string> PreferredLocales() const override;
    bool OpenURL(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() const override { return clipboard; }
    void ShowToast(const std::string& text) override;
    // The page keeps no files the player can reach: the store is localStorage.
    std::string DataDirectory() const override { return {}; }
    bool OffersFiles() const override { return true; }
    void OfferFile(const OfferedFile& file, std::function<void(FileOffer)> done) override;
    bool CanChooseFiles() const override { return true; }
    void ChooseFiles(const std::string& extension) override;
    // The page's answer to an offered file (hw_file_offered), kept for the
    // next frame.
    void FileOffered(int id, FileOffer outcome);
    // Runs the callbacks of the answers that came in since the last frame;
    // called once the frame's clock is set, so what they start (a toast)
    // times itself from now, not from the frame before an idle pause.
    void DeliverFileOffers();
    bool HasFileOffersToDeliver() const { return !answers.empty() || !fetched.empty(); }
    void FetchPageFile(const std::string& name, std::function<void(std::optional<std::string>)> done) override;
    // The page's answer to a fetched file (hw_page_file): run at once while
    // FetchPageFile asks (the page held it), else at the next frame.
    void PageFileFetched(int id, std::optional<std::string> bytes);
    void Quit() override;
    void Announce(const std::string& text) override;
    void SetLanguage(const std::string& tag) override;
    void SetPointerCursor(bool overClickable) override;
    bool HasTouch() const override;
    bool PrefersReducedMotion() const override;
    // The canonical address the build names (CANONICAL_PAGE_ADDRESS), else the page's own.
    std::string PageAddress() const override;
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
    // Every later frame covers exactly `seconds` (0: the real time between frames).
    void SetFixedStep(float seconds) { fixedStep = seconds; }
    // Starts a frame at `nowSeconds` (the page's clock). After an idle pause
    // the frame covers one nominal frame, so an animation started by the
    // event that woke the game does not skip its beginning.
    void BeginFrame(double nowSeconds, bool afterIdle);
    // What the page pasted or copied last; the clipboard API is asynchronous.
    void RememberClipboard(std::string text) { clipboard = std::move(text); }

    // Converts a navigator language tag ("zh-CN", "en-US", "zh-Hant") to the
    // engine's form ("zh_CN", "en_US", "zh-Hant": scripts keep their dash).
    static std::string FromLanguageTag(const std::string& tag);

private:
    int screenWidth = 1080;
    int screenHeight = 1920;
    float pixelRatio = 1;
    std::string productName;
    std::string appVersion = "1.0.0";
    std::string clipboard;
    float fixedStep = 0;
    double lastNow = -1;
    double startNow = 0;
    double realtime = 0;
    float deltaTime = 1.0f / 60.0f;
    // Offered files the page has not answered for yet, by id.
    struct PendingOffer {
        std::function<void(FileOffer)> done;
        std::string text;
    };
    std::map<int, PendingOffer> offers;
    std::vector<std::pair<int, FileOffer>> answers;
    int nextOfferId = 1;
    // Page files asked for and not delivered yet, by id, and those that came.
    std::map<int, std::function<void(std::optional<std::string>)>> fetches;
    std::vector<std::pair<int, std::optional<std::string>>> fetched;
    int nextFetchId = 1;
};

}
