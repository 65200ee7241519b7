// Registers the setup screens' scenes with the engine by name: "Start",
// "Players", "Categories", "UserCardList" and "EditUserCard".
#pragma once

class SetupScenes {
public:
    static void Register();
};
