#include <gtest/gtest.h>

#include "engine/physics/PhysicsFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/LogCapture.h"
#include "world/ActivityCompletedCam.h"
#include "world/CameraSwitch.h"
#include "world/FaceCamera.h"
#include "world/MaskObject.h"
#include "world/PlayerCamera.h"
#include "world/PlayerTriggerHandler.h"
#include "world/SetHallwayCam.h"

namespace hr {
namespace {

class Cameras : public testing::PhysicsTest {
protected:
    std::vector<Object*> Views(int count) {
        std::vector<Object*> views;
        for (int i = 0; i < count; ++i) views.push_back(&world.CreateObject("View" + std::to_string(i)));
        return views;
    }
    static std::vector<bool> Shown(const std::vector<Object*>& views) {
        std::vector<bool> shown;
        for (Object* v : views) shown.push_back(v->ActiveSelf());
        return shown;
    }
    PlayerCamera& Rig(const std::vector<Object*>& views) {
        auto& rig = world.CreateObject("PlayerCamera").Add<PlayerCamera>();
        for (Object* v : views) rig.playerCameras.push_back(*v);
        return rig;
    }
};

TEST_F(Cameras, ActivatingACameraShowsOnlyItAndKeepsTheHallwayCursor) {
    auto views = Views(3);
    PlayerCamera& rig = Rig(views);
    rig.ActivateCameraByIndex(1);
    EXPECT_EQ(Shown(views), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(rig.currentCameraIndex, 0);
    rig.DisbaleAllCameras();
    EXPECT_EQ(Shown(views), (std::vector<bool>{false, false, false}));
}

TEST_F(Cameras, TheHallwayCameraAlternatesBetweenTwoAndOne) {
    auto views = Views(3);
    PlayerCamera& rig = Rig(views);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        rig.EnableHallWayCamera();
        seen.push_back(rig.currentCameraIndex);
        EXPECT_TRUE(views[rig.currentCameraIndex]->ActiveSelf());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 2}));
}

TEST_F(Cameras, AMissingCameraIsReportedAndShowsNothing) {
    auto views = Views(2);
    PlayerCamera& rig = Rig(views);
    testing::LogCapture log;
    rig.ActivateCameraByIndex(4);
    EXPECT_EQ(Shown(views), (std::vector<bool>{false, false}));
    EXPECT_EQ(log.Count(spdlog::level::err), 1);
}

