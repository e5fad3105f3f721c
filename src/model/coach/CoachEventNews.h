#pragma once

#include <string>
#include <string_view>

class Coach;
class Team;

enum class CoachNewsType { Resigned, Fired, Invited, Hired, FiredNotInvited, FiredInvited };

/// One piece of news from the coach market; which fields are set tells its type. It is saved as a line of text with
/// the ids of those it names.
struct CoachEventNews {
    Coach* coachFired = nullptr;    ///< Lost his job at `teamFired`.
    Coach* coachHired = nullptr;    ///< Was out of work and joins `teamInvited`.
    Coach* coachInvited = nullptr;  ///< Leaves `teamInvited` for `teamFired`.
    Team* teamFired = nullptr;
    Team* teamInvited = nullptr;
    bool isResign = false;  ///< `coachFired` left of his own accord.

    /// Reads what `ToSaveString` wrote. An id the world does not know leaves its link null.
    static CoachEventNews FromSaveString(std::string_view saveString);
    std::string ToSaveString() const;

    CoachNewsType GetNewsType() const;
    /// Rows it takes on the news screen: 2 when it tells of a dismissal and the successor too.
    int GetNumNews() const;
    /// The news in one sentence (CoachEventTexts.cpp).
    std::string GetDescription() const;
};
