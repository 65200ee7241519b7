// One look for every screen: colours named by what they are for, text styles
// by role and the sizes of corners, gaps and touch targets, all in canvas
// units of the canvas, 1080 on the window's short side. A game fills one Theme and answers it
// from VestrelApp::GetTheme(); every look builder reads Theme::Current(). The
// roles here are those any game's screens have; a game with roles of its own
// (a play area, its verdicts) extends Theme with them.
#pragma once

#include "engine/Color.h"

// A text role: its size, the least size best fit may shrink it to, and its
// colour on the surface it is meant for.
struct TextStyle {
    float size = 48;
    float minSize = 24;
    engine::Color color = engine::Color::Black();
};

struct ThemePalette {
    // The page behind every setup and framework screen.
    engine::Color background = engine::Color::FromBytes(0xF4, 0xF4, 0xF4);
    // Panels, cards' paper, dialogs.
    engine::Color surface = engine::Color::White();
    // A sunken place on a surface: a slider's empty track, a swatch socket.
    engine::Color socket = engine::Color::FromBytes(0xDD, 0xDD, 0xDD);
    // A table line on a surface (a score line).
    engine::Color surfaceLine = engine::Color::FromBytes(0xF0, 0xF0, 0xF0);
    // Text and dark controls on light surfaces.
    engine::Color ink = engine::Color::FromBytes(0x22, 0x22, 0x22);
    // Secondary text on light surfaces.
    engine::Color inkQuiet = engine::Color::FromBytes(0x66, 0x66, 0x66);
    // Text on dark or saturated fills (accent, ink, player colours).
    engine::Color inkOnAccent = engine::Color::White();
    // The leading action and the highlight.
    engine::Color accent = engine::Color::FromBytes(0x1E, 0x6F, 0xD9);
    // A faint accent line drawn over content.
    engine::Color accentLine = engine::Color::FromBytes(0x1E, 0x6F, 0xD9, 0x70);
    // The second kind of action (single-player mode, its header).
    engine::Color secondary = engine::Color::FromBytes(0x44, 0x9F, 0xD8);
    // Confirming, deleting and cancelling buttons.
    engine::Color confirm = engine::Color::FromBytes(0x2E, 0xA0, 0x5A);
    engine::Color destructive = engine::Color::FromBytes(0xC0, 0x39, 0x2B);
    engine::Color neutral = engine::Color::FromBytes(0x8C, 0x8C, 0x8C);
    // Something unavailable, or not decided yet (a gap nobody chose, a card
    // without a category).
    engine::Color disabled = engine::Color::FromBytes(0x8C, 0x8C, 0x8C);
    // A bar before anyone owns it (the match header, the first card).
    engine::Color idle = engine::Color::FromBytes(0x5E, 0x5E, 0x5E);
    // The tile that adds an entry to a list (a player).
    engine::Color addTile = engine::Color::FromBytes(0x55, 0x55, 0x55);
    // Round glyph buttons laid on a coloured bar.
    engine::Color glyphPlate = engine::Color(1, 1, 1, 0.92f);
    // A notice panel laid on the page (a warning), a light wash of the accent.
    engine::Color notice = engine::Color::FromBytes(0x1E, 0x6F, 0xD9, 0x26);
    // A dark translucent chip over a coloured tile (a card count).
    engine::Color chip = engine::Color::FromBytes(0x22, 0x22, 0x22, 0x73);
    // The light socket of a tick drawn over a coloured tile.
    engine::Color markSocket = engine::Color(1, 1, 1, 0.35f);
    // A picture that is still loading or missing.
    engine::Color placeholder = engine::Color::FromBytes(0xB8, 0xB8, 0xB8);
    // The layer dimming everything behind an open panel.
    engine::Color dimLayer = engine::Color::FromBytes(0x10, 0x12, 0x1C, 0xA0);
    // Shadows under cards and raised panels.
    engine::Color shadow = engine::Color::FromBytes(0, 0, 0, 0x48);
    engine::Color shadowSoft = engine::Color::FromBytes(0, 0, 0, 0x38);
    // A translucent shade laid over a fill to set a strip apart (a pill).
    engine::Color shade = engine::Color(0, 0, 0, 0.16f);
    // Links in framework texts.
    engine::Color link = engine::Color::FromBytes(0x15, 0x58, 0xB0);
    // The toast's pill, its text and the light edge that sets it off a dark page.
    engine::Color toast = engine::Color::FromBytes(0x20, 0x21, 0x26, 0xEB);
    engine::Color inkOnToast = engine::Color::White();
    engine::Color toastEdge = engine::Color(1, 1, 1, 0.22f);
};

struct ThemeTextStyles {
    // The app's name on the start screen.
    TextStyle display { 190, 80, {} };
    // A screen's title in its title bar.
    TextStyle title { 84, 34, {} };
    // A panel's or overlay's heading.
    TextStyle heading { 64, 28, {} };
    // Running text and labels.
    TextStyle body { 52, 24, {} };
    // A button's label; its size is this share of the button's height.
    TextStyle button { 0.4f, 0.18f, {} };
    // A symbol on a round button; its size is this share of the button's.
    TextStyle glyph { 0.48f, 0.3f, {} };
    // Small print: hints, counters, the round line.
    TextStyle caption { 36, 30, {} };
};

struct ThemeMetrics {
    // Corner radii: small controls, panels, big dialogs.
    float radiusSmall = 24;
    float radiusMedium = 36;
    float radiusLarge = 56;
    // Gaps between neighbours.
    float spacingSmall = 20;
    float spacing = 40;
    float spacingLarge = 70;
    // The least height (and width) of anything a finger has to hit.
    float touchTarget = 120;
    // Inner margin of a panel.
    float panelPadding = 50;
    // The top bar holding a screen's back button and title.
    float titleBarHeight = 200;
    // The least height in window pixels of any text a player has to read,
    // in the smallest window the game supports (its short side in pixels).
    float minTextPixels = 10;
    float smallestWindowShortSide = 360;

    // That least height in canvas units: every text role's minSize is at
    // least this (the canvas's short side is 1080 units in every shape).
    float MinReadableSize() const { return minTextPixels * 1080 / smallestWindowShortSide; }
};

struct Theme {
    ThemePalette palette;
    ThemeTextStyles text;
    ThemeMetrics metrics;

    // The current application's theme (VestrelApp::GetTheme()), the framework
    // default without an application object.
    static const Theme& Current();
    // A plain neutral theme: what a game gets before it defines its own.
    static const Theme& Default();
};
