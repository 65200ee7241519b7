// Showing and closing a pop-up and keeping its screen's stack in step.
#include "framework/app/PopUpController.h"

#include "engine/scene/Node.h"
#include "framework/app/InterfaceScene.h"
#include "framework/app/ShellPlatform.h"
#include "framework/app/VestrelApp.h"

PopUpController::PopUpController(const PopUpController& other)
    : engine::ComponentBase<PopUpController>(other)
    , destroyWhenClosed(other.destroyWhenClosed)
{
}

PopUpController::~PopUpController()
{
    PopUpController::OnDestroy();
}

void PopUpController::OnDestroy()
{
    if (interfaceScene) {
        interfaceScene->ForgetPopUp(*this);
        interfaceScene = nullptr;
    }
}

void PopUpController::ShowPopUp()
{
    InterfaceScene* scene = ShellPlatform::FindInterfaceScene();
    assert(scene && "a pop-up is shown in a scene without a screen controller");
    if (scene) {
        interfaceScene = scene;
        scene->RegisterPopUp(this);
    } else {
        VestrelApp::AddLineToLog("[PopUpController] No screen to register " + GetNode().GetName() + " with");
    }
    GetNode().SetActive(true);
}

void PopUpController::OnPopUpOk()
{
    OnBeforePopUpClosed(true);
    ClosePopUp();
}

void PopUpController::OnPopUpCancel()
{
    OnBeforePopUpClosed(false);
    ClosePopUp();
}

void PopUpController::ClosePopUp()
{
    engine::Node& node = GetNode();
    node.SetActive(false);
    // The node is freed at the end of the frame, so this object stays valid
    // for the rest of the call.
    if (destroyWhenClosed && node.GetParent())
        node.Destroy();
    InterfaceScene* scene = interfaceScene;
    interfaceScene = nullptr;
    if (!scene) {
        VestrelApp::AddLineToLog("[PopUpController] " + node.GetName() + " closed without being shown");
        return;
    }
    scene->OnPopUpClosed(*this);
}
