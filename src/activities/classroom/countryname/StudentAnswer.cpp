/*
 * While enabled, it hears each announced answer, drops those whose parent student is missing or
 * inactive, and otherwise fills the text before showing the panel.
 */
#include "activities/classroom/countryname/StudentAnswer.h"

#include <cctype>

#include "activities/classroom/countryname/AIControllerCountryName.h"
#include "activities/classroom/countryname/CountryNameEvents.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace hr {

void StudentAnswer::OnEnabled() {
    CountryNameEvents::OnAnswering.Add(this, &StudentAnswer::ShowAnswer);
}

void StudentAnswer::OnDisabled() {
    CountryNameEvents::OnAnswering.Remove(this, &StudentAnswer::ShowAnswer);
}

void StudentAnswer::ShowAnswer(const std::string& countryName) {
    auto* student = object().GetInParent<AIControllerCountryName>();
    if (!student || !student->IsActive()) return;
    if (answerText) {
        std::string shown = countryName;
        // The empty check guards the index, and the unsigned cast keeps toupper defined for bytes
        // above 127; "france" becomes "France".
        if (!shown.empty()) shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
        answerText->text = shown;
    }
    if (panel) panel->Show();
}

} // namespace hr
