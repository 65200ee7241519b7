// The agreement screen's controller: three panels (choose the kind of
// advertising, the partners, non-personalised advertising), every accept
// records the consent and leads to the start screen, reject records that no
// consent was given and quits. The back key walks back to the first panel
// and does nothing there: the user has to accept or reject.
#pragma once

#include "framework/app/InterfaceScene.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

class AttManager;

class InterfaceAgreement : public engine::ComponentOf<InterfaceAgreement, InterfaceScene> {
public:
    // Set by the screen's look.
    engine::Node* panelChooseAds = nullptr;
    engine::Node* panelPartners = nullptr;
    engine::Node* panelNonPersonalized = nullptr;
    engine::Node* buttonPersonalized = nullptr;
    engine::Node* buttonNonPersonalized = nullptr;
    AttManager* attManager = nullptr;
    // Where the app's name is shown.
    std::vector<engine::Text*> textAppNameHolders;

    void Start() override;
    void Update() override;

    void OnClickAcceptPersonalized();
    void AcceptPersonalized();
    void OnClickFriendlyDialogChooseAdsPersonalized();
    void OnClickAcceptNonPersonalized();
    void AcceptNonPersonalized();
    void OnClickFriendlyDialogNonPersonalizedAgree();
    void OnAdsAccepted();
    void OnClickReject();

    void OnClickFriendlyDialogChooseAdsPartners();
    void OnClickFriendlyDialogPartnersBack();
    void OnClickFriendlyDialogChooseAdsNonPersonalized();
    void OnClickFriendlyDialogNonPersonalizedBack();
    void OnClickFriendlyDialogPartnersAppPolicy();
    void OnClickFriendlyDialogNonPersonalizedAppPolicy();
    void OnClickFriendlyDialogPartnersAdMobProviders();

    // The tracking prompt's answer: "Authorized" is personalised advertising,
    // anything else non-personalised.
    void AppTransparencyTrackingModal(const std::string& message);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowOnly(engine::Node* panel);
    static void OpenUrl(const std::string& url);
};
