/*
 * Runs a NotificationManager in a simulated world and reads the reminders it leaves in a file on
 * disk. UseDevice opens that file and puts it in the shared services, StartManager adds a
 * configured manager, and RunFor moves time on until the manager has scheduled. Opening the device
 * again finds the same file, which lets a test act out a second run of the game.
 */
#include "core/NotificationManager.h"

#include <gtest/gtest.h>

#include "platform/desktop/PosixFileSystem.h"
#include "platform/desktop/ReminderFile.h"
#include "support/GameServicesFixture.h"

namespace hr {
namespace {

constexpr std::int64_t Hour = 3600;

class NotificationManagerTest : public testing::GameServicesTest {
protected:
    std::shared_ptr<ReminderFile> reminders;

    void SetUp() override {
        GameServicesTest::SetUp();
        UseDevice(true);
    }
    // The device's notifications as this run finds them on disk.
    void UseDevice(bool grantOnRequest) {
        // The folder stays the same during a test, so a new ReminderFile picks up what an earlier
        // one saved.
        reminders = std::make_shared<ReminderFile>(std::make_shared<PosixFileSystem>(), folder, grantOnRequest);
        services.notifications = reminders;
    }
    NotificationManager& StartManager(int hourly, int afterHours, int days) {
        auto& object = world->CreateObject("Notifications");
        auto& manager = object.Add<NotificationManager>();
        manager.allNotifications = {{"Class is waiting!", {"Your students miss you.", "The bell has rung."}},
                                    {"Cash to collect", {"Come back for your salary."}}};
        manager.noOfHourlyNotifications = hourly;
        manager.notificationAfterHours = afterHours;
        manager.noOfDays = days;
        return manager;
    }
    std::vector<std::int64_t> FireTimes() const {
        std::vector<std::int64_t> times;
        for (const auto& pending : reminders->Pending()) times.push_back(pending.notification.fireTime);
        return times;
    }
};

TEST_F(NotificationManagerTest, ARunAtTenSchedulesTheHourAndDayRemindersTwoSecondsLater) {
    StartManager(3, 6, 2);
    RunFor(1.9f);
    EXPECT_TRUE(reminders->Pending().empty());
    RunFor(0.2f);
    const std::int64_t start = StartWallSeconds + 2; // scheduled at 10:00:02
    // An hourly count of n gives n - 1 reminders: 3 at a spacing of 6 hours gives +6 h and +12 h.
    // The two days add +24 h and +48 h.
    EXPECT_EQ(FireTimes(),
              (std::vector<std::int64_t>{start + 6 * Hour, start + 12 * Hour, start + 24 * Hour, start + 48 * Hour}));
    for (const auto& pending : reminders->Pending()) {
        EXPECT_EQ(pending.channelId, "default_channelId");
        EXPECT_EQ(pending.notification.smallIcon, "icon_small");
        EXPECT_FALSE(pending.notification.text.empty());
    }
}

TEST_F(NotificationManagerTest, AnHourCountOfOneSchedulesNoHourReminder) {
    StartManager(1, 6, 0);
    RunFor(3);
    EXPECT_TRUE(reminders->Pending().empty());
}

TEST_F(NotificationManagerTest, ANewRunClearsThePreviousRunsReminders) {
    StartManager(3, 6, 2);
    RunFor(3);
    ASSERT_EQ(reminders->Pending().size(), 4u);

    // The old manager goes first, so that only the new one acts on the reopened file.
    world->Clear();
    UseDevice(true);
    EXPECT_EQ(reminders->Pending().size(), 4u) << "kept on disk between runs";
    StartManager(2, 6, 0);
    RunFor(3);
    // A count of 2 gives one reminder; five would mean that the four old ones had stayed.
    EXPECT_EQ(reminders->Pending().size(), 1u);
}

TEST_F(NotificationManagerTest, ReturningFromTheBackgroundDoesNotScheduleASecondSet) {
    StartManager(3, 6, 2);
    RunFor(3);
    world->NotifyPause(true);
    world->NotifyPause(false);
    RunFor(3);
    EXPECT_EQ(reminders->Pending().size(), 4u);
}

TEST_F(NotificationManagerTest, APermissionGivenLaterIsUsedOnTheNextReturn) {
    // Replaces the granting device from SetUp, and must do so before the manager starts and asks.
    UseDevice(false);
    StartManager(3, 6, 0);
    RunFor(3);
    EXPECT_TRUE(reminders->Pending().empty());

    UseDevice(true); // the player says yes in the system's settings
    world->NotifyPause(true);
    world->NotifyPause(false);
    RunFor(3);
    // Coming back made the manager try again: an hourly count of 3 gives two reminders, and zero
    // days add none.
    EXPECT_EQ(reminders->Pending().size(), 2u);
}

} // namespace
} // namespace hr
