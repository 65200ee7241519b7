// Screenshots and files handed to the platform; on the desktop, to the clipboard.
#include "framework/util/VestrelShare.h"

#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/render/FrameCapture.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "framework/util/VestrelToast.h"
#include "framework/util/VestrelToolsPlugin.h"

#include <filesystem>
#include <system_error>

std::string VestrelShare::ScreenshotPath()
{
    std::string folder = engine::Services::Device().PersistentDataPath();
    if (folder.empty())
        return {};
    return folder + "/" + ScreenshotName;
}

void VestrelShare::ShareScreenshot(const std::string& text)
{
    std::string shareText = text, appName = TextProvider::GetText("AppName");
    if (VestrelApp* app = VestrelApp::Instance())
        app->GetShareInfo(text, shareText, appName);
    std::string path = ScreenshotPath();
    if (path.empty()) {
        VestrelApp::AddLineToLog("VestrelShare. No data folder to keep a screenshot in; nothing shared");
        return;
    }
    engine::Sequences::Stop(running);
    running = engine::Sequences::Start(ScreenshotSequence(path, shareText, appName), &GetNode());
}

bool VestrelShare::IsWaitingForScreenshot() const { return engine::Sequences::IsRunning(running); }

engine::Sequence VestrelShare::ScreenshotSequence(std::string path, std::string shareText, std::string appName)
{
    // 1. An earlier picture goes first, so the file found below is this one.
    double started = engine::Time::RealtimeSinceStartup();
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec)
        VestrelApp::AddLineToLog("VestrelShare. The earlier screenshot could not be deleted: " + ec.message());
    engine::RequestFrameCapture(path);
    for (;;) {
        // 2. The capture is written at the end of a frame.
        if (std::filesystem::exists(path, ec)) {
            InternalShareFile(path, shareText, appName, false);
            break;
        }
        // 3. Every tenth of a second for a while, then on every frame.
        if (engine::Time::RealtimeSinceStartup() - started < SCREENSHOT_TIMEOUT_SECONDS)
            co_await engine::WaitForRealSeconds { SCREENSHOT_POLL_SECONDS };
        else
            co_await engine::NextFrame {};
    }
    running = 0;
}

void VestrelShare::ShareFile(const std::string& text, const std::string& filePath)
{
    InternalShareFile(filePath, text, TextProvider::GetText("AppName"), false);
}

bool VestrelShare::InternalShareFile(const std::string& filePath, const std::string& shareText,
    const std::string& appName, bool)
{
    std::error_code ec;
    if (filePath.empty() || !std::filesystem::is_regular_file(filePath, ec)) {
        VestrelApp::AddLineToLog("VestrelShare. Nothing to share at \"" + filePath + "\"");
        return false;
    }
    // The desktop has no share sheet: the picture stays in the data folder
    // and the player gets its place and the words to go with it.
    VestrelToolsPlugin::CopyToClipboard(shareText + "\n" + filePath);
    std::string told = TextProvider::GetText("SharePictureSaved") + "\n" + filePath;
    if (VestrelToast* toast = VestrelToast::Instance())
        toast->ShowToast(told, false);
    else
        engine::Services::Device().ShowToast(told);
    VestrelApp::AddLineToLog("VestrelShare. Shared " + filePath + " (" + appName + ")");
    return true;
}
