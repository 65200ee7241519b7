// What the match screen's header shows at each moment of a match.
#include "match/MatchHeader.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "model/Player.h"

void MatchHeader::Bind(engine::Text& nameLabel, engine::Image& colorPatch)
{
    name = &nameLabel;
    patch = &colorPatch;
}

void MatchHeader::Show(const std::string& text, engine::Color color)
{
    patch->SetColor(color);
    name->SetText(text);
    // The name sits on the colour: black or white, whichever reads.
    name->SetColor(Contrast::InkOn(color));
}

void MatchHeader::ShowPlayer(const Player& player, int rosterIndex)
{
    Show(player.GetShownName(rosterIndex), player.GetColor());
}

void MatchHeader::ShowInitialCard()
{
    Show(TextProvider::GetText("GameInitialCard"), Theme::Current().palette.idle);
}

void MatchHeader::ShowSingleMode(bool tutorial)
{
    Show(TextProvider::GetText(tutorial ? "GameTutorial" : "GameSoloMode"),
        tutorial ? Theme::Current().palette.accent : Theme::Current().palette.secondary);
}

void MatchHeader::ShowMatchOver()
{
    Show(TextProvider::GetText("GameMatchOver"), Theme::Current().palette.idle);
}
