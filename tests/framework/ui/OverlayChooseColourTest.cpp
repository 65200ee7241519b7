// The colour chooser played through the headless engine: the first tab it
// opens on, excluded swatches, picking by tapping, the OK and cancel answers
// and the back key, on a screen (as one of its pop-ups) and in a scene
// without one (the widget gallery).
#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Widgets.h"
#include "framework/app/InterfaceScene.h"
#include "framework/ui/OverlayChooseColour.h"
#include "framework/ui/OverlayChooseColourLook.h"
#include "framework/ui/OverlayTabController.h"
#include "framework/util/VestrelColorTools.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::Color;
using engine::Node;

namespace {

// A screen that notes when the back key reached it.
class BackScreen : public engine::ComponentOf<BackScreen, InterfaceScene> {
public:
    // It only counts, so a test can tell whether the back key was passed on to the screen or was
    // used up by a pop-up in front of it.
    void OnSceneBack() override { ++backs; }
    int backs = 0;
};

// Takes six hex digits without a leading #; the result is opaque, because a six-digit text gives
// alpha 1.
Color Hex(const char* text) { return VestrelColorTools::StringToColor(text); }

// White and yellow take a black mark, navy and red a white one; the grey is
// not a whole 8-bit value, so it is excluded by its stored (8-bit) form.
const std::vector<Color> COLOURS = { Hex("FFFFFF"), Hex("1A237E"), Hex("E53935"), Hex("FDD835"), Hex("43A047"),
    Color { 0.5f, 0.5f, 0.5f, 1 } };
// Indexes into COLOURS. They also serve as swatch indexes, since the chooser is expected to keep
// its toggles in list order, so a change to the order of the list has to be made here too.
constexpr int WHITE = 0, NAVY = 1, RED = 2, YELLOW = 3, GREEN = 4, GREY = 5;

// A test calls Open to load a scene and build the chooser, acts on it by paths or directly, then
// reads what the callbacks stored. The screen and background pointers refer to nodes of the scene
// loaded last, so another Open makes the earlier ones stale.
class OverlayChooseColourTest : public ::testing::Test {
protected:
    // The ChooserScreen builder sets screen when Open loads that scene, so screen stays null in a
    // test that uses ChooserPlain alone.
    void SetUp() override
    {
        engine::Services::InstallPrefs(&prefs);
        engine::SceneManager::Register("ChooserPlain", [](Node& root) { engine::Widgets::CreateCanvas(root); });
        engine::SceneManager::Register("ChooserScreen", [this](Node& root) {
            screen = &engine::Widgets::CreateCanvas(root).AddComponent<BackScreen>();
        });
    }
    // The preferences object is a member of this fixture, so the pointer to it is withdrawn here,
    // before the members are destroyed.
    void TearDown() override { engine::Services::InstallPrefs(nullptr); }

    // Opens the chooser in a fresh scene; every answer lands in the fields below.
    OverlayChooseColour& Open(bool allowCustom, Color initial, std::optional<std::vector<Color>> excluded = std::nullopt,
        const std::string& scene = "ChooserPlain")
    {
        // Each scene opened here needs a node named Canvas, because the result of Find is
        // dereferenced at once.
        backend.LoadScene(scene);
        driver.AdvanceFrames(1);
        Node& canvas = *driver.Find("Canvas");
        background = &engine::Widgets::CreateStretched(canvas, "Background");
        // It starts inactive so that the tests can see the chooser switch it on when it opens and
        // off again when it closes.
        background->SetActive(false);
        OverlayChooseColour& chooser = OverlayChooseColourLook::Build(canvas);
        chooser.ShowColorChooser(allowCustom, COLOURS, nullptr, "Colour", initial,
            [this](const Color& c) { oks.push_back(c); }, std::move(excluded), background,
            [this](const Color& c) { changes.push_back(c); });
        // Half a second lets the opening finish. Changes reported up to then are dropped, so a
        // test sees just those caused by its own actions. The oks list is not emptied here; a test
        // that opens the chooser repeatedly has to do that itself.
        driver.AdvanceTime(0.5f);
        changes.clear();
        return chooser;
    }

