#pragma once

#include <string>

#include <fmt/core.h>

#include "platform/Signal.h"

/// The developer's log, in plain English. Whoever wants the lines subscribes: the console, the error reporter, tests.
namespace Log {

enum class Level { Info, Warning, Error };

Signal<Level, const std::string&>& Written();

void Write(Level level, const std::string& message);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Prints lines of the given level and above to standard error.
[[nodiscard]] Subscription PrintToConsole(Level lowest);

}  // namespace Log
