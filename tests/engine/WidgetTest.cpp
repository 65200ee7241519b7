// Widgets driven like a player drives them: taps, drags and typing through
// the headless backend's real hit-testing.
#include "SceneFixture.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/ToggleGroup.h"

#include <cmath>

using namespace engine;
using enginetest::SceneFixture;

namespace {

// Writes down every pointer event its node receives.
struct PointerRecorder : ComponentOf<PointerRecorder> {
    // Belongs to the test and must be set before the first event, because Add uses it unchecked.
    std::vector<std::string>* log = nullptr;
    bool OnPointerDown(const PointerEvent&) override { return Add("down"); }
    // The comma operator records the event and then answers false, where down and click pass on
    // the true that Add returns.
    bool OnPointerUp(const PointerEvent&) override { return Add("up"), false; }
    bool OnPointerClick(const PointerEvent&) override { return Add("click"); }
    bool OnPointerEnter(const PointerEvent&) override { return Add("enter"), false; }
    bool OnPointerExit(const PointerEvent&) override { return Add("exit"), false; }
    bool Add(const char* e)
    {
        log->push_back(e);
        return true;
    }
};

class WidgetTest : public SceneFixture { };

}

TEST_F(WidgetTest, TapIsAClickButADragNeverIs)
{
    // Counts up through the whole test, so each check also shows that the steps since the last one
    // added nothing unwanted.
    int clicks = 0;
    Button* button = nullptr;
    // The builder only runs with Load, so button is null until then.
    build = [&](Node& c) { button = &Widgets::CreateButton(c, "Ok", "OK", [&] { ++clicks; }); };
    Load();
    ASSERT_TRUE(driver.Tap("Canvas/Ok")) << driver.LastError();
    EXPECT_EQ(clicks, 1);

    // Away and back onto the button past the drag threshold: not a click.
    Vec2 p;
    ASSERT_TRUE(driver.ScreenPointOf("Canvas/Ok", p));
    // Not checked by itself: the press after it must bring the count from 1 to exactly 2, which
    // leaves no room for a click from this drag.
    driver.Drag(p, { p.x + 150, p.y }, 5);
    driver.Drag(p, p, 1);
    EXPECT_EQ(clicks, 2) << "a press that does not move is a click";
    // Built by hand, one state per frame, because the finger has to leave and come back before it
    // lifts. The id 7 stays the same throughout, which makes it one finger.
    InputState down, far, back, up;
    down.touches = { { 7, p, TouchPhase::Began } };
    far.touches = { { 7, { p.x + 100, p.y }, TouchPhase::Moved } };
    back.touches = { { 7, p, TouchPhase::Moved } };
    up.touches = { { 7, p, TouchPhase::Ended } };
    for (auto* in : { &down, &far, &back, &up })
        backend.Frame(*in);
    EXPECT_EQ(clicks, 2) << "moved past the threshold and back: a drag, never a click";

    // Released outside: no click.
    driver.Drag(p, { p.x, p.y + 400 }, 1);
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    // The tap still succeeds, as the button is there to be hit; only its click is held back.
    EXPECT_TRUE(driver.Tap("Canvas/Ok"));
    EXPECT_EQ(clicks, 2) << "not interactable";
}

