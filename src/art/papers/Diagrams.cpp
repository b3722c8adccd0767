#include "art/papers/Diagrams.h"

#include <filesystem>

#include "art/papers/PaperPictures.h"
#include "engine/ui/Fonts.h"

namespace hr::papers {

const std::vector<DiagramPlan>& Diagrams() {
    static const std::vector<DiagramPlan> diagrams = {
        {"Plant",
         "plant",
         {{{0.5f, 0.21f}, {0.14f, 0.1f}},
          {{0.72f, 0.47f}, {0.86f, 0.36f}},
          {{0.5f, 0.56f}, {0.14f, 0.66f}},
          {{0.43f, 0.84f}, {0.86f, 0.93f}}}},
        {"Castle",
         "castle",
         {{{0.82f, 0.5f}, {0.86f, 0.2f}},
          {{0.35f, 0.6f}, {0.14f, 0.6f}},
          {{0.5f, 0.78f}, {0.86f, 0.74f}},
          {{0.3f, 0.92f}, {0.14f, 0.96f}}}},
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
