// Rect transforms, canvas scaling and the layout groups' results.
#include "engine/layout/BoxLayoutGroup.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutMath.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Canvas rects have y pointing up, so x and y are the lower left corner there; for a window rect
// they are the upper left. The tolerance of 0.01 absorbs float rounding.
void ExpectRect(const Rect& r, float x, float y, float w, float h)
{
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

// A 1000 × 1000 box at the canvas origin.
class LayoutTest : public ::testing::Test {
protected:
    // With anchors and pivot at 0, 0 the box's lower left corner is the canvas origin, so world
    // rects in the tests can be read directly as positions inside the box.
    LayoutTest()
    {
        Node::SetCanvasSize({ 1000, 1000 });
        root.Stretch();
        box.SetAnchors({ 0, 0 }, { 0, 0 });
        box.SetPivot({ 0, 0 });
        box.SetSize(1000, 1000);
    }
    // The canvas size is static and outlives the fixture, so it is put back to 1080 x 1920 for
    // whatever test runs next in the process.
    ~LayoutTest() override { Node::SetCanvasSize({ 1080, 1920 }); }
    // Adds a child of fixed size to the box. The default anchoring is left alone, which centres
    // the child unless a group places it.
    Node& Child(const char* name, float w, float h)
    {
        Node& n = box.AddChild(name);
        n.SetSize(w, h);
        return n;
    }
    // Must stay declared before box, whose initializer calls AddChild on it; members are built in
    // the order of declaration.
    Node root { "Root" };
    Node& box = root.AddChild("Box");
};

}

TEST_F(LayoutTest, AnchorsPivotAndScaleResolveTheWorldRect)
{
    Node& stretched = box.AddChild("Stretched");
    stretched.Stretch();
    stretched.SetSizeDelta({ -100, -200 }); // 50 in from each side, 100 from top and bottom
    ExpectRect(stretched.GetWorldRect(), 50, 100, 900, 800);

    Node& corner = box.AddChild("TopRight");
    corner.SetAnchors({ 1, 1 }, { 1, 1 });
    corner.SetPivot({ 1, 1 });
    corner.SetSize(200, 100);
    corner.SetAnchoredPosition({ -10, -20 });
    // The pivot lands at 1000 - 10, 1000 - 20, which is 990, 980. It is the node's own upper right
    // corner, so the size is taken off: 790, 880.
    ExpectRect(corner.GetWorldRect(), 790, 880, 200, 100);

    // Scale acts around the pivot and carries to the children.
    Node& scaled = box.AddChild("Scaled");
    scaled.SetSize(200, 200); // centred at 500, 500
    scaled.SetLocalScale(0.5f);
    ExpectRect(scaled.GetWorldRect(), 450, 450, 100, 100);
    Node& inner = scaled.AddChild("Inner");
    inner.Stretch();
    // Inner fills the parent's unscaled 200 x 200, and the parent's scale of 0.5 then makes it 100
    // x 100, the same rect as the parent's.
    ExpectRect(inner.GetWorldRect(), 450, 450, 100, 100);

    // World positions follow a field change at once, without a layout pass.
    scaled.SetAnchoredPosition({ 100, 0 });
    EXPECT_NEAR(inner.GetWorldPosition().x, 600, 0.01f);
}

