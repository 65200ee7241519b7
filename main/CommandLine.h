// The executable's command line: where the preferences live, which scene to
// open, a script to play and a screenshot to take, the start-up trace, the
// catalogue export and the user cards' deck files.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    std::string dataDir;         // --data-dir DIR
    std::string exportLanguage;  // --export-catalogue LANG
    bool exportCatalogue = false;
    std::string exportUserCardsPath; // --export-user-cards FILE
    std::string importUserCardsPath; // --import-user-cards FILE
    std::string scene;           // --scene NAME
    std::string scriptPath;      // --script FILE
    std::string screenshotPath;  // --screenshot FILE.png
    int width = 0;               // --size WxH (window or off-screen size)
    int height = 0;
    bool traceStartup = false;   // --trace-startup
    bool quitAtRest = false;     // --quit-at-rest
    bool help = false;           // --help, -h
    bool version = false;        // --version

    // Parses the arguments after the program name; on a bad one returns
    // nothing and sets `error` to one line naming it.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    // The forms of the command line (printed with a bad option).
    static const char* Usage();
    // The forms and what every option does (--help).
    static std::string Help();
};
