// The staged choice of teacher as it opens over the school at the start of a first run.

#include <gtest/gtest.h>

#include "art/ui/KitFixture.h"
#include "art/ui/UiPictures.h"
#include "engine/render/Camera.h"
#include "engine/render/Shot.h"
#include "scenes/GameData.h"
#include "scenes/world/TeacherSelectionStage.h"

namespace hr {
namespace {

// Registers the game data, the pictures and the selection itself before each test, because the
// test instantiates the screen by its template constant and needs that registration done.
class TeacherSelectionStageTest : public testing::KitTest {
protected:
    void SetUp() override {
        GameData::Register(world);
        Widgets::RegisterPictures(world);
        RegisterTeacherSelection(world);
    }
};

TEST_F(TeacherSelectionStageTest, TheChoiceOpensOnItsStaffRoomWithoutSweepingThereFromTheSchool) {
    Object& eye = world.CreateObject("Camera");
    eye.Add<Camera>();
    Object& school = world.CreateObject("SchoolShot");
    school.transform().localPosition = {0, 8, 20};
    school.Add<Shot>();
    // Gives the camera a frame with the school's shot alone, so there is an earlier view from
    // which a blend could start when the screen opens.
    Frame();

    Object* screen = world.Instantiate(TeacherSelectionTemplate, nullptr);
    ASSERT_NE(screen, nullptr);
    Frame();
    Object* stand = screen->FindDeep("StandCam");
    ASSERT_NE(stand, nullptr);
    EXPECT_TRUE(stand->Get<Shot>()->IsLive());
    EXPECT_FALSE(ShotDirector::Of(world).Blending());
    // One frame after opening, the camera must already stand at the shot, which a sweep still
    // under way would not manage.
    EXPECT_NEAR(glm::distance(eye.transform().Position(), stand->transform().Position()), 0, 1e-3f);
}

} // namespace
} // namespace hr
