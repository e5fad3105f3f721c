#pragma once

#include <string>

#include "model/competition/CompetitionMap.h"
#include "ui/ZubView.h"

class Coach;
class Team;

/// The trophy cabinet of a coach or a club: each competition won and how often, in the order first won.
class TitlesPopUp : public ZubView {
public:
    void Initialize(const Coach* coach);
    void Initialize(const Team* team);

    void Close() override { PlayCloseAnimation(); }

private:
    void Fill(const std::string& name, Color color, const std::string& logo,
              const CompetitionMap<int>& competitionsWon);
};
