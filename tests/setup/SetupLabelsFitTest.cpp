// The setup screens in every language the game offers: every label fits
// its box (shrunk or wrapped, never cut), and everything a finger presses is
// at least 120 units high and wide.
#include "SetupTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "model/UserCardStore.h"
#include "model/catalogue/GameLanguages.h"

#include <functional>

using setuptest::SetupFixture;

namespace {

constexpr float MIN_TOUCH = 120;

// One look to measure: a scene in one language, with the taps that bring up an overlay on it.
struct LookCase {
    std::string language; // the stored code
    const char* scene;
    // Taps after the scene opened (the players' overlay).
    std::vector<std::string> taps;
};

class SetupLabelsFitTest : public SetupFixture, public ::testing::WithParamInterface<LookCase> {
protected:
    // Visits a node before its children and drops a whole branch at the first inactive node. A
    // hidden overlay is therefore measured only in the case whose taps open it.
    void ForEachActive(engine::Node& node, const std::function<void(engine::Node&)>& visit)
    {
        if (!node.IsActiveInHierarchy())
            return;
        visit(node);
        for (int i = 0; i < node.GetChildCount(); ++i)
            ForEachActive(node.GetChild(i), visit);
    }
};

TEST_P(SetupLabelsFitTest, LabelsFitAndTouchTargetsAreLargeEnough)
{
    const LookCase& c = GetParam();
    // Everything is stored before Launch, because the game starts on what it finds in the store.
    // With the tutorial marked as done, the start screen also shows its tutorial button, which is
    // then measured too.
    prefs.SetString(VestrelApp::ROUTE_SETTINGS_LANGUAGE, c.language);
    prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "yes");
    // Long names and the long count form are part of the look.
    StorePlayers({ "Bartholomew the Great", "李明", "Ana" });
    // Five cards, the flag set on the first three only, so both kinds are present.
    for (int i = 0; i < 5; ++i)
        UserCardStore::SetCardInPreferences(i, "Card", 1900 + i, "basketball", "Mine", i < 3);
    Launch(c.scene);
    for (const std::string& path : c.taps)
        Tap(path);

    int texts = 0;
    int targets = 0;
    ForEachActive(backend.Scenes().GetSceneRoot(), [&](engine::Node& node) {
        engine::Vec2 size = node.GetRectSize();
        // Empty texts are skipped and not counted, so the count below stands for visible wording.
        if (auto* text = node.GetComponent<engine::Text>(); text && !text->GetText().empty()) {
            ++texts;
            engine::TextBlock block = text->GetLayout();
            EXPECT_LE(block.width, size.x + 0.5f) << node.GetPath() << " \"" << text->GetText() << "\" is cut at the sides";
            EXPECT_LE(block.height, size.y + 0.5f) << node.GetPath() << " \"" << text->GetText() << "\" is cut off";
        }
        bool pressable = node.GetComponent<engine::Button>() || node.GetComponent<engine::Toggle>()
            || node.GetComponent<engine::Slider>() || node.GetComponent<engine::TextInput>();
        if (pressable) {
            ++targets;
            EXPECT_GE(size.y, MIN_TOUCH) << node.GetPath();
            EXPECT_GE(size.x, MIN_TOUCH) << node.GetPath();
        }
    });
    // Guards against an empty pass: if the scene had not been built, no node would be visited and
    // none of the checks above could fail.
    EXPECT_GT(texts, 3);
    EXPECT_GT(targets, 3);
}

// Seven looks for each language; "Players" and "EditUserCard" come twice, plain and with their
// overlay. The languages come from the game's own table, so a new row there is tested without a
// change here.
std::vector<LookCase> Cases()
{
    std::vector<LookCase> cases;
    for (const GameLanguage& row : GetGameLanguages()) {
        std::string language(row.code);
        cases.push_back({ language, "Start", {} });
        cases.push_back({ language, "Categories", {} });
        cases.push_back({ language, "Players", {} });
        cases.push_back({ language, "Players", { "Canvas/Players/Player0" } });
        cases.push_back({ language, "UserCardList", {} });
        cases.push_back({ language, "EditUserCard", {} });
        cases.push_back({ language, "EditUserCard", { "Canvas/Icon" } });
    }
    return cases;
}

// GoogleTest wants unique names made of letters, digits and underscores. The suffix separates the
// two looks of one scene, so a second tapped look of the same scene would need a suffix of its
// own.
std::string CaseName(const ::testing::TestParamInfo<LookCase>& info)
{
    return info.param.language + info.param.scene + (info.param.taps.empty() ? "" : "Overlay");
}

// Cases() runs while the tests are registered, before any fixture exists, so it must not rely on
// installed services or a running game.
INSTANTIATE_TEST_SUITE_P(Languages, SetupLabelsFitTest, ::testing::ValuesIn(Cases()), CaseName);

}
