// The about screen's controller: the list of about entries over the whole
// screen and its details panel. Back closes the panel first, then returns to
// the screen the application names (the settings screen).
#pragma once

#include "framework/app/InterfaceScene.h"

class AboutBlockManager;

class InterfaceAbout : public engine::ComponentOf<InterfaceAbout, InterfaceScene> {
public:
    // Set by the screen's look: the list's viewport and the list itself.
    engine::Node* viewport = nullptr;
    AboutBlockManager* aboutBlockManager = nullptr;

    void Start() override;
    void Update() override;

    void OnClickBack();

    void RemapReferences(const engine::CloneMap& map) override;
};
