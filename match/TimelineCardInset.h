// While the player chooses a gap, the minimised card rests in the lower
// corner (at the right end of a timeline that runs across): the timeline's
// view then ends above it (left of it), so no card or gap passes under it;
// at every other moment the view fills the whole timeline area. Across, the
// match-over column at the right takes the same room from the view, and the
// centre line then keeps to the middle of the view left beside it (upright,
// to the middle of what the bar leaves when the canvas is too low for it).
#pragma once

namespace engine {
class Node;
}

class TimelineCardInset {
public:
    // Between the minimised card and the timeline's view above it.
    static constexpr float MINIMISED_CARD_MARGIN = 16;
    // Upright, the centre line keeps half a card and a margin above the
    // match-over bar.
    static constexpr float LINE_CLEAR_OF_BAR = 160;

    // The timeline's scroll viewport (inside the timeline area), the card
    // overlay's root and the match-over bar; the match screen binds them once.
    void Bind(engine::Node& viewport, engine::Node& cardOverlay, engine::Node& overBar);
    // Every frame: `cardMinimised` while the player chooses.
    void Keep(bool cardMinimised);

private:
    engine::Node* viewport = nullptr;
    engine::Node* cardOverlay = nullptr;
    engine::Node* overBar = nullptr;
};
