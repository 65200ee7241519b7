// The screen base: main canvas, pop-up stack and back-key step.
#include "framework/app/InterfaceScene.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "framework/app/PopUpController.h"
#include "framework/app/ShellPlatform.h"
#include "framework/app/VestrelApp.h"

#include <algorithm>

InterfaceScene::InterfaceScene(const InterfaceScene& other)
    : engine::ComponentBase<InterfaceScene>(other)
    , mainCanvas(other.mainCanvas)
{
}

InterfaceScene::~InterfaceScene()
{
    // Freed without OnDestroy (a test dropping its tree): still never leave
    // the application or a pop-up pointing here.
    InterfaceScene::OnDestroy();
}

void InterfaceScene::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(mainCanvas);
}

void InterfaceScene::Update()
{
    if (!IsBackKeyReleased())
        return;
    if (IsPopUpVisible())
        CancelCurrentPopUp();
    else
        OnSceneBack();
}

void InterfaceScene::OnDestroy()
{
    for (PopUpController* popUp : popUps)
        popUp->interfaceScene = nullptr;
    popUps.clear();
    VestrelApp* app = VestrelApp::Instance();
    if (app && app->GetCurrentInterfaceScene() == this)
        app->SetCurrentInterfaceScene(nullptr);
}

engine::Node* InterfaceScene::GetMainCanvas() const
{
    if (mainCanvas)
        return mainCanvas;
    return ShellPlatform::Get().FindFirstCanvas();
}

void InterfaceScene::AnnounceSceneStarted()
{
    if (VestrelApp* app = VestrelApp::Instance())
        app->OnSceneStarted(this);
}

bool InterfaceScene::IsBackKeyReleased()
{
    return ShellPlatform::Get().IsBackKeyReleased();
}

void InterfaceScene::CancelCurrentPopUp()
{
    if (popUps.empty())
        return;
    PopUpController* top = popUps.back();
    if (!top->IsCancelablePopUp())
        return;
    top->OnBeforePopUpClosed(false);
    top->ClosePopUp();
}

void InterfaceScene::RegisterPopUp(PopUpController* popUp)
{
    assert(popUp && "registering no pop-up");
    // A second ShowPopUp of an open pop-up (a double tap on its opener) must
    // not need two closes.
    if (std::find(popUps.begin(), popUps.end(), popUp) != popUps.end())
        return;
    popUps.push_back(popUp);
}

void InterfaceScene::OnPopUpClosed()
{
    if (!popUps.empty())
        popUps.pop_back();
}

void InterfaceScene::OnPopUpClosed(PopUpController& popUp)
{
    if (!popUps.empty() && popUps.back() == &popUp) {
        popUps.pop_back();
        return;
    }
    auto it = std::find(popUps.begin(), popUps.end(), &popUp);
    if (it == popUps.end())
        return;
    // Popping the top here would drop the pop-up still shown and keep the
    // closed one, which the back key would then close a second time.
    VestrelApp::AddLineToLog("[InterfaceScene] Pop-up closed out of order: " + popUp.GetNode().GetName());
    popUps.erase(it);
}

void InterfaceScene::ForgetPopUp(PopUpController& popUp)
{
    std::erase(popUps, &popUp);
}
