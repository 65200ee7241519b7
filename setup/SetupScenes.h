// Registers the setup screens' scenes with the engine by name: "Start",
// "Players" and "Categories".
#pragma once

class SetupScenes {
public:
    static void Register();
};
