// The names of the game's scenes. Screens change scene only through
// VestrelApp::LoadAppScene with one of these; names are compared exactly.
#pragma once

#include <string>

class Scenes {
public:
    static inline const std::string START = "Start";
    static inline const std::string SETTINGS = "Settings";
    static inline const std::string PLAYERS = "Players";
    static inline const std::string CATEGORIES = "Categories";
    static inline const std::string GAME = "Game";
    static inline const std::string USERCARDLIST = "UserCardList";
    static inline const std::string EDITUSERCARD = "EditUserCard";
    static inline const std::string ABOUT = "About";
};
