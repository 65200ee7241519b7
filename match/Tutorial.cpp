// The tutorial's script and the hooks that tell it what the player did.
#include "match/Tutorial.h"

#include "engine/scene/Node.h"
#include "framework/app/ShellPlatform.h"
#include "match/GameScene.h"
#include "match/InterfaceGame.h"
#include "match/OverlayTutorialController.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"

// Each step waits for the event its text asks for. The selectors are never
// switched on by the match in a tutorial: steps 5 and 8 enable exactly the
// gap they talk about, so no other gap can be pressed.
const Tutorial::Step Tutorial::STEPS[NUM_STEPS] = {
    { nullptr, "TutorialInitialCard", nullptr, &Tutorial::waitingForSecondCardToEnter },
    { &Tutorial::TakeSelectors, "TutorialFirstCard", nullptr, &Tutorial::waitingForCardToMinimize },
    { nullptr, "TutorialMaximize", nullptr, &Tutorial::waitingForCardToMaximize },
    { nullptr, "TutorialMinimize", nullptr, &Tutorial::waitingForCardToMinimize2 },
    { nullptr, "TutorialPlace", &Tutorial::EnableFirstSelector, &Tutorial::waitingForFirstSelect },
    { &Tutorial::DisableFirstSelector, "TutorialIncorrect", nullptr, &Tutorial::waitingForThirdCardToEnter },
    { nullptr, "TutorialSecondCard", nullptr, &Tutorial::waitingForCardToMinimize3 },
    { nullptr, "TutorialCorrect", &Tutorial::EnableSecondSelector, &Tutorial::waitingForSecondSelect },
    { &Tutorial::DisableSecondSelector, "TutorialPermanent", nullptr, &Tutorial::waitingForFinalCardToExit },
};

Tutorial::Tutorial(const Tutorial& other)
    : engine::ComponentOf<Tutorial>(other)
    , InterfaceGameTutorial(other)
{
}

Tutorial::~Tutorial()
{
    if (observing)
        engine::Node::RemoveFlushObserver(this);
    if (installed == this)
        installed = nullptr;
}

Tutorial* Tutorial::Instance()
{
    // The installed tutorial when it is one of these (tests install others).
    return installed && InterfaceGameTutorial::Instance() == installed ? installed : nullptr;
}

void Tutorial::Register()
{
    GameScene::SetTutorialOverlayBuilder([](engine::Node& layer, InterfaceGame&) {
        // Woken with the scene, before the match screen starts and asks for it.
        AddToScene(layer);
        return &OverlayTutorialController::Build(layer);
    });
}

Tutorial& Tutorial::AddToScene(engine::Node& sceneRoot)
{
    return sceneRoot.AddChild(NODE_NAME).AddComponent<Tutorial>();
}

void Tutorial::Awake()
{
    InterfaceGameTutorial* current = InterfaceGameTutorial::Instance();
    if (current && current != this) {
        // The run has its tutorial; this scene's copy goes.
        duplicate = true;
        engine::Node& node = GetNode();
        if (node.GetParent())
            node.Destroy();
        else
            SetEnabled(false);
        return;
    }
    InterfaceGameTutorial::Install(this);
    installed = this;
    ShellPlatform::Get().KeepAcrossSceneLoads(GetNode());
    // The screen and its gaps belong to a scene that a load tears down while
    // the steps may still be waiting; their pointers go before the nodes do.
    engine::Node::AddFlushObserver(this, [this] { ForgetDestroyedNodes(); });
    observing = true;
}

void Tutorial::OnDestroy()
{
    if (duplicate)
        return;
    DestroyTutorial();
    if (observing)
        engine::Node::RemoveFlushObserver(this);
    observing = false;
    if (InterfaceGameTutorial::Instance() == this)
        InterfaceGameTutorial::Install(nullptr);
}

// --- What the match screen calls ---

void Tutorial::StartTutorial(InterfaceGame& screen)
{
    if (IsRunning())
        return;
    interfaceGame = &screen;
    firstSelector = nullptr;
    secondSelector = nullptr;
    sequence = engine::Sequences::Start(Steps(), &GetNode());
}

void Tutorial::DestroyTutorial()
{
    if (sequence)
        engine::Sequences::Stop(sequence);
    sequence = 0;
    currentStep = 0;
    // A tutorial left halfway must not leave a flag for the next match to clear.
    ClearFlags();
}

void Tutorial::OnStateChanged(MatchState state)
{
    switch (state) {
    case MatchState::InitialCard:
        waitingForInitialCardToEnter = false;
        break;
    case MatchState::ShowingCard:
        waitingForSecondCardToEnter = false;
        waitingForThirdCardToEnter = false;
        break;
    case MatchState::Finish:
        waitingForFinalCardToExit = false;
        break;
    default:
        break;
    }
}

