// A placed card on the timeline: its year on the centre line and its
// description and icon on a panel in the category's colour, drawn on the
// left or on the right of the line.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Image;
class Text;
}
class Card;
class Player;

class SlotCardController : public engine::ComponentOf<SlotCardController> {
public:
    // Orientation of this slot: the left-card template keeps true, the
    // right-card template is set to false.
    bool left = true;
    engine::Text* textDate = nullptr;
    engine::Text* textDescription = nullptr;
    // The year's circle on the line; always white.
    engine::Image* imageCircle = nullptr;
    engine::Image* imageIcon = nullptr;
    // Look only: the panel behind the description and the ring around the
    // year's circle take the card's category colour. Either may be missing.
    engine::Image* imagePanel = nullptr;
    engine::Image* imageRing = nullptr;

    // Stores both references. With a card, shows its year, its description
    // (wrapped at the panel's edge), its icon and its category colour. A mock slot
    // (no card) keeps the template's look apart from the white circle.
    void InitializeCard(std::shared_ptr<Card> card, const Player* player);

    const std::shared_ptr<Card>& GetCard() const { return card; }
    // The player who placed the card; nullptr for the initial card and mock slots.
    const Player* GetPlayer() const { return player; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Shared with the catalogue; the timeline never owns a card alone but
    // keeps it alive through a catalogue rebuild.
    std::shared_ptr<Card> card;
    const Player* player = nullptr;
};
