/*
 * Drives a CurlWebRequester against an HTTP server on loopback and checks what reaches the owner
 * of each request. The requester hands finished work to a post function; in most tests this fills
 * a MainQueue, and the test thread runs the work itself through RunUntil, taking the part of the
 * game's main loop. Asker records the answer and the thread it came on, so a delivery on the main
 * thread can be told from one made elsewhere. One test posts through a World instead and ticks it
 * until the answer arrives.
 */
#include "platform/desktop/CurlWebRequester.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/scene/World.h"
#include "support/LoopbackServer.h"

namespace hr {
namespace {

using namespace std::chrono_literals;

// The main thread's queue of posted work, as the world keeps it.
class MainQueue {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
        ready_.notify_all();
    }
    // Runs posted work on this thread until `done` holds; false if the deadline passes first.
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds deadline = 10s) {
        // Fixed once before the loop, so several waits in one call share a single deadline instead
        // of each getting a fresh ten seconds.
        auto until = std::chrono::steady_clock::now() + deadline;
        // Checked on this thread between batches, so `done` may read whatever the posted work
        // writes without a lock. If it already holds, the call returns at once and leaves queued
        // work alone.
        while (!done()) {
            std::vector<std::function<void()>> batch;
            {
                std::unique_lock lock(mutex_);
                if (!ready_.wait_until(lock, until, [&] { return !work_.empty(); })) return false;
                // Taken out under the lock but run after it is released: work that posts more work
                // would otherwise lock mutex_ a second time on the same thread.
                batch.swap(work_);
            }
            for (auto& work : batch) work();
        }
        return true;
    }
    std::size_t Pending() {
        std::lock_guard lock(mutex_);
        return work_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::function<void()>> work_;
};

// A server on loopback that answers, fails, or holds a request until the test ends.
class TestServer : public testing::LoopbackServer {
public:
    TestServer() {
        Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            Hold();
            res.set_content("late", "text/plain");
        });
        // Comes last, once all the routes are in place.
        Listen();
    }
};

// Something that asks and may be destroyed before the answer comes.
struct Asker : Referable {
    // Empty until an answer comes, which is what the tests wait on. A failed request fills it too,
    // so having a value does not mean success.
    std::optional<WebResponse> answer;
    std::thread::id answeredOn;
    void OnAnswer(const WebResponse& response) {
        answer = response;
        answeredOn = std::this_thread::get_id();
    }
};

// A loopback port that nothing listens on: taken from the system, then let go.
int UnusedLoopbackPort() {
    // The port stays zero from the braces below, so bind lets the system pick a free one and
    // getsockname reads back which it was. The socket never listens, so a connection to that port
    // is refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class WebRequestTest : public ::testing::Test {
protected:
    MainQueue main;
    TestServer server;
    // Declared last so that it is destroyed first: its post function writes to main, which has to
    // outlive it.
    CurlWebRequester requester{[this](std::function<void()> work) { main.Post(std::move(work)); }};
};

TEST_F(WebRequestTest, AnswersArriveOnTheMainThreadWithStatusAndBody) {
    struct Case {
        const char* path;
        int status;
        const char* body;
        bool succeeded;
    };
    // A 500 or a 404 is still an answer: the status is filled in, error stays empty and only
    // Succeeded() is false. No route exists for /missing, so the server itself gives the 404.
    const Case cases[] = {{"/ok", 200, "hello", true}, {"/fail", 500, "broken", false}, {"/missing", 404, "", false}};
    // Sized once and never grown, because the requester is given the address of each element.
    std::vector<Asker> askers(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        requester.Get(server.Url(cases[i].path), 5, &askers[i], &Asker::OnAnswer);
    ASSERT_TRUE(main.RunUntil(
        [&] { return std::all_of(askers.begin(), askers.end(), [](auto& a) { return a.answer.has_value(); }); }));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].path);
        const WebResponse& answer = *askers[i].answer;
        EXPECT_EQ(askers[i].answeredOn, std::this_thread::get_id());
        EXPECT_EQ(answer.statusCode, cases[i].status);
        EXPECT_EQ(answer.body, cases[i].body);
        EXPECT_TRUE(answer.error.empty()) << answer.error;
        EXPECT_FALSE(answer.timedOut);
        EXPECT_EQ(answer.Succeeded(), cases[i].succeeded);
    }
}

