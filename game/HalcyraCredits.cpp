// The game's credits as about entries; the table itself is generated.
#include "game/HalcyraCredits.h"

std::string HalcyraCredits::GetDetailsText(const Credit& credit)
{
    std::string text = "Copyright:\n" + std::string(credit.copyright);
    for (const Licence& licence : credit.licences)
        text += "\n\n" + std::string(licence.text);
    return text;
}

std::vector<AboutBlock> HalcyraCredits::GetAboutBlocks()
{
    std::vector<AboutBlock> blocks;
    for (const Credit& credit : GetCredits())
        blocks.emplace_back(std::string(credit.title), GetDetailsText(credit));
    return blocks;
}
