// Every paper of the shipped content on the big sheet, as the paper-checking lesson shows it in the
// History classroom: blanks filled in, drawings, labelled diagrams and named pictures (which three
// children never reach in one lesson), the first of each kind with a wrong answer too; then the tick,
// the cross and the bad-marking sign.

#include "Player.h"
#include "Scenario.h"
#include "activities/classroom/paperchecking/PaperSheetHander.h"
#include "art/ui/UiPictures.h"
#include "core/ContentTables.h"
#include "core/MetaData.h"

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
#include <fmt/format.h>

namespace hr::playtest {
namespace {

constexpr int HistoryIndex = 4;

// The shipped content's paper banks, read as the game reads them.
std::vector<std::shared_ptr<const PaperCheckingQuestions>> ShippedBanks(World& world) {
    auto content = world.Load<MetaData>("MetaData");
    if (!content) return {};
    if (!content->ArtClassQuestions || content->ArtClassQuestions->QuestionsData.empty()) {
        content->Init();
        content->LoadData();
    }
    return {content->ArtClassQuestions, content->HistoryClassQuestions, content->MathClassQuestions,
            content->ScienceClassQuestions};
}

// Shows one kind of paper after another, as the lesson would for each child.
class PaperParade : public Component {
public:
    Ref<PaperSheetHander> sheet;
    std::vector<std::shared_ptr<const PaperCheckingQuestions>> banks;

    void Show(const PaperCheckingQuestions::Bucket& bucket, const QuestionsInfo& q, bool rightAnswer) {
        const std::string answer = rightAnswer ? q.Answer : q.Wrong1;
        switch (bucket.QuestionsType) {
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

    auto banks = ShippedBanks(world);
    RegisterPaperPictures(world, banks);
    StagedSheet staged = StagePaperSheet(root);
    staged.owner->text = "Noor's paper";
    auto& parade = root.Add<PaperParade>();
    parade.sheet = staged.views;
    parade.banks = banks;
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
    if (parade->banks.size() != 4) throw Failure("the shipped content has no paper banks");
    const char* kinds[] = {"fill-in", "drawing", "labels", "picture-name"};
    int shown = 0;
    for (const auto& bank : parade->banks)
        for (const auto& bucket : bank->QuestionsData)
            for (const QuestionsInfo& q : bucket.QuestionsInfo) {
                // Every paper once, the first of each kind also with a wrong answer.
                const bool first = &q == &bucket.QuestionsInfo.front();
                for (bool right : {true, false}) {
                    if (!right && !first) continue;
                    parade->Show(bucket, q, right);
                    player.Wait(0.3f);
                    player.Shot(fmt::format("0-{}-{}-{:02}-{}{}", NameOf(bank->ClassName),
                                            kinds[int(bucket.QuestionsType)], shown++, q.SpriteName,
                                            right ? "" : "-wrong"));
                }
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
