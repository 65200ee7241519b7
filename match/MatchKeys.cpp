// Which key does what on the match screen, at each moment of a turn.
#include "match/MatchKeys.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "framework/app/InterfaceScene.h"
#include "match/GapFocus.h"
#include "match/InterfaceGame.h"
#include "match/OverlayCardController.h"
#include "match/OverlayMenuController.h"
#include "match/OverlayScoreController.h"

void MatchKeys::Bind(InterfaceGame& game, GapFocus& gapFocus)
{
    screen = &game;
    focus = &gapFocus;
}

void MatchKeys::Update(bool popUpShown)
{
    // Keys that pressed a button this frame are not the match's.
    engine::EventSystem* events = engine::EventSystem::Instance();
    if (!popUpShown && !(events && events->KeysUsedThisFrame()))
        HandleMatchKeys();
    UpdateNavigation();
    if (InterfaceScene::IsBackKeyReleased())
        HandleBackKey(popUpShown);
}

void MatchKeys::UpdateNavigation()
{
    // The screen's own keys work the match; buttons take the keys only in
    // the menu, once the match is over, and in the tutorial.
    if (engine::EventSystem* events = engine::EventSystem::Instance())
        events->SetKeyNavigation(!screen->IsScoreOverlayShown()
            && (!screen->GetMatch() || screen->IsMenuShown() || screen->IsMatchOverShown() || screen->IsInTutorialMode()));
}

void MatchKeys::HandleMatchKeys()
{
    using engine::Input;
    using engine::Key;
    // The tutorial leads every step itself and waits for touches.
    Match* match = screen->GetMatch();
    if (!match || screen->IsMenuShown() || screen->IsInTutorialMode())
        return;
    bool enter = Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space);
    if (screen->IsScoreOverlayShown()) {
        if (enter)
            screen->GetOverlayScoreController()->OnOk();
        return;
    }
    Match::State state = match->GetState();
    if (state == Match::State::Select) {
        focus->HandleMoveKeys();
        if (Input::GetKeyDown(Key::M))
            screen->OnTouchOverlay();
        if (enter)
            focus->SelectFocused();
        return;
    }
    // Every other step of a turn is a touch on the card (or the hand-over).
    if ((enter || (state == Match::State::ShowingCard && Input::GetKeyDown(Key::M)))
        && screen->GetOverlayCardController()->GetNode().IsActiveInHierarchy())
        screen->OnTouchOverlay();
}

void MatchKeys::HandleBackKey(bool popUpShown)
{
    // Back closes what is open; with nothing open it pauses, as on phones
    // and desktops alike.
    OverlayMenuController& menu = *screen->GetOverlayMenuController();
    if (screen->IsScoreOverlayShown())
        screen->HideScores();
    else if (screen->IsMenuShown()) {
        if (menu.IsConfirmShown())
            menu.CancelLeave();
        else
            screen->ShowMenu(false);
    } else if (!popUpShown && screen->GetMatch())
        screen->ShowMenu(true);
    UpdateNavigation();
}
