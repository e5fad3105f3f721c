#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/club/TeamBase.h"
#include "model/club/TeamSeason.h"
#include "model/finance/Bank.h"
#include "model/finance/Stadium.h"
#include "model/finance/TicketIncome.h"
#include "model/market/MarketVerdicts.h"
#include "model/match/TeamMatch.h"
#include "platform/Color.h"

class Country;
class ListOfCoaches;
class ListOfTeams;
class Match;
class Region;
struct PlayerTransferEvent;

/// Whether a coach may change his club's loan now, and if not, why.
enum class LoanChange { OK, Unavailable, NextRound };

/// Whether a human coach may start a career with a club, and if not, why.
enum class HumanCoachStart { Available = 0, NotInNationalLeague = 2, NotInAnyDivision = 3, HumanCoach = 4 };

/// A club of the career, with its ground, its money and its side for the coming match. Human and computer clubs are
/// the same class; the computer runs the `Try...` and `...ByComputer` operations where a human would use the screens.
class Team final : public TeamBase {
public:
    struct Fixture {
        Team* opponent = nullptr;
        bool isHome = false;
    };

    /// A player a computer club puts up for auction; none when `player` is null.
    struct AuctionLot {
        Player* player = nullptr;
        std::int64_t basePrice = 0;
    };

    Team() : TeamBase(false) {}
    Team(std::string databaseID, int databaseIndex, std::string_view fullName, std::string_view miniName, Color text,
         Color background, int level, const ListOfPlayers& squad, Country* ofCountry, Region* ofRegion);

    // Identity and squad (Team.cpp)
    std::string CountryCode() const;
    std::string RegionCode() const;
    std::string GetCountryAndNationalDivision() const;
    HumanCoachStart IsAvailableForHumanCoach() const;
    bool CanShowInNewGame() const;
    /// Called by the squad list.
    void PlayerWasAdded(Player* player);
    void PlayerWasRemoved(Player* player);
    const PositionCounts& NumPlayersInSquad() const { return numPlayersInSquad; }
    const PositionCounts& NumPlayersAccountable() const { return numPlayersAccountable; }
    int NumPlayersTotal() const { return numPlayersTotal; }
    int NumPlayersField() const { return numPlayersField; }
    int GetTotalAccountablePlayers() const { return numPlayersAccountable.Total(); }
    int GetTotalAccountableFieldPlayers() const;
    int PlayersByPosition(PlayerPosition position) const;
    void ComputeAverageSkill();
    /// The criteria are those of `TeamWeightCriteria`.
    int GetSelectionWeight(int criteria) const override;
    /// Long histories for a human club, short ones for the rest.
    void SetHistoryDataLength();
    void AddCompetitionWon(Competition* competition);
    void PostLoad() override;

    // Days and seasons (TeamSeasonSteps.cpp)
    /// Gives the club its skills, money, ground and ticket price when a career starts.
    void Initialize();
    void InitalizePlayers();
    void BeginSeason();
    void RegisterForCompetitions();
    void EndOfSeason() {}
    void SetLeagueRoundPositions(const Division* division, int teamIndex);
    void StartCalendar();
    Fixture FindOpponent(const GlobalCalendarEntry& day) const;
    void PrePrepareMatch(const Match* match);
    void PrePrepareMatchByHuman();
    void PrePrepareMatchByComputer();
    void PrepareMatchByComputer();
    void PostDay() override;

    // Money (finance/TeamFinances.cpp)
    std::int64_t Money() const { return teamBank.Money(); }
    int NumBankTransactions() const { return teamBank.transactions.Count(); }
    void MoneyTransaction(std::int64_t amount, TransactionType type, bool pendingForNextSeason = false,
                          TransactionParameters args = {});
    void MoneyTransaction(const PendingTransaction& pendingTransaction);
    void MoneyPendingTransaction(std::int64_t amount, TransactionType type, TransactionParameters args);
    void ProcessPendingTransactions();
    void InitBank();
    void PaySalaries();
    void AddTicketIncome(Team* opponent, Competition* competition, std::int64_t ticketPrice, std::int64_t attendance,
                         std::int64_t amount);
    /// Pays the interest, then brings the money ratio and the ticket price up to date.
    void SettleFinancesAfterMatch();
    void UpdateMoneyRatio();
    float DesiredTicketPrice() const;
    void SetInitialTicketPrice();
    void UpdateTargetTicketPrice();
    std::int64_t BankLoanValue() const { return bankLoanValue; }
    std::int64_t GetMaxLoan() const;
    LoanChange CanChangeLoan() const;
    /// The smallest loan, in whole steps, down to which the club can pay back without going into the red.
    std::int64_t GetLowestLoan() const;
    /// Borrows or pays back the difference to `newLoan`. The loan then stays as it is until the next match.
    void ChangeLoan(std::int64_t newLoan);
    void ApplyForLoan(std::int64_t amount);
    void PayLoan(std::int64_t amount);
    static std::int64_t GetBankInterestValue(std::int64_t amount);
    void PayInterest();
    void TryPayLoan();
    std::int64_t GetSponsorshipValue() const;
    /// Answers the amount paid.
    std::int64_t PaySponsorship();
    bool CanBuyStadiumSeats() const;
    /// Builds and pays for one block.
    void BuyStadiumSeats();
    void TryBuildStadium();