    // The path TestDriver taps by, from the scene's top-level node.
    static std::string PathOf(const Node& node)
    {
        // Walks up through the parents and stops before the node that has none, so the scene root
        // is left out. A node X under Canvas starts as "X", becomes "Canvas/X", and the root then
        // ends the loop.
        std::string path = node.GetName();
        for (const Node* at = node.GetParent(); at && at->GetParent(); at = at->GetParent())
            path = at->GetName() + "/" + path;
        return path;
    }
    std::string SwatchPath(OverlayChooseColour& chooser, int index)
    {
        // Works on the stock tab alone: the custom tab has no toggles, and at() throws for an
        // index outside the list.
        return PathOf(chooser.GetToggleButtons().at(index)->GetNode());
    }
    static std::string Frame() { return std::string("Canvas/") + OverlayChooseColourLook::ROOT_NAME; }
    static std::string PanelPath() { return Frame() + "/Panel"; }
    // Time runs on after the tap so that its effects have taken place before the caller checks
    // them. A failed ASSERT leaves this helper only; the calling test carries on with its next
    // line.
    void Tap(const std::string& path)
    {
        ASSERT_TRUE(driver.Tap(path)) << path << ": " << driver.LastError();
        driver.AdvanceTime(0.5f);
    }
    // Looks the frame up by its path instead of using the reference from Open, so it can be asked
    // after the chooser has closed.
    bool ChooserGone() { return driver.Find(Frame()) == nullptr; }
    std::vector<bool> SwatchesOn(OverlayChooseColour& chooser)
    {
        std::vector<bool> on;
        for (engine::Toggle* toggle : chooser.GetToggleButtons())
            on.push_back(toggle->GetIsOn());
        return on;
    }

