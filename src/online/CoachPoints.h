#pragma once

#include <cstdint>
#include <string>

#include "platform/Instance.h"
#include "platform/Routine.h"
#include "services/Dialogs.h"

class Coach;

/// Sends the human coaches' points to the world ranking, once the player has agreed to take part. Requests outlast
/// the screen that asks for them, and even the career.
class CoachPoints : public Instance<CoachPoints> {
public:
    struct SetCoachPoints_Form {
        std::string coachguid;
        std::string coachname;
        std::int64_t coachpoints = 0;
        std::string coachteam;  ///< Empty for a coach without a club.
        std::string gameId;

        void Serialize(auto& field) {
            field("coachguid", coachguid);
            field("coachname", coachname);
            field("coachpoints", coachpoints);
            field("coachteam", coachteam);
            field("gameId", gameId);
        }
    };

    /// One request for each human coach whose points are due.
    void UpdateCoachPointsInServer(bool newSeason, bool showInfoAndWarnings, bool forceSend);
    /// Asks whether the player takes part and then runs the action, whatever the answer. Does neither when he does.
    /// Without a server it only runs the action.
    void CheckRankingPermission(Action afterPopUpAction);

private:
    void SendPoints(Coach& coach, bool showInfoAndWarnings);
    void AcceptedRankingPermission();
    static void MoreInfoRankingPermission();

    RoutineOwner routines;
};
