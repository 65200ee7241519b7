// The framework's static toolbox, gathered from its tool sets: texts (line
// breaking for Chinese and Japanese, integer lists, URLs, paths), lists
// (shuffles), nodes, device requests (mail, rate, clipboard, toasts), the
// game's AppFeatures factory, and bytes (Base64, CRC-32, big-endian). Each
// set lives in its own file; VestrelTools::X reaches every one of them.
#pragma once

#include "framework/util/AppFeaturesRegistry.h"
#include "framework/util/ByteTools.h"
#include "framework/util/DeviceRequests.h"
#include "framework/util/ListTools.h"
#include "framework/util/NodeTools.h"
#include "framework/util/TextTools.h"

class VestrelTools : public TextTools,
                     public ListTools,
                     public NodeTools,
                     public DeviceRequests,
                     public AppFeaturesRegistry,
                     public ByteTools { };
