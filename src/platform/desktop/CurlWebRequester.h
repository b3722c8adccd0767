#pragma once

// Web requests on libcurl. One worker thread carries every request at once; each answer is handed to
// the main thread through `post` (the world's Post), so the requester must be destroyed before the world.

#include <functional>
#include <memory>

#include "platform/WebRequest.h"

namespace hr {

class World;

class CurlWebRequester final : public WebRequester {
public:
    using PostToMain = std::function<void(std::function<void()>)>;

    explicit CurlWebRequester(PostToMain post);
    // Answers through the world's Post.
    explicit CurlWebRequester(World& world);
    // Abandons requests in flight: their callbacks never run.
    ~CurlWebRequester() override;
    CurlWebRequester(const CurlWebRequester&) = delete;
    CurlWebRequester& operator=(const CurlWebRequester&) = delete;

private:
    void Start(std::string url, float timeoutSeconds, Ref<Referable> owner, Callback done) override;

    class Worker;
    std::unique_ptr<Worker> worker_;
};

} // namespace hr
