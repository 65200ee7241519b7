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
    // Upright, the centre line keeps a card slot's half and the gap under it
    // above the minimised card's place.
    static constexpr float LINE_CLEAR_OF_CARD = 250;

    // The timeline's scroll viewport (inside the timeline area), the card
    // overlay's root and the match-over bar; the match screen binds them once.
    void Bind(engine::Node& viewport, engine::Node& cardOverlay, engine::Node& overBar);
    // Every frame: `cardMinimised` while the player chooses.
    void Keep(bool cardMinimised);
    // How far above the timeline area's middle the centre line sits for the
    // minimised card (upright on a canvas lower than a phone's; else 0),
    // whether or not the card is there, so the timeline does not jump as the
    // card comes and goes. The spacers are fitted to it.
    float GetCardLineLift() const { return cardLineLift; }

private:
    engine::Node* viewport = nullptr;
    engine::Node* cardOverlay = nullptr;
    engine::Node* overBar = nullptr;
    float cardLineLift = 0;
};
