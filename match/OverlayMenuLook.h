// Builds the match screen's pause menu in code: resume, new game, back to
// the start screen, and the sound switch, on a panel over a dimmed screen.
#pragma once

namespace engine {
class Node;
}
class InterfaceGame;
class OverlayMenuController;

namespace OverlayMenuLook {

inline constexpr const char* ROOT_NAME = "MenuOverlay";

// The menu stretched over `parent`, switched off.
OverlayMenuController& Build(engine::Node& parent, InterfaceGame* interfaceGame);

}