TEST_F(Cameras, ChangingTheCameraTwiceComesBackToTheNormalOne) {
    auto views = Views(2);
    auto& toggle = world.CreateObject("Switch").Add<CameraSwitch>();
    toggle.normalCam = views[0]->transform();
    toggle.FarCam = views[1]->transform();
    toggle.ChangeCamera();
    EXPECT_EQ(Shown(views), (std::vector<bool>{false, true}));
    toggle.ChangeCamera();
    EXPECT_EQ(Shown(views), (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.isNormalOne);
}

TEST_F(Cameras, TheCompletionFramingCutsInAFifthOfASecondAfterEachShowing) {
    auto views = Views(2);
    views[1]->Hide();
    Object& holder = world.CreateObject("Completed");
    holder.Hide();
    auto& cut = holder.Add<ActivityCompletedCam>();
    cut.cam = *views[0];
    cut.cam1 = *views[1];
    for (int visit = 0; visit < 2; ++visit) {
        views[0]->Show();
        views[1]->Hide();
        holder.Show();
        RunFor(0.15f);
        EXPECT_EQ(Shown(views), (std::vector<bool>{true, false}));
        RunFor(0.1f);
        EXPECT_EQ(Shown(views), (std::vector<bool>{false, true}));
        holder.Hide();
    }
}

TEST_F(Cameras, LeavingAHallwayTriggerSwitchesOnlyForThePlayer) {
    auto views = Views(3);
    PlayerCamera& rig = Rig(views);
    Object& zone = Box("HallwayZone", {0, 1, 0}, {2, 2, 2}, true);
    auto& hallway = zone.Add<SetHallwayCam>();
    hallway.playerCam = rig;
    hallway.enableCamIndex = 2;
    Object& kid = Box("Kid", {0, 1, 0}, {0.4f, 0.4f, 0.4f});
    Object& teacher = Box("Teacher", {0.5f, 1, 0}, {0.4f, 0.4f, 0.4f});
    teacher.tag = "Player";
    Steps(2);
    kid.transform().SetPosition({0, 1, 5});
    Steps(2);
    EXPECT_EQ(Shown(views), (std::vector<bool>{true, true, true}));
    teacher.transform().SetPosition({5, 1, 0});
    Steps(2);
    EXPECT_EQ(Shown(views), (std::vector<bool>{false, false, true}));
}

TEST_F(Cameras, ABillboardTurnsTheWayTheCameraLooks) {
    Object& eye = world.CreateObject("Eye");
    eye.Add<Camera>();
    eye.transform().SetEulerAngles({40, 30, 0});
    auto& label = world.CreateObject("Label").Add<FaceCamera>();
    Frame();
    EXPECT_LT(Angle(label.transform().Rotation(), eye.transform().Rotation()), 0.01f);
    eye.transform().SetEulerAngles({10, 200, 0});
    Frame();
    EXPECT_LT(Angle(label.transform().Rotation(), eye.transform().Rotation()), 0.01f);
}

TEST_F(Cameras, MaskedRenderersDrawAfterTheSeeThroughGeometryWithoutTouchingTheSharedLook) {
    auto shared = Material::Lit();
    MeshData quad;
    auto& renderer = world.CreateObject("Masked").Add<MeshRenderer>(Mesh::Make(std::move(quad)), shared);
    renderer.materials.push_back(shared);
    auto& mask = world.CreateObject("Mask").Add<MaskObject>();
    mask.maskedObjects.push_back(renderer);
    Frame();
    for (auto& material : renderer.materials) EXPECT_EQ(material->renderQueue, MaskObject::MaskedQueue);
    EXPECT_EQ(shared->renderQueue, RenderQueue::Geometry);
}

// The building trigger faces +z: the school lies behind it, the yard in front.
class BuildingTrigger : public Cameras {
protected:
    Object& building = world.CreateObject("SchoolBuilding");
    Object& mask = world.CreateObject("PlayerMask");
    Object& teacher = Box("Teacher", {0, 1, 0}, {0.4f, 0.4f, 0.4f});
    PlayerTriggerHandler* handler = nullptr;

    void SetUp() override {
        mask.Hide();
        teacher.tag = "Player";
        Object& zone = Box("BuildingZone", {0, 1, 0}, {4, 2, 4}, true);
        handler = &zone.Add<PlayerTriggerHandler>();
        handler->SchoolBuilding = building;
        handler->playerMask = mask;
        handler->Player = teacher.transform();
        Steps(2);
    }
    void Leave(Vec3 to) {
        teacher.transform().SetPosition(to);
        Steps(2);
    }
};

TEST_F(BuildingTrigger, TheBuildingHidesWhileTheTeacherIsInsideAndReturnsWhenTheyLeaveForwards) {
    EXPECT_FALSE(building.ActiveSelf());
    EXPECT_TRUE(mask.ActiveSelf());
    Leave({0, 1, 6});
    EXPECT_TRUE(building.ActiveSelf());
    EXPECT_FALSE(mask.ActiveSelf());
}

TEST_F(BuildingTrigger, LeavingSidewaysKeepsTheBuildingHiddenUntilAForwardExit) {
    // dot((6, 0, 0.6) normalised, forward) is just under 0.1.
    for (Vec3 side : {Vec3(6, 0, 0), Vec3(6, 0, 0.6f), Vec3(0, 0, -6)}) {
        Leave(Vec3(0, 1, 0) + side);
        EXPECT_FALSE(building.ActiveSelf()) << side.x << ", " << side.z;
        Leave({0, 1, 0});
    }
    Leave({1, 1, 6});
    EXPECT_TRUE(building.ActiveSelf());
}

} // namespace
} // namespace hr
