// The agreement screen's controller; see InterfaceAgreement.h.
#include "framework/legal/InterfaceAgreement.h"

#include "engine/Services.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/app/VestrelApp.h"
#include "framework/legal/AttManager.h"
#include "framework/legal/Gdpr.h"
#include "framework/text/TextProvider.h"
#include "framework/util/VestrelTools.h"

// Runs the consent choice. Start sets up the buttons and the first panel, after which the click
// handlers either switch panels through ShowOnly or record a decision through Gdpr. Both kinds of
// acceptance, and the tracking prompt's answer, save first and then meet in OnAdsAccepted, which
// loads the start screen; rejection saves and quits instead.
void InterfaceAgreement::Start()
{
    VestrelApp* app = VestrelApp::Instance();
    // 1. The app's name.
    for (engine::Text* name : textAppNameHolders)
        name->SetText(TextProvider::GetText("AppName"));
    // 2. Personalised advertising only where the app allows it; the first panel.
    if (buttonPersonalized)
        buttonPersonalized->SetActive(app && app->AllowPersonalizedAds());
    ShowOnly(panelChooseAds);
    // 3. With the system's own prompt, that prompt decides instead.
    if (buttonNonPersonalized && VestrelTools::IsIosWithAppTrackingTransparencySupport())
        buttonNonPersonalized->SetActive(false);
    // 4. The prompt's answer comes back here.
    if (attManager)
        attManager->InitializeAttManager([this](const std::string& message) { AppTransparencyTrackingModal(message); });
    AnnounceSceneStarted();
}

void InterfaceAgreement::Update()
{
    InterfaceScene::Update();
    if (!IsBackKeyReleased())
        return;
    // On the first panel neither test holds, so the key is ignored there.
    if (panelPartners && panelPartners->IsActiveSelf())
        OnClickFriendlyDialogPartnersBack();
    else if (panelNonPersonalized && panelNonPersonalized->IsActiveSelf())
        OnClickFriendlyDialogNonPersonalizedBack();
}

// Compares each panel with the wanted one, which keeps at most one of them active. Panels that are
// not set are skipped, and a null argument hides all three.
void InterfaceAgreement::ShowOnly(engine::Node* panel)
{
    for (engine::Node* candidate : { panelChooseAds, panelPartners, panelNonPersonalized }) {
        if (candidate)
            candidate->SetActive(candidate == panel);
    }
}

void InterfaceAgreement::OnClickAcceptPersonalized() { AcceptPersonalized(); }
void InterfaceAgreement::OnClickFriendlyDialogChooseAdsPersonalized() { AcceptPersonalized(); }

void InterfaceAgreement::AcceptPersonalized()
{
    // The record is written before the scene changes, so the start screen already finds the new
    // status.
    Gdpr::SaveGdprStatus(Gdpr::GdprStatus::Personalized);
    OnAdsAccepted();
}

void InterfaceAgreement::OnClickAcceptNonPersonalized() { AcceptNonPersonalized(); }
void InterfaceAgreement::OnClickFriendlyDialogNonPersonalizedAgree() { AcceptNonPersonalized(); }

void InterfaceAgreement::AcceptNonPersonalized()
{
    // Same order as for the personalised choice: save first, then leave.
    Gdpr::SaveGdprStatus(Gdpr::GdprStatus::Nonpersonalized);
    OnAdsAccepted();
}

void InterfaceAgreement::OnAdsAccepted()
{
    // The advertising facade would hear of it here; this framework shows none.
    VestrelApp::LoadAppScene(VestrelApp::START_SCENE_NAME);
}

void InterfaceAgreement::OnClickReject()
{
    // Saving Unknown replaces an earlier consent, and EnsureGdprConsent goes on asking even though
    // the current policy version is stored with it.
    Gdpr::SaveGdprStatus(Gdpr::GdprStatus::Unknown);
    engine::Services::Device().Quit();
}

void InterfaceAgreement::OnClickFriendlyDialogChooseAdsPartners() { ShowOnly(panelPartners); }
void InterfaceAgreement::OnClickFriendlyDialogPartnersBack() { ShowOnly(panelChooseAds); }
void InterfaceAgreement::OnClickFriendlyDialogChooseAdsNonPersonalized() { ShowOnly(panelNonPersonalized); }
void InterfaceAgreement::OnClickFriendlyDialogNonPersonalizedBack() { ShowOnly(panelChooseAds); }

// A failed opening only leaves a log line; the user stays on the same panel and can still decide.
void InterfaceAgreement::OpenUrl(const std::string& url)
{
    if (!engine::Services::Device().OpenURL(url))
        VestrelApp::AddLineToLog("InterfaceAgreement. Could not open " + url);
}

void InterfaceAgreement::OnClickFriendlyDialogPartnersAppPolicy()
{
    // The address comes from the application, so without an instance the click does nothing.
    if (VestrelApp* app = VestrelApp::Instance())
        OpenUrl(app->GetPrivacyPolicyUrl());
}

// Both panels offer the same policy, so this one passes the click on and the address is looked up
// in one place.
void InterfaceAgreement::OnClickFriendlyDialogNonPersonalizedAppPolicy() { OnClickFriendlyDialogPartnersAppPolicy(); }

void InterfaceAgreement::OnClickFriendlyDialogPartnersAdMobProviders()
{
    OpenUrl(TextProvider::AD_PROVIDERS_URL);
}

void InterfaceAgreement::AppTransparencyTrackingModal(const std::string& message)
{
    // The comparison is exact and case-sensitive: "Denied", an empty message or even "authorized"
    // is recorded as non-personalised, so an unexpected answer never counts as consent to
    // personalised advertising.
    Gdpr::SaveGdprStatus(message == AttManager::ResultName(AttManager::AppTransparencyTrackingModalResult::Authorized)
                             ? Gdpr::GdprStatus::Personalized
                             : Gdpr::GdprStatus::Nonpersonalized);
    OnAdsAccepted();
}

void InterfaceAgreement::RemapReferences(const engine::CloneMap& map)
{
    InterfaceScene::RemapReferences(map);
    map.Remap(panelChooseAds);
    map.Remap(panelPartners);
    map.Remap(panelNonPersonalized);
    map.Remap(buttonPersonalized);
    map.Remap(buttonNonPersonalized);
    map.Remap(attManager);
    // The loop takes each pointer by reference so that Remap changes the vector's element; a plain
    // copy would leave the clone writing to the old texts.
    for (engine::Text*& text : textAppNameHolders)
        map.Remap(text);
}
