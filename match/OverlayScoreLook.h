// Builds the match screen's score overlay in code: a panel over a dimmed
// screen with the player lines (multiplayer) or the solo score and the best
// score, and an OK button.
#pragma once

namespace engine {
class Node;
}
class OverlayScoreController;

namespace OverlayScoreLook {

inline constexpr const char* ROOT_NAME = "ScoreOverlay";

// The overlay stretched over `parent`, switched off.
OverlayScoreController& Build(engine::Node& parent);

// Sizes the panel to `numLines` score lines (its title, the lines and the
// button, no empty band between them); 0 gives the tall solo layout. With
// `winnerLine` the panel grows by the winner line between lines and button.
void FitPanel(engine::Node& panel, int numLines, bool winnerLine = false);

}
