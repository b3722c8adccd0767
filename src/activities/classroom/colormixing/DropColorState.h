#pragma once

// The student pours the bottle in its hand into the bowl. When the liquid runs (a clip event) the
// bottle's colour is noted; at the second pour the bowl turns to the colour the recipes give for the
// pair. When the bottle is put away (another event) it is hidden; after the second the tick and the
// cross appear.

#include <memory>
#include <string>
#include <vector>

#include "activities/classroom/common/IState.h"
#include "engine/scene/Ref.h"

namespace hr {

class AIController;
class Animator;
class ColorMixingMeta;
class ColorQuestionListSO;
class Object;

class DropColorState : public IState {
public:
    static constexpr float FadeSeconds = 0.2f;

    DropColorState(Ref<Animator> animator, Ref<AIController> aiController, std::shared_ptr<ColorMixingMeta> colorMeta,
                   std::shared_ptr<ColorQuestionListSO> colorQuestionListSO);

    void Enter() override;
    void Execute() override {}
    void Exit() override {}

    void OnChangeColor();
    void OnColorDrop();
    void BottleObject(Ref<Object> bottle) { bottleObj = bottle; }

    Ref<Animator> animator;
    Ref<Object> bottleObj;
    Ref<AIController> aiController;
    std::shared_ptr<ColorQuestionListSO> colorQuestionListSO;
    std::string colorName;
    int dropObjecCount = 0;
    // The lower-case colour names poured so far, in order.
    std::vector<std::string> color1Name;
    std::shared_ptr<ColorMixingMeta> colorMeta;
};

} // namespace hr
