// The names of the game's scenes. Screens change scene only through
// VestrelApp::LoadAppScene with one of these; names are compared exactly.
#pragma once

#include "framework/app/VestrelApp.h"
#include "framework/text/SettingsScene.h"

#include <string>

class Scenes {
public:
    static inline const std::string START = VestrelApp::START_SCENE_NAME;
    static inline const std::string SETTINGS = SettingsScene::NAME;
    static inline const std::string PLAYERS = "Players";
    static inline const std::string CATEGORIES = "Categories";
    static inline const std::string GAME = "Game";
    static inline const std::string USERCARDLIST = "UserCardList";
    static inline const std::string EDITUSERCARD = "EditUserCard";
    static inline const std::string STATISTICS = "Statistics";
    static inline const std::string ABOUT = VestrelApp::ABOUT_SCENE_NAME;
};
