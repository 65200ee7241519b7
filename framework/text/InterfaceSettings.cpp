// The settings screen's controller; see InterfaceSettings.h.
#include "framework/text/InterfaceSettings.h"

#include "engine/scene/CloneMap.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/LanguageGroupController.h"

// Gives the language list a callback into this screen, and takes both ways out, back and about,
// through the list's shutdown before the next scene is loaded. A choice in the list arrives at
// OnChangeLanguage with the language already set, while ChangeLanguage sets it itself and then
// joins the same path.
void InterfaceSettings::Start()
{
    if (languageGroupController)
        languageGroupController->FillLanguageList([this] { OnChangeLanguage(); });
    AnnounceSceneStarted();
}

void InterfaceSettings::Update()
{
    InterfaceScene::Update();
    if (IsBackKeyReleased())
        OnClickBack();
}

void InterfaceSettings::OnClickBack()
{
    if (languageGroupController)
        languageGroupController->OnBeforeLoadScene();
    VestrelApp::LoadAppScene(VestrelApp::START_SCENE_NAME);
}

void InterfaceSettings::OnClickAbout()
{
    if (languageGroupController)
        languageGroupController->OnBeforeLoadScene();
    VestrelApp::LoadAppScene(VestrelApp::ABOUT_SCENE_NAME);
}

void InterfaceSettings::OnChangeLanguage()
{
    if (VestrelApp* app = VestrelApp::Instance())
        app->OnLanguageChanged();
}

void InterfaceSettings::ChangeLanguage(VestrelLanguage language)
{
    // Set before the hook runs, so that the game rebuilds its texts in the new language.
    if (VestrelApp* app = VestrelApp::Instance())
        app->SetLanguage(language);
    OnChangeLanguage();
}

void InterfaceSettings::RemapReferences(const engine::CloneMap& map)
{
    InterfaceScene::RemapReferences(map);
    map.Remap(languageGroupController);
}
