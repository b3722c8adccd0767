#pragma once

// The gym bout's template, "GymActivity": a punching bag that swings on its chain in the middle of the
// gym, the teacher in gloves before it, a side-on shot of both, and the bout's screens (countdown,
// power bar, clock, the "tap to punch" button and the hint).
//
//     RegisterGymTemplates(world);   // then GameManager spawns it at the gym's interaction point

namespace hr {

class World;

void RegisterGymTemplates(World& world);

} // namespace hr
