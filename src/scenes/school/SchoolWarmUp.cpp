/*
 * Fills a queue of preparation steps once, then runs one each frame until none is left and the
 * component turns itself off. The order of the queue is the order of the work: portraits and
 * questions first, then seated clips, icons, panels and badges.
 */
#include "scenes/school/SchoolWarmUp.h"

#include "art/cast/Cast.h"
#include "art/effects/GroundMarkers.h"
#include "engine/scene/Object.h"
#include "scenes/activities/classroom/common/ClassroomStage.h"
#include "scenes/activities/principal/PrincipalStage.h"
#include "scenes/activities/questionanswer/QuestionAnswerStage.h"
#include "scenes/screens/ScreenStage.h"
#include "scenes/screens/TeacherBadge.h"
#include "scenes/services/ServiceStage.h"

namespace hr {
namespace {

// The faces the lessons float over their children's heads, and the ride's hearts.
constexpr const char* Icons[] = {"😀", "😢", "😠", "😏", "❤️"};

} // namespace

void SchoolWarmUp::OnFrame() {
    // With three steps, frames one to three run them and frame four only disables; an empty list
    // disables at once.
    if (next_ >= steps.size()) {
        SetEnabled(false);
        return;
    }
    steps[next_++](world());
}

SchoolWarmUp& StageSchoolWarmUp(Object& root) {
    auto& warmUp = root.AddChild("WarmUp").Add<SchoolWarmUp>();
    auto& steps = warmUp.steps;
    steps.emplace_back(PrepareClassPortraits);
    steps.emplace_back(PrepareQuestionAnswer);
    // Each kid and costume pair is its own step, captured by value because the loop has ended when
    // it runs.
    for (int kid = 0; kid < Cast::KidCount(); ++kid)
        for (int costume = 0; costume < Cast::CostumeCount(kid); ++costume)
            steps.emplace_back([kid, costume](World&) { PrepareSeatedClips(kid, costume); });
    for (const char* icon : Icons) steps.emplace_back([icon](World&) { effects::EmojiIcon(icon); });
    for (int i = 0; i < ErrandIconCount(); ++i) steps.emplace_back([i](World&) { PrepareErrandIcon(i); });
    steps.emplace_back(PrepareConsentForm);
    steps.emplace_back(PrepareCompletionPanel);
    for (int face = 0; face < TeacherBadgeFaceCount(); ++face)
        steps.emplace_back([face](World& world) { PrepareTeacherBadge(world, face); });
    return warmUp;
}

} // namespace hr
