// The screenshot sequence: the old picture goes first, the capture is taken
// after the frame, the file is looked for every 0.1 s until the timeout, and
// the new file alone is handed over (path and text to the clipboard, a toast
// saying where it is); a picture that cannot be written ends it with a toast. Where the device keeps no files the
// picture's bytes go to the device at once and its answer becomes the toast.
#include "engine/Services.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextProvider.h"
#include "framework/util/VestrelShare.h"
#include "framework/util/VestrelToast.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// A capture that writes fixed bytes, or nothing while `fail` is set.
class FakeCapture : public engine::FrameCapture {
public:
    bool CapturePng(std::vector<unsigned char>& png, std::string& error) override
    {
        ++calls;
        if (fail) {
            error = "no pixels yet";
            return false;
        }
        png = { 0x89, 'P', 'N', 'G', 'n', 'e', 'w' };
        return true;
    }
    bool fail = false;
    int calls = 0;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class VestrelShareTest : public ::testing::Test {
protected:
    VestrelShareTest() : driver(backend)
    {
        std::string pattern = (fs::temp_directory_path() / "halcyra-share-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        dir = mkdtemp(buffer.data());
        backend.Device().dataDirectory = dir.string();
        engine::Services::InstallCapture(&capture);
        engine::SceneManager::Register("ShareScene", [this](engine::Node& root) {
            share = &engine::Widgets::CreateCanvas(root).AddComponent<VestrelShare>();
        });
        backend.LoadScene("ShareScene");
        VestrelToast::GetOrCreate();
        backend.Frame();
    }
    ~VestrelShareTest() override
    {
        engine::Services::InstallCapture(nullptr);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    engine::HeadlessBackend backend;
    engine::TestDriver driver;
    FakeCapture capture;
    fs::path dir;
    VestrelShare* share = nullptr;
};

TEST_F(VestrelShareTest, TheOldPictureGoesAndOnlyTheNewOneIsShared)
{
    const fs::path file = dir / VestrelShare::PictureName();
    std::ofstream(file) << "old picture";
    share->ShareScreenshot("12");
    EXPECT_FALSE(fs::exists(file)) << "deleted before the capture";
    EXPECT_EQ(capture.calls, 0) << "taken once the frame is drawn";
    driver.AdvanceTime(0.3f);
    EXPECT_EQ(capture.calls, 1);
    EXPECT_EQ(share->GetSharedCount(), 1);
    EXPECT_FALSE(share->IsSequenceRunning());
    EXPECT_EQ(ReadFile(file), std::string("\x89PNGnew"));
    // The desktop's share: the path on the clipboard, and a toast telling where.
    const std::string absolute = fs::absolute(file).string();
    EXPECT_NE(backend.Device().GetClipboardText().find(absolute), std::string::npos);
    ASSERT_NE(VestrelToast::Instance(), nullptr);
    EXPECT_NE(VestrelToast::Instance()->GetToastString().find(absolute), std::string::npos);
}

TEST_F(VestrelShareTest, APictureThatCannotBeWrittenEndsTheSequenceAndTellsThePlayer)
{
    capture.fail = true;
    share->ShareScreenshot("12");
    driver.AdvanceTime(0.3f);
    EXPECT_FALSE(share->IsSequenceRunning()) << "over, so the screen behind it comes back";
    EXPECT_EQ(share->GetSharedCount(), 0);
    ASSERT_NE(VestrelToast::Instance(), nullptr);
    EXPECT_EQ(VestrelToast::Instance()->GetToastString(), TextProvider::GetText("SharePictureFailed"));
}

TEST_F(VestrelShareTest, APictureNamedAfterTheGameAndTheDay)
{
    backend.Device().now = { 2027, 1, 3, 21, 5, 0 };
    // (No application here: the name's part is a stand-in.)
    EXPECT_EQ(VestrelShare::PictureName(), "picture-2027-01-03.png");
    EXPECT_EQ(fs::path(VestrelShare::GetScreenshotPath()).filename().string(), VestrelShare::PictureName());
}

TEST_F(VestrelShareTest, SharingAMissingFileIsLoggedAndChangesNothing)
{
    backend.Device().SetClipboardText("kept");
    share->ShareFile("text", (dir / "nothing.png").string());
    EXPECT_EQ(share->GetSharedCount(), 0);
    EXPECT_EQ(backend.Device().GetClipboardText(), "kept");
}

TEST_F(VestrelShareTest, WhereTheDeviceKeepsNoFilesThePictureGoesOverAsBytesAndItsFateIsTold)
{
    backend.Device().offersFiles = true;
    share->ShareScreenshot("12");
    driver.AdvanceTime(0.3f);
    auto& offers = backend.Device().offers;
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].file.name, VestrelShare::PictureName());
    EXPECT_EQ(offers[0].file.mimeType, "image/png");
    EXPECT_TRUE(offers[0].file.share) << "the share sheet first";
    EXPECT_EQ(offers[0].bytes, std::string("\x89PNGnew"));
    EXPECT_FALSE(fs::exists(dir / VestrelShare::PictureName())) << "no file is written";
    EXPECT_FALSE(share->IsSequenceRunning());
    EXPECT_EQ(share->GetSharedCount(), 1);

    // The answer comes later; each one tells the player what happened (a
    // closed share sheet needs no word).
    const struct {
        engine::FileOffer outcome;
        const char* toast;
    } answers[] = {
        { engine::FileOffer::Shared, "Picture shared" },
        { engine::FileOffer::Cancelled, nullptr },
        { engine::FileOffer::Downloaded, "Picture downloaded" },
        { engine::FileOffer::DownloadedCopied, "Picture downloaded, share text copied" },
        { engine::FileOffer::Failed, "The picture could not be shared" },
    };
    for (const auto& answer : answers) {
        VestrelToast::Instance()->ShowToast("before", true);
        offers.clear();
        share->ShareScreenshot("12");
        driver.AdvanceTime(0.3f);
        ASSERT_EQ(offers.size(), 1u);
        backend.Device().AnswerOffers(answer.outcome);
        EXPECT_EQ(VestrelToast::Instance()->GetToastString(), answer.toast ? answer.toast : "before")
            << static_cast<int>(answer.outcome);
    }
}

TEST_F(VestrelShareTest, WhereTheDeviceKeepsNoFilesAFailedCaptureIsToldAndNothingIsOffered)
{
    backend.Device().offersFiles = true;
    capture.fail = true;
    share->ShareScreenshot("12");
    driver.AdvanceTime(0.3f);
    EXPECT_TRUE(backend.Device().offers.empty());
    EXPECT_FALSE(share->IsSequenceRunning()) << "nothing to wait for";
    EXPECT_EQ(VestrelToast::Instance()->GetToastString(), "The picture could not be shared");
}

}
