// Halcyra's look: a cream page, navy ink and an orange accent, with the
// match's verdict colours and the sizes every screen of the game shares.
#pragma once

#include "framework/ui/Theme.h"

namespace HalcyraTheme {

// Built once; what HalcyraApp::GetTheme() answers.
const Theme& Get();

}
