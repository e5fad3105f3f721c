/*
 * Keeps the facts of a deal and turns them into one line of fields split by semicolons, and back.
 * The line holds ids, which the reading constructor looks up in World::instance, so the world must
 * know its players and clubs before a line is read. Both directions depend on the same field
 * order, so a change to one needs the same change in the other.
 */
#include "model/market/PlayerTransferEvent.h"

#include <fmt/core.h>

#include "model/club/Team.h"
#include "model/object/SaveString.h"
#include "model/player/Player.h"
#include "model/world/World.h"

// The skill is copied, so the record keeps it when the player changes later.
PlayerTransferEvent::PlayerTransferEvent(Player* traded, Team* seller, Team* buyer, std::int64_t paid, int season,
                                         std::int64_t salary)
    : seasonNumber(season),
      skill(traded->skill),
      player(traded),
      fromTeam(seller),
      toTeam(buyer),
      price(paid),
      newSalary(salary) {}

PlayerTransferEvent::PlayerTransferEvent(std::string_view saveString) {
    const SaveString fields(saveString);
    player = World::instance->FindPlayerByID(fields.ID(0));
    fromTeam = World::instance->FindTeamByID(fields.ID(1));
    toTeam = World::instance->FindTeamByID(fields.ID(2));
    skill = fields.Int(3);
    price = fields.Number(4);
    seasonNumber = fields.Int(5);
    newSalary = fields.Number(6);
}

std::string PlayerTransferEvent::ToSaveString() const {
    return fmt::format("{0};{1};{2};{3};{4};{5};{6}", LinkID(player), LinkID(fromTeam), LinkID(toTeam), skill, price,
                       seasonNumber, newSalary);
}