TEST_F(WidgetTest, HiddenOrCoveredNodesCannotBeTapped)
{
    int clicks = 0;
    // The overlay is added after the first button and so lies over it. The panel comes later
    // still, so its button is out of reach because it is hidden, not because it is covered.
    build = [&](Node& c) {
        Widgets::CreateButton(c, "Under", "Under", [&] { ++clicks; });
        Widgets::CreateImage(c, "Overlay", Color(0, 0, 0, 0.5f), 2000, 3000);
        Node& panel = Widgets::CreateNode(c, "Panel", 400, 400);
        // Only the parent is switched off; the button inside is hidden through it.
        panel.SetActive(false);
        Widgets::CreateButton(panel, "Hidden", "Hidden", [&] { ++clicks; });
    };
    Load();
    // Tap looks at what lies at the point and refuses with a reason, instead of pressing whatever
    // is on top.
    EXPECT_FALSE(driver.Tap("Canvas/Under"));
    EXPECT_NE(driver.LastError().find("covered"), std::string::npos) << driver.LastError();
    EXPECT_FALSE(driver.Tap("Canvas/Panel/Hidden"));
    EXPECT_FALSE(driver.Tap("Canvas/Nothing"));

    // A tap at the button's place lands on the overlay.
    Vec2 p;
    ASSERT_TRUE(driver.ScreenPointOf("Canvas/Under", p));
    // TapAt presses at the point without asking which node is there, so the overlay takes this
    // one.
    driver.TapAt(p.x, p.y);
    EXPECT_EQ(clicks, 0);

    // An overlay that does not take hits lets the tap through.
    driver.Find<Image>("Canvas/Overlay")->SetRaycastTarget(false);
    // The overlay is still drawn over the button, so being covered depends on taking hits, not on
    // being visible.
    EXPECT_TRUE(driver.Tap("Canvas/Under"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, PointerEventsArriveInOrder)
{
    std::vector<std::string> log;
    build = [&](Node& c) {
        // The recorder sits on the image's own node, which is the one that takes the hit.
        Node& n = Widgets::CreateImage(c, "Pad", Color::White(), 300, 300).GetNode();
        n.AddComponent<PointerRecorder>().log = &log;
    };
    Load();
    ASSERT_TRUE(driver.Tap("Canvas/Pad"));
    // A finger that has lifted no longer points at anything, so the exit follows the click.
    EXPECT_EQ(log, (std::vector<std::string> { "enter", "down", "up", "click", "exit" }));

    // Sliding off the pad while held: exit, then up without a click.
    log.clear();
    Vec2 p;
    ASSERT_TRUE(driver.ScreenPointOf("Canvas/Pad", p));
    // The pad reaches 150 from its centre, so 600 ends well outside. The pad still gets the up,
    // because the press began on it.
    driver.Drag(p, { p.x + 600, p.y }, 3);
    EXPECT_EQ(log, (std::vector<std::string> { "enter", "down", "exit", "up" }));
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn)
{
    // The toggle's number and its new state, in the order the handlers ran.
    std::vector<std::pair<int, bool>> changes;
    ToggleGroup* group = nullptr;
    build = [&](Node& c) {
        Node& row = Widgets::CreateNode(c, "Row", 1000, 100);
        // The group has to exist before the toggles, which are given it when they are made.
        group = &row.AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Toggle& t = Widgets::CreateToggle(row, "T" + std::to_string(i), "Option", group, 300, 90);
            // Centres at -330, 0 and 330 with a width of 300 leave 30 between neighbours, so each
            // tap meets one toggle.
            t.GetNode().SetAnchoredPosition({ -330.0f + 330.0f * float(i), 0 });
            // The number is copied, since the loop variable is gone by the time a handler runs.
            t.OnValueChanged().AddListener([&changes, i](bool on) { changes.push_back({ i, on }); });
        }
    };
    Load();
    // States in the group's own order, here T0, T1, T2.
    auto on = [&] {
        std::vector<bool> state;
        for (Toggle* t : group->GetToggles())
            state.push_back(t->GetIsOn());
        return state;
    };
    ASSERT_TRUE(driver.Tap("Canvas/Row/T0"));
    ASSERT_TRUE(driver.Tap("Canvas/Row/T2"));
    EXPECT_EQ(on(), (std::vector<bool> { false, false, true }));
    // On the second tap the old toggle reports off before the new one reports on, and T1, which
    // never changed, is not heard.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>> { { 0, true }, { 0, false }, { 2, true } }));
    // The tick is a node switched on and off with the toggle's state.
    EXPECT_TRUE(driver.Find("Canvas/Row/T2/Background/Checkmark")->IsActiveSelf());
    EXPECT_FALSE(driver.Find("Canvas/Row/T0/Background/Checkmark")->IsActiveSelf());

    // Without switch-off, the toggle that is on stays on.
    ASSERT_TRUE(driver.Tap("Canvas/Row/T2"));
    EXPECT_EQ(on(), (std::vector<bool> { false, false, true }));
    // Now the same tap turns T2 off and leaves the group with none on.
    group->SetAllowSwitchOff(true);
    ASSERT_TRUE(driver.Tap("Canvas/Row/T2"));
    EXPECT_EQ(on(), (std::vector<bool> { false, false, false }));

    // Set from code without notifying: exclusivity still holds, no handler runs.
    changes.clear();
    // The false keeps the handlers quiet. Turning T1 on must also turn T0 off silently, or the
    // list of changes would not stay empty.
    group->GetToggles()[0]->SetIsOn(true, false);
    group->GetToggles()[1]->SetIsOn(true, false);
    EXPECT_EQ(on(), (std::vector<bool> { false, true, false }));
    EXPECT_TRUE(changes.empty());
}

TEST_F(WidgetTest, SliderRoundsToWholeNumbersAndFollowsTheFinger)
{
    Slider* slider = nullptr;
    std::vector<float> heard;
    build = [&](Node& c) {
        // Runs from 2 to 24 in whole numbers, 880 wide and 60 high.
        slider = &Widgets::CreateSlider(c, "Rounds", 2, 24, true, 880, 60);
        slider->OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
    };
    Load();
    struct Case {
        float set, expected;
    } cases[] = { { 3.4f, 3 }, { 3.5f, 4 }, { 30, 24 }, { -5, 2 }, { NAN, 2 }, { 23.6f, 24 } };
    // The order matters, because each value is set on top of the one before.
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->GetValue(), c.expected) << c.set;
    }
    // Six values are set but five are heard: -5 is held to 2, and NAN then gives 2 again, which is
    // no change.
    EXPECT_EQ(heard, (std::vector<float> { 3, 4, 24, 2, 24 })) << "only changes are heard";

    // The slider spans x 100..980 of the canvas and its 60-unit handle stops
    // half a handle inside each end: the values map onto x 130..950. A press
    // at 3/4 of that gives 2 + 0.75 × 22 = 18.5 → 19.
    heard.clear();
    driver.TapAt(130 + 0.75f * 820, 960);
    EXPECT_EQ(slider->GetValue(), 19);
    // Starts at x 188, near the low end, so the drag runs through most of the range.
    Vec2 p { 100 + 0.1f * 880, 960 };
    driver.Drag(p, { 2000, 960 }, 4);
    EXPECT_EQ(slider->GetValue(), 24) << "dragged past the right end";
    // The values passed on the way are checked too, so rounding may not wait for the release.
    for (float v : heard)
        EXPECT_EQ(v, std::round(v));
    // At either end the handle sits wholly on the track, its centre where a
    // press gives that value; the fill ends under it.
    Node& handle = *driver.Find("Canvas/Rounds/Handle");
    Node& fill = *driver.Find("Canvas/Rounds/Fill Area/Fill");
    // Both ends are tried, the low one last, which leaves the slider at 2.
    for (float value : { 24.0f, 2.0f }) {
        // Set without notifying; the handle and the fill must follow all the same, with no frame
        // in between.
        slider->SetValue(value, false);
        Rect track = driver.Find("Canvas/Rounds")->GetWorldRect();
        Rect h = handle.GetWorldRect();
        EXPECT_GE(h.x, track.x - 0.5f) << value;
        EXPECT_LE(h.x + h.width, track.x + track.width + 0.5f) << value;
        // The centre stops 30 inside each end of the track: 980 - 30 is 950 and 100 + 30 is 130.
        EXPECT_NEAR(handle.GetWorldPosition().x, value == 24 ? 950 : 130, 0.5f);
        Rect f = fill.GetWorldRect();
        EXPECT_NEAR(f.x + f.width, handle.GetWorldPosition().x, 0.5f) << value;
    }
    // The slider already stands at 2, so pressing the middle of the resting handle must not move
    // it.
    driver.TapAt(130, 960);
    EXPECT_EQ(slider->GetValue(), 2);
}

