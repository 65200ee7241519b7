// Match configuration: loading it from the store and keeping the stored roster dense.
#include "model/MatchConfig.h"

#include "engine/Services.h"
#include "framework/util/VestrelColorTools.h"
#include "model/BagManager.h"
#include "model/ModelHost.h"
#include "model/Tools.h"

#include <algorithm>
#include <cassert>
#include <charconv>

namespace {

// The keys come from the application object; a configuration that is stored
// without one is a programming error.
const ModelHost& Host()
{
    const ModelHost* host = ModelHost::Instance();
    assert(host && "MatchConfig: stored keys need the application object");
    return *host;
}

}

MatchConfig::MatchConfig()
    : singlePlayer("", VestrelColorTools::StringToColor(Player::SINGLE_PLAYER_COLOR))
{
}

void MatchConfig::LoadFromPreferences()
{
    ModelHost* host = ModelHost::Instance();
    assert(host && host->GetBagManager() && "MatchConfig::LoadFromPreferences: needs the initialized catalogue");
    LoadFromPreferences(*host->GetBagManager());
}

void MatchConfig::LoadFromPreferences(const BagManager& bagManager)
{
    engine::Preferences& prefs = engine::Services::Prefs();

    // 1. Rounds, written back through the property (kept as stored, even outside 2..24).
    SetNumRounds(prefs.GetInt(Host().NumRoundsKey(), DEFAULT_NUM_ROUNDS));

    // 2. The roster.
    ReadRoster();

    // 3. The selection, in registration order; a category never toggled is selected.
    categories.clear();
    for (const std::shared_ptr<Category>& category : bagManager.GetCategories()) {
        if (prefs.GetString(Host().CategorySelectedKey(category->GetId()), "yes") == "yes")
            categories.push_back(category->GetId());
    }
}

void MatchConfig::ReadRoster()
{
    // Up to the first missing name; a name as long as the screens show it
    // (the stored one stays as it is).
    engine::Preferences& prefs = engine::Services::Prefs();
    players.clear();
    for (int index = 0; prefs.HasKey(Host().PlayerNameKey(index)); ++index) {
        players.emplace_back(Tools::BoundForDisplay(prefs.GetString(Host().PlayerNameKey(index), ""),
                                                    Player::NAME_DISPLAY_MAX_LENGTH),
                             VestrelColorTools::StringToColor(prefs.GetString(Host().PlayerColorKey(index), "")));
    }
    RemovePlayersBehindTheGap();
    GiveColorlessPlayersAColor();
}

void MatchConfig::ReloadRoster() { ReadRoster(); }

int MatchConfig::StoredRosterSize()
{
    const engine::Preferences& prefs = engine::Services::Prefs();
    int count = 0;
    while (prefs.HasKey(Host().PlayerNameKey(count)))
        ++count;
    return count;
}

int MatchConfig::FindStoredPlayer(int index) const
{
    assert(index >= 0 && index < static_cast<int>(players.size()) && "MatchConfig: player outside the roster");
    const engine::Preferences& prefs = engine::Services::Prefs();
    const Player& shown = players[static_cast<size_t>(index)];
    int stored = StoredRosterSize();
    auto holds = [&](int i) {
        if (i < 0 || i >= stored)
            return false;
        std::string name = prefs.GetString(Host().PlayerNameKey(i), "");
        std::string colour = prefs.GetString(Host().PlayerColorKey(i), "");
        // A colour that is no colour was shown in one the game chose: the
        // name alone says who it is then.
        engine::Color storedColour = VestrelColorTools::StringToColor(colour);
        bool sameColour = VestrelColorTools::IsSameColor(storedColour, shown.GetColor()) || storedColour.a == 0;
        return Tools::BoundForDisplay(name, Player::NAME_DISPLAY_MAX_LENGTH) == shown.GetName() && sameColour;
    };
    for (int distance = 0; distance <= std::max(stored, index); ++distance) {
        if (holds(index - distance))
            return index - distance;
        if (distance > 0 && holds(index + distance))
            return index + distance;
    }
    return -1;
}

