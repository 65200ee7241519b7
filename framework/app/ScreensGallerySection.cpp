// The gallery's framework screens section; see ScreensGallerySection.h.
#include "framework/app/ScreensGallerySection.h"

#include "engine/gallery/Gallery.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widgets.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/SettingsScene.h"

#include <string>

void ScreensGallerySection::Register()
{
    engine::Gallery::AddSection("Framework screens", [](engine::Node& section) {
        engine::Node& grid = section.AddChild("Screens");
        // Two cells and one gap fill the width exactly: 470 + 20 + 470 = 960. Change it together
        // with the cell size, spacing or column count.
        grid.SetSize(960, 100);
        auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
        layout.SetCellSize({ 470, 110 });
        layout.SetSpacing({ 20, 20 });
        layout.SetFixedColumnCount(2);
        // Five buttons in two columns make three rows, 3 * 110 + 2 * 20 = 370, well over the
        // height of 100 set above.
        grid.AddComponent<engine::ContentSizeFitter>(false, true);
        for (const std::string& name : { SettingsScene::NAME, VestrelApp::ABOUT_SCENE_NAME, VestrelApp::FEEDBACK_SCENE_NAME,
                                         VestrelApp::APPS_SCENE_NAME, VestrelApp::GDPR_SCENE_NAME }) {
            // The handler keeps its own copy of the name, because a click comes after the loop's
            // temporary list is gone.
            engine::Widgets::CreateButton(grid, name, name, [name] { VestrelApp::LoadAppScene(name); }, 470, 110);
        }
    });
}
