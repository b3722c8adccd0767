#pragma once

// A cast member's head-and-shoulders portrait, rendered from the figure's own model and costume on a
// see-through background: the face the results row shows beside a child's mark. Every figure is
// framed alike, on its head, so a row of portraits lines up whoever is in it.
//
//     std::shared_ptr<Picture> face = std::make_shared<Picture>(RenderPortrait(world, BuildFigure(Cast::Kid(3, 1))));

#include "art/cast/Face.h"
#include "art/cast/FigureBuilder.h"
#include "engine/render/Picture.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"

namespace hr {

class Transform;

inline constexpr int PortraitSize = 256;

// The camera for the portrait of a figure with this plan standing at `root`, facing the way it faces.
ViewPose PortraitFraming(const BodyPlan& plan, const Transform& root);

// Renders the portrait through the world's renderer, with a figure placed for the moment and taken
// away again. Empty when the world has no renderer or there is nothing to draw with.
Picture RenderPortrait(World& world, const CharacterModel& model, Expression expression = Expression::Happy,
                       int width = PortraitSize, int height = PortraitSize);

} // namespace hr
