// The framework's single objects (the application object, the toast, the
// click corrector) are one per process: the first to wake keeps the place,
// and a copy a later scene brings gives way.
#pragma once

namespace engine {
class Component;
}

namespace SingleInstance {

// Takes `slot` for `self` unless another object holds it; false for a copy.
template <class T>
bool Claim(T*& slot, T* self)
{
    if (slot && slot != self)
        return false;
    slot = self;
    return true;
}

// A copy that gave way leaves: its node goes, or, where the node is a
// scene's root, the component is switched off.
void StandDown(engine::Component& copy);

}
