#pragma once

#include <string>
#include <vector>

#include "editor/import/LoadTeamsConflicts.h"
#include "editor/import/TeamsMerge.h"
#include "model/database/TeamFile.h"

class LoadAndSavingTeams;
struct DbTeam;

/// The player's decisions on an import: which of the matched clubs are ticked, and what becomes of the local database
/// when he confirms. The ticks live in the matcher's resolutions; a club that is the same as a local one stays ticked.
class ImportReview {
public:
    /// Everything, a country, or one of its regions.
    struct Scope {
        int countryIndex = -1;
        int regionIndex = -1;
    };

    struct Tally {
        int ticked = 0;
        int total = 0;
    };

    /// Over the store's incoming clubs as the matcher left them.
    ImportReview();

    /// Makes the store's counters describe the incoming clubs, and sets the first ticks.
    void Begin();

    const TeamsResolution& Resolution(int index) const { return resolutions.at(index); }
    const DbTeam& IncomingTeam(int index) const;
    /// Only for a resolution that has a local club.
    const DbTeam& LocalTeam(int index) const;
    std::vector<int> ResolutionsIn(Scope scope) const;

    Tally Count(Scope scope) const;
    int CountTickedCountries() const;
    /// Whether a ticked club would change the local database, which one that is the same as a local club does not.
    bool HasChanges() const;
    bool IsAllDowngrade() const;

    void SetTicked(int index, bool ticked);
    void SetTicked(Scope scope, bool ticked);
    /// Lets the incoming club in beside the local one it was matched to.
    void KeepBoth(int index);
    /// Ticked clubs that claim the place of the same local club: the first takes it, the others join the list.
    std::vector<TeamsMerge::Clash> Clashes() const;

    /// Puts the ticked clubs into the local database, a few a frame, and saves it; it ends when the save has. The
    /// ticked clubs leave the store's incoming ones. First it reckons, a club at a time, what the database would then
    /// ask of the store, and changes nothing when the store could not save that.
    Routine UpdateSelectedTeams(ProgressAction showProgress);
    /// By the last UpdateSelectedTeams: clubs that joined the list, and clubs that took a local one's place.
    int clubsAdded = 0;
    int clubsReplaced = 0;
    /// Empty, or the finished text that says why the last UpdateSelectedTeams changed nothing.
    std::string refusal;
    /// What the local database may become by the reviews made from now on; a test may lower them.
    static inline TeamFile::Limits limitsOfNewReviews = TeamFile::IMPORT_RESULT_LIMITS;
    /// And by this one.
    TeamFile::Limits resultLimits = limitsOfNewReviews;

private:
    std::string Refusal(const TeamFile::Footprint& footprint) const;
    void PreSelectCountriesAndRegions();
    void SavePreSelectedCountryAndRegion();

    LoadAndSavingTeams& store;
    std::vector<TeamsResolution>& resolutions;
};
