// The scene "Categories": the title bar, the grid of category tiles with the
// user's tile under it, the rounds slider or the warning, and the button
// that starts the match; also the tile template.
#pragma once

namespace engine {
class Node;
}
class CategoryItemController;

class CategoriesScene {
public:
    static void Build(engine::Node& sceneRoot);
    static CategoryItemController& CreateCategoryTile(engine::Node& parent);
};
