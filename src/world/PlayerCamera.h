#pragma once

// The player's cameras, one shown at a time. Camera 0 is the walking view; the others are framings
// the school switches to (the principal's talk, a hallway view).

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Object;

class PlayerCamera : public Component {
public:
    std::vector<Ref<Object>> playerCameras;
    int currentCameraIndex = 0;

    // Shows only the camera at `index`; the current index is left as it is.
    void ActivateCameraByIndex(int index);
    // Alternates between the hallway cameras 2 and 1.
    void EnableHallWayCamera();
    void DisbaleAllCameras();

private:
    void Show(int index);
};

} // namespace hr
