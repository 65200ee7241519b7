// The game's product description; the version is the build's (CMake's project version).
#include "game/HalcyraProduct.h"

#ifndef HALCYRA_VERSION
#error "HALCYRA_VERSION is defined by the build"
#endif

const engine::ProductInfo& HalcyraProduct()
{
    static const engine::ProductInfo product {
        .name = "Halcyra",
        .version = HALCYRA_VERSION,
        .windowTitle = "Halcyra",
        .dataMaker = "Vestrel",
        .dataProduct = "Halcyra",
        .storeFileName = "halcyra.db",
        .storageKey = "halcyra/preferences",
        .storageFormat = "halcyra-preferences",
    };
    return product;
}
