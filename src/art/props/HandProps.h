#pragma once

// Things the cast holds. Each is built with its grip at the origin and its length along +y, so
// staging parents it to a hand bone at HandGrip and it sits in the fist.
//
//     Object& can = rig.bones[CastBone::HandRIndex]->object().AddChild("SprayCan");
//     can.transform().localPosition = HandGrip(model.plan, 1);
//     ...draw SprayCan(Palette::Danger) on it

#include "engine/render/MeshData.h"

namespace hr::props {

// A graffiti spray can: a bevelled tin in `tin`, a white shoulder and a nozzle cap.
MeshData SprayCan(Color tin);

} // namespace hr::props
