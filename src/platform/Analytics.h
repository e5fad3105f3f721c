#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Signal.h"

/// Named events about how the game is used. They go to whoever subscribes; the desktop sends them nowhere.
namespace Analytics {

using Data = std::vector<std::pair<std::string, std::string>>;

inline Signal<const std::string&, const Data&> recorded;

inline void CustomEvent(const std::string& name, const Data& data) {
    recorded.Raise(name, data);
}

}  // namespace Analytics
