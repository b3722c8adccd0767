// The four kinds of paper a child hands in, on the big sheet as the paper-checking lesson shows it in
// the History classroom: a blank filled in, a drawing, a labelled diagram and a named picture (which
// three children never reach in one lesson), then the tick, the cross and the bad-marking sign.

#include "Player.h"
#include "Scenario.h"
#include "activities/classroom/paperchecking/PaperSheetHander.h"
#include "art/ui/UiPictures.h"
#include "core/ContentTables.h"
#include "engine/render/Camera.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/activities/paperchecking/PaperCheckingStage.h"
#include "scenes/activities/paperchecking/PaperSheetStage.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"

namespace hr::playtest {
namespace {

constexpr int HistoryIndex = 4;

std::shared_ptr<PaperCheckingQuestions> SampleBank() {
    auto bank = std::make_shared<PaperCheckingQuestions>();
    bank->ClassName = ClassName::History;
    using T = QuestionsType;
    bank->QuestionsData = {
        {T::FillInBlanks, {{"A king wears a _ on his head.", "crown", "hat", "helmet", "sock", "Crown"}}},
        {T::Drawing, {{"", "castle", "ship", "pyramid", "bridge", "Castle"}}},
        {T::Labeling, {{"", "Tower:Wall:Gate:Moat", "Gate:Wall:Tower:Moat", "", "", "Castle"}}},
        {T::PictureName, {{"", "Scroll", "Map", "Book", "Letter", "Scroll"}}},
    };
    return bank;
}

// Shows one kind of paper after another, as the lesson would for each child.
class PaperParade : public Component {
public:
    Ref<PaperSheetHander> sheet;
    std::shared_ptr<PaperCheckingQuestions> bank;

    void Show(int kind, bool rightAnswer) {
        const QuestionsInfo& q = bank->QuestionsData[std::size_t(kind)].QuestionsInfo.front();
        const std::string answer = rightAnswer ? q.Answer : q.Wrong1;
        switch (QuestionsType(kind)) {
        case QuestionsType::FillInBlanks:
            sheet->SetFillInBlankPaperData(world().Load<Picture>("Vector2/" + q.SpriteName), q.Question, answer);
            break;
        case QuestionsType::Drawing:
            sheet->SetDrawingPaperData(world().Load<Picture>("Drawings/" + q.SpriteName), "Draw a " + answer);
            break;
        case QuestionsType::Labeling: sheet->SetLabelingPaperData("LabelingPrefabs/" + q.SpriteName, answer); break;
        default: sheet->SetGuessTheImagePaperData(world().Load<Picture>("Vector2/" + q.SpriteName), answer); break;
        }
    }
};

void BuildSheets(Object& root) {
    World& world = root.world();
    BuildSchool(root);
    root.AddChild("Camera").Add<Camera>();
    Widgets::RegisterPictures(world);
    const school::Spot& room = FloorPlan::Get().entrances[HistoryIndex].activityHolder;
    Object& view = root.AddChild("View");
    const Vec3 at = room.Place({0.9f, 2.55f, 4.2f}), looksAt = room.Place({-0.55f, -0.35f, 0.2f});
    view.transform().localPosition = at;
    view.transform().localRotation = LookRotation(looksAt - at);
    view.Add<Shot>().fieldOfView = 62;

    auto bank = SampleBank();
    RegisterPaperPictures(world, {bank});
    StagedSheet staged = StagePaperSheet(root);
    staged.owner->text = "Noor's paper";
    auto& parade = root.Add<PaperParade>();
    parade.sheet = staged.views;
    parade.bank = bank;
    staged.right->object().Show();
    staged.wrong->object().Show();
}

void UseSheets(PlayerSetup& setup) {
    setup.firstScene = "PaperSheets";
    setup.registerExtra = [](World& world) { world.RegisterScene("PaperSheets", 96, BuildSheets); };
}

} // namespace

PLAYTEST_PREPARED(PaperSheets, "paper-sheets",
                  "Each kind of paper on the lesson's sheet, right and wrong, and the stamps that mark it", UseSheets) {
    PaperParade* parade = nullptr;
    player.WaitUntil([&] { return (parade = player.world().FindComponent<PaperParade>()) != nullptr; }, 5,
                     "the sheet to stage");
    const char* kinds[] = {"fill-in", "drawing", "labels", "picture-name"};
    for (int kind = 0; kind < 4; ++kind)
        for (bool right : {true, false}) {
            parade->Show(kind, right);
            player.Wait(0.4f);
            player.Shot("0" + std::to_string(kind + 1) + "-" + kinds[kind] + (right ? "-right" : "-wrong"));
        }
    for (const char* stamp : {"Tick", "Cross"}) {
        Object& mark = player.Need(stamp);
        mark.transform().localScale = Vec3(1);
        player.Wait(0.2f);
        player.Shot(std::string("1-") + stamp);
        mark.transform().localScale = Vec3(0);
    }
    player.Need("BadMarking", 1);
    player.world().FindObject("BadMarking")->Show();
    player.Wait(0.2f);
    player.Shot("2-bad-marking");
}

} // namespace hr::playtest
