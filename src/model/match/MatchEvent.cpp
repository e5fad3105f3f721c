/*
 * Turns a match event into the text of a report row: the score, the player with his minute, or the
 * outcome of a shoot-out kick. On request the text is escaped and wrapped in a font tag with the
 * colour of the home or the away side.
 */
#include "model/match/MatchEvent.h"

#include "model/player/Player.h"
#include "platform/Enums.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "services/ConfigManager.h"
#include "services/LanguageController.h"

namespace {

// A range test that leans on the order of the enum: the shoot-out goal and the misses must stay
// next to each other. PenaltyGoalInMatch lies just before the range and does not count.
bool IsShootoutResult(MatchEventType type) {
    return type >= MatchEventType::PenaltyGoalShootout && type <= MatchEventType::PenaltyPost;
}

std::string InSideColor(const std::string& text, bool isHome) {
    const ConfigManager& style = *ConfigManager::instance;
    const Color color = isHome ? style.MatchEvent_Home_Color : style.MatchEvent_Away_Color;
    // Scales a colour share to a byte: 0.2 becomes 51, written as 33 in hex, and 1.0 becomes 255,
    // written as FF.
    const auto byte = [](float share) { return RoundToInt(share * 255); };
    // Ampersands have to go first. The other way round, the "&lt;" made from "<" would itself be
    // turned into "&amp;lt;".
    const std::string escaped = Text::Replace(Text::Replace(text, "&", "&amp;"), "<", "&lt;");
    return fmt::format("<font color=\"#{0:02X}{1:02X}{2:02X}\">{3}</font>", byte(color.r), byte(color.g), byte(color.b),
                       escaped);
}

}  // namespace

bool MatchEvent::ShowGoals() const {
    return eventType == MatchEventType::Goal || eventType == MatchEventType::PenaltyGoalInMatch ||
           IsShootoutResult(eventType);
}

bool MatchEvent::Printable() const {
    return eventType != MatchEventType::PlayerOut && eventType != MatchEventType::PlayerIn;
}

std::string MatchEvent::GetGoalsDescription(bool useEventColorCodes) const {
    const std::string text = Translate("MATCH_RESULT", goalsHome, goalsAway);
    return useEventColorCodes ? InSideColor(text, isHome) : text;
}

std::string MatchEvent::GetTextDescription(bool useEventColorCodes, bool includeGameTime) const {
    std::string text;
    if (IsShootoutResult(eventType)) {
        text = GetKickDescription(eventType);
    } else if (eventType == MatchEventType::PenaltyPlayer) {
        text = fmt::format("{0}...", player->Name());
    } else if (!IsEnumValue(eventType)) {
        // A value outside the enum, which a cast or a loaded file can bring, is shown as its bare
        // number.
        text = std::to_string(static_cast<int>(eventType));
    } else {
        text = includeGameTime ? fmt::format("{0} {1}'", player->Name(), gameTime) : player->Name();
    }
    return useEventColorCodes ? InSideColor(text, isHome) : text;
}

// The text key is built from the name of the enum value in upper case, so renaming a value also
// changes the key that is looked up.
std::string MatchEvent::GetKickDescription(MatchEventType result) {
    return Translate("MATCHEVENT_" + Text::ToUpper(EnumName(result)));
}
