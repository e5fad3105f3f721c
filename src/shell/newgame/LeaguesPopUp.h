#pragma once

#include "engine/NewGameChoice.h"
#include "ui/ZubView.h"

class MenuManager;

/// The first step of a new career: which countries play, in which leagues, and how large the divisions are. It leads
/// on to the human coaches while the world is being made.
class LeaguesPopUp : public ZubView {
public:
    void Initialize(MenuManager* menu);

    void ResetView() override;

private:
    Row LeagueRow(NewGameChoice::CountryOnOffer& offer);
    Row DivisionSliders(NewGameChoice::LeagueShape& shape);
    /// An action for a control that edits this part of the choice.
    template <class T>
    UiValue Edits(T& part);

    void YesPressed();
    void PrepareNewGame();

    MenuManager* menuManager = nullptr;
    NewGameChoice choice;
};
