// What the game model needs of the application object, and nothing of its
// screens: the model's own objects, whether a tutorial runs, the language of
// the catalogue, the keys the configuration is stored under and where a
// finished match's score goes. The game's application object is the host of a
// running game (its answers are its own key and high-score operations); the
// model's tests use a small host of their own.
#pragma once

#include "model/GameMode.h"

#include "framework/text/VestrelLanguage.h"
#include "model/Category.h"

#include <string>

class BagManager;
class Match;
class MatchConfig;

class ModelHost {
public:
    // The registered host; nullptr when none is.
    static ModelHost* Instance();

    ModelHost() = default;
    ModelHost(const ModelHost&) = delete;
    ModelHost& operator=(const ModelHost&) = delete;
    // Unregisters this host when it is the registered one.
    virtual ~ModelHost();

    // nullptr until the host has created them.
    virtual MatchConfig* GetMatchConfig() const = 0;
    virtual BagManager* GetBagManager() const = 0;
    virtual bool IsInTutorial() const = 0;
    // The language the catalogue and the game's texts are read in.
    virtual VestrelLanguage GetCatalogueLanguage() const = 0;

    // --- Keys of the stored configuration ---
    virtual std::string NumRoundsKey() const = 0;
    virtual std::string PlayerNameKey(int index) const = 0;
    virtual std::string PlayerColorKey(int index) const = 0;
    // What every key of the roster starts with ("players/").
    virtual std::string PlayersKeyPrefix() const = 0;
    virtual std::string CategorySelectedKey(Category::Id category) const = 0;

    // A match that is not a tutorial finished: keeps its record when it beats
    // the stored one; true when it did.
    virtual bool RecordFinishedMatch(const Match& match) = 0;
    // The stored high score of a mode (0 when there is none).
    virtual int StoredHighScore(GameMode::Id mode) const { (void)mode; return 0; }
    // A match that is not a tutorial was left before its end.
    virtual void RecordAbandonedMatch(const Match& match) { (void)match; }

protected:
    // Makes this the host the model talks to, in place of any other.
    void RegisterAsModelHost();

private:
    static ModelHost* instance;
};
