// The card editor's controller.
#include "setup/InterfaceEditUserCard.h"

#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "framework/app/VestrelApp.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "match/HoldableButton.h"
#include "model/BagManager.h"
#include "model/Card.h"
#include "model/CardIcon.h"
#include "model/Tools.h"
#include "setup/OverlayCardIconController.h"

#include <algorithm>
#include <cassert>

namespace {

HalcyraApp& App()
{
    HalcyraApp* app = HalcyraApp::Instance();
    assert(app && "the card editor runs under the application object");
    return *app;
}

}

void InterfaceEditUserCard::Start()
{
    HalcyraApp& app = App();
    // 1. The count when the editor opened decides what OK and delete do.
    numUserCards = Card::GetNumUserCardsFromPreferences();

    // 2. The year buttons.
    if (buttonYearMinus)
        buttonYearMinus->InitializeHoldableButton([this](float seconds) { OnButtonYear(false, seconds); },
                                                  YEAR_REPEAT_SECONDS);
    if (buttonYearPlus)
        buttonYearPlus->InitializeHoldableButton([this](float seconds) { OnButtonYear(true, seconds); },
                                                 YEAR_REPEAT_SECONDS);

    // 3. New or stored card. An index past the stored cards (left over from
    // a store that changed behind the list) opens a new card rather than
    // editing nothing.
    int index = app.GetLastSelectedUserCardIndex();
    std::optional<UserCardStore::Stored> shown = app.TakeEditedUserCard();
    original.reset();
    if (index >= 0 && index < numUserCards) {
        // The card the list showed, wherever it is now.
        std::optional<int> found = shown ? UserCardStore::Find(*shown, index) : std::optional<int>(index);
        if (found) {
            index = *found;
            app.SetLastSelectedUserCardIndex(index);
            original = UserCardStore::Read(index);
        }
    }
    if (!original && index != HalcyraApp::NEW_USER_CARD && index != numUserCards)
        Tools::Log("EditUserCard: no stored card " + std::to_string(index) + "; opening a new card");
    if (!original)
        app.SetLastSelectedUserCardIndex(HalcyraApp::NEW_USER_CARD);
    isCreatingNewCard = !original;
    yearChanged = iconChanged = descriptionTyped = false;

    // 4. The inputs.
    if (isCreatingNewCard) {
        currentIcon = std::string(Card::DEFAULT_ICON);
        if (textYear)
            textYear->SetText(std::to_string(engine::Services::Device().Now().year));
    } else {
        // The texts as stored, not as the list shows them (bounded): saving
        // must never cut a long text. A year outside the editor's range
        // shows at its nearest end, an unknown icon as the default one; both
        // stay as stored unless the player changes them.
        if (textDescription)
            textDescription->SetText(original->description, false);
        if (textYear)
            textYear->SetText(std::to_string(std::clamp(original->year.value_or(MIN_YEAR), MIN_YEAR, MAX_YEAR)));
        if (textSubcategory)
            textSubcategory->SetText(original->subcategory, false);
        currentIcon = CardIcon::IsIconName(original->icon) ? original->icon : std::string(Card::DEFAULT_ICON);
    }
    // A card never stored has nothing to delete.
    if (buttonDelete)
        buttonDelete->SetActive(!isCreatingNewCard);
    if (textDescription)
        textDescription->OnValueChanged().AddListener([this](const std::string&) {
            descriptionTyped = true;
            UpdateHints();
        });

    // 5. Picture, hints, and register.
    UpdateIcon();
    CollectKnownEvents();
    UpdateHints();
    AnnounceSceneStarted();
}

void InterfaceEditUserCard::OnButtonYear(bool plus, float secondsPressed)
{
    // 1. The longer the press, the bigger the step.
    int step = secondsPressed > 2 ? 50 : secondsPressed > 1 ? 10 : 1;
    if (!plus)
        step = -step;
    // 2. Never below the first year nor past the last (both ends saturate).
    int year = std::clamp(GetYearFromText() + step, MIN_YEAR, MAX_YEAR);
    // 3. Shown, and the hints follow.
    if (textYear)
        textYear->SetText(std::to_string(year));
    yearChanged = true;
    UpdateHints();
}

int InterfaceEditUserCard::GetYearFromText() const
{
    return UserCardStore::ParseYear(textYear ? textYear->GetText() : std::string());
}

void InterfaceEditUserCard::OnClickChangeIcon()
{
    ShowIconOverlay(true);
}

void InterfaceEditUserCard::ShowIconOverlay(bool show)
{
    if (!overlayCardIconController)
        return;
    OverlayCardIconController& overlay = *overlayCardIconController;
    if (show) {
        overlay.InitializeCardIconOverlay(currentIcon, [this](const std::string& icon) { OnSelectIcon(icon); });
        if (!overlay.GetInterfaceScene())
            overlay.ShowPopUp();
    } else if (overlay.GetInterfaceScene()) {
        overlay.ClosePopUp();
    } else {
        overlay.GetNode().SetActive(false);
    }
}

