#include "scenes/world/FillRing.h"

#include "art/effects/GroundMarkers.h"
#include "engine/ui/Image.h"

namespace hr {

void FillRing::Copy() {
    if (fill && ring && ring->Progress() != fill->FillAmount()) ring->SetProgress(fill->FillAmount());
}

} // namespace hr
