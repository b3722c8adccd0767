/*
 * Checks a web requester that gives replies set in advance. Its answers are posted to the World,
 * so they reach the asker when Frame() runs and not inside Get, and an owner that is gone by then
 * is skipped.
 */
#include "platform/desktop/StandInWebRequester.h"

#include <gtest/gtest.h>

#include "engine/WorldFixture.h"

namespace hr {
namespace {

struct Asker : Referable {
    // A list, so that a second answer to one request would show up in the count.
    std::vector<WebResponse> answers;
    void OnAnswer(const WebResponse& response) { answers.push_back(response); }
};

class StandInWebRequesterTest : public testing::WorldTest {
protected:
    StandInWebRequester requester{[this](std::function<void()> work) { world.Post(std::move(work)); }, {}};
    Asker asker;
};

TEST_F(StandInWebRequesterTest, EachRequestGetsTheReplyItIsSetToOnTheNextFrame) {
    using Outcome = StandInWebRequester::Outcome;
    requester.Get("https://probe.invalid/", 5, &asker, &Asker::OnAnswer);
    EXPECT_TRUE(asker.answers.empty()) << "an answer is never given inside the call";
    Frame();
    ASSERT_EQ(asker.answers.size(), 1u);
    EXPECT_TRUE(asker.answers[0].Succeeded());

    // A reply belongs to the request made after it. Three requests are queued here before a single
    // frame, and each keeps its own outcome although SetReply is called again in between.
    requester.SetReply({Outcome::NoConnection});
    requester.Get("https://probe.invalid/", 5, &asker, &Asker::OnAnswer);
    requester.SetReply({Outcome::TimeOut});
    requester.Get("https://probe.invalid/", 5, &asker, &Asker::OnAnswer);
    requester.SetReply({Outcome::Answer, 503, "busy"});
    requester.Get("https://probe.invalid/", 5, &asker, &Asker::OnAnswer);
    Frame();
    // One answer from the first frame and three from this one, in the order they were asked.
    ASSERT_EQ(asker.answers.size(), 4u);
    EXPECT_FALSE(asker.answers[1].Succeeded());
    EXPECT_FALSE(asker.answers[1].timedOut);
    EXPECT_TRUE(asker.answers[2].timedOut);
    EXPECT_FALSE(asker.answers[2].Succeeded());
    EXPECT_EQ(asker.answers[3].statusCode, 503);
    EXPECT_EQ(asker.answers[3].body, "busy");
    EXPECT_FALSE(asker.answers[3].Succeeded());
    EXPECT_EQ(requester.Asked().size(), 4u);
}

TEST_F(StandInWebRequesterTest, AnOwnerGoneBeforeTheNextFrameHearsNothing) {
    bool called = false;
    {
        Asker gone;
        requester.Get("https://probe.invalid/", 5, Ref<Referable>(&gone), [&](const WebResponse&) { called = true; });
    }
    Frame();
    EXPECT_FALSE(called);
}

} // namespace
} // namespace hr
