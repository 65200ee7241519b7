// What the match screen tells the tutorial and what changes on screen in a
// tutorial match: the start hooks in order, every state (inner ones first),
// the ends of minimise and maximise, the tutorial header, an empty round
// line, and a finish that leaves the screen to the tutorial.
#include "GameScreenTestSupport.h"

#include "framework/ui/Theme.h"
#include "framework/util/VestrelColorTools.h"
#include "match/InterfaceGameTutorial.h"

using namespace gamescreentest;

namespace {

// Stands in for the tutorial: notes every call, and, like the real one,
// hides the score button when it starts.
class RecordingTutorial : public InterfaceGameTutorial {
public:
    void StartTutorial(InterfaceGame& interfaceGame) override
    {
        calls.push_back("start");
        interfaceGame.HideScoreButton();
    }
    void DestroyTutorial() override { calls.push_back("destroy"); }
    void OnStateChanged(MatchState state) override { calls.push_back("state " + std::to_string(int(state))); }
    void OnCardMaximized() override { calls.push_back("maximized"); }
    void OnCardMinimized() override { calls.push_back("minimized"); }

    std::vector<std::string> calls;
};

std::string StateCall(MatchState state)
{
    return "state " + std::to_string(int(state));
}

class InterfaceGameTutorialTest : public GameScreenFixture {
protected:
    InterfaceGameTutorialTest() { InterfaceGameTutorial::Install(&tutorial); }
    ~InterfaceGameTutorialTest() override { InterfaceGameTutorial::Install(nullptr); }

    RecordingTutorial tutorial;
};

TEST_F(InterfaceGameTutorialTest, OutsideATutorialTheHooksStillHearEveryStep)
{
    StartGame();
    // Stopped, never started; the match's Start reports after the InitialCard it entered.
    EXPECT_EQ(tutorial.calls, (std::vector<std::string> { "destroy", StateCall(MatchState::InitialCard), StateCall(MatchState::Start) }));
    EXPECT_TRUE(game->GetSceneParts().scoreButton->IsActiveSelf());

    tutorial.calls.clear();
    PlaceInitialCard();
    TouchOverlay();
    Settle();
    TouchOverlay();
    Settle();
    EXPECT_EQ(tutorial.calls, (std::vector<std::string> { StateCall(MatchState::ShowingCard), StateCall(MatchState::ChangePlayer),
                                   StateCall(MatchState::Select), "minimized", "maximized" }));
}

TEST_F(InterfaceGameTutorialTest, ATutorialMatchEndsWithoutScoresAndKeepsTheScreenForTheTutorial)
{
    app->SetTutorialMode(HalcyraApp::TutorialType::Tutorial);
    StartGame();
    ASSERT_GE(tutorial.calls.size(), 2u);
    EXPECT_EQ(tutorial.calls[0], "destroy");
    EXPECT_EQ(tutorial.calls[1], "start");
    EXPECT_FALSE(game->GetSceneParts().scoreButton->IsActiveSelf());
    EXPECT_EQ(HeaderName(), TextProvider::GetText("GameTutorial"));
    EXPECT_TRUE(VestrelColorTools::IsSameColor(game->GetSceneParts().headerPlayerColor->GetColor(), Theme::Current().palette.accent));
    EXPECT_EQ(CardOverlay().textRound->GetText(), "");

    PlaceInitialCard();
    // Two turns of the tutorial deck; the match never enables the gaps in a
    // tutorial, so the test does what the tutorial's steps do.
    for (bool correct : { false, true }) {
        ASSERT_EQ(State(), Match::State::ShowingCard);
        EXPECT_EQ(CardOverlay().textRound->GetText(), "");
        TouchOverlay();
        Settle();
        SlotSelectorController* gap = FindGap(correct);
        ASSERT_NE(gap, nullptr);
        EXPECT_FALSE(gap->GetIsEnabled());
        gap->SetIsEnabled(true);
        TapGap(*gap);
        Settle();
        TouchOverlay();
        Settle();
    }

    ASSERT_EQ(State(), Match::State::Finish);
    // ChangePlayer found the deck empty and entered Finish from inside.
    ASSERT_GE(tutorial.calls.size(), 2u);
    EXPECT_EQ(tutorial.calls[tutorial.calls.size() - 2], StateCall(MatchState::Finish));
    EXPECT_EQ(tutorial.calls.back(), StateCall(MatchState::ChangePlayer));
    EXPECT_FALSE(game->IsScoreOverlayShown());
    EXPECT_TRUE(game->GetSceneParts().overlayCardController->GetNode().IsActiveSelf());
    EXPECT_NE(Slots().GetFirstSelector(), nullptr);
    EXPECT_EQ(HalcyraApp::GetHiScore(GameMode::Id::SoloStandard), 0);
}

}
