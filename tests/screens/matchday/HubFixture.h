#pragma once

#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "engine/DataManager.h"
#include "model/world/WorldObjects.h"

/// A new career whose coach is about to see his first hub; what a test changes before `OpenHub` greets him there.
struct HubFixture : testing::Test {
    void OpenHub() {
        game.WaitUntil([this] { return game.IsOpen("TeamMainView"); });
        game.Step(2);
    }

    Match* TodaysMatch() const {
        return DataManager::instance->allMatches.FindFirst(
            [this](const Match* match) { return match->homeTeam == club || match->awayTeam == club; });
    }

    GameDriver game;
    Team* club = game.StartCareer();
};
