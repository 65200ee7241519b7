// The engine component that carries the application object: it lives on a
// node kept across scene loads and runs the object's creation, first start
// and per-frame steps; the object's scene changes reach the engine's scene
// service through the shell platform. It also makes sure the one click
// corrector and the one toast of the process exist.
//
//   engine::Node& host = sceneRoot.AddChild("App");
//   host.AddComponent<AppHost>(std::make_unique<MyGameApp>());
#pragma once

#include "engine/scene/Component.h"

#include <memory>

class VestrelApp;

class AppHost : public engine::ComponentBase<AppHost> {
public:
    explicit AppHost(std::unique_ptr<VestrelApp> app);
    ~AppHost() override;

    // A copied host carries no application object and does nothing.
    std::unique_ptr<engine::Component> Clone() const override;

    // Creation step of the application object. A host whose object is not
    // the first of the process lets it go and destroys its own node.
    void Awake() override;
    void Start() override;
    void Update() override;

    VestrelApp* GetApp() const { return app.get(); }

private:
    std::unique_ptr<VestrelApp> app;
};
