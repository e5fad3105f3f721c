#pragma once

#include <string>

#include "driver/GameDriver.h"

class Team;

/// A player's way through the game in named steps, each of which presses the real controls and nothing else.
///
///     Journey player(game);
///     Team* club = player.StartCareer("Ana");
///     player.PlayMatchDay();
class Journey {
public:
    explicit Journey(GameDriver& driver) : game(driver) {}

    /// Starts the game, keeps the language on offer and sits through the splash.
    void StartToMenu();
    /// From the menu to the choice of countries.
    void OpenNewGame();
    /// On the account screen: a coach with only a name. The first of a career is then asked about his club.
    void NameCoach(const std::string& name);
    /// From the choice of countries to the list of coaches, with one who has been drawn a club.
    void SetUpCoach(const std::string& name);
    /// From the list of coaches to the first hub.
    void BeginCareer();
    /// All of the above. It gives the coach's club.
    Team* StartCareer(const std::string& coachName = "Ana Ribeiro");

    /// From a hub through the line-up on offer, up to the press on Play.
    void ConfirmLineUp();
    /// From a hub to the next one.
    void PlayMatchDay();
    /// Answers every screen in the plainest way until a hub waits for its coach.
    void ProceedToHub();
    /// Answers the screen on top in the plainest way, or waits a little where there is nothing to answer.
    void Proceed();

    /// Presses an entry, given by its text key, of the hub's "seasonButton", "financeButton" or "zubafonButton".
    void ChooseFromHubMenu(const std::string& menuButton, const std::string& entry);
    /// On the saved-games screen: a new save of that name.
    void SaveAs(const std::string& name);
    /// From the menu to the saved-games screen.
    void OpenSavedGames();
    /// From the menu to the hub of the save with that name.
    void LoadCareer(const std::string& name);

private:
    /// Makes the substitution that an injury or a red card forces on the line-up.
    void MakeForcedChange();
    void PressPlayInMenu();
    bool PressIfOffered(const std::string& path);

    GameDriver& game;
};
