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

// The poses above are those of the 1080 x 1920 canvas. Each canvas gets its
// own: upright, the corner stays at the same distance from the lower right
// edges and the card goes off below the window's foot; on a wide canvas
// (the timeline running across) the card is shown as large as the space
// under the header allows and minimises to the lower right corner, at the
// right end of the timeline, a little smaller than upright.
struct Poses {
    Pose center = CENTER;
    Pose corner = CORNER;
    Pose offscreen = OFFSCREEN;
    Pose intoTimeline = INTO_TIMELINE;
};
inline constexpr float ACROSS_CORNER_SCALE = 0.34f;
Poses PosesFor(engine::Vec2 canvas);

// The card's rect (canvas units) at rest in the corner, and shown large, in
// an overlay whose root is `overlayRoot` (its size picks the poses).
engine::Rect CornerRect(const engine::Node& overlayRoot);
engine::Rect CenterRect(const engine::Node& overlayRoot);

// Every animation lasts at most this long.
inline constexpr float LONGEST_ANIMATION = 0.4f;

// The overlay stretched over `parent`, wired to `interfaceGame`.
OverlayCardController& Build(engine::Node& parent, InterfaceGame* interfaceGame);

// The poses (and the minimised card's text) for a canvas of `canvas` units;
// Build attaches it as the overlay root's shape rule.
void FitToCanvas(engine::Node& overlayRoot, engine::Vec2 canvas);

// Sizes the hand-over panel for a text with or without its closing line.
void FitChangePlayer(engine::Node& panel, bool withDescEnd);

// The ten triggers on the overlay's animator, for the given poses.
void AddAnimations(engine::Animator& animator, const Poses& poses = {});

}
