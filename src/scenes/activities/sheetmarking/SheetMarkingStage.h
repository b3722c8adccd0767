#pragma once

// The sheet-marking lesson: children writing at their desks, and a stack of three worksheets in front
// of the teacher, each a column of pictures with names; the player ticks the ones that are named right
// and crosses the others. Nothing in the school opens it: it is placed by whatever shows it, at a
// classroom's frame.
//
//     RegisterSheetMarkingTemplates(world);
//     world.Instantiate(SheetMarkingStaging::Template, &classroomHolder);

namespace hr {

class World;

namespace SheetMarkingStaging {
inline constexpr const char* Template = "SheetMarkingActivity";
inline constexpr const char* SheetTemplate = "MarkingSheet";
inline constexpr const char* ItemTemplate = "MarkingItem";
inline constexpr const char* StudentTemplate = "MarkingStudent";
inline constexpr const char* PicturePath = "Marking/";
} // namespace SheetMarkingStaging

void RegisterSheetMarkingTemplates(World& world);

} // namespace hr
