#pragma once

// The big sheet of the paper-checking lesson on its own screen canvas: the paper with its four views,
// the stamps, the sign for a bad marking, and the two marking buttons under it.

#include "engine/scene/Ref.h"

namespace hr {

class Button;
class Object;
class PaperSheetHander;
class Text;
class Transform;
class UiRect;

struct StagedSheet {
    Ref<Object> canvas;
    Ref<UiRect> sheet;
    Ref<PaperSheetHander> views;
    Ref<Transform> tick, cross, badMarking;
    Ref<Button> right, wrong;
    Ref<Text> owner; // "Mia's paper"
};

StagedSheet StagePaperSheet(Object& parent);

} // namespace hr
