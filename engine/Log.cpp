// The engine's diagnostic log.
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {

std::mutex& LogMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<void(std::string_view)>& Sink()
{
    static std::function<void(std::string_view)> sink;
    return sink;
}

}

void Log(std::string_view line)
{
    std::function<void(std::string_view)> sink;
    {
        std::lock_guard<std::mutex> lock(LogMutex());
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(stderr);
        sink = Sink();
    }
    // Called outside the lock so a sink may log again without deadlocking.
    if (sink)
        sink(line);
}

void SetLogSink(std::function<void(std::string_view)> sink)
{
    std::lock_guard<std::mutex> lock(LogMutex());
    Sink() = std::move(sink);
}

}
