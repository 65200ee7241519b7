// The icon chooser.
#include "setup/OverlayCardIconController.h"

#include "engine/layout/Layout.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "model/CardIcon.h"
#include "setup/CardIconItemController.h"

// Opening resets the whole chooser. From then on a touch runs through OnIconSelectionChange, which
// only moves the mark, and nothing reaches the caller before OnClickOk.
void OverlayCardIconController::InitializeCardIconOverlay(const std::string& currentIcon, IconCallback onIconSelected)
{
    // 1. Whom to tell, and what is marked.
    onIconSelectedCallback = std::move(onIconSelected);
    // Kept even if no item has this name: nothing is marked then, and OK without a touch hands the
    // same name back.
    lastSelectedIconName = currentIcon;

    // 2. Each opening shows every icon exactly once.
    for (auto& [name, item] : listIconItems)
        item->GetNode().Destroy();
    // The list holds bare pointers to the items just destroyed, so it must be emptied before the
    // next lookup by name.
    listIconItems.clear();
    if (content && itemTemplate) {
        for (const std::string& name : CardIcon::GetAllIconNames()) {
            CardIconItemController& item = itemTemplate(*content);
            item.GetNode().SetName(name);
            item.GetNode().SetLocalScale(1);
            item.InitializeCardIconItem(name, [this](const std::string& icon) { OnIconSelectionChange(icon); });
            item.Select(false);
            listIconItems.emplace_back(name, &item);
        }
    }

    // 3. The current icon's mark, from the top of the grid.
    if (CardIconItemController* item = GetCardIconItemController(currentIcon))
        item->Select(true);
    if (scrollView) {
        // The grid's height follows the new items only after a layout pass.
        engine::Layout::ForceUpdate();
        scrollView->StopMovement();
        scrollView->SetVerticalNormalizedPosition(1);
    }
}

CardIconItemController* OverlayCardIconController::GetCardIconItemController(const std::string& iconName) const
{
    for (const auto& [name, item] : listIconItems) {
        if (name == iconName)
            return item;
    }
    return nullptr;
}

void OverlayCardIconController::OnIconSelectionChange(const std::string& newIcon)
{
    // Touching the marked icon again keeps it marked; a touch never clears the choice.
    if (newIcon == lastSelectedIconName)
        return;
    // There is no old item to unmark when the chooser was opened with a name outside the
    // catalogue.
    if (CardIconItemController* old = GetCardIconItemController(lastSelectedIconName))
        old->Select(false);
    lastSelectedIconName = newIcon;
    if (CardIconItemController* item = GetCardIconItemController(newIcon))
        item->Select(true);
}

void OverlayCardIconController::OnClickOk()
{
    // The callback stays set after the call, until the next opening replaces it.
    if (onIconSelectedCallback)
        onIconSelectedCallback(lastSelectedIconName);
}

// Without this a copied overlay would fill and scroll the grid of the one it was copied from.
void OverlayCardIconController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(content);
    map.Remap(scrollView);
}