    // Transfers and salaries (market/TeamMarket.cpp, market/ComputerMarket.cpp)
    SellPlayer CanSellPlayer(const Player* player) const;
    BuyPlayer CanBuyPlayer(const Player* player, std::int64_t price) const;
    bool IsPlayerForSale(const Player* player) const;
    /// He is for sale, and no present coach would have to agree to it.
    bool SellsToHumanCoach(const Player* player) const;
    /// The factor by which the player is worth more or less than his fair price to a squad of that make-up.
    float PlayerNeed(const Player* player, const PositionCounts& accountablePlayers) const;
    float PlayerLoss(const Player* player) const;
    /// What the club would pay; 0 for no offer. `sellPrice` is the asking price, 0 without one.
    std::int64_t GetOfferForPlayer(const Player* player, std::int64_t sellPrice, std::int64_t newSalary,
                                   std::int64_t fairPrice) const;
    std::int64_t PlayerDirectSellPrice(const Player* player, std::int64_t fairPrice) const;
    void UpdateDirectSellPrices();
    /// The salary the club gives a new signing.
    std::int64_t AverageSalaryForSkill(int skill) const;
    void ComputePlayerOffers();
    /// Buys the player from his club, at the salary this club pays for his skill.
    void SignPlayer(Player* player, std::int64_t price);
    /// The two halves of `World::PlayerTraded`.
    void PlayerSold(Player* player, std::int64_t price, Team* toTeam);
    void PlayerBought(Player* player, std::int64_t price, std::int64_t newSalary);
    static bool EventHasPlayer(const PlayerTransferEvent& event, const Player* player);
    void AutoUpdatePlayerSalaries();
    /// May sell one player outright, and may name another for an auction.
    AuctionLot TrySellPlayers();

    // Choosing the side (match/TeamLineUp.cpp)
    /// Repeats the last line-up as far as possible, unless one has been chosen already.
    void SetGamePlayers();
    void SetPlayersByBestFormation();
    void RefreshBestPlayersForCurrentFormation();
    /// Whether the last match left a side to repeat: players lined up in a formation, with the bench beside them.
    bool HasLastGameRecordedFormation() const;
    void ClearPlayersInSubstitutionView();
    /// Sorts the list by skill on the way.
    static Player* GetBestPlayerByPosition(ListOfPlayers& fromThesePlayers, std::optional<PlayerPosition> position,
                                           bool canReturnAnyPosition, bool canBeGK);

    // During a match (match/TeamInMatch.cpp, match/TeamSubstitutions.cpp)
    void ResetMatch();
    void PreMatch();
    void ComputeAverageAttackDefence();
    void ComputePlayerDeltaSkill();
    bool ScoresGoal(const Team* opponent);
    MatchEventType ShootPenalty(const Team* opponent, Player* penaltyPlayer, bool inMatchPenalty);
    void PreparePenaltyShootout();
    void FillPenaltyPlayers();
    void SubstitutePlayers(PlayerList player1List, PlayerList player2List, int player1Index, int player2Index);
    void SubstitutePlayersInMatch(Match* match, PlayerList player1List, PlayerList player2List, int player1Index,
                                  int player2Index, int gameTime);
    void RegisterSubstitutionEvents(Match* match, Player* player1, Player* player2, PlayerList player1List,
                                    int gameTime);
    void GenerateMatchEvent(Match* match, MatchEventType eventType, Player* player, int gameTime);
    void ForcedSubstitutionByComputer(Match* match, int gameTime);
    void FindAndFillGKPosition(Match* match, int gameTime);
    void PostMatch(const Match* match);
    void SetGoalsFirstLeg(const Match* match);
    void RemoveFromGame(ListOfTeams& globalTeams, ListOfPlayers& globalPlayers, ListOfCoaches& globalCoaches);

