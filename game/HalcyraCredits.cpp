// The game's credits as about entries; the table itself is generated.
#include "game/HalcyraCredits.h"

#include "framework/text/TextProvider.h"

std::string HalcyraCredits::GetTitle(const Credit& credit)
{
    const char* key = "AboutCreditLibrary";
    switch (credit.kind) {
    case Kind::Font: key = "AboutCreditFont"; break;
    case Kind::Library: key = "AboutCreditLibrary"; break;
    case Kind::CLibrary: key = "AboutCreditCLibrary"; break;
    case Kind::Runtime: key = "AboutCreditRuntime"; break;
    }
    std::string text = TextProvider::GetText(key);
    // Only the first "{0}" is replaced, 3 being its length; a pattern without one is returned as
    // it is, without the credit's name.
    size_t at = text.find("{0}");
    return at == std::string::npos ? text : text.replace(at, 3, credit.name);
}

std::string HalcyraCredits::GetDetailsText(const Credit& credit)
{
    std::string text = TextProvider::GetText("AboutCreditCopyright") + "\n" + std::string(credit.copyright);
    for (const Licence& licence : credit.licences)
        text += "\n\n" + std::string(licence.text);
    return text;
}

std::vector<AboutBlock> HalcyraCredits::GetAboutBlocks()
{
    std::vector<AboutBlock> blocks;
    for (const Credit& credit : GetCredits())
        blocks.emplace_back(GetTitle(credit), GetDetailsText(credit));
    return blocks;
}
