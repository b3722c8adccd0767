/*
 * Builds the screen side of the marking: the tilted sheet with its four kinds of paper, the
 * stamps, the warning ribbon and the two buttons. StagePaperSheet puts them together and returns
 * references in a StagedSheet, which the lesson's builder wires to the activity. Each view helper
 * makes an inset area, adds the paper's component and points its fields at the text and picture
 * elements it creates. Answers and pictures are left blank, the stamps start at zero scale, and
 * the ribbon and buttons start hidden, so the lesson has to fill and reveal them. Elements are
 * added from back to front, so the order of the calls matters.
 */
#include "scenes/activities/paperchecking/PaperSheetStage.h"

#include "activities/classroom/paperchecking/PaperSheetHander.h"
#include "activities/classroom/paperchecking/PaperViews.h"
#include "art/Palette.h"
#include "art/papers/PaperPictures.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Panels.h"
#include "art/ui/UiPictures.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hr {
namespace {

// Measured from the canvas's lower left corner, the untilted sheet covers x 50 to 1030 and y 450
// to 1310. The ribbon's position further down is chosen against these edges and has to move with
// them.
constexpr Vec2 SheetSize{980, 860};
constexpr Vec2 SheetCentre{540, 880};
constexpr float RuleGap = 66;
const Color Pencil = Color::Hex(0x35408F);
const Color Rule = Color::Hex(0xB9D8F2);
const Color Margin = Color::Hex(0xF2A0A4);

Text& Words(UiRect& rect, std::string text, const char* font, Color colour, float size, Alignment alignment) {
    auto& t = rect.object().Add<Text>();
    t.text = std::move(text);
    t.font = font;
    t.color = colour;
    t.fontSize = size;
    // The requested size is the upper limit: longer text shrinks to fit its box, down to 40.
    // Callers should therefore pass at least 40, or turn bestFit off afterwards as the fill-in
    // view does.
    t.bestFit = true;
    t.maxSize = size;
    t.minSize = 40;
    t.alignment = alignment;
    return t;
}

// A printed heading across the top of a view: what the child was asked to do.
Text& Heading(Object& view, std::string text) {
    UiRect& rect = Widgets::PlacedChild(view, "Heading", {0.5f, 1}, {860, 80}, {0, -70});
    return Words(rect, std::move(text), FontNames::Rounded, Palette::Ink, 52, Alignment::MiddleCenter);
}

// The picture frame of a view, at `centre` below the heading.
Image& PictureSlot(Object& view, Vec2 size, Vec2 offset) {
    UiRect& rect = Widgets::PlacedChild(view, "Picture", {0.5f, 1}, size, offset);
    auto& image = rect.object().Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A ruled answer line with the child's writing on it.
Text& WrittenLine(Object& view, std::string name, Vec2 offset, float width) {
    UiRect& line = Widgets::PlacedChild(view, name + "Line", {0.5f, 0}, {width, 5}, offset);
    Widgets::RoundBox(line, Pencil.Scaled(1.0f), 2).raycastTarget = false;
    // The writing box is 96 high and centred 50 above the line, so its bottom edge is 2 px above
    // the line's middle and the lower-aligned text seems to stand on it.
    UiRect& rect = Widgets::PlacedChild(view, name, {0.5f, 0}, {width, 96}, offset + Vec2(0, 50));
    return Words(rect, "", FontNames::Chalk, Pencil, 72, Alignment::LowerCenter);
}

// Has to run before the views are added, so that they lie over the paper. The ink box is the
// sheet's own image, and the paper inset by 6 on each side leaves it showing as a border.
void Paper(UiRect& sheet) {
    Widgets::SoftShadow(sheet, 26);
    Widgets::RoundBox(sheet, Palette::Ink, 30).raycastTarget = false;
    UiRect& paper = Widgets::FillChild(sheet.object(), "Paper", 6, 6, 6, 6);
    Widgets::RoundBox(paper, Palette::Paper, 26).raycastTarget = false;
    // Ruled lines under everything, and the red margin.
    for (float y = 150; y < SheetSize.y - 40; y += RuleGap) {
        UiRect& rule = Widgets::PlacedChild(paper.object(), "Rule", {0.5f, 1}, {SheetSize.x - 60, 3}, {0, -y});
        auto& image = rule.object().Add<Image>();
        image.color = Rule;
        image.raycastTarget = false;
    }
    UiRect& margin = Widgets::PlacedChild(paper.object(), "Margin", {0, 0.5f}, {4, SheetSize.y - 40}, {82, 0});
    auto& m = margin.object().Add<Image>();
    m.color = Margin;
    m.raycastTarget = false;
    // Two punched holes on the margin side.
    for (float y : {-250.0f, 250.0f}) {
        UiRect& hole = Widgets::PlacedChild(paper.object(), "Hole", {0, 0.5f}, {34, 34}, {40, y});
        Widgets::RoundBox(hole, Color::Hex(0xE8DCC4), 17).raycastTarget = false;
    }
}

Object& View(UiRect& sheet, const char* name) {
    // The insets leave 980 - 120 = 860 by 860 - 100 = 760 px, which is the box the diagrams are
    // laid out for, so changing them shifts the labels against the heading. The wide inset keeps
    // the content clear of the red margin.
    UiRect& view = Widgets::FillChild(sheet.object(), name, 100, 20, 20, 80);
    return view.object();
}

Ref<FillInBlankPaper> FillInView(UiRect& sheet) {
    Object& view = View(sheet, "FillInBlankPaper");
    auto& paper = view.Add<FillInBlankPaper>();
    Heading(view, "Fill in the blank");
    paper.SpriteRenderer = PictureSlot(view, Vec2(papers::ThingSize), {0, -270});
    UiRect& question = Widgets::PlacedChild(view, "Question", {0.5f, 0}, {820, 220}, {0, 150});
    Text& q = Words(question, "", FontNames::Rounded, Palette::Ink, 60, Alignment::MiddleCenter);
    // Question and answer keep fixed sizes. If either shrank to fit, the handwriting would no
    // longer match the printed sentence around the blank.
    q.bestFit = false;
    q.lineSpacing = 1.25f;
    paper.Question = q;
    // The pivot is moved onto the blank; the answer stands on it, its writing on the line.
    UiRect& pivot = Widgets::PlacedChild(view, "AnswerPivot", {0.5f, 0}, {10, 10}, {0, 150});
    // With its pivot in the lower left corner, the object's position is the exact point where the
    // answer begins. The answer is its child, so moving the pivot carries the writing along.
    pivot.pivot = {0, 0};
    paper.AnswerPivot = &pivot.transform();
    UiRect& answer = AddUiChild(pivot.object(), "Answer");
    answer.Place({0, 0}, {6, 2}, {520, 100});
    // The answer grows right and up from a point 6 px along and 2 px above the pivot. Wrapping is
    // off below, so a long answer stays on one line.
    answer.pivot = {0, 0};
    Text& a = Words(answer, "", FontNames::Chalk, Pencil, 66, Alignment::LowerLeft);
    a.bestFit = false;
    a.wrap = false;
    paper.Answer = a;
    return paper;
}

Ref<DrawingPaper> DrawingView(UiRect& sheet) {
    Object& view = View(sheet, "DrawingPaper");
    auto& paper = view.Add<DrawingPaper>();
    UiRect& task = Widgets::PlacedChild(view, "Task", {0.5f, 1}, {860, 90}, {0, -70});
    paper.Question = Words(task, "", FontNames::Rounded, Palette::Ink, 64, Alignment::MiddleCenter);
    // The child drew inside a box on the worksheet.
    UiRect& frame = Widgets::PlacedChild(view, "Frame", {0.5f, 1}, {560, 560}, {0, -440});
    Widgets::RoundBox(frame, Color::Hex(0xC9C6D6), 22).raycastTarget = false;
    UiRect& inside = Widgets::FillChild(frame.object(), "Inside", 5, 5, 5, 5);
    Widgets::RoundBox(inside, Palette::White, 18).raycastTarget = false;
    paper.SpriteRenderer = PictureSlot(view, Vec2(papers::DrawingSize + 120), {0, -440});
    return paper;
}

Ref<GuessTheImage> PictureNameView(UiRect& sheet) {
    Object& view = View(sheet, "GuessTheImage");
    auto& paper = view.Add<GuessTheImage>();
    Heading(view, "What is this?");
    paper.SpriteRenderer = PictureSlot(view, Vec2(papers::ThingSize * 1.4f), {0, -340});
    paper.Answer = WrittenLine(view, "Answer", {0, 110}, 620);
    return paper;
}

// Only the heading is made here. The drawing and its labels come from the "LabelingPrefabs/"
// templates that RegisterPaperPictures registers.
Ref<LabelingPaper> LabelView(UiRect& sheet) {
    Object& view = View(sheet, "LabelingPaper");
    auto& paper = view.Add<LabelingPaper>();
    Heading(view, "Label the picture");
    return paper;
}

Ref<Transform> Stamp(UiRect& sheet, std::string_view picture, const char* name) {
    // On the sheet's top corner, clear of the heading and the owner's tab.
    UiRect& rect = Widgets::PlacedChild(sheet.object(), name, {1, 1}, {240, 240}, {-85, -70});
    Widgets::PictureImage(rect, picture).raycastTarget = false;
    rect.transform().localRotation = AngleAxis(-12, Axis::Forward);
    // Zero scale hides the stamp while its object stays active; whoever shows it has to scale it
    // up.
    rect.transform().localScale = Vec3(0);
    return &rect.transform();
}

} // namespace

StagedSheet StagePaperSheet(Object& parent) {
    StagedSheet staged;
    Object& canvas = AddScreenCanvas(parent.world(), "PaperCanvas", 5, &parent);
    // The canvas is returned as well as the sheet because the component that switches the sheet on
    // and off sits on the canvas. On the sheet itself it would stop running once the sheet was
    // hidden.
    staged.canvas = canvas;
    UiRect& sheet = Widgets::PlacedChild(canvas, "Sheet", {0, 0}, SheetSize, SheetCentre);
    sheet.transform().localRotation = AngleAxis(1.2f, Axis::Forward);
    staged.sheet = sheet;
    Paper(sheet);

    // Whose paper it is, on a tab above the sheet.
    UiRect& tab = Widgets::PlacedChild(sheet.object(), "OwnerTab", {0.5f, 1}, {520, 96}, {0, 30});
    // The radius is half the height, which gives round ends. The face follows suit: 96 - 10 = 86
    // high, radius 43.
    Widgets::RoundBox(tab, Palette::Ink, 48).raycastTarget = false;
    UiRect& tabFace = Widgets::FillChild(tab.object(), "Face", 5, 5, 5, 5);
    Widgets::RoundBox(tabFace, Palette::Secondary, 43).raycastTarget = false;
    staged.owner = Widgets::Label(tabFace, "", 54, 20);

    auto& views = sheet.object().Add<PaperSheetHander>();
    // The diagram view lays its diagram in its box: the view's own object is the box.
    views.FillInBlankPaper = FillInView(sheet);
    views.DrawingPaper = DrawingView(sheet);
    views.GuessTheImage = PictureNameView(sheet);
    Ref<LabelingPaper> label = LabelView(sheet);
    views.LabelingPaper = label;
    // Comes after all four views are assigned, since it works through those fields.
    views.HideAllPapers();
    staged.views = views;

    staged.tick = Stamp(sheet, UiPictureNames::Tick, "Tick");
    staged.cross = Stamp(sheet, UiPictureNames::Cross, "Cross");

    // The sign for a bad marking: a red ribbon across the sheet.
    UiRect& bad = Widgets::PlacedChild(canvas, "BadMarking", {0, 0}, {760, 150}, {540, 1330});
    Widgets::SoftShadow(bad, 40);
    Widgets::RoundBox(bad, Palette::Ink, 75).raycastTarget = false;
    UiRect& badFace = Widgets::FillChild(bad.object(), "Face", 6, 6, 6, 6);
    Widgets::RoundBox(badFace, Palette::Danger, 69).raycastTarget = false;
    Widgets::Label(badFace, "Oops! Wrong mark", 64, 30);
    bad.object().Hide();
    staged.badMarking = &bad.transform();

    Widgets::ButtonParts right = Widgets::PictureButton(canvas, UiPictureNames::Tick, "Right", Palette::Go, {450, 180});
    right.root->object().name = "RightButton";
    // Passing back the button's own size moves it without resizing it. At -250 and 250 the two 450
    // px buttons leave a 50 px gap between them.
    right.root->Place({0.5f, 0}, {-250, 70}, right.root->Size());
    Widgets::ButtonParts wrong =
        Widgets::PictureButton(canvas, UiPictureNames::Cross, "Wrong", Palette::Danger, {450, 180});
    wrong.root->object().name = "WrongButton";
    wrong.root->Place({0.5f, 0}, {250, 70}, wrong.root->Size());
    // Keeps the two words at one size, so neither choice looks more important.
    Widgets::MatchLabelSizes({right.label, wrong.label});
    staged.right = right.button;
    staged.wrong = wrong.button;
    right.root->object().Hide();
    wrong.root->object().Hide();
    return staged;
}

} // namespace hr
