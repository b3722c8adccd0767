#pragma once

// The colour-mixing lesson as a template, placed by the flow controller in the classroom's frame
// (origin in the room's middle, +z towards the board): a low mixing table before the board with four
// glass bottles and a glass bowl, three children queueing up the middle aisle, the teacher behind the
// table, the board's question and the tick and cross, and the lesson's cameras.
//
//     RegisterColorMixingTemplates(world);   // once, with the other templates
//     world.Instantiate("ColorMixingActivity", classroomHolder);

namespace hr {

class World;

// Registers the templates "ColorMixingActivity" and "ColorMixingStudent", the question list
// "ColorQuestionList" and the liquid colours "MixingColors", and the liquid shader's other name.
void RegisterColorMixingTemplates(World& world);

} // namespace hr
