// The base of a pop-up panel: it registers with its screen while it is open,
// so the back key always addresses the topmost one. Its operations are bound
// to the pop-up's own buttons.
#pragma once

#include "engine/scene/Component.h"

class InterfaceScene;

class PopUpController : public engine::ComponentBase<PopUpController> {
public:
    ~PopUpController() override;

    // Unregisters from the screen when the pop-up's object goes away while
    // it is still open.
    void OnDestroy() override;

    virtual bool IsCancelablePopUp() { return true; }
    virtual void OnBeforePopUpClosed(bool /*ok*/) { }

    // Registers with the loaded scene's screen and shows the pop-up.
    void ShowPopUp();
    void OnPopUpOk();
    void OnPopUpCancel();
    // Hides the pop-up (destroys it when destroyWhenClosed), then tells the
    // screen it was registered with.
    void ClosePopUp();

    InterfaceScene* GetInterfaceScene() const { return interfaceScene; }
    bool GetDestroyWhenClosed() const { return destroyWhenClosed; }
    void SetDestroyWhenClosed(bool value) { destroyWhenClosed = value; }

protected:
    PopUpController() = default;
    // A copied pop-up is closed: registered with no screen.
    PopUpController(const PopUpController& other);
    PopUpController& operator=(const PopUpController&) = delete;

    bool destroyWhenClosed = true;

private:
    friend class InterfaceScene;
    InterfaceScene* interfaceScene = nullptr;
};
