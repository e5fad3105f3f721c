#include "services/ConfigManager.h"

#include <variant>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "services/util/Texts.h"

namespace {

using Field = std::variant<Color ConfigManager::*, std::string ConfigManager::*>;

const std::map<std::string_view, Field> WELL_KNOWN_KEYS{
    {"DEFAULT_TEXTCOLOR", &ConfigManager::DEFAULT_TEXTCOLOR},
    {"BACKGROUND_STANDARD_COLOR", &ConfigManager::BACKGROUND_STANDARD_COLOR},
    {"COLOR_GOAL_HUMAN", &ConfigManager::COLOR_GOAL_HUMAN},
    {"COLOR_GOAL_STANDARD_TEXT", &ConfigManager::COLOR_GOAL_STANDARD_TEXT},
    {"COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT", &ConfigManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT},
    {"COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT", &ConfigManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT},
    {"COLOR_GOAL_STANDARD_BACKGROUND", &ConfigManager::COLOR_GOAL_STANDARD_BACKGROUND},
    {"COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND", &ConfigManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND},
    {"COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND", &ConfigManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND},
    {"COLOR_OBSCURE_LIST_LIGHT", &ConfigManager::COLOR_OBSCURE_LIST_LIGHT},
    {"COLOR_OBSCURE_LIST_DARK", &ConfigManager::COLOR_OBSCURE_LIST_DARK},
    {"COLOR_OBSCURE_LIST_PROMOTION", &ConfigManager::COLOR_OBSCURE_LIST_PROMOTION},
    {"COLOR_OBSCURE_LIST_RELEGATION", &ConfigManager::COLOR_OBSCURE_LIST_RELEGATION},
    {"COLOR_COACH_HUMAN", &ConfigManager::COLOR_COACH_HUMAN},
    {"COLOR_COACH_STANDARD", &ConfigManager::COLOR_COACH_STANDARD},
    {"COLOR_CLOCK_BEFORE_MATCH", &ConfigManager::COLOR_CLOCK_BEFORE_MATCH},
    {"COLOR_CLOCK_NORMAL", &ConfigManager::COLOR_CLOCK_NORMAL},
    {"COLOR_CLOCK_ENDING", &ConfigManager::COLOR_CLOCK_ENDING},
    {"COLOR_CLOCK_FINISHED", &ConfigManager::COLOR_CLOCK_FINISHED},
    {"COLOR_STADIUM_FULL", &ConfigManager::COLOR_STADIUM_FULL},
    {"COLOR_STADIUM_EMPTY", &ConfigManager::COLOR_STADIUM_EMPTY},
    {"COLOR_GOALS_FIRST_LEG", &ConfigManager::COLOR_GOALS_FIRST_LEG},
    {"MENUITEM_TITLE_FONT", &ConfigManager::MenuItem_Title_Font},
    {"MENUITEM_TITLE_TEXTCOLOR", &ConfigManager::MenuItem_Title_TextColor},
    {"MENUITEM_TITLE_BACKGROUNDCOLOR", &ConfigManager::MenuItem_Title_BackgroundColor},
    {"MENUITEM_STANDARD_FONT", &ConfigManager::MenuItem_Standard_Font},
    {"MENUITEM_STANDARD_TEXTCOLOR", &ConfigManager::MenuItem_Standard_TextColor},
    {"MENUITEM_STANDARD_BACKGROUNDCOLOR", &ConfigManager::MenuItem_Standard_BackgroundColor},
    {"MENUITEM_HIGHLIGHT_FONT", &ConfigManager::MenuItem_Highlight_Font},
    {"MENUITEM_HIGHLIGHT_TEXTCOLOR", &ConfigManager::MenuItem_Highlight_TextColor},
    {"MENUITEM_HIGHLIGHT_BACKGROUNDCOLOR", &ConfigManager::MenuItem_Highlight_BackgroundColor},
    {"MENUITEM_DISABLED_FONT", &ConfigManager::MenuItem_Disabled_Font},
    {"MENUITEM_DISABLED_TEXTCOLOR", &ConfigManager::MenuItem_Disabled_TextColor},
    {"MENUITEM_DISABLED_BACKGROUNDCOLOR", &ConfigManager::MenuItem_Disabled_BackgroundColor},
    {"MENUITEM_CANCEL_FONT", &ConfigManager::MenuItem_Cancel_Font},
    {"MENUITEM_CANCEL_TEXTCOLOR", &ConfigManager::MenuItem_Cancel_TextColor},
    {"MENUITEM_CANCEL_BACKGROUNDCOLOR", &ConfigManager::MenuItem_Cancel_BackgroundColor},
    {"MATCHEVENT_HOME_COLOR", &ConfigManager::MatchEvent_Home_Color},
    {"MATCHEVENT_AWAY_COLOR", &ConfigManager::MatchEvent_Away_Color},
};

bool IsReference(const std::string& value) {
    return value.starts_with('#');
}

}  // namespace