// A one-line text too wide even at its least size ends in "…" inside its box;
// the text itself is kept, a text that fits is left whole, and wrapping
// texts are never cut this way.
TEST_F(WidgetTest, TooLongOneLineTextEndsInAnEllipsisInsideItsBox)
{
    Text* cut = nullptr;
    Text* whole = nullptr;
    build = [&](Node& c) {
        cut = &Widgets::CreateText(c, "Cut", "Maximiliankowalczykowski", 40, Color::Black(), 200, 60);
        whole = &Widgets::CreateText(c, "Whole", "Ana", 40, Color::Black(), 200, 60);
        for (Text* t : { cut, whole }) {
            t->SetWrap(false);
            // The size may shrink from 40 down to 30 and no further.
            t->SetBestFit(true, 30);
            t->SetEllipsis(true);
        }
    };
    Load();
    // Joins the runs of the finished layout, which is what gets drawn, whereas GetText gives the
    // text as it was set.
    auto shown = [](const Text& t) {
        std::string s;
        for (const TextLine& line : t.GetLayout().lines)
            for (const TextRun& run : line.runs)
                s += run.text;
        return s;
    };
    EXPECT_EQ(cut->GetText(), "Maximiliankowalczykowski");
    // Half a unit of play for measuring in floats.
    EXPECT_LE(cut->GetLayout().width, 200.5f);
    // The cut comes only after shrinking: the text is at its least size and still too wide.
    EXPECT_EQ(cut->GetShownFontSize(), 30);
    EXPECT_TRUE(shown(*cut).starts_with("Maxi")) << shown(*cut);
    EXPECT_TRUE(shown(*cut).ends_with("…")) << shown(*cut);
    EXPECT_EQ(shown(*whole), "Ana");
    // The layout is asked for again with no frame in between, so it has to be up to date after the
    // setting changes.
    cut->SetWrap(true);
    EXPECT_FALSE(shown(*cut).ends_with("…")) << "wrapping texts are not cut";
}