    // The order matters: driver is built from backend, so it must be declared after it, and it is
    // then destroyed before it.
    engine::MemoryPreferences prefs;
    engine::HeadlessBackend backend;
    engine::TestDriver driver { backend };
    BackScreen* screen = nullptr;
    Node* background = nullptr;
    std::vector<Color> oks;
    std::vector<Color> changes;
};

TEST_F(OverlayChooseColourTest, OpensOnTheTabTheInitialColourCallsFor)
{
    struct Case {
        const char* what;
        bool allowCustom;
        Color initial;
        bool headerShown;
        int tab;
        size_t swatches;
    };
    // The tab follows from two questions: may custom colours be chosen, and is the initial colour
    // in the list? Only a yes followed by a no leads to the custom tab, where no swatches exist.
    const Case cases[] = {
        { "no custom colours: swatches alone", false, COLOURS[RED], false, 0, COLOURS.size() },
        { "no custom colours, colour not listed", false, Hex("123456"), false, 0, COLOURS.size() },
        { "custom allowed, listed colour", true, COLOURS[RED], true, OverlayChooseColour::TAB_INDEX_STOCK, COLOURS.size() },
        // The first entry is a listed colour like any other.
        { "custom allowed, first colour", true, COLOURS[WHITE], true, OverlayChooseColour::TAB_INDEX_STOCK, COLOURS.size() },
        { "custom allowed, colour not listed", true, Hex("123456"), true, OverlayChooseColour::TAB_INDEX_CUSTOM, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OverlayChooseColour& chooser = Open(c.allowCustom, c.initial);
        auto& frame = *chooser.overlayTabController;
        EXPECT_TRUE(chooser.IsShown());
        EXPECT_TRUE(background->IsActiveSelf());
        EXPECT_EQ(frame.tabHeader->IsActiveInHierarchy(), c.headerShown);
        EXPECT_EQ(frame.currentTabIndex, c.tab);
        EXPECT_EQ(chooser.GetToggleButtons().size(), c.swatches);
        EXPECT_EQ(driver.Find<engine::Text>(PanelPath() + "/Title")->GetText(), "Colour");

        // Without the header the body starts where the header was.
        engine::Rect body = frame.rectTransformBody->GetWorldRect();
        engine::Rect area = frame.rectTransformBody->GetParent()->GetWorldRect();
        // Compares two truths: the tops must coincide exactly when the header is hidden. The
        // bottom edge, checked next, is the same in both layouts.
        EXPECT_EQ(body.YMax() == area.YMax(), !c.headerShown) << body.YMax() << " vs " << area.YMax();
        EXPECT_FLOAT_EQ(body.y, area.y);

        if (c.headerShown) {
            for (int j = 0; j < 2; ++j) {
                const OverlayTabController::TabInfo& tab = frame.tabInfoList[j];
                // The constant is on the 0 to 255 scale while nodes use 0 to 1, hence the
                // division.
                float alpha = j == c.tab ? 1.0f : OverlayTabController::INACTIVE_TAB_ALPHA / 255.0f;
                EXPECT_FLOAT_EQ(tab.text->GetAlpha(), alpha);
                EXPECT_FLOAT_EQ(tab.activeImage->GetNode().GetAlpha(), alpha);
                EXPECT_EQ(tab.activeBorder->IsActiveSelf(), j == c.tab);
            }
        }
        // Only the current colour's swatch is on, when the list has it.
        int index = VestrelColorTools::GetColorIndex(c.initial, COLOURS);
        // For an unlisted colour index is -1, which no i equals, so every swatch has to be off. On
        // the custom tab the loop has nothing to visit.
        for (int i = 0; i < int(chooser.GetToggleButtons().size()); ++i)
            EXPECT_EQ(chooser.GetToggleButtons()[i]->GetIsOn(), i == index) << "swatch " << i;
        EXPECT_EQ(chooser.GetToggleByColor(c.initial) != nullptr, index >= 0 && c.tab == 0);
    }
}

TEST_F(OverlayChooseColourTest, ExcludedSwatchesAreFaintAndCannotBePicked)
{
    // The grey is excluded through its 8-bit form (127/255), not its exact value.
    Color storedGrey = VestrelColorTools::GetColor(127, 127, 127);
    // The list's grey is 0.5, and 0.5 * 255 = 127.5 is cut to 127, so it meets storedGrey as 127,
    // 127, 127 although the floats 0.5 and 127/255 (about 0.498) differ.
    OverlayChooseColour& chooser = Open(false, COLOURS[NAVY], std::vector<Color> { COLOURS[YELLOW], storedGrey });

    for (int i = 0; i < int(COLOURS.size()); ++i) {
        SCOPED_TRACE("swatch " + std::to_string(i));
        bool excluded = i == YELLOW || i == GREY;
        auto& item = *chooser.GetToggleButtons()[i]->GetNode().GetComponent<OverlayChooseColorItem>();
        // Both conversions are given alpha 255, so the fading does not enter this comparison; the
        // real alpha is checked separately, 32/255 (about 0.125) for an excluded swatch.
        engine::Color32 shown = VestrelColorTools::ColorToColor32(item.imageBackground->GetColor(), 255);
        engine::Color32 listed = VestrelColorTools::ColorToColor32(COLOURS[i], 255);
        EXPECT_EQ(shown.r, listed.r);
        EXPECT_EQ(shown.g, listed.g);
        EXPECT_FLOAT_EQ(item.imageBackground->GetColor().a, excluded ? 32 / 255.0f : 1.0f);
        EXPECT_EQ(item.toggle->IsInteractable(), !excluded);
        EXPECT_EQ(item.border->GetNode().IsActiveSelf(), !excluded);
    }

    for (int i : { YELLOW, GREY }) {
        // Calls the driver directly because the Tap helper would fail the test if the tap were
        // refused. Here it does not matter whether it is refused or simply has no effect.
        driver.Tap(SwatchPath(chooser, i));
        driver.AdvanceTime(0.5f);
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(chooser.GetCurrentColour(), COLOURS[NAVY]);
    EXPECT_EQ(SwatchesOn(chooser), (std::vector<bool> { false, true, false, false, false, false }));
    // OK is still allowed after the useless taps and answers with the colour the chooser was
    // opened with.
    Tap(PanelPath() + "/Ok");
    ASSERT_EQ(oks.size(), 1u);
    EXPECT_EQ(oks[0], COLOURS[NAVY]);
}

TEST_F(OverlayChooseColourTest, TappedSwatchBecomesTheColourAndOkAnswersWithIt)
{
    OverlayChooseColour& chooser = Open(true, COLOURS[NAVY]);
    Tap(SwatchPath(chooser, YELLOW));
    // Has to stop the test on failure, since back() on an empty vector is undefined. Only the last
    // report is compared, so the number of reports for one tap is left open.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), COLOURS[YELLOW]);
    EXPECT_EQ(SwatchesOn(chooser), (std::vector<bool> { false, false, false, true, false, false }));
    EXPECT_TRUE(oks.empty()) << "a pick is not yet the answer";

    // The check mark reads on its swatch: black on yellow, white on red.
    auto markColour = [&](int i) {
        // The colour sits on the Image of the mark's first child, not on the mark node itself.
        Node& mark = *chooser.GetToggleButtons()[i]->GetNode().GetComponent<OverlayChooseColorItem>()->imageCheckmark;
        return mark.GetChild(0).GetComponent<engine::Image>()->GetColor();
    };
    EXPECT_TRUE(chooser.GetToggleButtons()[YELLOW]->GetNode().Find("Checkmark")->IsActiveInHierarchy());
    EXPECT_FALSE(chooser.GetToggleButtons()[NAVY]->GetNode().Find("Checkmark")->IsActiveInHierarchy());
    // Marks are coloured whether or not their swatch is on, so red and white can be checked here
    // while yellow is the one picked.
    EXPECT_EQ(markColour(YELLOW), Color::Black());
    EXPECT_EQ(markColour(RED), Color::White());
    EXPECT_EQ(markColour(WHITE), Color::Black());

    // The tapped colour is still the current one on the other tab and back.
    Tap(PanelPath() + "/Area/TabHeader/TabCustom");
    EXPECT_EQ(chooser.overlayTabController->currentTabIndex, OverlayChooseColour::TAB_INDEX_CUSTOM);
    // The custom tab leaves no toggles behind, so SwatchPath cannot be used again until the stock
    // tab is back.
    EXPECT_TRUE(chooser.GetToggleButtons().empty());
    // The code is shown with a leading #, which StringToColor does not accept, so this text cannot
    // be passed to Hex as it stands.
    EXPECT_EQ(driver.Find<engine::Text>(PanelPath() + "/Area/Body/Scroll/Viewport/CustomContent/Code")->GetText(),
        "#FDD835");
    Tap(PanelPath() + "/Area/TabHeader/TabStock");
    // The swatch that is on again is the tapped yellow, not the navy the chooser was opened with.
    EXPECT_EQ(SwatchesOn(chooser), (std::vector<bool> { false, false, false, true, false, false }));

    // The path is worked out afresh from the current toggles, after the tab changes above.
    Tap(SwatchPath(chooser, GREEN));
    Tap(PanelPath() + "/Ok");
    ASSERT_EQ(oks.size(), 1u);
    EXPECT_EQ(oks[0], COLOURS[GREEN]);
    EXPECT_FALSE(background->IsActiveSelf());
    EXPECT_TRUE(ChooserGone());
}

TEST_F(OverlayChooseColourTest, CancelAndBackGiveNoAnswerAndBringTheFirstColourBack)
{
    struct Case {
        const char* what;
        const char* scene;
        bool byBack;
    };
    // Both ways of leaving are tried in both kinds of scene, as the back key has to reach the
    // chooser with or without a screen to pass it on.
    for (const Case& c : { Case { "cancel button", "ChooserPlain", false }, Case { "back key, no screen", "ChooserPlain", true },
             Case { "cancel button on a screen", "ChooserScreen", false },
             Case { "back key on a screen", "ChooserScreen", true } }) {
        SCOPED_TRACE(c.what);
        // One fixture serves all four cases and Open empties changes but not oks.
        oks.clear();
        OverlayChooseColour& chooser = Open(true, COLOURS[RED], std::nullopt, c.scene);
        if (std::string(c.scene) == "ChooserScreen") {
            ASSERT_NE(screen, nullptr);
            // On a screen the open chooser counts as a pop-up, which is why back goes to it first.
            EXPECT_EQ(screen->GetPopUps().size(), 1u);
        }
        Tap(SwatchPath(chooser, GREEN));
        ASSERT_EQ(changes.back(), COLOURS[GREEN]);
        if (c.byBack) {
            driver.Back();
            // The Tap helper lets time pass by itself, whereas Back needs this step for the
            // closing to finish.
            driver.AdvanceTime(0.5f);
        } else {
            Tap(PanelPath() + "/Cancel");
        }
        EXPECT_TRUE(oks.empty());
        // Cancelling reports the opening colour through the change callback, so a caller that
        // showed the green live returns to red without handling cancel separately.
        EXPECT_EQ(changes.back(), COLOURS[RED]) << "the live colour is put back";
        EXPECT_FALSE(background->IsActiveSelf());
        EXPECT_TRUE(ChooserGone());
        if (std::string(c.scene) == "ChooserScreen") {
            EXPECT_TRUE(screen->GetPopUps().empty());
            EXPECT_EQ(screen->backs, 0) << "the back key closed the chooser only";
            // With the pop-up list empty again, a second back does reach the screen and backs goes
            // from 0 to 1.
            driver.Back();
            EXPECT_EQ(screen->backs, 1);
        }
    }
}

TEST_F(OverlayChooseColourTest, CancelWithoutAPickTellsNothing)
{
    // Nothing was picked, so there is no live colour to put back and closing must not report one,
    // unlike the cancelled picks in the test above.
    Open(false, COLOURS[RED]);
    driver.Back();
    driver.AdvanceTime(0.5f);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(oks.empty());
    EXPECT_TRUE(ChooserGone());
}

TEST_F(OverlayChooseColourTest, PickingByCodeKeepsToTheList)
{
    OverlayChooseColour& chooser = Open(false, COLOURS[RED]);
    // The indexes just before and just past the list (-1 and 6) and one far outside; each must
    // leave the colour, the swatches and the change list alone.
    for (int bad : { -1, int(COLOURS.size()), 1000 }) {
        chooser.PickColour(bad);
        chooser.SetActiveToggle(bad);
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(chooser.GetCurrentColour(), COLOURS[RED]);
    EXPECT_EQ(SwatchesOn(chooser), (std::vector<bool> { false, false, true, false, false, false }));

    // A colour from elsewhere becomes current without a swatch.
    chooser.PickColour(Hex("123456"));
    // The colour overload takes a colour outside the list and reports it exactly once.
    EXPECT_EQ(changes, (std::vector<Color> { Hex("123456") }));
    // With no swatch on, picking an entry switches its swatch on.
    chooser.GetToggleButtons()[RED]->GetGroup()->SetAllowSwitchOff(true);
    chooser.GetToggleButtons()[RED]->SetIsOn(false, false);
    chooser.PickColour(GREEN);
    EXPECT_EQ(SwatchesOn(chooser), (std::vector<bool> { false, false, false, false, true, false }));
    EXPECT_EQ(chooser.GetCurrentColour(), COLOURS[GREEN]);
    EXPECT_EQ(chooser.GetToggleByColor(COLOURS[GREEN]), chooser.GetToggleButtons()[GREEN]);
    // This colour was current a moment ago, but being current gives it no toggle.
    EXPECT_EQ(chooser.GetToggleByColor(Hex("123456")), nullptr);
    // Picking an unlisted colour does not add it to the list either.
    EXPECT_EQ(chooser.GetColorList().size(), COLOURS.size());
}

}