TEST(CanvasTransformTest, ShortSideIsAlways1080UnitsAndTheLongSideFollowsTheWindow)
{
    struct Case {
        int w, h;
        float scale, canvasW, canvasH;
    } cases[] = {
        { 1080, 1920, 1, 1080, 1920 },
        { 540, 960, 0.5f, 1080, 1920 },
        { 1080, 2400, 1, 1080, 2400 }, // a taller phone: more canvas height
        { 390, 844, 390.0f / 1080, 1080, 2337.23f }, // 9:19.5 phone upright
        { 844, 390, 390.0f / 1080, 2337.23f, 1080 }, // the same phone turned
        { 1920, 1080, 1, 1920, 1080 }, // landscape desktop window: no bars
        { 1280, 720, 720.0f / 1080, 1920, 1080 },
        { 2560, 1080, 1, 2560, 1080 }, // 21:9
        { 768, 1024, 768.0f / 1080, 1080, 1440 }, // 3:4 tablet
        { 1024, 768, 768.0f / 1080, 1440, 1080 },
        // Near square, the long side keeps 1440 units and the factor shrinks.
        { 1000, 1000, 1000.0f / 1440, 1440, 1440 },
        { 1000, 900, 1000.0f / 1440, 1440, 1296 },
        { 900, 1000, 1000.0f / 1440, 1296, 1440 },
    };
    for (const Case& c : cases) {
        CanvasTransform t = CanvasTransform::ForWindow(c.w, c.h);
        // Tighter than the sizes below, because an error in the scale grows with the window's
        // length in pixels.
        EXPECT_NEAR(t.scale, c.scale, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(t.canvasSize.x, c.canvasW, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(t.canvasSize.y, c.canvasH, 0.01f) << c.w << "x" << c.h;
        // The canvas covers the window exactly: no bars.
        EXPECT_NEAR(t.canvasSize.x * t.scale, float(c.w), 0.01f);
        EXPECT_NEAR(t.canvasSize.y * t.scale, float(c.h), 0.01f);
    }
    // Canvas y up, window y down.
    CanvasTransform half = CanvasTransform::ForWindow(540, 960);
    // The strip reaches the canvas top at 1820 + 100 = 1920, so its window y is 0, and the scale
    // of 0.5 halves its size.
    Rect w = half.ToWindow(Rect { 0, 1820, 200, 100 }); // a strip at the top of the canvas
    ExpectRect(w, 0, 0, 100, 50);
    // The way back: 25 pixels down are 50 units, and 1920 - 50 = 1870.
    Vec2 back = half.ToCanvas(Vec2 { 50, 25 });
    EXPECT_NEAR(back.x, 100, 0.01f);
    EXPECT_NEAR(back.y, 1870, 0.01f);
}

// Stack returns each item's offset from the start. The fraction says how much of the spare length
// goes in front: two items of 100 with spacing 20 leave 780 of 1000, so fraction 1 starts them at
// 780. A negative spare length counts as 0.
TEST(LayoutMathTest, StackAndGridDistribution)
{
    struct StackCase {
        std::vector<float> sizes;
        float spacing, available, fraction;
        std::vector<float> expected;
    } stacks[] = {
        { { 100, 50, 100 }, 10, 1000, 0, { 0, 110, 170 } },
        { { 100, 100 }, 0, 1000, 0.5f, { 400, 500 } },
        { { 100, 100 }, 20, 1000, 1, { 780, 900 } },
        { { 600, 600 }, 0, 1000, 0.5f, { 0, 600 } }, // too long: starts at the top, overflows
        { {}, 10, 1000, 0, {} },
    };
    for (const auto& c : stacks)
        EXPECT_EQ(LayoutMath::Stack(c.sizes, c.spacing, c.available, c.fraction), c.expected);

    // Five cells in two columns fill three rows. Offsets are measured from the top and grow
    // downwards, so the second row starts at 50 + 20 = 70.
    auto cells = LayoutMath::GridCells(5, 2, { 100, 50 }, { 10, 20 }, { 1000, 1000 }, Alignment::UpperLeft);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[1], (Vec2 { 110, 0 }));
    EXPECT_EQ(cells[2], (Vec2 { 0, 70 }));
    EXPECT_EQ(cells[4], (Vec2 { 0, 140 }));
    EXPECT_EQ(LayoutMath::GridBlockSize(5, 2, { 100, 50 }, { 10, 20 }), (Vec2 { 210, 190 }));
    // One cell with three columns allowed: the block is as wide as the columns in use, so it is
    // centred at (300 - 100) / 2. Counting three columns would put it at 0.
    auto centred = LayoutMath::GridCells(1, 3, { 100, 100 }, {}, { 300, 300 }, Alignment::MiddleCenter);
    EXPECT_EQ(centred[0], (Vec2 { 100, 100 }));
}

// Padding is given as left, right, top, bottom. Inactive and ignored children take neither room
// nor spacing.
TEST_F(LayoutTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing)
{
    auto& group = box.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({ 10, 20, 30, 40 });
    group.SetSpacing(5);
    group.SetChildForceExpand(true, false);
    Node& a = Child("A", 100, 100);
    Node& b = Child("B", 100, 200);
    Node& skipped = Child("Skipped", 100, 300);
    skipped.SetActive(false);
    Node& free = Child("Free", 50, 50);
    free.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    Layout::Run(root);
    // Width expanded to 1000 - 10 - 20; first child's top at 1000 - 30.
    ExpectRect(a.GetWorldRect(), 10, 870, 970, 100);
    // B follows A directly, 870 - 5 - 200 = 665, with no gap for the inactive node.
    ExpectRect(b.GetWorldRect(), 10, 665, 970, 200);
    // The ignored node keeps its own anchoring in the middle.
    ExpectRect(free.GetWorldRect(), 475, 475, 50, 50);
    EXPECT_EQ(group.ComputePreferredSize(1000).y, 30 + 100 + 5 + 200 + 40);
}

TEST_F(LayoutTest, HorizontalGroupAlignsAndControlsSizes)
{
    auto& group = box.AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildAlignment(Alignment::MiddleRight);
    Node& a = Child("A", 100, 100);
    Node& b = Child("B", 200, 50);
    Layout::Run(root);
    // The row is 100 + 10 + 200 = 310 long, so right alignment starts it at 690. Each child is
    // centred in height by itself, hence 450 and 475.
    ExpectRect(a.GetWorldRect(), 690, 450, 100, 100);
    ExpectRect(b.GetWorldRect(), 800, 475, 200, 50);

    // Controlled and expanded widths share the spare length; heights fill.
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, true);
    b.AddComponent<LayoutElement>().SetPreferredWidth(290);
    Layout::Run(root);
    // A counts with its own width of 100 and B with its preferred 290. With the spacing that
    // leaves 600 of 1000, or 300 more for each: 400 and 590.
    ExpectRect(a.GetWorldRect(), 0, 0, 400, 1000);
    ExpectRect(b.GetWorldRect(), 410, 0, 590, 1000);
}

