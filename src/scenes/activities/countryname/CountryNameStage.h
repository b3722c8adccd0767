#pragma once

// The country-name lesson as it is staged in any classroom: the globe on its stand before the board,
// the teacher beside it, three students queueing to answer, the cameras, the question and the tick and
// cross. The template is placed on the classroom's own frame (+z towards the board).
//
//     RegisterCountryNameTemplates(world);
//     world.Instantiate("CountryNameActivity", &classroomHolder);

#include <memory>

#include "activities/classroom/countryname/FlagCollection.h"

namespace hr {

class Object;
class World;
class AnimatorController;
struct BodyPlan;

inline constexpr const char* CountryNameStudentTemplate = "CountryNameStudent";
// The globe's map, read (and brightened) once a run and kept.
inline constexpr const char* GlobeMapResource = "pictures/earth";

void RegisterCountryNameTemplates(World& world);

// Has the globe's map read on a thread of its own a second after `school` is up (past the peak of
// its loading): reading it takes tens of milliseconds, which a lesson would otherwise stall on. Once
// read it is kept for the run.
void PrepareGlobeMap(Object& school);

// Every country of the globe with the rotation that shows its flag, in the globe's marker order.
std::shared_ptr<const FlagCollection> GlobeFlagCollection();

// The state machine a country-name student plays: Idle, StepForward, Happy (a cheer, then a walk),
// Crying, Angry and DisappointmentWalk, paced to the speeds the lesson moves them at.
std::shared_ptr<const AnimatorController> CountryStudentController(const BodyPlan& plan);

} // namespace hr