TEST_F(WidgetTest, TextInputTypesByCodePointUpToTheLimit)
{
    TextInput* input = nullptr;
    std::vector<std::string> ended;
    build = [&](Node& c) {
        // The 4 is the most code points the field takes.
        input = &Widgets::CreateTextInput(c, "Name", "Your name", 4);
        input->OnEndEdit().AddListener([&](const std::string& v) { ended.push_back(v); });
        // Something to tap away from the field, so that it loses the focus.
        Widgets::CreateImage(c, "Elsewhere", Color::White(), 100, 100).GetNode().SetAnchoredPosition({ 0, 600 });
    };
    Load();
    EXPECT_TRUE(driver.Find("Canvas/Name/Placeholder")->IsActiveSelf());
    driver.Type("ignored");
    EXPECT_EQ(input->GetText(), "") << "no focus, no typing";

    ASSERT_TRUE(driver.Tap("Canvas/Name"));
    EXPECT_TRUE(input->IsFocused());
    EXPECT_TRUE(backend.GetEngine().WantsTextInput());
    driver.Type("中文");
    // Two code points are already there; "a" and "b" fill the limit of four and the ball is
    // dropped.
    driver.Type("ab🏀");
    EXPECT_EQ(input->GetText(), "中文ab") << "the limit counts code points, not bytes";
    EXPECT_FALSE(driver.Find("Canvas/Name/Placeholder")->IsActiveSelf());
    EXPECT_EQ(driver.Find<Text>("Canvas/Name/Text")->GetText(), "中文ab");

    // Each press takes away one whole code point, so three leave the first character intact
    // instead of part of its bytes.
    driver.PressKey(Key::Backspace);
    driver.PressKey(Key::Backspace);
    driver.PressKey(Key::Backspace);
    EXPECT_EQ(input->GetText(), "中");
    driver.Type("<color=red>");
    // One code point was there, so only the first three of the typed mark-up fit.
    EXPECT_EQ(input->GetText(), "中<co");
    EXPECT_FALSE(driver.Find<Text>("Canvas/Name/Text")->GetRichText()) << "typed mark-up is shown as typed";

    ASSERT_TRUE(driver.Tap("Canvas/Elsewhere"));
    EXPECT_FALSE(input->IsFocused());
    EXPECT_FALSE(backend.GetEngine().WantsTextInput());
    // Heard once, with the final text, and not for each key along the way.
    EXPECT_EQ(ended, (std::vector<std::string> { "中<co" }));
    // Given straight to the field, which has lost the focus. Six presses are more than its four
    // code points, so the last two meet an empty text and must do nothing.
    for (int i = 0; i < 6; ++i)
        input->ReceiveKey(Key::Backspace);
    EXPECT_EQ(input->GetText(), "");
    EXPECT_TRUE(driver.Find("Canvas/Name/Placeholder")->IsActiveSelf());
}

