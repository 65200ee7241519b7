// The frame loop as a backend sees it: the draw list in window pixels,
// redrawing only when something changed, and the back key.
#include "SceneFixture.h"

#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/layout/Layout.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/render/CanvasTransform.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace engine;
using enginetest::SceneFixture;

namespace {

struct BackCounter : ComponentOf<BackCounter> {
    int* count = nullptr;
    void Update() override
    {
        if (Input::GetBackKeyUp())
            ++*count;
    }
};

class EngineTest : public SceneFixture { };

// A store that sees another writer's change at its next look, once a frame.
struct WrittenElsewhere : MemoryPreferences {
    void RetryPendingWrites() override
    {
        if (pending)
            ++changes, pending = false;
    }
    unsigned GetOutsideChangeCount() const override { return changes; }
    bool pending = false;
    unsigned changes = 0;
};

}

TEST_F(EngineTest, DrawListIsInWindowPixelsYDown)
{
    backend.SetWindowSize(540, 960); // half the reference
    build = [](Node& c) {
        Image& top = Widgets::CreateImage(c, "TopBar", Color(1, 0, 0, 1), 0, 200);
        top.GetNode().SetAnchors({ 0, 1 }, { 1, 1 });
        top.GetNode().SetPivot({ 0.5f, 1 });
        Image& faded = Widgets::CreateImage(c, "Faded", Color(0, 0, 1, 0.5f), 100, 100);
        faded.GetNode().SetAlpha(0.5f);
    };
    Load();
    const auto& cmds = backend.GetDrawList().Commands();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].rect, (Rect { 0, 0, 540, 100 })) << "the top of the canvas is the top of the window";
    EXPECT_EQ(cmds[1].rect, (Rect { 245, 455, 50, 50 }));
    EXPECT_FLOAT_EQ(cmds[1].color.a, 0.25f) << "node alpha multiplies the colour's";
}

TEST_F(EngineTest, PicturesDrawTheirSpritePartKeepingTheAspect)
{
    backend.Pictures().AddPicture("Cards\\atlas", 200, 100);
    build = [&](Node& c) {
        Sprite sheet = Resources::Instance()->LoadSprite("Cards\\atlas");
        // The right half of the top row in sprite terms (origin bottom-left).
        sheet.rect = { 100, 50, 100, 50 };
        Image& image = Widgets::CreateImage(c, "Icon", Color(1, 1, 1, 0.5f), 400, 400);
        image.SetSprite(sheet);
        image.SetPreserveAspect(true);
    };
    Load();
    const auto& cmds = backend.GetDrawList().Commands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::Picture);
    EXPECT_NE(cmds[0].texture, 0u);
    EXPECT_EQ(cmds[0].source, (Rect { 100, 0, 100, 50 })) << "the draw list counts texture rows from the top";
    // A 2:1 sprite in a 400 × 400 box: 400 × 200, centred.
    EXPECT_EQ(cmds[0].rect, (Rect { 340, 860, 400, 200 }));
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.5f) << "the image colour tints the picture";
}

TEST_F(EngineTest, RedrawsOnlyWhenSomethingChanged)
{
    Text* label = nullptr;
    build = [&](Node& c) { label = &Widgets::CreateText(c, "Label", "Hello"); };
    Load();
    driver.AdvanceFrames(2);
    EXPECT_FALSE(backend.GetEngine().NeedsRedraw()) << "idle";
    label->SetText("Hello again");
    driver.AdvanceFrames(1);
    EXPECT_TRUE(backend.GetEngine().NeedsRedraw());
    driver.AdvanceFrames(1);
    EXPECT_FALSE(backend.GetEngine().NeedsRedraw());
}

// Another writer's change found at the end of a frame gets the screens one
// more frame to show it, though nothing else moves.
TEST_F(EngineTest, AStoreChangedElsewhereGetsTheScreensAFrame)
{
    WrittenElsewhere store;
    Preferences& previous = Services::Prefs();
    Services::InstallPrefs(&store);
    build = [&](Node& c) { Widgets::CreateText(c, "Label", "Hello"); };
    Load();
    driver.AdvanceFrames(2);
    EXPECT_FALSE(backend.GetEngine().NeedsRedraw()) << "idle";
    store.pending = true;
    driver.AdvanceFrames(1);
    EXPECT_TRUE(backend.GetEngine().NeedsRedraw());
    driver.AdvanceFrames(1);
    EXPECT_FALSE(backend.GetEngine().NeedsRedraw());
    Services::InstallPrefs(&previous);
}

