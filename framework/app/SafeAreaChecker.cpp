// Safe-area anchoring of a panel.
#include "framework/app/SafeAreaChecker.h"

#include "engine/Services.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "framework/app/VestrelApp.h"

// Turns a safe area in pixels into panel anchors given as fractions of the screen size, and remaps
// the panel pointer when the component is copied.
void SafeAreaChecker::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(safeAreaPanelRect);
}

void SafeAreaChecker::ApplySafeArea(const engine::SafeArea& area)
{
    const engine::Device& device = engine::Services::Device();
    float width = float(device.ScreenWidth());
    float height = float(device.ScreenHeight());
    // A device that reports no screen yet would give infinite anchors.
    if (width <= 0 || height <= 0) {
        VestrelApp::AddLineToLog("[SafeAreaChecker] No screen size; safe area not applied");
        return;
    }
    if (safeAreaPanelRect) {
        // On a 1000 x 2000 screen, an area at (0, 100) sized 1000 x 1800 gives anchors (0, 0.05)
        // and (1, 0.95).
        engine::Vec2 anchorMin { area.x / width, area.y / height };
        engine::Vec2 anchorMax { (area.x + area.width) / width, (area.y + area.height) / height };
        safeAreaPanelRect->SetAnchors(anchorMin, anchorMax);
    }
    // Recorded even when no panel is set, but not after the early return above.
    lastSafeArea = area;
}
