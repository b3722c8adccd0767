#pragma once

// A cast member's head-and-shoulders portrait, rendered from the figure's own model and costume on a
// see-through background: the face the results row shows beside a child's mark. Every figure is
// framed alike on its head (PortraitPose), so a row of portraits lines up whoever is in it.
//
//     std::shared_ptr<Picture> face = PortraitOf(Cast::Kid(3, 1)); // see-through until drawn
//     DrawPortrait(world, SharedFigure(Cast::Kid(3, 1)), face);    // later, once the scene is up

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

// The figure's portrait as everyone who shows it shares it: one picture for each look, expression and
// size while anything holds it, a single see-through pixel until DrawPortrait draws it at that size.
std::shared_ptr<Picture> PortraitOf(const Figure& figure, Expression expression = Expression::Happy,
                                    int width = PortraitSize, int height = PortraitSize);

// Draws `model`'s portrait into `into` unless it is drawn already, and bumps its version: at the size
// asked of PortraitOf for a picture from there, at the picture's own size for any other. False (with
// `into` left as it was) when nothing could be drawn.
bool DrawPortrait(World& world, const CharacterModel& model, const std::shared_ptr<Picture>& into,
                  Expression expression = Expression::Happy, std::shared_ptr<Mesh> mesh = nullptr);

// A portrait costs a whole offscreen frame, so a scene draws at most one a frame, however many of its
// figures want theirs: TakePortraitTurn answers whether this frame's turn is still free, and takes it
// if so. SpendPortraitTurn takes it for other heavy work (seating a class), so no portrait adds to it.
bool TakePortraitTurn(World& world);
void SpendPortraitTurn(World& world);

} // namespace hr
