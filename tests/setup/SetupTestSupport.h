// Shared fixture of the setup screen tests: a headless engine with the game's
// application object on its surviving node, the real "Start", "Players",
// "Categories" and user card scenes, and plain stand-ins for the scenes they
// lead to, so a test can follow every road by tapping the screens' nodes.
#pragma once

#include "engine/MemoryPreferences.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/AppHost.h"
#include "framework/app/InterfaceScene.h"
#include "game/Scenes.h"
#include "game/HalcyraApp.h"
#include "model/BagManager.h"
#include "model/MatchConfig.h"
#include "model/Player.h"
#include "setup/SetupScenes.h"

#include "support/SeededRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace setuptest {

// The screen of a scene that is not the setup screens' own: it only
// registers, so the app knows it as the current screen.
class StandInScreen : public engine::ComponentOf<StandInScreen, InterfaceScene> {
public:
    void Start() override { AnnounceSceneStarted(); }
};

inline void RegisterStandIns()
{
    for (const std::string& name : { Scenes::GAME, Scenes::SETTINGS, VestrelApp::FEEDBACK_SCENE_NAME }) {
        engine::SceneManager::Register(name, [](engine::Node& root) {
            engine::Node& canvas = root.AddChild("Canvas");
            canvas.Stretch();
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<StandInScreen>();
        });
    }
}

class SetupFixture : public ::testing::Test {
protected:
    SetupFixture()
    {
        engine::Services::InstallPrefs(&prefs);
        engine::Services::InstallRandom(&random);
        SetupScenes::Register();
        RegisterStandIns();
        backend.Pictures().SetAcceptAll(true);
    }
    ~SetupFixture() override
    {
        engine::Services::InstallRandom(nullptr);
        engine::Services::InstallPrefs(nullptr);
    }

    // Starts the game on `scene` with whatever the store holds now, as a
    // new run of the application would.
    void Launch(const std::string& scene)
    {
        auto owned = std::make_unique<HalcyraApp>();
        app = owned.get();
        backend.Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::move(owned));
        backend.LoadScene(scene);
        Settle();
    }

    void Settle(float seconds = 0.5f) { driver.AdvanceTime(seconds); }

    // Taps a node the way a player would and lets the screen react.
    void Tap(const std::string& path)
    {
        ASSERT_TRUE(driver.Tap(path)) << path << ": " << driver.LastError();
        Settle();
    }
    void Back()
    {
        driver.Back();
        Settle();
    }

    std::string ActiveScene() { return backend.Scenes().GetActiveSceneName(); }
    bool IsShown(const std::string& path)
    {
        engine::Node* node = driver.Find(path);
        return node && node->IsActiveInHierarchy();
    }
    std::string TextAt(const std::string& path)
    {
        engine::Text* text = driver.Find<engine::Text>(path);
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    engine::Rect WindowRect(const std::string& path)
    {
        engine::Node* node = driver.Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? backend.GetEngine().GetCanvas().ToWindow(node->GetWorldRect()) : engine::Rect {};
    }

    MatchConfig& Config() { return *app->GetMatchConfig(); }
    BagManager& Bags() { return *app->GetBagManager(); }
    std::string Stored(const std::string& key) { return prefs.GetString(key, "<missing>"); }

    // Stores a roster as the players screen would have.
    void StorePlayers(const std::vector<std::string>& names)
    {
        for (size_t i = 0; i < names.size(); ++i) {
            prefs.SetString(HalcyraApp::GetPlayerNameKey(int(i)), names[i]);
            prefs.SetString(HalcyraApp::GetPlayerColorKey(int(i)), std::string(Player::AVAILABLE_COLORS[i]));
        }
    }
    // Marks every category as ticked or not, as stored by earlier runs.
    void StoreSelection(const std::vector<Category::Id>& selected)
    {
        for (Category::Id id : Category::REGISTRATION_ORDER) {
            bool on = std::find(selected.begin(), selected.end(), id) != selected.end();
            prefs.SetString(HalcyraApp::GetCategorySelectedKey(id), on ? "yes" : "no");
        }
    }

    engine::MemoryPreferences prefs;
    testsupport::SeededRandom random { 11 };
    engine::HeadlessBackend backend;
    engine::TestDriver driver { backend };
    HalcyraApp* app = nullptr;
};

}
