// Fits a panel into the device's safe area (away from notches and rounded
// corners). Its entry points do nothing: the game keeps the scene's layout,
// and ApplySafeArea is there for screens that want the fitting.
#pragma once

#include "engine/Device.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

class SafeAreaChecker : public engine::ComponentOf<SafeAreaChecker> {
public:
    void Start() override { }
    void Update() override { }
    void RemapReferences(const engine::CloneMap& map) override;

    // Anchors the panel to `area` (screen pixels, origin bottom-left) as a
    // fraction of the screen, and remembers the area.
    void ApplySafeArea(const engine::SafeArea& area);

    engine::Node* GetSafeAreaPanelRect() const { return safeAreaPanelRect; }
    void SetSafeAreaPanelRect(engine::Node* panel) { safeAreaPanelRect = panel; }
    const engine::SafeArea& GetLastSafeArea() const { return lastSafeArea; }

private:
    engine::Node* safeAreaPanelRect = nullptr;
    engine::SafeArea lastSafeArea {};
};
