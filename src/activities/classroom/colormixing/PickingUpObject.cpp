/*
 * Chooses the bottle for each pick and puts it in the student's hand. Enter looks up the recipe
 * for the board's current question, and the clip event OnHandNearBottle then makes the choice. A
 * student set to mix correctly takes the recipe's two bottles in order, while the others draw at
 * random from what is left. The shared pickBottleCount tells the first pick (0) from the second
 * (1), which works because the students take turns one at a time. The chosen bottle is passed to
 * the drop state, which pours it.
 */
#include "activities/classroom/colormixing/PickingUpObject.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "activities/classroom/colormixing/AIController.h"
#include "activities/classroom/colormixing/ColorMixing_UIManager.h"
#include "activities/classroom/colormixing/ColorQuestionListSO.h"
#include "activities/classroom/colormixing/DropColorState.h"
#include "activities/classroom/liquids/LiquidContainer.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {

PickingUpObject::PickingUpObject(Ref<Animator> animator, Ref<Transform> bottlePoint,
                                 std::shared_ptr<DropColorState> dropColorState, Ref<AIController> aiController,
                                 std::shared_ptr<ColorMixingMeta> colorMeta)
    : animator(animator), bottlePoint(bottlePoint), dropColorState(std::move(dropColorState)),
      aiController(aiController), colorMeta(std::move(colorMeta)) {}

void PickingUpObject::Enter() {
    if (animator) animator->CrossFade("PickingUpObject", FadeSeconds);
    // Cleared before the checks, so that a failed lookup leaves no names from an earlier question.
    // The student sure of the right pair then picks nothing.
    bottlePickName.clear();
    const auto& questions = aiController ? aiController->ColorQuestionList() : nullptr;
    const int index = ColorMixing_UIManager::colorToBeMade;
    if (!questions || index < 0 || index >= int(questions->questions.size())) {
        spdlog::error("The colour-mixing board has no question {} to mix for.", index);
        return;
    }
    const std::string& target = questions->questions[std::size_t(index)].targetColorName;
    const ColorData* recipe = colorMeta ? colorMeta->GetColorToBeMade(target) : nullptr;
    if (!recipe) {
        spdlog::error("No colour recipe makes '{}': add a row with that Result to the colour recipes.", target);
        return;
    }
    colorTobeMad = *recipe;
    bottlePickName = {recipe->Color1, recipe->Color2};
}

void PickingUpObject::OnHandNearBottle() {
    if (Object* bottle = PickRandomBottle()) PickBottle(*bottle);
}

Object* PickingUpObject::PickRandomBottle() {
    if (!aiController) return nullptr;
    // This is a reference to the student's own list, so the erasures below last until its bottles
    // are reset.
    std::vector<Ref<Object>>& bottles = aiController->Bottles();
    if (bottles.empty()) return nullptr;
    Object* bottle = nullptr;
    if (aiController->WillMixCorrectColor()) {
        if (bottlePickName.size() < 2) return nullptr;
        // For a recipe of Red and Blue, the count is 0 at the first pick, which wants "Red" and
        // sets it to 1; the second wants "Blue" and sets it back to 0. The names must match the
        // bottles' object names exactly, case included.
        const std::string& wanted = bottlePickName[pickBottleCount == 0 ? 0 : 1];
        auto found =
            std::find_if(bottles.begin(), bottles.end(), [&](const Ref<Object>& b) { return b && b->name == wanted; });
        if (found == bottles.end()) {
            spdlog::error("The mixing table has no bottle named '{}' for the recipe of '{}'.", wanted,
                          colorTobeMad.Result);
            return nullptr;
        }
        bottle = found->Get();
        if (pickBottleCount == 0) {
            // Only the first pick colours the bowl; the second colour comes in through the mixing
            // as it is poured.
            ColorBowlLike(*bottle);
            ++pickBottleCount;
        } else {
            --pickBottleCount;
        }
        // The bottle's pointer was taken out above because erasing makes the iterator invalid.
        bottles.erase(found);
        return bottle;
    }
    const int index = Random::Range(0, int(bottles.size()));
    bottle = bottles[std::size_t(index)].Get();
    if (!bottle) {
        // An empty entry is dropped without counting as a pick, so the count still tells which
        // pick comes next.
        bottles.erase(bottles.begin() + index);
        return nullptr;
    }
    if (pickBottleCount == 0) {
        ColorBowlLike(*bottle);
        pickBottleCount = 1;
    } else {
        pickBottleCount = 0;
    }
    // Taking the bottle off the list keeps the second pick from choosing it again.
    bottles.erase(bottles.begin() + index);
    return bottle;
}

void PickingUpObject::ColorBowlLike(Object& bottle) {
    Object* bowl = aiController ? aiController->Bowl() : nullptr;
    auto* bowlLiquid = bowl ? bowl->Get<Brimcask::LiquidContainer>() : nullptr;
    auto* bottleLiquid = bottle.Get<Brimcask::LiquidContainer>();
    // Only the colour is copied here; how full the bowl is does not change.
    if (bowlLiquid && bottleLiquid) bowlLiquid->SetLiquidColor(bottleLiquid->LiquidColor());
}

void PickingUpObject::PickBottle(Object& bottle) {
    if (bottlePoint) {
        // Once the bottle is under the hand, its zero offset and identity rotation put it exactly
        // at bottlePoint, wherever it stood on the table.
        bottle.SetParent(&bottlePoint->object(), false);
        bottle.transform().localPosition = Vec3(0);
        bottle.transform().localRotation = Quat(1, 0, 0, 0);
    }
    // The drop state must have the bottle before the pouring clip runs, since OnChangeColor reads
    // the liquid from it.
    if (dropColorState) dropColorState->BottleObject(Ref<Object>(&bottle));
    if (aiController) aiController->SetMixingStart(true);
}

} // namespace hr
