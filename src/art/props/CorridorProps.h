#pragma once

// The corridor scenes' props: the boxing glove on its spring that the teacher's punch sends flying,
// the graffiti a sprayer leaves on a wall, and the comic burst of a hit.
//
//     MeshData glove = props::BoxingGlove(Palette::Danger);            // punches along +z
//     MeshData spring = props::GloveSpring(), box = props::SpringBox(Palette::Secondary, 1.0f);
//     auto walls = props::GraffitiPictures();                          // one picture per design
//     auto pow = props::PowPicture();

#include <memory>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/Picture.h"

namespace hr::props {

// A padded glove pointing along +z with its thumb up; the back of its cuff is at z = -0.1.
MeshData BoxingGlove(Color leather);

// The glove's spring: a metre of coil from the origin along +z, stretched along z to reach the glove.
MeshData GloveSpring();

// The box the glove springs out of, on a stand: the box's open front at the origin facing +z, the
// stand's foot `height` below it on the floor.
MeshData SpringBox(Color body, float height);

// Every graffiti design, each a picture about 4:3: spray-painted shapes with a tag word sprayed over
// some. Drawn once and shared.
const std::vector<std::shared_ptr<const Picture>>& GraffitiPictures();

// A jagged comic burst with "POW!" across it.
std::shared_ptr<const Picture> PowPicture();

} // namespace hr::props
