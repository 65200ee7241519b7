// The engine's diagnostic log: one line at a time to stderr, and to a sink
// (the application's debug log) when one is installed.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Writes one line (without its line end) to stderr and forwards it to the sink.
void Log(std::string_view line);

// Installs the sink every later line is forwarded to; an empty function removes it.
void SetLogSink(std::function<void(std::string_view)> sink);

}
