#pragma once

// Fetching a web address in the background, as the connectivity watch does. The answer comes back on
// the main thread, and only while the one who asked still exists: an answer for a destroyed owner is
// dropped, so no callback reaches freed memory.

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace hr {

struct WebResponse {
    int statusCode = 0; // the HTTP status; 0 when no answer came
    std::string body;
    std::string error;     // why no answer came (no connection, bad address, ...); empty when one came
    bool timedOut = false; // the time limit ran out first (`error` says so too)

    // A whole answer that is not an HTTP error: what the game counts as a working connection.
    bool Succeeded() const { return error.empty() && statusCode >= 200 && statusCode < 400; }
};

class WebRequester {
public:
    using Callback = std::function<void(const WebResponse&)>;

    virtual ~WebRequester() = default;

    // Sends a GET to `url` (http or https). After `timeoutSeconds` (none when 0 or less) it gives up and
    // answers with `timedOut`. `done` runs on the main thread while `owner` is alive.
    void Get(std::string url, float timeoutSeconds, Ref<Referable> owner, Callback done) {
        Start(std::move(url), timeoutSeconds, owner, std::move(done));
    }

    template <typename T>
    void Get(std::string url, float timeoutSeconds, T* owner, void (T::*method)(const WebResponse&)) {
        Get(std::move(url), timeoutSeconds, Ref<Referable>(owner),
            [owner, method](const WebResponse& response) { (owner->*method)(response); });
    }

protected:
    virtual void Start(std::string url, float timeoutSeconds, Ref<Referable> owner, Callback done) = 0;
};

} // namespace hr
