// What the game tells the engine about itself: its name, version, window
// title, and the names its stores are kept under on the desktop and in the
// browser (players' data lives under them: they never change).
#pragma once

#include "engine/ProductInfo.h"

const engine::ProductInfo& HalcyraProduct();
