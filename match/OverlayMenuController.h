// The match screen's pause menu: resume, a new game, back to the start
// screen, and the sound switch. Leaving a multiplayer match that is under
// way asks once first.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

class InterfaceGame;

class OverlayMenuController : public engine::ComponentOf<OverlayMenuController> {
public:
    // Set in the scene.
    InterfaceGame* interfaceGame = nullptr;
    engine::Node* soundOn = nullptr;
    engine::Node* soundOff = nullptr;
    engine::Node* confirm = nullptr; // the leave question, over the menu's buttons

    // Shows the sound icon of the stored setting.
    void Start() override;

    void OnResume();
    // Leaves a tutorial that was already marked done, then opens "Categories".
    void OnNewGame();
    void OnQuitGame();
    // The leave question's answers.
    void ConfirmLeave();
    void CancelLeave();
    bool IsConfirmShown() const;
    // Switches the sound (stored at once) and its icon.
    void OnClickSound();
    void UpdateSoundIcons();

    void RemapReferences(const engine::CloneMap& map) override;

private:
    enum class Leave { None, NewGame, Quit };
    // Asks first when a multiplayer match is under way; otherwise leaves.
    void Leave(Leave to);
    void LeaveNow(enum Leave to);
    enum Leave pending = Leave::None;
};
