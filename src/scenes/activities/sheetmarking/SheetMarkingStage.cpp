/*
 * Stages the sheet-marking activity: seated children writing, a camera looking down the rows, and
 * a canvas where the player judges whether the name beside each picture is right. Registration
 * puts the pictures and four templates into the world, and the templates then refer to each other
 * by name: the activity names the student and sheet templates, and a sheet names the item
 * template. The builders here only create and wire objects, while the marking itself runs in the
 * components they attach. Once the activity is built, a small progress component reads the sheet
 * stack each frame, keeps the heading current and swaps the stack for a closing card when it is
 * finished.
 */
#include "scenes/activities/sheetmarking/SheetMarkingStage.h"

#include "activities/classroom/sheetmarking/GameManager_Markingtask.h"
#include "activities/classroom/sheetmarking/MarkingActivityData.h"
#include "activities/classroom/sheetmarking/SetButtonData_MarkingActivity.h"
#include "activities/classroom/sheetmarking/SetSheets.h"
#include "activities/classroom/sheetmarking/SheetController.h"
#include "activities/classroom/sheetmarking/SpawnStudents_MarkingActivity.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/CharacterRig.h"
#include "art/clips/CastClips.h"
#include "art/papers/PaperPictures.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "art/ui/Panels.h"
#include "art/ui/UiPictures.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "scenes/school/FloorPlan.h"

