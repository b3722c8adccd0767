#pragma once

// An HTTP server on loopback for the network tests, listening on a thread of its own. Routes are added
// before it listens; a route may hold its answer with `Hold` until the server stops.
//
//     struct Server : testing::LoopbackServer {
//         Server() {
//             Get("/hang", [this](const httplib::Request&, httplib::Response& res) { Hold(); ... });
//             Listen();
//         }
//     };

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace hr::testing {

class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Get(const std::string& path, httplib::Server::Handler handler) { server_.Get(path, std::move(handler)); }
    // Takes a free loopback port and answers on it from now on.
    void Listen() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Lets every held answer go and stops listening. A server whose routes read its own fields stops
    // in its destructor, before they go.
    void Stop() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    // From a route: holds its answer until the server stops, or 20 seconds at the most.
    void Hold() {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

} // namespace hr::testing