TEST_F(EngineTest, AWindowResizedToTheSameShapeIsRedrawnAtItsNewScale)
{
    // A resize that keeps the window's shape keeps the canvas's own size, so
    // no node changes; the picture must follow the window all the same.
    backend.SetWindowSize(540, 960);
    build = [](Node& c) { Widgets::CreateImage(c, "Box", Color(1, 0, 0, 1), 200, 100); };
    Load();
    driver.AdvanceFrames(2);
    ASSERT_EQ(backend.GetDrawList().Commands().size(), 1u);
    EXPECT_EQ(backend.GetDrawList().Commands()[0].rect, (Rect { 220, 455, 100, 50 }));
    for (auto [w, h] : { std::pair { 360, 640 }, std::pair { 1080, 1920 }, std::pair { 540, 960 } }) {
        SCOPED_TRACE(w);
        backend.SetWindowSize(w, h);
        driver.AdvanceFrames(1);
        EXPECT_TRUE(backend.GetEngine().NeedsRedraw());
        const auto& cmds = backend.GetDrawList().Commands();
        ASSERT_EQ(cmds.size(), 1u);
        float k = float(w) / 1080;
        EXPECT_NEAR(cmds[0].rect.x, 440 * k, 0.01f);
        EXPECT_NEAR(cmds[0].rect.y, 910 * k, 0.01f);
        EXPECT_NEAR(cmds[0].rect.width, 200 * k, 0.01f);
        EXPECT_NEAR(cmds[0].rect.height, 100 * k, 0.01f);
    }
}

TEST_F(EngineTest, AShapeRuleRunsWhenAttachedAndAgainInTheFrameTheCanvasChanges)
{
    backend.SetWindowSize(540, 960);
    int runs = 0;
    Vec2 seen;
    build = [&](Node& c) {
        Node& box = Widgets::CreateNode(c, "Box", 100, 100);
        ShapeLayout::Attach(box, [&](Node& node, const CanvasShape& shape) {
            ++runs;
            seen = shape.size;
            // A column on a wide canvas, the full width upright.
            node.SetSize(shape.IsLandscape() ? shape.ColumnWidth(1200, 60) : shape.Width(), 100);
        });
    };
    Load();
    EXPECT_EQ(seen, (Vec2 { 1080, 1920 }));
    int afterLoad = runs;
    driver.AdvanceFrames(3);
    EXPECT_EQ(runs, afterLoad) << "the same canvas does not run the rule again";
    struct Case {
        int w, h;
        float width;
    } cases[] = { { 1280, 720, 1200 }, { 1024, 768, 1200 }, { 844, 390, 1200 }, { 390, 844, 1080 }, { 1000, 1000, 1440 } };
    for (const Case& c : cases) {
        backend.SetWindowSize(c.w, c.h);
        driver.AdvanceFrames(1);
        Node* box = backend.Scenes().Find("Canvas/Box");
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->GetRectSize().x, c.width, 0.01f) << c.w << "x" << c.h;
        // And the drawing of that same frame shows it.
        float k = backend.GetEngine().GetCanvas().scale;
        EXPECT_NEAR(backend.GetEngine().GetCanvas().canvasSize.x * k, float(c.w), 0.01f);
    }
    // A near-square window counts as upright: 1440 x 1440.
    EXPECT_EQ(seen, (Vec2 { 1440, 1440 }));
}

TEST_F(EngineTest, LabelChangesReachTheDrawList)
{
    Text* label = nullptr;
    build = [&](Node& c) { label = &Widgets::CreateText(c, "Label", "Hello", 40, Color::Black(), 1000, 100); };
    Load();
    auto textCommand = [&]() -> const DrawCommand* {
        for (auto& cmd : backend.GetDrawList().Commands())
            if (cmd.kind == DrawCommand::Kind::Text)
                return &cmd;
        return nullptr;
    };
    label->SetColor(Color(1, 0, 0, 1));
    driver.AdvanceFrames(1);
    ASSERT_NE(textCommand(), nullptr);
    EXPECT_EQ(textCommand()->color, Color(1, 0, 0, 1));
    label->SetText("Hola");
    driver.AdvanceFrames(1);
    EXPECT_EQ(textCommand()->text, "Hola");
    // Narrowing the rect re-wraps the text: two runs of one word each.
    label->GetNode().SetSize(60, 100);
    label->SetText("ab cd");
    driver.AdvanceFrames(1);
    int runs = 0;
    for (auto& cmd : backend.GetDrawList().Commands())
        runs += cmd.kind == DrawCommand::Kind::Text;
    EXPECT_EQ(runs, 2);
}

