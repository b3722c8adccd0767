#pragma once

// The paper-checking lesson as the classroom stages it: the children's queue at the marking table,
// the teacher behind it, the big sheet with its stamps and the two marking buttons, and the pictures
// and diagrams the papers show.
//
//     RegisterPaperCheckingTemplates(world);   // then the flow controller spawns "PaperCheckingActivity"

#include <memory>
#include <string>
#include <vector>

#include "core/ContentTables.h"

namespace hr {

class World;

namespace PaperStaging {
inline constexpr const char* StudentTemplate = "PaperStudent";
// Seats in the queue, and how far apart the children stand (one queue step).
inline constexpr int QueueLength = 3;
} // namespace PaperStaging

void RegisterPaperCheckingTemplates(World& world);

// The papers' pictures ("Vector2/<name>", "Drawings/<name>") and diagram templates
// ("LabelingPrefabs/<name>") for every name these banks use that we have a drawing of. Names we have
// no drawing of are left out, so the lesson reports them when it meets them.
void RegisterPaperPictures(World& world, const std::vector<std::shared_ptr<const PaperCheckingQuestions>>& banks);

} // namespace hr
