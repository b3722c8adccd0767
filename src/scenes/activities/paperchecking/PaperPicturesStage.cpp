/*
 * Turns the names found in the question banks into artwork the papers can show.
 * RegisterPaperPictures sorts the names by question type into three sets, then registers a
 * picture, a crayon drawing or a diagram template for each known name, under that kind's prefix.
 * BuildDiagram fills a diagram template's root: the drawing first, then a pencil line, a dot and a
 * blank label for each part. The blank texts are collected in a LabelObject in the plan's order,
 * so an answer list has to follow that order too.
 */
#include "scenes/activities/paperchecking/PaperCheckingStage.h"

#include <set>

#include "activities/classroom/paperchecking/PaperViews.h"
#include "art/Palette.h"
#include "art/papers/Diagrams.h"
#include "art/papers/PaperPictures.h"
#include "art/ui/KitLayers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hr {
namespace {

// The diagram's box on the sheet (the labelling view), in reference pixels, and a label's box.
constexpr Vec2 DiagramBox{860, 760};
// With the drop of 40, a 500 px drawing runs from 170 to 670 px below the top of the 760 px view,
// while the heading there ends at 110. Changing either number means checking that gap again.
constexpr float DrawingHeight = 500;
constexpr Vec2 LabelBox{220, 100};
constexpr float DiagramDrop = 40; // below the view's middle, clear of the heading
const Color Pencil = Color::Hex(0x35408F);

// A straight line from `from` to `to` in the parent's pixels, `width` thick.
void Leader(Object& parent, Vec2 from, Vec2 to, float width, Color colour) {
    // The line is a plain box as long as the gap, centred halfway and turned to the slope. From
    // (210, 60) to (0, -40) it is about 233 long, centred on (105, 10). Swapping the ends turns it
    // by 180 degrees, which looks the same.
    Vec2 d = to - from;
    float length = glm::length(d);
    UiRect& line = AddUiChild(parent, "Leader");
    line.Place({0.5f, 0.5f}, (from + to) * 0.5f, {length, width});
    line.transform().localRotation = AngleAxis(glm::degrees(std::atan2(d.y, d.x)), Axis::Forward);
    auto& image = line.object().Add<Image>();
    image.color = colour;
    image.raycastTarget = false;
}

// One diagram: its drawing in the middle, and a label in the child's writing for each part, joined to
// the part by a pencil line ending in a dot.
void BuildDiagram(Object& root, const papers::DiagramPlan& plan) {
    UiRect& box = root.Add<UiRect>();
    box.Stretch();
    const float drawHeight = DrawingHeight;
    auto drawing = papers::DiagramDrawing(plan, int(drawHeight));
    // Without a drawing the layout falls back to a 500 px square, so the labels and lines still
    // get sensible places. Otherwise the width is scaled with the height and the picture keeps its
    // shape.
    Vec2 drawSize = drawing ? Vec2(float(drawing->width), float(drawing->height)) : Vec2(drawHeight);
    drawSize *= drawHeight / drawSize.y;
    UiRect& art = AddUiChild(root, "Drawing");
    art.Place({0.5f, 0.5f}, {0, -DiagramDrop}, drawSize);
    ShowPaperPicture(art.object().Add<Image>(), drawing);
    art.object().Get<Image>()->raycastTarget = false;

    auto& labels = root.Add<LabelObject>();
    // From the drawing's top-left fractions to pixels about the box's middle.
    auto place = [&](Vec2 f) { return Vec2((f.x - 0.5f) * drawSize.x, (0.5f - f.y) * drawSize.y - DiagramDrop); };
    // Only the side is taken from the label's x: labels stand in two columns at x = -320 or 320,
    // flush with the box's edges, and x = 0.5 counts as right. The height follows the drawing, so
    // y = 0.2 gives 0.3 * 500 - 40 = 110.
    auto placeLabel = [&](Vec2 f) {
        float side = f.x < 0.5f ? -1.0f : 1.0f;
        return Vec2(side * (DiagramBox.x * 0.5f - LabelBox.x * 0.5f), (0.5f - f.y) * drawSize.y - DiagramDrop);
    };
    for (const papers::DiagramLabel& l : plan.labels) {
        Vec2 point = place(l.point);
        Vec2 at = placeLabel(l.label);
        float side = at.x < 0 ? -1.0f : 1.0f;
        // The line leaves from the label's lower inner corner, where its ruled line ends: a label
        // at (320, 110) starts its line at (210, 60).
        Vec2 lineEnd = at + Vec2(-side * LabelBox.x * 0.5f, -LabelBox.y * 0.5f);
        Leader(root, lineEnd, point, 4, Pencil.Scaled(1.0f));
        UiRect& dot = AddUiChild(root, "Dot");
        dot.Place({0.5f, 0.5f}, point, {16, 16});
        Widgets::RoundBox(dot, Pencil, 8).raycastTarget = false;

        UiRect& rect = AddUiChild(root, "Label");
        rect.Place({0.5f, 0.5f}, at, LabelBox);
        auto& text = rect.object().Add<Text>();
        text.font = FontNames::Chalk;
        text.color = Pencil;
        text.bestFit = true;
        text.minSize = 40;
        text.maxSize = 56;
        text.wrap = true;
        text.lineSpacing = 0.85f;
        // The writing is pushed towards the drawing, so a short word sits next to the start of its
        // pencil line instead of at the far edge.
        text.alignment = side < 0 ? Alignment::LowerRight : Alignment::LowerLeft;
        // The child writes on a short ruled line.
        UiRect& rule = AddUiChild(rect.object(), "Rule");
        // Anchored to both lower corners with no extra width, the rule always spans the whole
        // label and straddles its bottom edge.
        rule.anchorMin = {0, 0};
        rule.anchorMax = {1, 0};
        rule.pivot = {0.5f, 0.5f};
        rule.sizeDelta = {0, 4};
        rule.SetAnchoredPosition({0, 0});
        auto& ruleImage = rule.object().Add<Image>();
        ruleImage.color = Pencil.Scaled(1.0f);
        ruleImage.color.a = 0.55f;
        ruleImage.raycastTarget = false;
        labels.Labels.push_back(text);
    }
}

} // namespace

