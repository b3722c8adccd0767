/*
 * Runs web requests on one worker thread through curl's multi interface. Start packs a request
 * into a Transfer and queues it under a mutex; the worker picks it up, drives it beside the others
 * and posts the answer through PostToMain. The callback runs in that posted work, after a check
 * that the owner still exists. Destroying the requester stops the thread and drops unfinished
 * requests without an answer.
 */
#include "platform/desktop/CurlWebRequester.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/scene/World.h"

namespace hr {

namespace {

constexpr long MaxRedirects = 8;

// Curl holds raw pointers to this object and its errorText, so it must keep its address while the
// transfer runs; it is therefore passed around by unique_ptr.
struct Transfer {
    std::string url;
    float timeoutSeconds = 0;
    Ref<Referable> owner;
    WebRequester::Callback done;
    WebResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* easy = nullptr;
};

// Curl calls this for each piece of the body. Returning a number other than the bytes received
// would make it abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    static_cast<Transfer*>(transfer)->response.body.append(data, size * count);
    return size * count;
}

void InitialiseCurlOnce() {
    // Curl's global setup is needed once per process, however many requesters are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

class CurlWebRequester::Worker {
public:
    explicit Worker(PostToMain post) : post_(std::move(post)), multi_(curl_multi_init()) {
        // The thread starts in the constructor's body, when every member it uses has been
        // initialised.
        thread_ = std::thread([this] { Run(); });
    }

    // The wakeup ends a poll that could otherwise last up to a second. Only after the join may
    // this thread touch active_, and the easy handles must leave the multi handle before it is
    // cleaned up.
    ~Worker() {
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        for (auto& transfer : active_) {
            curl_multi_remove_handle(multi_, transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
        curl_multi_cleanup(multi_);
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(queueMutex_);
            queued_.push_back(std::move(transfer));
        }
        // curl_multi_wakeup may be called from another thread while the worker polls.
        curl_multi_wakeup(multi_);
    }

private:
    void Run() {
        while (!stopping_) {
            StartQueued();
            int running = 0;
            curl_multi_perform(multi_, &running);
            FinishDone();
            // A wakeup sent before the poll begins makes it return at once, so a request queued
            // after StartQueued is not left waiting for the full second.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
    }

    void StartQueued() {
        std::vector<std::unique_ptr<Transfer>> starting;
        {
            std::lock_guard lock(queueMutex_);
            // Swapping keeps the lock short: Add never waits for the curl setup below.
            starting.swap(queued_);
        }
        for (auto& transfer : starting) {
            CURL* easy = curl_easy_init();
            transfer->easy = easy;
            curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            // Redirects are limited too, so a web page cannot lead the request to another kind of
            // address.
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
            // Keeps curl from using signals for timeouts, which do not suit a program with several
            // threads.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
            // 2.5 seconds becomes 2500 milliseconds.
            if (transfer->timeoutSeconds > 0)
                curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer->timeoutSeconds * 1000));
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
            curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
            curl_multi_add_handle(multi_, easy);
            // Moving the unique_ptr leaves the Transfer in place, so the pointers given to curl
            // stay valid.
            active_.push_back(std::move(transfer));
        }
    }

    void FinishDone() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // The message is no longer valid once its handle is removed, so the handle and result
            // are copied first.
            CURLcode result = message->data.result;
            auto it = std::find_if(active_.begin(), active_.end(), [&](auto& t) { return t->easy == easy; });
            std::unique_ptr<Transfer> transfer = std::move(*it);
            active_.erase(it);

            WebResponse& response = transfer->response;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            // An HTTP error is still a finished transfer: a 404 arrives with its status and body
            // and an empty `error`.
            if (result == CURLE_OK) {
                response.statusCode = static_cast<int>(status);
            } else {
                response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
                response.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result);
                // A transfer cut short may have delivered part of the body, which is not passed
                // on.
                response.body.clear();
            }
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);

            post_([owner = transfer->owner, done = std::move(transfer->done), response = std::move(response)] {
                // The owner is tested when the posted work runs, as it may be destroyed after the
                // post.
                if (owner) done(response);
            });
        }
    }

    PostToMain post_;
    CURLM* multi_;
    std::atomic<bool> stopping_ = false;
    std::mutex queueMutex_;
    std::vector<std::unique_ptr<Transfer>> queued_;
    std::vector<std::unique_ptr<Transfer>> active_; // touched by the worker thread only
    std::thread thread_;
};

CurlWebRequester::CurlWebRequester(PostToMain post) {
    // Must come before the Worker, whose constructor already creates a curl handle.
    InitialiseCurlOnce();
    worker_ = std::make_unique<Worker>(std::move(post));
}

// The world is captured by reference and must outlive the worker thread.
CurlWebRequester::CurlWebRequester(World& world)
    : CurlWebRequester([&world](std::function<void()> work) { world.Post(std::move(work)); }) {}

CurlWebRequester::~CurlWebRequester() = default;

void CurlWebRequester::Start(std::string url, float timeoutSeconds, Ref<Referable> owner, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->timeoutSeconds = timeoutSeconds;
    transfer->owner = owner;
    transfer->done = std::move(done);
    worker_->Add(std::move(transfer));
}

} // namespace hr
