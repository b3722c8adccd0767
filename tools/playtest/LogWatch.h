#pragma once

// Collects every log line at warning level or above, for the playtest to judge, each led by its level
// ("[warning] ", "[error] ").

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
        if (msg.level < spdlog::level::warn) return;
        std::string line = msg.level == spdlog::level::warn ? "[warning] " : "[error] ";
        line.append(msg.payload.begin(), msg.payload.end());
        lines_.push_back(std::move(line));
    }
    void flush_() override {}

private:
    std::vector<std::string> lines_;
};

LogWatch& TheLogWatch();

} // namespace hr::playtest
