// The app list screen's controller; see InterfaceApps.h.
#include "framework/legal/InterfaceApps.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "framework/app/VestrelApp.h"
#include "framework/legal/SlotAppController.h"
#include "framework/legal/SlotTextController.h"

namespace {

// Turns the application's app list into rows: Start picks the template that fits each item, AddRow
// clones it under the content node and activates the copy, and the clone's slot controller fills
// it in. The templates are inactive, so a clone has to be switched on here to be seen. For app
// rows the controller also supplies the icon, through GetAppIcon.
engine::Node& AddRow(const engine::Node& templ, engine::Node& content, int index)
{
    engine::Node& row = engine::Node::Instantiate(templ, content);
    row.SetName("Row" + std::to_string(index));
    row.SetLocalScale({ 1, 1 });
    row.SetActive(true);
    return row;
}

}

void InterfaceApps::Start()
{
    if (rectTransformViewport)
        rectTransformViewport->Stretch();
    VestrelApp* app = VestrelApp::Instance();
    if (app && content) {
        // Text and app rows share one counter, so a text followed by two apps gives Row0, Row1 and
        // Row2. It moves on only when a row is made, so an item without a template leaves no gap
        // in the names.
        int index = 0;
        for (const AppInfo::ListItem& item : app->GetAppList()) {
            if (const auto* text = std::get_if<std::string>(&item)) {
                if (slotTextTemplate)
                    AddRow(slotTextTemplate->GetNode(), *content, index++).GetComponent<SlotTextController>()->InitializeSlotText(*text);
            } else if (const auto* id = std::get_if<AppInfo::AppId>(&item)) {
                if (slotAppTemplate)
                    AddRow(slotAppTemplate->GetNode(), *content, index++)
                        .GetComponent<SlotAppController>()
                        ->InitializeSlotApp(AppInfo::Create(*id, *this));
            }
        }
    }
    AnnounceSceneStarted();
}

void InterfaceApps::Update()
{
    InterfaceScene::Update();
    if (IsBackKeyReleased())
        ClickBack();
}

void InterfaceApps::ClickBack()
{
    VestrelApp* app = VestrelApp::Instance();
    std::string target = app ? app->GetSceneToReturnFromApps() : std::string();
    // An empty name stands both for a missing application and for one that named no scene, so a
    // single test covers the two.
    VestrelApp::LoadAppScene(target.empty() ? VestrelApp::START_SCENE_NAME : target);
}

std::string InterfaceApps::GetAppIcon(AppInfo::AppId id) const
{
    // Uses find because the method is const and a lookup must not add an entry; an app without an
    // icon gives "".
    auto it = appIcons.find(static_cast<int>(id));
    return it == appIcons.end() ? std::string() : it->second;
}

void InterfaceApps::RemapReferences(const engine::CloneMap& map)
{
    InterfaceScene::RemapReferences(map);
    map.Remap(content);
    map.Remap(rectTransformViewport);
    // The templates are remapped too, so that a cloned screen makes its rows from its own copies.
    map.Remap(slotAppTemplate);
    map.Remap(slotTextTemplate);
}
