// One picture of the icon chooser: touching it moves the chooser's mark here.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Image;
}

class CardIconItemController : public engine::ComponentOf<CardIconItemController> {
public:
    using SelectionCallback = std::function<void(const std::string& iconName)>;

    engine::Image* imageIcon = nullptr;
    // The selection mark, enabled on the chosen icon only.
    engine::Image* imageSelected = nullptr;
    std::string iconName;
    SelectionCallback onIconSelectionChangeCallback;

    void InitializeCardIconItem(const std::string& name, SelectionCallback onIconSelectionChange);
    // Bound to the item.
    void OnClickIcon();
    void Select(bool select);

    void RemapReferences(const engine::CloneMap& map) override;
};
