// Shared set-up of the app shell tests: a scripted shell platform (scene
// name, load requests, scene roots, back key, event system), an application
// object that records its scene hooks, and small screen and pop-up classes
// that record what the base classes call on them.
#pragma once

#include "engine/MemoryPreferences.h"
#include "engine/NullDevice.h"
#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "framework/app/InterfaceScene.h"
#include "framework/app/PopUpController.h"
#include "framework/app/ShellPlatform.h"
#include "framework/app/VestrelApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Records every call in one journal so tests can check the order of events
// across the platform, the app and the screens.
using Journal = std::vector<std::string>;

class FakeShellPlatform : public ShellPlatform {
public:
    explicit FakeShellPlatform(Journal& j) : journal(j) { }

    std::string GetActiveSceneName() const override { return activeScene; }
    void LoadScene(const std::string& sceneName) override
    {
        journal.push_back("load " + sceneName);
        loads.push_back(sceneName);
    }
    std::vector<engine::Node*> GetSceneRoots() const override
    {
        std::vector<engine::Node*> roots;
        for (int i = 0; i < sceneRoot.GetChildCount(); ++i)
            roots.push_back(&sceneRoot.GetChild(i));
        return roots;
    }
    engine::Node* FindFirstCanvas() const override { return sceneRoot.FindByName("Canvas"); }
    bool IsBackKeyReleased() const override { return backReleased; }
    bool HasEventSystem() const override { return hasEventSystem; }
    int GetDragThreshold() const override { return dragThreshold; }
    void SetDragThreshold(int pixels) override { dragThreshold = pixels; }
    void KeepAcrossSceneLoads(engine::Node& node) override { kept.push_back(&node); }
    std::vector<Asset> LoadAllAssets(const std::string& route) override
    {
        auto it = sheets.find(route);
        return it == sheets.end() ? std::vector<Asset>() : it->second;
    }

    Journal& journal;
    std::string activeScene = "Start";
    std::vector<std::string> loads;
    // Holder of the scene's top-level nodes.
    mutable engine::Node sceneRoot { "SceneRoot" };
    bool backReleased = false;
    bool hasEventSystem = true;
    int dragThreshold = 5;
    std::vector<engine::Node*> kept;
    std::map<std::string, std::vector<Asset>> sheets;
};

class ShellTestApp : public VestrelApp {
public:
    explicit ShellTestApp(Journal& j) : journal(j) { }

    void GetShareInfo(const std::string&, std::string& shareText, std::string& appName) override
    {
        shareText.clear();
        appName.clear();
    }
    std::string GetSceneToReturnFromAbout() override { return "Settings"; }
    std::string GetAppText(const std::string& id) override { return id; }
    void GetFeedbackInfo(std::string& idTextMainDescription) override { idTextMainDescription = "FeedbackDesc"; }
    std::string GetAppUrlPart() override { return "test"; }
    int GetCurrentPrivacyPolicyVersion() override { return 1; }
    std::string GetAppColor() override { return ""; }
    void OnBeforeLoadScene(const std::string& sceneName) override { journal.push_back("before " + sceneName); }
    bool ShouldFadeInAllSceneTransitions() override { return fadeAll; }

    Journal& journal;
    bool fadeAll = false;
};

// A screen that records its hooks and, like every real screen, adds its own
// back reaction after the base step.
class RecordingScreen : public engine::ComponentOf<RecordingScreen, InterfaceScene> {
public:
    explicit RecordingScreen(Journal* j = nullptr) : journal(j) { }
    void Update() override
    {
        InterfaceScene::Update();
        if (IsBackKeyReleased())
            Note("screen back");
    }
    void OnSceneBack() override { Note("OnSceneBack"); }
    void OnSceneResolutionChanged() override { Note("resolution"); }

    void Note(const std::string& line)
    {
        if (journal)
            journal->push_back(line);
    }
    Journal* journal;
};

class RecordingPopUp : public engine::ComponentOf<RecordingPopUp, PopUpController> {
public:
    RecordingPopUp(Journal* j, bool cancelable) : journal(j), cancelable(cancelable) { }
    bool IsCancelablePopUp() override { return cancelable; }
    void OnBeforePopUpClosed(bool ok) override
    {
        // Whether the pop-up is still on screen when it hears the answer.
        std::string shown = GetNode().IsActiveSelf() ? " shown" : " hidden";
        journal->push_back(GetNode().GetName() + (ok ? " ok" : " cancel") + shown);
    }
    void SetDestroyOnClose(bool value) { destroyWhenClosed = value; }

    Journal* journal;
    bool cancelable;
};

// Installs the fakes for one test and takes them away again; frees what the
// test destroyed.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Services::InstallPrefs(&prefs);
        engine::Services::InstallDevice(&device);
        ShellPlatform::Install(&platform);
    }
    void TearDown() override
    {
        engine::Node::FlushDestroyed();
        ShellPlatform::Install(nullptr);
        engine::Services::InstallDevice(nullptr);
        engine::Services::InstallPrefs(nullptr);
    }

    // A scene with a canvas and a screen controller on it.
    RecordingScreen& AddScreen(const std::string& name = "Screen")
    {
        engine::Node& canvas = platform.sceneRoot.AddChild("Canvas");
        engine::Node& node = canvas.AddChild(name);
        auto& screen = node.AddComponent<RecordingScreen>(&journal);
        engine::Node::RunPendingStarts();
        return screen;
    }
    RecordingPopUp& AddPopUp(engine::Node& parent, const std::string& name, bool cancelable = true)
    {
        engine::Node& node = parent.AddChild(name);
        node.SetActive(false);
        auto& popUp = node.AddComponent<RecordingPopUp>(&journal, cancelable);
        return popUp;
    }
    // One frame of the back key: released in this frame only.
    void PressBack(InterfaceScene& screen)
    {
        platform.backReleased = true;
        screen.Update();
        platform.backReleased = false;
    }

    Journal journal;
    engine::MemoryPreferences prefs;
    engine::NullDevice device;
    FakeShellPlatform platform { journal };
};
