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
// On a canvas lower than the tall panel (`canvasHeight`, the current
// canvas's when 0) the panel is as tall as the canvas allows: the lines
// shrink together when they do not fit, a solo panel shows its two scores
// side by side.
void FitPanel(engine::Node& panel, int numLines, bool winnerLine = false, float canvasHeight = 0);

}
