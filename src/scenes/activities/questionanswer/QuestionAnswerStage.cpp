// The question-and-answer lesson as the player sees it: the class from the front of the room, over the
// teacher's shoulder, with the question on a board across the top. Hands go up with a bobbing hand over
// each; the tapped child stands in a close-up from the teacher's place, the answer in a bubble above
// it, and the marking panel offers Wrong and Correct along the bottom.

#include "scenes/activities/questionanswer/QuestionAnswerStage.h"

#include <cmath>

#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/questionanswer/GK_GameEvent.h"
#include "activities/classroom/questionanswer/GK_TeacherMarking.h"
#include "activities/classroom/questionanswer/Gk_UiManager.h"
#include "activities/classroom/questionanswer/QA_ActivityManager.h"
#include "activities/classroom/questionanswer/StudentAction.h"
#include "activities/classroom/questionanswer/StudentManager.h"
#include "activities/classroom/questionanswer/TeacherController.h"
#include "activities/classroom/questionanswer/TutorialQAActivity.h"
#include "art/Palette.h"
#include "art/effects/Confetti.h"
#include "art/effects/GroundMarkers.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "art/ui/Panels.h"
#include "core/MetaData.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/RunCaches.h"
#include "engine/render/Shot.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameData.h"
#include "scenes/PlacedShot.h"
#include "scenes/activities/classroom/common/ClassroomEffects.h"
#include "scenes/activities/classroom/common/ClassroomStage.h"
#include "scenes/screens/ScreenStage.h"

