// The screenshot sequence and the desktop's way of sharing a file.
#include "framework/util/VestrelShare.h"

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/render/FrameCapture.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "framework/util/VestrelToast.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

double Now() { return engine::Services::Device().RealtimeSinceStartup(); }

void ShowShareToast(const std::string& message)
{
    if (VestrelToast* toast = VestrelToast::GetOrCreate())
        toast->ShowToast(message, false);
    else
        engine::Services::ShowToast(message, false);
}

bool FileExists(const std::string& path)
{
    if (!engine::BUILD_HAS_FILES)
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0 && !ec;
}

}

std::string VestrelShare::PictureName()
{
    // The game's name as a file name: letters and digits kept, the rest a dash.
    std::string name;
    for (char c : TextProvider::GetText("AppName"))
        name += (std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80)) ? c : '-';
    if (name.empty())
        name = "picture";
    engine::LocalDateTime now = engine::Services::Device().Now();
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
    return name + "-" + date + ".png";
}

std::string VestrelShare::GetScreenshotPath()
{
    const std::string folder = engine::Services::Device().DataDirectory();
    if (!engine::BUILD_HAS_FILES || folder.empty())
        return PictureName();
    return (std::filesystem::path(folder) / PictureName()).string();
}

void VestrelShare::Fail(const std::string& why)
{
    sequenceRunning = false;
    captureAsked = false;
    engine::Log(engine::LogLevel::Warning, "VestrelShare. No picture to share: " + why);
    ShowShareToast(TextProvider::GetText("SharePictureFailed"));
}

void VestrelShare::ShareScreenshot(const std::string& text)
{
    shareText.clear();
    appName.clear();
    if (VestrelApp* app = VestrelApp::Instance())
        app->GetShareInfo(text, shareText, appName);
    // 1. The time, no old picture (so the one shared is always the new one),
    // and the capture asked for: it is taken once this frame has been drawn.
    path = GetScreenshotPath();
    std::error_code ec;
    if (engine::BUILD_HAS_FILES)
        std::filesystem::remove(path, ec);
    startedAt = Now();
    nextPollAt = startedAt;
    sequenceRunning = true;
    captureAsked = true;
    framesBeforeCapture = 1;
}

void VestrelShare::CaptureNow()
{
    captureAsked = false;
    engine::Device& device = engine::Services::Device();
    if (device.OffersFiles() || !engine::BUILD_HAS_FILES) {
        OfferCapture(device);
        return;
    }
    std::string error;
    if (!engine::SaveFramePng(path, error))
        Fail(path + ": " + error);
}

void VestrelShare::Update()
{
    if (!sequenceRunning)
        return;
    if (captureAsked) {
        if (framesBeforeCapture-- > 0)
            return;
        CaptureNow();
    }
    if (!sequenceRunning)
        return;
    // 2. + 3. Every 0.1 s until the timeout; a picture not there by then is
    // not coming.
    double now = Now();
    if (now < nextPollAt)
        return;
    nextPollAt = now + POLL_SECONDS;
    if (!FileExists(path)) {
        if (now - startedAt >= SCREENSHOT_TIMEOUT_SECONDS)
            Fail("nothing written to " + path);
        return;
    }
    sequenceRunning = false;
    InternalShareFile(path, shareText, appName, false);
}

void VestrelShare::OfferCapture(engine::Device& device)
{
    // Nothing to wait for: the picture goes over as bytes, not as a file
    // that appears later.
    sequenceRunning = false;
    std::vector<unsigned char> png;
    std::string error = "this backend draws no pixels";
    engine::FrameCapture* capture = engine::Services::Capture();
    if (!capture || !capture->CapturePng(png, error)) {
        Fail(error);
        return;
    }
    ++sharedCount;
    engine::OfferedFile file;
    file.name = PictureName();
    file.mimeType = "image/png";
    file.bytes = std::string_view(reinterpret_cast<const char*>(png.data()), png.size());
    file.share = true;
    file.text = shareText;
    file.title = appName;
    // The answer may come after this screen is gone: it holds nothing of it.
    device.OfferFile(file, [](engine::FileOffer outcome) {
        static const char* const WHAT[] = { "shared", "not shared: the share sheet was closed", "downloaded",
                                            "downloaded, the text copied", "not shared: the device failed" };
        engine::Log(std::string("VestrelShare. Picture ") + WHAT[static_cast<int>(outcome)]);
        std::string message = OfferOutcomeText(outcome);
        if (!message.empty())
            ShowShareToast(message);
    });
}

std::string VestrelShare::OfferOutcomeText(engine::FileOffer outcome)
{
    switch (outcome) {
    case engine::FileOffer::Shared: return TextProvider::GetText("SharePictureShared");
    case engine::FileOffer::Cancelled: return "";
    case engine::FileOffer::Downloaded: return TextProvider::GetText("SharePictureDownloaded");
    case engine::FileOffer::DownloadedCopied: return TextProvider::GetText("SharePictureDownloadedCopied");
    case engine::FileOffer::Failed: return TextProvider::GetText("SharePictureFailed");
    }
    return "";
}

void VestrelShare::ShareFile(const std::string& text, const std::string& filePath)
{
    InternalShareFile(filePath, text, TextProvider::GetText("AppName"), false);
}

void VestrelShare::InternalShareFile(const std::string& filePath, const std::string& text, const std::string& name,
                                     bool)
{
    if (!FileExists(filePath)) {
        engine::Log(engine::LogLevel::Warning, "VestrelShare. Nothing to share at " + filePath);
        return;
    }
    if (!engine::BUILD_HAS_FILES)
        return;
    ++sharedCount;
    // No share sheet on the desktop: the file stays where it is, and what a
    // share sheet would carry goes to the clipboard.
    std::string absolute = std::filesystem::absolute(filePath).string();
    std::string clip = text.empty() ? absolute : text + "\n" + absolute;
    engine::Services::Device().SetClipboardText(clip);
    engine::Log("VestrelShare. " + (name.empty() ? std::string("Picture") : name) + " shared as " + absolute);
    ShowShareToast(TextProvider::GetText("SharePictureSaved") + "\n" + absolute);
}