void InterfaceEditUserCard::OnSelectIcon(const std::string& iconName)
{
    currentIcon = iconName;
    iconChanged = true;
    UpdateIcon();
    ShowIconOverlay(false);
}

void InterfaceEditUserCard::UpdateIcon()
{
    if (imageIcon)
        imageIcon->SetSprite(Tools::LoadIcon(currentIcon));
}

void InterfaceEditUserCard::OnClickOk()
{
    // 1. The inputs as they are; empty texts are stored empty.
    std::string description = textDescription ? textDescription->GetText() : std::string();
    int year = GetYearFromText();
    std::string subcategory = textSubcategory ? textSubcategory->GetText() : std::string();
    // 2. A new card goes after the last one stored now, switched on; an
    // edited one gets only the fields the player changed, wherever it is now.
    if (isCreatingNewCard) {
        UserCardStore::Add({ description, year, currentIcon, subcategory, true });
    } else {
        UserCardStore::Edit edit;
        if (description != original->description)
            edit.description = description;
        if (yearChanged && original->year != year)
            edit.year = year;
        if (iconChanged && currentIcon != original->icon)
            edit.icon = currentIcon;
        if (subcategory != original->subcategory)
            edit.subcategory = subcategory;
        UserCardStore::Update(App().GetLastSelectedUserCardIndex(), *original, edit);
    }
    // 3. Back to the list.
    VestrelApp::LoadAppScene(Scenes::USERCARDLIST);
}

void InterfaceEditUserCard::OnClickBack()
{
    // The icon chooser closes first, as a pop-up does.
    if (overlayCardIconController && overlayCardIconController->GetNode().IsActiveSelf()) {
        ShowIconOverlay(false);
        return;
    }
    VestrelApp::LoadAppScene(Scenes::USERCARDLIST);
}

void InterfaceEditUserCard::OnClickDelete()
{
    // A new card was never stored: leaving discards it.
    if (!isCreatingNewCard)
        RemoveCard(App().GetLastSelectedUserCardIndex());
    VestrelApp::LoadAppScene(Scenes::USERCARDLIST);
}

void InterfaceEditUserCard::SetCardInPreferences(int index, const std::string& description, int year,
                                                 const std::string& subcategory, bool selectedForPlay)
{
    UserCardStore::SetCardInPreferences(index, description, year, currentIcon, subcategory, selectedForPlay);
}

void InterfaceEditUserCard::RemoveCard(int index)
{
    // The card the editor opened, wherever it is now; the list offers to
    // bring it back.
    if (original)
        App().SetDeletedUserCards(UserCardStore::Remove({ { index, *original } }));
}

void InterfaceEditUserCard::ClearCard(int index)
{
    UserCardStore::ClearCard(index);
}

void InterfaceEditUserCard::CollectKnownEvents()
{
    knownEvents.clear();
    if (BagManager* bags = App().GetBagManager()) {
        for (const std::shared_ptr<Category>& category : bags->GetCategories()) {
            if (category->GetId() == Category::Id::User)
                continue;
            for (const std::shared_ptr<Card>& card : bags->GetAllCardsInCategory(category->GetId(), false))
                knownEvents.insert(UserCardHints::Normalize(card->GetDescription()));
        }
    }
    // The other user cards, as stored now (the bags may be older), a part
    // at a time (see Update).
    nextUserEvent = 0;
    CollectUserEvents();
}

void InterfaceEditUserCard::CollectUserEvents()
{
    // Only descriptions are read, at most so many a frame: the editor opens
    // at once however many cards there are, and the hint comes within a
    // second even for a hundred thousand.
    const engine::Preferences& prefs = engine::Services::Prefs();
    int editing = isCreatingNewCard ? -1 : App().GetLastSelectedUserCardIndex();
    int end = std::min(numUserCards, nextUserEvent + USER_EVENTS_PER_FRAME);
    for (; nextUserEvent < end; ++nextUserEvent) {
        if (nextUserEvent != editing)
            knownEvents.insert(
                UserCardHints::Normalize(prefs.GetString(Card::GetUserCardKeyDescription(nextUserEvent), "")));
    }
    knownEvents.erase("");
}

void InterfaceEditUserCard::Update()
{
    InterfaceScene::Update();
    if (nextUserEvent >= numUserCards)
        return;
    CollectUserEvents();
    if (nextUserEvent >= numUserCards)
        UpdateHints();
    else
        // The next part comes with the next frame, which nothing else may ask for.
        engine::Node::MarkChanged();
}

void InterfaceEditUserCard::UpdateHints()
{
    std::string description = textDescription ? textDescription->GetText() : std::string();
    shownHints = UserCardHints::GetHints(description, GetYearFromText(), knownEvents);
    // A new card is not told its description is empty before anything is typed.
    if (isCreatingNewCard && !descriptionTyped)
        std::erase(shownHints, UserCardHints::Hint::EmptyDescription);
    for (auto& [hint, line] : hintLines) {
        if (line)
            line->SetActive(std::find(shownHints.begin(), shownHints.end(), hint) != shownHints.end());
    }
}
