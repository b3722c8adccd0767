#pragma once

// The spot before the principal where the talk begins: the teacher walking in stops, the camera turns
// to the principal, and a moment later his dialogue opens.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class BoxCollider;
class PlayerCamera;

class TutorialTriggers : public Component {
public:
    static constexpr float DialogueDelaySeconds = 1.2f;
    static constexpr int PrincipalCameraIndex = 1;

    Ref<hr::PlayerCamera> PlayerCamera;
    Ref<hr::BoxCollider> BoxCollider;

protected:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OpenDialogue();
};

} // namespace hr