namespace hr {
namespace {

using namespace Widgets;

constexpr const char* ClassDataResource = "QuestionAnswerClassData";
constexpr int HandsPerQuestion = 4;

// The class from above the teacher's place at the board, looking down the rows.
constexpr Vec3 ClassViewAt{0, 6.2f, 4.3f};
constexpr Vec3 ClassViewLooksAt{0, 0.3f, -2.6f};
constexpr float ClassViewFieldOfView = 78;
// The close-up is taken from a step in front of the answering child, a little above its head and
// towards the room's middle, so the rows between the child and the board never block it.
constexpr Vec3 CloseUpAt{0.3f, 1.45f, 3.3f};
constexpr float CloseUpAhead = 1.3f;       // metres towards the board from the child
constexpr float CloseUpInward = 0.3f;      // metres towards the room's middle
constexpr float CloseUpLift = 0.4f;        // metres above the head
constexpr float CloseUpHalfHeight = 1.75f; // metres of the child shown above and below the head
// The lens aims this far over the head, which sets the face a little low in the picture: the tallest
// crown of hair stays a hand's breadth under the answer bubble's tail, the collar above the marking
// panel under it.
constexpr float CloseUpAimAbove = 0.06f;
// The end: the whole class, a little higher.
constexpr Vec3 EndViewAt{0, 6.8f, 4.2f};
constexpr Vec3 EndViewLooksAt{0, 0.4f, -0.8f};

constexpr Vec2 BoardSize{1000, 300};
// The answer takes one line: the bubble is no taller than that, so its tail stays clear of a tall
// crown of hair under it.
constexpr Vec2 BubbleSize{860, 160};
constexpr Vec2 MarkingSize{1000, 300};
constexpr Vec2 VerdictSize{420, 160};
constexpr float StampSize = 150;
constexpr float MarkingHandHeight = 190;

// The badge over each raised hand: a hand on the reward's yellow, big enough to spot across the room.
constexpr const char* HandMarkerEmoji = "✋";
const Color HandMarkerRim = Palette::Reward;

// Stands the close-up's lens in front of the answering child and keeps it on the head and shoulders,
// wherever the child sits. The lesson hands the shot each answering child's head to look at; the lens
// looks at `aim`, kept just over that head, instead.
class CloseUpFraming : public Component {
public:
    Ref<Shot> shot;
    Ref<Transform> aim;

protected:
    void OnLateFrame() override {
        if (!shot || !aim) return;
        if (shot->lookAt && shot->lookAt != aim) head_ = shot->lookAt;
        if (!head_) return;
        shot->lookAt = aim;
        aim->SetPosition(head_->Position() + Vec3(0, CloseUpAimAbove, 0));
        if (Transform* room = transform().Parent()) {
            const Vec3 head = room->InverseTransformPoint(head_->Position());
            const float inward = head.x > 0 ? -CloseUpInward : CloseUpInward;
            transform().localPosition = {head.x + inward, head.y + CloseUpLift, head.z + CloseUpAhead};
        }
        const float distance = glm::distance(transform().Position(), head_->Position());
        shot->fieldOfView = 2.0f * std::atan(CloseUpHalfHeight / std::max(distance, 0.5f)) * 57.29578f;
    }

private:
    Ref<Transform> head_;
};

// Tells the player what to do while hands are up, and gives every student the lesson's answer bubble
// once they are seated.
class LessonCues : public Component {
public:
    Ref<QA_ActivityManager> lesson;
    Ref<ArrangeStudentInClass> seating;
    Ref<Object> tapHint;
    Ref<Text> bubbleText;

protected:
    void OnFrame() override {
        if (!wired_ && seating && !seating->spawnedStudents.empty()) {
            wired_ = true;
            for (const Ref<Object>& student : seating->spawnedStudents)
                if (student)
                    if (auto* action = student->Get<StudentAction>()) action->AnswerContainer = bubbleText;
        }
        if (!lesson || !tapHint) return;
        bool handsUp = false, answering = false;
        for (const Ref<StudentAction>& s : lesson->HandRaiseStudents)
            if (s) {
                handsUp = handsUp || s->CanHandRaise;
                answering = answering || s->isStdSelected();
            }
        tapHint->SetActive(handsUp && !answering);
    }

private:
    bool wired_ = false;
};

// Once a verdict is given the panel's buttons go; in their place a stamp says whether the marking was
// right, until the panel closes.
class VerdictStamp : public Component {
public:
    Ref<GK_TeacherMarking> panel;
    Ref<TickCross> stamp;
    Ref<Text> line;

protected:
    void OnEnabled() override {
        seen_ = panel ? panel->totalMarkingCount : 0;
        right_ = panel ? panel->correctMarking : 0;
        Show(false);
    }
    void OnFrame() override {
        if (!panel || panel->totalMarkingCount == seen_) return;
        seen_ = panel->totalMarkingCount;
        const bool right = panel->correctMarking > right_;
        right_ = panel->correctMarking;
        Show(true);
        if (stamp) stamp->Show(right);
        if (line) line->text = right ? "Well judged!" : "Oops, wrong call!";
    }

private:
    void Show(bool shown) {
        if (stamp) stamp->object().SetActive(shown);
        if (line) line->object().SetActive(shown);
    }
    int seen_ = 0, right_ = 0;
};

Text& InkText(UiRect& rect, float maxSize) {
    Text& text = rect.object().Add<Text>();
    text.color = Palette::Ink;
    text.bestFit = true;
    text.minSize = Measure::MinText;
    text.maxSize = maxSize;
    text.fontSize = maxSize;
    return text;
}

void StageStudent(Object& root) {
    ClassStudentParts parts = BuildClassStudent(root);
    auto& action = root.Add<StudentAction>();
    action.Head = parts.head->object();
    // The badge is what a player taps first, so it stands for its student while it shows. It bobs, so
    // the tap zone is its still holder, which is what the lesson shows and hides: a collider moved
    // every frame would cost the physics a resync each frame.
    Object& marker = AddOverHeadBadge(*parts.overHead, "HandMarker", HandMarkerEmoji, HandMarkerRim, 0.55f, 0.42f);
    Object& holder = *marker.Parent();
    marker.Show();
    holder.Hide();
    action.ArrowImage = holder;
    auto& tapZone = holder.Add<SphereCollider>();
    tapZone.radius = 0.3f;
    tapZone.isTrigger = true;
    holder.Add<PointerProxy>().target = root;
    // The reactions pop up beside the head, where the close-up shows them.
    Object& beside = root.AddChild("BesideHead");
    beside.transform().localPosition = {0.34f, 1.1f, 0.3f};
    action.happyEmoji = AddOverHeadEmoji(beside, "HappyEmoji", "😀", 0.24f);
    action.sadEmoji = AddOverHeadEmoji(beside, "SadEmoji", "😢", 0.24f);
    action.angryEmoji = AddOverHeadEmoji(beside, "AngryEmoji", "😠", 0.24f);
}

void StageLesson(Object& root) {
    World& world = root.world();
    // The seating first, so it starts (and sizes the class) before the lesson does.
    ClassSeating seating = StageSeating(root, QuestionAnswerStudentTemplate, QuestionAnswerClassSize);

    Object& views = root.AddChild("Views");
    Object& classView = PlaceShot(views, "ClassView", ClassViewAt, ClassViewLooksAt, ClassViewFieldOfView, 0.5f);
    Object& closeUp = PlaceShot(views, "StudentCloseUp", CloseUpAt, {0, 1.1f, 0}, 30, 0.6f);
    auto& framing = closeUp.Add<CloseUpFraming>();
    framing.shot = closeUp.Get<Shot>();
    framing.aim = views.AddChild("StudentCloseUpAim").transform();
    closeUp.Hide();
    Object& endView = PlaceShot(views, "ActivityCompleted", EndViewAt, EndViewLooksAt, 62, 1.0f);
    effects::AddConfettiBurst(endView, {0, -3.0f, -4.2f}).playOnShow = true;
    endView.Hide();

    // --- The interface ---
    Object& canvas = AddScreenCanvas(world, "QuestionAnswerCanvas", CanvasOrder::Hud - 1, &root);
    PanelParts board = Panel(canvas, "Question", Palette::Secondary, BoardSize);
    board.root->object().name = "QuestionBoard";
    board.root->Place({0.5f, 1}, {0, -250}, BoardSize);
    Text& question = InkText(FillChild(board.content->object(), "QuestionText", 10, 10, 10, 10), 64);
    board.root->object().Hide();

    UiRect& hintRect = PlacedChild(canvas, "TapHint", {0.5f, 1}, {900, 110}, {0, -640});
    Label(hintRect, "Tap a raised hand!", 60);
    hintRect.object().Hide();

    BubbleParts bubble = SpeechBubble(canvas, "", BubbleSize, TailSide::Middle, true);
    bubble.root->object().name = "AnswerBubble";
    bubble.root->Place({0.5f, 1}, {0, -560}, BubbleSize);
    bubble.text->maxSize = 84;
    bubble.root->object().Hide();

    PanelParts marking = Panel(canvas, "Is the answer right?", Palette::Reward, MarkingSize);
    marking.root->object().name = "MarkingPanel";
    marking.root->Place({0.5f, 0}, {0, 470}, MarkingSize);
    UiRect& row = FillChild(marking.content->object(), "Verdicts", 10, 10, 10, 10);
    // Placed side by side by hand, so the tutorial can draw the one it points at last without moving it;
    // Right on the left and Wrong on the right, as in every lesson.
    ButtonParts correct = PillButton(row.object(), "Right", Palette::Go, VerdictSize);
    correct.root->object().name = "CorrectButton";
    correct.root->Place({0.5f, 0.5f}, {-(VerdictSize.x * 0.5f + 20), 0}, correct.root->Size());
    ButtonParts wrong = PillButton(row.object(), "Wrong", Palette::Danger, VerdictSize);
    wrong.root->object().name = "WrongButton";
    wrong.root->Place({0.5f, 0.5f}, {VerdictSize.x * 0.5f + 20, 0}, wrong.root->Size());
    MatchLabelSizes({wrong.label, correct.label});
    Object& content = marking.content->object();
    Ref<TickCross> stamp = TickCrossStamp(content, true, StampSize);
    stamp->object().Get<UiRect>()->Place({0.5f, 0.5f}, {-300, 0}, Vec2(StampSize));
    Text& verdictLine = Label(PlacedChild(content, "VerdictLine", {0.5f, 0.5f}, {580, 120}, {90, 0}), "", 64);
    auto& verdict = marking.root->object().Add<VerdictStamp>();
    verdict.stamp = stamp;
    verdict.line = verdictLine;
    Ref<UiRect> hand = PointingHand(row.object(), MarkingHandHeight);
    hand->pivot = {0.5f, 1};
    hand->object().name = "MarkingHand";
    hand->object().Hide();

    auto& tutorial = marking.root->object().Add<TutorialQAActivity>();
    tutorial.WrongButton = wrong.button;
    tutorial.RightButton = correct.button;
    tutorial.TutorialHand = hand;
    tutorial.IsTutorialShown = GameData::Flag(world, GameData::IsTutorialShown);

    auto currentQuestion = std::make_shared<Int>(0);
    auto answerIndex = std::make_shared<Int>(0);
    auto& panel = marking.root->object().Add<GK_TeacherMarking>();
    panel.CorrectBtn = correct.button;
    panel.WrongBtn = wrong.button;
    panel.CurrentQuestionIndex = currentQuestion;
    panel.StudentAnswerIndex = answerIndex;
    panel.TeacherScore = GameData::Score(world);
    panel.ActivityResultScore = GameData::ResultScore(world);
    panel.IsTutorialShown = tutorial.IsTutorialShown;
    panel.TutorialQAActivity = tutorial;
    verdict.panel = panel;
    marking.root->object().Hide();

    // --- The rules ---
    Object& lessonObject = root.AddChild("Lesson");
    auto classData = world.Load<ClassData>(ClassDataResource);
    if (!classData) {
        world.RegisterResource<ClassData>(ClassDataResource, [] {
            auto data = std::make_shared<ClassData>();
            data->TotalStudentWhoRaiseHand = HandsPerQuestion;
            return data;
        });
        classData = world.Load<ClassData>(ClassDataResource);
    }
    auto& lesson = lessonObject.Add<QA_ActivityManager>();
    lesson.questionText = question;
    lesson.questionContainer = board.root->object();
    if (auto meta = world.Load<MetaData>("MetaData"))
        lesson.QuestionMetaList = {meta->ScienceQuestionData, meta->ArtQuestionData, meta->MathQuestionData,
                                   meta->GkQuestionData};
    lesson.studentParent = seating.students->transform();
    lesson.classData = classData;
    lesson.NameClass = GameData::NameClass(world);
    lesson.CurrentQuestionIndex = currentQuestion;
    lesson.IsTutorialShown = tutorial.IsTutorialShown;
    lesson.activityCompleted = endView;
    lesson.StudentCamera = closeUp;
    // The first, third, ... are put away for the end; the others stay.
    lesson.ObjOffOnCompletionPanel = {board.root->object(), seating.students, hintRect.object(), classView,
                                      bubble.root->object()};
    panel.qaActivityManager = lesson;

    auto& students = lessonObject.Add<StudentManager>();
    students.StudentAnswerIndex = answerIndex;
    students.CurrentQuestionIndex = currentQuestion;
    students.ActivityManager = lesson;
    students.arrangeStudentInClass = seating.seating;
    lessonObject.Add<Gk_UiManager>().MarkingPanel = marking.root->object();
    lessonObject.Add<TeacherController>();

    auto& cues = lessonObject.Add<LessonCues>();
    cues.lesson = lesson;
    cues.seating = seating.seating;
    cues.tapHint = hintRect.object();
    cues.bubbleText = bubble.text;
}

} // namespace

void PrepareQuestionAnswer(World& world) {
    static std::shared_ptr<const Picture> badge;
    static std::vector<std::shared_ptr<const Picture>> kit;
    if (!badge) {
        badge = effects::EmojiBadge(HandMarkerEmoji, HandMarkerRim);
        // The marking panel's pieces, staged as the lesson stages them, for the pictures they show.
        Object& scratch = AddScreenCanvas(world, "QuestionAnswerPictures", CanvasOrder::Hud - 1);
        TickCrossStamp(scratch, true, StampSize);
        PointingHand(scratch, MarkingHandHeight);
        kit = PicturesIn(scratch);
        for (const auto& picture : kit) RunCaches::NotePicture(picture);
        scratch.Hide();
        scratch.Destroy();
    }
    if (auto* renderer = world.Module<Renderer>()) {
        renderer->Prepare(badge);
        for (const auto& picture : kit) renderer->Prepare(picture, true);
    }
}

void RegisterQuestionAnswerTemplates(World& world) {
    world.RegisterTemplate(QuestionAnswerStudentTemplate, StageStudent);
    world.RegisterTemplate(std::string(NameOf(Activities::QuestionAnswer)), StageLesson);
}

} // namespace hr