namespace {

// A 1000-tall viewport over 30 rows of 100: 2000 units hidden.
class ScrollTest : public SceneFixture {
protected:
    // With inertia off a drag leaves the content exactly where the finger did, which the position
    // checks need.
    void BuildList(bool inertia)
    {
        build = [this, inertia](Node& c) {
            scroll = &Widgets::CreateScrollView(c, "Scroll", 800, 1000, 0);
            scroll->SetInertia(inertia);
            for (int i = 0; i < 30; ++i)
                Widgets::CreateButton(*scroll->GetContent(), "Row" + std::to_string(i), "Row", [this] { ++clicks; }, 800, 100);
        };
        Load();
    }
    // World y grows upwards, so the result is 0 at the start and grows as the content is pulled
    // up, to 2000 at the end.
    float ContentTopBelowViewportTop()
    {
        return scroll->GetContent()->GetWorldRect().YMax() - scroll->GetViewport()->GetWorldRect().YMax();
    }
    // Null until BuildList has loaded the scene.
    ScrollView* scroll = nullptr;
    // Shared by all rows, so it tells how many clicks landed but not where.
    int clicks = 0;
};

}

TEST_F(ScrollTest, NormalisedPositionMatchesContentPosition)
{
    BuildList(false);
    EXPECT_NEAR(scroll->GetContent()->GetRectSize().y, 3000, 0.01f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1, 1e-4f) << "starts at the top";
    // Position 1 is the top and 0 the bottom, so the content's top stands (1 - position) × 2000
    // above the viewport's: 0.25 gives 1500.
    struct Case {
        float position, contentTopAbove;
    } cases[] = { { 1, 0 }, { 0, 2000 }, { 0.5f, 1000 }, { 0.25f, 1500 } };
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.position);
        // World positions follow at once, before any layout pass.
        EXPECT_NEAR(ContentTopBelowViewportTop(), c.contentTopAbove, 0.01f) << c.position;
        EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), c.position, 1e-4f);
    }

    // A finger moving up 500 pixels pulls the content up 500: 1 - 500/2000.
    scroll->SetVerticalNormalizedPosition(1);
    // Screen y grows downwards, the other way from world y, so 1200 to 700 is a finger moving up.
    driver.Drag({ 540, 1200 }, { 540, 700 }, 10);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.75f, 1e-3f);
    EXPECT_EQ(clicks, 0) << "the drag started on a row but is no click";
    // Dragging far past the end stops at the end.
    driver.Drag({ 540, 1400 }, { 540, -3000 }, 10);
    // The finger travels 4400 while only 1500 is left to scroll, and without inertia the content
    // must not run over.
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(ScrollTest, FlingGlidesAndStopsWithinTheEnds)
{
    BuildList(true);
    // 300 in three steps, fast enough to leave some speed when the finger lifts.
    driver.Drag({ 540, 1200 }, { 540, 900 }, 3);
    float afterDrag = scroll->GetVerticalNormalizedPosition();
    // Positive while the content moves up.
    EXPECT_GT(scroll->GetVelocity(), 0);
    // The glide goes on without input, so the engine itself has to ask for the next frames.
    EXPECT_TRUE(backend.GetEngine().NeedsRedraw());
    driver.AdvanceTime(0.5f);
    // Scrolling on towards the bottom lowers the position.
    EXPECT_LT(scroll->GetVerticalNormalizedPosition(), afterDrag) << "keeps moving after the finger is gone";
    driver.AdvanceTime(10);
    // The speed has to come to exactly 0, not merely close to it.
    EXPECT_EQ(scroll->GetVelocity(), 0);
    float pos = scroll->GetVerticalNormalizedPosition();
    EXPECT_GE(pos, -1e-4f);
    EXPECT_LE(pos, 1 + 1e-4f);

    // Rows scrolled out of the viewport cannot be tapped; visible ones can.
    scroll->SetVerticalNormalizedPosition(1);
    driver.AdvanceFrames(1);
    EXPECT_TRUE(driver.Tap("Canvas/Scroll/Viewport/Content/Row0"));
    // Row20 begins 2000 below the content's top, while the viewport shows only the first 1000.
    EXPECT_FALSE(driver.Tap("Canvas/Scroll/Viewport/Content/Row20"));
    EXPECT_EQ(clicks, 1);
}

