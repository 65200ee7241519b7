// Scripted runs of the whole SDL backend on the gallery without a display:
// taps reach widgets, shots are written, and a step that cannot be carried
// out ends the run with a failure.
#include "engine/sdl/SdlBackend.h"

#include "engine/Engine.h"
#include "engine/gallery/Gallery.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// Ends in a slash so a child name can be appended directly, both in script taps and in scene
// lookups.
const std::string BUTTONS = "Canvas/Scroll/Viewport/Content/Buttons/";

// Tests pass script text to RunGallery, which opens the window, builds the engine, loads the
// gallery and plays the script, then read the resulting scene or picture files. The engine stays
// in the fixture because labels and rectangles are read after the run has returned.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gallery::Register();
        dir = std::filesystem::path(HALCYRA_BINARY_DIR) / "sdl_backend_test";
        std::filesystem::create_directories(dir);
    }

    // Runs the gallery with a script; returns the run's exit code.
    int RunGallery(const std::string& source, const std::string& screenshot = "", int width = 270, int height = 480)
    {
        SdlWindow::Options options;
        options.headless = true;
        options.width = width;
        options.height = height;
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and this
        // method returns an int. The window must be open before the engine below takes its
        // measurer and pictures.
        EXPECT_TRUE(backend.Open(options));
        engine = std::make_unique<Engine>(backend.Measurer(), backend.Pictures());
        SceneManager::Instance()->LoadScene(Gallery::SCENE_NAME);
        std::string error;
        SdlBackend::RunOptions run;
        run.script = InputScript::Parse(source, error);
        EXPECT_TRUE(run.script) << error;
        run.screenshotPath = screenshot;
        return backend.Run(*engine, std::move(run));
    }

    // Shares its name with the UI class, hence the qualified engine::Text inside. A missing node
    // or component yields a marker holding the path, so the caller's comparison fails readably
    // instead of dereferencing null.
    std::string Text(const std::string& path)
    {
        Node* node = SceneManager::Instance()->Find(path);
        engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }

    // Returns void so that ASSERT_NE can leave early on an unreadable file. That ends only this
    // helper; the calling test goes on.
    static void ExpectPicture(const std::filesystem::path& path, int width, int height)
    {
        SDL_Surface* png = IMG_Load(path.c_str());
        ASSERT_NE(png, nullptr) << path << ": " << IMG_GetError();
        EXPECT_EQ(png->w, width);
        EXPECT_EQ(png->h, height);
        SDL_FreeSurface(png);
    }

    void TearDown() override { engine.reset(); }

    std::filesystem::path dir;
    SdlBackend backend;
    // Declared after the backend so that it is destroyed first: it was built from the backend's
    // measurer and pictures.
    std::unique_ptr<Engine> engine;
};

TEST_F(SdlBackendTest, TapsReachTheButtonAndShotsAreSaved)
{
    // Pictures from an earlier run would otherwise satisfy the checks even if nothing was written
    // now.
    std::filesystem::remove(dir / "mid.png");
    std::filesystem::remove(dir / "end.png");
    std::string script = "tap " + BUTTONS + "Button\n"
                         "wait 0.2\n"
                         "tap " + BUTTONS + "Button\n"
                         "shot " + (dir / "mid.png").string() + "\n";
    EXPECT_EQ(RunGallery(script, (dir / "end.png").string()), 0);
    EXPECT_EQ(Text(BUTTONS + "Count"), "Clicks: 2");
    ExpectPicture(dir / "mid.png", 270, 480);
    ExpectPicture(dir / "end.png", 270, 480);
}

TEST_F(SdlBackendTest, DragScrollsTheGallery)
{
    // The last two numbers are a displacement, not an end point: the finger goes from y 1500 to y
    // 800. Script y grows downwards, unlike the world rectangles below. The 300 checked is well
    // under the 700 dragged, so the exact scroll distance does not matter.
    EXPECT_EQ(RunGallery("drag 540 1500 0 -700\n"), 0);
    Rect viewport = SceneManager::Instance()->Find("Canvas/Scroll/Viewport")->GetWorldRect();
    Rect texts = SceneManager::Instance()->Find("Canvas/Scroll/Viewport/Content/Texts")->GetWorldRect();
    // The content moved up (canvas y grows upwards): its first section left the top.
    EXPECT_GT(texts.YMax(), viewport.YMax() + 300);
}

TEST_F(SdlBackendTest, MissingNodeNamesWhereThePathGoesWrong)
{
    // An empty script still loads the gallery, which gives FindNode a scene to search.
    RunGallery("");
    struct Case {
        const char* path;
        const char* reasonStart; // which node is named
        const char* child;       // one of the children it lists
    } cases[] = {
        { "Canvas/Nope/Button", " (\"Canvas\" holds: ", "Scroll" },
        { "Nope", " (the scene holds: ", "Canvas" },
        { "Canvas/Scroll/Viewport/Content/Buttons/Count/X", " (\"Canvas/Scroll/Viewport/Content/Buttons/Count\" holds: ",
          "nothing" },
    };
    for (const Case& c : cases) {
        TapQuery q = backend.FindNode(c.path);
        EXPECT_EQ(q.status, TapQuery::Status::Missing) << c.path;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(q.reason.rfind(c.reasonStart, 0), 0u) << q.reason;
        EXPECT_NE(q.reason.find(c.child), std::string::npos) << q.reason;
    }
}

TEST_F(SdlBackendTest, DisabledButtonTakesTapsWithoutCounting)
{
    // Unlike a tap on a missing node, this step succeeds: exit code 0, with the counter unchanged.
    EXPECT_EQ(RunGallery("tap " + BUTTONS + "Disabled\n"), 0);
    EXPECT_EQ(Text(BUTTONS + "Count"), "Clicks: 0");
}

