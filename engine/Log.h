// The process's one log. Every diagnostic line of the engine, the framework and
// the game model goes through Log(); it is written to stderr and handed to every
// listener, so the application's debug log holds each line the process wrote.
//
//   engine::Log("[Resources] No picture at cards/x.png");              // Info
//   engine::Log(engine::LogLevel::Warning, "[Store] Corrupt file moved aside");
//   int id = engine::AddLogListener([](engine::LogLevel, std::string_view line) { /* keep it */ });
//   engine::RemoveLogListener(id);
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel {
    Debug,   // chatty detail; listeners get it, stderr only when asked for
    Info,    // something worth knowing happened
    Warning, // bad data from outside, replaced by a documented default
    Error,   // something the player will notice failed
};

// "debug", "info", "warning" or "error".
const char* LogLevelName(LogLevel level);

// Writes one line (without its line end) at Info level.
void Log(std::string_view line);
// Writes one line to stderr (when at or above the stderr level; warnings and
// errors carry their level in front) and hands it, as given, to every listener.
void Log(LogLevel level, std::string_view line);

using LogListener = std::function<void(LogLevel, std::string_view)>;

struct LogLine {
    LogLevel level;
    std::string text;
};

// From now until a listener takes them, lines are also kept (the first
// EARLY_LINES_KEPT of them), so a log that starts late (the application's, made
// with the first scene) still holds what happened before it: the store's
// opening, the window's creation. The entry point calls it first thing.
void KeepEarlyLines();
inline constexpr int EARLY_LINES_KEPT = 256;

// Adds a listener to every later line and returns its id. With earlyLines, the
// kept lines are moved there (none when nothing was kept) and keeping stops.
int AddLogListener(LogListener listener, std::vector<LogLine>* earlyLines = nullptr);
void RemoveLogListener(int id);

// One extra listener slot of the text only, for tests and tools that capture
// lines for a while; an empty function empties the slot.
void SetLogSink(std::function<void(std::string_view)> sink);

// Lines below this level are not written to stderr (listeners still get them).
// Info unless changed.
void SetLogStderrLevel(LogLevel level);

}
