#pragma once

// The base of a marking panel: a Correct and a Wrong button, each press handed to the panel's own
// verdict. The base does nothing with either.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Button;

class TeacherMarking : public Component {
public:
    Ref<Button> CorrectBtn;
    Ref<Button> WrongBtn;

    virtual void OnCorrectButtonPressed() {}
    virtual void OnWrongButtonPressed() {}
};

} // namespace hr
