// The browser device over the page's platform functions.
#include "engine/web/WebDevice.h"

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/web/WebPlatform.h"

#include <algorithm>
#include <cctype>

namespace engine {

// Answers the engine's questions about the device, mostly through WebPlatform, and keeps what
// outlives a call: screen size, a clipboard copy, clocks and waiting callbacks. OfferFile and
// FetchPageFile store their callback under a new id; the page's answer carries that id and is
// queued until DeliverFileOffers runs the callback. A fetch answered during the call is delivered
// at once instead. BeginFrame sets the times that the rest of a frame reads.
float WebDevice::Dpi() const
{
    // CSS defines 96 pixels to the inch at a pixel ratio of 1.
    return 96.0f * pixelRatio;
}

SafeArea WebDevice::GetSafeArea() const
{
    // The page keeps the canvas inside the browser's safe area.
    return SafeArea { 0, 0, float(screenWidth), float(screenHeight) };
}

std::string WebDevice::FromLanguageTag(const std::string& tag)
{
    // language[-Script][-REGION]: a four-letter script stays with its dash,
    // a region joins with an underscore.
    std::string out;
    size_t start = 0;
    int part = 0;
    // "zh-Hant-tw" is cut into zh, Hant and tw and becomes "zh-Hant_TW"; an empty tag makes one
    // pass with an empty piece and returns an empty string.
    while (start <= tag.size()) {
        size_t end = tag.find('-', start);
        if (end == std::string::npos)
            end = tag.size();
        std::string piece = tag.substr(start, end - start);
        if (part == 0) {
            for (char& c : piece)
                c = char(std::tolower((unsigned char)c));
            out = piece;
        } else if (piece.size() == 4 && std::all_of(piece.begin(), piece.end(), [](char c) { return std::isalpha((unsigned char)c); })) {
            out += "-" + piece;
        } else if ((piece.size() == 2 && std::isalpha((unsigned char)piece[0])) || piece.size() == 3) {
            // Three characters cover numeric regions: "es-419" becomes "es_419", as toupper leaves
            // digits alone.
            for (char& c : piece)
                c = char(std::toupper((unsigned char)c));
            out += "_" + piece;
            break;
        }
        if (end == tag.size())
            break;
        start = end + 1;
        ++part;
    }
    return out;
}

std::vector<std::string> WebDevice::PreferredLocales() const
{
    std::vector<std::string> result;
    std::string joined = WebPlatform::Languages();
    size_t start = 0;
    while (start < joined.size()) {
        size_t end = joined.find('\n', start);
        if (end == std::string::npos)
            end = joined.size();
        std::string code = FromLanguageTag(joined.substr(start, end - start));
        if (!code.empty())
            result.push_back(code);
        start = end + 1;
    }
    return result;
}

bool WebDevice::OpenURL(const std::string& url)
{
    // Only web and mail addresses leave the game; anything else (javascript:,
    // data:) would run in the page.
    auto starts = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
    if (!starts("https://") && !starts("http://") && !starts("mailto:")) {
        Log("Address not opened: " + url);
        return false;
    }
    return WebPlatform::OpenUrl(url);
}

void WebDevice::SetClipboardText(const std::string& text)
{
    clipboard = text;
    WebPlatform::CopyText(text);
}

void WebDevice::ShowToast(const std::string& text)
{
    // The engine draws it (the app's toast over every scene); without one it
    // is only logged.
    Services::ShowToast(text, true);
}

void WebDevice::OfferFile(const OfferedFile& file, std::function<void(FileOffer)> done)
{
    int id = nextOfferId++;
    // The text is kept because the page may answer that it copied it, and DeliverFileOffers then
    // updates the clipboard copy to match.
    offers[id] = PendingOffer { std::move(done), file.text };
    WebPlatform::ShareFile(id, file.name, file.mimeType, file.bytes, file.share, file.text, file.title);
}

void WebDevice::FileOffered(int id, FileOffer outcome) { answers.emplace_back(id, outcome); }

void WebDevice::DeliverFileOffers()
{
    // The queue is moved out first: a callback may call FetchPageFile, which appends to and erases
    // from fetched and would break a loop running over it.
    std::vector<std::pair<int, std::optional<std::string>>> files = std::move(fetched);
    fetched.clear();
    for (auto& [id, bytes] : files) {
        // extract takes the entry out before its callback runs, so a second answer for the id
        // finds nothing and the callback may ask for further files.
        auto callback = fetches.extract(id);
        if (!callback.empty() && callback.mapped())
            callback.mapped()(std::move(bytes));
    }
    std::vector<std::pair<int, FileOffer>> now = std::move(answers);
    answers.clear();
    for (auto [id, outcome] : now) {
        auto it = offers.find(id);
        if (it == offers.end())
            continue;
        PendingOffer offer = std::move(it->second);
        offers.erase(it);
        if (outcome == FileOffer::DownloadedCopied)
            clipboard = offer.text;
        if (offer.done)
            offer.done(outcome);
    }
}

void WebDevice::ChooseFiles(const std::string& extension) { WebPlatform::ChooseFiles(extension); }

void WebDevice::FetchPageFile(const std::string& name, std::function<void(std::optional<std::string>)> done)
{
    int id = nextFetchId++;
    // Must be stored before the page is asked: PageFileFetched drops an answer whose id isn't in
    // fetches, even one that comes during the call.
    fetches[id] = std::move(done);
    WebPlatform::FetchPageFile(id, name);
    // The page held it: answered during the call, delivered now.
    for (auto it = fetched.begin(); it != fetched.end(); ++it) {
        if (it->first != id)
            continue;
        // The bytes and the queue entry are taken out before the callback runs, as it may fetch
        // again and change fetched. The return below is needed because erase has invalidated the
        // iterator.
        std::optional<std::string> bytes = std::move(it->second);
        fetched.erase(it);
        auto callback = fetches.extract(id);
        if (!callback.empty() && callback.mapped())
            callback.mapped()(std::move(bytes));
        return;
    }
}

void WebDevice::PageFileFetched(int id, std::optional<std::string> bytes)
{
    if (fetches.contains(id))
        fetched.emplace_back(id, std::move(bytes));
}

void WebDevice::Quit()
{
    // A page cannot close itself: it goes back to the page before it.
    WebPlatform::LeavePage();
}

void WebDevice::Announce(const std::string& text) { WebPlatform::Announce(text); }

void WebDevice::SetLanguage(const std::string& tag) { WebPlatform::SetPageLanguage(tag); }

void WebDevice::SetPointerCursor(bool overClickable) { WebPlatform::SetPointerCursor(overClickable); }

bool WebDevice::HasTouch() const { return WebPlatform::HasTouch(); }

bool WebDevice::PrefersReducedMotion() const { return WebPlatform::PrefersReducedMotion(); }

std::string WebDevice::PageAddress() const
{
#ifdef CANONICAL_PAGE_ADDRESS
    if (std::string canonical = CANONICAL_PAGE_ADDRESS; !canonical.empty())
        return canonical;
#endif
    return WebPlatform::PageAddress();
}

LocalDateTime WebDevice::Now() const { return SystemLocalTime(); }

void WebDevice::SetScreenSize(int width, int height, float ratio)
{
    screenWidth = width;
    screenHeight = height;
    pixelRatio = ratio > 0 ? ratio : 1;
}

void WebDevice::BeginFrame(double nowSeconds, bool afterIdle)
{
    // A negative lastNow marks the first frame. Setting the start one nominal frame back makes
    // realtime 1/60 there, in step with deltaTime.
    if (lastNow < 0)
        startNow = nowSeconds - 1.0 / 60.0;
    double elapsed = lastNow < 0 ? 1.0 / 60.0 : std::max(0.0, nowSeconds - lastNow);
    // Updated under a fixed step too, so the first real-time frame afterwards measures from the
    // last frame, not from before the fixed ones.
    lastNow = nowSeconds;
    if (fixedStep > 0) {
        deltaTime = fixedStep;
        realtime += fixedStep;
        return;
    }
    // A hidden tab or a stall must not make the game jump.
    deltaTime = float(std::clamp(elapsed, 0.0, afterIdle ? 1.0 / 60.0 : 0.1));
    // Unlike deltaTime this isn't capped: after a 3 second stall deltaTime is 0.1 but realtime
    // moves on by 3. The max keeps it from running backwards when fixed steps have pushed it ahead
    // of the page's clock.
    realtime = std::max(realtime, nowSeconds - startNow);
}

}
