// The readers of stored values on any store contents: integers, flags,
// colours, the roster, user cards and order lists. The input is lines of
// "key=text" or "key#integer"; whatever they hold, the readers give their
// documented defaults, the user card count agrees with the cards read, the
// roster left in the store is dense and an order list is a permutation.
#include "FuzzCheck.h"

#include "engine/MemoryPreferences.h"
#include "engine/NullDevice.h"
#include "engine/Services.h"
#include "framework/util/Conversions.h"
#include "framework/util/VestrelColorTools.h"
#include "framework/util/VestrelTools.h"
#include "game/HalcyraApp.h"
#include "model/BagManager.h"
#include "model/Card.h"
#include "model/MatchConfig.h"
#include "model/OrderList.h"
#include "model/Tools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

class KeysOnlyApp : public HalcyraApp {
public:
    KeysOnlyApp() { RegisterAsModelHost(); }
};

void Fill(engine::Preferences& prefs, std::string_view input)
{
    for (std::string_view line : fuzz::Split(input, '\n', 64)) {
        std::size_t at = line.find_first_of("=#");
        if (at == std::string_view::npos)
            continue;
        std::string key(line.substr(0, at));
        std::string_view value = line.substr(at + 1);
        if (line[at] == '=') {
            prefs.SetString(key, value);
        } else {
            int number = 0;
            std::from_chars(value.data(), value.data() + value.size(), number);
            prefs.SetInt(key, number);
        }
    }
}

// Every "players/<n>/..." key has n below the roster size.
bool RosterIsDense(const engine::Preferences& prefs, std::size_t rosterSize)
{
    const std::string prefix = "players/";
    for (const std::string& key : prefs.KeysWithPrefix(prefix)) {
        std::string_view rest = std::string_view(key).substr(prefix.size());
        std::string_view digits = rest.substr(0, rest.find('/'));
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        std::size_t index = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (error != std::errc() || index >= rosterSize)
            return false;
    }
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 8192)
        return 0;
    static engine::NullDevice device;
    // The game's application object answers the model's keys. It only becomes
    // the model's host: never the running app (whose debug log would keep
    // every line of every run) and never started (no catalogue is built).
    static KeysOnlyApp app;
    engine::MemoryPreferences prefs;
    engine::Services::InstallPrefs(&prefs);
    engine::Services::InstallDevice(&device);
    Fill(prefs, fuzz::AsText(data, size));

    // 1. Integers, flags and colours as the app reads them.
    (void)Conversions::StringToInt(prefs.GetString("misc/version"), 7);
    (void)(prefs.GetString(VestrelApp::ROUTE_SETTINGS_SOUND, VestrelApp::YES) == VestrelApp::YES);
    (void)VestrelTools::ExplodeIntegerList(',', prefs.GetString("misc/order"));
    engine::Color colour = VestrelColorTools::StringToColor(prefs.GetString("players/0/color"));
    FUZZ_CHECK(std::isfinite(colour.r) && std::isfinite(colour.a));

    // 2. User cards: the count is the number read, every card of category User.
    int count = Card::GetNumUserCardsFromPreferences();
    std::vector<std::shared_ptr<Card>> cards = Tools::ReadAllUserCardsFromPreferences();
    FUZZ_CHECK(static_cast<int>(cards.size()) == count);
    for (const std::shared_ptr<Card>& card : cards)
        FUZZ_CHECK(card->GetCategoryId() == Category::Id::User && !card->GetIconName().empty());

    // 3. The roster: what is loaded is what stays stored, densely; every
    // player has a visible colour.
    MatchConfig config;
    BagManager noCatalogue;
    config.LoadFromPreferences(noCatalogue);
    FUZZ_CHECK(RosterIsDense(prefs, config.GetPlayers().size()));
    for (const Player& player : config.GetPlayers())
        FUZZ_CHECK(player.GetColor().a > 0);

    // 4. An order list is a permutation of its items, whatever was stored.
    int numItems = static_cast<int>(size % 12);
    OrderList order;
    order.LoadFromPreferences(numItems, "misc/order");
    std::vector<int> positions = order.GetCopy();
    std::sort(positions.begin(), positions.end());
    FUZZ_CHECK(static_cast<int>(positions.size()) == numItems);
    for (int i = 0; i < numItems; ++i)
        FUZZ_CHECK(positions[static_cast<std::size_t>(i)] == i);

    engine::Services::InstallPrefs(nullptr);
    engine::Services::InstallDevice(nullptr);
    return 0;
}
