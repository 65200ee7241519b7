// The about screen's controller; see InterfaceAbout.h.
#include "framework/legal/InterfaceAbout.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "framework/app/VestrelApp.h"
#include "framework/legal/AboutBlockManager.h"

// Start fits the viewport and fills the list of blocks before it announces the scene; Update then
// watches the back key. A pointer the screen's look left null just skips its step.
void InterfaceAbout::Start()
{
    if (viewport) {
        // Stretched over its parent, pivot at the top left.
        viewport->SetAnchors({ 0, 0 }, { 1, 1 });
        viewport->SetPivot({ 0, 1 });
    }
    if (aboutBlockManager)
        aboutBlockManager->InitializeBlocks();
    AnnounceSceneStarted();
}

void InterfaceAbout::Update()
{
    InterfaceScene::Update();
    if (!IsBackKeyReleased())
        return;
    // One release closes one layer: with the details open, leaving the screen takes a second
    // release.
    if (aboutBlockManager && aboutBlockManager->IsShowingDetailsOverlay())
        aboutBlockManager->CloseDetailsOverlay();
    else
        OnClickBack();
}

void InterfaceAbout::OnClickBack()
{
    VestrelApp* app = VestrelApp::Instance();
    VestrelApp::LoadAppScene(app ? app->GetSceneToReturnFromAbout() : VestrelApp::START_SCENE_NAME);
}

void InterfaceAbout::RemapReferences(const engine::CloneMap& map)
{
    // The base class remaps its own pointers first; then this class's two are passed through the
    // map, so that a cloned screen works on its own nodes.
    InterfaceScene::RemapReferences(map);
    map.Remap(viewport);
    map.Remap(aboutBlockManager);
}