ConfigManager::ConfigManager() : ConfigManager(Resources::Join("style")) {}

std::string ConfigManager::Resolve(std::string value) const {
    // A chain longer than the table has gone round in a circle.
    for (std::size_t step = 0; IsReference(value) && step < configDictionary.size(); ++step) {
        const auto entry = configDictionary.find(value);
        if (entry == configDictionary.end()) {
            break;
        }
        value = entry->second;
    }
    return value;
}

std::optional<std::string> ConfigManager::Find(const std::string& key) const {
    const auto entry = configDictionary.find(key);
    return entry == configDictionary.end() ? std::nullopt : std::optional(Resolve(entry->second));
}

void ConfigManager::ParseConfigFile(std::string_view configFile) {
    std::vector<std::string> keysInOrder;
    int number = 0;
    for (const std::string& rawLine : Text::Split(configFile, '\n')) {
        ++number;
        const std::string line = Util::TrimEndCrLf(rawLine);
        if (line.empty() || line.starts_with(';')) {
            continue;
        }
        const std::vector<std::string> pieces = Text::Split(line, ':');
        if (pieces.size() != 2) {
            Log::Warning("1003: Invalid line (nr {0}) in config file ignored: {1}", number, line);
        } else if (AddEntry(pieces[0], pieces[1], line)) {
            keysInOrder.push_back(pieces[0]);
        }
    }
    for (const std::string& key : keysInOrder) {
        ApplyWellKnownKey(key);
    }
}

bool ConfigManager::AddEntry(const std::string& key, const std::string& value, const std::string& line) {
    if (configDictionary.contains(key)) {
        Log::Warning("1004: configDictionary already contains key {0}. Ignoring new entry at line {1}", key, line);
        return false;
    }
    const std::string resolved = Resolve(value);
    if (IsReference(resolved)) {
        Log::Warning("1005: No entry found in configDictionary for key {0}. Line {1} not processed.", resolved, line);
    }
    configDictionary.emplace(key, resolved);
    return true;
}

void ConfigManager::ApplyWellKnownKey(const std::string& key) {
    const std::string value = Resolve(configDictionary.at(key));
    if (IsReference(value)) {
        Log::Info("Key not found: {0}", value);
        return;
    }
    const auto known = WELL_KNOWN_KEYS.find(Text::ToUpper(Text::Trim(key)));
    if (known == WELL_KNOWN_KEYS.end()) {
        return;
    }
    if (const auto* font = std::get_if<std::string ConfigManager::*>(&known->second)) {
        this->** font = value;
        return;
    }
    try {
        this->*std::get<Color ConfigManager::*>(known->second) = Util::ParseColor(value);
    } catch (const std::invalid_argument&) {
        Log::Error("Error applying color. DataManager.ParseConfigFile(). Key={0}; value={1}", known->first, value);
    }
}
