// The match screen's pause menu: resume, a new game, back to the start
// screen, and the sound switch.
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

    // Shows the sound icon of the stored setting.
    void Start() override;

    void OnResume();
    // Leaves a tutorial that was already marked done, then opens "Categories".
    void OnNewGame();
    void OnQuitGame();
    // Switches the sound (stored at once) and its icon.
    void OnClickSound();
    void UpdateSoundIcons();

    void RemapReferences(const engine::CloneMap& map) override;
};
