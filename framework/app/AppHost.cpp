// Driving the application object from the engine's component lifecycle.
#include "framework/app/AppHost.h"

#include "engine/scene/Node.h"
#include "framework/app/ClickCorrector.h"
#include "framework/util/VestrelToast.h"
#include "framework/app/ShellPlatform.h"
#include "framework/app/VestrelApp.h"

AppHost::AppHost(std::unique_ptr<VestrelApp> application)
    : app(std::move(application))
{
}

AppHost::~AppHost() = default;

std::unique_ptr<engine::Component> AppHost::Clone() const
{
    return std::make_unique<AppHost>(nullptr);
}

void AppHost::Awake()
{
    if (!app)
        return;
    if (!app->Awake()) {
        // Another scene brought its own copy; the first one stays.
        app.reset();
        engine::Node& node = GetNode();
        if (node.GetParent())
            node.Destroy();
        return;
    }
    ShellPlatform::Get().KeepAcrossSceneLoads(GetNode());
    if (!ClickCorrector::Instance() && !GetNode().GetComponent<ClickCorrector>())
        GetNode().AddComponent<ClickCorrector>();
    // The one toast of the process, so every toast asked for from now on (the
    // device's too) shows over the scenes.
    VestrelToast::GetOrCreate();
}

void AppHost::Start()
{
    if (app)
        app->Start();
}

void AppHost::Update()
{
    if (app)
        app->Update();
}
