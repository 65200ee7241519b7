// Cards, their pictures and the stored form of the users' own cards.
#include "model/Card.h"

#include "engine/Services.h"
#include "model/BagManager.h"
#include "model/Tools.h"
#include "model/catalogue/AppTextProvider.h"

namespace {

std::string UserCardKey(int index, std::string_view field)
{
    std::string key(Card::USERCARD_KEY_ROOT);
    key += '/';
    key += std::to_string(index);
    key += '/';
    key += field;
    return key;
}

}

Card::Card(std::string description, std::string iconName, Category::Id categoryId, std::string subcategory,
           bool selectedForPlay)
    : description(std::move(description))
    , iconName(std::move(iconName))
    , categoryId(categoryId)
    , subcategory(std::move(subcategory))
    , selectedForPlay(selectedForPlay)
{
}

Card::Card(std::string description, std::string iconName, Category::Id categoryId, Subcategory::Id subcategory,
           bool selectedForPlay)
    : Card(std::move(description), std::move(iconName), categoryId, AppTextProvider::GetSubcategoryName(subcategory),
           selectedForPlay)
{
}

void Card::InitializeCard(const BagManager& bagManager)
{
    category = bagManager.GetCategory(categoryId);
    ++timesUsed;
}

const engine::Sprite& Card::GetIcon()
{
    if (!icon && !iconRequested) {
        icon = Tools::LoadIcon(iconName);
        iconRequested = true;
    }
    return icon;
}

void Card::UnloadIcon()
{
    icon = {};
    iconRequested = false;
}

std::string Card::ToString() const
{
    return description + " (" + GetYearAsString() + ")";
}

std::string Card::GetYearAsString() const
{
    return std::to_string(year);
}

bool Card::IsBefore(const Card& other) const
{
    return year < other.year;
}

std::string Card::GetUserCardKeyDescription(int index)
{
    return UserCardKey(index, USERCARD_KEY_DESCRIPTION);
}

std::string Card::GetUserCardKeyYear(int index)
{
    return UserCardKey(index, USERCARD_KEY_YEAR);
}

std::string Card::GetUserCardKeyIcon(int index)
{
    return UserCardKey(index, USERCARD_KEY_ICON);
}

std::string Card::GetUserCardKeySubcategory(int index)
{
    return UserCardKey(index, USERCARD_KEY_SUBCATEGORY);
}

std::string Card::GetUserCardKeySelectedForPlay(int index)
{
    return UserCardKey(index, USERCARD_KEY_SELECTEDFORPLAY);
}

bool Card::IsUserCardInPreferences(int index)
{
    const engine::Preferences& prefs = engine::Services::Prefs();
    return prefs.HasKey(GetUserCardKeyDescription(index)) && prefs.HasKey(GetUserCardKeyYear(index))
        && prefs.HasKey(GetUserCardKeyIcon(index)) && prefs.HasKey(GetUserCardKeySubcategory(index))
        && prefs.HasKey(GetUserCardKeySelectedForPlay(index));
}

int Card::GetNumUserCardsFromPreferences()
{
    int count = 0;
    while (IsUserCardInPreferences(count))
        ++count;
    return count;
}

std::shared_ptr<Card> Card::ReadFromPreferences(int index)
{
    if (!IsUserCardInPreferences(index))
        return nullptr;
    const engine::Preferences& prefs = engine::Services::Prefs();
    std::string icon = prefs.GetString(GetUserCardKeyIcon(index), "");
    if (icon.empty())
        icon = std::string(DEFAULT_ICON);
    auto card = std::make_shared<Card>(prefs.GetString(GetUserCardKeyDescription(index), ""), std::move(icon),
                                       Category::Id::User, prefs.GetString(GetUserCardKeySubcategory(index), ""),
                                       prefs.GetString(GetUserCardKeySelectedForPlay(index), "no") == "yes");
    card->SetYear(prefs.GetInt(GetUserCardKeyYear(index), 1));
    return card;
}
