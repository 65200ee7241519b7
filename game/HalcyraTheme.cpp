// Halcyra's look.
#include "game/HalcyraTheme.h"

#include <initializer_list>

using engine::Color;

namespace {

// Supplies one of two themes, each built on first use and then kept. Make fills in the game's
// palette and carries its inks into the text styles, while MakeNeutral starts from the framework's
// default. Current picks between them by asking whether the framework's current theme is the
// game's own object.
HalcyraTheme Make()
{
    HalcyraTheme theme;
    ThemePalette& p = theme.palette;
    MatchRoles& m = theme.match;
    p.background = Color::FromBytes(0xF4, 0xEF, 0xE6);
    m.playfield = Color::FromBytes(0xEE, 0xE8, 0xDC);
    p.surface = Color::FromBytes(0xFB, 0xF8, 0xF1);
    p.socket = Color::FromBytes(0xE2, 0xDB, 0xCF);
    // The surface under a 5 % shade.
    p.surfaceLine = Color::FromBytes(0xEE, 0xEB, 0xE5);
    p.ink = Color::FromBytes(0x2B, 0x2D, 0x42);
    p.inkQuiet = Color::FromBytes(0x62, 0x65, 0x7A);
    p.inkOnAccent = Color::White();
    p.accent = Color::FromBytes(0xEC, 0x72, 0x23);
    // 0x70 is 112, so the line has an alpha of 112/255, about 0.44. It derives from p.accent,
    // which has to be set first.
    p.accentLine = p.accent.WithAlpha(0x70 / 255.0f);
    p.secondary = Color::FromBytes(0x44, 0x9F, 0xD8);
    m.verdictCorrect = Color::FromBytes(0x1E, 0x9E, 0x57);
    m.verdictWrong = Color::FromBytes(0xD6, 0x30, 0x31);
    p.confirm = Color::FromBytes(0x2E, 0xA0, 0x5A);
    p.destructive = Color::FromBytes(0xC0, 0x39, 0x2B);
    p.neutral = Color::FromBytes(0x8C, 0x8C, 0x8C);
    p.disabled = Color::FromBytes(0x8C, 0x8C, 0x8C);
    p.idle = Color::FromBytes(0x5E, 0x5E, 0x5E);
    p.addTile = Color::FromBytes(0x55, 0x55, 0x55);
    p.glyphPlate = Color(1, 1, 1, 0.92f);
    p.notice = p.accent.WithAlpha(0.15f);
    p.chip = p.ink.WithAlpha(0.45f);
    p.markSocket = Color(1, 1, 1, 0.35f);
    p.placeholder = Color::FromBytes(0xB8, 0xB8, 0xB8);
    p.dimLayer = Color::FromBytes(0x10, 0x12, 0x1C, 0xA0);
    p.shadow = Color::FromBytes(0, 0, 0, 0x48);
    p.shadowSoft = Color::FromBytes(0, 0, 0, 0x38);
    p.shade = Color(0, 0, 0, 0.16f);
    // The accent darkened in its hue to read on the page and on paper.
    p.link = Color::FromBytes(0xA8, 0x48, 0x0A);

    ThemeTextStyles& t = theme.text;
    // Runs after p.ink is set, since the styles take their colour from it here.
    for (TextStyle* style : { &t.display, &t.title, &t.heading, &t.body, &m.cardText, &m.timelineText })
        style->color = p.ink;
    t.caption.color = p.inkQuiet;
    t.button.color = p.inkOnAccent;
    return theme;
}

// The framework's default theme with the match roles' defaults.
HalcyraTheme MakeNeutral()
{
    HalcyraTheme theme;
    // Assigns the Theme part alone: match keeps its member defaults, and its two text colours then
    // take the default palette's ink.
    static_cast<Theme&>(theme) = Theme::Default();
    theme.match.cardText.color = theme.palette.ink;
    theme.match.timelineText.color = theme.palette.ink;
    return theme;
}

}

const HalcyraTheme& HalcyraTheme::Get()
{
    // Later calls return this same object, and Current relies on its address staying the same.
    static const HalcyraTheme theme = Make();
    return theme;
}

const HalcyraTheme& HalcyraTheme::Current()
{
    // Compares addresses, not colours: a copy of the game's theme would count as another theme and
    // get the neutral one.
    if (&Theme::Current() == &Get())
        return Get();
    static const HalcyraTheme neutral = MakeNeutral();
    return neutral;
}
