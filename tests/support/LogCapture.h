#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"

/// Collects the warnings and errors that are logged while it lives.
class LogCapture {
public:
    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    std::vector<std::string> lines;
    Subscription subscription = Log::Written().Subscribe([this](Log::Level level, const std::string& message) {
        if (level >= Log::Level::Warning) {
            lines.push_back(message);
        }
    });
};
