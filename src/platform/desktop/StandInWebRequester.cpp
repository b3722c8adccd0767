/*
 * Answers each web request with the currently set reply and records its address, whatever the
 * outcome. The reply is read when the request starts, so a later SetReply does not alter an answer
 * already posted.
 */
#include "platform/desktop/StandInWebRequester.h"

#include <fmt/format.h>

namespace hr {

StandInWebRequester::StandInWebRequester(PostToMain post, Reply reply) : post_(std::move(post)), reply_(reply) {}

void StandInWebRequester::SetReply(Reply reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
}

std::vector<std::string> StandInWebRequester::Asked() const {
    std::lock_guard lock(mutex_);
    return asked_;
}

void StandInWebRequester::Start(std::string url, float timeoutSeconds, Ref<Referable> owner, Callback done) {
    WebResponse response;
    {
        std::lock_guard lock(mutex_);
        asked_.push_back(url);
        switch (reply_.outcome) {
        case Outcome::Answer:
            response.statusCode = reply_.statusCode;
            response.body = reply_.body;
            break;
        case Outcome::NoConnection: response.error = "Could not connect to " + url + " (stand-in)"; break;
        case Outcome::TimeOut:
            response.timedOut = true;
            response.error = fmt::format("No answer within {:g} s (stand-in)", timeoutSeconds);
            break;
        }
    }
    // Posted after the lock is released, so `done` may start another request or change the reply.
    // The owner is tested when the posted call runs, not when the request starts.
    post_([owner, done = std::move(done), response = std::move(response)] {
        if (owner) done(response);
    });
}

} // namespace hr
