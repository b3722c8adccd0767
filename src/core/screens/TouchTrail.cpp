/*
 * Collects world points under the pressed pointer and hands them to a line made anew for each
 * press. Every frame adds points first, then copies them to the line, then trims the tail, so a
 * trim shows one frame later.
 */
#include "core/screens/TouchTrail.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"

namespace hr {

void CursorTrail::OnStarted() {
    Run(ShowCameraSoon());
}

Routine CursorTrail::ShowCameraSoon() {
    co_await Seconds(CameraDelaySeconds);
    if (Cam) Cam->object().Show();
}

void CursorTrail::OnFrame() {
    if (Input::GetMouseButtonDown(0)) {
        DestroyCurrentTrail();
        CreateTrail();
        AddPoint();
    }
    // Runs in the frame of the press as well, giving the new trail the second point it needs to
    // get past UpdateLine.
    if (Input::GetMouseButton(0)) AddPoint();
    UpdateLine();
    Shorten(Time::DeltaTime() * clearSpeed);
}

void CursorTrail::OnDisabled() {
    DestroyCurrentTrail();
}

void CursorTrail::AddPoint() {
    if (!Cam) return;
    points.push_back(Cam->View().ScreenToWorld(Input::MousePosition(), distanceFromCamera));
}

void CursorTrail::CreateTrail() {
    Object* trail = world().Instantiate(trailPrefab, &object());
    if (!trail) {
        spdlog::error("CursorTrail: no template \"{}\" to draw the trail with", trailPrefab);
        return;
    }
    currentTrail = trail->GetInChildren<LineRenderer>();
}

void CursorTrail::DestroyCurrentTrail() {
    if (!currentTrail) return;
    currentTrail->object().Destroy();
    currentTrail.Reset();
    points.clear();
}

void CursorTrail::UpdateLine() {
    // This is also how a released trail ends: once trimming leaves a single point, the line is
    // removed.
    if (!currentTrail || points.size() < 2) {
        DestroyCurrentTrail();
        return;
    }
    currentTrail->points = points;
}

void CursorTrail::Shorten(float distance) {
    while (distance > 0 && points.size() >= 2) {
        float segment = glm::distance(points[0], points[1]);
        // With points at 0, 0.3 and 1 along a line and 0.5 to take, the first point goes, 0.2 is
        // left, and the next start moves from 0.3 to 0.5. A zero-length segment lands here too, so
        // the division below never meets it.
        if (distance > segment)
            points.erase(points.begin());
        else
            points[0] = glm::mix(points[0], points[1], std::clamp(distance / segment, 0.0f, 1.0f));
        distance -= segment;
    }
}

} // namespace hr
