// Builds the match screen's card overlay in code: the dimming area that
// catches touches, the card (front in the category's colour with the large
// picture, back with the year and the verdict), the hand-over panel, and the
// overlay's animations with their triggers.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class AnimationClip;
class Animator;
class Node;
}
class InterfaceGame;
class OverlayCardController;

namespace OverlayCardLook {

inline constexpr const char* ROOT_NAME = "CardOverlay";

// Where the card rests: shown large, minimised to the lower right corner
// (the timeline's view then ends above it, see CornerRect), before it
// enters, and as it goes into the timeline. Minimised, the card shows its
// description alone in type large enough to read at the corner's scale.
struct Pose {
    engine::Vec2 position;
    float scale = 1;
    float rotation = 0;
    float alpha = 1;
};
inline constexpr Pose CENTER { { 0, -70 }, 1, 0, 1 };
inline constexpr Pose CORNER { { 352, -706 }, 0.4f, 0, 1 };
inline constexpr Pose OFFSCREEN { { 0, -1750 }, 1, -6, 1 };
inline constexpr Pose INTO_TIMELINE { { 0, -90 }, 0.12f, 0, 0 };

// The card's size at scale 1.
inline constexpr engine::Vec2 CARD_SIZE { 740, 1060 };

// The card's rect (canvas units) at rest in the corner, in an overlay whose
// root is `overlayRoot`.
engine::Rect CornerRect(const engine::Node& overlayRoot);

// Every animation lasts at most this long.
inline constexpr float LONGEST_ANIMATION = 0.4f;

// The overlay stretched over `parent`, wired to `interfaceGame`.
OverlayCardController& Build(engine::Node& parent, InterfaceGame* interfaceGame);

// Sizes the hand-over panel for a text with or without its closing line.
void FitChangePlayer(engine::Node& panel, bool withDescEnd);

// The ten triggers on the overlay's animator.
void AddAnimations(engine::Animator& animator);

}
