// An app row; see SlotAppController.h.
#include "framework/legal/SlotAppController.h"

#include "engine/Services.h"
#include "engine/resources/Resources.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/VestrelApp.h"

// Keeps a copy of the app's data and shows it in whichever parts the row has; a later tap reads
// the store address from that copy, not from the caller's object.
void SlotAppController::InitializeSlotApp(const AppInfo& info)
{
    appInfo = info;
    // An app without an image leaves the sprite the row already has.
    if (imageIcon && !info.image.empty())
        imageIcon->SetSprite(engine::Resources::Instance()->LoadSprite(info.image));
    if (textName)
        textName->SetText(info.name);
    if (textDescription)
        textDescription->SetText(info.description);
    if (button) {
        // Cleared first, so filling a row twice does not make one tap open the page twice.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this] { OnClick(); });
    }
}

void SlotAppController::OnClick()
{
    if (appInfo.androidUrl.empty())
        return;
    if (!engine::Services::Device().OpenURL(appInfo.androidUrl))
        VestrelApp::AddLineToLog("SlotAppController. Could not open " + appInfo.androidUrl);
}

void SlotAppController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(button);
    map.Remap(imageIcon);
    map.Remap(textName);
    map.Remap(textDescription);
}
