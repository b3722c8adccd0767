#pragma once

// The labelled diagrams on the children's papers: a drawing of our own (an SVG in the asset folder's
// "papers" folder) and, for each label in order, the point it names and where its label sits, both as
// fractions of the drawing from its top left. Labels on the left of the drawing read right-aligned
// towards it, those on the right left-aligned.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Picture.h"

namespace hr::papers {

struct DiagramLabel {
    Vec2 point; // what it names
    Vec2 label; // the middle of the label's box
};

struct DiagramPlan {
    std::string name;    // as the content names it
    std::string drawing; // the SVG's file name, without ".svg"
    std::vector<DiagramLabel> labels;
};

const std::vector<DiagramPlan>& Diagrams();
// Matched like things' names; null when there is no such diagram.
const DiagramPlan* FindDiagram(std::string_view name);
// The drawing `width` pixels wide; null, with one logged error, when its file cannot be read.
std::shared_ptr<Picture> DiagramDrawing(const DiagramPlan& plan, int width);

} // namespace hr::papers
