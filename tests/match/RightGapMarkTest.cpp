// After a wrong verdict the gap where the card belonged is marked: on the
// right gap, clear of the large card, inside the timeline, and gone within a
// second and with the card.
#include "GameScreenTestSupport.h"

#include "match/RightGapMark.h"

using namespace gamescreentest;

namespace {

class RightGapMarkTest : public GameScreenFixture { };

TEST_F(RightGapMarkTest, AWrongPlacementMarksTheRightGapAboveTheCard)
{
    Config().SetNumRounds(6);
    StartGame();
    PlaceInitialCard();
    for (int turn = 0; turn < 3; ++turn)
        PlayTurn(true);

    // A wrong choice, as far from the right gap as the timeline allows.
    TouchOverlay();
    Settle();
    SlotSelectorController* right = FindGap(true);
    ASSERT_NE(right, nullptr);
    int rightIndex = right->GetNode().GetSiblingIndex();
    SlotSelectorController* wrong = nullptr;
    int farthest = 0;
    for (int i = 1; i < Count() - 1; i += 2) {
        auto* gap = Slot(i).GetComponent<SlotSelectorController>();
        if (gap && gap->IsShown() && std::abs(i - rightIndex) > farthest) {
            wrong = gap;
            farthest = std::abs(i - rightIndex);
        }
    }
    ASSERT_NE(wrong, nullptr);
    auto* mark = driver.Find<RightGapMark>("Canvas/CardOverlay/RightGapMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->GetNode().IsActiveInHierarchy()) << "no mark before a verdict";
    TapGap(*wrong);
    driver.AdvanceTime(0.75f);
    ASSERT_EQ(State(), Match::State::Incorrect);

    ASSERT_TRUE(mark->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(mark->GetTarget(), &right->GetNode());
    EXPECT_GT(mark->GetNode().GetWorldAlpha(), 0.9f);
    engine::Rect ring = mark->GetNode().GetWorldRect();
    engine::Rect gap = right->GetNode().GetWorldRect();
    EXPECT_NEAR(ring.Center().x, gap.Center().x, 1);
    EXPECT_NEAR(ring.Center().y, gap.Center().y, 1);
    // Clear of the card showing the verdict, inside the timeline below the header.
    engine::Rect card = Find(CARD_BACK)->GetWorldRect();
    EXPECT_TRUE(ring.Intersect(card).Empty()) << "ring y " << ring.y << ".." << ring.YMax() << ", card top " << card.YMax();
    engine::Rect view = game->GetRtViewport()->GetWorldRect();
    EXPECT_TRUE(ring.Intersect(view).width == ring.width && ring.Intersect(view).height == ring.height)
        << "ring y " << ring.y << ".." << ring.YMax() << ", view top " << view.YMax();
    // Drawn above the dimming, below the card.
    int markIndex = mark->GetNode().GetSiblingIndex();
    EXPECT_GT(markIndex, Find("Canvas/CardOverlay/ImageOverlay")->GetSiblingIndex());
    EXPECT_LT(markIndex, Find("Canvas/CardOverlay/Card")->GetSiblingIndex());

    driver.AdvanceTime(RightGapMark::DURATION);
    EXPECT_LT(mark->GetNode().GetWorldAlpha(), 0.01f) << "the mark lasts at most a second";
    TouchOverlay();
    Settle();
    EXPECT_FALSE(mark->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(mark->GetTarget(), nullptr);
}

// Frame by frame from the touch that sends the verdict card away: the time
// the short timeline's mark is shown strongly, with nothing drawn over it
// (the card, the dimming, the next card or the hand-over, the header).
float SecondsMarkSeenInTheOpen(engine::TestDriver& driver, const std::string& markPath,
    float seconds, engine::Node*& target)
{
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width - 1 && b.x < a.x + a.width - 1 && a.y < b.YMax() - 1 && b.y < a.YMax() - 1;
    };
    auto* mark = driver.Find<RightGapMark>(markPath);
    if (!mark)
        return 0;
    float seen = 0;
    const float step = engine::HeadlessBackend::FRAME_TIME;
    for (float t = 0; t < seconds; t += step) {
        driver.AdvanceFrames(1);
        engine::Node& node = mark->GetNode();
        if (!node.IsActiveInHierarchy() || node.GetWorldAlpha() < 0.5f)
            continue;
        if (mark->GetTarget())
            target = mark->GetTarget();
        engine::Rect ring = node.GetWorldRect();
        bool covered = false;
        for (const char* path : { "Canvas/CardOverlay/Card", "Canvas/CardOverlay/ChangePlayer", "Canvas/Header" }) {
            engine::Node* over = driver.Find(path);
            if (over && over->IsActiveInHierarchy() && over->GetWorldAlpha() > 0.05f && overlap(ring, over->GetWorldRect()))
                covered = true;
        }
        if (engine::Node* dim = driver.Find(TOUCH_AREA); dim && dim->IsActiveInHierarchy() && dim->GetWorldAlpha() > 0.3f)
            covered = true;
        if (!covered)
            seen += step;
    }
    return seen;
}

TEST_F(RightGapMarkTest, ATimelineTooShortToScrollShowsTheMarkInTheOpenAsTheCardLeaves)
{
    // Solo (the next card comes at once) and two players (the hand-over comes).
    for (bool solo : { true, false }) {
        SCOPED_TRACE(solo ? "solo" : "two players");
        if (!solo)
            SetUpMultiplayer({ "Ana", "Bo" }, 3);
        StartGame();
        PlaceInitialCard();
        if (!solo) {
            TouchOverlay(); // the hand-over to the first player
            Settle();
        }
        TouchOverlay();
        Settle();
        SlotSelectorController* right = FindGap(true);
        ASSERT_NE(right, nullptr);
        TapGap(*FindGap(false));
        driver.AdvanceTime(0.5f);
        ASSERT_EQ(State(), Match::State::Incorrect);
        // Both gaps sit behind the large card: nothing is marked under it.
        EXPECT_FALSE(IsShown("Canvas/CardOverlay/RightGapMark"));
        const std::string MARK = "Canvas/TimelineArea/Timeline/TimelineGapMark";
        EXPECT_FALSE(IsShown(MARK));
        TouchOverlay();
        engine::Node* target = nullptr;
        float seen = SecondsMarkSeenInTheOpen(driver, MARK, 1.5f, target);
        EXPECT_EQ(target, &right->GetNode());
        EXPECT_GE(seen, 0.5f * RightGapMark::DURATION) << "seen in the open for " << seen << " s";
        EXPECT_FALSE(IsShown(MARK)) << "gone within its second";
        // The turn went on by itself: the next card or the hand-over.
        EXPECT_EQ(State(), solo ? Match::State::ShowingCard : Match::State::ChangePlayer);
    }
}

TEST_F(RightGapMarkTest, EnterWhileTheMarkIsHeldMovesOnAtOnce)
{
    StartGame();
    PlaceInitialCard();
    TouchOverlay();
    Settle();
    TapGap(*FindGap(false));
    driver.AdvanceTime(0.5f);
    ASSERT_EQ(State(), Match::State::Incorrect);
    TouchOverlay();
    // Just past the card's exit, while the mark is still shown.
    driver.AdvanceTime(0.45f);
    ASSERT_EQ(State(), Match::State::Incorrect) << "the turn waits for the mark";
    driver.PressKey(engine::Key::Enter);
    EXPECT_EQ(State(), Match::State::ShowingCard);
}

TEST_F(RightGapMarkTest, ARightPlacementMarksNothing)
{
    StartGame();
    PlaceInitialCard();
    TouchOverlay();
    Settle();
    TapGap(*FindGap(true));
    driver.AdvanceTime(0.5f);
    ASSERT_EQ(State(), Match::State::Correct);
    EXPECT_FALSE(IsShown("Canvas/CardOverlay/RightGapMark"));
}

}
