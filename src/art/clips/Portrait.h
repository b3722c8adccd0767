#pragma once

// A cast member's head-and-shoulders portrait, rendered from the figure's own model and costume on a
// see-through background: the face the results row shows beside a child's mark. Every figure is
// framed alike on its head (PortraitPose), so a row of portraits lines up whoever is in it.
//
//     std::shared_ptr<Picture> face = std::make_shared<Picture>(RenderPortrait(world, BuildFigure(Cast::Kid(3, 1))));

#include "art/cast/Face.h"
#include "art/cast/FigureBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/scene/World.h"

namespace hr {

inline constexpr int PortraitSize = 256;

// Renders the portrait through the world's renderer, with a figure placed for the moment and taken
// away again; `mesh` is the model's mesh already made for the GPU, if there is one. Empty when the
// world has no renderer or there is nothing to draw with.
Picture RenderPortrait(World& world, const CharacterModel& model, Expression expression = Expression::Happy,
                       int width = PortraitSize, int height = PortraitSize, std::shared_ptr<Mesh> mesh = nullptr);

} // namespace hr
