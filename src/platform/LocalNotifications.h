#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Instance.h"

/// Notices that appear outside the game's window, through the desktop's notification service where there is one.
/// Those still to come end with the game, so every start begins with none.
class LocalNotifications : public Instance<LocalNotifications> {
public:
    static constexpr const char* timeNotPlayedChannelId = "1";

    LocalNotifications() { RegisterChannel(timeNotPlayedChannelId, "Time not Played", "For Generic notifications"); }

    void RegisterChannel(const std::string& id, std::string name, std::string description) {
        channels[id] = {std::move(name), std::move(description)};
    }

    /// Nothing is shown on a channel that was never registered.
    void ScheduleLocalNotification(const std::string& channelId, std::string title, std::string description,
                                   double timeInSeconds);

private:
    struct Channel {
        std::string name;
        std::string description;
    };

    std::map<std::string, Channel> channels;
    std::shared_ptr<void> timers;  ///< Real time: a notice is due while the game is paused, too.
};
