// Holds the installed text measurer.
#include "engine/text/TextMeasurerService.h"

#include "engine/text/ApproximateTextMeasurer.h"

namespace engine {

namespace {
// Not owned: an installed measurer must stay alive until another one, or nullptr, takes its place
// here.
const TextMeasurer* installed = nullptr;
}

const TextMeasurer& CurrentTextMeasurer()
{
    static ApproximateTextMeasurer fallback;
    return installed ? *installed : fallback;
}

void InstallTextMeasurer(const TextMeasurer* measurer) { installed = measurer; }

}
