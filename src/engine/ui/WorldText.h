#pragma once

// Text in the 3D world. A world label is a small world canvas holding one text, placed by its object
// (a name over a head, a count over a door); face it to the camera with a billboard. A painted text is
// a picture with the text drawn in, for signs and boards that are part of a mesh.
//
//   Text& name = AddWorldText(head, "Name", {400, 120});
//   name.text = "Maya";
//   auto sign = PaintText("Science", {.font = FontNames::Rounded, .fontSize = 96}, {.outlineWidth = 6}, 512, 160);

#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "engine/ui/Text.h"

namespace hr {

class Object;

// A world canvas of `sizePixels` under `parent`, each pixel `metresPerPixel` wide, filled by one
// text (centred, outlined in ink). The canvas's object is the text's parent.
Text& AddWorldText(Object& parent, std::string name, Vec2 sizePixels, float metresPerPixel = 0.005f);

// `text` laid out and drawn into a transparent picture of the given size.
std::shared_ptr<Picture> PaintText(const std::string& text, const TextSettings& settings, const TextLook& look,
                                   int width, int height);

} // namespace hr
