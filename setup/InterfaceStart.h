// The start screen's controller: single player, multiplayer, the tutorial
// (offered once it was started), settings and feedback with its heart badge.
// First plays go through the tutorial match instead of the chosen mode, and
// the back key quits the game from here only.
#pragma once

#include "framework/app/InterfaceScene.h"
#include "game/HalcyraApp.h"

namespace engine {
class Node;
}

class InterfaceStart : public engine::ComponentOf<InterfaceStart, InterfaceScene> {
public:
    // A heart badge drawn on the feedback button.
    engine::Node* feedbackHeart = nullptr;
    // Shown only once the tutorial has been started.
    engine::Node* buttonTutorial = nullptr;

    void Start() override;
    void OnSceneBack() override;
    bool IsInterfaceStart() override { return true; }

    void OnClickSinglePlayer();
    void OnClickMultiplayer();
    void OnClickTutorial();
    void OnClickSettings();
    void OnClickFeedback();
    // Marks the tutorial as started (stored at once), remembers where it
    // leads when it ends and opens the match screen.
    void StartTutorial(HalcyraApp::TutorialType mode);
    // The badge shows only in the languages whose feedback texts exist.
    void ShowFeedbackHeart(bool show);
};
