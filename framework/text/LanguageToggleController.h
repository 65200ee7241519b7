// One entry of the settings screen's language list: a toggle of the list's
// exclusive group and the language's name in its own script. Setting the
// entry up never counts as a choice; tapping it afterwards does.
#pragma once

#include "engine/scene/Component.h"
#include "framework/text/VestrelLanguage.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Node;
class Text;
class Toggle;
class ToggleGroup;
}

class LanguageToggleController : public engine::ComponentOf<LanguageToggleController> {
public:
    // Parts of the entry template, set by its look.
    engine::Toggle* toggle = nullptr;
    engine::Text* textLabel = nullptr;
    engine::Button* buttonLabel = nullptr;

    // In this order: placed under `transformParent` at scale 1, joins the
    // group, switched on exactly when `language` is the current one, shows
    // `languageLabel`, keeps the callback, and only then listens.
    void Initialize(engine::Node& transformParent, engine::ToggleGroup& toggleGroup, VestrelLanguage language,
                    const std::string& languageLabel, std::function<void()> onChangeLanguage);

    // The label was tapped: switches this entry's toggle on.
    void OnClickLabel();
    // The toggle changed. Switching on a listening entry makes its language the
    // current one (stored at once), refreshes every label of the scene, then
    // tells the screen; switching off is ignored.
    void OnValueChanged(bool newValue);
    // Stops listening, so the toggles switching off while the scene closes change nothing.
    void DisableCallback() { isEnabled = false; }

    VestrelLanguage GetLanguage() const { return language; }
    bool IsEnabled() const { return isEnabled; }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    VestrelLanguage language = VestrelLanguage::English;
    std::function<void()> onChangeLanguageCallback;
    bool isEnabled = false;
};