namespace {

// A 1000-wide viewport over 30 columns of 100, turned from the vertical list
// CreateScrollView makes: 2000 units hidden to the right.
class HorizontalScrollTest : public SceneFixture {
protected:
    // The axis is turned while the list is still empty, so the columns are added to a row.
    void BuildRow(bool inertia)
    {
        build = [this, inertia](Node& c) {
            scroll = &Widgets::CreateScrollView(c, "Scroll", 1000, 800, 0);
            scroll->SetInertia(inertia);
            Widgets::SetScrollAxis(*scroll, ScrollView::Axis::Horizontal);
            for (int i = 0; i < 30; ++i)
                Widgets::CreateButton(*scroll->GetContent(), "Column" + std::to_string(i), "C", [this] { ++clicks; }, 100, 300);
        };
        Load();
    }
    // Grows as the content is pulled left, from 0 at the start to 2000 at the right end.
    float ContentLeftOfViewportLeft()
    {
        return scroll->GetViewport()->GetWorldRect().x - scroll->GetContent()->GetWorldRect().x;
    }
    // Sends one frame with nothing but the wheel. The point lies over the viewport, and a negative
    // number scrolls on towards the right end.
    void Wheel(float notches)
    {
        InputState wheel;
        wheel.wheelY = notches;
        wheel.wheelPosition = { 540, 960 };
        backend.Frame(wheel);
    }
    ScrollView* scroll = nullptr;
    int clicks = 0;
};

}

