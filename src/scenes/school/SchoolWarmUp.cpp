#include "scenes/school/SchoolWarmUp.h"

#include "engine/scene/Object.h"
#include "scenes/activities/classroom/common/ClassroomStage.h"

namespace hr {

void SchoolWarmUp::OnFrame() {
    if (next_ >= steps.size()) {
        SetEnabled(false);
        return;
    }
    steps[next_++](world());
}

SchoolWarmUp& StageSchoolWarmUp(Object& root) {
    auto& warmUp = root.AddChild("WarmUp").Add<SchoolWarmUp>();
    warmUp.steps.emplace_back(PrepareClassPortraits);
    return warmUp;
}

} // namespace hr
