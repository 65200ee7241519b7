// Shared fixtures of the game model tests: an in-memory store, a scripted random
// source, a null device, a small started application object with the real catalogue,
// and a listener that records what a match asks of its screen.
#pragma once

#include "engine/MemoryPreferences.h"
#include "engine/NullDevice.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "model/BagManager.h"
#include "model/Card.h"
#include "model/Match.h"
#include "model/MatchConfig.h"
#include "model/MatchListener.h"
#include "model/ModelHost.h"
#include "model/Player.h"
#include "model/UserCardStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace modeltest {

// Answers the scripted values first (each clamped into [min, max)), then draws
// from a seeded generator, so a test can pin the choices it cares about.
class ScriptedRandom : public engine::RandomSource {
public:
    explicit ScriptedRandom(unsigned seed = 1) : generator(seed) { }

    int Range(int min, int max) override
    {
        ++calls;
        if (max <= min)
            return min;
        if (!script.empty()) {
            int value = script.front();
            script.pop_front();
            return std::clamp(value, min, max - 1);
        }
        return std::uniform_int_distribution<int>(min, max - 1)(generator);
    }

    std::deque<int> script;
    int calls = 0;

private:
    std::mt19937 generator;
};

// A store that fails the test when a key is written outside a transaction and
// counts the outermost transactions, to show a multi-key change is one unit.
class TransactionCheckingPreferences : public engine::MemoryPreferences {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override
    {
        reads.emplace(key);
        return MemoryPreferences::GetString(key, defaultValue);
    }
    int GetInt(std::string_view key, int defaultValue = 0) const override
    {
        reads.emplace(key);
        return MemoryPreferences::GetInt(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override
    {
        CheckWrite(key);
        MemoryPreferences::SetString(key, value);
    }
    void SetInt(std::string_view key, int value) override
    {
        CheckWrite(key);
        MemoryPreferences::SetInt(key, value);
    }
    void DeleteKey(std::string_view key) override
    {
        CheckWrite(key);
        MemoryPreferences::DeleteKey(key);
    }
    void BeginTransaction() override
    {
        if (depth++ == 0)
            ++outerTransactions;
        MemoryPreferences::BeginTransaction();
    }
    void CommitTransaction() override
    {
        --depth;
        MemoryPreferences::CommitTransaction();
    }
    void RollbackTransaction() override
    {
        --depth;
        MemoryPreferences::RollbackTransaction();
    }

    bool checking = false;
    int outerTransactions = 0;
    // Every key read through GetString or GetInt.
    mutable std::set<std::string, std::less<>> reads;

private:
    void CheckWrite(std::string_view key)
    {
        if (checking && depth == 0)
            ADD_FAILURE() << "write outside a transaction: " << key;
    }
    int depth = 0;
};

// Installs the store, the random source and the device; uninstalls on destruction.
class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture()
    {
        engine::Services::InstallPrefs(&prefs);
        engine::Services::InstallRandom(&random);
        engine::Services::InstallDevice(&device);
        device.now.year = 2026;
    }
    ~ServicesFixture() override
    {
        engine::Services::InstallPrefs(nullptr);
        engine::Services::InstallRandom(nullptr);
        engine::Services::InstallDevice(nullptr);
    }

    void StoreUserCard(int index, const std::string& description, int year, bool selected = true,
                       const std::string& icon = "adn", const std::string& subcategory = "Family")
    {
        UserCardStore::SetCardInPreferences(index, description, year, icon, subcategory, selected);
    }

    TransactionCheckingPreferences prefs;
    ScriptedRandom random;
    engine::NullDevice device;
};

// A small application object for the model: it creates the configuration and
// the catalogue as the game's does at first start, stores under the game's key
// formats (which the game's own tests pin), and notes the finished matches it
// is handed instead of keeping records.
class TestModelApp : public ModelHost {
public:
    TestModelApp() { RegisterAsModelHost(); }

    void Start()
    {
        matchConfig = std::make_unique<MatchConfig>();
        bagManager = std::make_unique<BagManager>();
        bagManager->Initialize();
        matchConfig->LoadFromPreferences(*bagManager);
        // As the game does: the kept numbers and years of the own cards.
        UserCardStore::StoreCounts();
    }

