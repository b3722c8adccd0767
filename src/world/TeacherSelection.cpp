/*
 * Spawns the teachers, runs their greeting and stepping, and stores the choice.
 * TeacherSelectionManager gives each spawned teacher a TeacherSelectionHandler holding its index;
 * a tap goes from the handler to the manager, which steps the previous choice back and the new one
 * forward and points the confirm button at it. Confirming saves the flags and, after a delay,
 * closes the screen through GameEvent. TeacherGenderSetup picks the player's model when
 * CloseTeacherSelection is raised, so the choice has to be stored before then.
 */
#include "world/TeacherSelection.h"

#include <spdlog/spdlog.h>

#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "services/analytics/DesignEvents.h"
#include "services/analytics/GAHandler.h"

namespace hr {
namespace {

// Sets both the length of the slide and the walk's pace: 0.7 m in 0.45 s is about 1.56 m/s.
constexpr float StepSeconds = 0.45f;
// The cast's walk at the pace of a step.
constexpr float StepPace = TeacherSelectionManager::StepLength / StepSeconds;

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// --- Each teacher ---

void TeacherSelectionHandler::Init(TeacherSelectionManager& screen, int index) {
    manager = screen;
    teacherIndex = index;
}

void TeacherSelectionHandler::OnStarted() {
    if (!animator) animator = object().Get<Animator>();
    if (!animator && !warnedMissing_) {
        warnedMissing_ = true;
        spdlog::warn("TeacherSelectionHandler: no animator on {}; it will not greet", object().name);
    }
}

void TeacherSelectionHandler::SetHi(bool hi) {
    isHiPlaying = hi;
    // Restarted with each change, so the repeat before the first tap comes a full durationHi after
    // this wave.
    sinceWave_ = 0;
    if (hi) Wave();
}

void TeacherSelectionHandler::Wave() {
    if (animator) animator->SetTrigger("Wave");
}

void TeacherSelectionHandler::OnFrame() {
    if (!animator) return;
    float dt = Time::DeltaTime();
    if (!isActive) {
        // Before the first tap the greeter waves on and on.
        if (isHiPlaying && (sinceWave_ += dt) >= durationHi) {
            sinceWave_ = 0;
            Wave();
        }
        return;
    }
    // With both durations at 2 s a wave comes every 4 s: 2 s greeting, then 2 s idle. A teacher
    // that was not greeting begins with the idle part, so its first wave comes 2 s after the first
    // tap.
    if (isHiPlaying) {
        timerHi += dt;
        if (timerHi >= durationHi) {
            SetHi(false);
            timerHi = timerIdle = 0;
        }
    } else {
        timerIdle += dt;
        if (timerIdle >= durationIdle) {
            SetHi(true);
            timerHi = 0;
        }
    }
}

void TeacherSelectionHandler::OnPointerDown(const PointerEvent&) {
    if (manager) manager->OnTeacherTapped(teacherIndex);
}

void TeacherSelectionHandler::StepForward() {
    StepTo(TeacherSelectionManager::StepLength);
}

void TeacherSelectionHandler::StepBackward() {
    StepTo(0);
}

void TeacherSelectionHandler::Cheer() {
    if (animator) animator->SetTrigger("Cheer");
}

void TeacherSelectionHandler::StepTo(float forward) {
    Transform& self = transform();
    // MoveLocal works in the parent's space, so the facing is converted to it. The target is
    // measured from the local origin, not from where the teacher stands: a step back (0) returns
    // to the origin, and repeated steps forward do not add up.
    Vec3 facing = self.Parent() ? self.Parent()->InverseTransformDirection(self.Forward()) : self.Forward();
    Vec3 to = facing * forward;
    if (animator) {
        animator->SetFloat("Speed", StepPace);
        animator->SetBool("Walk", true);
    }
    Ref<Animator> walker = animator;
    // Linear easing holds the slide at StepPace throughout, matching the "Speed" set above. The
    // callback holds the animator rather than this handler, and tests it again when the step ends.
    Tween::MoveLocal(self, to, StepSeconds).SetEase(Ease::Linear).OnComplete([walker] {
        if (walker) walker->SetBool("Walk", false);
    });
}

// --- The screen ---

TeacherSelectionHandler* TeacherSelectionManager::HandlerOf(int index) const {
    // Gives null for an empty slot or an index out of range, including the initial selection of
    // -1, so callers test the result and not the index.
    if (index < 0 || index >= int(teachers.size()) || !teachers[std::size_t(index)]) return nullptr;
    return teachers[std::size_t(index)]->Get<TeacherSelectionHandler>();
}

void TeacherSelectionManager::OnStarted() {
    // Sized before spawning because SpawnTeachers writes by index. A point without a template
    // leaves an empty slot, so teacher, template and spawn point keep the same number.
    teachers.assign(spawnPoints.size(), {});
    teacherAnimators.assign(spawnPoints.size(), {});
    SpawnTeachers();
    SetShown(confirmSelectionButton ? Ref<Object>(confirmSelectionButton->object()) : Ref<Object>(), false);
    GAHandler::LogDesignEvent(DesignEvents::CharacterSelectionShow);
}

void TeacherSelectionManager::SpawnTeachers() {
    for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
        if (!spawnPoints[i] || i >= teacherPrefabs.size()) continue;
        Object* teacher = world().Instantiate(teacherPrefabs[i], &spawnPoints[i]->object());
        if (!teacher) continue;
        teacher->transform().SetPosition(spawnPoints[i]->Position());
        teacher->transform().SetRotation(Quat{1, 0, 0, 0});
        // A template without an animator gets one, so the greeting cycle works. A rigged figure
        // keeps its animator on its skeleton's root, below the template's.
        Animator* animator = teacher->GetInChildren<Animator>(true);
        if (!animator) animator = &teacher->Add<Animator>();
        if (animatorController) animator->SetController(animatorController);
        teachers[i] = *teacher;
        teacherAnimators[i] = *animator;
        auto& handler = teacher->Add<TeacherSelectionHandler>();
        handler.Init(*this, int(i));
        handler.animator = *animator;
    }
    // Draws 0 or 1. If that slot is empty, nobody greets before the first tap.
    std::size_t greeter = std::size_t(Random::Range(0, 2));
    if (TeacherSelectionHandler* first = HandlerOf(int(greeter))) first->SetHi(true);
}

void TeacherSelectionManager::OnTeacherTapped(int teacherIndex) {
    if (!HandlerOf(teacherIndex)) return;
    // A tap on any spawned teacher, even the current choice, moves them all from the endless
    // greeting to the timed cycle.
    for (std::size_t i = 0; i < teachers.size(); ++i)
        if (TeacherSelectionHandler* handler = HandlerOf(int(i))) handler->SetActive(true);
    SoundManager::InvokePlaySound("HandRaise");
    // Tapping the chosen teacher again stops here, so its step and the cameras are not replayed.
    if (teacherIndex == selectedTeacherIndex) return;

    SetShown(standCam, false);
    // On the first choice the old index is -1, so nobody steps back.
    if (TeacherSelectionHandler* previous = HandlerOf(selectedTeacherIndex)) previous->StepBackward();
    selectedTeacherIndex = teacherIndex;
    HandlerOf(teacherIndex)->StepForward();

    if (confirmSelectionButton) {
        confirmSelectionButton->object().Show();
        // Each new choice adds the handler again, so without clearing, one click after two choices
        // would confirm twice. Handlers attached elsewhere are dropped as well.
        confirmSelectionButton->onClick.Clear();
        confirmIndex_ = teacherIndex;
        confirmSelectionButton->onClick.Add(this, &TeacherSelectionManager::ConfirmTapped);
    }
    SetShown(femaleCam, teacherIndex == 1);
    SetShown(maleCam, teacherIndex != 1);
}

void TeacherSelectionManager::ConfirmTeacherSelection(int teacherIndex) {
    SoundManager::InvokePlaySound("ButtonClick1");
    bool male = teacherIndex == 0;
    if (IsTeacherMale) IsTeacherMale->SetValue(male);
    GAHandler::LogDesignEvent(male ? DesignEvents::CharacterSelectionMale : DesignEvents::CharacterSelectionFemale);
    SoundManager::InvokePlaySound(male ? "yuhooMale" : "yuhoo");
    if (TeacherSelectionHandler* chosen = HandlerOf(teacherIndex)) chosen->Cheer();
    if (confirmSelectionButton) confirmSelectionButton->object().Hide();
    if (IsTeacherSelectionShown) IsTeacherSelectionShown->SetValue(true);
    Invoke(&TeacherSelectionManager::CloseSelection, CloseDelaySeconds);
}

void TeacherSelectionManager::ConfirmTapped() {
    ConfirmTeacherSelection(confirmIndex_);
}

void TeacherSelectionManager::CloseSelection() {
    GameEvent::OnCloseTeacherSelection();
}

// --- The player's model ---

void TeacherGenderSetup::OnCreated() {
    // Attached from creation until destruction; the removal keeps the event from calling a
    // component that is gone.
    GameEvent::CloseTeacherSelection.Add(this, &TeacherGenderSetup::Apply);
}

void TeacherGenderSetup::OnDestroyed() {
    GameEvent::CloseTeacherSelection.Remove(this, &TeacherGenderSetup::Apply);
}

void TeacherGenderSetup::Apply() {
    // A missing flag reads as false, which shows the woman.
    bool male = IsMaleTeacher && IsMaleTeacher->GetValue();
    SetShown(MaleTeacher, male);
    SetShown(FemaleTeacher, !male);
}

} // namespace hr