void MatchConfig::RemovePlayersBehindTheGap()
{
    // Keys of players at or above the first missing name are hidden by the
    // roster rule, but adding a player would fill the gap and bring them
    // back, colour clashes and all. They go now, so what the roster shows is
    // exactly what is stored.
    engine::Preferences& prefs = engine::Services::Prefs();
    const std::string prefix = Host().PlayersKeyPrefix();
    std::vector<std::string> hidden;
    for (const std::string& key : prefs.KeysWithPrefix(prefix)) {
        std::string_view rest = std::string_view(key).substr(prefix.size());
        std::size_t slash = rest.find('/');
        std::string_view digits = rest.substr(0, slash);
        std::size_t index = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        bool allDigits = !digits.empty() && end == digits.data() + digits.size();
        // An index too long for a number is above the gap as well.
        if (allDigits && (error == std::errc::result_out_of_range || (error == std::errc() && index >= players.size())))
            hidden.push_back(key);
    }
    if (hidden.empty())
        return;
    engine::PreferencesTransaction transaction(prefs);
    for (const std::string& key : hidden)
        prefs.DeleteKey(key);
    transaction.Commit();
    Tools::Log("MatchConfig. Removed " + std::to_string(hidden.size())
               + " stored player keys behind the roster's first gap, from " + hidden.front());
}

void MatchConfig::GiveColorlessPlayersAColor()
{
    // A colour text that is no colour reads as transparent, which would leave
    // the player's tile and turn invisible: such players take the first
    // palette colours nobody has. The store keeps its text until the player is
    // saved again.
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].GetColor().a > 0)
            continue;
        std::vector<engine::Color> used = GetPlayerUsedColors();
        engine::Color color = Player::GetAvailableColor(static_cast<int>(i % Player::AVAILABLE_COLORS.size()));
        for (int k = 0; k < Player::GetNumberOfAvailableColors(); ++k) {
            if (!Tools::IsColorInList(Player::GetAvailableColor(k), used)) {
                color = Player::GetAvailableColor(k);
                break;
            }
        }
        Tools::Log("MatchConfig. Player " + std::to_string(i) + " has no colour stored: shown in "
                   + VestrelColorTools::ColorToString(color));
        players[i] = Player(players[i].GetName(), color);
    }
}

void MatchConfig::SetNumRounds(int value)
{
    numRounds = value;
    engine::Services::Prefs().SetInt(Host().NumRoundsKey(), value);
}

int MatchConfig::GetNumberOfPlayers() const
{
    return gameMode == GameMode::Id::MultiStandard ? static_cast<int>(players.size()) : 1;
}

bool MatchConfig::IsCategorySelected(Category::Id id) const
{
    return std::find(categories.begin(), categories.end(), id) != categories.end();
}

void MatchConfig::SetCategorySelected(Category::Id id, bool selected)
{
    bool isSelected = IsCategorySelected(id);
    if (selected && !isSelected)
        categories.push_back(id);
    else if (!selected && isSelected)
        RemoveSelected(id);
}

void MatchConfig::RemoveSelected(Category::Id id)
{
    auto found = std::find(categories.begin(), categories.end(), id);
    if (found != categories.end())
        categories.erase(found);
}

int MatchConfig::GetMaxRounds(int numPlayers) const
{
    ModelHost* host = ModelHost::Instance();
    assert(host && host->GetBagManager() && "MatchConfig::GetMaxRounds: needs the initialized catalogue");
    return GetMaxRounds(numPlayers, *host->GetBagManager());
}

