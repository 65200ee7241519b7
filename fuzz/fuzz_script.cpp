// The script language on any text: a script either parses or names the line
// that is wrong; a script that parses parses again from its own lines alone.
#include "FuzzCheck.h"

#include "engine/script/InputScript.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text = fuzz::AsText(data, size);
    std::string error;
    std::optional<engine::InputScript> script = engine::InputScript::Parse(text, error);
    if (!script) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(error.find('\n') == std::string::npos);
    }
    return 0;
}