void Tutorial::OnCardMaximized()
{
    waitingForCardToMaximize = false;
}

void Tutorial::OnCardMinimized()
{
    waitingForCardToMinimize = false;
    waitingForCardToMinimize2 = false;
    waitingForCardToMinimize3 = false;
}

bool Tutorial::IsRunning() const
{
    return sequence != 0 && engine::Sequences::IsRunning(sequence);
}

// --- The script ---

engine::Sequence Tutorial::Steps()
{
    // 1. The score button has nothing to show in a tutorial.
    currentStep = 0;
    if (InterfaceGame* screen = Screen())
        screen->HideScoreButton();
    // 2. The match enters InitialCard while the screen starts, normally
    // before this first wait ends.
    waitingForInitialCardToEnter = true;
    co_await engine::WaitUntil { [this] { return !waitingForInitialCardToEnter; } };

    // 3. The nine steps: a flag is set only once its text shows, so an
    // earlier event is not taken for the step's own.
    for (int i = 0; i < NUM_STEPS; ++i) {
        const Step& step = STEPS[i];
        if (step.before)
            (this->*step.before)();
        currentStep = i + 1;
        if (OverlayTutorialController* overlay = Overlay())
            overlay->ShowStep(true, step.idText, i);
        if (step.after)
            (this->*step.after)();
        // The player's move clears the flag in a frame of its own; until
        // then the screen rests and nothing runs.
        this->*step.flag = true;
        co_await engine::WaitUntil { [this, flag = step.flag] { return !(this->*flag); } };
    }

    // 4. The finish panel; the sequence forgets itself.
    currentStep = 0;
    if (OverlayTutorialController* overlay = Overlay())
        overlay->OnTutorialFinish();
    sequence = 0;
}

InterfaceGame* Tutorial::Screen() const
{
    if (!interfaceGame || interfaceGame->GetNode().IsDestroyed())
        return nullptr;
    return interfaceGame;
}

OverlayTutorialController* Tutorial::Overlay() const
{
    InterfaceGame* screen = Screen();
    return screen ? screen->GetOverlayTutorialController() : nullptr;
}

void Tutorial::ClearFlags()
{
    waitingForInitialCardToEnter = false;
    waitingForSecondCardToEnter = false;
    waitingForThirdCardToEnter = false;
    waitingForCardToMinimize = false;
    waitingForCardToMaximize = false;
    waitingForCardToMinimize2 = false;
    waitingForCardToMinimize3 = false;
    waitingForFirstSelect = false;
    waitingForSecondSelect = false;
    waitingForFinalCardToExit = false;
}

// --- Step actions ---

void Tutorial::TakeSelectors()
{
    InterfaceGame* screen = Screen();
    SlotManager* slots = screen ? screen->GetSlotManager() : nullptr;
    // The gaps above and below the initial card. A wrong placement adds no
    // gap, so they stay above and below it for the whole tutorial.
    firstSelector = slots ? slots->GetFirstSelector() : nullptr;
    secondSelector = slots ? slots->GetSecondSelector() : nullptr;
    if (firstSelector)
        firstSelector->SetIsEnabled(false);
    if (secondSelector)
        secondSelector->SetIsEnabled(false);
}

void Tutorial::EnableFirstSelector()
{
    EnableAndHook(firstSelector, &Tutorial::waitingForFirstSelect);
}

void Tutorial::DisableFirstSelector()
{
    if (firstSelector)
        firstSelector->SetIsEnabled(false);
}

void Tutorial::EnableSecondSelector()
{
    EnableAndHook(secondSelector, &Tutorial::waitingForSecondSelect);
}

void Tutorial::DisableSecondSelector()
{
    if (secondSelector)
        secondSelector->SetIsEnabled(false);
}

void Tutorial::EnableAndHook(SlotSelectorController* selector, bool Tutorial::*flag)
{
    if (!selector)
        return;
    selector->SetIsEnabled(true);
    // The gap's normal report first (the match screen acts on it in Select
    // only, so a second report changes nothing), then the step goes on.
    SlotSelectorController::SelectCallback report = selector->GetOnSelect();
    selector->SetOnSelect([this, report, flag](engine::Node& node) {
        if (report)
            report(node);
        this->*flag = false;
    });
}

void Tutorial::ForgetDestroyedNodes()
{
    if (interfaceGame && interfaceGame->GetNode().IsDestroyed())
        interfaceGame = nullptr;
    if (firstSelector && firstSelector->GetNode().IsDestroyed())
        firstSelector = nullptr;
    if (secondSelector && secondSelector->GetNode().IsDestroyed())
        secondSelector = nullptr;
}
