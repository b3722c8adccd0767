/*
 * Records where each bottle stands when the component is created and puts the whole set back on
 * request. OnCreated fills one transform per entry of the bottle list, and ResetBottles walks both
 * lists by the same index. A reset undoes what a turn does to a bottle: the move into a hand, the
 * pouring and the hiding.
 */
#include "activities/classroom/colormixing/Bottels.h"

#include "activities/classroom/liquids/LiquidContainer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

namespace {
constexpr float FullBottle = 0.9f;
}

void Bottels::OnCreated() {
    initialTransforms.clear();
    for (const Ref<Object>& bottle : bottels) {
        if (!bottle) {
            // An empty slot still gets an entry, so that index i means the same bottle in both
            // lists.
            initialTransforms.push_back({});
            continue;
        }
        initialTransforms.push_back({bottle->transform().Position(), bottle->transform().Rotation()});
    }
}

void Bottels::ResetBottles() {
    // Bounding by both sizes leaves a bottle added after OnCreated where it is, since it has no
    // recorded place.
    for (std::size_t i = 0; i < bottels.size() && i < initialTransforms.size(); ++i) {
        Object* bottle = bottels[i].Get();
        if (!bottle) continue;
        // A picked bottle hangs under a student's hand, so it comes back here before its recorded
        // place is set.
        bottle->SetParent(&object(), true);
        bottle->transform().SetPosition(initialTransforms[i].Position);
        bottle->transform().SetRotation(initialTransforms[i].Rotation);
        if (auto* liquid = bottle->Get<Brimcask::LiquidContainer>()) liquid->SetFillAmountPercent(FullBottle);
        bottle->Show();
    }
    if (bowl)
        if (auto* liquid = bowl->Get<Brimcask::LiquidContainer>()) liquid->SetFillAmountPercent(0);
}

} // namespace hr
