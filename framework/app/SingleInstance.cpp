// A copy of a single object leaving.
#include "framework/app/SingleInstance.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

void SingleInstance::StandDown(engine::Component& copy)
{
    engine::Node& node = copy.GetNode();
    if (node.GetParent())
        node.Destroy();
    else
        copy.SetEnabled(false);
}
