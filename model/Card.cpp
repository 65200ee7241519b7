// Cards, their pictures and the stored form of the users' own cards.
#include "model/Card.h"

#include "engine/Services.h"
#include "model/BagManager.h"
#include "model/Tools.h"
#include "model/UserCardStore.h"
#include "model/catalogue/AppTextProvider.h"

#include <limits>

namespace {

// Builds cards from given values or from the preferences store, and caches the picture each one
// loads on request. The key getters, the completeness check and the reading all take their keys
// from UserCardKey, so they agree on one form. A card starts without a year and without a linked
// category: InitializeCard links the category, while ReadFromPreferences or an outside caller sets
// the year.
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

// The name is looked up once and kept as text, so a card already built keeps its wording when the
// language changes.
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
    // Both fields are reset together: with the flag left set, GetIcon would keep returning the
    // empty sprite and never load again. A reference obtained from GetIcon refers to this member,
    // so it sees the emptied sprite too.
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

bool Card::FitsBetween(int year, const Card* before, const Card* after)
{
    // A null neighbour lifts its side of the test, so with both null any year fits. Between 1950
    // and 1960, 1955 fits but 1950 does not.
    return (!before || before->year < year) && (!after || year < after->year);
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

namespace {

// The five keys of one user card, built once for a read.
struct UserCardKeys {
    explicit UserCardKeys(int index)
        : description(Card::GetUserCardKeyDescription(index))
        , year(Card::GetUserCardKeyYear(index))
        , icon(Card::GetUserCardKeyIcon(index))
        , subcategory(Card::GetUserCardKeySubcategory(index))
        , selected(Card::GetUserCardKeySelectedForPlay(index))
    {
    }
    bool AllStored(const engine::Preferences& prefs) const
    {
        // Presence alone counts: a year key holding unreadable text still passes, so the year
        // needs IsUserCardYearReadable as well.
        return prefs.HasKey(description) && prefs.HasKey(year) && prefs.HasKey(icon) && prefs.HasKey(subcategory)
            && prefs.HasKey(selected);
    }
    std::string description, year, icon, subcategory, selected;
};

}

bool Card::IsUserCardInPreferences(int index)
{
    return UserCardKeys(index).AllStored(engine::Services::Prefs());
}

int Card::GetNumUserCardsFromPreferences()
{
    return UserCardStore::GetNumCards();
}

bool Card::IsUserCardYearReadable(int index)
{
    // A key that reads as the default whatever the default is holds no integer.
    const engine::Preferences& prefs = engine::Services::Prefs();
    std::string key = GetUserCardKeyYear(index);
    // Two probes let even the extreme values count as readable. A stored minimum fails the first
    // test but passes the second; a broken year returns each default in turn and fails both.
    return prefs.GetInt(key, std::numeric_limits<int>::min()) != std::numeric_limits<int>::min()
        || prefs.GetInt(key, std::numeric_limits<int>::max()) != std::numeric_limits<int>::max();
}

std::shared_ptr<Card> Card::ReadFromPreferences(int index, bool evenIncomplete)
{
    const engine::Preferences& prefs = engine::Services::Prefs();
    UserCardKeys keys(index);
    if (!evenIncomplete && !keys.AllStored(prefs))
        return nullptr;
    std::string icon = prefs.GetString(keys.icon, "");
    // Covers an icon stored as empty text as well as a missing key.
    if (icon.empty())
        icon = std::string(DEFAULT_ICON);
    // A card read from the store is what the screens show; the stored texts
    // stay as they are.
    auto card = std::make_shared<Card>(
        Tools::BoundForDisplay(prefs.GetString(keys.description, ""), USERCARD_DESCRIPTION_MAX_LENGTH),
        std::move(icon), Category::Id::User,
        Tools::BoundForDisplay(prefs.GetString(keys.subcategory, ""), USERCARD_SUBCATEGORY_MAX_LENGTH),
        prefs.GetString(keys.selected, "no") == "yes");
    // A broken or missing year becomes 1 here, which the card alone cannot tell from a real year
    // 1.
    card->SetYear(prefs.GetInt(keys.year, 1));
    return card;
}
