#pragma once

#include <deque>
#include <vector>

#include "platform/Files.h"
#include "platform/Instance.h"
#include "platform/Routine.h"

/// Takes the team files that another program opens with the game, and offers to import them one after the other.
class IntentReceiver : public Instance<IntentReceiver> {
public:
    /// A path from the command line. It waits until CheckFileOpen is called.
    void Receive(Path file) { waiting.push_back(std::move(file)); }
    /// Files that a later start of the game handed to this one. They are offered at once, as when the game comes back
    /// to the front, or at the first check while the game is still starting.
    void ReceiveHandedOver(std::vector<Path> files);

    /// True when a file has arrived, about which the player is now being asked.
    bool CheckFileOpen();

private:
    Routine OfferWaitingFiles();

    std::deque<Path> waiting;  ///< The first is the one being offered, until the player has answered.
    RoutineHandle offering;
    bool hasChecked = false;
};
