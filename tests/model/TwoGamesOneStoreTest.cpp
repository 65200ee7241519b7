// Two games on one store file (two windows, or the command-line import while
// the game is open): every change either confirms is in the file afterwards,
// no key is left behind the roster's or the card list's end, and each game
// sees the other's changes.
#include "ModelTestSupport.h"

#include "engine/sqlite/SqlitePreferences.h"
#include "model/Tools.h"
#include "model/UserCardDeckFile.h"

#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// One game: its own connection to the file and its own roster in memory.
struct Game {
    // Owns the connection, while Services is handed a bare pointer to it. Another store has to be
    // installed before anything reads preferences after this one is closed.
    std::unique_ptr<engine::SqlitePreferences> store;
    MatchConfig config;

    // The installed store is shared by the whole process, so each action below begins by putting
    // its own game's store in place; without that, one game would write through the other's
    // connection.
    void Use() { engine::Services::InstallPrefs(store.get()); }
    // Fills the roster in memory once. It is not read again when the other game changes the file,
    // and that outdated view is what the player scenarios depend on.
    void Load(const BagManager& bags)
    {
        Use();
        config.LoadFromPreferences(bags);
    }
    // What the screens do, each with this game's store in place.
    void AddPlayer(const std::string& name)
    {
        Use();
        // The remainder keeps the colour index within 0 to 7: with eight players already there,
        // the ninth takes index 0 again.
        config.AddPlayer(Player(name, Player::GetAvailableColor(static_cast<int>(config.GetPlayers().size()) % 8)));
    }
    void RenamePlayer(int index, const std::string& name)
    {
        Use();
        // The index and the colour come from this game's roster in memory, which may no longer
        // match the places in the file.
        config.UpdatePlayer(Player(name, config.GetPlayers()[static_cast<size_t>(index)].GetColor()), index);
    }
    void RemovePlayer(int index)
    {
        Use();
        config.RemovePlayer(index);
    }
    // There must be a card at this index, as the result is taken without a check.
    UserCardStore::Stored Card(int index)
    {
        Use();
        return *UserCardStore::Read(index);
    }
    void AddCard(const std::string& description)
    {
        Use();
        // Every card made here is selected, and the check on the number of selected cards at the
        // end relies on it.
        UserCardStore::Add({ description, 1969, "book", "Family", true });
    }
    // Takes the card as it was when opened along with its index, because the index alone may point
    // at another card by now. Only the description is given a value.
    void EditCard(int index, const UserCardStore::Stored& asOpened, const std::string& description)
    {
        Use();
        UserCardStore::Update(index, asOpened, { description, std::nullopt, std::nullopt, std::nullopt });
    }
    void RemoveCard(int index, const UserCardStore::Stored& asListed)
    {
        Use();
        // Like an edit, a removal names the card by index and by content, so a card that has moved
        // up into the place is not taken for it.
        UserCardStore::Remove({ { index, asListed } });
    }
    void Import(const std::vector<std::string>& descriptions)
    {
        Use();
        std::vector<UserCardRecord> cards;
        for (const std::string& description : descriptions)
            cards.push_back({ 1970, "book", "School", description, true });
        UserCardDeckFile::AppendToPreferences(cards);
    }
};

// The players and cards are in the file before either game opens it. Then run gets both games,
// each already loaded with that start, and the expected lists are compared in order.
struct Scenario {
    const char* name;
    std::vector<std::string> players;
    std::vector<std::string> cards;
    std::function<void(Game& a, Game& b)> run;
    std::vector<std::string> expectedPlayers;
    std::vector<std::string> expectedCards;
};

