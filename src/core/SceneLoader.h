#pragma once

// Loads a scene by its build index from a button, replacing the current one.

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace hr {

class SceneLoader : public Component {
public:
    void OnSceneBtnPressed(int sceneIndex) { world().LoadScene(sceneIndex); }
};

} // namespace hr
