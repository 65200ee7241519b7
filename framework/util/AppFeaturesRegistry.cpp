// The factory of the game's AppFeatures.
#include "framework/util/AppFeaturesRegistry.h"

#include "framework/app/AppFeatures.h"

#include <utility>

namespace {

// Holds the one process-wide factory that the game sets and the framework calls. As a local static
// it is built on first use, so registering from another file's static initializer works.
std::function<std::unique_ptr<AppFeatures>()>& AppFeaturesFactory()
{
    static std::function<std::unique_ptr<AppFeatures>()> factory;
    return factory;
}

}

std::unique_ptr<AppFeatures> AppFeaturesRegistry::CreateSpecificAppFeatures()
{
    auto& factory = AppFeaturesFactory();
    return factory ? factory() : nullptr;
}

void AppFeaturesRegistry::RegisterAppFeaturesFactory(std::function<std::unique_ptr<AppFeatures>()> factory)
{
    AppFeaturesFactory() = std::move(factory);
}
