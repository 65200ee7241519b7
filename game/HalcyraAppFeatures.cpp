// The languages Halcyra offers.
#include "game/HalcyraAppFeatures.h"

// The order given here is the order callers receive; a fresh list is built per call.
std::vector<VestrelLanguage> HalcyraAppFeatures::GetAvailableLanguages()
{
    return { VestrelLanguage::English, VestrelLanguage::Spanish, VestrelLanguage::SimplifiedChinese,
             VestrelLanguage::French };
}
