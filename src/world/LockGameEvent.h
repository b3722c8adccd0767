#pragma once

// The class-lock events: a locked entrance asks for the unlock panel, the panel answers with an unlock
// or a close, and the doors re-read their lock state after a permanent unlock. Like the game-wide hub,
// each event is class-wide and its raise does nothing while no handler is attached.

#include <string>

#include "core/GameEvent.h"

namespace hr {

class LockGameEvent : public GameEvent {
public:
    // The entrance object's name, which is its class's name.
    static inline HubEvent<LockGameEvent, const std::string&> OnShowUnlockPanel;
    // True for a rewarded-ad unlock (this visit only), false for a cash unlock (for good).
    static inline HubEvent<LockGameEvent, bool> OnClassUnlock;
    static inline HubEvent<LockGameEvent> CheckClassDoor;
    static inline HubEvent<LockGameEvent> OnCloseLockPanel;

    static void ShowUnlockPanel(const std::string& name) { OnShowUnlockPanel.Raise(name); }
    static void InvokeOnClassUnlock(bool isSessionUnlock) { OnClassUnlock.Raise(isSessionUnlock); }
    static void InvokeCheckClassDoor() { CheckClassDoor.Raise(); }
    static void InvokeOnCloseLockPanel() { OnCloseLockPanel.Raise(); }
};

} // namespace hr
