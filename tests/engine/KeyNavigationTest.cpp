// Buttons and toggles by keyboard: Tab/Down and Shift-Tab/Up walk what a
// player could tap, in tree order, Enter/Space press it, and a ring is drawn
// around it; a focused text input keeps its keys.
#include "SceneFixture.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using enginetest::SceneFixture;

namespace {

class KeyNavigationTest : public SceneFixture {
protected:
    std::string Focused()
    {
        Selectable* s = EventSystem::Instance()->GetKeyFocus();
        return s ? s->GetNode().GetName() : "";
    }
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
            Node& n = Widgets::CreateButton(c, name, name, [&clicks, name] { clicks.push_back(name); }).GetNode();
            n.SetAnchoredPosition({ 0, y });
            return &n;
        };
        add("A", 600);
        add("Hidden", 400)->SetActive(false);
        add("B", 200);
        Widgets::CreateButton(c, "Off", "Off", [&clicks] { clicks.push_back("Off"); }).SetInteractable(false);
        add("Covered", -300);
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
    for (int i = 0; i < 4; ++i) {
        driver.PressKey(Key::Tab);
        walk.push_back(Focused());
    }
    // Hidden, not interactable and covered buttons are passed over; the end wraps.
    EXPECT_EQ(walk, (std::vector<std::string> { "A", "B", "T", "A" }));
    EXPECT_EQ(RingBars(RING), 4);
    driver.PressKey(Key::Up);
    EXPECT_EQ(Focused(), "T");
    driver.PressKey(Key::Space);
    EXPECT_TRUE(toggle->GetIsOn());
    driver.PressKey(Key::BackTab);
    driver.PressKey(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string> { "B" });
    EXPECT_TRUE(EventSystem::Instance()->GetKeyFocus() != nullptr);

    // A focused text input keeps Tab and Enter for itself.
    ASSERT_TRUE(driver.Tap("Canvas/Name"));
    driver.PressKey(Key::Tab);
    driver.Type("x");
    EXPECT_EQ(driver.Find<TextInput>("Canvas/Name")->GetText(), "x");
    EXPECT_EQ(Focused(), "B");

    // Switched off, the keys do nothing and the ring goes.
    EventSystem::Instance()->SetKeyNavigation(false);
    driver.AdvanceFrames(1);
    EXPECT_EQ(RingBars(RING), 0);
}

}
