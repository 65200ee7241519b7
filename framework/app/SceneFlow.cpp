// Scene changes, their fades and the scene-start step.
#include "framework/app/SceneFlow.h"

#include "engine/scene/Node.h"
#include "framework/app/ClickCorrector.h"
#include "framework/app/InterfaceScene.h"
#include "framework/app/ShellPlatform.h"
#include "framework/app/VestrelAnimationController.h"
#include "framework/app/VestrelApp.h"

SceneFlow::SceneFlow(VestrelApp& owner)
    : app(owner)
{
}

void SceneFlow::SetFadeSceneTransitions(std::vector<SceneTransition> transitions)
{
    FadeSceneTransitions = std::move(transitions);
}

InterfaceScene* SceneFlow::GetLiveInterfaceScene() const
{
    InterfaceScene* scene = app.GetCurrentInterfaceScene();
    // A controller whose scene is being torn down counts as absent.
    if (scene && scene->GetNode().IsDestroyed())
        return nullptr;
    return scene;
}

void SceneFlow::LoadAppScene(const std::string& sceneName)
{
    // 1.
    CurrentSceneTransition.emplace(ShellPlatform::Get().GetActiveSceneName(), sceneName);
    // 2.
    if (ShouldFade() && GetLiveInterfaceScene() && fadeOutOverlay) {
        StartFadeOut(sceneName);
        return;
    }
    // 3.
    FinalLoadScene(sceneName);
}

void SceneFlow::FinalLoadScene(const std::string& sceneName)
{
    app.OnBeforeLoadScene(sceneName);
    ShellPlatform::Get().LoadScene(sceneName);
}

void SceneFlow::LoadSceneWithoutApp(const std::string& sceneName)
{
    ShellPlatform::Get().LoadScene(sceneName);
}

bool SceneFlow::ShouldFade() const
{
    if (app.ShouldFadeInAllSceneTransitions())
        return true;
    if (!CurrentSceneTransition)
        return false;
    for (const SceneTransition& transition : FadeSceneTransitions)
        if (transition.Matches(*CurrentSceneTransition))
            return true;
    return false;
}

engine::Node* SceneFlow::CreateOverlay(engine::Node& overlay, const char* what)
{
    InterfaceScene* scene = GetLiveInterfaceScene();
    engine::Node* canvas = scene ? scene->GetMainCanvas() : nullptr;
    if (!canvas) {
        VestrelApp::AddLineToLog(std::string("[SceneFlow] No canvas for the ") + what + " overlay");
        return nullptr;
    }
    // An overlay without its controller would never report its end, and the
    // scene would never load.
    if (!overlay.GetComponent<VestrelAnimationController>()) {
        VestrelApp::AddLineToLog(std::string("[SceneFlow] The ") + what + " overlay has no animation controller");
        return nullptr;
    }
    engine::Node& copy = engine::Node::Instantiate(overlay, *canvas);
    copy.SetActive(true);
    copy.SetAsLastSibling();
    return &copy;
}

void SceneFlow::StartFadeOut(const std::string& sceneName)
{
    engine::Node* overlay = fadeOutOverlay ? CreateOverlay(*fadeOutOverlay, "fade-out") : nullptr;
    if (!overlay) {
        FinalLoadScene(sceneName);
        return;
    }
    fadingOut = true;
    overlay->GetComponent<VestrelAnimationController>()->InitializeAnimation(
        [this, sceneName](engine::Node& animated) { OnFinishFadeOut(sceneName, animated); });
}

void SceneFlow::OnFinishFadeOut(const std::string& sceneName, engine::Node&)
{
    // The overlay goes away with the old scene.
    fadingOut = false;
    FinalLoadScene(sceneName);
}

void SceneFlow::StartFadeIn()
{
    engine::Node* overlay = fadeInOverlay ? CreateOverlay(*fadeInOverlay, "fade-in") : nullptr;
    if (!overlay)
        return;
    fadingIn = true;
    overlay->GetComponent<VestrelAnimationController>()->InitializeAnimation(
        [this](engine::Node& animated) { OnFinishFadeIn(animated); });
}

void SceneFlow::OnFinishFadeIn(engine::Node& overlay)
{
    fadingIn = false;
    if (!overlay.IsDestroyed() && overlay.GetParent())
        overlay.Destroy();
}

void SceneFlow::OnSceneStarted(InterfaceScene* sceneInterface)
{
    // 1.
    app.SetCurrentInterfaceScene(sceneInterface);
    // Overlays of the previous scene went with it, finished or not: a fade
    // cut short by a further change must not leave IsFading() set for good.
    fadingIn = false;
    fadingOut = false;
    // 2. The transition that led here is still recorded.
    if (fadeInOverlay && GetLiveInterfaceScene() && ShouldFade())
        StartFadeIn();
    // 3.
    CurrentSceneTransition.reset();
    // 4.
    if (ClickCorrector* corrector = ClickCorrector::Instance())
        corrector->Initialize();
}
