#pragma once

// The bicycle course's template, "Cycling": the cycle track lined with kerbs, the three cone courses
// (one shown per visit), the teacher on a bicycle of their own with its own stick and riding camera,
// the hit, failure and finish shots, the hearts and the notices.
//
//     RegisterBicycleTemplates(world);   // then GameManager spawns it at the track's interaction point

namespace hr {

class World;

void RegisterBicycleTemplates(World& world);

} // namespace hr
