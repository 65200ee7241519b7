// The timeline's structure: insertion below the chosen gap, the sides of the
// cards, hidden gaps, colours, enabling, reports of a pressed gap and the
// removal of the gaps at the end of a match.
#include "TimelineTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioChannel.h"
#include "framework/ui/Theme.h"
#include "game/HalcyraTheme.h"
#include "framework/util/VestrelColorTools.h"
#include "framework/util/VestrelTools.h"

#include <algorithm>
#include <random>

namespace matchtest {
namespace {

using SlotManagerTest = TimelineFixture;

TEST_F(SlotManagerTest, InitialSlotsAreSpacerGapSpacerWithTheGapDisabled)
{
    Slots().CreateInitialSlots();
    EXPECT_EQ(Kinds(), "ESE");
    EXPECT_FALSE(Slots().GetFirstSelector()->GetIsEnabled());
    EXPECT_EQ(Slots().GetSecondSelector(), nullptr);
    EXPECT_EQ(Slots().GetNumCardSlots(), 0);
}

// Each step lays one year into the gap it belongs to; the shape after it.
TEST_F(SlotManagerTest, InsertionKeepsTheShapeAndAlternatesSides)
{
    struct Step {
        int year;
        const char* kinds;
    };
    const Step steps[] = {
        { 1900, "ESLSE" },         // the initial card, no gap given
        { 1800, "ESLSRSE" },       // first gap: new card on the left, the old one moves right
        { 2000, "ESLSRSLSE" },     // last gap: nobody changes side
        { 1850, "ESLSRSLSRSE" },   // a middle gap
        { 1801, "ESLsRSLSRSLSE" }, // 1800 | 1801: no year fits between them
    };
    Slots().CreateInitialSlots();
    for (const Step& step : steps) {
        PlaceYear(step.year);
        ExpectLayoutInvariant();
        EXPECT_EQ(Kinds(), step.kinds) << "after " << step.year;
    }
}

// Many placements in a shuffled order: the shape, the year order and the
// sides hold after every one, and each card keeps its year.
TEST_F(SlotManagerTest, LayoutInvariantHoldsAfterEveryPlacementOfAShuffledDeck)
{
    std::vector<int> years;
    for (int y = 1700; y < 2030; y += 11)
        years.push_back(y);
    std::mt19937 generator(7);
    std::shuffle(years.begin(), years.end(), generator);
    Slots().CreateInitialSlots();
    for (int year : years) {
        PlaceYear(year);
        ExpectLayoutInvariant();
        if (HasFailure())
            return;
    }
    EXPECT_EQ(Slots().GetNumCardSlots(), int(years.size()));
    EXPECT_EQ(Count(), 2 * int(years.size()) + 3);
}

TEST_F(SlotManagerTest, ReplacedSlotKeepsCardAndPlayerAndTheOtherSlotsStay)
{
    Player ann("Ann", Player::GetAvailableColor(0));
    Player bob("Bob", Player::GetAvailableColor(1));
    Slots().CreateInitialSlots();
    PlaceYear(1900);
    PlaceYear(2000, &ann);
    engine::Node* first = &Slot(2);
    engine::Node* second = &Slot(4);
    // Into the last gap: no card moves, so no slot is rebuilt.
    PlaceYear(2010, &bob);
    EXPECT_EQ(&Slot(2), first);
    EXPECT_EQ(&Slot(4), second);
    // Into the first gap: everything below moves down by two and changes side.
    PlaceYear(1800, &bob);
    ExpectLayoutInvariant();
    auto* moved = Slots().GetCardSlot(4);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetCard()->GetYear(), 1900);
    EXPECT_EQ(moved->GetPlayer(), nullptr);
    EXPECT_EQ(Slots().GetCardSlot(6)->GetPlayer(), &ann);
    EXPECT_EQ(Slots().GetCardSlot(8)->GetPlayer(), &bob);
    EXPECT_EQ(Slots().GetCardSlot(2)->GetPlayer(), &bob);
    // The old slots are gone from the container at once.
    EXPECT_EQ(Count(), 11);
    for (int i = 0; i < Count(); ++i)
        EXPECT_FALSE(Slot(i).IsDestroyed());
}

TEST_F(SlotManagerTest, GapBetweenConsecutiveYearsIsHiddenForGood)
{
    Slots().CreateInitialSlots();
    PlaceInOrder({ 1990, 1992 });
    EXPECT_EQ(Kinds(), "ESLSRSE") << "1990 | 1992 leaves room for 1991";
    PlaceYear(1991);
    // 1990 | 1991 | 1992: both gaps around the new card are impossible.
    EXPECT_EQ(Kinds(), "ESLsRsLSE");
    SlotSelectorController* hidden = Slots().GetSelector(1);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->IsShown());
    EXPECT_FALSE(hidden->selector->IsActiveSelf());
    EXPECT_FALSE(hidden->icon->IsActiveSelf());
    // Hidden gaps still count and keep their place.
    EXPECT_EQ(Slots().GetSelector(3), Slot(7).GetComponent<SlotSelectorController>());
    PlaceInOrder({ 1000, 2020 });
    EXPECT_EQ(Kinds(), "ESLSRsLsRSLSE");
    ExpectLayoutInvariant();
}