void RegisterPaperPictures(World& world, const std::vector<std::shared_ptr<const PaperCheckingQuestions>>& banks) {
    // Sets, because several questions may use the same name and each key should be registered
    // once. A name used both as a picture and as a drawing still gets both, under different
    // prefixes.
    std::set<std::string> pictures, drawings, diagrams;
    for (const auto& bank : banks) {
        if (!bank) continue;
        for (const auto& bucket : bank->QuestionsData)
            for (const QuestionsInfo& q : bucket.QuestionsInfo) {
                switch (bucket.QuestionsType) {
                case QuestionsType::FillInBlanks:
                case QuestionsType::PictureName: pictures.insert(q.SpriteName); break;
                case QuestionsType::Drawing: drawings.insert(q.SpriteName); break;
                case QuestionsType::Labeling: diagrams.insert(q.SpriteName); break;
                case QuestionsType::MatchItems: break;
                }
            }
    }
    for (const std::string& name : pictures)
        if (papers::KnowsThing(name))
            world.RegisterResource<Picture>("Vector2/" + name, [name] { return papers::ThingPicture(name); });
    for (const std::string& name : drawings)
        if (papers::KnowsThing(name))
            world.RegisterResource<Picture>("Drawings/" + name, [name] { return papers::CrayonDrawing(name); });
    for (const std::string& name : diagrams)
        if (const papers::DiagramPlan* plan = papers::FindDiagram(name))
            world.RegisterTemplate("LabelingPrefabs/" + name, [plan](Object& root) { BuildDiagram(root, *plan); });
}

} // namespace hr
