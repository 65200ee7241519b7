// The configuration of the next match: mode, roster, single player, selected
// categories and rounds. Everything but the mode is mirrored in the store.
#pragma once

#include "engine/Color.h"
#include "model/Category.h"
#include "model/GameMode.h"
#include "model/Player.h"

#include <vector>

class BagManager;

class MatchConfig {
public:
    static constexpr int MAX_ALLOWED_PLAYERS = 8;
    static constexpr int MIN_ROUNDS = 2;
    static constexpr int MAX_ROUNDS = 24;
    static constexpr int DEFAULT_NUM_ROUNDS = 3;

    MatchConfig();

    // Reads rounds, roster and category selection from the store. The
    // categories are taken in the registration order of `bagManager` (the
    // application's one when omitted), so it must run after BagManager::Initialize.
    void LoadFromPreferences();
    void LoadFromPreferences(const BagManager& bagManager);

    std::vector<Player>& GetPlayers() { return players; }
    const std::vector<Player>& GetPlayers() const { return players; }
    void SetPlayers(std::vector<Player> value) { players = std::move(value); }
    // The player's place in the roster (it numbers a stand-in name); 0 for
    // a player not on it, such as the single player.
    int GetRosterIndex(const Player& player) const;
    Player& GetSinglePlayer() { return singlePlayer; }
    const Player& GetSinglePlayer() const { return singlePlayer; }
    void SetSinglePlayer(Player value) { singlePlayer = std::move(value); }
    const std::vector<Category::Id>& GetCategories() const { return categories; }
    void SetCategories(std::vector<Category::Id> value) { categories = std::move(value); }

    int GetNumRounds() const { return numRounds; }
    // Also stores the value under "settings/numrounds" at once.
    void SetNumRounds(int value);

    GameMode::Id GetGameMode() const { return gameMode; }
    void SetSinglePlayerMode() { gameMode = GameMode::Id::SoloStandard; }
    void SetMultiplayerMode() { gameMode = GameMode::Id::MultiStandard; }
    // The daily timeline of a local date ("YYYY-MM-DD"): one player, the day's deck.
    void SetDailyMode(std::string date) { gameMode = GameMode::Id::SoloDaily; dailyDate = std::move(date); }
    bool IsDaily() const { return gameMode == GameMode::Id::SoloDaily; }
    const std::string& GetDailyDate() const { return dailyDate; }
    bool IsSinglePlayer() const { return gameMode != GameMode::Id::MultiStandard; }
    // The roster size in multiplayer mode, otherwise 1.
    int GetNumberOfPlayers() const;

    bool IsCategorySelected(Category::Id id) const;
    // Selecting appends; deselecting removes. The store is left to the caller.
    void SetCategorySelected(Category::Id id, bool selected);
    void RemoveSelected(Category::Id id);

    // The distinct years the selected categories can deal, less the initial
    // card, shared among the players; at most MAX_ROUNDS. A count below 1 is
    // taken as 1 player.
    int GetMaxRounds(int numPlayers) const;
    int GetMaxRounds(int numPlayers, const BagManager& bagManager) const;
    // The best roster score; 0 for an empty roster.
    int GetMaxScore() const;
    // The roster's distinct colours, in roster order.
    std::vector<engine::Color> GetPlayerUsedColors() const;

    // Roster edits, written to the store at once, each as one transaction
    // made to the roster the store holds now (another game on the same store
    // may have changed it): a player is found again by its stored name and
    // colour, a new one goes after the last stored one. The roster is read
    // again from the store afterwards, so it shows both games' changes.
    void AddPlayer(const Player& player);
    // A player that is gone from the store (deleted elsewhere) comes back
    // with the edit.
    void UpdatePlayer(const Player& player, int index);
    void RemovePlayer(int index);
    // Reads the roster again from the store (another writer changed it).
    void ReloadRoster();
    // Rewrites the stored roster of `numPlayers` entries without entry `index`,
    // moving the later entries down one index.
    void RemovePlayer(int index, int numPlayers);
    static void SavePlayer(const Player& player, int index);

private:
    void ReadRoster();
    // The stored index of the player shown at `index`, nearest to it;
    // -1 when the store holds no such player.
    int FindStoredPlayer(int index) const;
    static int StoredRosterSize();
    void RemovePlayersBehindTheGap();
    void GiveColorlessPlayersAColor();

    std::vector<Player> players;
    Player singlePlayer;
    GameMode::Id gameMode = GameMode::Id::SoloStandard;
    std::string dailyDate;
    std::vector<Category::Id> categories;
    int numRounds = DEFAULT_NUM_ROUNDS;
};
