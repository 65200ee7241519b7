// The process-wide drag threshold tuner.
#include "framework/app/ClickCorrector.h"

#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "framework/app/ShellPlatform.h"
#include "framework/app/SingleInstance.h"

#include <cmath>

namespace {

// Far above any real screen, and small enough that dpi * 6 cannot overflow.
constexpr float MAX_DPI = 100000.0f;

}

ClickCorrector::~ClickCorrector()
{
    if (instance == this)
        instance = nullptr;
}

void ClickCorrector::Awake()
{
    if (!SingleInstance::Claim(instance, this)) {
        duplicate = true;
        SingleInstance::StandDown(*this);
        return;
    }
    ShellPlatform::Get().KeepAcrossSceneLoads(GetNode());
}

void ClickCorrector::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void ClickCorrector::Initialize()
{
    ShellPlatform& platform = ShellPlatform::Get();
    if (!platform.HasEventSystem())
        return;
    platform.SetDragThreshold(ComputeDragThreshold(engine::Services::Device().Dpi()));
}

int ClickCorrector::ComputeDragThreshold(float dpi)
{
    // Casting a NaN or an out-of-range float to int is undefined; a broken
    // display report must not get that far.
    if (!(dpi > 0.0f))
        return 0;
    int wholeDpi = int(std::fmin(dpi, MAX_DPI));
    return wholeDpi * 6 / 210;
}