// The children's own 10 x 10 gives way to the cell size. The fourth cell wraps into a second row
// at 850 - 10 - 100 = 740.
TEST_F(LayoutTest, GridWithFixedColumnsAndPadding)
{
    auto& grid = box.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({ 300, 100 });
    grid.SetSpacing({ 20, 10 });
    grid.SetFixedColumnCount(3);
    grid.SetPadding({ 10, 10, 50, 0 });
    std::vector<Node*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(&Child(("Cell" + std::to_string(i)).c_str(), 10, 10));
    Layout::Run(root);
    ExpectRect(cells[0]->GetWorldRect(), 10, 850, 300, 100);
    ExpectRect(cells[2]->GetWorldRect(), 650, 850, 300, 100);
    ExpectRect(cells[3]->GetWorldRect(), 10, 740, 300, 100);
    // Three columns are 3 * 300 + 2 * 20 = 940 and two rows 2 * 100 + 10 = 210; the padding adds
    // 20 and 50.
    EXPECT_EQ(grid.ComputePreferredSize(1000), (Vec2 { 940 + 20, 210 + 50 }));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithChildrenAndText)
{
    Node& content = box.AddChild("Content");
    // Anchored along the top edge with the pivot at its own top, so the content grows downwards
    // while its upper edge stays at 1000.
    content.SetAnchors({ 0, 1 }, { 1, 1 });
    content.SetPivot({ 0.5f, 1 });
    content.SetSizeDelta({ 0, 0 });
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpand(true, false);
    group.SetChildControlSize(false, true);
    // Fits the height alone; the width keeps following the anchors, which is what makes the text
    // wrap when the box narrows.
    content.AddComponent<ContentSizeFitter>(false, true);
    Node& row = content.AddChild("Row");
    row.SetSize(100, 120);
    row.AddComponent<LayoutElement>().SetPreferredHeight(120);
    // 30 Latin letters at size 40 are 600 wide: two lines in 400, each 48 high.
    Node& label = content.AddChild("Label");
    // Each character is 20 wide. Broken at the space, the lines are 280 and 300 wide, and both fit
    // in 400.
    label.AddComponent<Text>(std::string(14, 'a') + " " + std::string(15, 'b'), 40.0f);
    Layout::Run(root);
    EXPECT_NEAR(label.GetRectSize().y, 48, 0.01f) << "one line at the full width of 1000";
    ExpectRect(content.GetWorldRect(), 0, 1000 - 168, 1000, 168);

    box.SetSize(400, 1000);
    // One run has to settle this in order: the new width, then the wrapped text's height, then the
    // content's height of 120 + 96 = 216.
    Layout::Run(root);
    EXPECT_NEAR(label.GetRectSize().y, 96, 0.01f) << "wrapped into two lines at 400";
    EXPECT_NEAR(content.GetRectSize().y, 216, 0.01f);
}

TEST_F(LayoutTest, AnotherPassChangesNothing)
{
    box.AddComponent<VerticalLayoutGroup>().SetSpacing(3);
    for (int i = 0; i < 5; ++i)
        Child("C", 100, 40);
    Layout::Run(root);
    // Taken after the first run, which does move the children; from here on nothing may count as a
    // change.
    auto stamp = Node::ChangeStamp();
    Layout::Run(root);
    EXPECT_EQ(Node::ChangeStamp(), stamp) << "a settled layout does not invalidate itself";
}