int MatchConfig::GetMaxRounds(int numPlayers, const BagManager& bagManager) const
{
    // An empty roster must not divide by zero; it plays like one player.
    int sharing = std::max(numPlayers, 1);
    // Years beyond what the most rounds need are never counted.
    int rounds = (bagManager.GetNumBags(categories, MAX_ROUNDS * sharing + 1) - 1) / sharing;
    return std::min(rounds, MAX_ROUNDS);
}

int MatchConfig::GetMaxScore() const
{
    int best = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        if (i == 0 || players[i].GetScore() > best)
            best = players[i].GetScore();
    }
    return best;
}

std::vector<engine::Color> MatchConfig::GetPlayerUsedColors() const
{
    std::vector<engine::Color> used;
    for (const Player& player : players) {
        if (!Tools::IsColorInList(player.GetColor(), used))
            used.push_back(player.GetColor());
    }
    return used;
}

void MatchConfig::AddPlayer(const Player& player)
{
    engine::Preferences& prefs = engine::Services::Prefs();
    engine::PreferencesTransaction transaction(prefs);
    SavePlayer(player, StoredRosterSize());
    transaction.Commit();
    ReadRoster();
}

void MatchConfig::UpdatePlayer(const Player& player, int index)
{
    assert(index >= 0 && index < static_cast<int>(players.size()) && "MatchConfig::UpdatePlayer: index outside the roster");
    engine::Preferences& prefs = engine::Services::Prefs();
    engine::PreferencesTransaction transaction(prefs);
    int stored = FindStoredPlayer(index);
    SavePlayer(player, stored >= 0 ? stored : StoredRosterSize());
    transaction.Commit();
    ReadRoster();
}

void MatchConfig::RemovePlayer(int index)
{
    assert(index >= 0 && index < static_cast<int>(players.size()) && "MatchConfig::RemovePlayer: index outside the roster");
    engine::Preferences& prefs = engine::Services::Prefs();
    engine::PreferencesTransaction transaction(prefs);
    int stored = FindStoredPlayer(index);
    if (stored >= 0) {
        // The roster as stored now, moved down over the removed one.
        ReadRoster();
        RemovePlayer(stored, static_cast<int>(players.size()));
    }
    transaction.Commit();
    ReadRoster();
}

void MatchConfig::RemovePlayer(int index, int numPlayers)
{
    assert(index >= 0 && index < numPlayers && numPlayers <= static_cast<int>(players.size())
           && "MatchConfig::RemovePlayer: index outside the roster");
    engine::Preferences& prefs = engine::Services::Prefs();
    // One transaction: a crash half-way never leaves a player twice or a gap.
    engine::PreferencesTransaction transaction(prefs);
    for (int i = index; i <= numPlayers - 2; ++i) {
        const Player& moved = players[static_cast<size_t>(i + 1)];
        // A name longer than the screens show moves down with its stored text.
        std::string stored = prefs.GetString(Host().PlayerNameKey(i + 1), "");
        bool shownFromStored = Tools::BoundForDisplay(stored, Player::NAME_DISPLAY_MAX_LENGTH) == moved.GetName();
        SavePlayer(Player(shownFromStored ? stored : moved.GetName(), moved.GetColor()), i);
    }
    prefs.DeleteKey(Host().PlayerNameKey(numPlayers - 1));
    prefs.DeleteKey(Host().PlayerColorKey(numPlayers - 1));
    transaction.Commit();
}

void MatchConfig::SavePlayer(const Player& player, int index)
{
    engine::Preferences& prefs = engine::Services::Prefs();
    engine::PreferencesTransaction transaction(prefs);
    prefs.SetString(Host().PlayerNameKey(index), player.GetName());
    prefs.SetString(Host().PlayerColorKey(index), VestrelColorTools::ColorToString(player.GetColor()));
    transaction.Commit();
}

int MatchConfig::GetRosterIndex(const Player& player) const
{
    for (std::size_t i = 0; i < players.size(); ++i)
        if (&players[i] == &player)
            return static_cast<int>(i);
    return 0;
}
