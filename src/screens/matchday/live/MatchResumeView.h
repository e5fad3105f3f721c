#pragma once

#include "ui/TimedView.h"

class ListOfMatches;
class Match;

/// After the final whistle, one card for each match of a present coach: the result, all that happened and the gate.
/// A card gives way to the next after a few seconds, and can be shared as a picture.
class MatchResumeView final : public TimedView {
public:
    /// The list is emptied after the last card.
    void Initialize(ListOfMatches& dayMatches);

    void BackPressed() override { NextButton(); }

private:
    void NextButton();
    void SearchNext_HasPresentCoachTeam(int startingIndex);
    void ShareButton();
    void FillCard(const Match* match);

    ListOfMatches* listOfMatches = nullptr;
    int matchIndex = -1;  ///< Of the match on the card.
};
