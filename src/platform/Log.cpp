/*
 * Passes each message to the subscribers of one shared signal; printing to the console is just one
 * such subscription.
 */
#include "platform/Log.h"

#include <cstdio>

#include "platform/Enums.h"

namespace Log {

Signal<Level, const std::string&>& Written() {
    // Made on first use, so logging works even during static initialisation.
    static Signal<Level, const std::string&> written;
    return written;
}

void Write(Level level, const std::string& message) {
    Written().Raise(level, message);
}

Subscription PrintToConsole(Level lowest) {
    return Written().Subscribe([lowest](Level level, const std::string& message) {
        if (level >= lowest) {
            std::fputs(fmt::format("{0}: {1}\n", EnumName(level), message).c_str(), stderr);
        }
    });
}

}  // namespace Log
