#pragma once

#include <string>

#include <gtest/gtest.h>

#include "driver/GameDriver.h"

/// A stop of the tour is a test, `TEST_F(Tour, Standings)`, that brings a screen up and calls `Shoot`. Run by
/// scripts/tour it writes pictures; run as a test it still lays the screen out in both orientations.
class Tour : public testing::Test {
protected:
    Tour();

    /// Writes <top view's class>[-state]-portrait.png and -landscape.png, and names the texts that are cut short.
    void Shoot(const std::string& state = "");
    /// The same under another name.
    void ShootAs(const std::string& name);

    GameDriver game;
};
