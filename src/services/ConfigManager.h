#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/Instance.h"

/// The style table: the colours, fonts, sizes and icons that give the game its look, read from resources/style/.
/// Widgets look their entries up by key; the entries that screens use most are also offered as fields.
class ConfigManager : public Instance<ConfigManager> {
public:
    /// With the table that the game ships.
    ConfigManager();
    explicit ConfigManager(std::string_view configFile) { ParseConfigFile(configFile); }

    /// The entry with its references followed; nothing when there is no such key.
    std::optional<std::string> Find(const std::string& key) const;

    /// Follows a value that starts with "#" to its end. When that leads nowhere or in a circle, the result still
    /// starts with "#".
    std::string Resolve(std::string value) const;

    std::map<std::string, std::string> configDictionary;  ///< Keys as written.

    Color DEFAULT_TEXTCOLOR;
    Color BACKGROUND_STANDARD_COLOR;
    Color COLOR_GOAL_HUMAN;
    Color COLOR_GOAL_STANDARD_TEXT;
    Color COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT;
    Color COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT;
    Color COLOR_GOAL_STANDARD_BACKGROUND;
    Color COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND;
    Color COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND;
    Color COLOR_OBSCURE_LIST_LIGHT;
    Color COLOR_OBSCURE_LIST_DARK;
    Color COLOR_OBSCURE_LIST_PROMOTION;
    Color COLOR_OBSCURE_LIST_RELEGATION;
    Color COLOR_COACH_HUMAN;
    Color COLOR_COACH_STANDARD;
    Color COLOR_CLOCK_BEFORE_MATCH;
    Color COLOR_CLOCK_NORMAL;
    Color COLOR_CLOCK_ENDING;
    Color COLOR_CLOCK_FINISHED;
    Color COLOR_STADIUM_FULL;
    Color COLOR_STADIUM_EMPTY;
    Color COLOR_GOALS_FIRST_LEG;
    std::string MenuItem_Title_Font;
    Color MenuItem_Title_TextColor;
    Color MenuItem_Title_BackgroundColor;
    std::string MenuItem_Standard_Font;
    Color MenuItem_Standard_TextColor;
    Color MenuItem_Standard_BackgroundColor;
    std::string MenuItem_Highlight_Font;
    Color MenuItem_Highlight_TextColor;
    Color MenuItem_Highlight_BackgroundColor;
    std::string MenuItem_Disabled_Font;
    Color MenuItem_Disabled_TextColor;
    Color MenuItem_Disabled_BackgroundColor;
    std::string MenuItem_Cancel_Font;
    Color MenuItem_Cancel_TextColor;
    Color MenuItem_Cancel_BackgroundColor;
    Color MatchEvent_Home_Color;
    Color MatchEvent_Away_Color;

private:
    void ParseConfigFile(std::string_view configFile);
    bool AddEntry(const std::string& key, const std::string& value, const std::string& line);
    void ApplyWellKnownKey(const std::string& key);
};
