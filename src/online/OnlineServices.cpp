/*
 * Writes each recorded analytics event to the log as one line of name and key=value pairs, through
 * a subscription kept in OnlineServices.
 */
#include "online/OnlineServices.h"

#include "platform/Analytics.h"
#include "platform/Log.h"

namespace {

void LogEvent(const std::string& name, const Analytics::Data& data) {
    std::string line = "Analytics: " + name;
    for (const auto& [key, value] : data) {
        line += fmt::format(" {0}={1}", key, value);
    }
    Log::Info("{0}", line);
}

}  // namespace

OnlineServices::OnlineServices() : analyticsToLog(Analytics::recorded.Subscribe(LogEvent)) {}