TEST_F(WebRequestTest, AServerThatNeverAnswersTimesOut) {
    Asker asker, patient;
    requester.Get(server.Url("/hang"), 0.3f, &asker, &Asker::OnAnswer);
    // Asked while /hang is still open, to show that one waiting request does not block the next.
    requester.Get(server.Url("/ok"), 5, &patient, &Asker::OnAnswer);
    // The server holds /hang for far longer than this deadline, so only the time limit can end it.
    ASSERT_TRUE(main.RunUntil([&] { return asker.answer.has_value(); }, 10s));
    EXPECT_TRUE(asker.answer->timedOut);
    EXPECT_FALSE(asker.answer->Succeeded());
    EXPECT_FALSE(asker.answer->error.empty());
    EXPECT_EQ(asker.answer->statusCode, 0);
    ASSERT_TRUE(main.RunUntil([&] { return patient.answer.has_value(); }));
    EXPECT_TRUE(patient.answer->Succeeded()) << "a hanging request does not hold up the others";
}

TEST_F(WebRequestTest, NoAnswerIsAFailureWithAReason) {
    const int closedPort = UnusedLoopbackPort();
    // Four ways to get no HTTP answer: a refused connection, text that is no URL, and two schemes
    // other than HTTP. Each must still call back, with a reason in error.
    const std::string urls[] = {"http://127.0.0.1:" + std::to_string(closedPort) + "/", "not a url",
                                "file:///etc/hostname", "ftp://127.0.0.1/"};
    std::vector<Asker> askers(std::size(urls));
    for (std::size_t i = 0; i < std::size(urls); ++i) requester.Get(urls[i], 5, &askers[i], &Asker::OnAnswer);
    ASSERT_TRUE(main.RunUntil(
        [&] { return std::all_of(askers.begin(), askers.end(), [](auto& a) { return a.answer.has_value(); }); }));
    for (std::size_t i = 0; i < std::size(urls); ++i) {
        SCOPED_TRACE(urls[i]);
        EXPECT_FALSE(askers[i].answer->Succeeded());
        EXPECT_FALSE(askers[i].answer->error.empty());
        EXPECT_FALSE(askers[i].answer->timedOut);
        EXPECT_TRUE(askers[i].answer->body.empty()) << "no local file is read";
    }
}

TEST_F(WebRequestTest, AnAnswerForADestroyedOwnerIsDropped) {
    bool called = false;
    Asker witness;
    {
        auto gone = std::make_unique<Asker>();
        // The owner is passed as a Ref next to a lambda, so a wrongly made call would set `called`
        // without touching the destroyed Asker.
        requester.Get(server.Url("/ok"), 5, Ref<Referable>(gone.get()), [&](const WebResponse&) { called = true; });
        requester.Get(server.Url("/ok"), 5, &witness, &Asker::OnAnswer);
        // Let both answers be posted before the owner goes, so the drop happens on the main thread.
        auto until = std::chrono::steady_clock::now() + 10s;
        while (main.Pending() < 2 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
        ASSERT_EQ(main.Pending(), 2u);
    }
    // Both answers were pending, so RunUntil takes them in one batch. Once the witness has its
    // answer the other work has run too, and `called` staying false means it was dropped, not
    // merely late.
    ASSERT_TRUE(main.RunUntil([&] { return witness.answer.has_value(); }));
    EXPECT_FALSE(called);
}

TEST(WebRequesterWorldTest, TheWorldDeliversAnswersAtTheStartOfAFrame) {
    TestServer server;
    World world(std::make_shared<ManualClock>());
    Asker asker;
    CurlWebRequester requester(world);
    requester.Get(server.Url("/ok"), 5, &asker, &Asker::OnAnswer);
    auto until = std::chrono::steady_clock::now() + 10s;
    // The answer is delivered inside TickFixed on this thread, so the loop can read it without a
    // lock.
    while (!asker.answer && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(2ms);
        world.TickFixed(Time::MinFrameSeconds);
    }
    ASSERT_TRUE(asker.answer);
    EXPECT_TRUE(asker.answer->Succeeded());
    EXPECT_EQ(asker.answeredOn, std::this_thread::get_id());
}

TEST(WebRequesterLifetimeTest, DestroyingTheRequesterAbandonsRequestsInFlight) {
    MainQueue main;
    TestServer server;
    Asker asker;
    {
        CurlWebRequester requester([&](std::function<void()> work) { main.Post(std::move(work)); });
        requester.Get(server.Url("/hang"), 0, &asker, &Asker::OnAnswer);
        // Gives the request time to get under way, so the destructor meets one in flight.
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(main.Pending(), 0u) << "no answer is posted after the requester is gone";
    EXPECT_FALSE(asker.answer);
}

} // namespace
} // namespace hr
