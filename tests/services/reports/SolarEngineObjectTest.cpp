/*
 * Checks what the attribution reporter sends, depending on whether the service started and whether
 * the game has run before. StartReporter creates the component, which registers a callback with
 * the recording service; Answer then fires it with a result code and runs a frame. Code 0 is a
 * success, and the first-open events and impressions depend on it.
 */
#include "services/reports/SolarEngineObject.h"

#include <gtest/gtest.h>

#include "core/PreferenceHandler.h"
#include "support/GameServicesFixture.h"
#include "support/RecordingReports.h"

namespace hr {
namespace {

class SolarEngineObjectTest : public testing::GameServicesTest {
protected:
    std::shared_ptr<testing::RecordingReports> reports = std::make_shared<testing::RecordingReports>();

    SolarEngineObject& StartReporter() {
        services.attribution = reports;
        auto& reporter = world->CreateObject("Solar").Add<SolarEngineObject>();
        reporter.appKey = "key";
        Frame();
        return reporter;
    }
    // The service answers from its own thread; the reporter hears it in the next frame.
    void Answer(int code) {
        // Calling an empty callback would throw, so a reporter that never registered one fails
        // here with a clear message.
        ASSERT_TRUE(reports->attributionDone);
        reports->attributionDone(code);
        Frame();
    }
    static AdPaid Interstitial() {
        AdPaid paid;
        paid.micros = 2000;
        return paid;
    }
};

TEST_F(SolarEngineObjectTest, TheFirstRunSendsTheFirstOpenEventsAndLaterRunsDoNot) {
    StartReporter();
    Answer(0);
    EXPECT_EQ(PreferenceHandler::FirstTimeUser(), 1);
    EXPECT_EQ(reports->lines,
              (std::vector<std::string>{"attribution pre-initialise", "attribution custom firstOpen isInit=true",
                                        "attribution first firstAppOpen"}));

    // Clears the world but not the preference store, so the first-run mark set above is still
    // there for the new reporter.
    world->Clear();
    reports->lines.clear();
    StartReporter();
    Answer(0);
    EXPECT_EQ(reports->lines, std::vector<std::string>{"attribution pre-initialise"});
}

TEST_F(SolarEngineObjectTest, ImpressionsAreRecordedOnlyAfterASuccessfulStart) {
    auto& reporter = StartReporter();
    // Comes before any answer and the next one after a failed start; neither impression is
    // recorded, nor sent later.
    reporter.TrackSolarEngineAdImpression(AdType::Interstitial, Interstitial(), MediationPlatform::Admob);
    Answer(3);
    reporter.TrackSolarEngineAdImpression(AdType::Interstitial, Interstitial(), MediationPlatform::Admob);
    EXPECT_EQ(PreferenceHandler::FirstTimeUser(), 0) << "a failed start sends no first-open events";
    EXPECT_EQ(reports->lines, std::vector<std::string>{"attribution pre-initialise"});
}

} // namespace
} // namespace hr
