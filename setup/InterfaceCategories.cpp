// The categories screen's controller.
#include "setup/InterfaceCategories.h"

#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Scenes.h"
#include "framework/app/VestrelApp.h"
#include "game/HalcyraApp.h"
#include "model/BagManager.h"
#include "model/MatchConfig.h"
#include "model/Tools.h"
#include "model/UserCardStore.h"
#include "setup/CategoryItemController.h"

#include <algorithm>
#include <cassert>

namespace {

HalcyraApp& App()
{
    HalcyraApp* app = HalcyraApp::Instance();
    assert(app && app->GetMatchConfig() && app->GetBagManager()
           && "the categories screen runs under a started application object");
    return *app;
}

}

void InterfaceCategories::Start()
{
    HalcyraApp& app = App();
    BagManager& bagManager = *app.GetBagManager();
    MatchConfig& config = *app.GetMatchConfig();

    // 1. Counts must show the user's cards as they are stored now.
    bagManager.Initialize();
    // 2. Free what the old catalogue's pictures held; nothing waits for it.
    Tools::UnloadResources();

    // The slider starts at the stored rounds, so a selection too small for a
    // match leaves the user's choice alone.
    if (sliderRounds) {
        sliderRounds->SetRange(static_cast<float>(MatchConfig::MIN_ROUNDS), static_cast<float>(MatchConfig::MAX_ROUNDS));
        sliderRounds->SetValue(static_cast<float>(config.GetNumRounds()), false);
    }

    // 3. One tile per category, in the catalogue's order.
    categoryItemControllers.clear();
    if (containerCategories && tileTemplate) {
        for (const std::shared_ptr<Category>& category : bagManager.GetCategories()) {
            // The user's own cards are counted by the store's kept numbers,
            // so the screen opens as fast with a hundred thousand of them.
            bool user = category->GetId() == Category::Id::User;
            int numCardsTotal = user ? UserCardStore::GetNumCards() : bagManager.GetNumCards(category->GetId(), false);
            int numCardsSelected
                = user ? UserCardStore::GetNumSelectedCards() : bagManager.GetNumCards(category->GetId(), true);
            CategoryItemController& tile = tileTemplate(*containerCategories);
            tile.GetNode().SetName(Category::GetPreferencesName(category->GetId()));
            tile.GetNode().SetLocalScale(1);
            categoryItemControllers.push_back(&tile);
            tile.InitializeWithCategory(
                category, [this](Category::Id id) { OnClickCategory(id); }, [this](Category::Id id) { OnEditCategory(id); },
                numCardsTotal, numCardsSelected, gridLayoutGroup);
        }
    }
    // The new tiles take the window's shape as the screen's builder placed
    // the rest.
    if (auto* shape = GetNode().GetComponent<engine::ShapeLayout>())
        shape->ApplyNow();

    // 4. Slider, rounds and the Next button agree with the selection.
    UpdateSliderLimits();
    OnSliderRoundsChanged();
    UpdateNextButtonState();

    // 5. Register and fade in.
    AnnounceSceneStarted();
}

void InterfaceCategories::OnClickNext()
{
    // A multiplayer match needs two players; without them the players screen
    // comes first (reachable through the tutorial's menu after the roster
    // was emptied).
    MatchConfig* config = App().GetMatchConfig();
    if (config && !config->IsSinglePlayer() && config->GetPlayers().size() < 2) {
        VestrelApp::LoadAppScene(Scenes::PLAYERS);
        return;
    }
    VestrelApp::LoadAppScene(Scenes::GAME);
}

void InterfaceCategories::OnClickBack()
{
    bool multiplayer = App().GetMatchConfig()->GetGameMode() == GameMode::Id::MultiStandard;
    VestrelApp::LoadAppScene(multiplayer ? Scenes::PLAYERS : Scenes::START);
}

void InterfaceCategories::OnClickCategory(Category::Id)
{
    UpdateNextButtonState();
    UpdateSliderLimits();
}

void InterfaceCategories::OnEditCategory(Category::Id id)
{
    if (id == Category::Id::User)
        VestrelApp::LoadAppScene(Scenes::USERCARDLIST);
}

void InterfaceCategories::UpdateNextButtonState()
{
    // The user's category without a card deals nothing, whatever is stored.
    int selected = App().GetBagManager()->GetSelectedCategoriesCount();
    if (App().GetMatchConfig()->IsCategorySelected(Category::Id::User) && UserCardStore::GetNumCards() == 0)
        --selected;
    if (buttonOk)
        buttonOk->SetActive(selected >= MIN_CATEGORY_COUNT);
}

void InterfaceCategories::UpdateSliderLimits()
{
    MatchConfig& config = *App().GetMatchConfig();
    // 1. One year is kept for the timeline's first card; the rest is shared
    // among the players.
    int max = config.GetMaxRounds(config.GetNumberOfPlayers());
    // 2. Slider or warning.
    bool enough = max >= MatchConfig::MIN_ROUNDS;
    if (numRoundsWrapper)
        numRoundsWrapper->SetActive(enough);
    if (warningMessage)
        warningMessage->SetActive(!enough);
    // 3. The range follows the selection; a choice that no longer fits
    // shrinks to the new maximum and is stored so.
    if (!enough || !sliderRounds)
        return;
    int value = std::clamp(config.GetNumRounds(), MatchConfig::MIN_ROUNDS, max);
    sliderRounds->SetRange(static_cast<float>(MatchConfig::MIN_ROUNDS), static_cast<float>(max));
    sliderRounds->SetValue(static_cast<float>(value), false);
    OnSliderRoundsChanged();
}

void InterfaceCategories::OnSliderRoundsChanged()
{
    if (!sliderRounds)
        return;
    int value = static_cast<int>(sliderRounds->GetValue());
    if (textNumRounds)
        textNumRounds->SetText(std::to_string(value));
    App().GetMatchConfig()->SetNumRounds(value);
}
