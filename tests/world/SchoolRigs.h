/*
 * One function registers templates that are built later by name, so it has to run before anything
 * spawns them; the other spawns an entrance at once and returns references to its parts. Flags and
 * tables are handed over as shared pointers, so a test that keeps its own copy can change a value
 * and the components work with the same object. The functions are inline so that several test
 * sources can include the header.
 */
#pragma once

// Small stand-ins for the school's templates: an activity selector with plain buttons, and a
// classroom entrance with its door, cooldown ring and holder, wired as the staging wires them.

#include <memory>
#include <string>

#include "core/ContentTables.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "world/ActivitySelector.h"
#include "world/ActivitySelectorButton.h"
#include "world/ClassDoorHandler.h"
#include "world/EnterClass.h"

namespace hr::testing {

struct SelectorContent {
    std::shared_ptr<ClassMeta> classes = std::make_shared<ClassMeta>();
    std::shared_ptr<ActivityTitle> titles = std::make_shared<ActivityTitle>();
    // Both flags start as null pointers. A test that needs them must assign them before
    // registering the templates.
    std::shared_ptr<DBBool> tutorialFinish, introDone;

    SelectorContent() {
        // Counts from 0 up to, but not including, Null, so each activity gets a title only while
        // the enumerators are consecutive and Null comes last.
        for (int a = 0; a < static_cast<int>(Activities::Null); ++a)
            titles->ActivitiesTitle.push_back(
                {static_cast<Activities>(a), "Title of " + std::string(NameOf(static_cast<Activities>(a)))});
    }
};

inline void RegisterSelectorTemplates(World& world, const SelectorContent& content) {
    // Both button templates share this builder, so their objects have the same structure and
    // differ only in the name they are spawned by.
    auto button = [](Object& root) {
        root.Add<UiRect>();
        auto& b = root.Add<Button>();
        Object& label = root.AddChild("Label");
        label.Add<UiRect>();
        auto& text = label.Add<Text>();
        auto& choice = root.Add<ActivitySelectorButton>();
        choice.ActivityButton = b;
        choice.ActivityName = text;
    };
    world.RegisterTemplate("ActivitySelectorButton", button);
    world.RegisterTemplate("ActivitySelectorRadButton", button);
    // The content is captured by value, so the template stays usable after the caller's struct is
    // gone. The copied pointers still lead to the same tables and flags, but assigning a new
    // pointer to the caller's struct afterwards has no effect here.
    world.RegisterTemplate("ActivitySelector", [content](Object& root) {
        root.Add<UiRect>();
        Object& panel = root.AddChild("Panel");
        Object& buttons = panel.AddChild("Buttons");
        Object& skip = panel.AddChild("Skip");
        Object& hand = root.AddChild("Hand");
        // The hand starts hidden, so a test that finds it visible knows that something showed it.
        hand.Hide();
        auto& selector = root.Add<ActivitySelector>();
        selector.Panel = panel.Add<UiRect>();
        selector.ActivityTransformParent = buttons.transform();
        skip.Add<UiRect>();
        selector.SkipButton = skip.Add<Button>();
        selector.TutorialHand = hand.Add<UiRect>();
        selector.ClassMeta = content.classes;
        selector.ActivityTitle = content.titles;
        selector.IsTutorialFinish = content.tutorialFinish;
        selector.IsIntroFTUE = content.introDone;
    });
}

// Handles to the parts that a test reads or changes. The fill image sits on a child of the ring,
// and the holder is a separate object outside the entrance.
struct EntranceRig {
    Ref<EnterClass> entrance;
    Ref<ClassDoorHandler> door;
    Ref<Object> holder, ring, particle;
    Ref<Image> fill;
};

// An entrance for `name` with its trigger at `at`; the door has no animators, so its unlock takes 3 s.
inline EntranceRig BuildEntrance(World& world, ClassName name, Vec3 at, std::shared_ptr<DBBool> lockLessonDone,
                                 std::shared_ptr<DBBool> introDone, std::shared_ptr<String> nameClass = nullptr) {
    // Declared before the spawn because the callback fills it by reference. The callback has
    // finished by the time Spawn returns, since the entrance reference is used below.
    EntranceRig rig;
    Object& o = world.Spawn(std::string(NameOf(name)), [&](Object& root) {
        root.transform().SetPosition(at);
        auto& box = root.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 2, 2};
        box.center = {0, 1, 0};
        Object& stand = root.AddChild("StandPoint");
        // One metre along local z, which is on the face of the 2 m trigger box.
        stand.transform().localPosition = {0, 0, 1};
        Object& particle = root.AddChild("EntranceParticle");
        Object& ring = root.AddChild("Cooldown");
        ring.Hide();
        Object& fill = ring.AddChild("Fill");
        auto& fillImage = fill.Add<Image>();
        Object& door = root.AddChild("Door");
        auto part = [&door](const char* partName) -> Object& { return door.AddChild(partName); };
        auto& handler = root.Add<ClassDoorHandler>();
        handler.className = name;
        handler.openDoor = part("Open");
        handler.closeDoor = part("Closed");
        handler.key = part("Key");
        handler.lockObject = part("Padlock");
        handler.chainLock = part("Chain");
        handler.doorLeft = part("LeftLeaf");
        handler.doorRight = part("RightLeaf");
        handler.doorLeftAnimator.leaf = handler.doorLeft->transform();
        // The leaves turn by equal angles about y in opposite directions, -100 and 100 degrees, so
        // the two sides mirror each other.
        handler.doorLeftAnimator.openEuler = {0, -100, 0};
        handler.doorRightAnimator.leaf = handler.doorRight->transform();
        handler.doorRightAnimator.openEuler = {0, 100, 0};
        handler.OnLock = part("OnLock");
        handler.OnLock->Hide();
        handler.OpenDoorParticles = part("Sparks");
        handler.OpenDoorParticles->Hide();
        handler.unlockCam = part("UnlockShot");
        handler.unlockCam->Hide();
        auto& entrance = root.Add<EnterClass>();
        entrance.Name = name;
        entrance.PlayerStandPoint = stand.transform();
        entrance.EntranceParticle = particle.transform();
        entrance.canvas = ring;
        entrance.Filler = fillImage;
        // The pointers are moved out of the function's parameters, so this callback may run only
        // once; a second run would hand over null.
        entrance.IsLockTutorial = std::move(lockLessonDone);
        entrance.IsIntroFTUE = std::move(introDone);
        entrance.NameClass = std::move(nameClass);
        rig.entrance = entrance;
        rig.door = handler;
        rig.ring = ring;
        rig.particle = particle;
        rig.fill = fillImage;
    });
    // The holder is created after the spawn and not as a child, so hiding the entrance does not
    // hide it. It is therefore not yet assigned while the callback runs.
    Object& holder = world.CreateObject(std::string(NameOf(name)) + "ActivityHolder");
    rig.holder = holder;
    rig.entrance->ActivityHolder = holder.transform();
    (void)o;
    return rig;
}

} // namespace hr::testing
