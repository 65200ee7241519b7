// The process's one log: stderr, the listeners and the early lines.
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

namespace {

struct Entry {
    int id;
    LogListener listener;
};

struct LogState {
    // Guards the fields below and stderr.
    std::mutex mutex;
    // Serialises the hand-over to listeners; recursive so a listener may log.
    std::recursive_mutex dispatch;
    std::vector<Entry> listeners;
    std::function<void(std::string_view)> sink;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
    std::vector<LogLine> earlyLines;
    bool keepingEarlyLines = false;
};

LogState& State()
{
    static LogState state;
    return state;
}

}

const char* LogLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log(std::string_view line) { Log(LogLevel::Info, line); }

void Log(LogLevel level, std::string_view line)
{
    LogState& state = State();
    std::lock_guard<std::recursive_mutex> dispatch(state.dispatch);
    std::vector<Entry> listeners;
    std::function<void(std::string_view)> sink;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (level >= state.stderrLevel) {
            if (level >= LogLevel::Warning)
                std::fprintf(stderr, "%s: %.*s\n", LogLevelName(level), static_cast<int>(line.size()), line.data());
            else
                std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
            std::fflush(stderr);
        }
        if (state.keepingEarlyLines && state.earlyLines.size() < static_cast<std::size_t>(EARLY_LINES_KEPT))
            state.earlyLines.push_back({ level, std::string(line) });
        listeners = state.listeners;
        sink = state.sink;
    }
    // Handed over outside the state lock so a listener may log again (its line
    // reaches the listeners after this one).
    for (const Entry& entry : listeners)
        entry.listener(level, line);
    if (sink)
        sink(line);
}

int AddLogListener(LogListener listener, std::vector<LogLine>* earlyLines)
{
    LogState& state = State();
    std::lock_guard<std::recursive_mutex> dispatch(state.dispatch);
    std::lock_guard<std::mutex> lock(state.mutex);
    // The early lines change hands in the same step that adds the listener, so
    // no line is both handed over and delivered, nor lost between the two.
    if (earlyLines) {
        *earlyLines = std::move(state.earlyLines);
        state.earlyLines.clear();
        state.keepingEarlyLines = false;
    }
    int id = state.nextId++;
    state.listeners.push_back({ id, std::move(listener) });
    return id;
}

void KeepEarlyLines()
{
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.keepingEarlyLines = true;
}

void RemoveLogListener(int id)
{
    LogState& state = State();
    std::lock_guard<std::recursive_mutex> dispatch(state.dispatch);
    std::lock_guard<std::mutex> lock(state.mutex);
    std::erase_if(state.listeners, [id](const Entry& entry) { return entry.id == id; });
}

void SetLogSink(std::function<void(std::string_view)> sink)
{
    LogState& state = State();
    std::lock_guard<std::recursive_mutex> dispatch(state.dispatch);
    std::lock_guard<std::mutex> lock(state.mutex);
    state.sink = std::move(sink);
}

void SetLogStderrLevel(LogLevel level)
{
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.stderrLevel = level;
}

}
