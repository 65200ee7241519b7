// The framework's default theme and the way to the current one.
#include "framework/ui/Theme.h"

#include "framework/app/VestrelApp.h"

#include <initializer_list>

namespace {

Theme MakeDefault()
{
    Theme theme;
    const ThemePalette& p = theme.palette;
    // The initialisers in ThemeTextStyles name no colour, so these roles take theirs here. The
    // glyph role is left out: RoundButton reads its size alone.
    for (TextStyle* style : { &theme.text.display, &theme.text.title, &theme.text.heading, &theme.text.body,
             &theme.text.caption })
        style->color = p.ink;
    theme.text.button.color = p.inkOnAccent;
    return theme;
}

}

const Theme& Theme::Default()
{
    // Built once and kept, so the reference stays valid for callers who hold it.
    static const Theme theme = MakeDefault();
    return theme;
}

const Theme& Theme::Current()
{
    VestrelApp* app = VestrelApp::Instance();
    return app ? app->GetTheme() : Default();
}