namespace hr {
namespace {

using namespace SheetMarkingStaging;

// The items: a thing's picture and the name written beside it, which is not always the right one.
struct Item {
    // Used both as the tail of the resource name and as the argument to ThingPicture, so it has to
    // be a name ThingPicture can draw.
    const char* picture;
    const char* name;
    // True when the written name fits the picture: sun with "Moon" is false, cat with "Cat" is
    // true.
    bool named;
};
// Sixteen items, five of them misnamed. A new row needs no other change here, because the item
// data and the picture registration both loop over this table.
constexpr Item Items[] = {
    {"apple", "Apple", true},   {"cat", "Cat", true},       {"sun", "Moon", false},     {"fish", "Fish", true},
    {"tree", "Tree", true},     {"dog", "Horse", false},    {"banana", "Banana", true}, {"star", "Star", true},
    {"car", "Bus", false},      {"book", "Book", true},     {"frog", "Frog", true},     {"pencil", "Ruler", false},
    {"rocket", "Rocket", true}, {"carrot", "Carrot", true}, {"owl", "Duck", false},     {"guitar", "Guitar", true},
};

constexpr Vec2 SheetSize{980, 1000};
// Measured from the canvas's bottom left corner. With SheetSize the sheet spans 50 to 1030 across
// (540 ± 490) and 260 to 1260 up (760 ± 500).
constexpr Vec2 SheetCentre{540, 760};
constexpr Vec2 ItemSize{900, 230};
const Color Pencil = Color::Hex(0x35408F);

// Built from Items on the first call and then shared: every item on every sheet holds the same
// object, so a change made through one would show in all.
std::shared_ptr<MarkingActivityData> ItemData() {
    static std::shared_ptr<MarkingActivityData> data = [] {
        auto made = std::make_shared<MarkingActivityData>();
        // The same prefix the pictures are registered under, so the two must change together.
        made->path = PicturePath;
        for (const Item& item : Items) made->markingActivityImages.push_back({item.picture, item.name, item.named});
        return made;
    }();
    return data;
}

// One item: picture, name, a tick and a cross to press, and the stamp over the picture once marked.
void BuildItem(Object& root) {
    UiRect& rect = root.Add<UiRect>();
    rect.sizeDelta = ItemSize;
    UiRect& strip = Widgets::FillChild(root, "Strip", 0, 8, 0, 8);
    Widgets::RoundBox(strip, Color::Hex(0xF3EBD8), 30).raycastTarget = false;

    auto& item = root.Add<SetButtonData_MarkingActivity>();
    UiRect& picture = Widgets::PlacedChild(root, "Picture", {0, 0.5f}, {190, 190}, {115, 0});
    auto& icon = picture.object().Add<Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    item.iconImage = icon;

    UiRect& name = Widgets::PlacedChild(root, "Name", {0, 0.5f}, {240, 120}, {380, 0});
    auto& text = name.object().Add<Text>();
    text.font = FontNames::Chalk;
    text.color = Pencil;
    text.bestFit = true;
    text.maxSize = 72;
    text.minSize = 40;
    // A long name shrinks from 72 towards 40 to fit its box instead of breaking onto a second
    // line.
    text.wrap = false;
    text.alignment = Alignment::MiddleLeft;
    item.buttonText = text;

    Widgets::ButtonParts tick = Widgets::IconButton(root, UiPictureNames::Tick, Palette::Go, 170);
    tick.root->object().name = "MarkCorrect";
    tick.root->Place({1, 0.5f}, {-215, 0}, tick.root->Size());
    // Both buttons call the item component on this same root, so each row marks only itself.
    tick.button->onClick.Add(&item, &SetButtonData_MarkingActivity::MarkCorrect);
    Widgets::ButtonParts cross = Widgets::IconButton(root, UiPictureNames::Cross, Palette::Danger, 170);
    cross.root->object().name = "MarkIncorrect";
    cross.root->Place({1, 0.5f}, {-25, 0}, cross.root->Size());
    cross.button->onClick.Add(&item, &SetButtonData_MarkingActivity::MarkIncorrect);

    UiRect& stamp = Widgets::PlacedChild(root, "Result", {0, 0.5f}, {110, 110}, {60, -50});
    auto& result = stamp.object().Add<Image>();
    result.preserveAspect = true;
    result.raycastTarget = false;
    stamp.transform().localRotation = AngleAxis(-10, Axis::Forward);
    item.resultImage = result;
    item.tickSprite = UiPictures::Shared().Get(UiPictureNames::Tick, 160);
    item.crossSprite = UiPictures::Shared().Get(UiPictureNames::Cross, 160);
    item._markingActivityData = ItemData();
}

// A worksheet: a heading and a column of items.
void BuildSheet(Object& root) {
    UiRect& rect = root.Add<UiRect>();
    rect.Stretch();
    auto& sheet = root.Add<SheetController>();
    sheet.buttonPrefab = ItemTemplate;
    // The column below is sized for this count: three rows of 230 and two gaps of 20 make 730,
    // which is ItemSize.y * 3 + 40. Change the count and that height must follow.
    sheet.buttonsPerSheet = 3;
    UiRect& column = Widgets::PlacedChild(root, "Items", {0.5f, 0.5f}, {ItemSize.x, ItemSize.y * 3 + 40}, {0, -40});
    auto& layout = column.object().Add<VerticalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = Alignment::UpperCenter;
    sheet.buttonsParent = &column.transform();
}

// Shows which sheet is up, and a well-done card once the stack is done.
class SheetProgress : public Component {
public:
    Ref<SetSheets> sheets;
    Ref<Text> heading;
    Ref<Object> doneCard;

private:
    void OnFrame() override {
        // Nothing to report until the stack holds at least one sheet.
        if (!sheets || sheets->sheets.empty()) return;
        if (heading)
            heading->text = "Sheet " + std::to_string(sheets->SheetNumber + 1) + " of " +
                            std::to_string(sheets->numberOfSheets) + ": is each name right?";
        // This runs every frame, so the card's own state serves as the "already done" flag: once
        // it shows, the swap is not repeated.
        if (doneCard && sheets->Finished() && !doneCard->ActiveSelf()) {
            sheets->object().Hide();
            doneCard->Show();
        }
    }
};

// A child writing at a desk, sitting on the room's chair.
void BuildStudent(Object& root) {
    // The kid is drawn first because the number of costumes depends on which kid it is. Each child
    // draws independently, so two may look alike.
    int kid = Random::Range(0, Cast::KidCount());
    const CharacterModel& model = SharedFigure(Cast::Kid(kid, Random::Range(0, Cast::CostumeCount(kid))));
    CharacterRig rig = PlaceCharacter(root, model);
    const ClipBody& body = CastClips::For(model.plan).body;
    // The root stands at the feet, in front of the chair: the seat is the spawn point.
    rig.root->transform().localPosition = Vec3(0, 0, -body.SeatCentre().z);
    Animator& animator = CastClips::Animate(rig, model.plan);
    animator.SetBool("Sit", true);
    animator.SetBool("Write", true);
    root.Add<StudentAction_MarkingActivity>();
    auto& collider = root.Add<CapsuleCollider>();
    collider.isTrigger = true;
    collider.radius = 0.25f;
    collider.height = 1.1f;
}

// Builds the whole activity under one root. Seats and camera are placed in the root's local space,
// so the root has to sit where the floor plan's inner room has its origin.
void BuildActivity(Object& root) {
    World& world = root.world();
    root.Add<UIManger_MarkingActivity>();
    const school::InnerPlan& inner = FloorPlan::Get().school.inner;

    // Children at the front two rows of desks.
    auto& spawner = root.AddChild("Students").Add<SpawnStudents_MarkingActivity>();
    spawner.studentPrefab = StudentTemplate;
    spawner.StudentParent = spawner.object();
    // Takes the first eight seats of the plan, which must have at least that many. Each becomes an
    // object because the spawner wants transforms, not positions.
    for (int i = 0; i < 8; ++i) {
        Object& seat = root.AddChild("Seat" + std::to_string(i));
        seat.transform().localPosition = inner.seats[std::size_t(i)].position;
        spawner.spawnPoints.push_back(&seat.transform());
    }
    // Must not outgrow the eight spawn points if each child is to have its own seat.
    spawner.numberOfStudentsToSpawn = 6;

    // Looking steeply enough down the rows that the nearest child sits above the sheet, not behind it.
    Object& shot = root.AddChild("MarkingShot");
    // The view direction is (-1.6, -4.75, -4.1), about 47 degrees downwards. The target's negative
    // height only serves to tilt the lens.
    const Vec3 at{1.6f, 2.7f, 4.1f}, looksAt{0, -2.05f, 0};
    shot.transform().localPosition = at;
    shot.transform().localRotation = LookRotation(looksAt - at);
    shot.Add<Shot>().fieldOfView = 62;

    Object& canvas = AddScreenCanvas(world, "MarkingCanvas", 5, &root);
    auto& game = canvas.Add<GameManager_Markingtask>();

    UiRect& sheetRect = Widgets::PlacedChild(canvas, "Sheets", {0, 0}, SheetSize, SheetCentre);
    Widgets::SoftShadow(sheetRect, 28);
    Widgets::RoundBox(sheetRect, Palette::Ink, 32).raycastTarget = false;
    // The paper sits 6 units inside the ink box on each side, and the rim left showing is the
    // sheet's outline.
    UiRect& paper = Widgets::FillChild(sheetRect.object(), "Paper", 6, 6, 6, 6);
    Widgets::RoundBox(paper, Palette::Paper, 28).raycastTarget = false;
    UiRect& headingRect = Widgets::PlacedChild(sheetRect.object(), "Heading", {0.5f, 1}, {900, 100}, {0, -70});
    auto& heading = headingRect.object().Add<Text>();
    heading.font = FontNames::Rounded;
    heading.color = Palette::Ink;
    heading.bestFit = true;
    heading.maxSize = 56;
    heading.minSize = 40;
    auto& sheets = sheetRect.object().Add<SetSheets>();
    sheets.sheetPrefab = SheetTemplate;
    sheets.sheetsParent = &paper.transform();
    // Three sheets of three items ask for nine in a round, within the sixteen in Items.
    sheets.numberOfSheets = 3;
    game.setSheetsScript = sheets;
    game.sheetsParent = sheetRect.object();
    // Hidden from the start, with the start button showing in its place. The game component holds
    // both objects.
    sheetRect.object().Hide();

    Widgets::ButtonParts start = Widgets::PillButton(canvas, "Start marking", Palette::Go, {620, 180});
    start.root->object().name = "StartMarking";
    start.root->Place({0.5f, 0}, {0, 560}, start.root->Size());
    start.button->onClick.Add(&game, &GameManager_Markingtask::OnTapToStart);
    game.startButton = start.root->object();

    Widgets::PanelParts done = Widgets::Panel(canvas, "All marked!", Palette::Reward, {820, 420});
    done.root->Place({0.5f, 0}, {0, 620}, done.root->Size());
    UiRect& doneText = Widgets::FillChild(done.content->object(), "Message", 20, 20, 20, 20);
    auto& message = doneText.object().Add<Text>();
    message.text = "Every sheet is marked. Well done!";
    message.color = Palette::Ink;
    message.bestFit = true;
    message.maxSize = 60;
    // Has to start hidden: SheetProgress takes a visible card to mean the swap is done and would
    // leave the sheets up.
    done.root->object().Hide();

    // Sits on the canvas rather than on the sheets object, so hiding the sheets does not switch
    // off the component that shows the card.
    auto& progress = canvas.Add<SheetProgress>();
    progress.sheets = sheets;
    progress.heading = heading;
    progress.doneCard = done.root->object();
}

} // namespace

// Call before the activity's template is built, since the builders refer to the other templates
// and the pictures by name alone.
void RegisterSheetMarkingTemplates(World& world) {
    for (const Item& item : Items) {
        std::string name = item.picture;
        // The lambda keeps its own copy of the name, because the loop's string is gone by the time
        // a later load could run it.
        world.RegisterResource<Picture>(std::string(PicturePath) + name, [name] { return papers::ThingPicture(name); });
    }
    world.RegisterTemplate(ItemTemplate, BuildItem);
    world.RegisterTemplate(SheetTemplate, BuildSheet);
    world.RegisterTemplate(StudentTemplate, BuildStudent);
    world.RegisterTemplate(Template, BuildActivity);
}

} // namespace hr
