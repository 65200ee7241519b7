// The language list; see LanguageGroupController.h.
#include "framework/text/LanguageGroupController.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/LanguageToggleController.h"
#include "framework/text/TextProvider.h"

// The application is asked first, so it can decide the name; TextProvider's name serves while no
// application exists.
std::string LanguageGroupController::GetLanguageLabel(VestrelLanguage language)
{
    VestrelApp* app = VestrelApp::Instance();
    return app ? app->GetLanguageLabel(language) : TextProvider::GetLanguageName(language);
}

void LanguageGroupController::FillLanguageList(const std::function<void()>& onChangeLanguage)
{
    // With either reference unset the list stays empty.
    if (!languageToggleTemplate || !toggleGroup)
        return;
    for (const VestrelApp::LanguagePair& pair : VestrelApp::GetAvailableLanguages()) {
        engine::Node& copy = engine::Node::Instantiate(languageToggleTemplate->GetNode(), GetNode());
        copy.SetName("Language_" + pair.first);
        // The template is inactive, so its copy has to be switched on to show.
        copy.SetActive(true);
        auto* entry = copy.GetComponent<LanguageToggleController>();
        entry->Initialize(GetNode(), *toggleGroup, pair.second, GetLanguageLabel(pair.second), onChangeLanguage);
        // Kept so that OnBeforeLoadScene() can reach the entry later. Nothing here empties the
        // vector, so a second fill would add a second set of entries after the first.
        toggleControllers.push_back(entry);
    }
}

void LanguageGroupController::OnBeforeLoadScene()
{
    // The entries stay in place and keep their state; just their listening flag is cleared.
    for (LanguageToggleController* entry : toggleControllers)
        entry->DisableCallback();
}

void LanguageGroupController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(toggleGroup);
    map.Remap(languageToggleTemplate);
}
