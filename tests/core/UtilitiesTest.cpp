/*
 * Checks the small helpers for numbers, flags, dates, durations, names, the device id, pictures
 * and rectangles. The text and time helpers are plain calls, several of them run over tables of
 * cases. The device id needs the preference store bound by StoreTest, and the picture and
 * rectangle helpers need the world and canvas of UiTest.
 */
#include "core/Utilities.h"

#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRect.h"

namespace hr {
namespace {

TEST(Utilities, NumbersFromTextReadZeroForNothingOrNonsense) {
    struct {
        std::string text;
        double number;
        int whole;
    } cases[] = {
        {"", 0, 0},
        {"-", 0, 0},
        {"12", 12, 12},
        {"3.75", 3.75, 3},
        {"-2.5", -2.5, -2},
        {" 7 ", 7, 7},
        {"+4", 4, 4},
        {"abc", 0, 0},
        {"1,5", 0, 0},
        {".5", 0.5, 0},
        {"99999999999", 99999999999.0, 0},
        {"1e3", 1000, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Utilities::ToDouble(c.text), c.number) << c.text;
        EXPECT_FLOAT_EQ(Utilities::ToFloat(c.text), static_cast<float>(c.number)) << c.text;
        EXPECT_EQ(Utilities::ToInt(c.text), c.whole) << c.text;
    }
}

TEST(Utilities, FlagsAreTrueOnlyForTrueOrOne) {
    for (std::string yes : {"TRUE", "true", "True", "1"}) EXPECT_TRUE(Utilities::ToBool(yes)) << yes;
    // Unlike the number helpers, this one does not skip spaces: " true" is false.
    for (std::string no : {"", "0", "yes", "2", " true", "-1"}) EXPECT_FALSE(Utilities::ToBool(no)) << no;
}

TEST(Utilities, DatesRoundTripThroughEpochSeconds) {
    using namespace std::chrono;
    EXPECT_EQ(Utilities::TryParseDateTime(0).time_since_epoch(), milliseconds(0));
    // One day, one hour, one minute and one second after the epoch, so the date is 2 January 1970.
    auto day = Utilities::TryParseDateTime(86400 + 3661);
    EXPECT_EQ(floor<days>(day), sys_days{year{1970} / 1 / 2});
    EXPECT_EQ(Utilities::ConvertDateToEpoch(day), 86400 + 3661);
    // Part seconds are dropped, and dates past 2038 wrap as 32-bit stores keep them.
    EXPECT_EQ(Utilities::ConvertDateToEpoch(day + milliseconds(999)), 86400 + 3661);
    Utilities::DateTime late = sys_days{year{2040} / 1 / 1};
    // 2208988800 is above the 32-bit limit of 2147483647, so it wraps by 2^32 to -2085978496.
    EXPECT_EQ(Utilities::ConvertDateToEpoch(late), static_cast<std::int32_t>(2208988800LL - (1LL << 32)));
}

TEST(Utilities, DurationsReadAsMinutesAndSeconds) {
    // Minutes are not carried into hours, so 4500 seconds read 75:00. A negative time gets one
    // sign in front of the whole.
    struct {
        int seconds;
        const char* shown;
    } cases[] = {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3599, "59:59"}, {4500, "75:00"}, {-65, "-01:05"}};
    for (const auto& c : cases) EXPECT_EQ(Utilities::TimeFromSeconds(c.seconds), c.shown) << c.seconds;
}

TEST(Utilities, NamesAreCleanedForPicturesAndDialogue) {
    EXPECT_EQ(Utilities::ParseImageName("Sun Flower: big"), "SunFlower_big");
    // Each byte pair C3 96 becomes one comma, and the ends are trimmed. The space after \x96 also
    // ends the escape; a hex digit there, such as the b of "bye", would be read as part of it.
    EXPECT_EQ(Utilities::ParseDialogues("  Hello\xC3\x96 teacher\xC3\x96\xC3\x96 bye \n"), "Hello, teacher,, bye");
}

class DeviceId : public testing::StoreTest {};

TEST_F(DeviceId, IsMadeOnceAndKeptUnderItsKey) {
    std::string first = Utilities::GetDeviceId();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(store->GetString("deviceid"), first);
    EXPECT_EQ(Utilities::GetDeviceId(), first);

    store->SetString("deviceid", "kept-id");
    // A stored id is returned as it is, even though it lacks the 32 characters of a generated one.
    EXPECT_EQ(Utilities::GetDeviceId(), "kept-id");
}

class UtilitiesUi : public testing::UiTest {};

TEST_F(UtilitiesUi, PicturesAreLookedUpUnderTheGamesArt) {
    auto picture = std::make_shared<Picture>();
    world.RegisterResource<Picture>("Assets/GameLabels/Heart", [picture] { return picture; });
    // "Assets/Game" is put straight in front of the name, with no slash between: "Labels/Heart"
    // becomes "Assets/GameLabels/Heart".
    EXPECT_EQ(Utilities::ParseLabelSprite(world, "Labels/Heart"), picture);
    EXPECT_EQ(Utilities::ParsePictureSprite(world, "Labels/Heart"), picture);
    EXPECT_EQ(Utilities::ParsePictureSprite(world, "Labels/None"), nullptr);
}

TEST_F(UtilitiesUi, OneRectangleIsCentredOverAnotherInAnyParent) {
    Object& canvas = ScreenCanvas();
    UiRect& target = Box(canvas, "Target", {300, 500}, {80, 40});
    UiRect& holder = Box(canvas, "Holder", {100, 100}, {400, 400});
    UiRect& mover = AddUiChild(holder.object(), "Mover");
    // The anchor and the pivot sit at different corners and the parent is not the target's, so the
    // helper has to account for all three.
    mover.anchorMin = mover.anchorMax = {1, 0};
    mover.pivot = {0, 1};
    mover.sizeDelta = {20, 10};
    // Lays the rectangles out before their positions are read; the frame after the move does the
    // same for the check.
    Frame();

    mover.SetAnchoredPosition(Utilities::SwitchToRectTransform(target, mover));
    Frame();
    Vec2 centre = mover.ScreenCenter(), wanted = target.ScreenCenter();
    EXPECT_NEAR(centre.x, wanted.x, 0.01f);
    EXPECT_NEAR(centre.y, wanted.y, 0.01f);
}

} // namespace
} // namespace hr
