// Builds the statistics screen.
#include "setup/StatisticsScene.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "setup/InterfaceStatistics.h"

using engine::Node;
using namespace ThemeWidgets;

void StatisticsScene::Build(Node& sceneRoot)
{
    const Theme& theme = Theme::Current();
    Node& page = Page(sceneRoot);
    auto& screen = page.AddComponent<InterfaceStatistics>();
    TitleBar(page, "StatsTitle", [&screen] { screen.OnClickBack(); });

    // Under the title bar, the whole window: a column of a sensible width,
    // centred on a wide window, that scrolls when it is taller than the window.
    engine::ScrollView& scroll = engine::Widgets::CreateScrollView(page, "Scroll", 1080, 100);
    Node& view = scroll.GetNode();
    view.SetAnchors({ 0, 0 }, { 1, 1 });
    view.SetPivot({ 0.5f, 1 });
    view.SetSizeDelta({ 0, -theme.metrics.titleBarHeight });
    view.SetAnchoredPosition({ 0, -theme.metrics.titleBarHeight });
    scroll.GetContent()->Destroy();
    Node& column = scroll.GetViewport()->AddChild("Content");
    column.SetAnchors({ 0.5f, 1 }, { 0.5f, 1 });
    column.SetPivot({ 0.5f, 1 });
    column.SetSize(1000, 0);
    scroll.SetContent(&column);
    screen.content = &column;
    screen.scrollView = &scroll;
}
