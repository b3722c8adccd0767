/*
 * Plays one question on the globe in two phases. A routine spins it at random and then sets
 * rotateTowardsTarget, after which OnFrame eases it to the chosen flag and raises OnGlobeStop.
 * This component listens to that event too, and shows the flag in response.
 */
#include "activities/classroom/countryname/GlobeRotation.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "activities/classroom/countryname/CountryNameActivity.h"
#include "activities/classroom/countryname/CountryNameEvents.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {
namespace {

constexpr float MinSpinDegrees = 90, MaxSpinDegrees = 360;

// The angle between two rotations, in degrees, as the settling measures it.
float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps acos in its domain. Dots above 0.999999, which is within about 0.16 degrees, count as
    // no angle at all.
    float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : 2.0f * std::acos(dot) * RadToDeg;
}

} // namespace

void GlobeRotation::OnEnabled() {
    CountryNameEvents::OnGlobeStop.Add(this, &GlobeRotation::EnableTheFlag);
    CountryNameEvents::OnCompletedName.Add(this, &GlobeRotation::StartTheGlobeRotation);
    CountryNameEvents::OnAskCN.Add(this, &GlobeRotation::StartTheGlobeRotation);
}

void GlobeRotation::OnDisabled() {
    CountryNameEvents::OnGlobeStop.Remove(this, &GlobeRotation::EnableTheFlag);
    CountryNameEvents::OnCompletedName.Remove(this, &GlobeRotation::StartTheGlobeRotation);
    CountryNameEvents::OnAskCN.Remove(this, &GlobeRotation::StartTheGlobeRotation);
}

void GlobeRotation::StartTheGlobeRotation() {
    if (!flagCollection || flagCollection->flagsList.empty()) {
        spdlog::error("The globe has no flags to stop on: give it a flag collection with at least one country");
        return;
    }
    for (auto& flag : flags)
        if (flag) flag->Hide();
    // The target is chosen after the routine is launched, but it is only read once the spins are
    // over and OnFrame starts settling.
    Run(SpinSequence());

    const auto& list = flagCollection->flagsList;
    randomCountry = Random::Range(0, static_cast<int>(list.size()));
    targetFlagRotation = list[std::size_t(randomCountry)].rotation;
    if (countryName) countryName->OnGlobeCountryName(list[std::size_t(randomCountry)].countryName);
}

void GlobeRotation::EnableTheFlag() {
    // The markers and the collection are filled separately, so the index is checked against the
    // markers as well.
    if (randomCountry >= 0 && randomCountry < static_cast<int>(flags.size()) && flags[std::size_t(randomCountry)])
        flags[std::size_t(randomCountry)]->Show();
}

// With the default settings a spin takes 0.9 to 3.6 s and is followed by 2 s of rest, so settling
// begins roughly 9 to 17 s after the question starts.
Routine GlobeRotation::SpinSequence() {
    for (int i = 0; i < numberOfRotations; ++i) {
        Vec3 axis = Random::Range(0, 2) == 0 ? Axis::Up : Axis::Right;
        if (Random::Range(0, 2) == 1) axis = -axis;
        float degrees = Random::Range(MinSpinDegrees, MaxSpinDegrees);
        co_await Spin(axis, degrees);
        co_await Seconds(delayBetweenRotations);
    }
    rotateTowardsTarget = true;
}

Routine GlobeRotation::Spin(Vec3 axis, float degrees) {
    CountryNameEvents::OnGlobeStartInvoke();
    float turned = 0;
    while (turned < degrees) {
        // The last step is cut to what remains, so the turn ends on the exact angle: at 100
        // degrees a second and 0.02 s frames, 91 degrees is 45 steps of 2 and one of 1.
        float step = std::min(rotationSpeed * Time::DeltaTime(), degrees - turned);
        transform().localRotation = glm::normalize(transform().localRotation * AngleAxis(step, axis));
        turned += step;
        co_await NextFrame();
    }
}

void GlobeRotation::OnFrame() {
    if (!rotateTowardsTarget) return;
    Quat target = FromEuler(targetFlagRotation);
    Quat& rotation = transform().localRotation;
    if (AngleBetween(rotation, target) < SettledDegrees) {
        // Cleared before the event is raised, so the stop is announced once per question.
        rotateTowardsTarget = false;
        CountryNameEvents::OnGlobeStopInvoke();
        return;
    }
    // Each frame covers a share of the angle still left, so the globe slows as it nears the flag:
    // a 0.02 s frame at speed 100 gives about 0.036. The cap stops a long frame from overshooting.
    float t = std::min(Time::DeltaTime() * rotationSpeed / SettleDivisor, 1.0f);
    rotation = glm::normalize(glm::slerp(rotation, target, t));
}

} // namespace hr
