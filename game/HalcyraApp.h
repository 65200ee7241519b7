// The game's application object: answers the framework's hooks, owns the game
// model (match configuration and card catalogue) and keeps the tutorial flags
// and the keys of the game's own preferences.
#pragma once

#include "framework/app/VestrelApp.h"
#include "framework/legal/AboutBlock.h"
#include "game/Scenes.h"
#include "model/Category.h"
#include "model/GameMode.h"
#include "model/ModelHost.h"
#include "model/UserCardStore.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BagManager;
class Match;
class MatchConfig;

class HalcyraApp : public VestrelApp, public ModelHost {
public:
    // The run opens on a stored match in progress (the first scene is the
    // match screen, which takes it up); taken once.
    static void SetMatchToResume(bool value) { matchToResume = value; }
    static bool TakeMatchToResume() { return std::exchange(matchToResume, false); }

    enum class TutorialType {
        None = 0,
        SinglePlayer = 1,
        Multiplayer = 2,
        Tutorial = 3,
    };

    // Key words and routes of the game's preferences.
    static inline const std::string TUTORIALDONE = "tutorialdone";
    static inline const std::string ROUTE_MISC_TUTORIALDONE = MISC + SEPARATOR + TUTORIALDONE;
    static inline const std::string HISCORES = "hiscores";
    static inline const std::string PLAYERS = "players";
    static inline const std::string PLAYER_NAME = "name";
    static inline const std::string PLAYER_COLOR = "color";
    static inline const std::string CATEGORIES = "categories";
    static inline const std::string SELECTED = "selected";
    static inline const std::string NUM_ROUNDS = "numrounds";

    // The address part of the privacy policy and the recent-tasks colour.
    static inline const std::string APP_URL_PART = "halcyra";
    static inline const std::string APP_COLOR = "474747";

    HalcyraApp();
    ~HalcyraApp() override;

    // The application object when it is a HalcyraApp, nullptr otherwise.
    static HalcyraApp* Instance();

    // --- Game model ---

    // Created at first start; nullptr before.
    MatchConfig* GetMatchConfig() const override { return matchConfig.get(); }
    BagManager* GetBagManager() const override { return bagManager.get(); }

    TutorialType GetTutorialMode() const { return tutorialMode; }
    void SetTutorialMode(TutorialType value) { tutorialMode = value; }
    bool IsInTutorial() const override { return tutorialMode != TutorialType::None; }
    bool GetTutorialDone() const { return tutorialDone; }
    // Also stores "yes"/"no" under "misc/tutorialdone".
    void SetTutorialDone(bool value);
    // The card the editor opens: its index, or NEW_USER_CARD for a new one.
    static constexpr int NEW_USER_CARD = -1;
    int GetLastSelectedUserCardIndex() const { return lastSelectedUserCardIndex; }
    void SetLastSelectedUserCardIndex(int value) { lastSelectedUserCardIndex = value; }
    // The card as the list showed it, so the editor opens that card wherever
    // another game moved it since; taken once.
    void SetEditedUserCard(std::optional<UserCardStore::Stored> card) { editedUserCard = std::move(card); }
    std::optional<UserCardStore::Stored> TakeEditedUserCard() { return std::exchange(editedUserCard, std::nullopt); }
    // The cards the editor deleted last, with their indices, for the list's
    // Undo; taken once.
    void SetDeletedUserCards(std::vector<std::pair<int, UserCardStore::Stored>> cards)
    {
        deletedUserCards = std::move(cards);
    }
    std::vector<std::pair<int, UserCardStore::Stored>> TakeDeletedUserCards() { return std::move(deletedUserCards); }

    // --- Keys ---

    static std::string GetNumRoundsKey();
    static std::string GetPlayerNameKey(int index);
    static std::string GetPlayerColorKey(int index);
    static std::string GetCategorySelectedKey(Category::Id category);
    static std::string GetHiScoreKey(GameMode::Id mode);

    // --- High scores ---

    // The stored best score of `mode`; 0 when none is stored.
    static int GetHiScore(GameMode::Id mode);
    // Stores the single-player score of a finished match when it beats the
    // record; true when it did. Multiplayer matches store nothing.
    static bool UpdateHiScores(const Match& match);

    // --- What the model asks of its host: the operations above ---

    VestrelLanguage GetCatalogueLanguage() const override { return GetLanguage(); }
    std::string NumRoundsKey() const override { return GetNumRoundsKey(); }
    std::string PlayerNameKey(int index) const override { return GetPlayerNameKey(index); }
    std::string PlayerColorKey(int index) const override { return GetPlayerColorKey(index); }
    std::string PlayersKeyPrefix() const override { return PLAYERS + SEPARATOR; }
    std::string CategorySelectedKey(Category::Id category) const override { return GetCategorySelectedKey(category); }
    // Keeps the match in the history (and the day's result of a daily), then
    // the high score; true when the score beat the stored one.
    bool RecordFinishedMatch(const Match& match) override;
    int StoredHighScore(GameMode::Id mode) const override { return GetHiScore(mode); }
    void RecordAbandonedMatch(const Match& match) override;
    // Today's local date, "YYYY-MM-DD" (the daily timeline's day).
    static std::string Today();

    // --- Hooks ---

    // Also makes this object the game model's host.
    bool Awake() override;

    void GetShareInfo(const std::string& result, std::string& shareText, std::string& appName) override;
    // The about screen's entries, with the translators' thanks and the credits
    // of every font and library the game ships or links.
    std::vector<AboutBlock> GetAppAboutBlocks() override;
    // Of the framework's fonts the game ships Open Sans only (it draws with
    // Open Sans, Noto Sans CJK and Noto Color Emoji, credited with the rest).
    std::vector<AboutBlock> GetFontCredits() override;
    // Rebuilds the categories and the catalogue in the new language; the match
    // configuration keeps its categories, roster and rounds.
    // Asks for the language's texts first where they are not built in (the
    // browser build): English shows until they come.
    void OnLanguageChanged() override;
    std::string GetLanguageLabel(VestrelLanguage language) override;
    std::string GetSceneToReturnFromAbout() override { return Scenes::SETTINGS; }
    std::string GetAppText(const std::string& id) override;
    void GetFeedbackInfo(std::string& idTextMainDescription) override { idTextMainDescription = "FeedbackDesc"; }
    std::string GetAppUrlPart() override { return APP_URL_PART; }
    int GetCurrentPrivacyPolicyVersion() override { return 1; }
    void OnUpdateDetected(const std::string& oldVersion, const std::string& newVersion) override;
    // Creates the game model: tutorial flag, match configuration, catalogue.
    void FirstTimeSpecificInitialization() override;
    std::string GetAndroidPackageName() override;
    std::string GetContactEmail() override;
    std::string GetAppColor() override { return APP_COLOR; }
    // Halcyra's look (game/HalcyraTheme.h).
    const Theme& GetTheme() const override;

private:
    // The shown language's texts, fetched when not in hand: once they come
    // later, every label and the catalogue show them; when they cannot be
    // had, the game stays in English for this run and says so.
    void RequestLanguageTexts();
    // The catalogue and the script of the language shown now.
    void ApplyLanguage();

    bool tutorialDone = false;
    TutorialType tutorialMode = TutorialType::None;
    std::unique_ptr<MatchConfig> matchConfig;
    std::unique_ptr<BagManager> bagManager;
    int lastSelectedUserCardIndex = 0;
    std::vector<std::pair<int, UserCardStore::Stored>> deletedUserCards;
    std::optional<UserCardStore::Stored> editedUserCard;
    static inline bool matchToResume = false;
};
