// One row of the user card list.
#include "setup/CardListItemController.h"

#include "engine/Services.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Theme.h"
#include "framework/app/VestrelApp.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "model/Card.h"
#include "model/CardIcon.h"
#include "model/Tools.h"
#include "model/UserCardHints.h"
#include "model/UserCardStore.h"

#include <cassert>
#include <limits>

void CardListItemController::InitializeCardListItem(Card& card, int index)
{
    assert(index >= 0 && "a user card row needs the card's stored index");
    cardIndex = index;
    shownCard = UserCardStore::Read(index);
    if (textTitle)
        textTitle->SetText(card.GetDescription());
    // A stored year that is no number reads as 1; the row says it is unknown
    // rather than show a year the player never chose.
    if (textYear)
        textYear->SetText(Card::IsUserCardYearReadable(index) ? card.GetYearAsString() : "?");
    if (textSubcategory)
        textSubcategory->SetText(card.GetSubcategoryName());
    if (imageIcon) {
        // A stored name the game has no picture for shows the default one,
        // so a broken card still reads as a card that can be mended.
        bool known = CardIcon::IsIconName(card.GetIconName());
        imageIcon->SetSprite(known ? card.GetIcon() : Tools::LoadIcon(Card::DEFAULT_ICON));
    }
    if (markNotDealt)
        markNotDealt->SetActive(!UserCardHints::IsDealtYear(card.GetYear()));
    if (toggleSelectedForPlay)
        toggleSelectedForPlay->SetIsOn(shownCard && shownCard->selected, false);
}

void CardListItemController::OnClickEdit()
{
    HalcyraApp* app = HalcyraApp::Instance();
    assert(app && "the user card list runs under the application object");
    app->SetLastSelectedUserCardIndex(cardIndex);
    app->SetEditedUserCard(shownCard);
    VestrelApp::LoadAppScene(Scenes::EDITUSERCARD);
}

void CardListItemController::OnToggleSelectForPlay()
{
    if (!toggleSelectedForPlay || cardIndex < 0 || !shownCard)
        return;
    if (choosing) {
        if (onChosen)
            onChosen(cardIndex, toggleSelectedForPlay->GetIsOn());
        return;
    }
    UserCardStore::SetSelectedForPlay(cardIndex, *shownCard, toggleSelectedForPlay->GetIsOn());
    shownCard->selected = toggleSelectedForPlay->GetIsOn();
}

void CardListItemController::SetChoosing(bool on, bool chosen)
{
    choosing = on;
    if (buttonEdit)
        buttonEdit->SetActive(!on);
    const ThemePalette& colors = Theme::Current().palette;
    if (imageCheck)
        imageCheck->SetColor(on ? colors.destructive : colors.confirm);
    if (toggleSelectedForPlay)
        toggleSelectedForPlay->SetIsOn(on ? chosen : shownCard && shownCard->selected, false);
}

void CardListItemController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(imageCheck);
    map.Remap(textTitle);
    map.Remap(textYear);
    map.Remap(imageIcon);
    map.Remap(textSubcategory);
    map.Remap(toggleSelectedForPlay);
    map.Remap(buttonEdit);
    map.Remap(markNotDealt);
}
