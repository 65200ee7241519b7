// The deck file reader on any bytes: it never crashes; what it accepts obeys
// the format (years in range, an icon the game has, texts within the limits
// and valid UTF-8), writes back to a file that reads as the same cards, and
// imports into an empty store as exactly those cards, densely numbered.
#include "FuzzCheck.h"

#include "engine/MemoryPreferences.h"
#include "engine/NullDevice.h"
#include "engine/Services.h"
#include "engine/text/Utf8.h"
#include "model/Card.h"
#include "model/CardIcon.h"
#include "model/UserCardDeckFile.h"
#include "model/UserCardStore.h"
#include "model/UserCardYears.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text = fuzz::AsText(data, size);
    UserCardDeckFile::ReadResult read = UserCardDeckFile::Parse(text);
    if (!read.Ok()) {
        FUZZ_CHECK(read.cards.empty());
        FUZZ_CHECK(!read.message.empty());
        return 0;
    }
    for (const UserCardRecord& card : read.cards) {
        FUZZ_CHECK(card.year >= UserCardStore::MIN_YEAR && card.year <= UserCardStore::MAX_YEAR);
        FUZZ_CHECK(CardIcon::IsIconName(card.iconName));
        FUZZ_CHECK(engine::Utf8::CountCodePoints(card.description) <= UserCardDeckFile::MAX_DESCRIPTION_LENGTH);
        FUZZ_CHECK(engine::Utf8::CountCodePoints(card.subcategory) <= UserCardDeckFile::MAX_SUBCATEGORY_LENGTH);
    }

    // Written back, it reads as the same cards.
    UserCardDeckFile::ReadResult again = UserCardDeckFile::Parse(UserCardDeckFile::Write(read.cards));
    FUZZ_CHECK(again.Ok());
    FUZZ_CHECK(again.cards == read.cards);

    // Imported into an empty store, the list holds exactly these cards, each
    // once (a card twice in the file is added once), and the kept numbers.
    std::vector<UserCardRecord> distinct;
    for (const UserCardRecord& card : read.cards) {
        bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const UserCardRecord& other) {
            return other.year == card.year && other.iconName == card.iconName && other.subcategory == card.subcategory
                && other.description == card.description;
        });
        if (!seen)
            distinct.push_back(card);
    }
    engine::MemoryPreferences prefs;
    engine::NullDevice device;
    engine::Services::InstallPrefs(&prefs);
    engine::Services::InstallDevice(&device);
    FUZZ_CHECK(UserCardDeckFile::AppendToPreferences(read.cards) == static_cast<int>(distinct.size()));
    FUZZ_CHECK(Card::GetNumUserCardsFromPreferences() == static_cast<int>(distinct.size()));
    FUZZ_CHECK(UserCardDeckFile::ReadFromPreferences() == distinct);
    FUZZ_CHECK(prefs.KeysWithPrefix("usercards/").size() == 5 * distinct.size());
    // The kept years list every card of a year a match deals, in order, with its switch.
    std::optional<UserCardYears::Years> years = UserCardYears::Read();
    FUZZ_CHECK(years.has_value());
    std::size_t listed = 0, yearKeys = 0;
    for (std::size_t y = 0; y < years->size(); ++y) {
        yearKeys += (*years)[y].empty() ? 0 : 1;
        for (const UserCardYears::Entry& entry : (*years)[y]) {
            const UserCardRecord& card = distinct[static_cast<std::size_t>(entry.index)];
            FUZZ_CHECK(card.year == static_cast<int>(y) + 1 && card.selectedForPlay == entry.selected);
            ++listed;
        }
    }
    FUZZ_CHECK(listed == static_cast<std::size_t>(std::count_if(distinct.begin(), distinct.end(), [](const UserCardRecord& card) {
                   return UserCardYears::IsListedYear(card.year);
               })));
    // The cards' keys, the kept numbers (two, and the years' one) and the years' lists.
    FUZZ_CHECK(prefs.Entries().size() == 5 * distinct.size() + (distinct.empty() ? 0 : 3 + yearKeys));
    engine::Services::InstallDevice(nullptr);
    engine::Services::InstallPrefs(nullptr);
    return 0;
}
