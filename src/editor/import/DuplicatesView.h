#pragma once

#include <memory>

#include "editor/import/DuplicateTeamsCleaner.h"
#include "ui/ZubView.h"

/// The question whether to merge the duplicates of the local database, above every pair it would merge. Each pair is a
/// row of its own, made only when it comes into sight, so that thousands of pairs cost what a few do.
class DuplicatesView : public ZubView {
public:
    using Found = std::shared_ptr<const DuplicateTeamsCleaner::DuplicateSearch>;

    void Initialize(const std::string& text, Found found, Action yesAction, Action noAction);
    /// A question needs its answer.
    void BackPressed() override {}
};

/// What the cleaner's texts say of one pair.
std::string PairDescription(const DuplicateTeamsCleaner::ClubSummary& kept,
                            const DuplicateTeamsCleaner::ClubSummary& removed);
