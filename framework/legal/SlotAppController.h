// An app row of the app list: icon, name and description; a tap opens the
// app's store page.
#pragma once

#include "engine/scene/Component.h"
#include "framework/legal/AppInfo.h"

namespace engine {
class Button;
class Image;
class Text;
}

class SlotAppController : public engine::ComponentOf<SlotAppController> {
public:
    engine::Button* button = nullptr;
    engine::Image* imageIcon = nullptr;
    engine::Text* textName = nullptr;
    engine::Text* textDescription = nullptr;

    void InitializeSlotApp(const AppInfo& info);
    // Opens the app's store page; nothing for an app without one.
    void OnClick();
    const AppInfo& GetAppInfo() const { return appInfo; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    AppInfo appInfo;
};
