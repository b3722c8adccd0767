// The cheating lesson, from the corridor to the pay. The teacher walks into the science class's
// entrance and picks the lesson; the class writes a test on the room's chairs. Each time a student
// starts to cheat the player drags the view round until the cross-hair rests on the cheater and keeps
// the finger down while the ring fills and the view zooms in; the caught student stands and walks out
// while the popup sends it off, and the finger is still down when the popup goes, as a player's often is.
// Three catches close the lesson with the top grade, and the player collects the pay.

#include <cmath>

#include <fmt/format.h>

#include "ClassroomVisit.h"
#include "Player.h"
#include "Scenario.h"
#include "activities/classroom/cheating/AimPointerController.h"
#include "activities/classroom/cheating/CheatingActivityManager.h"
#include "activities/classroom/cheating/StudentCheatingHandler.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scenes/GameData.h"

namespace hr::playtest {
namespace {

constexpr float DegPerRad = 57.29578f;
const Vec2 FingerStart{540, 900};

StudentCheatingHandler* Cheater(CheatingActivityManager& lesson) {
    for (const auto& s : lesson.AllStudent)
        if (s && s->IsCheating && !s->IsStudentGoOutTheClass) return s.Get();
    return nullptr;
}

// Drags the view until the aim ray points at `target`, a finger's move at a time, and keeps the finger
// down at the end.
void DragOnto(Player& player, const AimPointerController& aim, Vec3 target) {
    const Transform& rig = *aim.playerCamera->Parent();
    const Vec3 local = rig.InverseTransformDirection(target - aim.playerCamera->Position());
    const float yaw = std::atan2(local.x, local.z) * DegPerRad;
    const float pitch = std::atan2(-local.y, std::hypot(local.x, local.z)) * DegPerRad;
    const Vec2 drag{(yaw - aim.currentHorizontalAngle) / aim.cameraSensitivity,
                    -(pitch - aim.currentVerticalAngle) / aim.cameraSensitivity};
    player.Press(FingerStart);
    player.Frame();
    constexpr int Steps = 12;
    for (int i = 1; i <= Steps; ++i) {
        player.MoveTo(FingerStart + drag * (float(i) / Steps));
        player.Frame();
    }
}

} // namespace

PLAYTEST_PREPARED(Cheating, "cheating",
                  "Walk into the science class, catch three cheaters with the cross-hair and collect the pay",
                  PrepareClassroomVisit) {
    Object& teacher = EnterTheSchool(player);
    player.Wait(0.5f);
    PickClassActivity(player, teacher.transform(), Activities::CheaterActivity);

    CheatingActivityManager* lesson = nullptr;
    player.WaitUntil([&] { return (lesson = player.world().FindComponent<CheatingActivityManager>()) != nullptr; }, 5,
                     "the lesson to start");
    auto* aim = player.world().FindComponent<AimPointerController>();
    player.Wait(1.5f);
    player.Shot("03-class-writing");

    for (int catchNo = 1; catchNo <= 3; ++catchNo) {
        StudentCheatingHandler* cheater = nullptr;
        player.WaitUntil([&] { return (cheater = Cheater(*lesson)) != nullptr; }, 20,
                         fmt::format("cheater {} to start", catchNo));
        player.Wait(0.6f);
        if (catchNo == 1) player.Shot("04-a-cheater-leans-over");
        const float counted = lesson->studentCounter;
        DragOnto(player, *aim, cheater->transform().Position() + Vec3(0, 0.8f, 0));
        player.Wait(1.5f);
        player.Shot(fmt::format("{:02}-aiming-at-cheater-{}", 3 + catchNo * 2, catchNo));
        if (aim->playerVirtualCamera->fieldOfView > aim->normalFOV - 10)
            throw Failure("the view did not zoom in on the cheater");
        player.WaitUntil([&] { return cheater->IsStudentGoOutTheClass; }, 3,
                         fmt::format("cheater {} to be caught", catchNo));
        player.Wait(1.2f);
        player.Shot(fmt::format("{:02}-caught-{}", 4 + catchNo * 2, catchNo));
        // The finger stays down until the popup has gone: the catch still counts.
        player.WaitUntil([&] { return lesson->studentCounter > counted; }, 4,
                         fmt::format("catch {} to count", catchNo));
        player.Release();
    }
    if (GameData::ResultScore(player.world())->GetValue() != 3) throw Failure("three catches did not grade 3");
    CollectThePay(player, "11-completion");
    player.Wait(1.0f);
    player.Shot("12-back-in-the-school");
}

} // namespace hr::playtest