const Scenario SCENARIOS[] = {
    { "players: add vs add", {}, {}, [](Game& a, Game& b) {
          // Both games loaded an empty roster, so both count their new player as the first. Bea
          // must still end up behind Ada, not in her place.
          a.AddPlayer("Ada");
          b.AddPlayer("Bea");
      },
      { "Ada", "Bea" }, {} },
    { "players: delete vs add", { "P0", "P1", "P2" }, {}, [](Game& a, Game& b) {
          a.RemovePlayer(0);
          b.AddPlayer("P3");
      },
      { "P1", "P2", "P3" }, {} },
    { "players: delete vs rename of a later player", { "P0", "P1", "P2" }, {}, [](Game& a, Game& b) {
          // Once P1 is gone, P2 is at index 1 in the file but still at 2 in the second game, and
          // the rename has to reach it there.
          a.RemovePlayer(1);
          b.RenamePlayer(2, "Cy");
      },
      { "P0", "Cy" }, {} },
    { "players: rename of the player deleted elsewhere keeps the rename", { "P0", "P1", "P2" }, {},
      [](Game& a, Game& b) {
          a.RemovePlayer(1);
          // There is no P1 left to rename, so the new name is kept as a further player at the end.
          b.RenamePlayer(1, "Bea");
      },
      { "P0", "P2", "Bea" }, {} },
    { "players: both delete the same player", { "P0", "P1", "P2" }, {}, [](Game& a, Game& b) {
          a.RemovePlayer(1);
          // Index 1 in the file is now P2. Removing by index alone would take away a player nobody
          // chose.
          b.RemovePlayer(1);
      },
      { "P0", "P2" }, {} },
    { "cards: add vs add", {}, {}, [](Game& a, Game& b) {
          a.AddCard("A");
          b.AddCard("B");
      },
      {}, { "A", "B" } },
    { "cards: delete vs add", {}, { "C0", "C1" }, [](Game& a, Game& b) {
          UserCardStore::Stored c0 = a.Card(0);
          a.RemoveCard(0, c0);
          b.AddCard("C2");
      },
      {}, { "C1", "C2" } },
    { "cards: delete vs edit of a later card", {}, { "C0", "C1", "C2" }, [](Game& a, Game& b) {
          // Read before the first game removes C0, as if the editor had been open all along.
          // Afterwards C2 is at index 1, while the edit still says 2.
          UserCardStore::Stored c2 = b.Card(2);
          a.RemoveCard(0, a.Card(0));
          b.EditCard(2, c2, "C2 edited");
      },
      {}, { "C1", "C2 edited" } },
    { "cards: edit of the card deleted elsewhere keeps the edit", {}, { "C0", "C1" }, [](Game& a, Game& b) {
          UserCardStore::Stored c0 = b.Card(0);
          a.RemoveCard(0, a.Card(0));
          // The card that was opened is gone and C1 now has index 0, so the edit becomes a card of
          // its own behind C1 and overwrites nothing.
          b.EditCard(0, c0, "C0 edited");
      },
      {}, { "C1", "C0 edited" } },
    { "cards: both delete the same card", {}, { "C0", "C1", "C2" }, [](Game& a, Game& b) {
          UserCardStore::Stored c1 = b.Card(1);
          a.RemoveCard(1, a.Card(1));
          // The first game's removal moved C2 to index 1. The content passed along still says C1,
          // so this second removal must leave C2 alone.
          b.RemoveCard(1, c1);
      },
      {}, { "C0", "C2" } },
    { "cards: an import while the other game adds", {}, { "C0" }, [](Game& a, Game& b) {
          // The import goes first, so the card added by the other game must come after both
          // imported ones and not at the place it would have had before.
          b.Import({ "I0", "I1" });
          a.AddCard("C1");
      },
      {}, { "C0", "I0", "I1", "C1" } },
};

class TwoGamesOneStoreTest : public modeltest::ServicesFixture {
protected:
    void SetUp() override
    {
        // The process id keeps test runs at the same time from sharing one directory.
        dir = fs::temp_directory_path() / ("halcyra-two-games-" + std::to_string(getpid()));
        // Needed for its BagManager, which loading a roster asks for.
        host.Start();
    }
    void TearDown() override
    {
        // Puts the fixture's own store back, so that Services is not left with a store belonging
        // to the test.
        engine::Services::InstallPrefs(&prefs);
        fs::remove_all(dir);
    }