TEST_F(EngineTest, EveryVisibleChangeReachesTheNextFramesDrawList)
{
    // A setter that forgets to mark the scene changed leaves the old picture
    // on screen: the frame loop redraws only when the change stamp moved.
    Image* box = nullptr;
    Text* label = nullptr;
    build = [&](Node& c) {
        box = &Widgets::CreateImage(c, "Box", Color(1, 0, 0, 1), 200, 100);
        label = &Widgets::CreateText(c, "Label", "Hello", 40, Color::Black(), 600, 100);
        label->GetNode().SetAnchoredPosition({ 0, 400 });
    };
    Load();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        { "alpha", [&] { box->GetNode().SetAlpha(0.5f); } },
        { "rotation", [&] { box->GetNode().SetRotation(30); } },
        { "anchored position", [&] { box->GetNode().SetAnchoredPosition({ 50, 20 }); } },
        { "local scale", [&] { box->GetNode().SetLocalScale({ 2, 2 }); } },
        { "size delta", [&] { box->GetNode().SetSizeDelta({ 300, 120 }); } },
        { "pivot", [&] { box->GetNode().SetPivot({ 0, 0 }); } },
        { "anchors", [&] { box->GetNode().SetAnchors({ 0, 0 }, { 0, 0 }); } },
        { "image colour", [&] { box->SetColor(Color(0, 0, 1, 1)); } },
        { "text", [&] { label->SetText("Hola"); } },
        { "text colour", [&] { label->SetColor(Color(0, 1, 0, 1)); } },
        { "parent's alpha", [&] { canvas->SetAlpha(0.8f); } },
        { "active", [&] { box->GetNode().SetActive(false); } },
    };
    auto same = [](const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DrawCommand& x, const DrawCommand& y) {
            return x.kind == y.kind && x.rect == y.rect && x.color == y.color && x.rotation == y.rotation && x.text == y.text;
        });
    };
    for (const Case& c : cases) {
        // At rest first: nothing else may redraw the frame for the change.
        driver.AdvanceFrames(2);
        ASSERT_FALSE(backend.GetEngine().NeedsRedraw()) << c.what;
        std::vector<DrawCommand> before = backend.GetDrawList().Commands();
        c.change();
        driver.AdvanceFrames(1);
        EXPECT_FALSE(same(before, backend.GetDrawList().Commands())) << c.what << ": the draw list is stale";
    }
}

TEST_F(EngineTest, BackKeyIsSeenOnceInTheFrameItIsReleased)
{
    int backs = 0;
    build = [&](Node& c) { c.AddComponent<BackCounter>().count = &backs; };
    Load();
    driver.Back();
    driver.AdvanceFrames(3);
    EXPECT_EQ(backs, 1);
}

TEST_F(EngineTest, TouchesAndTheirPhasesAreReadable)
{
    std::vector<std::pair<int, TouchPhase>> seen;
    struct Watcher : ComponentOf<Watcher> {
        std::vector<std::pair<int, TouchPhase>>* seen = nullptr;
        void Update() override
        {
            for (int i = 0; i < Input::GetTouchCount(); ++i)
                seen->push_back({ Input::GetTouchCount(), Input::GetTouch(i).phase });
        }
    };
    build = [&](Node& c) { c.AddComponent<Watcher>().seen = &seen; };
    Load();
    driver.TapAt(10, 10);
    EXPECT_EQ(seen, (std::vector<std::pair<int, TouchPhase>> { { 1, TouchPhase::Began }, { 1, TouchPhase::Ended } }));
}

TEST_F(EngineTest, ForcedLayoutShowsASizeChangeAtOnce)
{
    ScrollView* scroll = nullptr;
    build = [&](Node& c) {
        scroll = &Widgets::CreateScrollView(c, "Scroll", 800, 1000, 0);
        for (int i = 0; i < 3; ++i)
            Widgets::CreateNode(*scroll->GetContent(), "Slot" + std::to_string(i), 800, 400);
    };
    Load();
    Node* content = scroll->GetContent();
    Node& last = content->GetChild(2);
    float before = last.GetWorldRect().y;
    // The first slot shrinks: the others move up by the same amount once
    // the layout is forced, without waiting for a frame.
    content->GetChild(0).SetSize(800, 250);
    Layout::ForceUpdate();
    EXPECT_NEAR(last.GetWorldRect().y, before + 150, 0.01f);
    EXPECT_NEAR(content->GetRectSize().y, 1050, 0.01f);
    // Moving the content alone needs no new pass and keeps the layout.
    auto stamp = Node::LayoutStamp();
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Node::LayoutStamp(), stamp);
    Layout::ForceUpdate();
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0, 1e-4f);
}

// The match screen's way of finding the scroll position that centres a slot:
// force a layout, set a position, compare world positions.
TEST_F(EngineTest, MeasuringLoopFindsThePositionThatCentresASlot)
{
    ScrollView* scroll = nullptr;
    Node* middle = nullptr;
    build = [&](Node& c) {
        scroll = &Widgets::CreateScrollView(c, "Scroll", 1000, 1000, 0);
        middle = &Widgets::CreateNode(c, "MiddleLine", 1000, 4); // at the viewport's centre
        for (int i = 0; i < 5; ++i)
            Widgets::CreateNode(*scroll->GetContent(), "Slot" + std::to_string(i), 1000, 500);
    };
    Load();
    // Slot i's centre is 250 + 500 i below the content top; hidden length 1500.
    for (int i = 0; i < 5; ++i) {
        float best = 1, bestDistance = 1e30f;
        for (float e = 0; e <= 1; e += 0.01f) {
            Layout::ForceUpdate();
            scroll->SetVerticalNormalizedPosition(e);
            float d = std::abs(middle->GetWorldPosition().y - scroll->GetContent()->GetChild(i).GetWorldPosition().y);
            if (d < bestDistance) {
                bestDistance = d;
                best = e;
            }
        }
        float ideal = std::clamp(1 - (250 + 500 * i - 500) / 1500.0f, 0.0f, 1.0f);
        EXPECT_NEAR(best, ideal, 0.011f) << "slot " << i;
    }
}
