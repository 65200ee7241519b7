// The settings screen's controller: the language list, back to the start
// screen and on to the about screen. Choosing a language stores it, changes
// every label on screen at once and lets the game rebuild what it has in
// that language; leaving never changes the language.
#pragma once

#include "framework/app/InterfaceScene.h"
#include "framework/text/VestrelLanguage.h"

class LanguageGroupController;

class InterfaceSettings : public engine::ComponentOf<InterfaceSettings, InterfaceScene> {
public:
    // Set by the screen's look.
    LanguageGroupController* languageGroupController = nullptr;

    void Start() override;
    // Back key: the same as the back button.
    void Update() override;

    void OnClickBack();
    void OnClickAbout();
    // After a choice: the game's hook (VestrelApp::OnLanguageChanged).
    void OnChangeLanguage();
    // A choice made by code: the language, then OnChangeLanguage(); the
    // labels are not refreshed.
    void ChangeLanguage(VestrelLanguage language);

    void RemapReferences(const engine::CloneMap& map) override;
};
