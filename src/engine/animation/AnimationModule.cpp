/*
 * Keeps a list of animators without duplicates and updates them each frame from a copy of it,
 * since an update can run game code that shows or hides objects and so changes the list.
 */
#include "engine/animation/AnimationModule.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace hr {

AnimationModule::AnimationModule(World& world) : world_(world) {
    for (Animator* animator : world.FindComponents<Animator>())
        if (animator->IsLive()) Add(*animator);
}

void AnimationModule::Add(Animator& animator) {
    Ref<Animator> ref(animator);
    // The constructor's scan and an animator's enabled hook may both add it; a second entry would
    // advance it twice a frame.
    if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) animators_.push_back(ref);
}

void AnimationModule::Remove(Animator& animator) {
    std::erase(animators_, Ref<Animator>(animator));
}

void AnimationModule::Frame(float deltaTime) {
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    // An animator shown during the pass starts on the next frame; one hidden during it is skipped.
    pass_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& ref : pass_) {
        Animator* animator = ref.Get();
        // Checked at its turn, because an earlier animator's update may have destroyed or hidden
        // this one.
        if (!animator || !animator->IsLive() || !animator->Enabled()) continue;
        float seconds =
            animator->updateMode == AnimatorUpdateMode::Unscaled ? world_.Time().unscaledDeltaTime : deltaTime;
        animator->Update(seconds);
    }
}

} // namespace hr
