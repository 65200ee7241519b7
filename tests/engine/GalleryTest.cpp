// The widget gallery builds, draws every kind of command with all scripts,
// and its widgets answer taps.
#include "engine/gallery/Gallery.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

class GalleryTest : public ::testing::Test {
protected:
    // The scene is loaded by name, so Register() comes first. This constructor runs again for each
    // test in the same process, so registering repeatedly has to work.
    GalleryTest()
    {
        Gallery::Register();
        backend.Pictures().AddPicture("Cards\\basketball", 160, 160);
        backend.LoadScene(Gallery::SCENE_NAME);
        driver.AdvanceFrames(1);
    }
    std::string Content(const std::string& rest) { return "Canvas/Scroll/Viewport/Content/" + rest; }
    HeadlessBackend backend;
    // Must stay declared after the backend: members are initialised in order of declaration, and
    // the driver takes a reference to the backend.
    TestDriver driver { backend };
};

// Looks at one text command at a time, so a phrase that is split over two runs is not found;
// search for a short piece that stays in one run.
bool DrawsText(const DrawList& list, const std::string& part)
{
    for (auto& c : list.Commands())
        if (c.kind == DrawCommand::Kind::Text && c.text.find(part) != std::string::npos)
            return true;
    return false;
}

}

TEST_F(GalleryTest, DrawsShapesPicturesClipsAndTextInEveryScript)
{
    const DrawList& list = backend.GetDrawList();
    std::set<DrawCommand::Kind> kinds;
    for (auto& c : list.Commands())
        kinds.insert(c.kind);
    for (auto k : { DrawCommand::Kind::Rect, DrawCommand::Kind::RoundedRect, DrawCommand::Kind::Circle,
             DrawCommand::Kind::Picture, DrawCommand::Kind::Text, DrawCommand::Kind::PushClip, DrawCommand::Kind::PopClip })
        EXPECT_TRUE(kinds.count(k)) << "kind " << int(k);
    EXPECT_TRUE(DrawsText(list, "Waterloo"));
    EXPECT_TRUE(DrawsText(list, "déjà vu"));
    EXPECT_TRUE(DrawsText(list, "中文"));
    EXPECT_TRUE(DrawsText(list, "🏀"));
    EXPECT_TRUE(DrawsText(list, "colour"));
    EXPECT_FALSE(DrawsText(list, "<color=#EC7223>")) << "framework mark-up is read";
    EXPECT_TRUE(DrawsText(list, "<color=red>")) << "typed mark-up is shown";
    // A push counts 1 and a pop -1, so a clip that is left open makes the sum positive.
    int pushes = 0;
    for (auto& c : list.Commands())
        pushes += c.kind == DrawCommand::Kind::PushClip ? 1 : c.kind == DrawCommand::Kind::PopClip ? -1 : 0;
    EXPECT_EQ(pushes, 0) << "clips are balanced";
}

TEST_F(GalleryTest, WidgetsAnswerTheirTaps)
{
    ASSERT_TRUE(driver.Tap(Content("Buttons/Button"))) << driver.LastError();
    EXPECT_EQ(driver.Find<Text>(Content("Buttons/Count"))->GetText(), "Clicks: 1");
    // The tap on the disabled button does land, hence the true result, but the count has to stay
    // at 1.
    ASSERT_TRUE(driver.Tap(Content("Buttons/Disabled")));
    EXPECT_EQ(driver.Find<Text>(Content("Buttons/Count"))->GetText(), "Clicks: 1");

    // Tap() does not scroll by itself: it refuses a node outside the viewport, so the widgets
    // further down need ScrollTo() first.
    EXPECT_FALSE(driver.Tap(Content("Toggles/Group/Option2"))) << "below the viewport";
    ASSERT_TRUE(driver.ScrollTo(Content("Toggles/Group/Option2")));
    ASSERT_TRUE(driver.Tap(Content("Toggles/Group/Option2"))) << driver.LastError();
    EXPECT_TRUE(driver.Find<Toggle>(Content("Toggles/Group/Option2"))->GetIsOn());
    EXPECT_FALSE(driver.Find<Toggle>(Content("Toggles/Group/Option0"))->GetIsOn());

    ASSERT_TRUE(driver.ScrollTo(Content("Inputs/Name")));
    // Type() takes no path, so the field has to be tapped before the text is sent. The text mixes
    // three-byte and four-byte UTF-8 characters, which must reach the echo label whole.
    ASSERT_TRUE(driver.Tap(Content("Inputs/Name"))) << driver.LastError();
    driver.Type("李雷 🎴");
    EXPECT_EQ(driver.Find<Text>(Content("Inputs/Echo"))->GetText(), "李雷 🎴");

    ASSERT_TRUE(driver.ScrollTo(Content("Animations/Pulse")));
    ASSERT_TRUE(driver.Tap(Content("Animations/Pulse")));
    driver.AdvanceTime(1);
    EXPECT_EQ(driver.Find<Text>(Content("Animations/Ends"))->GetText(), "Ended: 1 (Pulse)");
}

// Does without the fixture because the section has to be added before the scene is loaded, and the
// fixture's constructor already loads it.
TEST(GalleryExtensionTest, AddedSectionsAppearAfterTheBuiltInOnes)
{
    Gallery::Register();
    Gallery::AddSection("Sounds", [](Node& section) { Widgets::CreateButton(section, "Play", "Play", nullptr); });
    HeadlessBackend backend;
    backend.LoadScene(Gallery::SCENE_NAME);
    Node* content = backend.Scenes().Find("Canvas/Scroll/Viewport/Content");
    ASSERT_NE(content, nullptr);
    Node& last = content->GetChild(content->GetChildCount() - 1);
    EXPECT_EQ(last.GetName(), "Sounds");
    EXPECT_NE(last.Find("Play"), nullptr);
}