    void Serialize(auto& archive) {
        TeamBase::Serialize(archive);
        archive("teamMatch", teamMatch);
        archive("lastGameSelectedPlayersSpots", lastGameSelectedPlayersSpots);
        archive("lastGameFormation", lastGameFormation);
        archive("lastGameSubstitutePlayers", lastGameSubstitutePlayers);
        archive("teamSeason", teamSeason);
        archive("stadium", stadium);
        archive("numPlayersInSquad", numPlayersInSquad);
        archive("numPlayersAccountable", numPlayersAccountable);
        archive("numPlayersTotal", numPlayersTotal);
        archive("numPlayersField", numPlayersField);
        archive("pendingBankTransactions", pendingBankTransactions);
        archive("attackForce", attackForce);
        archive("defenseForce", defenseForce);
        archive("country", country);
        archive("region", region);
        archive("textColor", textColor);
        archive("backgroundColor", backgroundColor);
        archive("initLevel", initLevel);
        archive("inGameAverageSkill", inGameAverageSkill);
        archive("averageSkill", averageSkill);
        archive("averageSkillKeeper", averageSkillKeeper);
        archive("averageSkillField", averageSkillField);
        archive("myTicketPrice", myTicketPrice);
        archive("teamTicketIncomeList", teamTicketIncomeList);
        archive("nextYearCompetitions", nextYearCompetitions);
        competitionsWon.SerializeAs("competitionsWon", archive);
        archive("teamBank", teamBank);
        archive("bankLoanValue", bankLoanValue);
        archive("moneyRatio", moneyRatio);
        archive("shallAnalyseCoachDismiss", shallAnalyseCoachDismiss);
        archive("findSubstituteCoachStartingIndex", findSubstituteCoachStartingIndex);
        archive("dbTeamID", dbTeamID);
        archive("dbTeamIndex", dbTeamIndex);
        archive("usesStandardShirt", usesStandardShirt);
    }

    int attackForce = 0;  ///< Of the side now on the pitch, as are the next two.
    int defenseForce = 0;
    int inGameAverageSkill = 1;
    TeamMatch teamMatch;
    LineUp lastGameSelectedPlayersSpots;  ///< As the last match kicked off, as are the next two.
    Formation lastGameFormation;
    ListOfPlayers lastGameSubstitutePlayers;

    Country* country = nullptr;
    Region* region = nullptr;  ///< May be null.
    Color textColor = Color::FromBytes(255, 255, 255);
    Color backgroundColor = Color::FromBytes(0, 0, 0);  ///< Also tints the standard shirt.
    int initLevel = 1;                                  ///< The club's level in the teams database, 1 to 99.
    int averageSkill = 1;                               ///< As of `ComputeAverageSkill`, as are the next two.
    int averageSkillKeeper = 1;
    int averageSkillField = 1;

    TeamSeason teamSeason;
    Stadium stadium;
    Bank teamBank;
    std::vector<PendingTransaction> pendingBankTransactions;
    float myTicketPrice = 20;
    float moneyRatio = 1;  ///< The balance, in salary bills of ten match days.
    ZubLimitedList<TicketIncome> teamTicketIncomeList{TICKETINCOME_LENGTH_HUMAN_MAX};

    ListOfCompetitions nextYearCompetitions;  ///< Joined when the next season begins.
    CompetitionMap<int> competitionsWon;
    bool shallAnalyseCoachDismiss = false;     ///< It has played since the coach market last looked at it.
    int findSubstituteCoachStartingIndex = 0;  ///< Where its search for a new coach resumes.

    std::string dbTeamID;  ///< Its record in the teams database, which has its crest and shirt while it exists.
    int dbTeamIndex = -1;  ///< Where that record was last found; a hint to be checked.
    bool usesStandardShirt = false;

private:
    /// Counts a player into the squad (1) or out of it (-1).
    void CountPlayer(const Player* player, int step);

    PositionCounts numPlayersInSquad;
    PositionCounts numPlayersAccountable;  ///< The squad as it will be once today's transfers have gone through.
    int numPlayersTotal = 0;
    int numPlayersField = 0;  ///< All but the keepers.
    std::int64_t bankLoanValue = 0;
};
