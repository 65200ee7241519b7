// Helpers shared by the engine tests: capturing log lines.
#pragma once

#include "engine/Log.h"

#include <string>
#include <vector>

namespace enginetest {

// Collects every engine log line while it lives.
class LogCapture {
public:
    LogCapture()
    {
        engine::SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::SetLogSink({}); }
    std::vector<std::string> lines;
};

}
