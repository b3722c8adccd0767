/*
 * Handles the pouring half of a turn, which takes two passes. The picking state hands over a
 * bottle through BottleObject, then clip events call OnChangeColor when the liquid runs and
 * OnColorDrop when the bottle is put away. The first pass only notes a colour and asks for the
 * next step; the second mixes the pair, sends the student to idle and announces the finished mix.
 */
#include "activities/classroom/colormixing/DropColorState.h"

#include <algorithm>
#include <cctype>

#include <spdlog/spdlog.h>

#include "activities/classroom/colormixing/AIController.h"
#include "activities/classroom/colormixing/ColorMixingEvents.h"
#include "activities/classroom/liquids/LiquidContainer.h"
#include "core/ContentTables.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace hr {

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}
} // namespace

DropColorState::DropColorState(Ref<Animator> animator, Ref<AIController> aiController,
                               std::shared_ptr<ColorMixingMeta> colorMeta,
                               std::shared_ptr<ColorQuestionListSO> colorQuestionListSO)
    : animator(animator), aiController(aiController), colorQuestionListSO(std::move(colorQuestionListSO)),
      colorMeta(std::move(colorMeta)) {}

void DropColorState::Enter() {
    if (animator) animator->CrossFade("DropColor", FadeSeconds);
}

void DropColorState::OnChangeColor() {
    SoundManager::InvokePlaySound("PouringLiquid");
    auto* liquid = bottleObj ? bottleObj->Get<Brimcask::LiquidContainer>() : nullptr;
    if (!liquid) {
        spdlog::error("A colour-mixing student poured with no bottle of liquid in its hand.");
        return;
    }
    // The name comes from the liquid, not from the bottle object, whose name serves the recipe
    // lookup when picking.
    color1Name.push_back(Lower(liquid->Name()));
    // The first pour ends here, as a recipe needs two colours.
    if (color1Name.size() < 2 || !aiController) return;
    // A result is named as the board shows it ("Purple"); liquid colours go by lower-case names.
    const std::string result = colorMeta ? Lower(colorMeta->GetResultColor(color1Name[0], color1Name[1])) : "";
    if (!colorMeta) spdlog::error("The colour-mixing students have no colour recipes to mix by.");
    // ColorName also records the result as the colour this student made, so it is called before
    // the result is known to have a liquid colour.
    const Color* mixed = aiController->ColorName(result);
    if (!mixed) {
        spdlog::error("'{}' and '{}' make '{}', which has no liquid colour: the bowl keeps its colour.", color1Name[0],
                      color1Name[1], result);
        return;
    }
    aiController->StartLerpLiquidColor(*mixed);
}

void DropColorState::OnColorDrop() {
    // The bottle is only hidden, so Bottels::ResetBottles can show it again for a later turn.
    if (bottleObj) bottleObj->Hide();
    ++dropObjecCount;
    // The count goes to 1 at the first drop and 2 at the second, where it returns to 0 ready for
    // another pair.
    if (dropObjecCount > 1) {
        dropObjecCount = 0;
        if (aiController) aiController->SetTransitionToIdle(true);
        ColorMixingEvents::OnColorMixingCompletedInvoke();
    } else if (aiController) {
        aiController->SetMixingStart(true);
    }
}

} // namespace hr
