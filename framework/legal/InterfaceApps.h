// The app list screen's controller: a text row or an app row for each item
// of the application's app list, and back to the scene it was opened from
// (the start screen when none was named).
#pragma once

#include "framework/app/InterfaceScene.h"
#include "framework/legal/AppInfo.h"

#include <map>
#include <string>

class SlotAppController;
class SlotTextController;

class InterfaceApps : public engine::ComponentOf<InterfaceApps, InterfaceScene> {
public:
    // Set by the screen's look: the rows' parent, the list's viewport and the
    // two (inactive) row templates.
    engine::Node* content = nullptr;
    engine::Node* rectTransformViewport = nullptr;
    SlotAppController* slotAppTemplate = nullptr;
    SlotTextController* slotTextTemplate = nullptr;
    // The icon of each listed app, by its number.
    std::map<int, std::string> appIcons;

    void Start() override;
    void Update() override;
    void ClickBack();

    std::string GetAppIcon(AppInfo::AppId id) const;

    void RemapReferences(const engine::CloneMap& map) override;
};