TEST_F(HorizontalScrollTest, PositionDragAndWheelRunAlongX)
{
    BuildRow(false);
    // Kept from before the scrolling, so its y can be compared after each move.
    Rect content = scroll->GetContent()->GetWorldRect();
    Rect view = scroll->GetViewport()->GetWorldRect();
    EXPECT_NEAR(content.width, 3000, 0.01f) << "the content fits its columns' width";
    EXPECT_NEAR(content.height, view.height, 0.01f) << "and the viewport's height";
    EXPECT_NEAR(scroll->GetNormalizedPosition(), 0, 1e-4f) << "starts at the left end";
    // Along x the start is 0 and the end is 1, the other way round from the vertical list.
    struct Case {
        float position, contentLeftOf;
    } cases[] = { { 0, 0 }, { 1, 2000 }, { 0.5f, 1000 }, { 0.25f, 500 } };
    for (const Case& c : cases) {
        scroll->SetNormalizedPosition(c.position);
        EXPECT_NEAR(ContentLeftOfViewportLeft(), c.contentLeftOf, 0.01f) << c.position;
        EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), c.position, 1e-4f);
        EXPECT_NEAR(scroll->GetContent()->GetWorldRect().y, content.y, 0.01f) << "never moves up or down";
    }

    // A finger moving left 500 pulls the content left 500; one moving up does nothing.
    scroll->SetNormalizedPosition(0);
    // Runs along y alone, across the axis, so the position must stay at 0.
    driver.Drag({ 300, 960 }, { 300, 1300 }, 10);
    EXPECT_NEAR(scroll->GetNormalizedPosition(), 0, 1e-4f);
    driver.Drag({ 800, 960 }, { 300, 960 }, 10);
    // 500 of the 2000 hidden units is a quarter.
    EXPECT_NEAR(scroll->GetNormalizedPosition(), 0.25f, 1e-3f);
    EXPECT_EQ(clicks, 0);
    // Pulls 4900 to the right where only 500 can be taken back.
    driver.Drag({ 100, 960 }, { 5000, 960 }, 10);
    EXPECT_NEAR(scroll->GetNormalizedPosition(), 0, 1e-4f) << "stops at the left end";

    // The wheel turned towards the user shows more to the right; away, back to the start.
    Wheel(-3);
    // Starts from 0, so three notches show three whole steps.
    EXPECT_NEAR(ContentLeftOfViewportLeft(), 3 * ScrollView::WHEEL_STEP, 0.01f);
    // Ten notches back are more than the three forward, and the content stops at its start.
    Wheel(10);
    EXPECT_NEAR(ContentLeftOfViewportLeft(), 0, 0.01f);

    // Columns scrolled out of view come into it along x.
    scroll->ScrollIntoView(*scroll->GetContent()->FindByName("Column20"));
    // Column20 spans 2000 to 2100 of the content. It is brought in only as far as needed, its
    // right edge on the viewport's, which puts the content 1100 to the left.
    Rect shown = scroll->GetContent()->FindByName("Column20")->GetWorldRect();
    EXPECT_NEAR(shown.XMax(), view.XMax(), 0.01f);
    EXPECT_FALSE(driver.Tap("Canvas/Scroll/Viewport/Content/Column0"));
    EXPECT_TRUE(driver.Tap("Canvas/Scroll/Viewport/Content/Column20"));
}

TEST_F(HorizontalScrollTest, FlingGlidesAlongXAndTurningBackRestoresTheColumn)
{
    BuildRow(true);
    driver.Drag({ 900, 960 }, { 600, 960 }, 3);
    float afterDrag = scroll->GetNormalizedPosition();
    // The sign follows the movement along x, so a pull to the left is negative although the
    // position rises.
    EXPECT_LT(scroll->GetVelocity(), 0) << "moving the content left";
    driver.AdvanceTime(0.5f);
    EXPECT_GT(scroll->GetNormalizedPosition(), afterDrag);
    driver.AdvanceTime(10);
    EXPECT_EQ(scroll->GetVelocity(), 0);
    EXPECT_LE(scroll->GetNormalizedPosition(), 1 + 1e-4f);

    // Turned back, it stacks down again from its top.
    Widgets::SetScrollAxis(*scroll, ScrollView::Axis::Vertical);
    // The children are placed anew by a layout pass, so a frame goes by before they are measured.
    driver.AdvanceFrames(1);
    // (The columns keep the full height the horizontal list gave them.)
    float stacked = 0;
    // The heights are added up from the children, because turning the list changed them from the
    // 300 they were made with.
    for (int i = 0; i < scroll->GetContent()->GetChildCount(); ++i)
        stacked += scroll->GetContent()->GetChild(i).GetRectSize().y;
    EXPECT_NEAR(scroll->GetContent()->GetRectSize().y, stacked, 0.01f);
    EXPECT_NEAR(scroll->GetContent()->GetChild(0).GetWorldRect().x, scroll->GetViewport()->GetWorldRect().x, 0.01f);
    // The start is 1 again now that the list runs downwards.
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1, 1e-4f);
    driver.Drag({ 540, 1200 }, { 540, 900 }, 10);
    // At least 250 of the 300 dragged must arrive, which leaves room for small losses on the way.
    EXPECT_GT(scroll->GetContent()->GetWorldRect().YMax(), scroll->GetViewport()->GetWorldRect().YMax() + 250);
}

