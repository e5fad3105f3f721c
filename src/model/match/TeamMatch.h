#pragma once

#include <array>
#include <span>

#include "model/GameConstants.h"
#include "model/match/Formation.h"
#include "model/match/MatchTypes.h"
#include "model/player/ListOfPlayers.h"

/// One of the eleven places on the pitch.
struct PlayerSpot {
    PlayerPosition formationPosition = PlayerPosition::Keeper;
    Player* player = nullptr;  ///< Null while nobody stands there.

    void Serialize(auto& archive) {
        archive("formationPosition", formationPosition);
        archive("player", player);
    }
};

using LineUp = std::array<PlayerSpot, PLAYERS_IN_LINE_UP>;

/// A club's side in today's match: who plays where, who sits on the bench, and how the match stands for it.
class TeamMatch {
public:
    /// The size of the bench when a line-up is repeated from the last match.
    static constexpr int REPEATED_BENCH_MAX = 7;

    struct SelectedPlayer {
        Player* player = nullptr;
        int spotIndex = -1;
    };

    struct FormationFit {
        const Formation* formation = nullptr;  ///< The best fit; null without candidates.
        bool found = false;                    ///< It fills all eleven spots.
    };

    /// Makes ready for a new match. The bench and the other two lists stay as they are.
    void Reset();

    const Formation& GetFormation() const { return formation; }
    /// Gives each spot its position; the players stay where they are.
    void SetFormation(const Formation& newFormation);

    /// Null for an empty spot.
    Player* GetPlayer(PlayerList list, int index) const;
    void SetPlayer(PlayerList list, int index, Player* player);
    int NumPlayersOnPitch() const;
    bool IsInSelectedPlayers(const Player* player) const { return GetSelectedPlayerSpot(player) >= 0; }
    /// -1 when he is not on the pitch.
    int GetSelectedPlayerSpot(const Player* player) const;
    /// The first spot whose player has that position as his own, or -1.
    int GetFirstPlayerIndexByPosition(PlayerPosition position) const;
    /// The first spot whose player has been sent off or injured in this match, or -1.
    int GetFirstSpotToVacate() const;
    /// Faces penalties: whoever stands furthest back. Null when the pitch is empty.
    Player* PlayerInGoal() const;
    /// It has a penalty to take or a player to take off.
    bool MustAct() const { return forcedSubstitution || waitingForInMatchPenalty; }
    bool HasAnyPlayerSuspended() const;
    bool HasAnyPlayerInjured() const;
    bool HasGKFilled() const { return selectedPlayersSpots[0].player != nullptr; }
    bool HasSubstitutionsAvailable() const { return numSubstitutionsAvailable > 0 && !substitutePlayers.IsEmpty(); }
    SelectedPlayer GetRandomSelectedPlayer() const;
    /// Null only when the pitch is empty.
    Player* GetRandomSelectedPlayer(PlayerWeightCriteria criteria) const;
    void ReorderSelectedPlayers(int from, int to);
    void ReorderPenaltyPlayers(int from, int to);

    // Choosing the side. Operations that take a list to change reorder it, or take their players out of it.
    Formation GetBestFormation(ListOfPlayers& availablePlayers, bool setSelectedPlayers);
    static FormationFit GetPossibleFormation(const PositionCounts& currentPlayers,
                                             std::span<const Formation* const> allPossibleFormations,
                                             bool checkBySector);
    void SetPlayerByFormation(const Formation& newFormation, ListOfPlayers& availablePlayers);
    void SetSelectedPlayers(const Formation& newFormation, std::span<Player* const> players);
    /// Shares out those who are not in the line-up between the bench and the unused list.
    void SetReserves(ListOfPlayers& availablePlayers);
    void SetSubstitutePlayers(ListOfPlayers& fromThesePlayers);
    void SetUnusedPlayers(const ListOfPlayers& availablePlayers);
    static int NumUnusedPlayersMax();

    void Serialize(auto& archive) {
        archive("prepared", prepared);
        archive("goals", goals);
        archive("targetGoals", targetGoals);
        archive("hasRedCard", hasRedCard);
        archive("isHome", isHome);
        archive("numSubstitutionsAvailable", numSubstitutionsAvailable);
        archive("penaltyShootoutStatus", penaltyShootoutStatus);
        archive("penaltiesShot", penaltiesShot);
        archive("penaltyShootoutGoals", penaltyShootoutGoals);
        archive("forcedSubstitution", forcedSubstitution);
        archive("playerOffersComputed", playerOffersComputed);
        archive("bankLoanChanged", bankLoanChanged);
        archive("waitingForInMatchPenalty", waitingForInMatchPenalty);
        archive("substitutePlayers", substitutePlayers);
        archive("unusedPlayers", unusedPlayers);
        archive("penaltyPlayers", penaltyPlayers);
        archive("selectedPlayersSpots", selectedPlayersSpots);
        archive("formation", formation);
    }

    int goals = 0;          ///< Penalties in play included, those of a shoot-out not.
    int targetGoals = 0;    ///< What it should score against this opponent; the further behind, the likelier a goal.
    bool prepared = false;  ///< The side is chosen; the match day waits for this.
    bool hasRedCard = false;
    bool isHome = false;
    bool forcedSubstitution = false;        ///< It must react to an injury or a sending-off.
    bool waitingForInMatchPenalty = false;  ///< Awarded and not yet taken.
    bool playerOffersComputed = false;      ///< Other clubs have been asked for offers before this match.
    bool bankLoanChanged = false;           ///< The loan has been changed before this match.
    int numSubstitutionsAvailable = SUBSTITUTIONS_PER_MATCH_MAX;
    PenaltyShootoutStatus penaltyShootoutStatus = PenaltyShootoutStatus::None;
    int penaltiesShot = 0;  ///< In the shoot-out.
    int penaltyShootoutGoals = 0;
    LineUp selectedPlayersSpots;
    ListOfPlayers substitutePlayers;
    ListOfPlayers unusedPlayers;
    ListOfPlayers penaltyPlayers;  ///< The next taker first.

private:
    static ListOfPlayers TeamMatch::* ListOf(PlayerList list);
    Player* BestStandIn(PlayerPosition position, std::span<Player* const> players) const;
    /// Moves players to the bench while it has room, at most the quota of each sector.
    void ChooseBestPlayers(std::array<int, NUM_PLAYER_SECTORS> quotas, ListOfPlayers& bestFirst);

    Formation formation;
};