TEST_F(SdlBackendTest, CanvasCornersCanBeTappedInEveryWindowShape)
{
    // Tall and wide windows scale the canvas by fractions of a pixel; its last
    // row and column are still on it.
    for (auto [width, height] : { std::pair { 64, 8192 }, std::pair { 333, 480 }, std::pair { 270, 481 } }) {
        // Points a fraction below 1080 and 1920 would fall off the canvas if the conversion to
        // window pixels and back rounded them up. The drag starts in that corner and moves
        // inwards.
        EXPECT_EQ(RunGallery("tap 1079.9 1919.9\ntap 0 1919\ntap 1079 0\ndrag 1079.5 1919.5 -500 -500\n", "", width, height), 0)
            << width << " x " << height;
        // Assigning a new engine constructs it before the old one is destroyed, so without this
        // reset two would exist at once on the next pass.
        engine.reset();
    }
}

TEST_F(SdlBackendTest, FinalScreenshotThatCannotBeWrittenFailsTheRun)
{
    testing::internal::CaptureStderr();
    // On Linux /dev/full opens normally but fails each write with "No space left on device", which
    // is the text expected below.
    EXPECT_EQ(RunGallery("", "/dev/full"), 1);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Screenshot /dev/full could not be written: No space left on device"), std::string::npos)
        << printed;
}

// Whatever the window's shape, the picture is the whole window as shown, and
// the canvas covers all of it: no bars.
TEST_F(SdlBackendTest, ScreenshotIsTheWholeWindowInEveryShape)
{
    const Uint32 BAR = 0xFF101014u;
    const Uint32 PAGE = 0xFFF4EFE6u; // the gallery's background
    for (auto [width, height] : { std::pair { 1280, 720 }, std::pair { 800, 960 }, std::pair { 270, 480 }, std::pair { 300, 700 } }) {
        std::filesystem::path path = dir / ("shape-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        std::filesystem::remove(path);
        {
            SdlBackend shaped;
            SdlWindow::Options options;
            options.headless = true;
            options.width = width;
            options.height = height;
            ASSERT_TRUE(shaped.Open(options));
            Engine galleryEngine(shaped.Measurer(), shaped.Pictures());
            SceneManager::Instance()->LoadScene(Gallery::SCENE_NAME);
            SdlBackend::RunOptions run;
            run.screenshotPath = path.string();
            ASSERT_EQ(shaped.Run(galleryEngine, std::move(run)), 0);
        }
        SDL_Surface* png = IMG_Load(path.c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        // The decoded PNG may use another pixel layout; ARGB8888 gives four bytes per pixel in the
        // order of the constants above.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(png);
        ASSERT_EQ(argb->w, width);
        ASSERT_EQ(argb->h, height);
        // The pitch is in bytes and may include row padding, so it is divided by 4 to step in
        // whole pixels.
        auto pixel = [&](int x, int y) { return static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x]; };
        // The page shows just inside the window's bottom corners, and no
        // pixel of the window's edges is a bar.
        EXPECT_EQ(pixel(1, height - 2), PAGE) << width << " x " << height;
        EXPECT_EQ(pixel(width - 2, height - 2), PAGE) << width << " x " << height;
        int bars = 0;
        for (int y = 0; y < height; ++y)
            bars += (pixel(0, y) == BAR) + (pixel(width - 1, y) == BAR);
        // Corner pixels are counted by both loops, which is harmless because the expected total is
        // zero.
        for (int x = 0; x < width; ++x)
            bars += (pixel(x, 0) == BAR) + (pixel(x, height - 1) == BAR);
        EXPECT_EQ(bars, 0) << width << " x " << height;
        SDL_FreeSurface(argb);
    }
}

struct FailingStep {
    // Serves as both the test name suffix and the screenshot file name, so keep it alphanumeric
    // and unique.
    const char* name;
    std::string script;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then print the script.
void PrintTo(const FailingStep& step, std::ostream* os) { *os << step.script; }

// WithParamInterface adds the parameter to an existing fixture; TestWithParam would bring in a
// second testing::Test base.
class SdlBackendFailureTest : public SdlBackendTest, public ::testing::WithParamInterface<FailingStep> { };

TEST_P(SdlBackendFailureTest, StepThatCannotBeCarriedOutFailsTheRun)
{
    // Nothing after the failing step runs: the final screenshot is not written.
    std::filesystem::path shot = dir / (std::string(GetParam().name) + ".png");
    std::filesystem::remove(shot);
    // The appended tap would succeed by itself, so a counter still at 0 shows that the run stopped
    // at the failing step.
    EXPECT_EQ(RunGallery(GetParam().script + "\ntap " + BUTTONS + "Button\n", shot.string()), 1);
    EXPECT_EQ(Text(BUTTONS + "Count"), "Clicks: 0");
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// Each case fails for a different reason: no such node, x 1200 beyond the canvas width, typing
// with no input focused, a folder that does not exist, and a full device.
INSTANTIATE_TEST_SUITE_P(Steps, SdlBackendFailureTest,
                         ::testing::Values(FailingStep { "missing", "tap Canvas/NoSuchNode" },
                                           FailingStep { "outside", "tap 1200 100" },
                                           FailingStep { "unfocused", "type hello" },
                                           FailingStep { "unwritable", "shot /nonexistent-folder/x.png" },
                                           // Opens fine, but every write fails.
                                           FailingStep { "full", "shot /dev/full" }),
                         [](const auto& info) { return std::string(info.param.name); });

}
