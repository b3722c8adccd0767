/*
 * Hands the student's controller the hand grip of the worn costume whenever the component is
 * enabled, then paints that costume's portrait once, on a later frame.
 */
#include "scenes/activities/colormixing/MixingStudentLook.h"

#include "activities/classroom/colormixing/AIController.h"
#include "art/cast/FigureBuilder.h"
#include "art/clips/Portrait.h"
#include "engine/scene/Object.h"
#include "world/SchoolKids.h"

namespace hr {

void MixingStudentLook::OnEnabled() {
    auto* dress = object().Get<KidCustomization>();
    auto* student = object().Get<AIController>();
    const int shown = dress ? dress->ShownCostume() : 0;
    // An index outside the list leaves bottlePoint as it was.
    if (student && shown >= 0 && shown < int(costumeGrips.size()))
        student->bottlePoint = costumeGrips[std::size_t(shown)];
}

void MixingStudentLook::OnFrame() {
    // Only the worn costume's portrait is ever shown, and only once the scene is up to draw it.
    auto* dress = object().Get<KidCustomization>();
    const int shown = dress ? dress->ShownCostume() : 0;
    if (shown < 0 || shown >= int(portraits.size())) return;
    PortraitToDraw& p = portraits[std::size_t(shown)];
    // The drawn flag is tested first, so a finished portrait never asks for a turn. A refused turn
    // leaves the flag false, and the next frame tries again.
    if (p.drawn || !TakePortraitTurn(world())) return;
    p.drawn = true;
    DrawPortrait(world(), SharedFigure(p.figure), p.picture, Expression::Happy, p.mesh);
}

} // namespace hr
