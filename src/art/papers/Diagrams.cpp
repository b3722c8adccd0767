#include "art/papers/Diagrams.h"

#include <filesystem>

#include "art/papers/PaperPictures.h"
#include "engine/ui/Fonts.h"

namespace hr::papers {

// Points and labels as fractions of each drawing, from its top left, in the order the content
// writes the labels.
const std::vector<DiagramPlan>& Diagrams() {
    static const std::vector<DiagramPlan> diagrams = {
        // Science
        {"plant",
         "plant",
         {{{0.5f, 0.21f}, {0.1f, 0.12f}}, {{0.72f, 0.46f}, {0.9f, 0.36f}}, {{0.42f, 0.84f}, {0.1f, 0.86f}}}},
        {"fish",
         "fish",
         {{{0.27f, 0.45f}, {0.1f, 0.3f}}, {{0.52f, 0.24f}, {0.9f, 0.14f}}, {{0.9f, 0.5f}, {0.9f, 0.72f}}}},
        {"volcano",
         "volcano",
         {{{0.5f, 0.33f}, {0.1f, 0.22f}}, {{0.66f, 0.6f}, {0.9f, 0.5f}}, {{0.5f, 0.93f}, {0.1f, 0.88f}}}},
        {"solar",
         "solar",
         {{{0.22f, 0.5f}, {0.1f, 0.16f}}, {{0.67f, 0.52f}, {0.9f, 0.78f}}, {{0.87f, 0.35f}, {0.9f, 0.14f}}}},
        // Art
        {"face",
         "face",
         {{{0.36f, 0.48f}, {0.1f, 0.3f}}, {{0.51f, 0.62f}, {0.9f, 0.55f}}, {{0.5f, 0.78f}, {0.1f, 0.82f}}}},
        {"brush",
         "brush",
         {{{0.5f, 0.2f}, {0.9f, 0.14f}}, {{0.5f, 0.43f}, {0.1f, 0.43f}}, {{0.5f, 0.75f}, {0.9f, 0.72f}}}},
        {"primary",
         "primary",
         {{{0.28f, 0.37f}, {0.1f, 0.14f}}, {{0.72f, 0.37f}, {0.9f, 0.14f}}, {{0.5f, 0.75f}, {0.1f, 0.84f}}}},
        {"shapes",
         "shapes",
         {{{0.25f, 0.3f}, {0.1f, 0.12f}}, {{0.75f, 0.3f}, {0.9f, 0.52f}}, {{0.5f, 0.78f}, {0.1f, 0.86f}}}},
        // History
        {"castle",
         "castle",
         {{{0.82f, 0.48f}, {0.9f, 0.52f}}, {{0.85f, 0.04f}, {0.9f, 0.1f}}, {{0.5f, 0.76f}, {0.1f, 0.78f}}}},
        {"knight",
         "knight",
         {{{0.5f, 0.2f}, {0.9f, 0.12f}}, {{0.27f, 0.6f}, {0.1f, 0.6f}}, {{0.75f, 0.5f}, {0.9f, 0.58f}}}},
        {"ship",
         "ship",
         {{{0.66f, 0.5f}, {0.9f, 0.44f}}, {{0.5f, 0.3f}, {0.1f, 0.22f}}, {{0.5f, 0.8f}, {0.1f, 0.84f}}}},
        {"compass",
         "compass",
         {{{0.5f, 0.18f}, {0.9f, 0.1f}},
          {{0.83f, 0.5f}, {0.9f, 0.5f}},
          {{0.5f, 0.82f}, {0.1f, 0.9f}},
          {{0.17f, 0.5f}, {0.1f, 0.5f}}}},
        // Maths
        {"clock",
         "clock",
         {{{0.5f, 0.18f}, {0.9f, 0.1f}}, {{0.6f, 0.55f}, {0.9f, 0.72f}}, {{0.3f, 0.5f}, {0.1f, 0.36f}}}},
        {"angles",
         "angles",
         {{{0.17f, 0.4f}, {0.1f, 0.18f}}, {{0.62f, 0.4f}, {0.9f, 0.22f}}, {{0.48f, 0.86f}, {0.9f, 0.8f}}}},
        {"cube",
         "cube",
         {{{0.42f, 0.58f}, {0.1f, 0.6f}}, {{0.62f, 0.6f}, {0.9f, 0.62f}}, {{0.85f, 0.18f}, {0.9f, 0.12f}}}},
        {"circle",
         "circle",
         {{{0.5f, 0.5f}, {0.1f, 0.82f}}, {{0.65f, 0.35f}, {0.9f, 0.14f}}, {{0.22f, 0.5f}, {0.1f, 0.36f}}}},
    };
    return diagrams;
}

const DiagramPlan* FindDiagram(std::string_view name) {
    const std::string key = NormalName(name);
    for (const DiagramPlan& plan : Diagrams())
        if (NormalName(plan.name) == key) return &plan;
    return nullptr;
}

std::shared_ptr<Picture> DiagramDrawing(const DiagramPlan& plan, int width) {
    auto folder = std::filesystem::path(Fonts::Shared().Folder()).parent_path() / "papers";
    auto drawing = Picture::Load((folder / (plan.drawing + ".svg")).string(), width, 0);
    if (drawing) drawing->name = "diagram/" + plan.drawing;
    return drawing;
}

} // namespace hr::papers
