// Sharing a picture of the game. ShareScreenshot saves what the screen shows
// as a PNG in the app's data folder and hands it on once the file is there:
// it deletes an earlier picture first (so only the new one is ever shared),
// checks every tenth of a second for the first few seconds and on every
// frame after that, and stops with its node (its screen). On the desktop
// "handing on" keeps the picture where it is, puts its path and the share
// text on the clipboard and says so in a toast. A failure is never shown as
// an error: it is logged, one line, and the game goes on.
//
//   shareButton.OnClick().AddListener([&share] { share.ShareScreenshot("12"); });
#pragma once

#include "engine/anim/Sequence.h"
#include "engine/scene/Component.h"

#include <string>

class VestrelShare : public engine::ComponentOf<VestrelShare> {
public:
    static constexpr const char* ScreenshotName = "screenshot.png";
    static constexpr double SCREENSHOT_TIMEOUT_SECONDS = 5.0; // real time
    static constexpr double SCREENSHOT_POLL_SECONDS = 0.1;

    // Shares a picture of the screen with the app's share texts for `text`
    // (a score, a ranking). A new call replaces one still waiting.
    void ShareScreenshot(const std::string& text);
    // Shares an existing file now, `text` as the message.
    void ShareFile(const std::string& text, const std::string& filePath);
    // Hands the file to the platform; false (logged) when it cannot.
    // `deleteAtEnd` has no effect: the file stays for the player.
    static bool InternalShareFile(const std::string& filePath, const std::string& shareText, const std::string& appName,
        bool deleteAtEnd);

    // The data folder + "/" + ScreenshotName; "" when the device has no folder.
    static std::string ScreenshotPath();
    // True while a screenshot waits for its file.
    bool IsWaitingForScreenshot() const;

private:
    engine::Sequence ScreenshotSequence(std::string path, std::string shareText, std::string appName);

    engine::SequenceHandle running = 0;
};