    fs::path dir;
    modeltest::TestModelApp host;
};

TEST_F(TwoGamesOneStoreTest, EveryConfirmedChangeOfEitherGameIsStored)
{
    for (const Scenario& scenario : SCENARIOS) {
        SCOPED_TRACE(scenario.name);
        // All scenarios use the same file name, so the file of the previous one has to go first.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string path = (dir / "halcyra.db").string();
        {
            // A block of its own, so the connection that writes the starting state is closed
            // before the games open theirs. The next store is installed by a.Load.
            auto setup = engine::SqlitePreferences::Open(path);
            engine::Services::InstallPrefs(setup.get());
            MatchConfig config;
            config.LoadFromPreferences(*host.GetBagManager());
            for (const std::string& name : scenario.players)
                config.AddPlayer(Player(name, Player::GetAvailableColor(static_cast<int>(config.GetPlayers().size()))));
            for (const std::string& description : scenario.cards)
                UserCardStore::Add({ description, 1969, "book", "Family", true });
        }
        Game a { engine::SqlitePreferences::Open(path), {} };
        Game b { engine::SqlitePreferences::Open(path), {} };
        // Both games load before run begins; were the second to load later, it would already know
        // the first one's change and there would be nothing to reconcile.
        a.Load(*host.GetBagManager());
        b.Load(*host.GetBagManager());
        scenario.run(a, b);

        // Each game shows the roster as stored once it reads it again.
        for (Game* game : { &a, &b }) {
            game->Use();
            game->store->RetryPendingWrites();
            game->config.ReloadRoster();
            std::vector<std::string> shown;
            for (const Player& player : game->config.GetPlayers())
                shown.push_back(player.GetName());
            EXPECT_EQ(shown, scenario.expectedPlayers);
        }
        // Both connections are closed before the file is opened afresh, so the checks below see
        // what is in the file and not what a game still holds. Nothing may read preferences until
        // the new store is installed.
        a.store.reset();
        b.store.reset();

        auto after = engine::SqlitePreferences::Open(path);
        engine::Services::InstallPrefs(after.get());
        MatchConfig config;
        config.LoadFromPreferences(*host.GetBagManager());
        std::vector<std::string> names;
        for (const Player& player : config.GetPlayers())
            names.push_back(player.GetName());
        EXPECT_EQ(names, scenario.expectedPlayers);
        // A player takes two keys, so two players make 4; a larger number means that keys stayed
        // behind past the end of a shortened roster.
        EXPECT_EQ(after->KeysWithPrefix("players/").size(), 2 * scenario.expectedPlayers.size()) << "stray player keys";

        std::vector<std::string> descriptions;
        for (const auto& card : Tools::ReadAllUserCardsFromPreferences())
            descriptions.push_back(card->GetDescription());
        EXPECT_EQ(descriptions, scenario.expectedCards);
        // A card takes five keys, so the four cards after the import make 20. The stored number of
        // cards is checked on its own below.
        EXPECT_EQ(after->KeysWithPrefix("usercards/").size(), 5 * scenario.expectedCards.size()) << "stray card keys";
        if (!scenario.expectedCards.empty()) {
            // The default of -1 tells a missing number apart from a stored 0.
            EXPECT_EQ(after->GetInt(UserCardStore::COUNT_KEY, -1), static_cast<int>(scenario.expectedCards.size()));
        }
        EXPECT_EQ(UserCardStore::GetNumCards(), static_cast<int>(scenario.expectedCards.size()));
        EXPECT_EQ(UserCardStore::GetNumSelectedCards(), static_cast<int>(scenario.expectedCards.size()));
        // Installed before the scenario ends, because the store opened for the checks is closed
        // there.
        engine::Services::InstallPrefs(&prefs);
    }
}

}
