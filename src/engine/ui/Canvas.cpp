/*
 * Keeps each canvas enlisted with the world's UiModule, if there is one, while it is enabled, and
 * folds the canvas groups from an object up to its root into one state.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"

namespace hr {

void Canvas::OnEnabled() {
    if (auto* ui = world().Module<UiModule>()) ui->Enlist(*this);
}

void Canvas::OnDisabled() {
    if (auto* ui = world().Module<UiModule>()) ui->Dismiss(*this);
}

Object& AddScreenCanvas(World& world, std::string name, int sortOrder, Object* parent) {
    Object& o = world.CreateObject(std::move(name), parent);
    o.Add<UiRect>();
    o.Add<Canvas>().sortOrder = sortOrder;
    return o;
}

GroupState GroupStateOf(const Object& object) {
    GroupState state;
    for (const Object* o = &object; o; o = o->Parent()) {
        for (CanvasGroup* group : o->GetAll<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            // Leaves out later groups on this same object as well as those on its parents. Alpha
            // 0.5 under a parent's 0.5 gives 0.25, but stays 0.5 when the inner group ignores its
            // parents.
            if (group->ignoreParentGroups) return state;
        }
    }
    return state;
}

} // namespace hr
