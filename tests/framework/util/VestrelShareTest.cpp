// Sharing a screenshot on the headless engine: the earlier picture is gone
// before the capture, only the new file is shared, the wait goes on past
// its timeout, and it ends with its screen. The capture is a stand-in that
// hands over fixed bytes, or nothing, as a test needs.
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "framework/util/VestrelShare.h"
#include "framework/util/VestrelToast.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class StandInCapture : public engine::FrameCapture {
public:
    bool CapturePng(std::vector<unsigned char>& png, std::string& error) override
    {
        ++captures;
        if (!works) {
            error = "nothing to read";
            return false;
        }
        png.assign(BYTES.begin(), BYTES.end());
        return true;
    }
    static inline const std::string BYTES = "\x89PNG new picture";
    bool works = true;
    int captures = 0;
};

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

class VestrelShareTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("halcyra-share-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        backend.Device().dataPath = folder.string();
        engine::Services::InstallCapture(&capture);
        engine::SceneManager::Register("Share", [this](engine::Node& root) {
            share = &root.AddChild("Screen").AddComponent<VestrelShare>();
        });
        backend.LoadScene("Share");
        backend.Frame();
        ASSERT_NE(share, nullptr);
    }
    void TearDown() override
    {
        engine::Services::InstallCapture(nullptr);
        fs::remove_all(folder);
    }
    void Advance(double seconds)
    {
        for (double t = 0; t < seconds - 1e-6; t += engine::HeadlessBackend::FRAME_TIME)
            backend.Frame();
    }
    fs::path Picture() const { return folder / VestrelShare::ScreenshotName; }
    bool Shared() { return backend.Device().clipboard.find(Picture().string()) != std::string::npos; }

    engine::HeadlessBackend backend;
    StandInCapture capture;
    fs::path folder;
    VestrelShare* share = nullptr;
};

TEST_F(VestrelShareTest, TheOldPictureGoesFirstAndOnlyTheNewOneIsShared)
{
    std::ofstream(Picture()) << "old picture";
    VestrelToast* toast = VestrelToast::Ensure();
    ASSERT_NE(toast, nullptr);
    capture.works = false;
    share->ShareScreenshot("12");
    // Deleted at once, before any capture could be written.
    EXPECT_FALSE(fs::exists(Picture()));
    Advance(1.0);
    EXPECT_EQ(capture.captures, 1);
    EXPECT_FALSE(Shared()) << "the old file must never be shared";
    EXPECT_TRUE(share->IsWaitingForScreenshot());

    // A second try with a working capture shares the picture of this frame.
    capture.works = true;
    share->ShareScreenshot("12");
    Advance(0.2);
    EXPECT_EQ(ReadAll(Picture()), StandInCapture::BYTES);
    EXPECT_EQ(backend.Device().clipboard, "12\n" + Picture().string());
    EXPECT_NE(toast->GetToastString().find(Picture().string()), std::string::npos);
    EXPECT_FALSE(share->IsWaitingForScreenshot());
}

TEST_F(VestrelShareTest, KeepsLookingForThePictureAfterTheTimeoutUntilItsScreenEnds)
{
    capture.works = false;
    share->ShareScreenshot("7");
    Advance(VestrelShare::SCREENSHOT_TIMEOUT_SECONDS + 2);
    EXPECT_TRUE(share->IsWaitingForScreenshot());
    // A late file, written by some slower capture, is taken on the next frame.
    std::ofstream(Picture()) << "late";
    backend.Frame();
    EXPECT_TRUE(Shared());
    EXPECT_FALSE(share->IsWaitingForScreenshot());

    // Waiting again, then the screen goes: nothing is shared afterwards.
    backend.Device().clipboard.clear();
    share->ShareScreenshot("7");
    backend.LoadScene("Share");
    std::ofstream(Picture()) << "after the screen";
    Advance(0.5);
    EXPECT_FALSE(Shared());
}

TEST_F(VestrelShareTest, FailuresAreLoggedAndSwallowed)
{
    std::vector<std::string> lines;
    int listener = engine::AddLogListener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // A missing file.
    EXPECT_FALSE(VestrelShare::InternalShareFile((folder / "none.png").string(), "x", "Halcyra", false));
    share->ShareFile("x", "");
    // No data folder.
    backend.Device().dataPath.clear();
    share->ShareScreenshot("3");
    EXPECT_FALSE(share->IsWaitingForScreenshot());
    engine::RemoveLogListener(listener);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_TRUE(backend.Device().clipboard.empty());
}

}
