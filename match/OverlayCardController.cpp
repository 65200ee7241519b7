// The card overlay: filling the card, playing its animations and handing
// touches and animation ends to the match screen.
#include "match/OverlayCardController.h"

#include "match/MatchAnnouncer.h"

#include "engine/anim/Animator.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "framework/text/VestrelLanguage.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "framework/util/VestrelColorTools.h"
#include "game/HalcyraApp.h"
#include "match/InterfaceGame.h"
#include "match/OverlayCardLook.h"
#include "model/catalogue/GameLanguages.h"
#include "model/Card.h"
#include "model/Category.h"
#include "model/Match.h"
#include "model/MatchConfig.h"
#include "model/Player.h"

namespace {

// Turns a card, a change of turn or a trigger name into what the overlay shows, and passes touches
// and animation ends on to interfaceGame. The Initialize methods write into widgets assigned from
// outside and skip those that are null. SetTrigger starts an animation by name, and the callbacks
// bound in Awake report the ends the match has to react to. A copied overlay depends on
// RemapReferences for its own widgets and animator.
void SetText(engine::Text* text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

// A missing picture shows the placeholder in its place.
void SetIcon(engine::Image* image, engine::Node* placeholder, const engine::Sprite& sprite)
{
    // Both branches set the active state in either direction, so filling the overlay again undoes
    // what the last card left: a valid sprite after an invalid one brings the image back and hides
    // the placeholder.
    if (image) {
        image->SetSprite(sprite);
        image->GetNode().SetActive(sprite.IsValid());
    }
    if (placeholder)
        placeholder->SetActive(!sprite.IsValid());
}

}

void OverlayCardController::Initialize(Card& card, const Player* /*player*/, const Match& match)
{
    // 1. Description, in even lines of a card's width in the languages broken by characters.
    std::string description = card.GetDescription();
    VestrelApp* app = VestrelApp::Instance();
    // Without an app instance there is no language to look up, and the description stays unbroken.
    if (app && GetGameLanguage(app->GetLanguage()).lineBreaking == LineBreaking::ChineseJapanese)
        description = engine::TextLayout::BreakAtColumns(description, Card::CHINESE_CHARACTERS_PER_LINE);
    SetText(textCardDescriptionFront, description);
    SetText(textCardDescriptionBack, description);
    // The minimised card's lines are few and short: every language wraps there.
    SetText(textCardDescriptionCompact, card.GetDescription());

    // 2. The subcategory on both faces.
    SetText(textCardCategoryFront, card.GetSubcategoryName());
    SetText(textCardCategoryBack, card.GetSubcategoryName());

    // 3. The year only on the back, which the verdict turns up.
    SetText(textCardDateBack, std::to_string(card.GetYear()));

    // 4. Round line.
    HalcyraApp* game = HalcyraApp::Instance();
    // The tutorial is tested first, so its line stays empty even in the InitialCard state. The
    // round index counts from zero: index 2 in a match of 10 rounds gives the label followed by
    // "3/10".
    std::string round;
    if (game && game->IsInTutorial())
        round = "";
    else if (match.GetState() == Match::State::InitialCard)
        round = TextProvider::GetText("GameInitialCard");
    else
        round = TextProvider::GetText("RoundNumber") + " " + std::to_string(match.GetCurrentRoundIndex() + 1) + "/"
            + std::to_string(match.GetMatchConfig().GetNumRounds());
    SetText(textRound, round);

    // 5. The category's colour, with texts in whichever of black and white
    // reads on it.
    std::string colorName = Category::GetColorString(card.GetCategoryId());
    engine::Color color = VestrelColorTools::StringToColor(colorName);
    engine::Color ink = Contrast::InkOn(color);
    if (imageBackgroundFront)
        imageBackgroundFront->SetColor(color);
    if (imageBandBack)
        imageBandBack->SetColor(color);
    // The back's category is in this list because it lies on the coloured band. The back's
    // description and year lie on the paper, so they keep the colour they were built with.
    for (engine::Text* text :
        { textCardDescriptionFront, textCardDescriptionCompact, textCardCategoryFront, textRound, textCardCategoryBack })
        if (text)
            text->SetColor(ink);
    // The pill takes the same ink at the palette shade's alpha, so it follows the switch between
    // black and white together with the text on it.
    if (imageCategoryPillFront)
        imageCategoryPillFront->SetColor(ink.WithAlpha(Theme::Current().palette.shade.a));

    // 6. The picture on both faces.
    const engine::Sprite& icon = card.GetIcon();
    SetIcon(iconCardDescriptionFront, iconPlaceholderFront, icon);
    SetIcon(iconCardDescriptionBack, iconPlaceholderBack, icon);
}

void OverlayCardController::InitializeChangePlayer(const std::string& desc, const std::string& name,
                                                   const std::string& descEnd, const Player* player)
{
    SetText(textChangePlayerDesc, desc);
    SetText(textChangePlayerName, name);
    SetText(textChangePlayerDescEnd, descEnd);
    // The panel is fitted in both cases, since an earlier call may have left it in the other form.
    // With a closing line it is 720 high; without one it is 580, and the remaining children move
    // down by 70 to stay centred.
    if (textChangePlayerDescEnd) {
        textChangePlayerDescEnd->GetNode().SetActive(!descEnd.empty());
        if (engine::Node* panel = textChangePlayerDescEnd->GetNode().GetParent())
            OverlayCardLook::FitChangePlayer(*panel, !descEnd.empty());
    }
    // The name's ink is chosen against the pill's colour, so the two change together or not at
    // all. Without a player both keep their previous colours.
    if (player && imageChangePlayerColor) {
        engine::Color color = player->GetColor();
        imageChangePlayerColor->SetColor(color);
        if (textChangePlayerName)
            textChangePlayerName->SetColor(Contrast::InkOn(color));
    }
}

void OverlayCardController::ShowChangePlayer(const Match& match)
{
    bool firstTurn = match.IsFirstPlayerAndRound();
    const Player& player = match.GetCurrentPlayer();
    std::string before = TextProvider::GetText(firstTurn ? "GameFirstTurnDesc" : "GameChangeTurnDesc");
    std::string name = player.GetShownName(match.GetCurrentPlayerIndex());
    // Only the first turn has a closing line. On later turns this is empty, which shortens the
    // panel and leaves the trailing space out of the announcement.
    std::string after = firstTurn ? TextProvider::GetText("GameFirstTurnDescEnd") : std::string();
    InitializeChangePlayer(before, name, after, &player);
    MatchAnnouncer::AnnounceTurn(before + " " + name + (after.empty() ? "" : " " + after));
    // Triggered last, so the panel already has its texts and size when it fades in.
    SetTrigger(TRIGGER_SHOW_CHANGE_PLAYER);
}

void OverlayCardController::SetTrigger(const std::string& trigger)
{
    if (!animator)
        return;
    // "ShowResultOk" becomes "ShowResultOkFromMaximized", which starts from the middle instead of
    // the corner. OverlayCardLook adds such a variant for the two verdicts only, so "Exit" on a
    // maximised card falls back to the plain name.
    std::string variant = trigger + MAXIMIZED_VARIANT;
    if (isMaximized && animator->HasState(variant))
        animator->SetTrigger(variant);
    else
        animator->SetTrigger(trigger);
}

void OverlayCardController::SetCatchTouches(bool catches)
{
    // This switches only the dimming image. The two card faces are raycast targets of their own,
    // so touches on the card can still arrive while this is off.
    if (imageOverlay)
        imageOverlay->SetRaycastTarget(catches);
}

bool OverlayCardController::GetCatchTouches() const
{
    return imageOverlay && imageOverlay->GetRaycastTarget();
}

void OverlayCardController::OnTouchOverlay()
{
    if (interfaceGame)
        interfaceGame->OnTouchOverlay();
}

void OverlayCardController::OnFinishCardEnter()
{
    if (interfaceGame)
        interfaceGame->OnFinishCardEnter();
}

void OverlayCardController::OnCardAnimationFinished()
{
    // Reached from both InitialExit and Exit, so the match screen gets the same call for the
    // initial card and for a played one.
    if (interfaceGame)
        interfaceGame->OnCardExit();
}

void OverlayCardController::OnChangePlayerExit()
{
    if (interfaceGame)
        interfaceGame->OnChangePlayerExit();
}

// Only reports the end of the animation; isMaximized changes through SetIsMaximized alone, here as
// in OnAnimationCardMinimized.
void OverlayCardController::OnAnimationCardMaximized()
{
    if (interfaceGame)
        interfaceGame->OnCardMaximized();
}

void OverlayCardController::OnAnimationCardMinimized()
{
    if (interfaceGame)
        interfaceGame->OnCardMinimized();
}

void OverlayCardController::Awake()
{
    if (!animator)
        return;
    // The callbacks capture this object, so each copy has to bind its own, with its animator
    // pointer already remapped. The two verdicts and ShowChangePlayer have no callback here, so
    // their ends are not passed on by this class.
    animator->OnEnd(TRIGGER_ENTER, [this] { OnFinishCardEnter(); });
    animator->OnEnd(TRIGGER_INITIAL_ENTER, [this] { OnInitialCardEnter(); });
    animator->OnEnd(TRIGGER_INITIAL_EXIT, [this] { OnCardAnimationFinished(); });
    animator->OnEnd(TRIGGER_EXIT, [this] { OnCardAnimationFinished(); });
    animator->OnEnd(TRIGGER_HIDE_CHANGE_PLAYER, [this] { OnChangePlayerExit(); });
    animator->OnEnd(TRIGGER_MAXIMIZE, [this] { OnAnimationCardMaximized(); });
    animator->OnEnd(TRIGGER_MINIMIZE, [this] { OnAnimationCardMinimized(); });
}

bool OverlayCardController::OnPointerClick(const engine::PointerEvent&)
{
    OnTouchOverlay();
    return true;
}

void OverlayCardController::RemapReferences(const engine::CloneMap& map)
{
    // A widget pointer added to the class needs its line here too, or a copy would write its texts
    // and colours into the original's widgets.
    map.Remap(correctIndicator);
    map.Remap(incorrectIndicator);
    map.Remap(cardFront);
    map.Remap(cardBack);
    map.Remap(animator);
    map.Remap(textChangePlayerName);
    map.Remap(textChangePlayerDesc);
    map.Remap(textChangePlayerDescEnd);
    map.Remap(imageOverlay);
    map.Remap(textCardDescriptionFront);
    map.Remap(textCardDescriptionCompact);
    map.Remap(iconCardDescriptionFront);
    map.Remap(textCardCategoryFront);
    map.Remap(imageBackgroundFront);
    map.Remap(textRound);
    map.Remap(textCardDescriptionBack);
    map.Remap(iconCardDescriptionBack);
    map.Remap(textCardCategoryBack);
    map.Remap(textCardDateBack);
    // Build receives this pointer from its caller instead of creating the object below the
    // overlay's root. It goes through the map as well, so that a copied screen's touches can reach
    // that copy.
    map.Remap(interfaceGame);
    map.Remap(imageCategoryPillFront);
    map.Remap(imageBandBack);
    map.Remap(imageChangePlayerColor);
    map.Remap(iconPlaceholderFront);
    map.Remap(iconPlaceholderBack);
}
