#pragma once

// The principal's turn-taking between his two scenes. Until the guided tutorial is over he only ever
// sends the teacher on the fetch errand; afterwards every start of either scene flips the stored flag,
// and the class exit that follows stands him at the other scene's spot with its point shown.

#include <memory>

#include "core/DBVariables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class PrincipleActivityHandler : public Component {
public:
    std::shared_ptr<DBBool> IsTeacherLateActivity;
    Ref<Object> FindingObjectInteraction;
    Ref<Object> TeacherLateInteraction;
    Ref<Transform> Principle;
    Ref<Transform> LateTransform;
    Ref<Transform> FindTransform;
    std::shared_ptr<DBBool> IsIntroFTUE;

    // Handlers, public so the hubs can hold them.
    void EnableActivity();
    void UpdateStatus();
    // Whether the late-teacher scene is the one on offer now.
    bool OffersLateScene() const;

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
};

} // namespace hr
