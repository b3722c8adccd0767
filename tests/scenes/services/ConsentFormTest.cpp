#include "scenes/services/ServiceStage.h"

#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"

namespace hr {
namespace {

using testing::UiTest;

class ConsentForm : public UiTest {};

// Laid out ahead of time, the privacy options are gone again by the frame's end: nothing of them is
// drawn or can be tapped.
TEST_F(ConsentForm, PreparingItLeavesNothingOnScreen) {
    PrepareConsentForm(world);
    world.TickFixed(1.0f / 60);
    EXPECT_EQ(world.FindObject("ConsentForm"), nullptr);
    EXPECT_EQ(world.FindObject("Consent Allow"), nullptr);
    EXPECT_TRUE(ui.Painted().batches.empty());

    ShowConsentForm(world, true, {});
    world.TickFixed(1.0f / 60);
    EXPECT_NE(world.FindObject("Consent Allow"), nullptr);
    EXPECT_FALSE(ui.Painted().batches.empty());
}

} // namespace
} // namespace hr
