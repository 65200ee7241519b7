// Sharing a picture of the game: ShareScreenshot captures the screen into the
// app's data folder and hands the file to the platform with the app's share
// texts. On the desktop there is no share sheet: the picture stays in the data
// folder, its path and the share text go to the clipboard, and a toast says
// where it is. Where the device keeps no files (the browser), the picture's
// bytes go straight to the device's share sheet with the share text, or to a
// download with the text on the clipboard, and a toast says which. A picture
// that cannot be made or written ends the sequence with a toast saying so
// (the screen's backdrop comes back as for any end). Put the
// component on a node of the screen that shares; the screenshot sequence runs
// over frames and ends with that screen.
//
//   node.AddComponent<VestrelShare>().ShareScreenshot("12");
#pragma once

#include "engine/Device.h"
#include "engine/scene/Component.h"

#include <string>

class VestrelShare : public engine::ComponentOf<VestrelShare> {
public:
    // The picture's name: the game's and the day's ("Halcyra-2027-01-03.png"),
    // so the player's pictures of different days keep apart.
    static std::string PictureName();
    static constexpr double SCREENSHOT_TIMEOUT_SECONDS = 5.0;
    // How often the file is looked for until the timeout.
    static constexpr double POLL_SECONDS = 0.1;

    // Asks the app for its share texts (VestrelApp::GetShareInfo) and starts
    // the screenshot sequence into the data folder; a sequence under way is
    // replaced.
    void ShareScreenshot(const std::string& text);
    // Shares an existing file at once, with `text` and the app's name.
    void ShareFile(const std::string& text, const std::string& filePath);
    // Hands the file to the platform. Failures are logged once and otherwise
    // ignored. deleteAtEnd has no effect.
    void InternalShareFile(const std::string& filePath, const std::string& shareText, const std::string& appName,
                           bool deleteAtEnd);

    void Update() override;
    bool IsAnimating() const override { return sequenceRunning; }

    // The file the screenshot sequence writes.
    static std::string GetScreenshotPath();
    bool IsSequenceRunning() const { return sequenceRunning; }
    // The files handed to the platform so far (for the screen and its tests).
    int GetSharedCount() const { return sharedCount; }

    // The toast text for what became of an offered picture; "" when the
    // player needs no word (they closed the share sheet themselves).
    static std::string OfferOutcomeText(engine::FileOffer outcome);

private:
    void CaptureNow();
    // The sequence ends without a picture, the player told.
    void Fail(const std::string& why);
    // The capture handed to the device, which keeps no files.
    void OfferCapture(engine::Device& device);

    bool sequenceRunning = false;
    bool captureAsked = false;
    // Frames to let pass before the capture, so what the screen changed for
    // the picture has been drawn.
    int framesBeforeCapture = 0;
    double startedAt = 0;
    double nextPollAt = 0;
    std::string path;
    std::string shareText;
    std::string appName;
    int sharedCount = 0;
};
