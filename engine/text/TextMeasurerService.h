// The measurer the layout uses: the one the engine was given, or the
// approximate one when no engine runs (tests of single widgets).
#pragma once

#include "engine/text/TextMeasurer.h"

namespace engine {

const TextMeasurer& CurrentTextMeasurer();
// nullptr restores the approximate measurer.
void InstallTextMeasurer(const TextMeasurer* measurer);

}
