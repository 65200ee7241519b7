// One row of the user card list: the card's picture, description, year and
// subcategory, a mark when its year is never dealt, the selected-for-play
// tick (stored as it changes) and the edit button.
#pragma once

#include "engine/scene/Component.h"
#include "model/UserCardStore.h"

#include <functional>
#include <memory>
#include <optional>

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
    // The tick's disc: green while it says the card plays, red while the
    // list is choosing cards to delete and this one is chosen.
    engine::Image* imageCheck = nullptr;
    // Shown when no match can deal the card's year.
    engine::Node* markNotDealt = nullptr;
    int cardIndex = -1;
    // The card as stored when the row showed it: the tick changes that card,
    // wherever another game may have moved it since.
    std::optional<UserCardStore::Stored> shownCard;
    bool choosing = false;

    // Shows `card`, stored at `index`; the tick follows the stored switch.
    void InitializeCardListItem(Card& card, int index);
    void OnClickEdit();
    // The tick's change handler: stores "yes" or "no" at once; while the
    // list chooses cards to delete, it chooses this one instead.
    void OnToggleSelectForPlay();
    // The list is choosing cards to delete (the tick then says whether this
    // one is chosen, and the edit button goes), or no longer.
    void SetChoosing(bool choosing, bool chosen);
    // Told when the player chooses or unchooses this card.
    std::function<void(int index, bool chosen)> onChosen;


    void RemapReferences(const engine::CloneMap& map) override;
};
