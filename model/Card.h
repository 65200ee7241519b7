// One event card: its sentence, picture, category and subcategory, and the year
// the bag that owns it assigns. Also the keys of the users' own cards in the store.
#pragma once

#include "engine/resources/Resources.h"
#include "model/Category.h"
#include "model/Subcategory.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BagManager;
class Card;

// Bags own their cards; decks, the match and the screens share them, so a deck
// built before a catalogue rebuild keeps valid cards.
using CardList = std::vector<std::shared_ptr<Card>>;

class Card {
public:
    // The year of a card no bag has taken yet.
    static constexpr int NO_YEAR = std::numeric_limits<std::int32_t>::min();
    // The icon of a user card stored without one.
    static constexpr std::string_view DEFAULT_ICON = "adn";
    // Line length of a card's face in Chinese and Japanese characters.
    static constexpr int CHINESE_CHARACTERS_PER_LINE = 12;

    // How much of a stored user card the screens show (code points; see
    // Tools::BoundForDisplay). The longest built-in description has 67.
    static constexpr std::size_t USERCARD_DESCRIPTION_MAX_LENGTH = 120;
    static constexpr std::size_t USERCARD_SUBCATEGORY_MAX_LENGTH = 32;

    static constexpr std::string_view USERCARD_KEY_ROOT = "usercards";
    static constexpr std::string_view USERCARD_KEY_DESCRIPTION = "description";
    static constexpr std::string_view USERCARD_KEY_YEAR = "year";
    static constexpr std::string_view USERCARD_KEY_ICON = "icon";
    static constexpr std::string_view USERCARD_KEY_SUBCATEGORY = "subcategory";
    static constexpr std::string_view USERCARD_KEY_SELECTEDFORPLAY = "selected";

    // Stores the subcategory text as given (user cards).
    Card(std::string description, std::string iconName, Category::Id categoryId, std::string subcategory,
         bool selectedForPlay);
    // Stores the subcategory's display name in the current language (built-in cards).
    Card(std::string description, std::string iconName, Category::Id categoryId, Subcategory::Id subcategory,
         bool selectedForPlay);
    // Cards are shared by reference, never copied.
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    // Links the registered category and counts one more deal. Called for every
    // card put into a deck.
    void InitializeCard(const BagManager& bagManager);

    const std::string& GetDescription() const { return description; }
    Category::Id GetCategoryId() const { return categoryId; }
    const std::string& GetIconName() const { return iconName; }
    // The registered category; empty until the card is dealt.
    const std::shared_ptr<Category>& GetCategory() const { return category; }
    const std::string& GetSubcategoryName() const { return subcategory; }

    int GetYear() const { return year; }
    void SetYear(int value) { year = value; }
    int GetTimesUsed() const { return timesUsed; }
    void SetTimesUsed(int value) { timesUsed = value; }
    bool GetSelectedForPlay() const { return selectedForPlay; }
    void SetSelectedForPlay(bool value) { selectedForPlay = value; }

    // The cached picture, loaded on first request; invalid when it is missing.
    const engine::Sprite& GetIcon();
    void UnloadIcon();

    // "description (year)".
    std::string ToString() const;
    std::string GetYearAsString() const;
    // Whether a card of `year` belongs between `before` and `after` on the
    // timeline (either nullptr at an end): strictly later than before and
    // strictly earlier than after.
    static bool FitsBetween(int year, const Card* before, const Card* after);
    // Strictly earlier: false for two cards of one year, both ways round.
    bool IsBefore(const Card& other) const;

    // Keys of user card `index`: "usercards/<index>/<field>".
    static std::string GetUserCardKeyDescription(int index);
    static std::string GetUserCardKeyYear(int index);
    static std::string GetUserCardKeyIcon(int index);
    static std::string GetUserCardKeySubcategory(int index);
    static std::string GetUserCardKeySelectedForPlay(int index);

    // Whether all five keys of user card `index` are stored.
    static bool IsUserCardInPreferences(int index);
    // The number of stored user cards (UserCardStore::GetNumCards).
    static int GetNumUserCardsFromPreferences();
    // Whether a stored user card's year holds a whole number: a broken one
    // reads as the default year, and such a card is listed but never dealt.
    static bool IsUserCardYearReadable(int index);
    // A new User card from the store; nullptr when any of its five keys is
    // missing, unless `evenIncomplete`: then a missing key reads as its
    // default (a card the store counts but that lost a key is still listed,
    // for mending).
    static std::shared_ptr<Card> ReadFromPreferences(int index, bool evenIncomplete = false);

private:
    std::string description;
    std::string iconName;
    Category::Id categoryId;
    std::string subcategory;
    int year = NO_YEAR;
    std::shared_ptr<Category> category;
    engine::Sprite icon;
    // A missing picture is looked for once per cache life, not on every frame.
    bool iconRequested = false;
    int timesUsed = 0;
    bool selectedForPlay;
};
