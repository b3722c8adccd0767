#include "platform/SettingValue.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace hr {
namespace {

// A hand-edited settings file can put any kind of value anywhere; the reader keeps its default and
// says which setting it passed over.
TEST(SettingValue, AValueOfAnotherKindIsReportedAndTheDefaultUsed) {
    const nlohmann::json section = {{"flag", "yes"},  {"seconds", "soon"}, {"count", true},
                                    {"name", 12},     {"nested", 3},       {"good", 2.5},
                                    {"list", {1, 2}}, {"on", false},       {"text", "fine"}};
    testing::LogCapture log;
    EXPECT_EQ(SettingOr(section, "flag", true), true);
    EXPECT_EQ(SettingOr(section, "seconds", 0.3f), 0.3f);
    EXPECT_EQ(SettingOr(section, "count", 4), 4);
    EXPECT_EQ(SettingOr(section, "name", std::string("n")), "n");
    EXPECT_EQ(SettingOr(section, "list", 1.0), 1.0);
    EXPECT_TRUE(SettingSection(section, "nested").empty());
    EXPECT_EQ(log.Count(spdlog::level::warn), 6);
    for (const char* key : {"\"flag\"", "\"seconds\"", "\"count\"", "\"name\"", "\"list\"", "\"nested\""})
        EXPECT_TRUE(log.Contains(spdlog::level::warn, key)) << key;

    // The right kinds read, and what is missing or not a section falls back without a word.
    EXPECT_EQ(SettingOr(section, "good", 0.0f), 2.5f);
    EXPECT_EQ(SettingOr(section, "good", 0), 2);
    EXPECT_EQ(SettingOr(section, "on", true), false);
    EXPECT_EQ(SettingOr(section, "text", std::string()), "fine");
    EXPECT_EQ(SettingOr(section, "missing", 7), 7);
    EXPECT_EQ(SettingOr(nlohmann::json(5), "flag", 7), 7);
    EXPECT_EQ(log.Count(spdlog::level::warn), 6);
}

} // namespace
} // namespace hr
