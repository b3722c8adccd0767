#pragma once

// Opens the unlock panel whenever a locked classroom's entrance asks for it.

#include <string>

#include "engine/scene/Component.h"

namespace hr {

class ClassLockManager : public Component {
public:
    // The panel's template name.
    std::string ClassUnlockPanel = "ClassUnlockPanel";
    // Where the panel is placed (the interface's canvas); the world's root when not set.
    Ref<Object> panelParent;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShowPanel(const std::string& name);
};

} // namespace hr
