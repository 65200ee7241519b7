// The clock read from the installed device.
#include "engine/Time.h"

#include "engine/Services.h"

namespace engine {

float Time::DeltaTime() { return Services::Device().DeltaTime(); }

double Time::RealtimeSinceStartup() { return Services::Device().RealtimeSinceStartup(); }

}
