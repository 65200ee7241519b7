// Filling a card slot of the timeline from its card.
#include "match/SlotCardController.h"

#include "engine/Color.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/VestrelApp.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "framework/util/VestrelColorTools.h"
#include "framework/util/VestrelTools.h"
#include "model/Card.h"
#include "model/Category.h"


void SlotCardController::InitializeCard(std::shared_ptr<Card> newCard, const Player* newPlayer)
{
    card = std::move(newCard);
    player = newPlayer;
    if (card) {
        if (textDate)
            textDate->SetText(card->GetYearAsString());
        if (textDescription) {
            // Every language wraps at the panel's edge: Chinese between any
            // two characters, never before closing or after opening
            // punctuation, and Latin words ("iPod touch") only at spaces.
            textDescription->SetText(card->GetDescription());
            textDescription->SetWrap(true);
        }
        if (imageIcon) {
            // A missing picture leaves the panel plain rather than a white box.
            const engine::Sprite& sprite = card->GetIcon();
            imageIcon->SetSprite(sprite);
            imageIcon->SetColor(sprite ? ThemeWidgets::UNTINTED : engine::Color::Clear());
        }
        // A dealt card knows its category object; a card that never went
        // through a deck still has the colour of its identifier.
        std::string colorName = Category::GetColorString(card->GetCategoryId());
        engine::Color color = card->GetCategory() ? card->GetCategory()->GetColor()
                                                  : VestrelColorTools::StringToColor(colorName);
        if (imagePanel)
            imagePanel->SetColor(color);
        if (imageRing)
            imageRing->SetColor(color);
        // Black or white, whichever reads on that colour.
        if (textDescription && color.a > 0)
            textDescription->SetColor(Contrast::InkOn(color));
    }
    // The placing player's colour is deliberately not used here.
    if (imageCircle)
        imageCircle->SetColor(Theme::Current().palette.surface);
}

void SlotCardController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(textDate);
    map.Remap(textDescription);
    map.Remap(imageCircle);
    map.Remap(imageIcon);
    map.Remap(imagePanel);
    map.Remap(imageRing);
}
