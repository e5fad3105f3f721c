#pragma once

#include <deque>

#include "platform/Files.h"
#include "platform/Instance.h"
#include "platform/Routine.h"

/// Takes the team files that another program opens with the game, and offers to import them one after the other.
class IntentReceiver : public Instance<IntentReceiver> {
public:
    /// A path from the command line. It waits until CheckFileOpen is called.
    void Receive(Path file) { waiting.push_back(std::move(file)); }

    /// True when a file has arrived, about which the player is now being asked.
    bool CheckFileOpen();

private:
    Routine OfferWaitingFiles();

    std::deque<Path> waiting;
    RoutineHandle offering;
};
