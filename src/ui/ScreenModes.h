#pragma once

// The ways in which screens can be opened. They stand here because lower layers open screens of higher ones.

enum class GridViewMode { Enlarged, Normal, Reduced, Compact };

enum class PlayerDetailsReturnAction { Close, Previous, Next, Buy, Sell, ChangeSalary, Heal, RemoveSuspension };

/// The answer of the pop-up that asks how to sell a player, unless it is the auction.
inline constexpr int SELL_OPTION_BEST_OFFER = 0;

enum class SubstitutionsRunMode { ReadOnly, Substitutions, SelectPlayers, SelectPlayersOpponent };

enum class CoachManagerViewMode { NewGame, InGame };

enum class AccountViewMode {
    Login,
    Register,
    OnlyRegister,
    RecoverPassword,
    UpdatePassword,
    CreateAccountForExistingCoach,
    ForceCreateAccountForExistingCoach,
    PlayerWantsToCreateAccount,
};
