/*
 * Maps each consent status to a fixed name, and any value outside the four enumerators to empty
 * text.
 */
#include "platform/Consent.h"

namespace hr {

std::string_view NameOf(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    }
    return "";
}

} // namespace hr