TEST_F(SlotManagerTest, SelectorColoursFollowThePlayer)
{
    Player ann("Ann", Player::GetAvailableColor(2));
    Player bob("Bob", Player::GetAvailableColor(3));
    Slots().CreateInitialSlots();
    PlaceYear(1900);       // no player: the initial card's gap keeps the neutral look
    PlaceYear(2000, &ann); // the new gap takes the placing player's colour
    auto colorsOf = [](SlotSelectorController* s) {
        return std::vector<engine::Color> { s->imageIcon->GetColor(), s->imageIconSelected->GetColor(),
            s->imageBorder->GetColor() };
    };
    const std::vector<engine::Color> neutral(3, Theme::Current().palette.disabled);
    const std::vector<engine::Color> annColors(3, ann.GetColor());
    const std::vector<engine::Color> bobColors(3, bob.GetColor());
    EXPECT_EQ(colorsOf(Slots().GetSelector(0)), neutral);
    EXPECT_EQ(colorsOf(Slots().GetSelector(1)), neutral);
    EXPECT_EQ(colorsOf(Slots().GetSelector(2)), annColors);
    Slots().UpdateSelectorsColor(bob);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(colorsOf(Slots().GetSelector(k)), bobColors) << k;
    // Card circles stay white whoever placed the card.
    EXPECT_EQ(Slots().GetCardSlot(4)->imageCircle->GetColor(), engine::Color::White());
}

TEST_F(SlotManagerTest, CardSlotShowsYearDescriptionAndCategoryColour)
{
    Slots().CreateInitialSlots();
    auto card = MakeCard(1815, Category::Id::Sports, "Waterloo");
    Slots().InsertCard(card, nullptr, nullptr);
    SlotCardController* slot = Slots().GetCardSlot(2);
    EXPECT_EQ(slot->textDate->GetText(), "1815");
    EXPECT_EQ(slot->textDescription->GetText(), "Waterloo");
    engine::Color sports = VestrelColorTools::StringToColor(Category::GetColorString(Category::Id::Sports));
    EXPECT_TRUE(VestrelColorTools::IsSameColor(slot->imagePanel->GetColor(), sports));
    EXPECT_TRUE(VestrelColorTools::IsSameColor(slot->imageRing->GetColor(), sports));
    EXPECT_EQ(slot->GetCard(), card);
}

// Chinese wraps at the panel's edge like every language, instead of lines of
// twelve shrunk into one: several lines at a readable size, a Latin name
// never cut, no line ending on an opening quote.
TEST_F(SlotManagerTest, ChineseDescriptionsWrapByCharactersAtTheirPanel)
{
    StartApp(HalcyraApp::TutorialType::None, VestrelLanguage::SimplifiedChinese);
    Slots().CreateInitialSlots();
    const std::string descriptions[] = { "滑铁卢战役爆发拿破仑在比利时战败并被流放", "史蒂夫·乔布斯发布iPod touch",
        "迭戈·马拉多纳上演“上帝之手”进球" };
    for (const std::string& description : descriptions) {
        SCOPED_TRACE(description);
        Slots().InsertCard(MakeCard(1815, Category::Id::WarAndPeace, description), nullptr, nullptr);
        engine::Text& text = *Slots().GetCardSlot(2)->textDescription;
        EXPECT_EQ(text.GetText(), description);
        EXPECT_TRUE(text.GetWrap());
        EXPECT_GE(text.GetShownFontSize(), HalcyraTheme::Current().match.timelineText.minSize);
        const engine::TextBlock& block = text.GetLayout();
        EXPECT_GE(block.lines.size(), 2u);
        for (const engine::TextLine& line : block.lines) {
            std::string shown;
            for (const engine::TextRun& run : line.runs)
                shown += run.text;
            EXPECT_FALSE(shown.ends_with("iPo") || shown.ends_with("“")) << shown;
        }
        Slots().DestroySlot(2);
    }
}

