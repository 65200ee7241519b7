// The card editor's controller: creates a new user card or changes or
// deletes a stored one. The description and subcategory are typed, the year
// moves with two hold-to-repeat buttons (faster the longer they are held,
// never below MIN_YEAR nor above MAX_YEAR), the icon comes from the chooser.
// Hint lines under the description say when the text gives the year away,
// is empty, repeats an event the game has, or when the year is never dealt;
// they never stop a save.
#pragma once

#include "framework/app/InterfaceScene.h"
#include "model/UserCardHints.h"
#include "model/UserCardStore.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class Text;
class TextInput;
}
class HoldableButton;
class OverlayCardIconController;

class InterfaceEditUserCard : public engine::ComponentOf<InterfaceEditUserCard, InterfaceScene> {
public:
    static constexpr int MIN_YEAR = UserCardStore::MIN_YEAR;
    static constexpr int MAX_YEAR = UserCardStore::MAX_YEAR;
    // The year buttons repeat at most this often while held.
    static constexpr float YEAR_REPEAT_SECONDS = 0.1f;
    // The other user cards' descriptions read a frame for the same-event hint.
    static constexpr int USER_EVENTS_PER_FRAME = 1000;

    bool isCreatingNewCard = false;
    engine::TextInput* textDescription = nullptr;
    engine::Text* textYear = nullptr;
    engine::TextInput* textSubcategory = nullptr;
    engine::Image* imageIcon = nullptr;
    std::string currentIcon;
    OverlayCardIconController* overlayCardIconController = nullptr;
    HoldableButton* buttonYearMinus = nullptr;
    HoldableButton* buttonYearPlus = nullptr;
    int numUserCards = 0;
    // Shown only for a card that is stored.
    engine::Node* buttonDelete = nullptr;
    // One line per hint, shown while it applies.
    std::map<UserCardHints::Hint, engine::Node*> hintLines;

    void Start() override;
    // Goes on reading the other cards' descriptions until all are known.
    void Update() override;

    void OnButtonYear(bool plus, float secondsPressed);
    int GetYearFromText() const;
    void OnClickChangeIcon();
    void ShowIconOverlay(bool show);
    void OnSelectIcon(const std::string& iconName);
    void UpdateIcon();
    void OnClickOk();
    void OnClickDelete();
    // Back to the list; nothing is stored.
    void OnClickBack();
    void OnSceneBack() override { OnClickBack(); }
    void SetCardInPreferences(int index, const std::string& description, int year, const std::string& subcategory,
                              bool selectedForPlay);
    void RemoveCard(int index);
    void ClearCard(int index);

    // Shows the hint lines that apply to the card as it is now.
    void UpdateHints();
    const std::vector<UserCardHints::Hint>& GetShownHints() const { return shownHints; }

    // The card as stored when the editor opened (empty for a new card):
    // OK writes only the fields the player changed, and finds the card
    // again by it if another game moved it.
    const std::optional<UserCardStore::Stored>& GetOriginal() const { return original; }

private:
    // The descriptions of the built-in cards of the current language and of
    // the other user cards, normalised.
    void CollectKnownEvents();
    void CollectUserEvents();

    UserCardHints::KnownEvents knownEvents;
    std::vector<UserCardHints::Hint> shownHints;
    std::optional<UserCardStore::Stored> original;
    // The next user card whose description is not among the known events yet.
    int nextUserEvent = 0;
    // What the player touched: a year or an icon the player never changed
    // stays as stored (even a year outside 1…9999 or an unknown icon).
    bool yearChanged = false;
    bool iconChanged = false;
    bool descriptionTyped = false;
};