    MatchConfig* GetMatchConfig() const override { return matchConfig.get(); }
    BagManager* GetBagManager() const override { return bagManager.get(); }
    bool IsInTutorial() const override { return tutorial; }
    VestrelLanguage GetCatalogueLanguage() const override { return language; }
    std::string NumRoundsKey() const override { return "settings/numrounds"; }
    std::string PlayerNameKey(int index) const override { return PlayersKeyPrefix() + std::to_string(index) + "/name"; }
    std::string PlayerColorKey(int index) const override { return PlayersKeyPrefix() + std::to_string(index) + "/color"; }
    std::string PlayersKeyPrefix() const override { return "players/"; }
    std::string CategorySelectedKey(Category::Id category) const override
    {
        return "categories/" + Category::GetPreferencesName(category) + "/selected";
    }
    bool RecordFinishedMatch(const Match& match) override
    {
        finishedMatchScores.push_back(match.GetSinglePlayerScore());
        return false;
    }

    void SetLanguage(VestrelLanguage value) { language = value; }
    void SetTutorial(bool value) { tutorial = value; }

    // The single-player score of every match handed over as finished.
    std::vector<int> finishedMatchScores;

private:
    std::unique_ptr<MatchConfig> matchConfig;
    std::unique_ptr<BagManager> bagManager;
    VestrelLanguage language = VestrelLanguage::English;
    bool tutorial = false;
};

// A started application object: first start has run, so the match
// configuration and the catalogue of the current language exist. The model's
// tests use the small one above; the game's own tests the game's.
template <class App>
class StartedAppFixture : public ServicesFixture {
protected:
    // Tests that prepare the store call StartApp themselves after doing so.
    void StartApp()
    {
        app = std::make_unique<App>();
        if constexpr (requires(App& a) { a.Awake(); }) {
            ASSERT_TRUE(app->Awake());
        }
        app->Start();
        ASSERT_NE(app->GetBagManager(), nullptr);
    }
    ~StartedAppFixture() override { app.reset(); }

    BagManager& Bags() { return *app->GetBagManager(); }
    MatchConfig& Config() { return *app->GetMatchConfig(); }

    std::unique_ptr<App> app;
};

using AppFixture = StartedAppFixture<TestModelApp>;

// Plays the turn of the current card the way the screen does: show it, touch
// it, choose a gap, touch the result, exit. `correct` picks the gap.
inline void PlayTurn(Match& match, bool correct)
{
    ASSERT_EQ(match.GetState(), Match::State::ChangePlayer);
    match.SetState(Match::State::ShowingCard);
    match.SetState(Match::State::Select);
    const Card& card = *match.GetCurrentCard();
    // A neighbour of the same year is never right; one a year later is.
    Card later("later", "adn", Category::Id::User, std::string(), true);
    later.SetYear(card.GetYear() + (correct ? 1 : 0));
    bool result = match.CheckCard(nullptr, &later);
    EXPECT_EQ(result, correct);
    match.SetState(result ? Match::State::Correct : Match::State::Incorrect);
    match.SetState(Match::State::ChangePlayer);
}

std::string StateName(MatchState state);

// Records every call a match makes, in order, as short lines.
class RecordingListener : public MatchListener {
public:
    void UpdatePlayerInformation(const Player* player) override { Add("header " + Name(player)); }
    void PlayEnterCardAnimation() override { Add("enter"); }
    void ShowResultOverlay(bool correct) override { Add(correct ? "result correct" : "result incorrect"); }
    void ShowChangePlayerOverlay() override { Add("handover"); }
    void ShowScores(bool finish) override { Add(finish ? "scores final" : "scores"); }
    void InitializeCardOverlay(Card& card, const Player* player, Match&) override
    {
        Add("card " + card.GetYearAsString() + " " + Name(player));
    }
    void SetCardOverlayCatchesTouches(bool catches) override { Add(catches ? "touches on" : "touches off"); }
    void HideCardOverlay() override { Add("hide card"); }
    void EnableSelectors(bool enable) override { Add(enable ? "selectors on" : "selectors off"); }
    void DestroySelectors() override { Add("destroy selectors"); }
    void OnMatchStateChanged(MatchState state) override
    {
        states.push_back(state);
        Add("state " + StateName(state));
    }

    std::vector<std::string> calls;
    std::vector<MatchState> states;

private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
    static std::string Name(const Player* player) { return player ? "'" + player->GetName() + "'" : "none"; }
};

inline std::string StateName(MatchState state)
{
    switch (state) {
    case MatchState::Start: return "Start";
    case MatchState::InitialCard: return "InitialCard";
    case MatchState::ShowingCard: return "ShowingCard";
    case MatchState::Select: return "Select";
    case MatchState::Correct: return "Correct";
    case MatchState::Incorrect: return "Incorrect";
    case MatchState::ChangePlayer: return "ChangePlayer";
    case MatchState::Finish: return "Finish";
    }
    return "?";
}

}
