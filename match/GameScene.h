// The "Game" scene built in code: the timeline under a header that names
// whose turn it is, the card overlay, the score overlay and the pause menu,
// all wired to the match screen's controller.
#pragma once

#include <functional>

namespace engine {
class Node;
}
class InterfaceGame;
class OverlayTutorialController;

namespace GameScene {

inline constexpr const char* CANVAS_NAME = "Canvas";
inline constexpr const char* HEADER_NAME = "Header";
inline constexpr const char* TIMELINE_AREA_NAME = "TimelineArea";
// An empty layer over the card overlay and under the menus, for the
// tutorial's texts.
inline constexpr const char* TUTORIAL_LAYER_NAME = "TutorialLayer";
inline constexpr float HEADER_HEIGHT = 170;

// Builds the tutorial's overlay into its layer; may return nullptr.
using TutorialOverlayBuilder = std::function<OverlayTutorialController*(engine::Node& layer, InterfaceGame& interfaceGame)>;

// Registers the builder under "Game" (idempotent).
void Register();
// Builds the scene into a scene root.
void Build(engine::Node& sceneRoot);
// The tutorial adds its overlay through this; the scene builds without one.
void SetTutorialOverlayBuilder(TutorialOverlayBuilder builder);

}