TEST_F(SlotManagerTest, EnableSelectorsDoesNothingInATutorial)
{
    struct Case {
        HalcyraApp::TutorialType mode;
        bool changes;
    };
    const Case cases[] = {
        { HalcyraApp::TutorialType::None, true },
        { HalcyraApp::TutorialType::SinglePlayer, false },
        { HalcyraApp::TutorialType::Multiplayer, false },
        { HalcyraApp::TutorialType::Tutorial, false },
    };
    for (const Case& c : cases) {
        StartApp(c.mode);
        Scroll().DestroyAllSlots();
        Slots().CreateInitialSlots();
        PlaceYear(1900);
        // The tutorial switches single gaps itself; the timeline leaves them be.
        Slots().GetFirstSelector()->SetIsEnabled(true);
        Slots().EnableSelectors(true);
        EXPECT_TRUE(Slots().GetFirstSelector()->GetIsEnabled()) << int(c.mode);
        EXPECT_EQ(Slots().GetSecondSelector()->GetIsEnabled(), c.changes) << int(c.mode);
        Slots().EnableSelectors(false);
        EXPECT_EQ(Slots().GetFirstSelector()->GetIsEnabled(), !c.changes) << int(c.mode);
        app.reset();
    }
}

TEST_F(SlotManagerTest, PressedGapReportsItsNeighboursOnceAfterItsAnimation)
{
    HalcyraAudioManager& audio = InstallAudio();
    Slots().CreateInitialSlots();
    PlaceInOrder({ 1900, 2000 });
    backend.Frame();
    struct Case {
        int selector;
        int before; // year, 0 for none
        int after;
    };
    const Case cases[] = { { 0, 0, 1900 }, { 1, 1900, 2000 }, { 2, 2000, 0 } };
    for (const Case& c : cases) {
        listener.reports.clear();
        audio.StopAllSoundEffects();
        Slots().EnableSelectors(true);
        SlotSelectorController* gap = Slots().GetSelector(c.selector);
        TapNode(*gap->selector);
        EXPECT_EQ(gap->animator->GetCurrentState(), SlotSelectorController::TRIGGER_SELECTED);
        const engine::AudioSource& source = audio.GetCommonAudioChannels()[0]->GetSource();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(source.GetClip(), audio.GetClipSelectSlot());
        // A second tap while it plays restarts it; still one report.
        TapNode(*gap->selector);
        EXPECT_TRUE(listener.reports.empty()) << "reported before the animation ended";
        driver.AdvanceTime(1);
        ASSERT_EQ(listener.reports.size(), 1u) << c.selector;
        const SlotReport& r = listener.reports[0];
        EXPECT_EQ(r.selector, gap);
        EXPECT_EQ(r.before ? r.before->GetYear() : 0, c.before);
        EXPECT_EQ(r.after ? r.after->GetYear() : 0, c.after);
    }
}

TEST_F(SlotManagerTest, DisabledOrHiddenGapIgnoresPresses)
{
    HalcyraAudioManager& audio = InstallAudio();
    Slots().CreateInitialSlots();
    PlaceInOrder({ 1990, 1991 });
    backend.Frame();
    audio.StopAllSoundEffects();
    SlotSelectorController* gap = Slots().GetFirstSelector();
    TapNode(*gap->selector);
    driver.AdvanceTime(1);
    EXPECT_TRUE(listener.reports.empty());
    EXPECT_FALSE(gap->animator->IsPlaying());
    for (auto& channel : audio.GetCommonAudioChannels())
        EXPECT_FALSE(channel->GetSource().IsPlaying());
    // The hidden gap between 1990 and 1991 cannot be tapped even when enabled.
    Slots().EnableSelectors(true);
    SlotSelectorController* hidden = Slots().GetSecondSelector();
    ASSERT_FALSE(hidden->IsShown());
    TapNode(*hidden->selector);
    driver.AdvanceTime(1);
    EXPECT_TRUE(listener.reports.empty());
}

TEST_F(SlotManagerTest, DestroySelectorsLeavesSpacersAndCards)
{
    Slots().CreateInitialSlots();
    PlaceInOrder({ 1900, 1950, 2000 });
    Slots().DestroySelectors();
    // Indices reflect the removal at once, before the frame ends.
    EXPECT_EQ(Kinds(), "ELRLE");
    EXPECT_EQ(Slots().GetFirstSelector(), nullptr);
    backend.Frame();
    EXPECT_EQ(Kinds(), "ELRLE");
}

TEST_F(SlotManagerTest, IsLeftCardSlotAlternatesOverCardIndices)
{
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(SlotManager::IsLeftCardSlot(2 * k + 2), k % 2 == 0) << "card " << k;
}

}
}
