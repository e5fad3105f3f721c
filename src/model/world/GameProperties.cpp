/*
 * Prepares the career's general state for a new start and converts its two histories to and from
 * text around a save. BeforeSave also stores the maximum lengths, which AfterLoad needs to rebuild
 * the lists.
 */
#include "model/world/GameProperties.h"

#include "model/competition/Competition.h"
#include "platform/DateTime.h"

namespace {

constexpr int EARLIEST_SEASON = 2015;

std::vector<std::string> SaveStrings(const auto& history) {
    std::vector<std::string> texts;
    for (const auto& entry : history) {
        texts.push_back(entry.ToSaveString());
    }
    return texts;
}

}  // namespace

void GameProperties::Reset() {
    // The clock's year counts only from 2015 on: 2012 gives 2015, 2030 stays 2030.
    currentSeasonNumber = std::max(EARLIEST_SEASON, DateTime::Now().Year());
    lastUsedID = 0;
    isSocialGame = false;
    gameDay.Reset();
}

void GameProperties::AddFavoriteCompetition(const Competition* competition) {
    // Erasing first prevents duplicates: adding 4 to 4, 7, 9 gives 7, 9, 4.
    std::erase(favoriteCompetitions, competition->ID());
    favoriteCompetitions.push_back(competition->ID());
}

void GameProperties::BeforeSave() {
    strPlayerTransferEventList = SaveStrings(playerTransferEventList);
    playerTransferEventListMaxLength = playerTransferEventList.MaxLength();
    strCoachEventNews = SaveStrings(coachEventNews);
    coachEventNewsMaxLength = coachEventNews.MaxLength();
}

void GameProperties::AfterLoad() {
    playerTransferEventList = ZubLimitedList<PlayerTransferEvent>(playerTransferEventListMaxLength);
    // The exchange leaves the text member empty once its entries are read.
    for (const std::string& text : std::exchange(strPlayerTransferEventList, {})) {
        playerTransferEventList.Add(PlayerTransferEvent(text));
    }
    coachEventNews = ZubLimitedList<CoachEventNews>(coachEventNewsMaxLength);
    for (const std::string& text : std::exchange(strCoachEventNews, {})) {
        coachEventNews.Add(CoachEventNews::FromSaveString(text));
    }
}
