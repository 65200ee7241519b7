// The bridge to a phone system's own tracking-permission prompt. This
// platform has none: showing it does nothing and no result ever arrives.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

class AttManager : public engine::ComponentOf<AttManager> {
public:
    enum class AppTransparencyTrackingModalResult {
        Authorized = 0,
        Denied = 1,
        Restricted = 2,
        NotDetermined = 3,
    };
    // The result's name, as the prompt reports it ("Authorized", …).
    static std::string ResultName(AppTransparencyTrackingModalResult result);

    std::function<void(const std::string& message)> AppTransparencyTrackingModalCallback;

    void InitializeAttManager(std::function<void(const std::string&)> onCallback)
    {
        AppTransparencyTrackingModalCallback = std::move(onCallback);
    }
    // Nothing on this platform.
    void ShowAppTransparencyTrackingModal() { }
    void OnAppTransparencyTrackingModalCallback(const std::string&) { }
};
