/*
 * Hooks a sink of its own into spdlog's default logger for as long as a LogCapture lives. Log
 * calls append to the sink's list, and `Lines` copies that list under a lock for `Count` and
 * `Contains` to search. The logger's list of sinks is changed without a lock, so create and
 * destroy the object while no other thread logs.
 */
#pragma once

// Collects what the game logs while a test runs, so a test can tell that a fault was reported.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace hr::testing {

class LogCapture {
public:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
    };

    // The logger and this object share the sink. The destructor finds it again by pointer, so the
    // default logger must still be the same one by then.
    LogCapture() : sink_(std::make_shared<Sink>()) { spdlog::default_logger()->sinks().push_back(sink_); }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        std::erase(sinks, sink_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const {
        std::lock_guard lock(sink_->linesMutex);
        return sink_->lines;
    }
    // Lines at this level or above.
    int Count(spdlog::level::level_enum atLeast) const {
        int count = 0;
        // Levels compare by severity, so asking for `err` counts critical lines too.
        for (const Line& line : Lines()) count += line.level >= atLeast ? 1 : 0;
        return count;
    }
    // Matches the level exactly, unlike `Count`: a critical line is not found under `err`.
    bool Contains(spdlog::level::level_enum level, const std::string& part) const {
        for (const Line& line : Lines())
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        return false;
    }

private:
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        // The base class locks its own mutex around `sink_it_`; this one also keeps out `Lines`,
        // which reads from outside the sink.
        mutable std::mutex linesMutex;
        std::vector<Line> lines;
        void sink_it_(const spdlog::details::log_msg& message) override {
            std::lock_guard lock(linesMutex);
            // The payload is only a view of the message's buffer, so the text is copied.
            lines.push_back({message.level, std::string(message.payload.begin(), message.payload.end())});
        }
        void flush_() override {}
    };
    std::shared_ptr<Sink> sink_;
};

} // namespace hr::testing
