// The feedback screen's controller; see InterfaceFeedback.h.
#include "framework/legal/InterfaceFeedback.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "framework/util/VestrelTools.h"

// Fills the main text with the key the application names, and answers the back key and the
// screen's buttons. Rating and writing share one path: RemoveFeedbackHeart stores the answer and
// leaves the screen, and the outside request goes out after that. Initialize runs before the scene
// is announced as started, so the text is already in place by then.
void InterfaceFeedback::Start()
{
    Initialize();
    AnnounceSceneStarted();
}

void InterfaceFeedback::Initialize()
{
    VestrelApp* app = VestrelApp::Instance();
    if (!app || !textMainDescription)
        return;
    std::string key;
    app->GetFeedbackInfo(key);
    // Bound to its key, so it follows the language like every label.
    if (auto* binding = textMainDescription->GetNode().GetComponent<TextProvider>())
        binding->SetIdText(key);
    else
        textMainDescription->GetNode().AddComponent<TextProvider>(key);
    // Written directly too, so a binding added just now does not have to reach its own Start
    // before the text shows.
    textMainDescription->SetText(TextProvider::GetText(key));
}

void InterfaceFeedback::Update()
{
    InterfaceScene::Update();
    if (IsBackKeyReleased())
        OnClickBack();
}

// The heart goes and the screen closes only once the page or the mail is
// open; when nothing could open it the player is told and stays here.
void InterfaceFeedback::OnRate()
{
    if (VestrelTools::RequestRate())
        RemoveFeedbackHeart();
    else
        VestrelTools::ShowToast(TextProvider::GetText("FeedbackRateFailed"));
}

void InterfaceFeedback::OnContact()
{
    if (VestrelTools::RequestSendEmail(TextProvider::GetText("AppEmail"), TextProvider::GetText("AppFeedbackSubject"), ""))
        RemoveFeedbackHeart();
    else
        VestrelTools::ShowToast(TextProvider::GetText("FeedbackContactFailed"));
}

void InterfaceFeedback::RemoveFeedbackHeart()
{
    if (VestrelApp* app = VestrelApp::Instance())
        app->SetShowAskFeedback(false);
    OnClickBack();
}

void InterfaceFeedback::OnClickBack()
{
    // Without an application object there is no hook to ask, so the start scene is loaded
    // directly.
    if (VestrelApp* app = VestrelApp::Instance())
        app->OnFeedbackClickBack();
    else
        VestrelApp::LoadAppScene(VestrelApp::START_SCENE_NAME);
}

void InterfaceFeedback::RemapReferences(const engine::CloneMap& map)
{
    InterfaceScene::RemapReferences(map);
    map.Remap(textMainDescription);
}
