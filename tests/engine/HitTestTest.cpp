// The one tap rule: what a player could reach, and the reason given when a
// script or a test cannot tap a node.
#include "SceneFixture.h"

#include "engine/input/HitTest.h"

using namespace engine;
using enginetest::SceneFixture;

namespace {

class HitTestTest : public SceneFixture { };

TEST_F(HitTestTest, EveryReasonANodeCannotBeTapped)
{
    build = [&](Node& c) {
        Widgets::CreateButton(c, "Open", "Open", nullptr).GetNode().SetAnchoredPosition({ 0, 600 });
        Node& faded = Widgets::CreateButton(c, "Faded", "Faded", nullptr).GetNode();
        faded.SetAnchoredPosition({ 0, 300 });
        faded.SetAlpha(0);
        Node& off = Widgets::CreateButton(c, "Off", "Off", nullptr).GetNode();
        off.SetAnchoredPosition({ 3000, 0 });
        // Half past the left edge: still tappable, on the half that shows.
        Node& edge = Widgets::CreateImage(c, "Edge", Color::White(), 400, 200).GetNode();
        edge.SetAnchoredPosition({ -540, -300 });
        Node& panel = Widgets::CreateNode(c, "Panel", 400, 400);
        panel.SetActive(false);
        Widgets::CreateButton(panel, "Inside", "Inside", nullptr);
        Widgets::CreateButton(c, "Under", "Under", nullptr).GetNode().SetAnchoredPosition({ 0, -700 });
        Node& cover = Widgets::CreateImage(c, "Cover", Color::Black(), 600, 300).GetNode();
        cover.SetAnchoredPosition({ 0, -700 });
    };
    Load();
    struct Case {
        const char* path;
        TapQuery::Status status;
        const char* message; // DescribeTapFailure, "" when tappable
    } cases[] = {
        { "Canvas/Open", TapQuery::Status::Found, "" },
        { "Canvas/Edge", TapQuery::Status::Found, "" },
        { "Canvas/Faded", TapQuery::Status::Hidden, "node \"Canvas/Faded\" is fully transparent" },
        { "Canvas/Off", TapQuery::Status::Hidden, "node \"Canvas/Off\" is clipped away, off the screen or has no size" },
        { "Canvas/Panel/Inside", TapQuery::Status::Hidden, "node \"Canvas/Panel/Inside\" is inactive" },
        { "Canvas/Under", TapQuery::Status::Covered, "node \"Canvas/Under\" is covered by \"Canvas/Cover\"" },
        { "Canvas/Panel/Nope", TapQuery::Status::Missing,
          "no node \"Canvas/Panel/Nope\" in the scene (\"Canvas/Panel\" holds: Inside)" },
    };
    for (const Case& c : cases) {
        TapQuery q = driver.Query(c.path);
        EXPECT_EQ(q.status, c.status) << c.path;
        EXPECT_EQ(DescribeTapFailure(q, c.path), c.message);
        EXPECT_EQ(driver.Tap(c.path), c.status == TapQuery::Status::Found) << c.path;
        if (c.status != TapQuery::Status::Found) {
            EXPECT_EQ(driver.LastError(), c.message);
        }
    }
    // The edge node is tapped in the middle of what shows of it, inside the window.
    TapQuery edge = driver.Query("Canvas/Edge");
    EXPECT_GE(edge.rect.x, 0);
    EXPECT_NEAR(edge.Point().x, 100, 1); // the middle of 0 … 200

    // A script meets the same rule and says the same.
    std::string error;
    std::optional<InputScript> script = InputScript::Parse("tap Canvas/Open\ntap Canvas/Under\ntap Canvas/Open", error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer::Result result = driver.RunScript(*script);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.message, "Script line 2: node \"Canvas/Under\" is covered by \"Canvas/Cover\"");
}

}
