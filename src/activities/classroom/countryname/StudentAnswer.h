#pragma once

// A student's speech bubble in the country-name lesson. It shows the name the student gives, first
// letter raised, when that student is the one answering. It sits on the bubble's holder, outside the
// panel it shows, so it hears the answer while the panel is still hidden.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Text;

class StudentAnswer : public Component {
public:
    Ref<Object> panel;
    Ref<Text> answerText;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowAnswer(const std::string& countryName);
};

} // namespace hr
