// Buttons and toggles by keyboard: Tab/Down and Shift-Tab/Up walk what a
// player could tap, in tree order, Enter/Space press it, and a ring is drawn
// around it; a focused text input keeps its keys.
#include "SceneFixture.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

#include <cmath>

using namespace engine;
using enginetest::SceneFixture;

namespace {

// Scenes of widgets are built on a canvas, keys are pressed through the fixture's driver, and the
// outcome is read back from two places: the event system's key focus and the backend's draw list.
// The first test checks which widgets the focus stops at and what a key press does there; the
// second measures the ring drawn around the focused widget. Both set the build callback before
// calling Load, and the focus carries over from one key press to the next, so each expectation
// depends on the presses before it.
class KeyNavigationTest : public SceneFixture {
protected:
    std::string Focused()
    {
        // There may be no focus at all, so the pointer is checked before the name is read.
        Selectable* s = EventSystem::Instance()->GetKeyFocus();
        return s ? s->GetNode().GetName() : "";
    }
    // Counts rectangles of exactly this colour. A widget painted in the ring's colour would be
    // counted too, so the scene must not use it.
    int RingBars(Color ring)
    {
        int n = 0;
        for (const DrawCommand& c : backend.GetDrawList().Commands())
            n += c.kind == DrawCommand::Kind::Rect && c.color == ring;
        return n;
    }
};

TEST_F(KeyNavigationTest, KeysWalkWhatCanBeTappedAndPressIt)
{
    std::vector<std::string> clicks;
    Toggle* toggle = nullptr;
    build = [&](Node& c) {
        auto add = [&](const char* name, float y) {
            // The handler runs long after this lambda has returned, so it holds its own copy of
            // the name pointer, while clicks is shared by reference for the test to read.
            Node& n = Widgets::CreateButton(c, name, name, [&clicks, name] { clicks.push_back(name); }).GetNode();
            n.SetAnchoredPosition({ 0, y });
            return &n;
        };
        add("A", 600);
        add("Hidden", 400)->SetActive(false);
        add("B", 200);
        Widgets::CreateButton(c, "Off", "Off", [&clicks] { clicks.push_back("Off"); }).SetInteractable(false);
        add("Covered", -300);
        // Added after the button and at the same position, so that it lies over it.
        Widgets::CreateImage(c, "Cover", Color::Black(), 400, 200).GetNode().SetAnchoredPosition({ 0, -300 });
        toggle = &Widgets::CreateToggle(c, "T", "Toggle", nullptr);
        toggle->GetNode().SetAnchoredPosition({ 0, -600 });
        Widgets::CreateTextInput(c, "Name", "name", 20).GetNode().SetAnchoredPosition({ 0, -800 });
    };
    Load();
    const Color RING = EventSystem::Instance()->GetFocusRingColor();
    EXPECT_EQ(Focused(), "");
    EXPECT_EQ(RingBars(RING), 0);

    std::vector<std::string> walk;
    // There are three stops, so the fourth press shows the wrap back to A.
    for (int i = 0; i < 4; ++i) {
        driver.PressKey(Key::Tab);
        walk.push_back(Focused());
    }
    // Hidden, not interactable and covered buttons are passed over; the end wraps.
    EXPECT_EQ(walk, (std::vector<std::string> { "A", "B", "T", "A" }));
    // Four bars make one ring; eight would mean that an earlier widget still had its own.
    EXPECT_EQ(RingBars(RING), 4);
    // A is the first stop, so going back from it wraps to the last one, T.
    driver.PressKey(Key::Up);
    EXPECT_EQ(Focused(), "T");
    driver.PressKey(Key::Space);
    EXPECT_TRUE(toggle->GetIsOn());
    // Back from T to B, so Enter presses B. It is the only click recorded: walking over a button
    // does not press it.
    driver.PressKey(Key::BackTab);
    driver.PressKey(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string> { "B" });
    EXPECT_TRUE(EventSystem::Instance()->GetKeyFocus() != nullptr);

    // A focused text input keeps Tab and Enter for itself.
    ASSERT_TRUE(driver.Tap("Canvas/Name"));
    // Had navigation taken this Tab, the focus would have moved on from B to T.
    driver.PressKey(Key::Tab);
    driver.Type("x");
    EXPECT_EQ(driver.Find<TextInput>("Canvas/Name")->GetText(), "x");
    EXPECT_EQ(Focused(), "B");

    // Switched off, the keys do nothing and the ring goes.
    EventSystem::Instance()->SetKeyNavigation(false);
    // The draw list shows a drawn frame, so one has to pass before the ring can be gone.
    driver.AdvanceFrames(1);
    EXPECT_EQ(RingBars(RING), 0);
}

// The ring in the style it is given: its colour and halo, outside the
// widget by the gap, and its corners following the widget's own shape.
TEST_F(KeyNavigationTest, TheRingFollowsTheWidgetsShapeInItsStyle)
{
    build = [&](Node& c) {
        Button& pill = Widgets::CreateButton(c, "Pill", "Pill", nullptr, 400, 120);
        // A radius of 60 is half the height of 120, so the ends are half circles.
        pill.GetNode().GetComponent<Image>()->SetShape(Image::Shape::RoundedRectangle, 60);
        pill.GetNode().SetAnchoredPosition({ 0, 500 });
        Button& round = Widgets::CreateButton(c, "Round", "R", nullptr, 200, 200);
        round.GetNode().GetComponent<Image>()->SetShape(Image::Shape::Circle);
        Button& square = Widgets::CreateButton(c, "Square", "S", nullptr, 200, 200);
        square.GetNode().GetComponent<Image>()->SetShape(Image::Shape::Rectangle);
        square.GetNode().SetAnchoredPosition({ 0, -500 });
    };
    Load();
    EventSystem::FocusRingStyle style;
    style.color = Color::FromBytes(0xEC, 0x72, 0x23);
    style.halo = Color::FromBytes(0xFB, 0xF8, 0xF1);
    style.thickness = 12;
    style.gap = 9;
    // Zero here, yet dots are expected around Pill and Round: their corners come from the widget's
    // shape.
    style.radius = 0;
    EventSystem::Instance()->SetFocusRingStyle(style);
    const CanvasTransform& canvas = backend.GetEngine().GetCanvas();
    struct Drawn {
        int bars = 0, dots = 0, haloBars = 0;
        Rect box;                 // around every part of the ring
        std::vector<Vec2> centres; // of the ring's dots
    };
    auto drawn = [&] {
        Drawn d;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const DrawCommand& c : backend.GetDrawList().Commands()) {
            // Counted before the colour filter below, which would skip it. The halo therefore
            // never widens the measured box.
            if (c.color == style.halo && c.kind == DrawCommand::Kind::Rect)
                ++d.haloBars;
            if (c.color != style.color)
                continue;
            if (c.kind == DrawCommand::Kind::Rect)
                ++d.bars;
            else if (c.kind == DrawCommand::Kind::Circle) {
                ++d.dots;
                d.centres.push_back(c.rect.Center());
            } else
                continue;
            x0 = std::min(x0, c.rect.x), y0 = std::min(y0, c.rect.y);
            x1 = std::max(x1, c.rect.XMax()), y1 = std::max(y1, c.rect.YMax());
        }
        d.box = { x0, y0, x1 - x0, y1 - y0 };
        return d;
    };
    // Draw commands are in window coordinates, so the widget's canvas rect is converted before
    // comparing.
    auto widget = [&](const char* name) { return canvas.ToWindow(driver.Find(std::string("Canvas/") + name)->GetWorldRect()); };
    // The ring's outer edge lies gap plus thickness away, 9 + 12 = 21 canvas units, scaled to the
    // window.
    float out = (style.gap + style.thickness) * canvas.scale;

