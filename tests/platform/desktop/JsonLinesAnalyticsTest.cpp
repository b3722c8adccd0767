/*
 * Sends events through JsonLinesAnalytics into a temporary folder and reads the files back as one
 * JSON object per line. The fixture's post function only collects work in `posted`, so a test
 * decides when that work runs. Together the tests cover the words written, the move to an .old
 * file at the size limit, the start after a line that was cut short, and remote values that can be
 * read only once the posted work has run.
 */
#include "platform/desktop/JsonLinesAnalytics.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace hr {
namespace {

class JsonLinesAnalyticsTest : public ::testing::Test {
protected:
    testing::TempFolder temp{"analytics"};
    // Refers into temp, which therefore has to be declared before it.
    const std::filesystem::path& folder = temp.path;
    std::vector<std::function<void()>> posted;

    // The result is built straight in the caller's variable, so no analytics object is copied or
    // moved on the way out.
    JsonLinesAnalytics Make(JsonLinesAnalytics::Config config = {}) {
        return JsonLinesAnalytics(folder, std::move(config),
                                  [this](std::function<void()> f) { posted.push_back(std::move(f)); });
    }
    static std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        // parse throws on anything that is not whole JSON, so a damaged line fails the test by
        // itself.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(JsonLinesAnalyticsTest, EachEventIsOneLineInPlainWords) {
    auto analytics = Make();
    analytics.DesignEvent("Activity:QuestionAnswer:Started");
    analytics.ProgressionEvent(ProgressionStatus::Start, "Activity", "1");
    analytics.ResourceEvent(ResourceFlow::Sink, "Cash", 500, "UnlockClassRoom", "Cash");
    analytics.AdEvent(AdAction::FailedShow, AdType::Interstitial, "Applovin Max", "Applovin Max", AdError::NoFill);

    // Read while analytics is still alive, so the events must have reached the file without
    // waiting for its destructor.
    auto lines = Lines(folder / JsonLinesAnalytics::FileName);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"event", "design"}, {"name", "Activity:QuestionAnswer:Started"}}));
    EXPECT_EQ(lines[1]["status"], "Start");
    EXPECT_EQ(lines[1]["second"], "1");
    EXPECT_EQ(lines[2]["flow"], "Sink");
    EXPECT_EQ(lines[2]["amount"], 500);
    EXPECT_EQ(lines[2]["itemType"], "UnlockClassRoom");
    EXPECT_EQ(lines[3]["action"], "FailedShow");
    EXPECT_EQ(lines[3]["type"], "Interstitial");
    EXPECT_EQ(lines[3]["error"], "NoFill");
}

TEST_F(JsonLinesAnalyticsTest, AFullFileIsSetAsideSoTheLogStaysWithinTwiceItsLimit) {
    JsonLinesAnalytics::Config config;
    config.fileLimitBytes = 400;
    auto analytics = Make(config);
    // Written without spaces, a line such as {"event":"design","name":"Quit:Show:199"} takes 42
    // bytes with its newline, so 400 bytes hold nine of them and 200 events fill the file many
    // times over.
    for (int i = 0; i < 200; ++i) analytics.DesignEvent("Quit:Show:" + std::to_string(i));

    auto file = folder / JsonLinesAnalytics::FileName;
    auto old = folder / (std::string(JsonLinesAnalytics::FileName) + ".old");
    EXPECT_LE(std::filesystem::file_size(file), 400u);
    EXPECT_LE(std::filesystem::file_size(old), 400u);
    // The newest event is kept, whole.
    EXPECT_EQ(Lines(file).back()["name"], "Quit:Show:199");
    EXPECT_FALSE(Lines(old).empty());
}

TEST_F(JsonLinesAnalyticsTest, ALineCutShortByAKillDoesNotSwallowTheNextRunsFirstLine) {
    const auto file = folder / JsonLinesAnalytics::FileName;
    // What a killed run leaves: one whole line, then a second without its closing quote, brace or
    // newline. The temporary stream closes at the end of the statement, before Make opens the
    // folder.
    std::ofstream(file, std::ios::binary) << R"({"event":"design","name":"Splash:Show"})"
                                          << "\n"
                                          << R"({"event":"design","na)";
    auto analytics = Make();
    analytics.DesignEvent("Gameplay:Show");
    analytics.DesignEvent("Gameplay:Walk");

    // Read as plain text, since Lines() would throw on the cut line. Four lines mean that a
    // newline was put after the cut one before the first new event.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "Splash:Show");
    EXPECT_TRUE(nlohmann::json::parse(lines[1], nullptr, false).is_discarded()) << "the cut line stays as it was";
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "Gameplay:Show");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["name"], "Gameplay:Walk");
}

TEST_F(JsonLinesAnalyticsTest, TheSettingsRemoteValuesArriveOnTheMainThreadAfterStart) {
    auto config = JsonLinesAnalytics::ConfigFrom(
        nlohmann::json::parse(R"({"remoteConfig": {"AdsDelay": "60", "IsInternetOn": 0}, "fileLimitBytes": 2048})"));
    EXPECT_EQ(config.fileLimitBytes, 2048u);
    auto analytics = Make(config);
    int updates = 0;
    // The plus turns the lambda into a plain function pointer, so a listener without an owner is
    // registered next to one that has an owner.
    analytics.RemoteConfigUpdated.Add(+[] {});
    struct Counter : Referable {
        int* n;
        void Count() { ++*n; }
    } counter;
    counter.n = &updates;
    analytics.RemoteConfigUpdated.Add(&counter, &Counter::Count);

    analytics.Initialize();
    // Initialize only posts the update. Until the test runs posted[0], no listener is called and
    // no value can be read.
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(analytics.RemoteValue("AdsDelay"));
    ASSERT_EQ(posted.size(), 1u);
    posted[0]();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(analytics.RemoteValue("AdsDelay"), "60");
    // The setting was the number 0; remote values are handed out as text.
    EXPECT_EQ(analytics.RemoteValue("IsInternetOn"), "0");
    EXPECT_FALSE(analytics.RemoteValue("Missing"));
}

} // namespace
} // namespace hr
