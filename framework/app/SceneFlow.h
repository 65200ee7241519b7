// Every scene change of the app: the transition under way, the fades that
// may cover it, and the step that makes a newly started screen the current
// one. The application object owns one; its static LoadAppScene,
// FinalLoadScene and fade operations forward here.
#pragma once

#include "framework/app/SceneTransition.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class InterfaceScene;
class VestrelApp;

class SceneFlow {
public:
    explicit SceneFlow(VestrelApp& app);

    // 1. records the transition from the active scene to `sceneName`;
    // 2. fades out first when the change is faded, a screen is registered and
    //    there is a fade-out overlay; 3. otherwise loads at once.
    void LoadAppScene(const std::string& sceneName);
    // OnBeforeLoadScene, then the platform's load request.
    void FinalLoadScene(const std::string& sceneName);
    // Without an application object there is nothing to record or fade.
    static void LoadSceneWithoutApp(const std::string& sceneName);

    bool ShouldFade() const;
    void StartFadeOut(const std::string& sceneName);
    void OnFinishFadeOut(const std::string& sceneName, engine::Node& overlay);
    void StartFadeIn();
    void OnFinishFadeIn(engine::Node& overlay);
    bool IsFading() const { return fadingIn || fadingOut; }
    bool IsFadingIn() const { return fadingIn; }
    bool IsFadingOut() const { return fadingOut; }

    // The scene-start step: current screen, fade-in, transition cleared,
    // drag threshold re-tuned.
    void OnSceneStarted(InterfaceScene* sceneInterface);

    // The registered screen, or nullptr when none is or its scene has ended.
    InterfaceScene* GetLiveInterfaceScene() const;

    const std::optional<SceneTransition>& GetCurrentSceneTransition() const { return CurrentSceneTransition; }
    const std::vector<SceneTransition>& GetFadeSceneTransitions() const { return FadeSceneTransitions; }
    void SetFadeSceneTransitions(std::vector<SceneTransition> transitions);

    // Overlay templates (kept with the application object, usually inactive);
    // each copy plays once and reports its end through its
    // VestrelAnimationController. nullptr: that half of the fade is skipped.
    engine::Node* GetFadeInOverlay() const { return fadeInOverlay; }
    engine::Node* GetFadeOutOverlay() const { return fadeOutOverlay; }
    void SetFadeInOverlay(engine::Node* overlay) { fadeInOverlay = overlay; }
    void SetFadeOutOverlay(engine::Node* overlay) { fadeOutOverlay = overlay; }

private:
    // A live copy of `overlay` under the current screen's main canvas, with
    // its finish callback set; nullptr (and a log line) when it cannot play.
    engine::Node* CreateOverlay(engine::Node& overlay, const char* what);

    VestrelApp& app;
    std::optional<SceneTransition> CurrentSceneTransition;
    std::vector<SceneTransition> FadeSceneTransitions;
    engine::Node* fadeInOverlay = nullptr;
    engine::Node* fadeOutOverlay = nullptr;
    bool fadingIn = false;
    bool fadingOut = false;
};
