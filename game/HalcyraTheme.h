// Halcyra's look: a cream page, navy ink and an orange accent, with the
// sizes every screen of the game shares, and the roles only the match has
// (its play area, the verdict colours, the cards' texts) on top of the
// framework's.
#pragma once

#include "framework/ui/Theme.h"

// The match's own roles.
struct MatchRoles {
    // The match screen's backdrop behind the timeline.
    engine::Color playfield = engine::Color::FromBytes(0xEC, 0xEC, 0xEC);
    // A card placed right or wrong.
    engine::Color verdictCorrect = engine::Color::FromBytes(0x1E, 0x9E, 0x57);
    engine::Color verdictWrong = engine::Color::FromBytes(0xD6, 0x30, 0x31);
    // A card's description on the card overlay.
    TextStyle cardText { 52, 30, {} };
    // A card's description on a timeline panel.
    TextStyle timelineText { 36, 30, {} };
};

struct HalcyraTheme : Theme {
    MatchRoles match;

    // Built once; what HalcyraApp::GetTheme() answers.
    static const HalcyraTheme& Get();
    // The theme the screens are built with: the game's while its application
    // object runs; otherwise the framework's default (Theme::Current()) with
    // the match roles' defaults in its ink.
    static const HalcyraTheme& Current();
};
