// Builds the "UserCardList" scene: the title bar, the scrolling list of
// card rows with the add button after them, the drop hint, Export and OK.
#pragma once

namespace engine {
class Node;
}
class AddUserCardButtonController;
class CardListItemController;

class UserCardListScene {
public:
    static void Build(engine::Node& sceneRoot);
    // The row template: a row as the last child of `parent`.
    static CardListItemController& CreateCardRow(engine::Node& parent);
    static AddUserCardButtonController& CreateAddButton(engine::Node& parent);
};
