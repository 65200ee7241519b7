// The icon chooser over the card editor: every card picture once, in the
// catalogue's icon order, the current one marked; touching an icon moves
// the mark, OK hands the marked name back, the back key closes it unchanged.
#pragma once

#include "framework/app/PopUpController.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
class ScrollView;
}
class CardIconItemController;

class OverlayCardIconController : public engine::ComponentOf<OverlayCardIconController, PopUpController> {
public:
    using ItemTemplate = std::function<CardIconItemController&(engine::Node& parent)>;
    using IconCallback = std::function<void(const std::string& iconName)>;

    ItemTemplate itemTemplate;
    engine::Node* content = nullptr;
    engine::ScrollView* scrollView = nullptr;
    IconCallback onIconSelectedCallback;
    std::string lastSelectedIconName;
    std::vector<std::pair<std::string, CardIconItemController*>> listIconItems;

    OverlayCardIconController() { destroyWhenClosed = false; }

    // Fills the chooser afresh (the items of an earlier opening go) and
    // marks `currentIcon`.
    void InitializeCardIconOverlay(const std::string& currentIcon, IconCallback onIconSelected);
    CardIconItemController* GetCardIconItemController(const std::string& iconName) const;
    void OnIconSelectionChange(const std::string& newIcon);
    // Bound to the overlay's OK button.
    void OnClickOk();

    void RemapReferences(const engine::CloneMap& map) override;
};
