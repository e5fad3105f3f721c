/*
 * Lists the career's stored transfers from a list it points to but does not own. Initialize keeps
 * the pointer before it calls ResetView, which reads the list afresh each time, so a rebuild also
 * takes in transfers stored since.
 */
#include "screens/season/market/PlayerMarketView.h"

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "model/world/Country.h"
#include "model/world/World.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"

namespace {

// A link that a loaded career could not find again shows as a blank.
std::string ShortName(const Team* team) {
    return team ? team->ShortName() : "";
}

// A null club gets a default Color, to go with the blank that ShortName gives for it.
Color CoachColor(const Team* team) {
    return team ? GetCoachTextColor(team) : Color();
}

}  // namespace

void PlayerMarketView::Initialize(const ZubLimitedList<PlayerTransferEvent>& transfers) {
    list = &transfers;
    Set("kept", transfers.MaxLength());
    ResetView();
}

void PlayerMarketView::ResetView() {
    SetRows("transfers", list->NewestFirst(), TransferRow);
}

Row PlayerMarketView::TransferRow(const PlayerTransferEvent& transfer) {
    // May be null, so each cell drawn from the player tests it first, and his country is tested as
    // well. Skill and price come from the transfer itself and show even without the player.
    const Player* player = transfer.player;
    return {{"playerName", player ? player->Name() : ""},
            {"position", player ? player->PositionCode() : ""},
            {"positionColor", player ? player->PositionColor() : Color()},
            {"nationality", player && player->country ? player->country->GetName() : ""},
            {"skill", transfer.skill},
            {"fromTeam", ShortName(transfer.fromTeam)},
            {"fromColor", CoachColor(transfer.fromTeam)},
            {"toTeam", ShortName(transfer.toTeam)},
            {"toColor", CoachColor(transfer.toTeam)},
            {"price", Util::MoneyString(transfer.price)}};
}

void ScreenController::ShowPlayerMarketView() {
    ZubView::Open<PlayerMarketView>(World::instance->properties.playerTransferEventList);
}
