// One language entry; see LanguageToggleController.h.
#include "framework/text/LanguageToggleController.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/app/ShellPlatform.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"

// Turns a tap on a language entry into a change of the app's language. A tap on the name only
// switches the toggle on, so both kinds of tap end in OnValueChanged, which does the work. The
// isEnabled flag gates that method: it is false until Initialize has finished and again after
// DisableCallback.
void LanguageToggleController::Awake()
{
    // Bound per entry, after the template was copied.
    if (toggle)
        toggle->OnValueChanged().AddListener([this](bool on) { OnValueChanged(on); });
    if (buttonLabel)
        buttonLabel->OnClick().AddListener([this] { OnClickLabel(); });
}

void LanguageToggleController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(toggle);
    map.Remap(textLabel);
    map.Remap(buttonLabel);
}

void LanguageToggleController::Initialize(engine::Node& transformParent, engine::ToggleGroup& toggleGroup,
                                          VestrelLanguage language, const std::string& languageLabel,
                                          std::function<void()> onChangeLanguage)
{
    engine::Node& node = GetNode();
    node.SetParent(transformParent);
    node.SetLocalScale({ 1, 1 });
    this->language = language;
    VestrelApp* app = VestrelApp::Instance();
    if (toggle) {
        toggle->SetGroup(&toggleGroup);
        // On a new entry isEnabled is still false here, so a change event raised by marking the
        // current language is ignored.
        toggle->SetIsOn(app && app->GetLanguage() == language);
    }
    if (textLabel)
        textLabel->SetText(languageLabel);
    onChangeLanguageCallback = std::move(onChangeLanguage);
    isEnabled = true;
}

void LanguageToggleController::OnClickLabel()
{
    if (toggle)
        toggle->SetIsOn(true);
}

void LanguageToggleController::OnValueChanged(bool newValue)
{
    // One choice in an exclusive group gives two changes, the old entry off and the new one on;
    // acting on the second alone sets the language once.
    if (!isEnabled || !newValue)
        return;
    VestrelApp* app = VestrelApp::Instance();
    if (!app)
        return;
    app->SetLanguage(language);
    std::vector<TextProvider*> labels;
    // Labels are gathered from all roots of the scene, not just from the list's own branch.
    for (engine::Node* root : ShellPlatform::Get().GetSceneRoots()) {
        std::vector<TextProvider*> found = TextProvider::FindAll(*root);
        labels.insert(labels.end(), found.begin(), found.end());
    }
    VestrelLanguageTools::ReloadSceneTexts(labels);
    if (onChangeLanguageCallback)
        onChangeLanguageCallback();
}
