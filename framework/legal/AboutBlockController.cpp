// One about entry; see AboutBlockController.h.
#include "framework/legal/AboutBlockController.h"

#include "engine/Services.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/app/VestrelApp.h"
#include "framework/ui/Theme.h"
#include "framework/util/VestrelColorTools.h"

// Shows one AboutBlock on a cloned label and button and routes the taps on it. InitializeBlock
// keeps its own copy of the block, which OnClick reads later, so the block passed in need not live
// on. In a clone, RemapReferences has to come before Awake, because Awake binds whichever button
// the pointer then names.
std::string AboutBlockController::ThemedLinks(const std::string& text)
{
    static const std::string AQUA = "<color=aqua>";
    std::string themed = "<color=#" + VestrelColorTools::ColorToString(Theme::Current().palette.link) + ">";
    std::string result = text;
    // The search resumes behind the inserted tag, so replaced links are not scanned again.
    for (std::size_t at = result.find(AQUA); at != std::string::npos; at = result.find(AQUA, at + themed.size()))
        result.replace(at, AQUA.size(), themed);
    return result;
}

void AboutBlockController::InitializeBlock(const AboutBlock& block, ShowDetails showDetails)
{
    aboutBlock = block;
    onShowDetails = std::move(showDetails);
    if (text)
        text->SetText(ThemedLinks(block.GetText()));
}

void AboutBlockController::OnClick()
{
    if (!aboutBlock)
        return;
    if (!aboutBlock->GetDetailsText().empty()) {
        // Details without a callback do nothing, and the address is not tried either: the branch
        // below needs an empty details text.
        if (onShowDetails)
            onShowDetails(aboutBlock->GetDetailsText());
    } else if (!aboutBlock->GetUrl().empty()) {
        if (!engine::Services::Device().OpenURL(aboutBlock->GetUrl()))
            VestrelApp::AddLineToLog("AboutBlockController. Could not open " + aboutBlock->GetUrl());
    }
}

void AboutBlockController::Awake()
{
    // Bound per entry, after the template was copied.
    if (button)
        button->OnClick().AddListener([this] { OnClick(); });
}

void AboutBlockController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(text);
    map.Remap(button);
}
