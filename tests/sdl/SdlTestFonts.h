// Shared fixture for the SDL tests: SDL_ttf started and the installed font
// stack opened once for the whole test program.
#pragma once

#include "engine/sdl/FontStack.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace sdltest {

inline engine::FontStack* SharedFonts()
{
    static engine::FontStack* fonts = [] {
        if (TTF_WasInit() == 0)
            TTF_Init();
        auto* stack = new engine::FontStack();
        stack->Open();
        return stack;
    }();
    return fonts;
}

// True when all three faces are installed (tools/setup.sh installs them).
inline bool AllFacesInstalled()
{
    engine::FontStack* f = SharedFonts();
    return f->HasFace(engine::FontStack::Face::Latin) && f->HasFace(engine::FontStack::Face::Cjk)
        && f->HasFace(engine::FontStack::Face::Emoji);
}

}
