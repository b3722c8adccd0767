#pragma once

// The activity's cameras: the view of the mixing table, a brief jolt to another angle when the teacher
// marks wrongly, and the view of the completed class.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Object;

class CamerasHandlingColorMixing : public Component {
public:
    static constexpr float WrongCutSeconds = 0.5f;

    Ref<Object> standCam, wrongCam, activityCompleteCam;
    float delayTime = 0.5f;

    Object* StandCam() const { return standCam.Get(); }
    Object* ActivityCompleteCam() const { return activityCompleteCam.Get(); }

    void ShakeTheCam();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine CutToWrongCam();
};

} // namespace hr
