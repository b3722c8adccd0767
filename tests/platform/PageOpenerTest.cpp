/*
 * Checks which addresses PageOpener::Open passes on to Launch and what it reports otherwise.
 * RecordingOpener replaces the launch step, so no browser starts, and LogCapture counts the errors
 * logged.
 */
#include "platform/PageOpener.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace hr {
namespace {

// Notes the address before answering, so a launch that fails is still recorded and can be told
// apart from an address refused earlier.
struct RecordingOpener final : PageOpener {
    std::vector<std::string> launched;
    bool browserWorks = true;
    bool Launch(const std::string& url) override {
        launched.push_back(url);
        return browserWorks;
    }
};

TEST(PageOpenerTest, OnlyWebAndFileAddressesReachTheBrowser) {
    struct Case {
        const char* url;
        bool opens;
    };
    // Scheme case does not matter, but a bare scheme, a missing one, another scheme or whitespace
    // anywhere is refused.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org/privacy?lang=en#top", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"file:///usr/share/homeroom/privacy.html", true},
        {"", false},
        {"https://", false},
        {"example.org/privacy", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org/", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {" https://example.org/", false},
    };
    for (const Case& c : cases) {
        // A fresh opener and log for each row keep the counts to that one address: either one
        // launch and no error, or no launch and one error.
        RecordingOpener opener;
        testing::LogCapture log;
        EXPECT_EQ(opener.Open(c.url), c.opens) << c.url;
        EXPECT_EQ(opener.launched.size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_EQ(log.Count(spdlog::level::err), c.opens ? 0 : 1) << c.url;
    }
}

TEST(PageOpenerTest, ABrowserThatFailsToStartIsReported) {
    RecordingOpener opener;
    opener.browserWorks = false;
    testing::LogCapture log;
    EXPECT_FALSE(opener.Open("https://example.org/privacy"));
    EXPECT_EQ(log.Count(spdlog::level::err), 1);
}

} // namespace
} // namespace hr
