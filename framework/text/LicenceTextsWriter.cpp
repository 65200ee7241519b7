// The licence texts built in, written as the browser build's licences.txt
// (by its pack writer; see LicenceTexts.h for the form).
#include "framework/text/LicenceTexts.h"

std::string LicenceTexts::WriteFile()
{
    std::string_view (*const texts[])() = { &Apache20, &OpenFont, &MitPermission, &BsdConditions };
    std::string out(FILE_HEAD);
    for (size_t i = 0; i < FETCHED_NAMES.size(); ++i) {
        std::string_view text = texts[i]();
        out += std::string(FETCHED_NAMES[i]) + " " + std::to_string(text.size()) + "\n";
        out += text;
        out += '\n';
    }
    return out;
}
