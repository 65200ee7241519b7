// The base of every screen controller: the screen's main canvas, the stack of
// open pop-ups, the first reaction to the back key, and the hooks the
// application object and the scene flow call on the current screen.
//
// A screen derives through engine::ComponentOf<InterfaceX, InterfaceScene>,
// does its set-up in Start() and ends it with AnnounceSceneStarted(), which
// hands it to VestrelApp::OnSceneStarted;
// its Update() calls InterfaceScene::Update() first, then adds its own
// reaction to IsBackKeyReleased().
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Node;
}

class PopUpController;

class InterfaceScene : public engine::ComponentBase<InterfaceScene> {
public:
    ~InterfaceScene() override;

    // Creation and start entry points: nothing in the base.
    void Awake() override { }
    void Start() override { }
    // The back-key step: the topmost pop-up is cancelled when one is open,
    // otherwise OnSceneBack().
    void Update() override;
    // Unregisters the screen from the application object and lets go of the
    // pop-ups, which die with the scene.
    void OnDestroy() override;

    virtual bool IsInterfaceStart() { return false; }
    virtual void OnSceneResolutionChanged() { }
    virtual void OnSceneBack() { }

    // mainCanvas when set, otherwise the first canvas of the loaded scene.
    engine::Node* GetMainCanvas() const;
    void SetMainCanvas(engine::Node* canvas) { mainCanvas = canvas; }

    // The back key was released in this frame (what the screens' own back
    // reactions test, after the base step).
    static bool IsBackKeyReleased();

    bool IsPopUpVisible() const { return !popUps.empty(); }
    // Cancels the topmost pop-up when it accepts cancelling; a pop-up that
    // refuses stays and nothing else happens.
    void CancelCurrentPopUp();
    void RegisterPopUp(PopUpController* popUp);
    // Pops the top entry.
    void OnPopUpClosed();
    // Takes this very pop-up off the stack (the top one when pop-ups close in
    // the reverse order of opening, as they should).
    void OnPopUpClosed(PopUpController& popUp);

    const std::vector<PopUpController*>& GetPopUps() const { return popUps; }

    // The last step of every screen's Start: VestrelApp::OnSceneStarted(this)
    // on the application object, when there is one.
    void AnnounceSceneStarted();

protected:
    InterfaceScene() = default;
    // A copied screen starts with no pop-ups of its own.
    InterfaceScene(const InterfaceScene& other);
    InterfaceScene& operator=(const InterfaceScene&) = delete;

    void RemapReferences(const engine::CloneMap& map) override;

    engine::Node* mainCanvas = nullptr;

private:
    friend class PopUpController;
    void ForgetPopUp(PopUpController& popUp);

    std::vector<PopUpController*> popUps;
};
