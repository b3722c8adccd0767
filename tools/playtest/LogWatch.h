#pragma once

// Collects every log line at warning level or above, for the playtest to judge.

#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>

namespace hr::playtest {

class LogWatch : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (msg.level >= spdlog::level::warn) lines_.emplace_back(msg.payload.begin(), msg.payload.end());
    }
    void flush_() override {}

private:
    std::vector<std::string> lines_;
};

LogWatch& TheLogWatch();

} // namespace hr::playtest
