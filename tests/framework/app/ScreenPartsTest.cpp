// The small screen components: safe-area fitting and sprite sheets.
#include "ShellTestSupport.h"

#include "framework/app/SafeAreaChecker.h"
#include "framework/app/SpriteCollection.h"
#include "framework/app/VestrelAnimationController.h"

#include "engine/anim/Animator.h"

namespace {

// Tests three independent components, using nodes, a device and assets set up in memory. The
// safe-area checker turns a pixel rectangle into panel anchors as fractions of the screen size.
// The animation controller plays a state when pending starts run and passes the animated node to
// its callback at the end, so the callback must be set before the starts. The sprite collection
// loads a sheet by path and keeps its sprites in order.
class ScreenPartsTest : public ShellTest { };

TEST_F(ScreenPartsTest, SafeAreaBecomesTheAnchorsOfThePanel)
{
    device.screenWidth = 1000;
    device.screenHeight = 2000;
    engine::Node& panel = platform.sceneRoot.AddChild("SafeArea");
    auto& checker = panel.AddComponent<SafeAreaChecker>();
    checker.SetSafeAreaPanelRect(&panel);
    EXPECT_EQ(checker.GetLastSafeArea().width, 0);

    checker.ApplySafeArea({ 100, 50, 800, 1800 });

    // The anchors are the rectangle's edges divided by the screen size: left 100 / 1000 = 0.1,
    // bottom 50 / 2000 = 0.025, right (100 + 800) / 1000 = 0.9, top (50 + 1800) / 2000 = 0.925.
    EXPECT_FLOAT_EQ(panel.GetAnchorMin().x, 0.1f);
    EXPECT_FLOAT_EQ(panel.GetAnchorMin().y, 0.025f);
    EXPECT_FLOAT_EQ(panel.GetAnchorMax().x, 0.9f);
    EXPECT_FLOAT_EQ(panel.GetAnchorMax().y, 0.925f);
    EXPECT_EQ(checker.GetLastSafeArea().height, 1800);
}

TEST_F(ScreenPartsTest, SafeAreaOnADeviceWithoutScreenSizeChangesNothing)
{
    // The width is a divisor for the anchors, so zero has to be caught before they are calculated.
    device.screenWidth = 0;
    engine::Node& panel = platform.sceneRoot.AddChild("SafeArea");
    auto& checker = panel.AddComponent<SafeAreaChecker>();
    checker.SetSafeAreaPanelRect(&panel);
    engine::Vec2 before = panel.GetAnchorMax();
    checker.ApplySafeArea({ 0, 0, 100, 100 });
    EXPECT_EQ(panel.GetAnchorMax(), before);
    // The rejected rectangle is not remembered as applied either.
    EXPECT_EQ(checker.GetLastSafeArea().width, 0);
}

TEST_F(ScreenPartsTest, AnimationEndReachesTheCallbackWithTheAnimatedObject)
{
    engine::Node& overlay = platform.sceneRoot.AddChild("Overlay");
    auto& animator = overlay.AddComponent<engine::Animator>();
    animator.AddState("Play", engine::AnimationClip().SetDuration(0.1f));
    auto& controller = overlay.AddComponent<VestrelAnimationController>();
    controller.OnAnimationFinished(); // no callback yet: nothing happens

    std::vector<engine::Node*> finished;
    controller.InitializeAnimation([&](engine::Node& node) { finished.push_back(&node); });
    controller.SetPlayOnStart("Play");
    engine::Node::RunPendingStarts();
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_TRUE(finished.empty());

    // The animator reports the clip's end; the callback hears it once.
    device.deltaTime = 1.0f / 60.0f;
    // Twenty frames of 1/60 s make about 0.33 s, well past the 0.1 s clip. The extra frames show
    // that the end is not reported again.
    for (int frame = 0; frame < 20; ++frame)
        animator.Update();
    EXPECT_THAT(finished, ::testing::ElementsAre(&overlay));
}

TEST_F(ScreenPartsTest, AnimationThatCannotPlayFinishesAtOnce)
{
    engine::Node& overlay = platform.sceneRoot.AddChild("Overlay");
    // There is no animator on this node, so "Play" cannot run. Reporting the end at once keeps a
    // caller that waits for the callback from waiting forever.
    auto& controller = overlay.AddComponent<VestrelAnimationController>();
    int calls = 0;
    controller.InitializeAnimation([&](engine::Node&) { ++calls; });
    controller.SetPlayOnStart("Play");
    engine::Node::RunPendingStarts();
    EXPECT_EQ(calls, 1);
}

ShellPlatform::Asset MakeAsset(const std::string& name, bool sprite, int width)
{
    ShellPlatform::Asset asset;
    asset.name = name;
    asset.isSprite = sprite;
    asset.picture.width = width;
    return asset;
}

TEST_F(ScreenPartsTest, SpriteSheetSkipsItsOwnImageAndKeepsTheOrder)
{
    std::vector<ShellPlatform::Asset> sheet { MakeAsset("sheet", false, 500) };
    // The width doubles as a label: sprite s1 is 1 wide, s2 is 2 wide, so the order can be checked
    // by width. The sheet's own image has 500 and would stand out.
    for (int i = 1; i <= 5; ++i)
        sheet.push_back(MakeAsset("s" + std::to_string(i), true, i));
    platform.sheets["Sprites\\icons"] = sheet;

    SpriteCollection sprites("Sprites\\icons");

    ASSERT_EQ(sprites.GetCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sprites.GetAt(i)->width, i + 1);
    EXPECT_EQ(sprites.GetAt(5), nullptr);
    EXPECT_EQ(sprites.GetAt(-1), nullptr);
}

TEST_F(ScreenPartsTest, SpriteSheetWithStrangersOrMissingKeepsOnlySprites)
{
    // The sound sits between the two sprites and leaves no gap: b moves up to index 1.
    platform.sheets["Mixed"] = { MakeAsset("sheet", false, 9), MakeAsset("a", true, 1),
                                 MakeAsset("sound", false, 0), MakeAsset("b", true, 2) };
    SpriteCollection mixed("Mixed");
    ASSERT_EQ(mixed.GetCount(), 2);
    EXPECT_EQ(mixed.GetAt(1)->width, 2);

    // An unknown path gives an empty collection, and GetAt returns null for it just as for an
    // index out of range.
    SpriteCollection missing("Nowhere");
    EXPECT_EQ(missing.GetCount(), 0);
    EXPECT_EQ(missing.GetAt(0), nullptr);
}

}
