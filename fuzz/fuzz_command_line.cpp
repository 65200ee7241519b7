// The command line on any arguments (the input cut at NUL bytes): it parses or
// says why in one message, and what it accepts is within its documented ranges.
#include "FuzzCheck.h"

#include "main/CommandLine.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args;
    if (size > 0)
        for (std::string_view part : fuzz::Split(fuzz::AsText(data, size), '\0', 32))
            args.emplace_back(part);
    std::string error;
    std::optional<CommandLine> line = CommandLine::Parse(args, error);
    if (!line) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    // No size given, or one of the documented range.
    FUZZ_CHECK((line->width == 0 && line->height == 0)
               || (line->width >= 64 && line->width <= 8192 && line->height >= 64 && line->height <= 8192));
    return 0;
}