TEST_F(WidgetTest, TwoFingersPressTwoButtonsIndependently)
{
    int left = 0, right = 0;
    build = [&](Node& c) {
        Widgets::CreateButton(c, "Left", "L", [&] { ++left; }).GetNode().SetAnchoredPosition({ -300, 0 });
        Widgets::CreateButton(c, "Right", "R", [&] { ++right; }).GetNode().SetAnchoredPosition({ 300, 0 });
    };
    Load();
    Vec2 l, r;
    ASSERT_TRUE(driver.ScreenPointOf("Canvas/Left", l));
    ASSERT_TRUE(driver.ScreenPointOf("Canvas/Right", r));
    InputState both, leftUp, rightUp;
    both.touches = { { 1, l, TouchPhase::Began }, { 2, r, TouchPhase::Began } };
    // The second finger is still reported, as resting, so lifting the first does not end its
    // press.
    leftUp.touches = { { 1, l, TouchPhase::Ended }, { 2, r, TouchPhase::Stationary } };
    rightUp.touches = { { 2, { r.x, r.y + 300 }, TouchPhase::Ended } }; // slid off before lifting
    backend.Frame(both);
    backend.Frame(leftUp);
    backend.Frame(rightUp);
    EXPECT_EQ(left, 1);
    // The right button's finger lifts 300 away from where it pressed, so its press ends without a
    // click.
    EXPECT_EQ(right, 0);
}

TEST_F(WidgetTest, CopiedTogglesJoinTheCopiedGroup)
{
    Node* templ = nullptr;
    build = [&](Node& c) {
        templ = &Widgets::CreateNode(c, "Palette", 1000, 100);
        auto& group = templ->AddComponent<ToggleGroup>();
        for (int i = 0; i < 2; ++i)
            Widgets::CreateToggle(*templ, "T" + std::to_string(i), "Swatch", &group, 300, 90)
                .GetNode()
                .SetAnchoredPosition({ -200.0f + 400.0f * float(i), 0 });
        // Hidden only after its toggles have joined the group, which has to keep them while it is
        // inactive.
        templ->SetActive(false);
    };
    Load();
    Node& copy = Node::Instantiate(*templ, *canvas);
    copy.SetName("Copy");
    // The copy takes over the template's inactive state and has to be switched on.
    copy.SetActive(true);
    driver.AdvanceFrames(1);
    auto* copiedGroup = copy.GetComponent<ToggleGroup>();
    // Asserted, as the next line reads the first entry.
    ASSERT_EQ(copiedGroup->GetToggles().size(), 2u);
    // The copied group must hold the copy's own toggle and not point back to the template's.
    EXPECT_EQ(copiedGroup->GetToggles()[0], copy.Find("T0")->GetComponent<Toggle>());
    EXPECT_EQ(templ->GetComponent<ToggleGroup>()->GetToggles().size(), 2u) << "the template's group keeps its own";
    EXPECT_FALSE(driver.Tap("Canvas/Palette/T0")) << "the template is hidden";
    ASSERT_TRUE(driver.Tap("Canvas/Copy/T0")) << driver.LastError();
    ASSERT_TRUE(driver.Tap("Canvas/Copy/T1"));
    // The second tap turned it off, so the copied group keeps one on among its own toggles.
    EXPECT_FALSE(copy.Find("T0")->GetComponent<Toggle>()->GetIsOn());
    EXPECT_TRUE(copy.Find("T1")->GetComponent<Toggle>()->GetIsOn());
    // Tapping the copy must leave the template's toggle of the same name as it was.
    EXPECT_FALSE(templ->Find("T1")->GetComponent<Toggle>()->GetIsOn());
}
