// What the match screen tells the tutorial: its start, every state of the
// match, and the ends of the card's minimise and maximise animations. The
// tutorial component implements it and installs itself as the one instance;
// with none installed the screen simply plays without a tutorial.
#pragma once

#include "model/MatchListener.h"

class InterfaceGame;

class InterfaceGameTutorial {
public:
    virtual ~InterfaceGameTutorial()
    {
        if (instance == this)
            instance = nullptr;
    }

    // The tutorial every match screen talks to; nullptr when none exists.
    static InterfaceGameTutorial* Instance() { return instance; }
    // Replaces the instance (nullptr removes it).
    static void Install(InterfaceGameTutorial* tutorial) { instance = tutorial; }

    // Screen start, when the app is in a tutorial: starts the step sequence
    // unless one is running.
    virtual void StartTutorial(InterfaceGame& interfaceGame) = 0;
    // Screen start, always: stops a running sequence.
    virtual void DestroyTutorial() = 0;
    // After every state of the match, the inner one of nested changes first.
    virtual void OnStateChanged(MatchState state) = 0;
    virtual void OnCardMaximized() = 0;
    virtual void OnCardMinimized() = 0;

private:
    static inline InterfaceGameTutorial* instance = nullptr;
};
