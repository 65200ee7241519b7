// The card overlay of the match screen: the drawn card shown large (front
// with picture and description, back with the year), the verdict, the
// hand-over texts between turns, and the full-screen area that catches
// touches. Its animations are played by name; their ends and every touch go
// back to the match screen.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
class Image;
class Node;
class Text;
}

class Card;
class InterfaceGame;
class Match;
class Player;

class OverlayCardController : public engine::ComponentOf<OverlayCardController> {
public:
    // The overlay's animation triggers.
    static constexpr const char* TRIGGER_ENTER = "Enter";
    static constexpr const char* TRIGGER_INITIAL_ENTER = "InitialEnter";
    static constexpr const char* TRIGGER_INITIAL_EXIT = "InitialExit";
    static constexpr const char* TRIGGER_MINIMIZE = "Minimize";
    static constexpr const char* TRIGGER_MAXIMIZE = "Maximize";
    static constexpr const char* TRIGGER_SHOW_RESULT_OK = "ShowResultOk";
    static constexpr const char* TRIGGER_SHOW_RESULT_ERROR = "ShowResultError";
    static constexpr const char* TRIGGER_EXIT = "Exit";
    static constexpr const char* TRIGGER_SHOW_CHANGE_PLAYER = "ShowChangePlayer";
    static constexpr const char* TRIGGER_HIDE_CHANGE_PLAYER = "HideChangePlayer";
    // The look may give a trigger a second animation, named with this
    // suffix, for a card the player has maximised (it starts from the middle).
    static constexpr const char* MAXIMIZED_VARIANT = "FromMaximized";

    // Set by the scene. The first four are moved by the animations only.
    engine::Node* correctIndicator = nullptr;
    engine::Node* incorrectIndicator = nullptr;
    engine::Node* cardFront = nullptr;
    engine::Node* cardBack = nullptr;
    engine::Animator* animator = nullptr;
    engine::Text* textChangePlayerName = nullptr;
    engine::Text* textChangePlayerDesc = nullptr;
    engine::Text* textChangePlayerDescEnd = nullptr;
    engine::Image* imageOverlay = nullptr;
    engine::Text* textCardDescriptionFront = nullptr;
    // The description alone, in large type: what the minimised card shows.
    engine::Text* textCardDescriptionCompact = nullptr;
    engine::Image* iconCardDescriptionFront = nullptr;
    engine::Text* textCardCategoryFront = nullptr;
    engine::Image* imageBackgroundFront = nullptr;
    engine::Text* textRound = nullptr;
    engine::Text* textCardDescriptionBack = nullptr;
    engine::Image* iconCardDescriptionBack = nullptr;
    engine::Text* textCardCategoryBack = nullptr;
    engine::Text* textCardDateBack = nullptr;
    InterfaceGame* interfaceGame = nullptr;

    // Look only (any may be missing): the subcategory pill of the front, the
    // band of the back in the category's colour, the hand-over name's pill in
    // the player's colour, and the plain picture shown for a card whose
    // picture is missing.
    engine::Image* imageCategoryPillFront = nullptr;
    engine::Image* imageBandBack = nullptr;
    engine::Image* imageChangePlayerColor = nullptr;
    engine::Node* iconPlaceholderFront = nullptr;
    engine::Node* iconPlaceholderBack = nullptr;

    // Fills both faces with the card: description, subcategory, year (back
    // only), round line, category colour, picture. `player` is not used.
    void Initialize(Card& card, const Player* player, const Match& match);
    // The hand-over texts, and the name's pill in the player's colour.
    void InitializeChangePlayer(const std::string& desc, const std::string& name, const std::string& descEnd,
                                const Player* player);
    // The hand-over to the match's current player (the first turn's texts on
    // the first turn of the first round), then the overlay comes in.
    void ShowChangePlayer(const Match& match);

    // Plays one of the overlay's animations (its maximised variant while the
    // card is maximised, when there is one); unknown names are ignored.
    void SetTrigger(const std::string& trigger);
    // Whether the full-screen area catches touches (off while a turn's card
    // is shown, so the timeline stays touchable).
    void SetCatchTouches(bool catches);
    bool GetCatchTouches() const;

    bool GetIsMaximized() const { return isMaximized; }
    void SetIsMaximized(bool value) { isMaximized = value; }

    // Every touch on the overlay (the full-screen area or the card).
    void OnTouchOverlay();
    // Animation ends.
    void OnFinishCardEnter();
    void OnInitialCardEnter() { }
    void OnCardAnimationFinished();
    void OnChangePlayerExit();
    void OnAnimationCardMaximized();
    void OnAnimationCardMinimized();

    // Binds the animation ends of this copy's animator.
    void Awake() override;
    // Takes the press so the click that ends it comes here.
    bool OnPointerDown(const engine::PointerEvent&) override { return true; }
    bool OnPointerClick(const engine::PointerEvent&) override;
    bool TakesClicks() const override { return IsEnabled(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool isMaximized = false;
};
