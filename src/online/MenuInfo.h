#pragma once

#include <string>
#include <string_view>

#include "platform/Routine.h"

/// The line of news that the game server puts on the main menu.
struct MenuInfo {
    std::string caption;  ///< Empty when there is nothing to show.
    std::string link;     ///< Key of the server page that tells more; may be empty.

    static MenuInfo Parse(std::string_view xml);

    /// Asks the server, unless it was asked within `retrieveInfoInterval` and this is not forced. True when the options
    /// `mainMenuInfoTextCaption` and `mainMenuInfoTextLink` have been renewed; a failure is silent and changes nothing.
    static RoutineOf<bool> RetrieveInfo(bool forced);
};
