#pragma once

// A web requester that sends nothing off the machine, for playtests and for runs without a network:
// every request gets the reply it is set to give, on the next frame. The reply can be changed at any
// time (from any thread), so a scenario can cut the connection and restore it.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/WebRequest.h"

namespace hr {

class StandInWebRequester final : public WebRequester {
public:
    using PostToMain = std::function<void(std::function<void()>)>;

    enum class Outcome { Answer, NoConnection, TimeOut };
    struct Reply {
        Outcome outcome = Outcome::Answer;
        int statusCode = 200;
        std::string body;
    };

    StandInWebRequester(PostToMain post, Reply reply);

    void SetReply(Reply reply);
    // The addresses asked for so far, oldest first.
    std::vector<std::string> Asked() const;

private:
    void Start(std::string url, float timeoutSeconds, Ref<Referable> owner, Callback done) override;

    PostToMain post_;
    mutable std::mutex mutex_;
    Reply reply_;
    std::vector<std::string> asked_;
};

} // namespace hr
