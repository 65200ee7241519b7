// Contrast rules of the theme: the contrast ratio of two colours by the
// accessibility guidelines, black-or-white ink for a fill, and a colour kept
// in its hue but darkened (or lightened) until it reads on a background.
#pragma once

#include "engine/Color.h"

namespace Contrast {

// The guidelines' minimum for normal text.
inline constexpr double TEXT_MINIMUM = 4.5;

// Relative luminance (0 black … 1 white) of the colour's red, green and blue.
double Luminance(engine::Color c);
// Contrast ratio of two colours, 1 to 21; alpha is ignored.
double Ratio(engine::Color a, engine::Color b);
// Black or white, whichever contrasts more with the fill (at least 4.58:1
// on any fill). VestrelColorTools::GetContrastColor keeps the framework's
// older luminance threshold, which lets white fall to 3.7:1.
engine::Color InkOn(engine::Color fill);
// `colour` itself when it reads on `background` (a ratio of at least
// `minimum`), otherwise the same hue darkened (on a light background) or
// lightened (on a dark one) just until it does. Alpha is kept.
engine::Color ReadableOn(engine::Color colour, engine::Color background, double minimum = TEXT_MINIMUM);
// What to lay under a fill drawn translucent (a dimmed tile) so its ink
// still reads: under white ink a deep shade of the fill itself, under black
// ink the page.
engine::Color BackdropForDimmed(engine::Color fill, engine::Color page);

}
