// The shell platform over the running engine: scenes through the engine's
// scene manager, the back key and drag threshold through its input.
#pragma once

#include "framework/app/ShellPlatform.h"

class EngineShellPlatform : public ShellPlatform {
public:
    std::string GetActiveSceneName() const override;
    void LoadScene(const std::string& sceneName) override;
    std::vector<engine::Node*> GetSceneRoots() const override;
    engine::Node* FindFirstCanvas() const override;
    bool IsBackKeyReleased() const override;
    bool HasEventSystem() const override;
    int GetDragThreshold() const override;
    void SetDragThreshold(int pixels) override;
    void KeepAcrossSceneLoads(engine::Node& node) override;
    std::vector<Asset> LoadAllAssets(const std::string& route) override;
};
