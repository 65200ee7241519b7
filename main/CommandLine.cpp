// Parsing of the executable's command line.
#include "main/CommandLine.h"

#include <charconv>

namespace {

bool ParseSize(const std::string& text, int& width, int& height)
{
    size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    auto number = [](const char* begin, const char* end, int& out) {
        auto [ptr, ec] = std::from_chars(begin, end, out);
        return ec == std::errc() && ptr == end && out >= 64 && out <= 8192;
    };
    return number(text.data(), text.data() + x, width) && number(text.data() + x + 1, text.data() + text.size(), height);
}

}

const char* CommandLine::Usage()
{
    return "Usage: halcyra [--data-dir DIR] [--scene NAME] [--script FILE] [--screenshot FILE.png] [--size WxH]\n"
           "               [--trace-startup] [--quit-at-rest]\n"
           "       halcyra --export-catalogue LANG\n"
           "       halcyra [--data-dir DIR] --export-user-cards FILE | --import-user-cards FILE\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error)
{
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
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
        std::string sizeText;
        if (arg == "--size")
            target = &sizeText;
        if (!target) {
            error = "Unknown option \"" + arg + "\"";
            return std::nullopt;
        }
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
    if (!line.exportUserCardsPath.empty() && !line.importUserCardsPath.empty()) {
        error = "Options --export-user-cards and --import-user-cards cannot be used together";
        return std::nullopt;
    }
    return line;
}
