// The settings screen's language list: one entry per offered language, in
// the app's order, in one exclusive toggle group.
#pragma once

#include "engine/scene/Component.h"
#include "framework/text/VestrelLanguage.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ToggleGroup;
}

class LanguageToggleController;

class LanguageGroupController : public engine::ComponentOf<LanguageGroupController> {
public:
    // Set by the screen's look: the group, and the (inactive) entry template.
    engine::ToggleGroup* toggleGroup = nullptr;
    LanguageToggleController* languageToggleTemplate = nullptr;

    // The name shown for a language: its name in itself.
    virtual std::string GetLanguageLabel(VestrelLanguage language);
    // Creates the entries under this node, each told to call `onChangeLanguage`
    // after a choice.
    void FillLanguageList(const std::function<void()>& onChangeLanguage);
    // Every entry stops listening: called before the scene is left.
    void OnBeforeLoadScene();

    const std::vector<LanguageToggleController*>& GetToggleControllers() const { return toggleControllers; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::vector<LanguageToggleController*> toggleControllers;
};
