// The tutorial's texts on the match screen: the step panel under the header
// (the step's text and "3/9"), and the finish panel that offers to replay
// the tutorial or to play a real match. Neither panel of the steps takes a
// touch, so the card and the gaps below stay pressable.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
class Node;
class Text;
}

class OverlayTutorialController : public engine::ComponentOf<OverlayTutorialController> {
public:
    static inline const std::string ROOT_NAME = "TutorialOverlay";

    // Set in the scene.
    engine::Node* panelFinish = nullptr;
    engine::Node* panelSteps = nullptr;
    engine::Text* textStep = nullptr;
    engine::Text* textStepIndex = nullptr;
    // Look only (may be missing): plays TRIGGER_STEP_SHOWN on the step panel
    // when a step's counter is set, so a new instruction catches the eye.
    engine::Animator* animatorSteps = nullptr;
    static constexpr const char* TRIGGER_STEP_SHOWN = "StepShown";

    // The step's text when `idText` is not empty, the counter "index+1/9"
    // when `index` is not negative; the step panel shows when `show` is set.
    // A text that points at a gap by its place ("the top circle") has a form
    // for a timeline that runs across (key + "Across"), shown on a canvas
    // wider than tall.
    void ShowStep(bool show, const std::string& idText, int index);
    // The key ShowStep shows for `idText` on a canvas of that shape.
    static std::string StepKey(const std::string& idText, bool across);
    // The step's text again for the canvas's shape (after a rotation).
    void RefreshStepText();
    // Hides the step panel (its texts stay) and shows the finish panel.
    void OnTutorialFinish();

    // Finish panel: the same tutorial again in a fresh match.
    void OnClickFinishTutorial();
    // Finish panel: leaves the tutorial for where the player was going.
    void OnClickFinishPlay();

    void RemapReferences(const engine::CloneMap& map) override;

    // The overlay stretched over `layer`, both panels hidden.
    static OverlayTutorialController& Build(engine::Node& layer);

private:
    // The step text's key as the tutorial gave it.
    std::string stepId;
};