    struct Case {
        const char* name;
        bool roundCorners;
    };
    // Listed in tree order, because each pass reaches its widget with a single Tab.
    for (const Case& k : { Case { "Pill", true }, Case { "Round", true }, Case { "Square", false } }) {
        SCOPED_TRACE(k.name);
        driver.PressKey(Key::Tab);
        ASSERT_EQ(Focused(), k.name);
        Drawn d = drawn();
        Rect w = widget(k.name);
        EXPECT_EQ(d.bars, 4);
        EXPECT_EQ(d.haloBars, 4) << "the halo between the ring and the widget";
        EXPECT_EQ(d.dots > 0, k.roundCorners);
        EXPECT_NEAR(d.box.x, w.x - out, 1);
        EXPECT_NEAR(d.box.y, w.y - out, 1);
        EXPECT_NEAR(d.box.XMax(), w.XMax() + out, 1);
        EXPECT_NEAR(d.box.YMax(), w.YMax() + out, 1);
    }

    // Around a round widget the ring is a circle: every dot on its middle line.
    driver.PressKey(Key::BackTab);
    ASSERT_EQ(Focused(), "Round");
    Drawn d = drawn();
    Rect w = widget("Round");
    // The width is already in window units, so only the offset is scaled. At scale 1 this is 100 +
    // 9 + 6 = 115.
    float middle = w.width / 2 + (style.gap + style.thickness / 2) * canvas.scale;
    ASSERT_FALSE(d.centres.empty());
    for (Vec2 p : d.centres) {
        float dx = p.x - w.Center().x, dy = p.y - w.Center().y;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), middle, 1);
    }
}

}
