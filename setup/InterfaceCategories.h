// The categories screen's controller: the catalogue rebuilt on opening, a
// tile per category with its count, ticks stored at once, the rounds slider
// limited by the years the chosen cards cover (or a warning when they cannot
// fill two rounds), and the button that starts the match.
#pragma once

#include "framework/app/InterfaceScene.h"
#include "model/Category.h"

#include <functional>
#include <vector>

namespace engine {
class GridLayoutGroup;
class Node;
class Slider;
class Text;
}
class CategoryItemController;

class InterfaceCategories : public engine::ComponentOf<InterfaceCategories, InterfaceScene> {
public:
    static constexpr int MIN_CATEGORY_COUNT = 1;
    // Makes one tile as the last child of the given parent.
    using TileTemplate = std::function<CategoryItemController&(engine::Node& parent)>;

    engine::Node* containerCategories = nullptr;
    TileTemplate tileTemplate;
    engine::Node* buttonOk = nullptr;
    std::vector<CategoryItemController*> categoryItemControllers;
    engine::Slider* sliderRounds = nullptr;
    engine::Text* textNumRounds = nullptr;
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    engine::Node* numRoundsWrapper = nullptr;
    engine::Node* warningMessage = nullptr;

    void Start() override;
    void OnSceneBack() override { OnClickBack(); }

    void OnClickNext();
    // Back to the players in multiplayer mode, else to the start screen.
    void OnClickBack();
    void OnClickCategory(Category::Id id);
    void OnEditCategory(Category::Id id);
    void UpdateNextButtonState();
    void UpdateSliderLimits();
    void OnSliderRoundsChanged();
};
