// One tile of the categories screen: the category's picture, name, colour
// and card count, the tick that selects it (stored at once), and on the
// user's own category an edit button and a place across the whole row
// under the grid.
#pragma once

#include "engine/scene/Component.h"
#include "model/Category.h"

#include <functional>
#include <memory>

namespace engine {
class GridLayoutGroup;
class Image;
class LayoutElement;
class Node;
class Text;
class Toggle;
}

class CategoryItemController : public engine::ComponentOf<CategoryItemController> {
public:
    using CategoryAction = std::function<void(Category::Id)>;

    // Alpha bytes of a ticked and an unticked tile.
    static constexpr int SELECTED_ALPHA = 255;
    static constexpr int UNSELECTED_ALPHA = 110;

    engine::Image* imageBackground = nullptr;
    // Under the background: a dark shade of the category's colour behind a
    // light name, so a dimmed tile still reads; the page colour otherwise.
    engine::Image* imageBackdrop = nullptr;
    engine::Text* textName = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* textNumCards = nullptr;
    engine::Node* buttonEdit = nullptr;
    engine::LayoutElement* layoutElement = nullptr;
    engine::Node* rectTransform = nullptr;
    engine::Node* rectTransformNumCards = nullptr;
    engine::Toggle* checkCategory = nullptr;
    // The user's tile while there is no user card: never ticked.
    bool empty = false;
    std::shared_ptr<Category> category;
    CategoryAction onClick;
    CategoryAction onEdit;

    void InitializeWithCategory(std::shared_ptr<Category> category, CategoryAction onClick, CategoryAction onEdit,
                                int numCardsTotal, int numCardsSelected, engine::GridLayoutGroup* gridLayoutGroup);
    // The tick's change handler.
    void OnToggleValueChanged(bool selected);
    void OnClickEdit();
    void UpdateColor(bool selected);

    // "×120" when every card plays, "x3 (5)" when only 3 of 5 do.
    static std::string FormatNumCards(int numCardsTotal, int numCardsSelected);
};
