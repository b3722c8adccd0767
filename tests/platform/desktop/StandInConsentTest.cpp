/*
 * Checks that a player's consent answer lasts from one run to the next, even when keeping it is
 * cut off part way. Answer plays the form with a presenter that replies at once, and Reopened
 * builds a fresh service on the same folder, as a new start of the game would. For the kills, a
 * FaultyFileSystem stops the work at a chosen step and the test moves that step along.
 */
#include "platform/desktop/StandInConsent.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include <gtest/gtest.h>

#include "platform/FaultyFileSystem.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace hr {
namespace {

namespace fs = std::filesystem;

class StandInConsentTest : public ::testing::Test {
protected:
    testing::TempFolder temp{"consent"};
    const fs::path& folder = temp.path;

    // Shows the form and answers it at once; returns once the service has kept the answer.
    static void Answer(StandInConsent& service, bool personalised) {
        service.SetPresenter(
            [personalised](StandInConsent::FormKind, std::function<void(bool)> answer) { answer(personalised); });
        std::promise<void> dismissed;
        service.ShowForm([&dismissed](std::optional<ConsentError>) { dismissed.set_value(); });
        // A failed ASSERT here leaves only this helper; the test that called it goes on.
        ASSERT_EQ(dismissed.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    }
    std::optional<bool> Reopened() {
        return StandInConsent(std::make_shared<PosixFileSystem>(), folder, {}).RememberedAnswer();
    }
};

TEST_F(StandInConsentTest, AKillWhileKeepingTheAnswerLeavesTheOldAnswerOrTheNew) {
    {
        StandInConsent first(std::make_shared<PosixFileSystem>(), folder, {});
        Answer(first, false);
    }
    ASSERT_EQ(Reopened(), false);
    bool sawNew = false;
    // Early kills should leave false and late ones true. sawNew makes sure that the range reaches
    // a step where the new answer is kept; otherwise the loop would prove only half of the rule.
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        auto files = std::make_shared<testing::FaultyFileSystem>();
        files->killAt = step;
        {
            StandInConsent service(files, folder, {});
            Answer(service, true);
        }
        testing::LogCapture log;
        const std::optional<bool> kept = Reopened();
        ASSERT_TRUE(kept.has_value()) << "the answer was lost";
        EXPECT_EQ(log.Count(spdlog::level::warn), 0) << "the kept answer was damaged";
        sawNew = sawNew || *kept;
        // Back to the old answer for the next kill.
        StandInConsent again(std::make_shared<PosixFileSystem>(), folder, {});
        // If true were left in place, a later kill that kept nothing would still read as the new
        // answer.
        Answer(again, false);
    }
    EXPECT_TRUE(sawNew) << "no kill came late enough to keep the new answer";
}

TEST_F(StandInConsentTest, ADamagedAnswerIsReportedAndAskedAgain) {
    std::ofstream(folder / StandInConsent::FileName) << "{\"personalisedAds\": tr";
    testing::LogCapture log;
    // A damaged answer counts as none given, not as a refusal.
    EXPECT_FALSE(Reopened().has_value());
    EXPECT_TRUE(log.Contains(spdlog::level::warn, StandInConsent::FileName));
}

} // namespace
} // namespace hr
