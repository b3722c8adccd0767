/*
 * Listens for the show-panel event from creation to destruction and answers each one by building
 * an unlock panel from its template and handing it the class name.
 */
#include "world/ClassLockManager.h"

#include <spdlog/spdlog.h>

#include "engine/scene/World.h"
#include "world/ClassUnlockPanel.h"
#include "world/LockGameEvent.h"

namespace hr {

void ClassLockManager::OnCreated() {
    LockGameEvent::OnShowUnlockPanel.Add(this, &ClassLockManager::ShowPanel);
}

void ClassLockManager::OnDestroyed() {
    LockGameEvent::OnShowUnlockPanel.Remove(this, &ClassLockManager::ShowPanel);
}

void ClassLockManager::ShowPanel(const std::string& name) {
    Object* made = world().Instantiate(ClassUnlockPanel, panelParent.Get());
    auto* panel = made ? made->Get<hr::ClassUnlockPanel>() : nullptr;
    // Covers both a template that can't be made and one without the panel component.
    if (!panel) {
        spdlog::error("No \"{}\" template with a ClassUnlockPanel is registered; the {} class cannot be unlocked.",
                      ClassUnlockPanel, name);
        return;
    }
    panel->SetClassName(name);
}

} // namespace hr
