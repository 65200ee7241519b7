// A headless engine with a scene built by the test itself: set `build`,
// call Load(), then drive it with `driver`.
#pragma once

#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include <functional>

namespace enginetest {

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture()
    {
        engine::SceneManager::Register("TestScene", [this](engine::Node& root) {
            canvas = &engine::Widgets::CreateCanvas(root);
            if (build)
                build(*canvas);
        });
    }

    void Load()
    {
        backend.LoadScene("TestScene");
        driver.AdvanceFrames(1);
    }

    engine::HeadlessBackend backend;
    engine::TestDriver driver { backend };
    std::function<void(engine::Node& canvas)> build;
    engine::Node* canvas = nullptr;
};

}
