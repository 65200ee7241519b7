// Parsing of the executable's command line.
#include "main/CommandLine.h"

#include <charconv>

namespace {

// Turns the arguments after the program name into a CommandLine, or into one error line and no
// result. Parse walks the list once: a plain flag sets its bool, while an option with a value
// first picks the string to fill and then consumes the next argument. ParseSize reads the one
// value that is not kept as text, and the check between two options waits until the loop is over,
// so their order does not matter. The usage and help texts are written by hand, so a new option
// has to be added there as well as in Parse.
bool ParseSize(const std::string& text, int& width, int& height)
{
    size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    // The whole stretch must be a number: "540x960" passes, but in "540x960x2" the second number
    // stops at the next x, short of the end, and fails. "32x960" fails on the lower bound.
    auto number = [](const char* begin, const char* end, int& out) {
        auto [ptr, ec] = std::from_chars(begin, end, out);
        return ec == std::errc() && ptr == end && out >= 64 && out <= 8192;
    };
    // The width may already be written when the height fails; Parse then returns nothing, so a
    // half-read size never gets out.
    return number(text.data(), text.data() + x, width) && number(text.data() + x + 1, text.data() + text.size(), height);
}

}

const char* CommandLine::Usage()
{
    return "Usage: halcyra [--data-dir DIR] [--scene NAME] [--script FILE] [--screenshot FILE.png] [--size WxH]\n"
           "               [--trace-startup] [--quit-at-rest]\n"
           "       halcyra --export-catalogue LANG\n"
           "       halcyra [--data-dir DIR] --export-user-cards FILE | --import-user-cards FILE\n"
           "       halcyra --help | --version\n";
}

std::string CommandLine::Help()
{
    return std::string(Usage()) +
           "\n"
           "Halcyra, a chronology card game: place every event on the timeline.\n"
           "\n"
           "  --data-dir DIR            keep the preferences store in DIR instead of the user's data folder\n"
           "  --scene NAME              open that scene first (for example Gallery) instead of the start screen\n"
           "  --script FILE             play input steps (tap, drag, key, type, wait, shot ...) once the scene rests\n"
           "  --screenshot FILE.png     save the window when the script has ended (or at rest) and exit\n"
           "  --size WxH                the window's size (default 540x960)\n"
           "  --trace-startup           print the start's phases with their times once the first scene rests\n"
           "  --quit-at-rest            exit as soon as the first scene has come to rest\n"
           "  --export-catalogue LANG   print the built-in cards of one language as tab-separated lines\n"
           "  --export-user-cards FILE  write the player's own cards to FILE as a deck file\n"
           "  --import-user-cards FILE  add the cards of a deck file to the player's own cards\n"
           "  --help, -h                print this help\n"
           "  --version                 print the game's version\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error)
{
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help does not end the parse, so a bad option after it is still an error.
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        if (arg == "--version") {
            line.version = true;
            continue;
        }
        if (arg == "--trace-startup") {
            line.traceStartup = true;
            continue;
        }
        if (arg == "--quit-at-rest") {
            line.quitAtRest = true;
            continue;
        }
        // Stays null when no name below matches, which is how an unknown option or a stray word is
        // noticed.
        std::string* target = nullptr;
        if (arg == "--data-dir")
            target = &line.dataDir;
        else if (arg == "--export-catalogue")
            target = &line.exportLanguage;
        else if (arg == "--export-user-cards")
            target = &line.exportUserCardsPath;
        else if (arg == "--import-user-cards")
            target = &line.importUserCardsPath;
        else if (arg == "--scene")
            target = &line.scene;
        else if (arg == "--script")
            target = &line.scriptPath;
        else if (arg == "--screenshot")
            target = &line.screenshotPath;
        // Holds the size text for this pass only; it is declared outside the branch because target
        // still points to it when the value is stored.
        std::string sizeText;
        if (arg == "--size")
            target = &sizeText;
        if (!target) {
            error = "Unknown option \"" + arg + "\"";
            return std::nullopt;
        }
        // Refusing empty values lets an empty field mean that the option was not given. The value
        // may itself begin with dashes: "--scene --help" asks for a scene named "--help". A
        // repeated option keeps its last value.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = "Option " + arg + " needs a value";
            return std::nullopt;
        }
        *target = args[++i];
        if (arg == "--export-catalogue")
            line.exportCatalogue = true;
        if (arg == "--size" && !ParseSize(sizeText, line.width, line.height)) {
            error = "Option --size needs WIDTHxHEIGHT between 64 and 8192, not \"" + sizeText + "\"";
            return std::nullopt;
        }
    }
    // Both paths can be tested by emptiness because the loop lets no empty value through.
    if (!line.exportUserCardsPath.empty() && !line.importUserCardsPath.empty()) {
        error = "Options --export-user-cards and --import-user-cards cannot be used together";
        return std::nullopt;
    }
    return line;
}
