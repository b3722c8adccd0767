#pragma once

// The school's principal figure: hidden while one of his scenes plays its own principal, and shown
// again when the scene goes. It sits beside the figure, not on it, so that hiding the figure does not
// also switch off the listener that brings it back.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class PrincipleHandler : public Component {
public:
    Ref<Object> Principle;

    void HandlePrinciple(bool shown);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace hr
