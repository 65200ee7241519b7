// One row of the user card list: the card's picture, description, year and
// subcategory, a mark when its year is never dealt, the selected-for-play
// tick (stored as it changes) and the edit button.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Image;
class Node;
class Text;
class Toggle;
}
class Card;

class CardListItemController : public engine::ComponentOf<CardListItemController> {
public:
    engine::Text* textTitle = nullptr;
    engine::Text* textYear = nullptr;
    engine::Image* imageIcon = nullptr;
    engine::Text* textSubcategory = nullptr;
    engine::Toggle* toggleSelectedForPlay = nullptr;
    engine::Node* buttonEdit = nullptr;
    // Shown when no match can deal the card's year.
    engine::Node* markNotDealt = nullptr;
    int cardIndex = -1;

    // Shows `card`, stored at `index`; the tick follows the stored switch.
    void InitializeCardListItem(Card& card, int index);
    void OnClickEdit();
    // The tick's change handler: stores "yes" or "no" at once.
    void OnToggleSelectForPlay();


    void RemapReferences(const engine::CloneMap& map) override;
};
