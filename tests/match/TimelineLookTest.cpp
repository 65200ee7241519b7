// The timeline's look: every catalogue card's description fits its panel in
// every language the game offers at a readable size, the year fits its circle,
// the end labels fit, and the description reads on every category colour.
#include "TextChecks.h"
#include "TimelineTestSupport.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Theme.h"
#include "game/HalcyraTheme.h"
#include "model/catalogue/CatalogueData.h"
#include "model/catalogue/GameLanguages.h"

#include <algorithm>
#include <cmath>

namespace matchtest {
namespace {

using TimelineLookTest = TimelineFixture;

using textchecks::Contrast;
using textchecks::ExpectFits;

struct WindowSize {
    int width, height;
};

// The timeline as windows of these sizes show it: the smallest supported, the
// desktop default and the reference.
class TimelineReadableTest : public TimelineFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    TimelineReadableTest() : TimelineFixture(GetParam().width, GetParam().height) { }
};

// Every catalogue card's description fits its panel in each language at a
// size that reads in the window: at least the theme's least text height in
// window pixels, however long the text (Chinese wraps like the others).
TEST_P(TimelineReadableTest, EveryCatalogueDescriptionFitsItsPanelReadablyInEveryLanguage)
{
    const Theme& theme = Theme::Current();
    ASSERT_GE(HalcyraTheme::Current().match.timelineText.minSize, theme.metrics.MinReadableSize());
    float scale = backend.GetEngine().GetCanvas().scale;
    Slots().CreateInitialSlots();
    for (const GameLanguage& language : GetGameLanguages()) {
        int lang = language.column;
        StartApp(HalcyraApp::TutorialType::None, language.language);
        for (bool left : { true, false }) {
            auto& slot = Slots().CreateCard(2, nullptr, nullptr, left).GetComponent<SlotCardController>()->GetNode();
            auto* controller = slot.GetComponent<SlotCardController>();
            for (const CatalogueRecord& record : GetBuiltInCatalogue()) {
                auto id = Category::NameToId(record.category).value_or(Category::Id::Art);
                auto card = MakeCard(record.year, id, std::string(record.description[lang]));
                controller->InitializeCard(card, nullptr);
                std::string what = std::string(record.description[lang]) + " (" + std::to_string(lang) + ")";
                ExpectFits(*controller->textDescription, Theme::Current().metrics.MinReadableSize(), what);
                // In window pixels, scaled back to the smallest window.
                EXPECT_GE(controller->textDescription->GetShownFontSize() * scale
                        * (theme.metrics.smallestWindowShortSide / float(std::min(GetParam().width, GetParam().height))),
                    theme.metrics.minTextPixels - 0.01f)
                    << what;
                ExpectFits(*controller->textDate, 40, what);
            }
            Slots().DestroySlot(2);
        }
        app.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TimelineReadableTest,
    ::testing::Values(WindowSize { 360, 640 }, WindowSize { 540, 960 }, WindowSize { 1080, 1920 }));

TEST_F(TimelineLookTest, EndLabelsFitInEveryLanguage)
{
    for (const GameLanguage& row : GetGameLanguages()) {
        StartApp(HalcyraApp::TutorialType::None, row.language);
        for (engine::Node* info : { parts.infoOld, parts.infoNew }) {
            auto* label = info->Find("Label")->GetComponent<engine::Text>();
            auto* provider = info->Find("Label")->GetComponent<TextProvider>();
            provider->UpdateText();
            EXPECT_FALSE(label->GetText().empty());
            EXPECT_EQ(label->GetText(), TextProvider::GetText(provider->GetIdText()));
            ExpectFits(*label, 30, label->GetText());
        }
        app.reset();
    }
}

TEST_F(TimelineLookTest, DescriptionReadsOnEveryCategoryColour)
{
    Slots().CreateInitialSlots();
    for (int i = 0; i < Category::COUNT; ++i) {
        auto id = Category::Id(i);
        Slots().InsertCard(MakeCard(1900 + i, id), nullptr, Slots().GetSelector(i));
        SlotCardController* slot = Slots().GetCardSlot(2 * i + 2);
        ASSERT_NE(slot, nullptr);
        EXPECT_GE(Contrast(slot->textDescription->GetColor(), slot->imagePanel->GetColor()), 4.5)
            << Category::IdToName(id);
        EXPECT_GE(Contrast(slot->textDate->GetColor(), slot->imageCircle->GetColor()), 7.0);
    }
}

TEST_F(TimelineLookTest, EndLabelsAreAtTheTopAndBottomAndLetTapsThrough)
{
    engine::Rect view = parts.viewport->GetWorldRect();
    engine::Rect older = parts.infoOld->GetWorldRect();
    engine::Rect newer = parts.infoNew->GetWorldRect();
    EXPECT_GT(older.y, view.y + view.height / 2);
    EXPECT_LE(older.YMax(), view.YMax());
    EXPECT_LT(newer.YMax(), view.y + view.height / 2);
    EXPECT_GE(newer.y, view.y);
    EXPECT_FALSE(parts.infoOld->GetComponent<engine::Image>()->GetRaycastTarget());
}

}
}

namespace matchtest {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    return a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.YMax() - 0.5f && b.y < a.YMax() - 0.5f;
}

// Scrolled to either end of a long timeline, the end labels cover no card
// panel, year or gap: what can be read or tapped stays in the open.
TEST_F(TimelineLookTest, EndLabelsCoverNoCardOrGapAtEitherEnd)
{
    StartApp();
    Slots().CreateInitialSlots();
    std::vector<int> years;
    for (int i = 0; i < 12; ++i)
        years.push_back(1900 + 7 * i);
    PlaceInOrder(years);
    for (int i = 0; i < Count(); ++i)
        if (auto* empty = Slot(i).GetComponent<SlotEmptyController>())
            empty->FinalShrink(Count());
    for (float end : { 1.0f, 0.0f }) {
        SCOPED_TRACE(end == 1 ? "top" : "bottom");
        parts.scrollRect->SetVerticalNormalizedPosition(end);
        engine::Layout::ForceUpdate();
        engine::Rect label = (end == 1 ? parts.infoOld : parts.infoNew)->GetWorldRect();
        for (int i = 0; i < Count(); ++i) {
            engine::Node& slot = Slot(i);
            if (!slot.IsActiveInHierarchy())
                continue;
            for (const char* part : { "Panel", "Ring", "Selector" }) {
                engine::Node* node = slot.Find(part);
                if (node && node->IsActiveInHierarchy()) {
                    EXPECT_FALSE(Overlap(label, node->GetWorldRect())) << slot.GetName() << " " << i << "/" << part;
                }
            }
        }
    }
}

}
}
