// The guided tutorial: a scripted match in nine steps (look at the initial
// card, minimise and maximise the drawn card, place a card wrongly, place one
// rightly) that follows the match screen through its hooks, waits for the
// player to do each step and shows the step texts on the tutorial overlay.
// One per process: the first one survives scene loads, a later one
// destroys itself when it wakes.
//
// Scene content: Tutorial::Register() makes every "Game" scene carry the
// tutorial overlay and a node with a Tutorial; only the first of the run
// stays.
#pragma once

#include "engine/anim/Sequence.h"
#include "engine/scene/Component.h"
#include "match/InterfaceGameTutorial.h"

#include <string>

namespace engine {
class Node;
}
class InterfaceGame;
class OverlayTutorialController;
class SlotSelectorController;

class Tutorial : public engine::ComponentOf<Tutorial>, public InterfaceGameTutorial {
public:
    static constexpr int NUM_STEPS = 9;
    static inline const std::string NODE_NAME = "Tutorial";

    Tutorial() = default;
    // A copy starts with nothing running and no screen.
    Tutorial(const Tutorial& other);
    ~Tutorial() override;

    // The one tutorial of the run; nullptr before the first has woken.
    static Tutorial* Instance();
    // Makes the "Game" scene build the tutorial overlay into its tutorial
    // layer and add a Tutorial beside it (idempotent).
    static void Register();
    // Adds a node with a Tutorial under `sceneRoot`. When the run already
    // has its tutorial, the new one destroys itself as it wakes.
    static Tutorial& AddToScene(engine::Node& sceneRoot);

    // Takes the single instance and keeps its node across scene loads, or
    // destroys this newcomer when the run has its tutorial already.
    void Awake() override;
    void OnDestroy() override;
    bool IsDestroyedDuplicate() const { return duplicate; }

    // --- What the match screen calls ---

    // Remembers the screen and starts the steps, unless they are running.
    void StartTutorial(InterfaceGame& interfaceGame) override;
    // Stops the steps, forgets them and every flag.
    void DestroyTutorial() override;
    void OnStateChanged(MatchState state) override;
    void OnCardMaximized() override;
    void OnCardMinimized() override;

    // --- Queries ---

    bool IsRunning() const;
    // The step whose text shows (1 .. NUM_STEPS); 0 before the first and
    // after the last, or while nothing runs.
    int GetCurrentStep() const { return currentStep; }
    InterfaceGame* GetInterfaceGame() const { return interfaceGame; }

    // The flags a step waits on; set when its step begins, cleared by the
    // match's hooks.
    bool waitingForInitialCardToEnter = false;
    bool waitingForSecondCardToEnter = false;
    bool waitingForThirdCardToEnter = false;
    bool waitingForCardToMinimize = false;
    bool waitingForCardToMaximize = false;
    bool waitingForCardToMinimize2 = false;
    bool waitingForCardToMinimize3 = false;
    bool waitingForFirstSelect = false;
    bool waitingForSecondSelect = false;
    bool waitingForFinalCardToExit = false;

private:
    // One step of the script: what happens before its text shows, the text,
    // what happens after it, and the flag it then waits on.
    struct Step {
        void (Tutorial::*before)();
        const char* idText;
        void (Tutorial::*after)();
        bool Tutorial::*flag;
    };
    static const Step STEPS[NUM_STEPS];
    // The last one that installed itself as the match screen's tutorial.
    static inline Tutorial* installed = nullptr;

    engine::Sequence Steps();
    // The screen while it lives (nullptr once its scene is being torn down).
    InterfaceGame* Screen() const;
    OverlayTutorialController* Overlay() const;
    void ClearFlags();

    // Step actions.
    void TakeSelectors();
    void EnableFirstSelector();
    void DisableFirstSelector();
    void EnableSecondSelector();
    void DisableSecondSelector();
    // Enables the gap and makes its selection report also clear `flag`.
    void EnableAndHook(SlotSelectorController* selector, bool Tutorial::*flag);
    // Drops pointers into nodes that are about to be freed.
    void ForgetDestroyedNodes();

    InterfaceGame* interfaceGame = nullptr;
    SlotSelectorController* firstSelector = nullptr;
    SlotSelectorController* secondSelector = nullptr;
    engine::SequenceHandle sequence = 0;
    int currentStep = 0;
    bool duplicate = false;
    bool observing = false;
};
