// One picture of the icon chooser.
#include "setup/CardIconItemController.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "model/Tools.h"

// Holds the name and callback of one picture and reports that name on a click. The click leaves
// the mark alone, so the callback's owner has to call Select on the old and new items.
void CardIconItemController::InitializeCardIconItem(const std::string& name, SelectionCallback onIconSelectionChange)
{
    iconName = name;
    onIconSelectionChangeCallback = std::move(onIconSelectionChange);
    if (imageIcon)
        imageIcon->SetSprite(Tools::LoadIcon(iconName));
}

void CardIconItemController::OnClickIcon()
{
    if (onIconSelectionChangeCallback)
        onIconSelectionChangeCallback(iconName);
}

void CardIconItemController::Select(bool select)
{
    if (imageSelected)
        imageSelected->SetEnabled(select);
}

void CardIconItemController::RemapReferences(const engine::CloneMap& map)
{
    // Both pointers refer to images in the scene tree, so a cloned item needs them redirected.
    map.Remap(imageIcon);
    map.Remap(imageSelected);
}
