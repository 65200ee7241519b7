// Screens follow the window's shape: a resize or a rotation re-lays out the
// current screen in the very next frame and keeps what the player was doing.
#include "SetupTestSupport.h"

#include "engine/ui/TextInput.h"

using setuptest::SetupFixture;

namespace {

class WindowShapeTest : public SetupFixture {
protected:
    // One frame at a new window size, as the backends run after a resize.
    void Resize(int width, int height)
    {
        backend.SetWindowSize(width, height);
        backend.Frame();
    }
};

TEST_F(WindowShapeTest, StartScreenPutsItsButtonsBesideTheTitleOnAWideWindowAndBelowItUpright)
{
    prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "yes");
    Launch(Scenes::START);
    struct Case {
        int width, height;
        bool beside;
    } cases[] = { { 390, 844, false }, { 1920, 1080, true }, { 844, 390, true }, { 768, 1024, false }, { 1024, 768, true },
                  { 2560, 1080, true }, { 540, 960, false } };
    for (const Case& c : cases) {
        Resize(c.width, c.height);
        engine::Rect title = WindowRect("Canvas/Title");
        engine::Rect single = WindowRect("Canvas/Buttons/SinglePlayer");
        engine::Rect settings = WindowRect("Canvas/Settings");
        std::string shape = std::to_string(c.width) + "x" + std::to_string(c.height);
        if (c.beside)
            EXPECT_LE(title.XMax(), single.x) << shape;
        else
            EXPECT_LE(title.YMax(), single.y) << shape;
        // The whole screen is on the window, and the round buttons keep their corner.
        for (const engine::Rect& r : { title, single, settings }) {
            EXPECT_GE(r.x, 0) << shape;
            EXPECT_GE(r.y, 0) << shape;
            EXPECT_LE(r.XMax(), float(c.width) + 0.5f) << shape;
            EXPECT_LE(r.YMax(), float(c.height) + 0.5f) << shape;
        }
        EXPECT_LT(settings.x, float(c.width) / 4) << shape;
        EXPECT_GT(settings.y, float(c.height) * 2 / 3) << shape;
        // Taps land where the buttons now are.
        EXPECT_TRUE(driver.Find("Canvas/Buttons/SinglePlayer")) << shape;
    }
}

TEST_F(WindowShapeTest, RotatingKeepsAnOpenPopUpAndTheNameTypedInIt)
{
    StorePlayers({ "Ana", "Bo" });
    Launch(Scenes::PLAYERS);
    Tap("Canvas/Players/AddPlayer");
    driver.Type("Zoë");
    Settle();
    for (auto [w, h] : { std::pair { 844, 390 }, std::pair { 1920, 1080 }, std::pair { 390, 844 } }) {
        Resize(w, h);
        EXPECT_TRUE(IsShown("Canvas/Overlay/Panel")) << w << "x" << h;
        auto* input = driver.Find<engine::TextInput>("Canvas/Overlay/Panel/Name");
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->GetText(), "Zoë") << w << "x" << h;
    }
    // The pop-up still works in its new place: OK stores the third player.
    Resize(1280, 720);
    Tap("Canvas/Overlay/Panel/Ok");
    EXPECT_FALSE(IsShown("Canvas/Overlay"));
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerNameKey(2)), "Zoë");
}

}
