// No frame runs while nothing moves. A walk through the game as a player
// makes it (the tutorial step by step, a real match with its menu and score
// table to the final score, the players and their pop-up, the user cards and
// the editor, the settings, about, feedback and app screens, the gallery)
// stops after every step; once what moves has finished, the game is left
// alone for five seconds and must run no frame at all in them, as the window
// and the page then run none.
#include "WholeGameFixture.h"

#include "engine/anim/Sequence.h"
#include "model/Category.h"

using namespace wholegame;

namespace {

// Longer than anything a step sets moving, a toast's life included.
constexpr double TIME_TO_FINISH = 10;
constexpr double TIME_ALONE = 5;

class RestingFramesTest : public WholeGameFixture {
protected:
    void AfterSettle() override
    {
        backend.RunUntouched(TIME_TO_FINISH);
        int frames = backend.RunUntouched(TIME_ALONE);
        EXPECT_EQ(frames, 0) << Where() << " runs frames at rest: " << WhatMoves();
        ++checked;
    }

    // The scene, and on the match screen its state and tutorial step.
    std::string Where()
    {
        std::string where = "\"" + ActiveScene() + "\"";
        if (ActiveScene() == Scenes::GAME) {
            if (auto* screen = backend.Scenes().FindComponent<InterfaceGame>(); screen && screen->GetMatch())
                where += " in match state " + std::to_string(int(screen->GetMatch()->GetState()));
            if (!ShownStep().empty())
                where += " at tutorial step " + ShownStep();
        }
        return where;
    }

    // The nodes whose components say they are animating, and sequences that ask for frames.
    std::string WhatMoves()
    {
        std::string moving;
        std::function<void(engine::Node&, const std::string&)> visit = [&](engine::Node& node, const std::string& path) {
            if (!node.IsActiveSelf())
                return;
            for (auto& component : node.GetComponents())
                if (component->IsEnabled() && component->IsAnimating())
                    moving += " [" + path + "]";
            for (int i = 0; i < node.GetChildCount(); ++i)
                visit(node.GetChild(i), path + "/" + node.GetChild(i).GetName());
        };
        backend.Scenes().ForEachRoot([&](engine::Node& root) { visit(root, root.GetName()); });
        if (engine::Sequences::NeedsFrames())
            moving += " [a sequence waiting for frames]";
        if (std::isfinite(engine::Sequences::NextDue()))
            moving += " [a sequence waking again and again]";
        return moving.empty() ? "nothing animates; the drawing changes every frame" : moving;
    }

    int checked = 0;
};

TEST_F(RestingFramesTest, EveryStepOfAWalkThroughTheGameEndsAtRest)
{
    Launch();
    // The first play: the tutorial, each of its steps waiting for the player.
    Tap(SINGLE);
    FindGame();
    PlayTutorial();
    Tap(TUTORIAL_PLAY);
    ASSERT_EQ(ActiveScene(), Scenes::CATEGORIES);
    SlideRoundsTo(3);
    Tap(NEXT);

    // A real match: the idle timeline, the pause menu, the score table, the final score.
    PlaceInitialCardOfARealMatch();
    PlayTurn(true);
    Tap(MENU_BUTTON);
    ASSERT_TRUE(game->IsMenuShown());
    Back();
    Tap(SCORE_BUTTON);
    ASSERT_TRUE(game->IsScoreOverlayShown());
    Tap(SCORE_OK);
    PlayTurn(false);
    PlayTurn(true);
    ASSERT_EQ(State(), Match::State::Finish);
    Tap(SCORE_OK);
    FromMenu(MENU_QUIT);
    ASSERT_EQ(ActiveScene(), Scenes::START);

    // The players and their pop-up with its text field, then the own cards and the editor.
    Tap(MULTI);
    ASSERT_EQ(ActiveScene(), Scenes::PLAYERS);
    Tap(ADD_PLAYER);
    driver.Type("Ana");
    Settle();
    Tap(PLAYER_OK);
    AddPlayer("Ben");
    Tap(NEXT);
    ASSERT_EQ(ActiveScene(), Scenes::CATEGORIES);
    Tap("Canvas/Categories/" + Category::GetPreferencesName(Category::Id::User) + "/Edit");
    Tap("Canvas/List/Viewport/Content/AddCard");
    Tap("Canvas/Icon");
    Back();
    ASSERT_EQ(ActiveScene(), "EditUserCard");
    VestrelApp::LoadAppScene(Scenes::START);
    Settle();
    ASSERT_EQ(ActiveScene(), Scenes::START);

    // The framework's screens.
    Tap("Canvas/Settings");
    Tap("Canvas/About");
    Tap("Canvas/List/Viewport/Content/Entry2");
    Back();
    Back();
    Back();
    Tap("Canvas/Feedback");
    Back();
    app->LoadKnowOurAppsScene(Scenes::START);
    Settle();
    ASSERT_EQ(ActiveScene(), "Apps");
    backend.LoadScene(engine::Gallery::SCENE_NAME);
    Settle();
    EXPECT_GT(checked, 40);
}

// A player who knows the game taps each card the moment it shows, before
// it has finished coming in; the screen still comes to rest.
TEST_F(RestingFramesTest, QuickTapsOnAMatchEndAtRestToo)
{
    prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "yes");
    Launch();
    Tap(SINGLE);
    Tap(NEXT);
    FindGame();
    for (int card = 0; card < 2; ++card) {
        for (int frame = 0; frame < 120 && !driver.IsTappable(CARD_FRONT); ++frame)
            backend.Frame();
        ASSERT_TRUE(driver.Tap(CARD_FRONT)) << driver.LastError();
    }
    AfterSettle();
}

}
