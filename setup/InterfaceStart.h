// The start screen's controller: single player, today's timeline,
// multiplayer, the tutorial (offered once it was started), settings,
// statistics and feedback with its heart badge; the panel with today's result
// once the day's timeline was played.
// First plays go through the tutorial match instead of the chosen mode, and
// the back key quits the game from here only.
#pragma once

#include "framework/app/InterfaceScene.h"
#include "game/HalcyraApp.h"

#include "model/MatchHistory.h"

namespace engine {
class Node;
class Text;
struct LocalDateTime;
}

class InterfaceStart : public engine::ComponentOf<InterfaceStart, InterfaceScene> {
public:
    // A heart badge drawn on the feedback button.
    engine::Node* feedbackHeart = nullptr;
    // Shown only once the tutorial has been started.
    engine::Node* buttonTutorial = nullptr;
    // Today's timeline: its button's label, and the result panel with its parts.
    engine::Text* dailyLabel = nullptr;
    engine::Node* dailyPanel = nullptr;
    engine::Text* dailyDate = nullptr;
    engine::Text* dailyScore = nullptr;
    engine::Text* dailyMarks = nullptr;
    engine::Text* dailyNext = nullptr;

    void Start() override;
    void OnSceneBack() override;
    bool IsInterfaceStart() override { return true; }

    void Update() override;
    void OnClickSinglePlayer();
    void OnClickDaily();
    void OnClickStatistics();
    void OnClickShareDaily();
    void CloseDailyResult();
    bool IsDailyResultShown() const;
    void OnClickMultiplayer();
    void OnClickTutorial();
    void OnClickSettings();
    void OnClickFeedback();
    // Marks the tutorial as started (stored at once), remembers where it
    // leads when it ends and opens the match screen.
    void StartTutorial(HalcyraApp::TutorialType mode);
    // The badge shows only in the languages whose feedback texts exist.
    void ShowFeedbackHeart(bool show);

private:
    void ShowDailyResult();
    void RefreshDaily();
    int shownMinute = -1;
};
